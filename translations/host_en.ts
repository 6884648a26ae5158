<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>HostDatabase</name>
    <message>
        <location filename="../host/HostDatabase.cpp" line="70"/>
        <source>URL de banco de dados não suportada %1: dê postgresql://usuário@servidor:porta/banco ou a pasta de um banco de dados SQLite do ERP</source>
        <translation>unsupported database URL %1: give postgresql://user@host:port/dbname or the folder of a SQLite ERP database</translation>
    </message>
    <message>
        <location filename="../host/HostDatabase.cpp" line="87"/>
        <source>%1 é um arquivo, não a pasta de um banco de dados do ERP</source>
        <translation>%1 is a file, not the folder of an ERP database</translation>
    </message>
    <message>
        <location filename="../host/HostDatabase.cpp" line="90"/>
        <source>não há banco de dados do ERP em %1</source>
        <translation>there is no ERP database in %1</translation>
    </message>
    <message>
        <location filename="../host/HostDatabase.cpp" line="98"/>
        <source>o banco de dados em %1 não é um banco do ERP (não tem o esquema do ERP)</source>
        <translation>the database in %1 is not an ERP database (it has no ERP schema)</translation>
    </message>
    <message>
        <location filename="../host/HostDatabase.cpp" line="107"/>
        <source>%1 não está vazia e não contém um banco de dados do ERP; nada foi gravado ali</source>
        <translation>%1 is not empty and holds no ERP database; nothing was written there</translation>
    </message>
    <message>
        <location filename="../host/HostDatabase.cpp" line="109"/>
        <source>não foi possível criar a pasta %1</source>
        <translation>cannot create the folder %1</translation>
    </message>
    <message>
        <location filename="../host/HostDatabase.cpp" line="116"/>
        <location filename="../host/HostDatabase.cpp" line="122"/>
        <source>não foi possível criar o banco de demonstração em %1: %2</source>
        <translation>cannot create the demo database in %1: %2</translation>
    </message>
    <message>
        <location filename="../host/HostDatabase.cpp" line="128"/>
        <source>não foi possível substituir a pasta vazia %1</source>
        <translation>cannot replace the empty folder %1</translation>
    </message>
    <message>
        <location filename="../host/HostDatabase.cpp" line="132"/>
        <source>não foi possível mover o novo banco de demonstração para %1</source>
        <translation>cannot move the new demo database into %1</translation>
    </message>
    <message>
        <location filename="../host/HostDatabase.cpp" line="148"/>
        <source>o banco de dados PostgreSQL %1 não tem o esquema do ERP</source>
        <translation>the PostgreSQL database %1 has no ERP schema</translation>
    </message>
    <message>
        <location filename="../host/HostDatabase.cpp" line="157"/>
        <source>não foi possível criar o banco de demonstração: %1</source>
        <translation>cannot create the demo database: %1</translation>
    </message>
