<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>HostDatabase</name>
    <message>
        <location filename="../host/HostDatabase.cpp" line="70"/>
        <source>URL de banco de dados não suportada %1: dê postgresql://usuário@servidor:porta/banco ou a pasta de um banco de dados SQLite do ERP</source>
        <translation>URL de base de datos no soportada %1: dé postgresql://usuario@servidor:puerto/base o la carpeta de una base de datos SQLite del ERP</translation>
    </message>
    <message>
        <location filename="../host/HostDatabase.cpp" line="87"/>
        <source>%1 é um arquivo, não a pasta de um banco de dados do ERP</source>
        <translation>%1 es un archivo, no la carpeta de una base de datos del ERP</translation>
    </message>
    <message>
        <location filename="../host/HostDatabase.cpp" line="90"/>
        <source>não há banco de dados do ERP em %1</source>
        <translation>no hay base de datos del ERP en %1</translation>
    </message>
    <message>
        <location filename="../host/HostDatabase.cpp" line="98"/>
        <source>o banco de dados em %1 não é um banco do ERP (não tem o esquema do ERP)</source>
        <translation>la base de datos en %1 no es una base del ERP (no tiene el esquema del ERP)</translation>
    </message>
    <message>
        <location filename="../host/HostDatabase.cpp" line="107"/>
        <source>%1 não está vazia e não contém um banco de dados do ERP; nada foi gravado ali</source>
        <translation>%1 no está vacía y no contiene una base de datos del ERP; no se grabó nada allí</translation>
    </message>
    <message>
        <location filename="../host/HostDatabase.cpp" line="109"/>
        <source>não foi possível criar a pasta %1</source>
        <translation>no fue posible crear la carpeta %1</translation>
    </message>
    <message>
        <location filename="../host/HostDatabase.cpp" line="116"/>
        <location filename="../host/HostDatabase.cpp" line="122"/>
        <source>não foi possível criar o banco de demonstração em %1: %2</source>
        <translation>no fue posible crear la base de demostración en %1: %2</translation>
    </message>
    <message>
        <location filename="../host/HostDatabase.cpp" line="128"/>
        <source>não foi possível substituir a pasta vazia %1</source>
        <translation>no fue posible sustituir la carpeta vacía %1</translation>
    </message>
    <message>
        <location filename="../host/HostDatabase.cpp" line="132"/>
        <source>não foi possível mover o novo banco de demonstração para %1</source>
        <translation>no fue posible mover la nueva base de demostración a %1</translation>
    </message>
    <message>
        <location filename="../host/HostDatabase.cpp" line="148"/>
        <source>o banco de dados PostgreSQL %1 não tem o esquema do ERP</source>
        <translation>la base de datos PostgreSQL %1 no tiene el esquema del ERP</translation>
    </message>
    <message>
        <location filename="../host/HostDatabase.cpp" line="157"/>
        <source>não foi possível criar o banco de demonstração: %1</source>
        <translation>no fue posible crear la base de demostración: %1</translation>
    </message>
