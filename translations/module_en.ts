<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>ModuleEntry</name>
    <message>
        <location filename="../src/module/ModuleEntry.cpp" line="44"/>
        <source>O módulo de pesagem de carcaças precisa de uma QApplication.</source>
        <translation>The carcass weighing module needs a QApplication.</translation>
    </message>
    <message>
        <location filename="../src/module/ModuleEntry.cpp" line="74"/>
        <source>DBSync: o módulo já foi finalizado (LibExit).</source>
        <translation>DBSync: the module has already been finalised (LibExit).</translation>
    </message>
    <message>
        <location filename="../src/module/ModuleEntry.cpp" line="76"/>
        <source>DBSync: o programa principal não entregou uma conexão aberta com o banco de dados.</source>
        <translation>DBSync: the main program did not hand over an open database connection.</translation>
    </message>
</context>
</TS>