</context>
<context>
    <name>HostOptions</name>
    <message>
        <location filename="../host/HostOptions.cpp" line="17"/>
        <source>Abre o módulo de pesagem de carcaças como o programa principal do ERP o abre.</source>
        <translation>Opens the carcass weighing module the way the ERP&apos;s main program does.</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="19"/>
        <source>Mostra esta ajuda.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="22"/>
        <source>postgresql://usuário@servidor[:porta]/banco (a senha em PGPASSWORD ou ~/.pgpass), ou a pasta de um banco de dados SQLite do ERP. Padrão: o banco de demonstração na pasta de dados do usuário, criado na primeira execução. Qualquer outro banco deve existir, a não ser que --create-demo seja dado.</source>
        <translation>postgresql://user@host[:port]/dbname (the password in PGPASSWORD or ~/.pgpass), or the folder of a SQLite ERP database. Default: the demo database in the user&apos;s data folder, created on first run. Any other database must exist, unless --create-demo is given.</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="25"/>
        <source>url-ou-pasta</source>
        <translation>url-or-folder</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="28"/>
        <source>Cria o esquema do ERP e os dados de demonstração num banco PostgreSQL ainda sem esquema, ou um banco de demonstração numa pasta ausente ou vazia.</source>
        <translation>Creates the ERP schema and the demo data in a PostgreSQL database that has no schema yet, or a demo database in a missing or empty folder.</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="31"/>
        <source>1 português (padrão), 2 espanhol, 3 inglês: o idioma da sessão e destes textos.</source>
        <translation>1 Portuguese (default), 2 Spanish, 3 English: the language of the session and of these texts.</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="34"/>
        <source>A empresa da sessão (padrão 1).</source>
        <translation>The session&apos;s company (default 1).</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="37"/>
        <source>O usuário do banco de dados (SQLite: o nome que a sessão informa; PostgreSQL: substitui o usuário da URL).</source>
        <translation>The database user (SQLite: the name the session reports; PostgreSQL: replaces the URL&apos;s user).</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="39"/>
        <source>NOME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="40"/>
        <source>Abre a janela modal (padrão).</source>
        <translation>Opens the window modally (default).</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="41"/>
        <source>Abre a janela não modal.</source>
        <translation>Opens the window non-modally.</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="43"/>
        <source>Grava um PNG da janela do módulo assim que ela aparece, e sai.</source>
        <translation>Writes a PNG of the module&apos;s window once it shows, then quits.</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="44"/>
        <source>ARQUIVO</source>
        <translation>FILE</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="52"/>
        <source>Argumento inesperado: %1</source>
        <translation>Unexpected argument: %1</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="63"/>
        <source>--database não pode ser vazio (deixe-o de fora para o banco de demonstração).</source>
        <translation>--database must not be empty (leave it out for the demo database).</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="69"/>
        <source>--language deve ser 1, 2 ou 3.</source>
        <translation>--language must be 1, 2 or 3.</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="73"/>
        <source>--company deve ser um número inteiro positivo.</source>
        <translation>--company must be a positive whole number.</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="79"/>
        <source>--user não pode ser vazio.</source>
        <translation>--user must not be empty.</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="84"/>
        <source>Escolha um de --modal e --non-modal.</source>
        <translation>Choose one of --modal and --non-modal.</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="90"/>
        <source>--screenshot precisa de um nome de arquivo.</source>
        <translation>--screenshot needs a file name.</translation>
    </message>
</context>
<context>
    <name>WindowCapture</name>
    <message>
        <location filename="../host/WindowCapture.h" line="24"/>
        <source>a janela do módulo não apareceu</source>
        <translation>the module&apos;s window did not show</translation>
    </message>
    <message>
        <location filename="../host/WindowCapture.cpp" line="64"/>
        <source>não foi possível gravar a imagem %1</source>
        <translation>cannot write the screenshot %1</translation>
    </message>
