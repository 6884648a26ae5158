<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>LotLock</name>
    <message>
        <location filename="../src/carcass/common/LotLock.cpp" line="31"/>
        <source>Atenção! O lote foi alterado em outra estação. Os dados do lote foram recarregados.</source>
        <translation>¡Atención! El lote fue modificado en otra estación. Los datos del lote se han recargado.</translation>
    </message>
</context>
</TS>
