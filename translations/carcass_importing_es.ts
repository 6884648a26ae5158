<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DeParaMappings</name>
    <message>
        <location filename="../src/carcass/importing/DeParaMappings.cpp" line="53"/>
        <source> para o Gênero/Espécie </source>
        <translation> para la Especie </translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/DeParaMappings.cpp" line="55"/>
        <source> para o Destino </source>
        <translation> para el Destino </translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/DeParaMappings.cpp" line="57"/>
        <source> para a Tipificação Carcaça </source>
        <translation> para la Tipificación de Canal </translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/DeParaMappings.cpp" line="59"/>
        <source> para a Qualidade </source>
        <translation> para la Calidad </translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/DeParaMappings.cpp" line="63"/>
        <source> para a Idade </source>
        <translation> para la Edad </translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/DeParaMappings.cpp" line="110"/>
        <source>Atenção! É necessário Configurar o &quot;de para&quot;</source>
        <translation>¡Atención! Es necesario configurar la tabla de equivalencias</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/DeParaMappings.cpp" line="111"/>
        <source> em Fornecedor Integração </source>
        <translation> en Proveedor Integración </translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <location filename="../src/carcass/importing/FileProblem.cpp" line="19"/>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/FileProblem.cpp" line="21"/>
        <source>Linha %1</source>
        <translation>Línea %1</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/FileProblem.cpp" line="26"/>
        <source>Linhas %1</source>
        <translation>Líneas %1</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/FileProblem.cpp" line="28"/>
        <source>e mais %1</source>
        <translation>y %1 más</translation>
    </message>
</context>
<context>
    <name>ImportCheckListDialog</name>
    <message>
        <location filename="../src/carcass/importing/ImportCheckListDialog.cpp" line="20"/>
        <source>Verificação do Arquivo</source>
        <translation>Verificación del Archivo</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportCheckListDialog.cpp" line="35"/>
        <source>&amp;Copiar</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportCheckListDialog.cpp" line="36"/>
        <source>&amp;Salvar...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportCheckListDialog.cpp" line="39"/>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportCheckListDialog.cpp" line="62"/>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No fue posible grabar el archivo %1: %2</translation>
    </message>
</context>
<context>
    <name>ImportConfigChecks</name>
    <message>
        <location filename="../src/carcass/importing/ImportConfigChecks.cpp" line="56"/>
        <source>Atenção! Gênero não Localizado!</source>
        <translation>¡Atención! ¡Especie no Encontrada!</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportConfigChecks.cpp" line="60"/>
        <source>Atenção! Este gênero %1 está inativado no sistema!</source>
        <translation>¡Atención! ¡Este género %1 está inactivado en el sistema!</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportConfigChecks.cpp" line="81"/>
        <source>Atenção! Idade não localizada no sistema!</source>
        <translation>¡Atención! ¡Edad no encontrada en el sistema!</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportConfigChecks.cpp" line="103"/>
        <source>Endereço Inválido!</source>
        <translation>¡Ubicación Inválida!</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportConfigChecks.cpp" line="123"/>
        <source>Tipificação Inválida!</source>
        <translation>¡Tipificación Inválida!</translation>
    </message>
</context>
<context>
    <name>ImportFileCheck</name>
    <message>
        <location filename="../src/carcass/importing/ImportFileCheck.cpp" line="71"/>
        <source>… e mais %1 problema(s), não listados.</source>
        <translation>… y %1 problema(s) más, no listados.</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportFileCheck.cpp" line="77"/>
        <source>%1 problema(s)</source>
        <translation>%1 problema(s)</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportFileCheck.cpp" line="79"/>
        <source>%1 aviso(s)</source>
        <translation>%1 aviso(s)</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportFileCheck.cpp" line="82"/>
        <source>nenhuma carcaça seria importada</source>
        <translation>no se importaría ningún canal</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportFileCheck.cpp" line="83"/>
        <source>nenhuma carcaça seria importada no lote %1</source>
        <translation>no se importaría ningún canal en el lote %1</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportFileCheck.cpp" line="85"/>
        <source>%1 carcaça(s) seriam importadas</source>
        <translation>%1 canal(es) se importarían</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportFileCheck.cpp" line="86"/>
        <source>%1 carcaça(s) seriam importadas no lote %2</source>
        <translation>%1 canal(es) se importarían en el lote %2</translation>
    </message>
