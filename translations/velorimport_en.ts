<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>FileImport</name>
    <message>
        <location filename="../tools/velor-import/FileImport.cpp" line="92"/>
        <location filename="../tools/velor-import/FileImport.cpp" line="170"/>
        <source>não foi possível saber o lote do arquivo: %1</source>
        <translation>the file&apos;s lot could not be told: %1</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FileImport.cpp" line="56"/>
        <source>duplicado: este arquivo já foi importado no lote %1 (%2); não foi importado de novo</source>
        <translation>duplicate: this file was already imported into lot %1 (%2); it was not imported again</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FileImport.cpp" line="147"/>
        <source>interrompido antes do fim da leitura; o arquivo fica na pasta</source>
        <translation>stopped before the end of the reading; the file stays in the folder</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FileImport.cpp" line="129"/>
        <source>o banco de dados não respondeu a tempo (até %1 s por comando, %2 s por trava): %3</source>
        <translation>the database did not answer in time (up to %1 s per statement, %2 s per lock): %3</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FileImport.cpp" line="232"/>
        <source>o arquivo não tem nenhuma linha de pesagem</source>
        <translation>the file has no weighing line</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FileImport.cpp" line="241"/>
        <source>o padrão do nome não o traz e a configuração de importação da empresa %1 não importa o campo &quot;%2&quot;</source>
        <translation>the name pattern does not give it and the import configuration of company %1 does not import the field &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FileImport.cpp" line="253"/>
        <source>linha %1: &quot;Data Abate&quot; %2 não é uma data</source>
        <translation>line %1: &quot;Data Abate&quot; %2 is not a date</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FileImport.cpp" line="260"/>
        <source>linha %1: &quot;Lote Abate&quot; %2 não é um número de lote</source>
        <translation>line %1: &quot;Lote Abate&quot; %2 is not a lot number</translation>
    </message>
</context>
<context>
    <name>FileNamePattern</name>
    <message>
        <location filename="../tools/velor-import/FileNamePattern.cpp" line="51"/>
        <source>--name-pattern: %1 não é {empresa}, {aaaammdd}, {ddmmaaaa} nem {lote}.</source>
        <translation>--name-pattern: %1 is none of {empresa}, {aaaammdd}, {ddmmaaaa} and {lote}.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FileNamePattern.cpp" line="55"/>
        <source>--name-pattern: a data, a empresa e o lote podem aparecer uma vez só.</source>
        <translation>--name-pattern: the date, the company and the lot may appear only once.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FileNamePattern.cpp" line="75"/>
        <source>o nome do arquivo não segue o padrão %1</source>
        <translation>the file name does not follow the pattern %1</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FileNamePattern.cpp" line="82"/>
        <source>a empresa %1 do nome do arquivo não é um número positivo</source>
        <translation>the company %1 in the file name is not a positive number</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FileNamePattern.cpp" line="91"/>
        <source>%1 no nome do arquivo não é uma data</source>
        <translation>%1 in the file name is not a date</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FileNamePattern.cpp" line="99"/>
        <source>o lote %1 do nome do arquivo não é um número positivo</source>
        <translation>the lot %1 in the file name is not a positive number</translation>
    </message>
</context>
<context>
    <name>FolderListing</name>
    <message>
        <location filename="../tools/velor-import/FolderListing.cpp" line="35"/>
        <source>não foi possível ler a pasta %1: %2</source>
        <translation>the folder %1 could not be read: %2</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderListing.cpp" line="65"/>
        <source>um arquivo</source>
        <translation>a file</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderListing.cpp" line="67"/>
        <source>um link simbólico</source>
        <translation>a symbolic link</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderListing.cpp" line="69"/>
        <source>um link simbólico para nada</source>
        <translation>a symbolic link to nothing</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderListing.cpp" line="71"/>
        <source>um FIFO</source>
        <translation>a FIFO</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderListing.cpp" line="73"/>
        <source>uma pasta</source>
        <translation>a folder</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderListing.cpp" line="77"/>
        <source>um dispositivo ou soquete</source>
        <translation>a device or socket</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <location filename="../tools/velor-import/FolderLock.cpp" line="29"/>
        <source>não foi possível abrir %1: %2</source>
        <translation>%1 could not be opened: %2</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderLock.cpp" line="38"/>
        <source>não foi possível travar %1: %2</source>
        <translation>%1 could not be locked: %2</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderLock.cpp" line="42"/>
        <source>a pasta %1 já é vigiada por outro velor-import (processo %2, trava %3)</source>
        <translation>the folder %1 is already watched by another velor-import (process %2, lock %3)</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderLock.cpp" line="43"/>
        <source>desconhecido</source>
        <translation>unknown</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderLock.cpp" line="48"/>
        <source>não foi possível gravar %1: %2</source>
        <translation>%1 could not be written: %2</translation>
    </message>
