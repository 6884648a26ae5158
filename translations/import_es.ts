<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>DeParaMappings</name>
    <message>
        <location filename="../src/carcass/DeParaMappings.cpp" line="53"/>
        <source> para o Gênero/Espécie </source>
        <translation> para el Género/Especie </translation>
    </message>
    <message>
        <location filename="../src/carcass/DeParaMappings.cpp" line="55"/>
        <source> para o Destino </source>
        <translation> para el Destino </translation>
    </message>
    <message>
        <location filename="../src/carcass/DeParaMappings.cpp" line="57"/>
        <source> para a Tipificação Carcaça </source>
        <translation> para la Tipificación de Canal </translation>
    </message>
    <message>
        <location filename="../src/carcass/DeParaMappings.cpp" line="59"/>
        <source> para a Qualidade </source>
        <translation> para la Calidad </translation>
    </message>
    <message>
        <location filename="../src/carcass/DeParaMappings.cpp" line="63"/>
        <source> para a Idade </source>
        <translation> para la Edad </translation>
    </message>
    <message>
        <location filename="../src/carcass/DeParaMappings.cpp" line="99"/>
        <source>Atenção! É necessário Configurar o &quot;de para&quot;</source>
        <translation>¡Atención! Es necesario configurar el &quot;de para&quot;</translation>
    </message>
    <message>
        <location filename="../src/carcass/DeParaMappings.cpp" line="100"/>
        <source> em Fornecedor Integração </source>
        <translation> en Proveedor Integración </translation>
    </message>
</context>
<context>
    <name>ImportCheckListDialog</name>
    <message>
        <location filename="../src/carcass/ImportCheckListDialog.cpp" line="17"/>
        <source>Verificação do Arquivo</source>
        <translation>Verificación del Archivo</translation>
    </message>
    <message>
        <location filename="../src/carcass/ImportCheckListDialog.cpp" line="25"/>
        <source>&amp;Copiar</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location filename="../src/carcass/ImportCheckListDialog.cpp" line="26"/>
        <source>&amp;Salvar...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <location filename="../src/carcass/ImportCheckListDialog.cpp" line="29"/>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location filename="../src/carcass/ImportCheckListDialog.cpp" line="46"/>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No fue posible grabar el archivo %1: %2</translation>
    </message>
</context>
<context>
    <name>ImportFileCheck</name>
    <message>
        <location filename="../src/carcass/ImportFileCheck.cpp" line="31"/>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location filename="../src/carcass/ImportFileCheck.cpp" line="33"/>
        <source>Linha %1</source>
        <translation>Línea %1</translation>
    </message>
    <message>
        <location filename="../src/carcass/ImportFileCheck.cpp" line="35"/>
        <source>Linhas %1</source>
        <translation>Líneas %1</translation>
    </message>
</context>
<context>
    <name>ImportRun</name>
    <message>
        <location filename="../src/carcass/ImportRun.cpp" line="26"/>
        <source>Linha %1: falta o valor de &quot;%2&quot;, que não foi importado do arquivo nem configurado como padrão.</source>
        <translation>Línea %1: falta el valor de &quot;%2&quot;, que no se importó del archivo ni se configuró como predeterminado.</translation>
    </message>
    <message>
        <location filename="../src/carcass/ImportRun.cpp" line="166"/>
        <source>Atenção! O arquivo não contém nenhuma linha de pesagem. Nada foi importado.</source>
        <translation>¡Atención! El archivo no contiene ninguna línea de pesaje. No se importó nada.</translation>
    </message>
    <message>
        <location filename="../src/carcass/ImportRun.cpp" line="234"/>
        <source>Classificação Pesagem não cadastrada para a empresa selecionada.</source>
        <translation>Clasificación de Pesaje no registrada para la empresa seleccionada.</translation>
    </message>
    <message>
        <location filename="../src/carcass/ImportRun.cpp" line="248"/>
        <source>Operação não permitida! Quantidade de animais Importada(%1) é diferente da quantidade do Lote (%2)</source>
        <translation>¡Operación no permitida! La cantidad de animales Importada(%1) es diferente de la cantidad del Lote (%2)</translation>
    </message>
</context>
<context>
    <name>ImportSettings</name>
    <message>
        <location filename="../src/carcass/ImportSettings.cpp" line="33"/>
        <source>Atenção! A importação de carcaças não está configurada para a empresa selecionada.</source>
        <translation>¡Atención! La importación de canales no está configurada para la empresa seleccionada.</translation>
    </message>