</context>
<context>
    <name>ImportRun</name>
    <message>
        <location filename="../src/carcass/importing/ImportRun.cpp" line="32"/>
        <source>o valor não foi importado do arquivo nem configurado como padrão.</source>
        <translation>el valor no se importó del archivo ni se configuró como predeterminado.</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportRun.cpp" line="50"/>
        <source>Linha %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportRun.cpp" line="208"/>
        <source>Atenção! O arquivo não contém nenhuma linha de pesagem. Nada foi importado.</source>
        <translation>¡Atención! El archivo no contiene ninguna línea de pesaje. No se importó nada.</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportRun.cpp" line="220"/>
        <source>Aviso: a Sequência Abate %1 tem uma linha só; a segunda meia carcaça fica com peso 0.</source>
        <translation>Aviso: la Secuencia Faena %1 tiene una sola línea; la segunda media canal queda con peso 0.</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportRun.cpp" line="258"/>
        <source>Atenção! A Sequência Abate %1 está em mais de uma linha, e o layout lê os dois pesos de cada linha: uma linha por animal.</source>
        <translation>¡Atención! La Secuencia Faena %1 está en más de una línea, y el diseño lee los dos pesos de cada línea: una línea por animal.</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportRun.cpp" line="260"/>
        <source>Atenção! A Sequência Abate %1 está em mais de duas linhas, e o layout lê um peso de cada linha: duas linhas por animal.</source>
        <translation>¡Atención! La Secuencia Faena %1 está en más de dos líneas, y el diseño lee un peso de cada línea: dos líneas por animal.</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportRun.cpp" line="303"/>
        <source>Classificação Pesagem não cadastrada para a empresa selecionada: Peso 1 + Peso 2 = %1 kg.</source>
        <translation>Clasificación de Pesaje no registrada para la empresa seleccionada: Peso 1 + Peso 2 = %1 kg.</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportRun.cpp" line="318"/>
        <source>Operação não permitida! Quantidade de animais Importada(%1) é diferente da quantidade do Lote (%2)</source>
        <translation>¡Operación no permitida! La cantidad de animales Importada(%1) es diferente de la cantidad del Lote (%2)</translation>
    </message>
</context>
<context>
    <name>ImportSettings</name>
    <message>
        <location filename="../src/carcass/importing/ImportSettings.cpp" line="33"/>
        <source>Atenção! A importação de carcaças não está configurada para a empresa selecionada.</source>
        <translation>¡Atención! La importación de canales no está configurada para la empresa seleccionada.</translation>
    </message>
</context>
<context>
    <name>ImportedFile</name>
    <message>
        <location filename="../src/carcass/importing/ImportedFile.cpp" line="70"/>
        <source>data desconhecida</source>
        <translation>fecha desconocida</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportedFile.cpp" line="72"/>
        <source>Atenção! Este arquivo já foi importado neste lote (em %1). Não foi importado de novo.</source>
        <translation>¡Atención! Este archivo ya fue importado en este lote (el %1). No se importó de nuevo.</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/ImportedFile.cpp" line="73"/>
        <source>Atenção! Este arquivo já foi importado neste lote, como &quot;%1&quot;, em %2. Não foi importado de novo.</source>
        <translation>¡Atención! Este archivo ya fue importado en este lote, como &quot;%1&quot;, el %2. No se importó de nuevo.</translation>
    </message>
