<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>FileImport</name>
    <message>
        <location filename="../tools/velor-import/FileImport.cpp" line="92"/>
        <location filename="../tools/velor-import/FileImport.cpp" line="170"/>
        <source>não foi possível saber o lote do arquivo: %1</source>
        <translation>no fue posible saber el lote del archivo: %1</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FileImport.cpp" line="56"/>
        <source>duplicado: este arquivo já foi importado no lote %1 (%2); não foi importado de novo</source>
        <translation>duplicado: este archivo ya fue importado en el lote %1 (%2); no se importó de nuevo</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FileImport.cpp" line="147"/>
        <source>interrompido antes do fim da leitura; o arquivo fica na pasta</source>
        <translation>interrumpido antes del fin de la lectura; el archivo queda en la carpeta</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FileImport.cpp" line="129"/>
        <source>o banco de dados não respondeu a tempo (até %1 s por comando, %2 s por trava): %3</source>
        <translation>la base de datos no respondió a tiempo (hasta %1 s por comando, %2 s por bloqueo): %3</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FileImport.cpp" line="232"/>
        <source>o arquivo não tem nenhuma linha de pesagem</source>
        <translation>el archivo no tiene ninguna línea de pesaje</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FileImport.cpp" line="241"/>
        <source>o padrão do nome não o traz e a configuração de importação da empresa %1 não importa o campo &quot;%2&quot;</source>
        <translation>el patrón del nombre no lo trae y la configuración de importación de la empresa %1 no importa el campo &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FileImport.cpp" line="253"/>
        <source>linha %1: &quot;Data Abate&quot; %2 não é uma data</source>
        <translation>línea %1: &quot;Data Abate&quot; %2 no es una fecha</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FileImport.cpp" line="260"/>
        <source>linha %1: &quot;Lote Abate&quot; %2 não é um número de lote</source>
        <translation>línea %1: &quot;Lote Abate&quot; %2 no es un número de lote</translation>
    </message>
</context>
<context>
    <name>FileNamePattern</name>
    <message>
        <location filename="../tools/velor-import/FileNamePattern.cpp" line="51"/>
        <source>--name-pattern: %1 não é {empresa}, {aaaammdd}, {ddmmaaaa} nem {lote}.</source>
        <translation>--name-pattern: %1 no es {empresa}, {aaaammdd}, {ddmmaaaa} ni {lote}.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FileNamePattern.cpp" line="55"/>
        <source>--name-pattern: a data, a empresa e o lote podem aparecer uma vez só.</source>
        <translation>--name-pattern: la fecha, la empresa y el lote pueden aparecer una sola vez.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FileNamePattern.cpp" line="75"/>
        <source>o nome do arquivo não segue o padrão %1</source>
        <translation>el nombre del archivo no sigue el patrón %1</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FileNamePattern.cpp" line="82"/>
        <source>a empresa %1 do nome do arquivo não é um número positivo</source>
        <translation>la empresa %1 del nombre del archivo no es un número positivo</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FileNamePattern.cpp" line="91"/>
        <source>%1 no nome do arquivo não é uma data</source>
        <translation>%1 en el nombre del archivo no es una fecha</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FileNamePattern.cpp" line="99"/>
        <source>o lote %1 do nome do arquivo não é um número positivo</source>
        <translation>el lote %1 del nombre del archivo no es un número positivo</translation>
    </message>