</context>
<context>
    <name>FolderWatcher</name>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="42"/>
        <source>--watch: %1 não é uma pasta</source>
        <translation>--watch: %1 is not a folder</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="48"/>
        <source>sem aviso do sistema de arquivos para %1; a pasta é lida a cada %2 s</source>
        <translation>no file system notification for %1; the folder is read every %2 s</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="55"/>
        <source>vigiando %1: cada arquivo é importado quando aparece NOME.ok, ou quando fica %2 s sem mudar e nenhum processo o tem aberto para escrita</source>
        <translation>watching %1: each file is imported when NAME.ok appears, or once it stays unchanged for %2 s and no process holds it open for writing</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="59"/>
        <source>vigiando %1: cada arquivo é importado quando aparece NOME.ok</source>
        <translation>watching %1: each file is imported when NAME.ok appears</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="73"/>
        <source>encerrando</source>
        <translation>stopping</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="93"/>
        <source>%1, velor-import --watch %2 (processo %3)
arquivo: %4

</source>
        <translation>%1, velor-import --watch %2 (process %3)
file: %4

</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="130"/>
        <source>o nome não é texto válido; o arquivo fica na pasta e não é importado</source>
        <translation>the name is not valid text; the file stays in the folder and is not imported</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="134"/>
        <source>é %1; fica na pasta e não é importado: só arquivos comuns são</source>
        <translation>is %1; it stays in the folder and is not imported: only regular files are</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="152"/>
        <source>espera %1 para ser importado</source>
        <translation>waits for %1 to be imported</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="185"/>
        <source>ainda aberto para escrita por outro processo; é importado quando for fechado</source>
        <translation>still open for writing by another process; it is imported once it is closed</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="199"/>
        <source>%1; fica na pasta e não é importado</source>
        <translation>%1; it stays in the folder and is not imported</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="221"/>
        <source>%1: banco de dados indisponível (tentativa %2): %3; o arquivo espera, nova tentativa em %4 s</source>
        <translation>%1: database unavailable (attempt %2): %3; the file waits, next attempt in %4 s</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="230"/>
        <source>banco de dados disponível de novo depois de %1 tentativa(s)</source>
        <translation>database available again after %1 attempt(s)</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="246"/>
        <source>o arquivo mudou depois de lido (%1 bytes lidos, %2 agora): posto de lado, não é importado de novo</source>
        <translation>the file changed after it was read (%1 bytes read, %2 now): set aside, it is not imported again</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="257"/>
        <source>%1: %2; o arquivo fica na pasta até mudar (%3)</source>
        <translation>%1: %2; the file stays in the folder until it changes (%3)</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="261"/>
        <source>%1: importado (%2): %3</source>
        <translation>%1: imported (%2): %3</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="263"/>
        <source>%1: importado e posto de lado (%2): %3</source>
        <translation>%1: imported and set aside (%2): %3</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="265"/>
        <source>%1: recusado (%2): %3</source>
        <translation>%1: refused (%2): %3</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="64"/>
        <source>não foi possível abrir o banco de dados: %1; crie-o com velor-demo-db</source>
        <translation>cannot open the database: %1; create it with velor-demo-db</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="68"/>
        <location filename="../tools/velor-import/WatchCommand.cpp" line="75"/>
        <location filename="../tools/velor-import/FileImport.cpp" line="111"/>
        <source>não foi possível abrir o banco de dados: %1</source>
        <translation>cannot open the database: %1</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="97"/>
        <location filename="../tools/velor-import/FileImport.cpp" line="177"/>
        <source>%1 (%2, empresa %3)</source>
        <translation>%1 (%2, company %3)</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="102"/>
        <location filename="../tools/velor-import/FileImport.cpp" line="179"/>
        <source>lote %1 não encontrado</source>
        <translation>lot %1 not found</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="105"/>
        <location filename="../tools/velor-import/FileImport.cpp" line="181"/>
        <source>o lote %1 está encerrado</source>
        <translation>lot %1 is closed</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="127"/>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="149"/>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="165"/>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="173"/>
        <source>não foi possível gravar %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="131"/>
        <source>pesagens gravadas em %1</source>
        <translation>weighings written to %1</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="150"/>
        <source>ficha do lote gravada em %1</source>
        <translation>lot sheet written to %1</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="166"/>
        <source>produção do dia gravada em %1</source>
        <translation>day's production written to %1</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="174"/>
        <source>planilha da produção do dia gravada em %1</source>
        <translation>day's production spreadsheet written to %1</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="206"/>
        <source>gravando</source>
        <translation>writing</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="206"/>
        <source>lendo</source>
        <translation>reading</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="221"/>
        <location filename="../tools/velor-import/FileImport.cpp" line="214"/>
        <source>%1 carcaça(s) importada(s) no lote %2</source>
        <translation>%1 carcass(es) imported into lot %2</translation>
    </message>
