<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>PrintLocale</name>
    <message>
        <location filename="../src/platform/PrintLocale.cpp" line="11"/>
        <source>pt_BR</source>
        <comment>Locale of printed dates and numbers: pt_BR, es or en</comment>
        <translation>es</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <location filename="../src/platform/SavedFile.cpp" line="25"/>
        <source>Arquivo gravado em %1.</source>
        <translation>Archivo grabado en %1.</translation>
    </message>
</context>
</TS>
