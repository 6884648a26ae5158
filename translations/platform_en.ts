<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>LockNotGranted</name>
    <message>
        <location filename="../src/platform/db/LockWait.cpp" line="122"/>
        <source>Atenção! Este registro está sendo alterado em outra estação. Tente novamente em instantes.</source>
        <translation>Attention! This record is being changed at another station. Please try again in a moment.</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <location filename="../src/platform/SavedFile.cpp" line="25"/>
        <source>Arquivo gravado em %1.</source>
        <translation>File saved to %1.</translation>
    </message>
</context>
<context>
    <name>SessionLocale</name>
    <message>
        <location filename="../src/platform/SessionLocale.cpp" line="13"/>
        <source>pt_BR</source>
        <comment>Locale of the session&apos;s dates and numbers: pt_BR, es or en</comment>
        <translation>en</translation>
    </message>
    <message>
        <location filename="../src/platform/SessionLocale.cpp" line="58"/>
        <source>&apos;%1&apos; não é um valor numérico válido</source>
        <translation>&apos;%1&apos; is not a valid number</translation>
    </message>
</context>
<context>
    <name>SqlIdentifier</name>
    <message>
        <location filename="../src/platform/db/SqlIdentifier.cpp" line="18"/>
        <source>Nome inválido para o banco de dados: &quot;%1&quot;</source>
        <translation>Invalid name for the database: &quot;%1&quot;</translation>
    </message>
</context>
</TS>