</context>
<context>
    <name>ImportOptions</name>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="26"/>
        <source>Importa um arquivo de pesagens num lote de abate, com as regras do diálogo de importação.</source>
        <translation>Imports a weighing file into a slaughter lot, with the rules of the import dialog.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="27"/>
        <source>Mostra esta ajuda.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="30"/>
        <source>postgresql://usuário@servidor[:porta]/banco (a senha em PGPASSWORD ou ~/.pgpass, nunca aqui), ou a pasta de um banco de dados SQLite do ERP.</source>
        <translation>postgresql://user@server[:port]/database (the password in PGPASSWORD or ~/.pgpass, never here), or the folder of an ERP SQLite database.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="32"/>
        <source>url-ou-pasta</source>
        <translation>url-or-folder</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="33"/>
        <source>A empresa do lote.</source>
        <translation>The lot&apos;s company.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="34"/>
        <source>A data de abate do lote.</source>
        <translation>The lot&apos;s slaughter date.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="34"/>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="52"/>
        <source>dd/mm/aaaa</source>
        <translation>dd/mm/yyyy</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="35"/>
        <source>O número do lote nessa data.</source>
        <translation>The lot&apos;s number on that date.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="37"/>
        <source>Lista todos os problemas do arquivo e não grava nada.</source>
        <translation>Lists every problem of the file and writes nothing.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="38"/>
        <source>O usuário do banco de dados.</source>
        <translation>The database user.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="38"/>
        <source>NOME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="41"/>
        <source>Grava as pesagens do lote numa planilha (depois da importação, quando um arquivo é dado).</source>
        <translation>Writes the lot&apos;s weighings as a spreadsheet file (after the import, when a file is given).</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="45"/>
        <source>Grava a ficha do lote em PDF (depois da importação, quando um arquivo é dado).</source>
        <translation>Writes the lot sheet as PDF (after the import, when a file is given).</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="42"/>
        <source>SAÍDA.csv</source>
        <translation>OUT.csv</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="45"/>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="50"/>
        <source>SAÍDA.pdf</source>
        <translation>OUT.pdf</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="48"/>
        <source>Grava a produção do dia da empresa em PDF: todos os lotes da data (ou de --date a --until); sem --lot nem arquivo, e --csv grava a mesma produção numa planilha.</source>
        <translation>Writes the company's day production as PDF: every lot of the date (or from --date to --until); no --lot and no file, and --csv writes the same production as a spreadsheet.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="51"/>
        <source>A última data de abate da produção do dia.</source>
        <translation>The last slaughter date of the day's production.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="54"/>
        <source>O idioma dos textos: 1 português, 2 espanhol, 3 inglês.</source>
        <translation>The language of the texts: 1 Portuguese, 2 Spanish, 3 English.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="59"/>
        <source>Vigia a pasta e importa cada arquivo que chega nela (--watch PASTA --help mostra as opções).</source>
        <translation>Watches the folder and imports each file that arrives in it (--watch FOLDER --help shows the options).</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="59"/>
        <source>PASTA</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="61"/>
        <source>ARQUIVO</source>
        <translation>FILE</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="61"/>
        <source>O arquivo de pesagens.</source>
        <translation>The weighing file.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="61"/>
        <source>[ARQUIVO]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="69"/>
        <source>--language deve ser 1, 2 ou 3.</source>
        <translation>--language must be 1, 2 or 3.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="79"/>
        <source>--database é obrigatório.</source>
        <translation>--database is required.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="83"/>
        <source>--company deve ser um número positivo.</source>
        <translation>--company must be a positive number.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="88"/>
        <source>--date deve ser uma data escrita dd/mm/aaaa.</source>
        <translation>--date must be a date written dd/mm/yyyy.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="94"/>
        <source>--until deve ser uma data escrita dd/mm/aaaa, não antes de --date.</source>
        <translation>--until must be a date written dd/mm/yyyy, not before --date.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="99"/>
        <source>--day-sheet não se combina com --lot, --lot-sheet, --check nem com um arquivo.</source>
        <translation>--day-sheet does not go with --lot, --lot-sheet, --check or a file.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="108"/>
        <source>--lot deve ser um número positivo.</source>
        <translation>--lot must be a positive number.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="115"/>
        <source>Espera-se um arquivo de pesagens.</source>
        <translation>One weighing file is expected.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="120"/>
        <source>--check precisa de um arquivo de pesagens.</source>
        <translation>--check needs a weighing file.</translation>
    </message>