</context>
<context>
    <name>HostOptions</name>
    <message>
        <location filename="../host/HostOptions.cpp" line="17"/>
        <source>Abre o módulo de pesagem de carcaças como o programa principal do ERP o abre.</source>
        <translation>Abre el módulo de pesaje de canales como lo abre el programa principal del ERP.</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="19"/>
        <source>Mostra esta ajuda.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="22"/>
        <source>postgresql://usuário@servidor[:porta]/banco (a senha em PGPASSWORD ou ~/.pgpass), ou a pasta de um banco de dados SQLite do ERP. Padrão: o banco de demonstração na pasta de dados do usuário, criado na primeira execução. Qualquer outro banco deve existir, a não ser que --create-demo seja dado.</source>
        <translation>postgresql://usuario@servidor[:puerto]/base (la contraseña en PGPASSWORD o ~/.pgpass), o la carpeta de una base de datos SQLite del ERP. Por defecto: la base de demostración en la carpeta de datos del usuario, creada en la primera ejecución. Cualquier otra base debe existir, salvo que se dé --create-demo.</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="25"/>
        <source>url-ou-pasta</source>
        <translation>url-o-carpeta</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="28"/>
        <source>Cria o esquema do ERP e os dados de demonstração num banco PostgreSQL ainda sem esquema, ou um banco de demonstração numa pasta ausente ou vazia.</source>
        <translation>Crea el esquema del ERP y los datos de demostración en una base PostgreSQL todavía sin esquema, o una base de demostración en una carpeta ausente o vacía.</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="31"/>
        <source>1 português (padrão), 2 espanhol, 3 inglês: o idioma da sessão e destes textos.</source>
        <translation>1 portugués (por defecto), 2 español, 3 inglés: el idioma de la sesión y de estos textos.</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="34"/>
        <source>A empresa da sessão (padrão 1).</source>
        <translation>La empresa de la sesión (por defecto 1).</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="37"/>
        <source>O usuário do banco de dados (SQLite: o nome que a sessão informa; PostgreSQL: substitui o usuário da URL).</source>
        <translation>El usuario de la base de datos (SQLite: el nombre que informa la sesión; PostgreSQL: sustituye el usuario de la URL).</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="39"/>
        <source>NOME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="40"/>
        <source>Abre a janela modal (padrão).</source>
        <translation>Abre la ventana modal (por defecto).</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="41"/>
        <source>Abre a janela não modal.</source>
        <translation>Abre la ventana no modal.</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="43"/>
        <source>Grava um PNG da janela do módulo assim que ela aparece, e sai.</source>
        <translation>Graba un PNG de la ventana del módulo en cuanto aparece, y sale.</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="44"/>
        <source>ARQUIVO</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="52"/>
        <source>Argumento inesperado: %1</source>
        <translation>Argumento inesperado: %1</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="63"/>
        <source>--database não pode ser vazio (deixe-o de fora para o banco de demonstração).</source>
        <translation>--database no puede ser vacío (omítalo para la base de demostración).</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="69"/>
        <source>--language deve ser 1, 2 ou 3.</source>
        <translation>--language debe ser 1, 2 o 3.</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="73"/>
        <source>--company deve ser um número inteiro positivo.</source>
        <translation>--company debe ser un número entero positivo.</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="79"/>
        <source>--user não pode ser vazio.</source>
        <translation>--user no puede ser vacío.</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="84"/>
        <source>Escolha um de --modal e --non-modal.</source>
        <translation>Elija uno de --modal y --non-modal.</translation>
    </message>
    <message>
        <location filename="../host/HostOptions.cpp" line="90"/>
        <source>--screenshot precisa de um nome de arquivo.</source>
        <translation>--screenshot necesita un nombre de archivo.</translation>
    </message>
</context>
<context>
    <name>WindowCapture</name>
    <message>
        <location filename="../host/WindowCapture.h" line="24"/>
        <source>a janela do módulo não apareceu</source>
        <translation>la ventana del módulo no apareció</translation>
    </message>
    <message>
        <location filename="../host/WindowCapture.cpp" line="64"/>
        <source>não foi possível gravar a imagem %1</source>
        <translation>no fue posible grabar la imagen %1</translation>
    </message>