</context>
<context>
    <name>TF_CarcacaPesagemImportarArquivo</name>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemImportarArquivo.cpp" line="129"/>
        <location filename="../src/carcass/TF_CarcacaPesagemImportarArquivo.cpp" line="161"/>
        <source>Importar Pesagens de Abate</source>
        <translation>Importar Pesajes de Faena</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemImportarArquivo.cpp" line="130"/>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemImportarArquivo.cpp" line="130"/>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemImportarArquivo.cpp" line="130"/>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemImportarArquivo.cpp" line="130"/>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemImportarArquivo.cpp" line="133"/>
        <source>&amp;Importar</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemImportarArquivo.cpp" line="134"/>
        <source>Importar Arquivo</source>
        <translation>Importar Archivo</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemImportarArquivo.cpp" line="135"/>
        <source>&amp;Verificar Arquivo</source>
        <translation>&amp;Verificar Archivo</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemImportarArquivo.cpp" line="136"/>
        <source>Lista todos os problemas do arquivo, sem importar</source>
        <translation>Lista todos los problemas del archivo, sin importar</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemImportarArquivo.cpp" line="137"/>
        <source>Aguarde, importando arquivo...</source>
        <translation>Espere, importando archivo...</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemImportarArquivo.cpp" line="195"/>
        <source>Arquivo não selecionado!</source>
        <translation>¡Archivo no seleccionado!</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemImportarArquivo.cpp" line="199"/>
        <source>Arquivo não encontrado!</source>
        <translation>¡Archivo no encontrado!</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemImportarArquivo.cpp" line="234"/>
        <source>Nenhum problema encontrado: %1 carcaça(s) a importar.</source>
        <translation>Ningún problema encontrado: %1 canal(es) a importar.</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemImportarArquivo.cpp" line="246"/>
        <source>Confirma a importação do arquivo selecionado?</source>
        <translation>¿Confirma la importación del archivo seleccionado?</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemImportarArquivo.cpp" line="271"/>
        <source>Importação do arquivo concluída.</source>
        <translation>Importación del archivo concluida.</translation>
    </message>
    <message>
        <source>1 animal importado no lote %1.</source>
        <translation>1 animal importado en el lote %1.</translation>
    </message>
    <message>
        <source>%1 animais importados no lote %2.</source>
        <translation>%1 animales importados en el lote %2.</translation>
    </message>
</context>
<context>
    <name>WeighingFileReader</name>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="37"/>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="96"/>
        <source>Atenção! Arquivo inválido! O conteúdo não está na codificação %1 indicada no início do arquivo.</source>
        <translation>¡Atención! ¡Archivo inválido! El contenido no está en la codificación %1 indicada al inicio del archivo.</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="76"/>
        <source>Linha %1: &quot;%2&quot; não é um número válido.</source>
        <translation>Línea %1: &quot;%2&quot; no es un número válido.</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="105"/>
        <source>Atenção! Arquivo inválido! O arquivo contém caracteres nulos.</source>
        <translation>¡Atención! ¡Archivo inválido! El archivo contiene caracteres nulos.</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="113"/>
        <source>Atenção! Não foi possível ler o arquivo %1: %2</source>
        <translation>¡Atención! No fue posible leer el archivo %1: %2</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="129"/>
        <source>Atenção! Arquivo inválido! Esperado %1, localizado %2 colunas na linha.</source>
        <translation>¡Atención! ¡Archivo inválido! Esperado %1, encontrado %2 columnas en la línea.</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="138"/>
        <source>Atenção! Arquivo CSV inválido! Esperado %1, localizado %2 campos.</source>
        <translation>¡Atención! ¡Archivo CSV inválido! Esperado %1, encontrado %2 campos.</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="209"/>
        <source>Atenção! Campo %1 inválido</source>
        <translation>¡Atención! El campo %1 no es válido</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="284"/>
        <source>Atenção! Data de Abate não localizada no arquivo, verifique as configurações de importação</source>
        <translation>¡Atención! Fecha de Faena no encontrada en el archivo, verifique la configuración de importación</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="288"/>
        <source>Linha %1: &quot;%2&quot; não é uma data válida.</source>
        <translation>Línea %1: &quot;%2&quot; no es una fecha válida.</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="290"/>
        <source>Atenção! Data Abate Importada %1 é diferente da Data de Abate do Lote selecioando %2</source>
        <translation>¡Atención! La Fecha de Faena Importada %1 es diferente de la Fecha de Faena del Lote seleccionado %2</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="298"/>
        <source>Atenção! Lote de Abate não localizada no arquivo, verifique as configurações de importação</source>
        <translation>¡Atención! Lote de Faena no encontrado en el archivo, verifique la configuración de importación</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="301"/>
        <source>Atenção! O número do lote importado %1 é diferente do Lote selecioando %2</source>
        <translation>¡Atención! El número del lote importado %1 es diferente del Lote seleccionado %2</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="1"/>
        <source>Sequência Abate</source>
        <translation>Secuencia Faena</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="1"/>
        <source>Gênero</source>
        <translation>Género</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="1"/>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="1"/>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="1"/>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="1"/>
        <source>Idade</source>
        <translation>Edad</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="1"/>
        <source>Peso 1</source>
        <translation>Peso 1</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="1"/>
        <source>Peso 2</source>
        <translation>Peso 2</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="1"/>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="1"/>
        <source>Lote Abate</source>
        <translation>Lote Faena</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingFileReader.cpp" line="1"/>
        <source>Animal Selecionado</source>
        <translation>Animal Seleccionado</translation>
    </message>
</context>
</TS>