</context>
<context>
    <name>OutcomeFolder</name>
    <message>
        <location filename="../tools/velor-import/OutcomeFolder.cpp" line="20"/>
        <source>não foi possível criar %1</source>
        <translation>%1 could not be created</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/OutcomeFolder.cpp" line="55"/>
        <source>não foi possível gravar %1: %2</source>
        <translation>%1 could not be written: %2</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/OutcomeFolder.cpp" line="59"/>
        <source>não foi possível gravar %1 inteiro</source>
        <translation>%1 could not be written whole</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/OutcomeFolder.cpp" line="68"/>
        <source>não foi possível mover %1 para %2: %3</source>
        <translation>%1 could not be moved to %2: %3</translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <location filename="../tools/velor-import/WatchCommand.cpp" line="81"/>
        <source>banco de dados indisponível ao iniciar: %1; os arquivos esperam por ele</source>
        <translation>database unavailable at start: %1; the files wait for it</translation>
    </message>
</context>
<context>
    <name>WatchOptions</name>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="35"/>
        <source>--config: não foi possível ler %1: %2</source>
        <translation>--config: %1 could not be read: %2</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="47"/>
        <source>%1, linha %2: espera-se opção = valor</source>
        <translation>%1, line %2: option = value expected</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="59"/>
        <source>Vigia uma pasta e importa cada arquivo de pesagens que chega nela no seu lote de abate; cada arquivo termina em importados/ ou recusados/, com NOME.log ao lado.</source>
        <translation>Watches a folder and imports each weighing file that arrives in it into its slaughter lot; each file ends in importados/ or recusados/, with NAME.log beside it.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="61"/>
        <source>Mostra esta ajuda.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="62"/>
        <source>A pasta vigiada.</source>
        <translation>The watched folder.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="62"/>
        <source>PASTA</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="63"/>
        <source>Lê as opções de um arquivo: uma &quot;opção = valor&quot; por linha.</source>
        <translation>Reads the options from a file: one &quot;option = value&quot; per line.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="64"/>
        <source>ARQUIVO</source>
        <translation>FILE</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="67"/>
        <source>postgresql://usuário@servidor[:porta]/banco (a senha em PGPASSWORD ou ~/.pgpass, nunca aqui), ou a pasta de um banco de dados SQLite do ERP.</source>
        <translation>postgresql://user@server[:port]/database (the password in PGPASSWORD or ~/.pgpass, never here), or the folder of an ERP SQLite database.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="69"/>
        <source>url-ou-pasta</source>
        <translation>url-or-folder</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="70"/>
        <source>O usuário do banco de dados.</source>
        <translation>The database user.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="70"/>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="106"/>
        <source>NOME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="72"/>
        <source>A empresa dos arquivos, quando o padrão do nome não a traz.</source>
        <translation>The files&apos; company, when the name pattern does not give it.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="76"/>
        <source>O lote pelo nome do arquivo, como {empresa}_{aaaammdd}_{lote}.txt ({ddmmaaaa} também serve, * é qualquer texto); sem ele, pelos campos &quot;Data Abate&quot; e &quot;Lote Abate&quot; do arquivo.</source>
        <translation>The lot from the file name, such as {empresa}_{aaaammdd}_{lote}.txt ({ddmmaaaa} works too, * is any text); without it, from the file&apos;s &quot;Data Abate&quot; and &quot;Lote Abate&quot; fields.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="78"/>
        <source>PADRÃO</source>
        <translation>PATTERN</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="80"/>
        <source>Um arquivo é importado quando fica estes segundos sem mudar, ou quando aparece NOME.ok; 0: só com NOME.ok.</source>
        <translation>A file is imported once it stays unchanged for these seconds, or when NAME.ok appears; 0: only with NAME.ok.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="82"/>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="86"/>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="88"/>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="91"/>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="95"/>
        <source>SEGUNDOS</source>
        <translation>SECONDS</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="84"/>
        <source>Com o banco de dados indisponível, a espera entre tentativas cresce até estes segundos.</source>
        <translation>While the database is unavailable, the wait between attempts grows up to these seconds.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="88"/>
        <source>Quanto a conexão com o banco de dados pode demorar.</source>
        <translation>How long connecting to the database may take.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="91"/>
        <source>Quanto um comando no banco de dados pode demorar.</source>
        <translation>How long a statement in the database may take.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="95"/>
        <source>Quanto a importação espera por um lote ou banco de dados travado por outra estação.</source>
        <translation>How long the import waits for a lot or database locked by another station.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="99"/>
        <source>Um arquivo é importado só quando aparece NOME.ok: para um sistema de pesagem que sempre o escreve.</source>
        <translation>A file is imported only when NAME.ok appears: for a weighing system that always writes it.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="100"/>
        <source>sim|não</source>
        <translation>yes|no</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="102"/>
        <source>Um arquivo maior que estes megabytes é recusado sem ser lido.</source>
        <translation>A file larger than these megabytes is refused without being read.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="102"/>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="105"/>
        <source>O nome desta vigia, escrito em cada NOME.log (o serviço dá o seu).</source>
        <translation>The name of this watch, written in each NAME.log (the service gives its own).</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="108"/>
        <source>O idioma dos textos: 1 português, 2 espanhol, 3 inglês.</source>
        <translation>The language of the texts: 1 Portuguese, 2 Spanish, 3 English.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="123"/>
        <source>--watch não recebe arquivos: importa os que chegam na pasta.</source>
        <translation>--watch takes no files: it imports those that arrive in the folder.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="145"/>
        <source>--language deve ser 1, 2 ou 3.</source>
        <translation>--language must be 1, 2 or 3.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="150"/>
        <source>--watch é obrigatório.</source>
        <translation>--watch is required.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="155"/>
        <source>--database é obrigatório.</source>
        <translation>--database is required.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="165"/>
        <source>--company deve ser um número positivo.</source>
        <translation>--company must be a positive number.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="169"/>
        <source>--company é obrigatório quando o padrão do nome não traz {empresa}.</source>
        <translation>--company is required when the name pattern does not give {empresa}.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="173"/>
        <source>--settle deve ser um número de segundos.</source>
        <translation>--settle must be a number of seconds.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="177"/>
        <source>--retry-max deve ser um número de segundos, 1 ou mais.</source>
        <translation>--retry-max must be a number of seconds, 1 or more.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="186"/>
        <source>--%1 deve ser um número de segundos, mais que 0.</source>
        <translation>--%1 must be a number of seconds, more than 0.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="194"/>
        <source>--require-marker deve ser sim ou não.</source>
        <translation>--require-marker must be yes or no.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="201"/>
        <source>--max-size deve ser um número de megabytes, de 0 a 4096.</source>
        <translation>--max-size must be a number of megabytes, from 0 to 4096.</translation>
    </message>
</context>
<context>
    <name>WatchedFile</name>
    <message>
        <location filename="../tools/velor-import/WatchedFile.cpp" line="36"/>
        <source>é um link simbólico; só arquivos comuns são importados</source>
        <translation>is a symbolic link; only regular files are imported</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchedFile.cpp" line="39"/>
        <location filename="../tools/velor-import/WatchedFile.cpp" line="45"/>
        <source>não foi possível abrir: %1</source>
        <translation>could not be opened: %1</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchedFile.cpp" line="49"/>
        <source>não é um arquivo comum; só arquivos comuns são importados</source>
        <translation>is not a regular file; only regular files are imported</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchedFile.cpp" line="53"/>
        <source>tem %1 bytes, mais que o limite de %2 bytes; não foi lido</source>
        <translation>has %1 bytes, more than the limit of %2 bytes; it was not read</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchedFile.cpp" line="68"/>
        <source>não foi possível ler: %1</source>
        <translation>could not be read: %1</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchedFile.cpp" line="77"/>
        <source>mudou enquanto era lido</source>
        <translation>changed while it was being read</translation>
    </message>
</context>
</TS>