</context>
<context>
    <name>erp</name>
    <message>
        <location filename="../erp/ErpDatabase.cpp" line="207"/>
        <source>não foi possível criar a pasta do banco de dados do ERP %1</source>
        <translation>no fue posible crear la carpeta de la base de datos del ERP %1</translation>
    </message>
    <message>
        <location filename="../erp/ErpDatabase.cpp" line="212"/>
        <source>não foi possível abrir o banco de dados SQLite do ERP %1: %2</source>
        <translation>no fue posible abrir la base de datos SQLite del ERP %1: %2</translation>
    </message>
    <message>
        <location filename="../erp/ErpDatabase.cpp" line="221"/>
        <source>não foi possível anexar %1 (%2): %3</source>
        <translation>no fue posible adjuntar %1 (%2): %3</translation>
    </message>
    <message>
        <location filename="../erp/ErpDatabase.cpp" line="245"/>
        <source>o banco de dados do ERP em %1 está incompleto: falta %2</source>
        <translation>la base de datos del ERP en %1 está incompleta: falta %2</translation>
    </message>
    <message>
        <location filename="../erp/ErpDatabase.cpp" line="248"/>
        <source>o banco de dados do ERP em %1 está danificado: %2 está vazio</source>
        <translation>la base de datos del ERP en %1 está dañada: %2 está vacío</translation>
    </message>
    <message>
        <location filename="../erp/ErpDatabase.cpp" line="255"/>
        <source>o banco de dados do ERP em %1 está danificado: %2.db não pode ser lido (%3)</source>
        <translation>la base de datos del ERP en %1 está dañada: %2.db no se puede leer (%3)</translation>
    </message>
    <message>
        <location filename="../erp/ErpDatabase.cpp" line="258"/>
        <source>o banco de dados do ERP em %1 está danificado: %2.db não tem tabelas</source>
        <translation>la base de datos del ERP en %1 está dañada: %2.db no tiene tablas</translation>
    </message>
    <message>
        <location filename="../erp/ErpDatabase.cpp" line="270"/>
        <source>não é uma URL PostgreSQL (postgresql://usuário:senha@servidor:porta/banco): %1</source>
        <translation>no es una URL PostgreSQL (postgresql://usuario:contraseña@servidor:puerto/base): %1</translation>
    </message>
    <message>
        <location filename="../erp/ErpDatabase.cpp" line="289"/>
        <source>opção de URL PostgreSQL não suportada: %1</source>
        <translation>opción de URL PostgreSQL no soportada: %1</translation>
    </message>
    <message>
        <location filename="../erp/ErpDatabase.cpp" line="309"/>
        <source>o banco de dados PostgreSQL &quot;%1&quot; não existe em %2 (%3)</source>
        <translation>la base de datos PostgreSQL &quot;%1&quot; no existe en %2 (%3)</translation>
    </message>
    <message>
        <location filename="../erp/ErpDatabase.cpp" line="313"/>
        <source>a autenticação PostgreSQL falhou para o usuário &quot;%1&quot; em %2 (%3)</source>
        <translation>la autenticación PostgreSQL falló para el usuario &quot;%1&quot; en %2 (%3)</translation>
    </message>
    <message>
        <location filename="../erp/ErpDatabase.cpp" line="317"/>
        <source>o servidor PostgreSQL em %1 não respondeu a tempo (%2)</source>
        <translation>el servidor PostgreSQL en %1 no respondió a tiempo (%2)</translation>
    </message>
    <message>
        <location filename="../erp/ErpDatabase.cpp" line="322"/>
        <source>o servidor PostgreSQL em %1 recusou a conexão ou não está em execução (%2)</source>
        <translation>el servidor PostgreSQL en %1 rechazó la conexión o no está en ejecución (%2)</translation>
    </message>
    <message>
        <location filename="../erp/ErpDatabase.cpp" line="324"/>
        <source>não foi possível abrir o banco de dados PostgreSQL &quot;%1&quot; em %2: %3</source>
        <translation>no fue posible abrir la base de datos PostgreSQL &quot;%1&quot; en %2: %3</translation>
    </message>
</context>
<context>
    <name>velor-demo-db</name>
    <message>
        <location filename="../tools/velor-demo-db/main.cpp" line="29"/>
        <source>uso: velor-demo-db [--language 1|2|3] PASTA|postgresql://usuário@servidor:porta/banco</source>
        <translation>uso: velor-demo-db [--language 1|2|3] CARPETA|postgresql://usuario@servidor:puerto/base</translation>
    </message>
    <message>
        <location filename="../tools/velor-demo-db/main.cpp" line="47"/>
        <source>banco de demonstração pronto em %1</source>
        <translation>base de demostración lista en %1</translation>
    </message>
</context>
<context>
    <name>velor-host</name>
    <message>
        <location filename="../host/main.cpp" line="34"/>
        <source>%1; execute uma vez com --create-demo para criá-lo</source>
        <translation>%1; ejecute una vez con --create-demo para crearla</translation>
    </message>
    <message>
        <location filename="../host/main.cpp" line="37"/>
        <source>não foi possível abrir o banco de dados: %1</source>
        <translation>no fue posible abrir la base de datos: %1</translation>
    </message>
    <message>
        <location filename="../host/main.cpp" line="68"/>
        <source>não há tela onde abrir a janela (DISPLAY não está definido)</source>
        <translation>no hay pantalla donde abrir la ventana (DISPLAY no está definido)</translation>
    </message>
    <message>
        <location filename="../host/main.cpp" line="91"/>
        <source>não foi possível preparar a sessão: %1</source>
        <translation>no fue posible preparar la sesión: %1</translation>
    </message>
    <message>
        <location filename="../host/main.cpp" line="99"/>
        <source>não foi possível carregar o módulo: %1</source>
        <translation>no fue posible cargar el módulo: %1</translation>
    </message>
</context>
</TS>