</context>
<context>
    <name>FolderListing</name>
    <message>
        <location filename="../tools/velor-import/FolderListing.cpp" line="35"/>
        <source>não foi possível ler a pasta %1: %2</source>
        <translation>no se pudo leer la carpeta %1: %2</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderListing.cpp" line="65"/>
        <source>um arquivo</source>
        <translation>un archivo</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderListing.cpp" line="67"/>
        <source>um link simbólico</source>
        <translation>un enlace simbólico</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderListing.cpp" line="69"/>
        <source>um link simbólico para nada</source>
        <translation>un enlace simbólico a nada</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderListing.cpp" line="71"/>
        <source>um FIFO</source>
        <translation>un FIFO</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderListing.cpp" line="73"/>
        <source>uma pasta</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderListing.cpp" line="77"/>
        <source>um dispositivo ou soquete</source>
        <translation>un dispositivo o socket</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <location filename="../tools/velor-import/FolderLock.cpp" line="29"/>
        <source>não foi possível abrir %1: %2</source>
        <translation>no se pudo abrir %1: %2</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderLock.cpp" line="38"/>
        <source>não foi possível travar %1: %2</source>
        <translation>no se pudo bloquear %1: %2</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderLock.cpp" line="42"/>
        <source>a pasta %1 já é vigiada por outro velor-import (processo %2, trava %3)</source>
        <translation>la carpeta %1 ya es vigilada por otro velor-import (proceso %2, bloqueo %3)</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderLock.cpp" line="43"/>
        <source>desconhecido</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderLock.cpp" line="48"/>
        <source>não foi possível gravar %1: %2</source>
        <translation>no se pudo grabar %1: %2</translation>
    </message>
</context>
<context>
    <name>FolderWatcher</name>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="42"/>
        <source>--watch: %1 não é uma pasta</source>
        <translation>--watch: %1 no es una carpeta</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="48"/>
        <source>sem aviso do sistema de arquivos para %1; a pasta é lida a cada %2 s</source>
        <translation>sin aviso del sistema de archivos para %1; la carpeta se lee cada %2 s</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="55"/>
        <source>vigiando %1: cada arquivo é importado quando aparece NOME.ok, ou quando fica %2 s sem mudar e nenhum processo o tem aberto para escrita</source>
        <translation>vigilando %1: cada archivo se importa cuando aparece NOMBRE.ok, o cuando queda %2 s sin cambiar y ningún proceso lo tiene abierto para escritura</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="59"/>
        <source>vigiando %1: cada arquivo é importado quando aparece NOME.ok</source>
        <translation>vigilando %1: cada archivo se importa cuando aparece NOMBRE.ok</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="73"/>
        <source>encerrando</source>
        <translation>terminando</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="93"/>
        <source>%1, velor-import --watch %2 (processo %3)
arquivo: %4

</source>
        <translation>%1, velor-import --watch %2 (proceso %3)
archivo: %4

