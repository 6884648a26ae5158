<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>ModuleEntry</name>
    <message>
        <location filename="../src/module/ModuleEntry.cpp" line="44"/>
        <source>O módulo de pesagem de carcaças precisa de uma QApplication.</source>
        <translation>El módulo de pesaje de canales necesita una QApplication.</translation>
    </message>
    <message>
        <location filename="../src/module/ModuleEntry.cpp" line="74"/>
        <source>DBSync: o módulo já foi finalizado (LibExit).</source>
        <translation>DBSync: el módulo ya fue finalizado (LibExit).</translation>
    </message>
    <message>
        <location filename="../src/module/ModuleEntry.cpp" line="76"/>
        <source>DBSync: o programa principal não entregou uma conexão aberta com o banco de dados.</source>
        <translation>DBSync: el programa principal no entregó una conexión abierta con la base de datos.</translation>
    </message>
</context>
</TS>
