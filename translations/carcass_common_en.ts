<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>LotLock</name>
    <message>
        <location filename="../src/carcass/common/LotLock.cpp" line="31"/>
        <source>Atenção! O lote foi alterado em outra estação. Os dados do lote foram recarregados.</source>
        <translation>Attention! The lot was changed at another station. The lot&apos;s data has been reloaded.</translation>
    </message>
</context>
</TS>