</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="130"/>
        <source>o nome não é texto válido; o arquivo fica na pasta e não é importado</source>
        <translation>el nombre no es texto válido; el archivo queda en la carpeta y no se importa</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="134"/>
        <source>é %1; fica na pasta e não é importado: só arquivos comuns são</source>
        <translation>es %1; queda en la carpeta y no se importa: solo se importan archivos comunes</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="152"/>
        <source>espera %1 para ser importado</source>
        <translation>espera %1 para importarse</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="185"/>
        <source>ainda aberto para escrita por outro processo; é importado quando for fechado</source>
        <translation>todavía abierto para escritura por otro proceso; se importa cuando se cierre</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="199"/>
        <source>%1; fica na pasta e não é importado</source>
        <translation>%1; queda en la carpeta y no se importa</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="221"/>
        <source>%1: banco de dados indisponível (tentativa %2): %3; o arquivo espera, nova tentativa em %4 s</source>
        <translation>%1: base de datos no disponible (intento %2): %3; el archivo espera, nuevo intento en %4 s</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="230"/>
        <source>banco de dados disponível de novo depois de %1 tentativa(s)</source>
        <translation>base de datos disponible de nuevo después de %1 intento(s)</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="246"/>
        <source>o arquivo mudou depois de lido (%1 bytes lidos, %2 agora): posto de lado, não é importado de novo</source>
        <translation>el archivo cambió después de leído (%1 bytes leídos, %2 ahora): apartado, no se importa de nuevo</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="257"/>
        <source>%1: %2; o arquivo fica na pasta até mudar (%3)</source>
        <translation>%1: %2; el archivo queda en la carpeta hasta que cambie (%3)</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="261"/>
        <source>%1: importado (%2): %3</source>
        <translation>%1: importado (%2): %3</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="263"/>
        <source>%1: importado e posto de lado (%2): %3</source>
        <translation>%1: importado y apartado (%2): %3</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="265"/>
        <source>%1: recusado (%2): %3</source>
        <translation>%1: rechazado (%2): %3</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="64"/>
        <source>não foi possível abrir o banco de dados: %1; crie-o com velor-demo-db</source>
        <translation>no fue posible abrir la base de datos: %1; créela con velor-demo-db</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="68"/>
        <location filename="../tools/velor-import/WatchCommand.cpp" line="75"/>
        <location filename="../tools/velor-import/FileImport.cpp" line="111"/>
        <source>não foi possível abrir o banco de dados: %1</source>
        <translation>no fue posible abrir la base de datos: %1</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="97"/>
        <location filename="../tools/velor-import/FileImport.cpp" line="177"/>
        <source>%1 (%2, empresa %3)</source>
        <translation>%1 (%2, empresa %3)</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="102"/>
        <location filename="../tools/velor-import/FileImport.cpp" line="179"/>
        <source>lote %1 não encontrado</source>
        <translation>lote %1 no encontrado</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="105"/>
        <location filename="../tools/velor-import/FileImport.cpp" line="181"/>
        <source>o lote %1 está encerrado</source>
        <translation>el lote %1 está cerrado</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="127"/>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="149"/>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="165"/>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="173"/>
        <source>não foi possível gravar %1: %2</source>
        <translation>no fue posible grabar %1: %2</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="131"/>
        <source>pesagens gravadas em %1</source>
        <translation>pesajes grabados en %1</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="150"/>
        <source>ficha do lote gravada em %1</source>
        <translation>ficha del lote grabada en %1</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="166"/>
        <source>produção do dia gravada em %1</source>
        <translation>producción del día grabada en %1</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="174"/>
        <source>planilha da produção do dia gravada em %1</source>
        <translation>planilla de la producción del día grabada en %1</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="206"/>
        <source>gravando</source>
        <translation>grabando</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="206"/>
        <source>lendo</source>
        <translation>leyendo</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="221"/>
        <location filename="../tools/velor-import/FileImport.cpp" line="214"/>
        <source>%1 carcaça(s) importada(s) no lote %2</source>
        <translation>%1 canal(es) importado(s) en el lote %2</translation>
    </message>