</context>
<context>
    <name>TF_CarcacaPesagemConfigurar</name>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="384"/>
        <source>Carcaça Pesagem - Configurar</source>
        <translation>Pesaje de Canales - Configurar</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="391"/>
        <source>Formato do Arquivo</source>
        <translation>Formato del Archivo</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="392"/>
        <source>Campos de Tamanho Fixo</source>
        <translation>Campos de Tamaño Fijo</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="393"/>
        <source>Campos Separados por Vírgula (CSV)</source>
        <translation>Campos Separados por &quot;;&quot; (CSV)</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="394"/>
        <source>Validar Quantidade Importada x Recebida</source>
        <translation>Validar Cantidad Importada x Recibida</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="395"/>
        <source>Valores Padrão</source>
        <translation>Valores Predeterminados</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="396"/>
        <source>Campos</source>
        <translation>Campos</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="397"/>
        <source>Reclassificação</source>
        <translation>Reclasificación</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="399"/>
        <source>Gênero</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="400"/>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="401"/>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="402"/>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="403"/>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="416"/>
        <source>Idade</source>
        <translation>Edad</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="404"/>
        <source>Endereço</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="405"/>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="407"/>
        <source>Importar</source>
        <translation>Importar</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="408"/>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="409"/>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="412"/>
        <source>Posição</source>
        <translation>Posición</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="410"/>
        <source>Inicial</source>
        <translation>Inicial</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="411"/>
        <source>Final</source>
        <translation>Final</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="414"/>
        <source>Reclassificar Idade dos animais selecionados com cronologia abaixo de </source>
        <translation>Reclasificar Edad de los animales seleccionados con cronología inferior a </translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="415"/>
        <source>meses para:</source>
        <translation>meses a:</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="417"/>
        <source>Reclassificar Espécie Fêmea</source>
        <translation>Reclasificar Especie Hembra</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="418"/>
        <source>Reclassificar Espécie Macho</source>
        <translation>Reclasificar Especie Macho</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="420"/>
        <source>Animais com cronologia acima de </source>
        <translation>Animales con cronología superior a </translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="421"/>
        <source>meses</source>
        <translation>meses</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="422"/>
        <source>Espécie Origem</source>
        <translation>Especie Origen</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="423"/>
        <source>Espécie Destino</source>
        <translation>Especie Destino</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="426"/>
        <source>Pesquisa (F3)</source>
        <translation>Búsqueda (F3)</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="431"/>
        <source>A empresa não tem configuração de importação de carcaças. Ela é criada pelo banco de dados: peça ao administrador do sistema.</source>
        <translation>La empresa no tiene configuración de importación de canales. La crea la base de datos: pídala al administrador del sistema.</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemConfigurar.cpp" line="552"/>
        <source>A pesquisa não está disponível.</source>
        <translation>La búsqueda no está disponible.</translation>
    </message>
</context>
<context>
    <name>TF_CarcacaPesagemImportarArquivo</name>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="129"/>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="162"/>
        <source>Importar Pesagens de Abate</source>
        <translation>Importar Pesajes de Faena</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="130"/>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="130"/>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="130"/>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="130"/>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="133"/>
        <source>&amp;Importar</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="134"/>
        <source>Importar Arquivo</source>
        <translation>Importar Archivo</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="135"/>
        <source>&amp;Verificar Arquivo</source>
        <translation>&amp;Verificar Archivo</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="136"/>
        <source>Lista todos os problemas do arquivo, sem importar</source>
        <translation>Lista todos los problemas del archivo, sin importar</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="137"/>
        <source>Aguarde, importando arquivo...</source>
        <translation>Espere, importando archivo...</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="196"/>
        <source>Arquivo não selecionado!</source>
        <translation>¡Archivo no seleccionado!</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="200"/>
        <source>Arquivo não encontrado!</source>
        <translation>¡Archivo no encontrado!</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="235"/>
        <source>Nenhum problema encontrado: %1 carcaça(s) a importar.</source>
        <translation>Ningún problema encontrado: %1 canal(es) a importar.</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="247"/>
        <source>Confirma a importação do arquivo selecionado?</source>
        <translation>¿Confirma la importación del archivo seleccionado?</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="276"/>
        <source>Importação do arquivo concluída.</source>
        <translation>Importación del archivo concluida.</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/TF_CarcacaPesagemImportarArquivo.cpp" line="277"/>
        <source>%1 carcaça(s) importada(s) no lote %2.</source>
        <translation>%1 canal(es) importado(s) en el lote %2.</translation>
    </message>
