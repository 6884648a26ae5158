<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DeParaMappings</name>
    <message>
        <location filename="../src/carcass/importing/DeParaMappings.cpp" line="53"/>
        <source> para o Gênero/Espécie </source>
        <translation> for the Species </translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/DeParaMappings.cpp" line="55"/>
        <source> para o Destino </source>
        <translation> for the Destination </translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/DeParaMappings.cpp" line="57"/>
        <source> para a Tipificação Carcaça </source>
        <translation> for the Carcass Grade </translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/DeParaMappings.cpp" line="59"/>
        <source> para a Qualidade </source>
        <translation> for the Quality </translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/DeParaMappings.cpp" line="63"/>
        <source> para a Idade </source>
        <translation> for the Age </translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/DeParaMappings.cpp" line="110"/>
        <source>Atenção! É necessário Configurar o &quot;de para&quot;</source>
        <translation>Attention! The code mapping must be configured</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/DeParaMappings.cpp" line="111"/>
        <source> em Fornecedor Integração </source>
        <translation> in Supplier Integration </translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <location filename="../src/carcass/importing/FileProblem.cpp" line="19"/>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/FileProblem.cpp" line="21"/>
        <source>Linha %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/FileProblem.cpp" line="26"/>
        <source>Linhas %1</source>
        <translation>Lines %1</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/FileProblem.cpp" line="28"/>
        <source>e mais %1</source>
        <translation>and %1 more</translation>
    </message>
</context>
<context>
    <name>ImportCheckListDialog</name>
    <message>
        <location filename="../src/carcass/importing/ImportCheckListDialog.cpp" line="20"/>
        <source>Verificação do Arquivo</source>
        <translation>File Check</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportCheckListDialog.cpp" line="35"/>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportCheckListDialog.cpp" line="36"/>
        <source>&amp;Salvar...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportCheckListDialog.cpp" line="39"/>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportCheckListDialog.cpp" line="62"/>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>Could not write the file %1: %2</translation>
    </message>
</context>
<context>
    <name>ImportConfigChecks</name>
    <message>
        <location filename="../src/carcass/importing/ImportConfigChecks.cpp" line="56"/>
        <source>Atenção! Gênero não Localizado!</source>
        <translation>Attention! Species not Found!</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportConfigChecks.cpp" line="60"/>
        <source>Atenção! Este gênero %1 está inativado no sistema!</source>
        <translation>Attention! This species %1 is inactivated in the system!</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportConfigChecks.cpp" line="81"/>
        <source>Atenção! Idade não localizada no sistema!</source>
        <translation>Attention! Age not found in the system!</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportConfigChecks.cpp" line="103"/>
        <source>Endereço Inválido!</source>
        <translation>Invalid Address!</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportConfigChecks.cpp" line="123"/>
        <source>Tipificação Inválida!</source>
        <translation>Invalid Typification!</translation>
    </message>
</context>
<context>
    <name>ImportFileCheck</name>
    <message>
        <location filename="../src/carcass/importing/ImportFileCheck.cpp" line="71"/>
        <source>… e mais %1 problema(s), não listados.</source>
        <translation>… and %1 more problem(s), not listed.</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportFileCheck.cpp" line="77"/>
        <source>%1 problema(s)</source>
        <translation>%1 problem(s)</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportFileCheck.cpp" line="79"/>
        <source>%1 aviso(s)</source>
        <translation>%1 warning(s)</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportFileCheck.cpp" line="82"/>
        <source>nenhuma carcaça seria importada</source>
        <translation>no carcass would be imported</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportFileCheck.cpp" line="83"/>
        <source>nenhuma carcaça seria importada no lote %1</source>
        <translation>no carcass would be imported into lot %1</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportFileCheck.cpp" line="85"/>
        <source>%1 carcaça(s) seriam importadas</source>
        <translation>%1 carcass(es) would be imported</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportFileCheck.cpp" line="86"/>
        <source>%1 carcaça(s) seriam importadas no lote %2</source>
        <translation>%1 carcass(es) would be imported into lot %2</translation>
    </message>