</context>
<context>
    <name>ImportOptions</name>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="26"/>
        <source>Importa um arquivo de pesagens num lote de abate, com as regras do diálogo de importação.</source>
        <translation>Importa un archivo de pesajes en un lote de faena, con las reglas del diálogo de importación.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="27"/>
        <source>Mostra esta ajuda.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="30"/>
        <source>postgresql://usuário@servidor[:porta]/banco (a senha em PGPASSWORD ou ~/.pgpass, nunca aqui), ou a pasta de um banco de dados SQLite do ERP.</source>
        <translation>postgresql://usuario@servidor[:puerto]/base (la contraseña en PGPASSWORD o ~/.pgpass, nunca aquí), o la carpeta de una base de datos SQLite del ERP.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="32"/>
        <source>url-ou-pasta</source>
        <translation>url-o-carpeta</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="33"/>
        <source>A empresa do lote.</source>
        <translation>La empresa del lote.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="34"/>
        <source>A data de abate do lote.</source>
        <translation>La fecha de faena del lote.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="34"/>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="52"/>
        <source>dd/mm/aaaa</source>
        <translation>dd/mm/aaaa</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="35"/>
        <source>O número do lote nessa data.</source>
        <translation>El número del lote en esa fecha.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="37"/>
        <source>Lista todos os problemas do arquivo e não grava nada.</source>
        <translation>Lista todos los problemas del archivo y no graba nada.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="38"/>
        <source>O usuário do banco de dados.</source>
        <translation>El usuario de la base de datos.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="38"/>
        <source>NOME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="41"/>
        <source>Grava as pesagens do lote numa planilha (depois da importação, quando um arquivo é dado).</source>
        <translation>Graba los pesajes del lote en una planilla (después de la importación, cuando se da un archivo).</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="45"/>
        <source>Grava a ficha do lote em PDF (depois da importação, quando um arquivo é dado).</source>
        <translation>Graba la ficha del lote en PDF (después de la importación, cuando se da un archivo).</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="42"/>
        <source>SAÍDA.csv</source>
        <translation>SALIDA.csv</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="45"/>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="50"/>
        <source>SAÍDA.pdf</source>
        <translation>SALIDA.pdf</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="48"/>
        <source>Grava a produção do dia da empresa em PDF: todos os lotes da data (ou de --date a --until); sem --lot nem arquivo, e --csv grava a mesma produção numa planilha.</source>
        <translation>Graba la producción del día de la empresa en PDF: todos los lotes de la fecha (o de --date a --until); sin --lot ni archivo, y --csv graba la misma producción en una planilla.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="51"/>
        <source>A última data de abate da produção do dia.</source>
        <translation>La última fecha de faena de la producción del día.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="54"/>
        <source>O idioma dos textos: 1 português, 2 espanhol, 3 inglês.</source>
        <translation>El idioma de los textos: 1 portugués, 2 español, 3 inglés.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="59"/>
        <source>Vigia a pasta e importa cada arquivo que chega nela (--watch PASTA --help mostra as opções).</source>
        <translation>Vigila la carpeta e importa cada archivo que llega a ella (--watch CARPETA --help muestra las opciones).</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="59"/>
        <source>PASTA</source>
        <translation>CARPETA</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="61"/>
        <source>ARQUIVO</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="61"/>
        <source>O arquivo de pesagens.</source>
        <translation>El archivo de pesajes.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="61"/>
        <source>[ARQUIVO]</source>
        <translation>[ARCHIVO]</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="69"/>
        <source>--language deve ser 1, 2 ou 3.</source>
        <translation>--language debe ser 1, 2 o 3.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="79"/>
        <source>--database é obrigatório.</source>
        <translation>--database es obligatorio.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="83"/>
        <source>--company deve ser um número positivo.</source>
        <translation>--company debe ser un número positivo.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="88"/>
        <source>--date deve ser uma data escrita dd/mm/aaaa.</source>
        <translation>--date debe ser una fecha escrita dd/mm/aaaa.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="94"/>
        <source>--until deve ser uma data escrita dd/mm/aaaa, não antes de --date.</source>
        <translation>--until debe ser una fecha escrita dd/mm/aaaa, no anterior a --date.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="99"/>
        <source>--day-sheet não se combina com --lot, --lot-sheet, --check nem com um arquivo.</source>
        <translation>--day-sheet no se combina con --lot, --lot-sheet, --check ni con un archivo.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="108"/>
        <source>--lot deve ser um número positivo.</source>
        <translation>--lot debe ser un número positivo.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="115"/>
        <source>Espera-se um arquivo de pesagens.</source>
        <translation>Se espera un archivo de pesajes.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="120"/>
        <source>--check precisa de um arquivo de pesagens.</source>
        <translation>--check necesita un archivo de pesajes.</translation>
    </message>
</context>
<context>
    <name>OutcomeFolder</name>
    <message>
        <location filename="../tools/velor-import/OutcomeFolder.cpp" line="20"/>
        <source>não foi possível criar %1</source>
        <translation>no fue posible crear %1</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/OutcomeFolder.cpp" line="55"/>
        <source>não foi possível gravar %1: %2</source>
        <translation>no fue posible grabar %1: %2</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/OutcomeFolder.cpp" line="59"/>
        <source>não foi possível gravar %1 inteiro</source>
        <translation>no se pudo grabar %1 entero</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/OutcomeFolder.cpp" line="68"/>
        <source>não foi possível mover %1 para %2: %3</source>
        <translation>no fue posible mover %1 a %2: %3</translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <location filename="../tools/velor-import/WatchCommand.cpp" line="81"/>
        <source>banco de dados indisponível ao iniciar: %1; os arquivos esperam por ele</source>
        <translation>base de datos no disponible al iniciar: %1; los archivos la esperan</translation>
    </message>