</context>
<context>
    <name>WeighingFileReader</name>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="39"/>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="99"/>
        <source>Atenção! Arquivo inválido! O conteúdo não está na codificação %1 indicada no início do arquivo.</source>
        <translation>¡Atención! ¡Archivo inválido! El contenido no está en la codificación %1 indicada al inicio del archivo.</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="108"/>
        <source>Atenção! Arquivo inválido! O arquivo contém caracteres nulos.</source>
        <translation>¡Atención! ¡Archivo inválido! El archivo contiene caracteres nulos.</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="116"/>
        <source>Atenção! Não foi possível ler o arquivo %1: %2</source>
        <translation>¡Atención! No fue posible leer el archivo %1: %2</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="132"/>
        <source>Atenção! Arquivo inválido! Esperado %1, localizado %2 colunas na linha.</source>
        <translation>¡Atención! ¡Archivo inválido! Esperado %1, encontrado %2 columnas en la línea.</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="141"/>
        <source>Atenção! Arquivo CSV inválido! Esperado %1, localizado %2 campos.</source>
        <translation>¡Atención! ¡Archivo CSV inválido! Esperado %1, encontrado %2 campos.</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="225"/>
        <source>Atenção! Campo %1 inválido</source>
        <translation>¡Atención! El campo %1 no es válido</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="312"/>
        <source>Atenção! Data de Abate não localizada no arquivo, verifique as configurações de importação</source>
        <translation>¡Atención! Fecha de Faena no encontrada en el archivo, verifique la configuración de importación</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="317"/>
        <source>Atenção! Data Abate Importada %1 é diferente da Data de Abate do Lote selecioando %2</source>
        <translation>¡Atención! La Fecha de Faena Importada %1 es diferente de la Fecha de Faena del Lote seleccionado %2</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="325"/>
        <source>Atenção! Lote de Abate não localizada no arquivo, verifique as configurações de importação</source>
        <translation>¡Atención! Lote de Faena no encontrado en el archivo, verifique la configuración de importación</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="328"/>
        <source>Atenção! O número do lote importado %1 é diferente do Lote selecioando %2</source>
        <translation>¡Atención! El número del lote importado %1 es diferente del Lote seleccionado %2</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="251"/>
        <source>Sequência Abate</source>
        <translation>Secuencia Faena</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="79"/>
        <source>&quot;%1&quot; não é um número válido.</source>
        <translation>&quot;%1&quot; no es un número válido.</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="251"/>
        <source>Gênero</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="251"/>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="252"/>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="252"/>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="252"/>
        <source>Idade</source>
        <translation>Edad</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="253"/>
        <source>Peso 1</source>
        <translation>Peso 1</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="253"/>
        <source>Peso 2</source>
        <translation>Peso 2</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="253"/>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="254"/>
        <source>Lote Abate</source>
        <translation>Lote Faena</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="254"/>
        <source>Animal Selecionado</source>
        <translation>Animal Seleccionado</translation>
    </message>
    <message>
        <location filename="../src/carcass/importing/WeighingFileReader.cpp" line="315"/>
        <source>&quot;%1&quot; não é uma data válida.</source>
        <translation>&quot;%1&quot; no es una fecha válida.</translation>
    </message>
</context>
</TS>
