<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>FileImport</name>
    <message>
        <location filename="../tools/velor-import/FileImport.cpp" line="60"/>
        <location filename="../tools/velor-import/FileImport.cpp" line="116"/>
        <source>não foi possível saber o lote do arquivo: %1</source>
        <translation>the file&apos;s lot could not be told: %1</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FileImport.cpp" line="132"/>
        <source>duplicado: este arquivo já foi importado no lote %1; não foi importado de novo</source>
        <translation>duplicate: this file was already imported into lot %1; it was not imported again</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FileImport.cpp" line="175"/>
        <source>o arquivo não tem nenhuma linha de pesagem</source>
        <translation>the file has no weighing line</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FileImport.cpp" line="184"/>
        <source>o padrão do nome não o traz e a configuração de importação da empresa %1 não importa o campo &quot;%2&quot;</source>
        <translation>the name pattern does not give it and the import configuration of company %1 does not import the field &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FileImport.cpp" line="196"/>
        <source>linha %1: &quot;Data Abate&quot; %2 não é uma data</source>
        <translation>line %1: &quot;Data Abate&quot; %2 is not a date</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FileImport.cpp" line="203"/>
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
    <name>FolderWatcher</name>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="37"/>
        <source>--watch: %1 não é uma pasta</source>
        <translation>--watch: %1 is not a folder</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="43"/>
        <source>sem aviso do sistema de arquivos para %1; a pasta é lida a cada %2 s</source>
        <translation>no file system notification for %1; the folder is read every %2 s</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="49"/>
        <source>vigiando %1: cada arquivo é importado quando fica %2 s sem mudar ou quando aparece NOME.ok</source>
        <translation>watching %1: each file is imported once it stays unchanged for %2 s or when NAME.ok appears</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="52"/>
        <source>vigiando %1: cada arquivo é importado quando aparece NOME.ok</source>
        <translation>watching %1: each file is imported when NAME.ok appears</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="66"/>
        <source>encerrando</source>
        <translation>stopping</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="140"/>
        <source>%1: banco de dados indisponível (tentativa %2): %3; o arquivo espera, nova tentativa em %4 s</source>
        <translation>%1: database unavailable (attempt %2): %3; the file waits, next attempt in %4 s</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="149"/>
        <source>banco de dados disponível de novo depois de %1 tentativa(s)</source>
        <translation>database available again after %1 attempt(s)</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="157"/>
        <source>%1: %2; o arquivo fica na pasta até mudar</source>
        <translation>%1: %2; the file stays in the folder until it changes</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="160"/>
        <source>%1: importado (%2): %3</source>
        <translation>%1: imported (%2): %3</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/FolderWatcher.cpp" line="162"/>
        <source>%1: recusado (%2): %3</source>
        <translation>%1: refused (%2): %3</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="65"/>
        <source>não foi possível abrir o banco de dados: %1; crie-o com velor-demo-db</source>
        <translation>cannot open the database: %1; create it with velor-demo-db</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="69"/>
        <location filename="../tools/velor-import/FileImport.cpp" line="79"/>
        <source>não foi possível abrir o banco de dados: %1</source>
        <translation>cannot open the database: %1</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="95"/>
        <location filename="../tools/velor-import/FileImport.cpp" line="123"/>
        <source>%1 (%2, empresa %3)</source>
        <translation>%1 (%2, company %3)</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="100"/>
        <location filename="../tools/velor-import/FileImport.cpp" line="125"/>
        <source>lote %1 não encontrado</source>
        <translation>lot %1 not found</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="103"/>
        <location filename="../tools/velor-import/FileImport.cpp" line="127"/>
        <source>o lote %1 está encerrado</source>
        <translation>lot %1 is closed</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="124"/>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="145"/>
        <source>não foi possível gravar %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="128"/>
        <source>pesagens gravadas em %1</source>
        <translation>weighings written to %1</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="146"/>
        <source>ficha do lote gravada em %1</source>
        <translation>lot sheet written to %1</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="172"/>
        <location filename="../tools/velor-import/FileImport.cpp" line="148"/>
        <source>%1 problema(s); %2 carcaça(s) seriam importadas no lote %3</source>
        <translation>%1 problem(s); %2 carcass(es) would be imported into lot %3</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="182"/>
        <source>gravando</source>
        <translation>writing</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="182"/>
        <source>lendo</source>
        <translation>reading</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="194"/>
        <location filename="../tools/velor-import/FileImport.cpp" line="157"/>
        <source>%1 carcaça(s) importada(s) no lote %2</source>
        <translation>%1 carcass(es) imported into lot %2</translation>
    </message>