</context>
<context>
    <name>erp</name>
    <message>
        <location filename="../erp/ErpDatabase.cpp" line="207"/>
        <source>não foi possível criar a pasta do banco de dados do ERP %1</source>
        <translation>cannot create the ERP database folder %1</translation>
    </message>
    <message>
        <location filename="../erp/ErpDatabase.cpp" line="212"/>
        <source>não foi possível abrir o banco de dados SQLite do ERP %1: %2</source>
        <translation>cannot open the SQLite ERP database %1: %2</translation>
    </message>
    <message>
        <location filename="../erp/ErpDatabase.cpp" line="221"/>
        <source>não foi possível anexar %1 (%2): %3</source>
        <translation>cannot attach %1 (%2): %3</translation>
    </message>
    <message>
        <location filename="../erp/ErpDatabase.cpp" line="245"/>
        <source>o banco de dados do ERP em %1 está incompleto: falta %2</source>
        <translation>the ERP database in %1 is incomplete: %2 is missing</translation>
    </message>
    <message>
        <location filename="../erp/ErpDatabase.cpp" line="248"/>
        <source>o banco de dados do ERP em %1 está danificado: %2 está vazio</source>
        <translation>the ERP database in %1 is damaged: %2 is empty</translation>
    </message>
    <message>
        <location filename="../erp/ErpDatabase.cpp" line="255"/>
        <source>o banco de dados do ERP em %1 está danificado: %2.db não pode ser lido (%3)</source>
        <translation>the ERP database in %1 is damaged: %2.db cannot be read (%3)</translation>
    </message>
    <message>
        <location filename="../erp/ErpDatabase.cpp" line="258"/>
        <source>o banco de dados do ERP em %1 está danificado: %2.db não tem tabelas</source>
        <translation>the ERP database in %1 is damaged: %2.db holds no tables</translation>
    </message>
    <message>
        <location filename="../erp/ErpDatabase.cpp" line="270"/>
        <source>não é uma URL PostgreSQL (postgresql://usuário:senha@servidor:porta/banco): %1</source>
        <translation>not a PostgreSQL URL (postgresql://user:password@host:port/dbname): %1</translation>
    </message>
    <message>
        <location filename="../erp/ErpDatabase.cpp" line="289"/>
        <source>opção de URL PostgreSQL não suportada: %1</source>
        <translation>unsupported PostgreSQL URL option: %1</translation>
    </message>
    <message>
        <location filename="../erp/ErpDatabase.cpp" line="309"/>
        <source>o banco de dados PostgreSQL &quot;%1&quot; não existe em %2 (%3)</source>
        <translation>PostgreSQL database &quot;%1&quot; does not exist on %2 (%3)</translation>
    </message>
    <message>
        <location filename="../erp/ErpDatabase.cpp" line="313"/>
        <source>a autenticação PostgreSQL falhou para o usuário &quot;%1&quot; em %2 (%3)</source>
        <translation>PostgreSQL authentication failed for user &quot;%1&quot; on %2 (%3)</translation>
    </message>
    <message>
        <location filename="../erp/ErpDatabase.cpp" line="317"/>
        <source>o servidor PostgreSQL em %1 não respondeu a tempo (%2)</source>
        <translation>the PostgreSQL server at %1 did not answer in time (%2)</translation>
    </message>
    <message>
        <location filename="../erp/ErpDatabase.cpp" line="322"/>
        <source>o servidor PostgreSQL em %1 recusou a conexão ou não está em execução (%2)</source>
        <translation>the PostgreSQL server on %1 refused the connection or is not running (%2)</translation>
    </message>
    <message>
        <location filename="../erp/ErpDatabase.cpp" line="324"/>
        <source>não foi possível abrir o banco de dados PostgreSQL &quot;%1&quot; em %2: %3</source>
        <translation>cannot open PostgreSQL database &quot;%1&quot; on %2: %3</translation>
    </message>
</context>
<context>
    <name>velor-demo-db</name>
    <message>
        <location filename="../tools/velor-demo-db/main.cpp" line="29"/>
        <source>uso: velor-demo-db [--language 1|2|3] PASTA|postgresql://usuário@servidor:porta/banco</source>
        <translation>usage: velor-demo-db [--language 1|2|3] FOLDER|postgresql://user@host:port/dbname</translation>
    </message>
    <message>
        <location filename="../tools/velor-demo-db/main.cpp" line="47"/>
        <source>banco de demonstração pronto em %1</source>
        <translation>demo database ready in %1</translation>
    </message>
</context>
<context>
    <name>velor-host</name>
    <message>
        <location filename="../host/main.cpp" line="34"/>
        <source>%1; execute uma vez com --create-demo para criá-lo</source>
        <translation>%1; run once with --create-demo to create it</translation>
    </message>
    <message>
        <location filename="../host/main.cpp" line="37"/>
        <source>não foi possível abrir o banco de dados: %1</source>
        <translation>cannot open the database: %1</translation>
    </message>
    <message>
        <location filename="../host/main.cpp" line="68"/>
        <source>não há tela onde abrir a janela (DISPLAY não está definido)</source>
        <translation>there is no display to open the window on (DISPLAY is not set)</translation>
    </message>
    <message>
        <location filename="../host/main.cpp" line="91"/>
        <source>não foi possível preparar a sessão: %1</source>
        <translation>cannot prepare the session: %1</translation>
    </message>
    <message>
        <location filename="../host/main.cpp" line="99"/>
        <source>não foi possível carregar o módulo: %1</source>
        <translation>cannot load the module: %1</translation>
    </message>
</context>
</TS>
