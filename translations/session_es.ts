<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>ClockCheck</name>
    <message>
        <location filename="../src/session/ClockCheck.cpp" line="31"/>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
    </message>
</context>
<context>
    <name>DatabaseHelpers</name>
    <message>
        <location filename="../src/session/DatabaseHelpers.cpp" line="78"/>
        <source>Sequence %1 não existe!</source>
        <translation>¡La secuencia %1 no existe!</translation>
    </message>
    <message>
        <location filename="../src/session/DatabaseHelpers.cpp" line="106"/>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;Todas&gt;</translation>
    </message>
</context>
<context>
    <name>SessionRole</name>
    <message>
        <location filename="../src/session/SessionRole.cpp" line="25"/>
        <source>A senha do papel do banco de dados não está configurada: defina a variável de ambiente VELOR_ROLE_PASSWORD ou a configuração Database/RolePassword.</source>
        <translation>La contraseña del rol de la base de datos no está configurada: defina la variable de entorno VELOR_ROLE_PASSWORD o la configuración Database/RolePassword.</translation>
    </message>
    <message>
        <location filename="../src/session/SessionRole.cpp" line="32"/>
        <source>A senha do papel do banco de dados (configuração) contém caracteres não permitidos.</source>
        <translation>La contraseña del rol de la base de datos (configuración) contiene caracteres no permitidos.</translation>
    </message>
</context>
</TS>