</context>
<context>
    <name>ImportRun</name>
    <message>
        <location filename="../src/carcass/importing/ImportRun.cpp" line="32"/>
        <source>o valor não foi importado do arquivo nem configurado como padrão.</source>
        <translation>the value was neither imported from the file nor configured as a default.</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportRun.cpp" line="50"/>
        <source>Linha %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportRun.cpp" line="208"/>
        <source>Atenção! O arquivo não contém nenhuma linha de pesagem. Nada foi importado.</source>
        <translation>Attention! The file contains no weighing line. Nothing was imported.</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportRun.cpp" line="220"/>
        <source>Aviso: a Sequência Abate %1 tem uma linha só; a segunda meia carcaça fica com peso 0.</source>
        <translation>Warning: Slaughter Sequence %1 has a single line; the second half carcass gets weight 0.</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportRun.cpp" line="258"/>
        <source>Atenção! A Sequência Abate %1 está em mais de uma linha, e o layout lê os dois pesos de cada linha: uma linha por animal.</source>
        <translation>Attention! Slaughter Sequence %1 is on more than one line, and the layout reads both weights from each line: one line per animal.</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportRun.cpp" line="260"/>
        <source>Atenção! A Sequência Abate %1 está em mais de duas linhas, e o layout lê um peso de cada linha: duas linhas por animal.</source>
        <translation>Attention! Slaughter Sequence %1 is on more than two lines, and the layout reads one weight from each line: two lines per animal.</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportRun.cpp" line="303"/>
        <source>Classificação Pesagem não cadastrada para a empresa selecionada: Peso 1 + Peso 2 = %1 kg.</source>
        <translation>Weighing Class not registered for the selected company: Weight 1 + Weight 2 = %1 kg.</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportRun.cpp" line="318"/>
        <source>Operação não permitida! Quantidade de animais Importada(%1) é diferente da quantidade do Lote (%2)</source>
        <translation>Operation not allowed! The number of animals Imported(%1) differs from the quantity of the Lot (%2)</translation>
    </message>
</context>
<context>
    <name>ImportSettings</name>
    <message>
        <location filename="../src/carcass/importing/ImportSettings.cpp" line="33"/>
        <source>Atenção! A importação de carcaças não está configurada para a empresa selecionada.</source>
        <translation>Attention! Carcass import is not configured for the selected company.</translation>
    </message>
</context>
<context>
    <name>ImportedFile</name>
    <message>
        <location filename="../src/carcass/importing/ImportedFile.cpp" line="70"/>
        <source>data desconhecida</source>
        <translation>unknown date</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportedFile.cpp" line="72"/>
        <source>Atenção! Este arquivo já foi importado neste lote (em %1). Não foi importado de novo.</source>
        <translation>Attention! This file was already imported into this lot (on %1). It was not imported again.</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportedFile.cpp" line="73"/>
        <source>Atenção! Este arquivo já foi importado neste lote, como &quot;%1&quot;, em %2. Não foi importado de novo.</source>
        <translation>Attention! This file was already imported into this lot, as &quot;%1&quot;, on %2. It was not imported again.</translation>
    </message>
</context>
<context>
    <name>TF_CarcacaPesagemConfigurar</name>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="384"/>
        <source>Carcaça Pesagem - Configurar</source>
        <translation>Carcass Weighing - Configure</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="391"/>
        <source>Formato do Arquivo</source>
        <translation>File Format</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="392"/>
        <source>Campos de Tamanho Fixo</source>
        <translation>Fixed Width Fields</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="393"/>
        <source>Campos Separados por Vírgula (CSV)</source>
        <translation>Fields Separated by &quot;;&quot; (CSV)</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="394"/>
        <source>Validar Quantidade Importada x Recebida</source>
        <translation>Validate Imported x Received Quantity</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="395"/>
        <source>Valores Padrão</source>
        <translation>Default Values</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="396"/>
        <source>Campos</source>
        <translation>Fields</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="397"/>
        <source>Reclassificação</source>
        <translation>Reclassification</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="399"/>
        <source>Gênero</source>
        <translation>Species</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="400"/>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="401"/>
        <source>Tipificação</source>
        <translation>Typification</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="402"/>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="403"/>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="416"/>
        <source>Idade</source>
        <translation>Age</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="404"/>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="405"/>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="407"/>
        <source>Importar</source>
        <translation>Import</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="408"/>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="409"/>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="412"/>
        <source>Posição</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="410"/>
        <source>Inicial</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="411"/>
        <source>Final</source>
        <translation>End</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="414"/>
        <source>Reclassificar Idade dos animais selecionados com cronologia abaixo de </source>
        <translation>Reclassify the Age of the selected animals with a dentition age below </translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="415"/>
        <source>meses para:</source>
        <translation>months to:</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="417"/>
        <source>Reclassificar Espécie Fêmea</source>
        <translation>Reclassify Female Species</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="418"/>
        <source>Reclassificar Espécie Macho</source>
        <translation>Reclassify Male Species</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="420"/>
        <source>Animais com cronologia acima de </source>
        <translation>Animals with a dentition age above </translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="421"/>
        <source>meses</source>
        <translation>months</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="422"/>
        <source>Espécie Origem</source>
        <translation>Origin Species</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="423"/>
        <source>Espécie Destino</source>
        <translation>Destination Species</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="426"/>
        <source>Pesquisa (F3)</source>
        <translation>Search (F3)</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="431"/>
        <source>A empresa não tem configuração de importação de carcaças. Ela é criada pelo banco de dados: peça ao administrador do sistema.</source>
        <translation>The company has no carcass import configuration. It is created by the database: ask the system administrator.</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="552"/>
        <source>A pesquisa não está disponível.</source>
        <translation>The search is not available.</translation>
    </message>
