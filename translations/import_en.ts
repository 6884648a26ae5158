<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>DeParaMappings</name>
    <message>
        <location filename="../src/carcass/DeParaMappings.cpp" line="53"/>
        <source> para o Gênero/Espécie </source>
        <translation> for the Breed/Species </translation>
    </message>
    <message>
        <location filename="../src/carcass/DeParaMappings.cpp" line="55"/>
        <source> para o Destino </source>
        <translation> for the Destination </translation>
    </message>
    <message>
        <location filename="../src/carcass/DeParaMappings.cpp" line="57"/>
        <source> para a Tipificação Carcaça </source>
        <translation> for the Carcass Grade </translation>
    </message>
    <message>
        <location filename="../src/carcass/DeParaMappings.cpp" line="59"/>
        <source> para a Qualidade </source>
        <translation> for the Quality </translation>
    </message>
    <message>
        <location filename="../src/carcass/DeParaMappings.cpp" line="63"/>
        <source> para a Idade </source>
        <translation> for the Age </translation>
    </message>
    <message>
        <location filename="../src/carcass/DeParaMappings.cpp" line="99"/>
        <source>Atenção! É necessário Configurar o &quot;de para&quot;</source>
        <translation>Attention! The &quot;de para&quot; mapping must be configured</translation>
    </message>
    <message>
        <location filename="../src/carcass/DeParaMappings.cpp" line="100"/>
        <source> em Fornecedor Integração </source>
        <translation> in Supplier Integration </translation>
    </message>
</context>
<context>
    <name>ImportCheckListDialog</name>
    <message>
        <location filename="../src/carcass/ImportCheckListDialog.cpp" line="17"/>
        <source>Verificação do Arquivo</source>
        <translation>File Check</translation>
    </message>
    <message>
        <location filename="../src/carcass/ImportCheckListDialog.cpp" line="25"/>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <location filename="../src/carcass/ImportCheckListDialog.cpp" line="26"/>
        <source>&amp;Salvar...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <location filename="../src/carcass/ImportCheckListDialog.cpp" line="29"/>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../src/carcass/ImportCheckListDialog.cpp" line="46"/>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>Could not write the file %1: %2</translation>
    </message>
</context>
<context>
    <name>ImportFileCheck</name>
    <message>
        <location filename="../src/carcass/ImportFileCheck.cpp" line="31"/>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <location filename="../src/carcass/ImportFileCheck.cpp" line="33"/>
        <source>Linha %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <location filename="../src/carcass/ImportFileCheck.cpp" line="35"/>
        <source>Linhas %1</source>
        <translation>Lines %1</translation>
    </message>
</context>
<context>
    <name>ImportRun</name>
    <message>
        <location filename="../src/carcass/ImportRun.cpp" line="26"/>
        <source>Linha %1: falta o valor de &quot;%2&quot;, que não foi importado do arquivo nem configurado como padrão.</source>
        <translation>Line %1: the value of &quot;%2&quot; is missing; it was neither imported from the file nor configured as a default.</translation>
    </message>
    <message>
        <location filename="../src/carcass/ImportRun.cpp" line="166"/>
        <source>Atenção! O arquivo não contém nenhuma linha de pesagem. Nada foi importado.</source>
        <translation>Attention! The file contains no weighing line. Nothing was imported.</translation>
    </message>
    <message>
        <location filename="../src/carcass/ImportRun.cpp" line="234"/>
        <source>Classificação Pesagem não cadastrada para a empresa selecionada.</source>
        <translation>Weighing Class not registered for the selected company.</translation>
    </message>
    <message>
        <location filename="../src/carcass/ImportRun.cpp" line="248"/>
        <source>Operação não permitida! Quantidade de animais Importada(%1) é diferente da quantidade do Lote (%2)</source>
        <translation>Operation not allowed! The number of animals Imported(%1) differs from the quantity of the Lot (%2)</translation>
    </message>
</context>
<context>
    <name>ImportSettings</name>
    <message>
        <location filename="../src/carcass/ImportSettings.cpp" line="33"/>
        <source>Atenção! A importação de carcaças não está configurada para a empresa selecionada.</source>
        <translation>Attention! Carcass import is not configured for the selected company.</translation>
    </message>
