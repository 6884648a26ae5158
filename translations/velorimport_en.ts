<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ImportCommand</name>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="91"/>
        <source>não foi possível abrir o banco de dados: %1; crie-o com velor-demo-db</source>
        <translation>cannot open the database: %1; create it with velor-demo-db</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="95"/>
        <source>não foi possível abrir o banco de dados: %1</source>
        <translation>cannot open the database: %1</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="121"/>
        <source>%1 (%2, empresa %3)</source>
        <translation>%1 (%2, company %3)</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="126"/>
        <source>lote %1 não encontrado</source>
        <translation>lot %1 not found</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="129"/>
        <source>o lote %1 está encerrado</source>
        <translation>lot %1 is closed</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="150"/>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="171"/>
        <source>não foi possível gravar %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="154"/>
        <source>pesagens gravadas em %1</source>
        <translation>weighings written to %1</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="172"/>
        <source>ficha do lote gravada em %1</source>
        <translation>lot sheet written to %1</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="198"/>
        <source>%1 problema(s); %2 carcaça(s) seriam importadas no lote %3</source>
        <translation>%1 problem(s); %2 carcass(es) would be imported into lot %3</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="208"/>
        <source>gravando</source>
        <translation>writing</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="208"/>
        <source>lendo</source>
        <translation>reading</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportCommand.cpp" line="220"/>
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
        <location filename="../tools/velor-import/ImportOptions.cpp" line="46"/>
        <source>ARQUIVO</source>
        <translation>FILE</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="46"/>
        <source>O arquivo de pesagens.</source>
        <translation>The weighing file.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="46"/>
        <source>[ARQUIVO]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="54"/>
        <source>--language deve ser 1, 2 ou 3.</source>
        <translation>--language must be 1, 2 or 3.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="64"/>
        <source>--database é obrigatório.</source>
        <translation>--database is required.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="68"/>
        <source>--company deve ser um número positivo.</source>
        <translation>--company must be a positive number.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="73"/>
        <source>--date deve ser uma data escrita dd/mm/aaaa.</source>
        <translation>--date must be a date written dd/mm/yyyy.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="77"/>
        <source>--lot deve ser um número positivo.</source>
        <translation>--lot must be a positive number.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="84"/>
        <source>Espera-se um arquivo de pesagens.</source>
        <translation>One weighing file is expected.</translation>
    </message>
    <message>
        <location filename="../tools/velor-import/ImportOptions.cpp" line="89"/>
        <source>--check precisa de um arquivo de pesagens.</source>
        <translation>--check needs a weighing file.</translation>
    </message>
</context>
</TS>