</context>
<context>
    <name>TF_CarcacaPesagemImportarArquivo</name>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="129"/>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="162"/>
        <source>Importar Pesagens de Abate</source>
        <translation>Import Slaughter Weighings</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="130"/>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="130"/>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="130"/>
        <source>Pecuarista</source>
        <translation>Cattle Owner</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="130"/>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="133"/>
        <source>&amp;Importar</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="134"/>
        <source>Importar Arquivo</source>
        <translation>Import File</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="135"/>
        <source>&amp;Verificar Arquivo</source>
        <translation>&amp;Check File</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="136"/>
        <source>Lista todos os problemas do arquivo, sem importar</source>
        <translation>Lists every problem of the file, without importing</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="137"/>
        <source>Aguarde, importando arquivo...</source>
        <translation>Please wait, importing file...</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="196"/>
        <source>Arquivo não selecionado!</source>
        <translation>No file selected!</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="200"/>
        <source>Arquivo não encontrado!</source>
        <translation>File not found!</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="235"/>
        <source>Nenhum problema encontrado: %1 carcaça(s) a importar.</source>
        <translation>No problem found: %1 carcass(es) to import.</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="247"/>
        <source>Confirma a importação do arquivo selecionado?</source>
        <translation>Do you confirm the import of the selected file?</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="276"/>
        <source>Importação do arquivo concluída.</source>
        <translation>File import completed.</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="277"/>
        <source>%1 carcaça(s) importada(s) no lote %2.</source>
        <translation>%1 carcass(es) imported into lot %2.</translation>
    </message>
</context>
<context>
    <name>WeighingFileReader</name>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="39"/>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="99"/>
        <source>Atenção! Arquivo inválido! O conteúdo não está na codificação %1 indicada no início do arquivo.</source>
        <translation>Attention! Invalid file! The content is not in the %1 encoding given at the start of the file.</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="108"/>
        <source>Atenção! Arquivo inválido! O arquivo contém caracteres nulos.</source>
        <translation>Attention! Invalid file! The file contains null characters.</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="116"/>
        <source>Atenção! Não foi possível ler o arquivo %1: %2</source>
        <translation>Attention! The file %1 could not be read: %2</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="132"/>
        <source>Atenção! Arquivo inválido! Esperado %1, localizado %2 colunas na linha.</source>
        <translation>Attention! Invalid file! Expected %1, found %2 columns in the line.</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="141"/>
        <source>Atenção! Arquivo CSV inválido! Esperado %1, localizado %2 campos.</source>
        <translation>Attention! Invalid CSV file! Expected %1, found %2 fields.</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="225"/>
        <source>Atenção! Campo %1 inválido</source>
        <translation>Attention! The field %1 is invalid</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="312"/>
        <source>Atenção! Data de Abate não localizada no arquivo, verifique as configurações de importação</source>
        <translation>Attention! Slaughter Date not found in the file, check the import settings</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="317"/>
        <source>Atenção! Data Abate Importada %1 é diferente da Data de Abate do Lote selecioando %2</source>
        <translation>Attention! The Imported Slaughter Date %1 differs from the Slaughter Date of the selected Lot %2</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="325"/>
        <source>Atenção! Lote de Abate não localizada no arquivo, verifique as configurações de importação</source>
        <translation>Attention! Slaughter Lot not found in the file, check the import settings</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="328"/>
        <source>Atenção! O número do lote importado %1 é diferente do Lote selecioando %2</source>
        <translation>Attention! The imported lot number %1 differs from the selected Lot %2</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="251"/>
        <source>Sequência Abate</source>
        <translation>Slaughter Sequence</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="79"/>
        <source>&quot;%1&quot; não é um número válido.</source>
        <translation>&quot;%1&quot; is not a valid number.</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="251"/>
        <source>Gênero</source>
        <translation>Species</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="251"/>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="252"/>
        <source>Tipificação</source>
        <translation>Typification</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="252"/>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="252"/>
        <source>Idade</source>
        <translation>Age</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="253"/>
        <source>Peso 1</source>
        <translation>Weight 1</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="253"/>
        <source>Peso 2</source>
        <translation>Weight 2</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="253"/>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="254"/>
        <source>Lote Abate</source>
        <translation>Slaughter Lot</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="254"/>
        <source>Animal Selecionado</source>
        <translation>Selected Animal</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="315"/>
        <source>&quot;%1&quot; não é uma data válida.</source>
        <translation>&quot;%1&quot; is not a valid date.</translation>
    </message>
</context>
</TS>
