<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CarcassChecks</name>
    <message>
        <location filename="../src/carcass/common/CarcassChecks.cpp" line="72"/>
        <source>uma meia carcaça está com peso 0</source>
        <translation>una media canal tiene peso 0</translation>
    </message>
    <message>
        <location filename="../src/carcass/common/CarcassChecks.cpp" line="74"/>
        <source>as meias carcaças diferem mais de %1% da sua média</source>
        <translation>las medias canales difieren más del %1% de su media</translation>
    </message>
    <message>
        <location filename="../src/carcass/common/CarcassChecks.cpp" line="77"/>
        <source>o peso está fora de todas as classes da espécie</source>
        <translation>el peso está fuera de todas las clases de la especie</translation>
    </message>
    <message>
        <location filename="../src/carcass/common/CarcassChecks.cpp" line="79"/>
        <source>o peso está a mais de três desvios padrão da média do lote</source>
        <translation>el peso está a más de tres desviaciones estándar de la media del lote</translation>
    </message>
</context>
<context>
    <name>LotLock</name>
    <message>
        <location filename="../src/carcass/common/LotLock.cpp" line="40"/>
        <source>Atenção! O lote está sendo alterado em outra estação. Tente novamente em instantes.</source>
        <translation>¡Atención! El lote está siendo modificado en otra estación. Inténtelo de nuevo en unos instantes.</translation>
    </message>
    <message>
        <location filename="../src/carcass/common/LotLock.cpp" line="45"/>
        <source>Atenção! O lote foi alterado em outra estação. Os dados do lote foram recarregados.</source>
        <translation>¡Atención! El lote fue modificado en otra estación. Los datos del lote se han recargado.</translation>
    </message>
</context>
<context>
    <name>NegativeWeight</name>
    <message>
        <location filename="../src/carcass/common/NegativeWeight.cpp" line="5"/>
        <source>Atenção! O campo &quot;%1&quot; não aceita peso negativo.</source>
        <translation>¡Atención! El campo &quot;%1&quot; no acepta un peso negativo.</translation>
    </message>
</context>
</TS>
