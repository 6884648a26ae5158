<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ImportCommand</name>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="91"/>
        <source>não foi possível abrir o banco de dados: %1; crie-o com velor-demo-db</source>
        <translation>no fue posible abrir la base de datos: %1; créela con velor-demo-db</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="95"/>
        <source>não foi possível abrir o banco de dados: %1</source>
        <translation>no fue posible abrir la base de datos: %1</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="121"/>
        <source>%1 (%2, empresa %3)</source>
        <translation>%1 (%2, empresa %3)</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="126"/>
        <source>lote %1 não encontrado</source>
        <translation>lote %1 no encontrado</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="129"/>
        <source>o lote %1 está encerrado</source>
        <translation>el lote %1 está cerrado</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="150"/>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="171"/>
        <source>não foi possível gravar %1: %2</source>
        <translation>no fue posible grabar %1: %2</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="154"/>
        <source>pesagens gravadas em %1</source>
        <translation>pesajes grabados en %1</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="172"/>
        <source>ficha do lote gravada em %1</source>
        <translation>ficha del lote grabada en %1</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="198"/>
        <source>%1 problema(s); %2 carcaça(s) seriam importadas no lote %3</source>
        <translation>%1 problema(s); %2 canal(es) se importarían en el lote %3</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="208"/>
        <source>gravando</source>
        <translation>grabando</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="208"/>
        <source>lendo</source>
        <translation>leyendo</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="220"/>
        <source>%1 carcaça(s) importada(s) no lote %2</source>
        <translation>%1 canal(es) importado(s) en el lote %2</translation>
    </message>
</context>
<context>
    <name>ImportOptions</name>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="23"/>
        <source>Importa um arquivo de pesagens num lote de abate, com as regras do diálogo de importação.</source>
        <translation>Importa un archivo de pesajes en un lote de faena, con las reglas del diálogo de importación.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="24"/>
        <source>Mostra esta ajuda.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="27"/>
        <source>postgresql://usuário[:senha]@servidor[:porta]/banco, ou a pasta de um banco de dados SQLite do ERP.</source>
        <translation>postgresql://usuario[:contraseña]@servidor[:puerto]/base, o la carpeta de una base de datos SQLite del ERP.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="28"/>
        <source>url-ou-pasta</source>
        <translation>url-o-carpeta</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="29"/>
        <source>A empresa do lote.</source>
        <translation>La empresa del lote.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="30"/>
        <source>A data de abate do lote.</source>
        <translation>La fecha de faena del lote.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="30"/>
        <source>dd/mm/aaaa</source>
        <translation>dd/mm/aaaa</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="31"/>
        <source>O número do lote nessa data.</source>
        <translation>El número del lote en esa fecha.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="33"/>
        <source>Lista todos os problemas do arquivo e não grava nada.</source>
        <translation>Lista todos los problemas del archivo y no graba nada.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="34"/>
        <source>O usuário do banco de dados.</source>
        <translation>El usuario de la base de datos.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="34"/>
        <source>NOME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="37"/>
        <source>Grava as pesagens do lote numa planilha (depois da importação, quando um arquivo é dado).</source>
        <translation>Graba los pesajes del lote en una planilla (después de la importación, cuando se da un archivo).</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="38"/>
        <source>SAIDA.csv</source>
        <translation>SALIDA.csv</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="41"/>
        <source>Grava a ficha do lote em PDF (depois da importação, quando um arquivo é dado).</source>
        <translation>Graba la ficha del lote en PDF (después de la importación, cuando se da un archivo).</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="41"/>
        <source>SAIDA.pdf</source>
        <translation>SALIDA.pdf</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="43"/>
        <source>O idioma dos textos: 1 português, 2 espanhol, 3 inglês.</source>
        <translation>El idioma de los textos: 1 portugués, 2 español, 3 inglés.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="46"/>
        <source>ARQUIVO</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="46"/>
        <source>O arquivo de pesagens.</source>
        <translation>El archivo de pesajes.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="46"/>
        <source>[ARQUIVO]</source>
        <translation>[ARCHIVO]</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="54"/>
        <source>--language deve ser 1, 2 ou 3.</source>
        <translation>--language debe ser 1, 2 o 3.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="64"/>
        <source>--database é obrigatório.</source>
        <translation>--database es obligatorio.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="68"/>
        <source>--company deve ser um número positivo.</source>
        <translation>--company debe ser un número positivo.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="73"/>
        <source>--date deve ser uma data escrita dd/mm/aaaa.</source>
        <translation>--date debe ser una fecha escrita dd/mm/aaaa.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="77"/>
        <source>--lot deve ser um número positivo.</source>
        <translation>--lot debe ser un número positivo.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="84"/>
        <source>Espera-se um arquivo de pesagens.</source>
        <translation>Se espera un archivo de pesajes.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="89"/>
        <source>--check precisa de um arquivo de pesagens.</source>
        <translation>--check necesita un archivo de pesajes.</translation>
    </message>
</context>
</TS>
