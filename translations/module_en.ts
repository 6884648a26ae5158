<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>ClockCheck</name>
    <message>
        <location filename="../src/module/ClockCheck.cpp" line="31"/>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server date/time is very different from the local computer.</translation>
    </message>
</context>
<context>
    <name>DatabaseHelpers</name>
    <message>
        <location filename="../src/module/DatabaseHelpers.cpp" line="74"/>
        <source>Sequence %1 não existe!</source>
        <translation>Sequence %1 does not exist!</translation>
    </message>
    <message>
        <location filename="../src/module/DatabaseHelpers.cpp" line="102"/>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
</context>
<context>
    <name>ModuleEntry</name>
    <message>
        <location filename="../src/module/ModuleEntry.cpp" line="42"/>
        <source>O módulo de pesagem de carcaças precisa de uma QApplication.</source>
        <translation>The carcass weighing module needs a QApplication.</translation>
    </message>
    <message>
        <location filename="../src/module/ModuleEntry.cpp" line="70"/>
        <source>DBSync: o módulo já foi finalizado (LibExit).</source>
        <translation>DBSync: the module has already been finalised (LibExit).</translation>
    </message>
    <message>
        <location filename="../src/module/ModuleEntry.cpp" line="72"/>
        <source>DBSync: o programa principal não entregou uma conexão aberta com o banco de dados.</source>
        <translation>DBSync: the main program did not hand over an open database connection.</translation>
    </message>
</context>
<context>
    <name>SessionRole</name>
    <message>
        <location filename="../src/module/SessionRole.cpp" line="27"/>
        <source>A senha do papel do banco de dados (configuração) contém caracteres não permitidos.</source>
        <translation>The database role password (setting) contains characters that are not allowed.</translation>
    </message>
</context>
</TS>