</context>
<context>
    <name>ImportOptions</name>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="23"/>
        <source>Importa um arquivo de pesagens num lote de abate, com as regras do diálogo de importação.</source>
        <translation>Imports a weighing file into a slaughter lot, with the rules of the import dialog.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="24"/>
        <source>Mostra esta ajuda.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="27"/>
        <source>postgresql://usuário[:senha]@servidor[:porta]/banco, ou a pasta de um banco de dados SQLite do ERP.</source>
        <translation>postgresql://user[:password]@host[:port]/dbname, or the folder of a SQLite ERP database.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="28"/>
        <source>url-ou-pasta</source>
        <translation>url-or-folder</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="29"/>
        <source>A empresa do lote.</source>
        <translation>The lot&apos;s company.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="30"/>
        <source>A data de abate do lote.</source>
        <translation>The lot&apos;s slaughter date.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="30"/>
        <source>dd/mm/aaaa</source>
        <translation>dd/mm/yyyy</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="31"/>
        <source>O número do lote nessa data.</source>
        <translation>The lot&apos;s number on that date.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="33"/>
        <source>Lista todos os problemas do arquivo e não grava nada.</source>
        <translation>Lists every problem of the file and writes nothing.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="34"/>
        <source>O usuário do banco de dados.</source>
        <translation>The database user.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="34"/>
        <source>NOME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="37"/>
        <source>Grava as pesagens do lote numa planilha (depois da importação, quando um arquivo é dado).</source>
        <translation>Writes the lot&apos;s weighings as a spreadsheet file (after the import, when a file is given).</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="38"/>
        <source>SAIDA.csv</source>
        <translation>OUT.csv</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="41"/>
        <source>Grava a ficha do lote em PDF (depois da importação, quando um arquivo é dado).</source>
        <translation>Writes the lot sheet as PDF (after the import, when a file is given).</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="41"/>
        <source>SAIDA.pdf</source>
        <translation>OUT.pdf</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="43"/>
        <source>O idioma dos textos: 1 português, 2 espanhol, 3 inglês.</source>
        <translation>The language of the texts: 1 Portuguese, 2 Spanish, 3 English.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="48"/>
        <source>Vigia a pasta e importa cada arquivo que chega nela (--watch PASTA --help mostra as opções).</source>
        <translation>Watches the folder and imports each file that arrives in it (--watch FOLDER --help shows the options).</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="48"/>
        <source>PASTA</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="50"/>
        <source>ARQUIVO</source>
        <translation>FILE</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="50"/>
        <source>O arquivo de pesagens.</source>
        <translation>The weighing file.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="50"/>
        <source>[ARQUIVO]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="58"/>
        <source>--language deve ser 1, 2 ou 3.</source>
        <translation>--language must be 1, 2 or 3.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="68"/>
        <source>--database é obrigatório.</source>
        <translation>--database is required.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="72"/>
        <source>--company deve ser um número positivo.</source>
        <translation>--company must be a positive number.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="77"/>
        <source>--date deve ser uma data escrita dd/mm/aaaa.</source>
        <translation>--date must be a date written dd/mm/yyyy.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="81"/>
        <source>--lot deve ser um número positivo.</source>
        <translation>--lot must be a positive number.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="88"/>
        <source>Espera-se um arquivo de pesagens.</source>
        <translation>One weighing file is expected.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="93"/>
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
        <location filename="../tools/velor-import/OutcomeFolder.cpp" line="50"/>
        <source>não foi possível gravar %1: %2</source>
        <translation>%1 could not be written: %2</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/OutcomeFolder.cpp" line="58"/>
        <source>não foi possível mover %1 para %2: %3</source>
        <translation>%1 could not be moved to %2: %3</translation>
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
        <source>postgresql://usuário[:senha]@servidor[:porta]/banco, ou a pasta de um banco de dados SQLite do ERP.</source>
        <translation>postgresql://user[:password]@server[:port]/database, or the folder of an ERP SQLite database.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="68"/>
        <source>url-ou-pasta</source>
        <translation>url-or-folder</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="69"/>
        <source>O usuário do banco de dados.</source>
        <translation>The database user.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="69"/>
        <source>NOME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="71"/>
        <source>A empresa dos arquivos, quando o padrão do nome não a traz.</source>
        <translation>The files&apos; company, when the name pattern does not give it.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="75"/>
        <source>O lote pelo nome do arquivo, como {empresa}_{aaaammdd}_{lote}.txt ({ddmmaaaa} também serve, * é qualquer texto); sem ele, pelos campos &quot;Data Abate&quot; e &quot;Lote Abate&quot; do arquivo.</source>
        <translation>The lot from the file name, such as {empresa}_{aaaammdd}_{lote}.txt ({ddmmaaaa} works too, * is any text); without it, from the file&apos;s &quot;Data Abate&quot; and &quot;Lote Abate&quot; fields.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="77"/>
        <source>PADRÃO</source>
        <translation>PATTERN</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="79"/>
        <source>Um arquivo é importado quando fica estes segundos sem mudar, ou quando aparece NOME.ok; 0: só com NOME.ok.</source>
        <translation>A file is imported once it stays unchanged for these seconds, or when NAME.ok appears; 0: only with NAME.ok.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="81"/>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="85"/>
        <source>SEGUNDOS</source>
        <translation>SECONDS</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="83"/>
        <source>Com o banco de dados indisponível, a espera entre tentativas cresce até estes segundos.</source>
        <translation>While the database is unavailable, the wait between attempts grows up to these seconds.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="87"/>
        <source>O idioma dos textos: 1 português, 2 espanhol, 3 inglês.</source>
        <translation>The language of the texts: 1 Portuguese, 2 Spanish, 3 English.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="101"/>
        <source>--watch não recebe arquivos: importa os que chegam na pasta.</source>
        <translation>--watch takes no files: it imports those that arrive in the folder.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="123"/>
        <source>--language deve ser 1, 2 ou 3.</source>
        <translation>--language must be 1, 2 or 3.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="128"/>
        <source>--watch é obrigatório.</source>
        <translation>--watch is required.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="133"/>
        <source>--database é obrigatório.</source>
        <translation>--database is required.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="143"/>
        <source>--company deve ser um número positivo.</source>
        <translation>--company must be a positive number.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="147"/>
        <source>--company é obrigatório quando o padrão do nome não traz {empresa}.</source>
        <translation>--company is required when the name pattern does not give {empresa}.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="151"/>
        <source>--settle deve ser um número de segundos.</source>
        <translation>--settle must be a number of seconds.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/WatchOptions.cpp" line="155"/>
        <source>--retry-max deve ser um número de segundos, 1 ou mais.</source>
        <translation>--retry-max must be a number of seconds, 1 or more.</translation>
    </message>
</context>
</TS>