</context>
<context>
    <name>WatchOptions</name>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="35"/>
        <source>--config: não foi possível ler %1: %2</source>
        <translation>--config: no fue posible leer %1: %2</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="47"/>
        <source>%1, linha %2: espera-se opção = valor</source>
        <translation>%1, línea %2: se espera opción = valor</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="59"/>
        <source>Vigia uma pasta e importa cada arquivo de pesagens que chega nela no seu lote de abate; cada arquivo termina em importados/ ou recusados/, com NOME.log ao lado.</source>
        <translation>Vigila una carpeta e importa cada archivo de pesajes que llega a ella en su lote de faena; cada archivo termina en importados/ o recusados/, con NOMBRE.log al lado.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="61"/>
        <source>Mostra esta ajuda.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="62"/>
        <source>A pasta vigiada.</source>
        <translation>La carpeta vigilada.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="62"/>
        <source>PASTA</source>
        <translation>CARPETA</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="63"/>
        <source>Lê as opções de um arquivo: uma &quot;opção = valor&quot; por linha.</source>
        <translation>Lee las opciones de un archivo: una &quot;opción = valor&quot; por línea.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="64"/>
        <source>ARQUIVO</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="67"/>
        <source>postgresql://usuário@servidor[:porta]/banco (a senha em PGPASSWORD ou ~/.pgpass, nunca aqui), ou a pasta de um banco de dados SQLite do ERP.</source>
        <translation>postgresql://usuario@servidor[:puerto]/base (la contraseña en PGPASSWORD o ~/.pgpass, nunca aquí), o la carpeta de una base de datos SQLite del ERP.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="69"/>
        <source>url-ou-pasta</source>
        <translation>url-o-carpeta</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="70"/>
        <source>O usuário do banco de dados.</source>
        <translation>El usuario de la base de datos.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="70"/>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="106"/>
        <source>NOME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="72"/>
        <source>A empresa dos arquivos, quando o padrão do nome não a traz.</source>
        <translation>La empresa de los archivos, cuando el patrón del nombre no la trae.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="76"/>
        <source>O lote pelo nome do arquivo, como {empresa}_{aaaammdd}_{lote}.txt ({ddmmaaaa} também serve, * é qualquer texto); sem ele, pelos campos &quot;Data Abate&quot; e &quot;Lote Abate&quot; do arquivo.</source>
        <translation>El lote por el nombre del archivo, como {empresa}_{aaaammdd}_{lote}.txt ({ddmmaaaa} también sirve, * es cualquier texto); sin él, por los campos &quot;Data Abate&quot; y &quot;Lote Abate&quot; del archivo.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="78"/>
        <source>PADRÃO</source>
        <translation>PATRÓN</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="80"/>
        <source>Um arquivo é importado quando fica estes segundos sem mudar, ou quando aparece NOME.ok; 0: só com NOME.ok.</source>
        <translation>Un archivo se importa cuando queda estos segundos sin cambiar, o cuando aparece NOMBRE.ok; 0: solo con NOMBRE.ok.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="82"/>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="86"/>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="88"/>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="91"/>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="95"/>
        <source>SEGUNDOS</source>
        <translation>SEGUNDOS</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="84"/>
        <source>Com o banco de dados indisponível, a espera entre tentativas cresce até estes segundos.</source>
        <translation>Con la base de datos no disponible, la espera entre intentos crece hasta estos segundos.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="88"/>
        <source>Quanto a conexão com o banco de dados pode demorar.</source>
        <translation>Cuánto puede tardar la conexión con la base de datos.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="91"/>
        <source>Quanto um comando no banco de dados pode demorar.</source>
        <translation>Cuánto puede tardar un comando en la base de datos.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="95"/>
        <source>Quanto a importação espera por um lote ou banco de dados travado por outra estação.</source>
        <translation>Cuánto espera la importación por un lote o base de datos bloqueado por otra estación.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="99"/>
        <source>Um arquivo é importado só quando aparece NOME.ok: para um sistema de pesagem que sempre o escreve.</source>
        <translation>Un archivo se importa solo cuando aparece NOMBRE.ok: para un sistema de pesaje que siempre lo escribe.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="100"/>
        <source>sim|não</source>
        <translation>sí|no</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="102"/>
        <source>Um arquivo maior que estes megabytes é recusado sem ser lido.</source>
        <translation>Un archivo mayor que estos megabytes se rechaza sin leerlo.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="102"/>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="105"/>
        <source>O nome desta vigia, escrito em cada NOME.log (o serviço dá o seu).</source>
        <translation>El nombre de esta vigilancia, escrito en cada NOMBRE.log (el servicio da el suyo).</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="108"/>
        <source>O idioma dos textos: 1 português, 2 espanhol, 3 inglês.</source>
        <translation>El idioma de los textos: 1 portugués, 2 español, 3 inglés.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="123"/>
        <source>--watch não recebe arquivos: importa os que chegam na pasta.</source>
        <translation>--watch no recibe archivos: importa los que llegan a la carpeta.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="145"/>
        <source>--language deve ser 1, 2 ou 3.</source>
        <translation>--language debe ser 1, 2 o 3.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="150"/>
        <source>--watch é obrigatório.</source>
        <translation>--watch es obligatorio.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="155"/>
        <source>--database é obrigatório.</source>
        <translation>--database es obligatorio.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="165"/>
        <source>--company deve ser um número positivo.</source>
        <translation>--company debe ser un número positivo.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="169"/>
        <source>--company é obrigatório quando o padrão do nome não traz {empresa}.</source>
        <translation>--company es obligatorio cuando el patrón del nombre no trae {empresa}.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="173"/>
        <source>--settle deve ser um número de segundos.</source>
        <translation>--settle debe ser un número de segundos.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="177"/>
        <source>--retry-max deve ser um número de segundos, 1 ou mais.</source>
        <translation>--retry-max debe ser un número de segundos, 1 o más.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="186"/>
        <source>--%1 deve ser um número de segundos, mais que 0.</source>
        <translation>--%1 debe ser un número de segundos, más que 0.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="194"/>
        <source>--require-marker deve ser sim ou não.</source>
        <translation>--require-marker debe ser sí o no.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="201"/>
        <source>--max-size deve ser um número de megabytes, de 0 a 4096.</source>
        <translation>--max-size debe ser un número de megabytes, de 0 a 4096.</translation>
    </message>
</context>
<context>
    <name>WatchedFile</name>
    <message>
        <location filename="../tools/velor-import/WatchedFile.cpp" line="36"/>
        <source>é um link simbólico; só arquivos comuns são importados</source>
        <translation>es un enlace simbólico; solo se importan archivos comunes</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchedFile.cpp" line="39"/>
        <location filename="../tools/velor-import/WatchedFile.cpp" line="45"/>
        <source>não foi possível abrir: %1</source>
        <translation>no se pudo abrir: %1</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchedFile.cpp" line="49"/>
        <source>não é um arquivo comum; só arquivos comuns são importados</source>
        <translation>no es un archivo común; solo se importan archivos comunes</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchedFile.cpp" line="53"/>
        <source>tem %1 bytes, mais que o limite de %2 bytes; não foi lido</source>
        <translation>tiene %1 bytes, más que el límite de %2 bytes; no se leyó</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchedFile.cpp" line="68"/>
        <source>não foi possível ler: %1</source>
        <translation>no se pudo leer: %1</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchedFile.cpp" line="77"/>
        <source>mudou enquanto era lido</source>
        <translation>cambió mientras se leía</translation>
    </message>
</context>
</TS>