</context>
<context>
    <name>TF_CarcacaPesagemImportarArquivo</name>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemImportarArquivo.cpp" line="129"/>
        <location filename="../src/carcass/TF_CarcacaPesagemImportarArquivo.cpp" line="161"/>
        <source>Importar Pesagens de Abate</source>
        <translation>Import Slaughter Weighings</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemImportarArquivo.cpp" line="130"/>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemImportarArquivo.cpp" line="130"/>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemImportarArquivo.cpp" line="130"/>
        <source>Pecuarista</source>
        <translation>Cattle Owner</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemImportarArquivo.cpp" line="130"/>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemImportarArquivo.cpp" line="133"/>
        <source>&amp;Importar</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemImportarArquivo.cpp" line="134"/>
        <source>Importar Arquivo</source>
        <translation>Import File</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemImportarArquivo.cpp" line="135"/>
        <source>&amp;Verificar Arquivo</source>
        <translation>&amp;Check File</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemImportarArquivo.cpp" line="136"/>
        <source>Lista todos os problemas do arquivo, sem importar</source>
        <translation>Lists every problem of the file, without importing</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemImportarArquivo.cpp" line="137"/>
        <source>Aguarde, importando arquivo...</source>
        <translation>Please wait, importing file...</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemImportarArquivo.cpp" line="195"/>
        <source>Arquivo não selecionado!</source>
        <translation>No file selected!</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemImportarArquivo.cpp" line="199"/>
        <source>Arquivo não encontrado!</source>
        <translation>File not found!</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemImportarArquivo.cpp" line="234"/>
        <source>Nenhum problema encontrado: %1 carcaça(s) a importar.</source>
        <translation>No problem found: %1 carcass(es) to import.</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemImportarArquivo.cpp" line="246"/>
        <source>Confirma a importação do arquivo selecionado?</source>
        <translation>Do you confirm the import of the selected file?</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemImportarArquivo.cpp" line="271"/>
        <source>Importação do arquivo concluída.</source>
        <translation>File import completed.</translation>
    </message>
    <message>
        <source>1 animal importado no lote %1.</source>
        <translation>1 animal imported into lot %1.</translation>
    </message>
    <message>
        <source>%1 animais importados no lote %2.</source>
        <translation>%1 animals imported into lot %2.</translation>
    </message>
</context>
<context>
    <name>WeighingFileReader</name>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="37"/>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="96"/>
        <source>Atenção! Arquivo inválido! O conteúdo não está na codificação %1 indicada no início do arquivo.</source>
        <translation>Attention! Invalid file! The content is not in the %1 encoding given at the start of the file.</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="76"/>
        <source>Linha %1: &quot;%2&quot; não é um número válido.</source>
        <translation>Line %1: &quot;%2&quot; is not a valid number.</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="105"/>
        <source>Atenção! Arquivo inválido! O arquivo contém caracteres nulos.</source>
        <translation>Attention! Invalid file! The file contains null characters.</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="113"/>
        <source>Atenção! Não foi possível ler o arquivo %1: %2</source>
        <translation>Attention! The file %1 could not be read: %2</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="129"/>
        <source>Atenção! Arquivo inválido! Esperado %1, localizado %2 colunas na linha.</source>
        <translation>Attention! Invalid file! Expected %1, found %2 columns in the line.</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="138"/>
        <source>Atenção! Arquivo CSV inválido! Esperado %1, localizado %2 campos.</source>
        <translation>Attention! Invalid CSV file! Expected %1, found %2 fields.</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="209"/>
        <source>Atenção! Campo %1 inválido</source>
        <translation>Attention! The field %1 is invalid</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="284"/>
        <source>Atenção! Data de Abate não localizada no arquivo, verifique as configurações de importação</source>
        <translation>Attention! Slaughter Date not found in the file, check the import settings</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="288"/>
        <source>Linha %1: &quot;%2&quot; não é uma data válida.</source>
        <translation>Line %1: &quot;%2&quot; is not a valid date.</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="290"/>
        <source>Atenção! Data Abate Importada %1 é diferente da Data de Abate do Lote selecioando %2</source>
        <translation>Attention! The Imported Slaughter Date %1 differs from the Slaughter Date of the selected Lot %2</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="298"/>
        <source>Atenção! Lote de Abate não localizada no arquivo, verifique as configurações de importação</source>
        <translation>Attention! Slaughter Lot not found in the file, check the import settings</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="301"/>
        <source>Atenção! O número do lote importado %1 é diferente do Lote selecioando %2</source>
        <translation>Attention! The imported lot number %1 differs from the selected Lot %2</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="1"/>
        <source>Sequência Abate</source>
        <translation>Slaughter Sequence</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="1"/>
        <source>Gênero</source>
        <translation>Species</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="1"/>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="1"/>
        <source>Tipificação</source>
        <translation>Typification</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="1"/>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="1"/>
        <source>Idade</source>
        <translation>Age</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="1"/>
        <source>Peso 1</source>
        <translation>Weight 1</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="1"/>
        <source>Peso 2</source>
        <translation>Weight 2</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="1"/>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="1"/>
        <source>Lote Abate</source>
        <translation>Slaughter Lot</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="1"/>
        <source>Animal Selecionado</source>
        <translation>Selected Animal</translation>
    </message>
</context>
</TS>
