<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>ClockCheck</name>
    <message>
        <location filename="../src/session/ClockCheck.cpp" line="31"/>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server date/time is very different from the local computer.</translation>
    </message>
</context>
<context>
    <name>DatabaseHelpers</name>
    <message>
        <location filename="../src/session/DatabaseHelpers.cpp" line="78"/>
        <source>Sequence %1 não existe!</source>
        <translation>Sequence %1 does not exist!</translation>
    </message>
    <message>
        <location filename="../src/session/DatabaseHelpers.cpp" line="106"/>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
</context>
<context>
    <name>SessionRole</name>
    <message>
        <location filename="../src/session/SessionRole.cpp" line="25"/>
        <source>A senha do papel do banco de dados não está configurada: defina a variável de ambiente VELOR_ROLE_PASSWORD ou a configuração Database/RolePassword.</source>
        <translation>The database role password is not configured: set the environment variable VELOR_ROLE_PASSWORD or the setting Database/RolePassword.</translation>
    </message>
    <message>
        <location filename="../src/session/SessionRole.cpp" line="32"/>
        <source>A senha do papel do banco de dados (configuração) contém caracteres não permitidos.</source>
        <translation>The database role password (setting) contains characters that are not allowed.</translation>
    </message>
</context>
</TS>
