<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CarcassChecks</name>
    <message>
        <location filename="../src/carcass/common/CarcassChecks.cpp" line="72"/>
        <source>uma meia carcaça está com peso 0</source>
        <translation>one half carcass weighs 0</translation>
    </message>
    <message>
        <location filename="../src/carcass/common/CarcassChecks.cpp" line="74"/>
        <source>as meias carcaças diferem mais de %1% da sua média</source>
        <translation>the half carcasses differ by more than %1% of their mean</translation>
    </message>
    <message>
        <location filename="../src/carcass/common/CarcassChecks.cpp" line="77"/>
        <source>o peso está fora de todas as classes da espécie</source>
        <translation>the weight is outside every class of the species</translation>
    </message>
    <message>
        <location filename="../src/carcass/common/CarcassChecks.cpp" line="79"/>
        <source>o peso está a mais de três desvios padrão da média do lote</source>
        <translation>the weight is more than three standard deviations from the lot's mean</translation>
    </message>
</context>
<context>
    <name>LotLock</name>
    <message>
        <location filename="../src/carcass/common/LotLock.cpp" line="40"/>
        <source>Atenção! O lote está sendo alterado em outra estação. Tente novamente em instantes.</source>
        <translation>Attention! The lot is being changed at another station. Please try again in a moment.</translation>
    </message>
    <message>
        <location filename="../src/carcass/common/LotLock.cpp" line="45"/>
        <source>Atenção! O lote foi alterado em outra estação. Os dados do lote foram recarregados.</source>
        <translation>Attention! The lot was changed at another station. The lot&apos;s data has been reloaded.</translation>
    </message>
</context>
<context>
    <name>NegativeWeight</name>
    <message>
        <location filename="../src/carcass/common/NegativeWeight.cpp" line="5"/>
        <source>Atenção! O campo &quot;%1&quot; não aceita peso negativo.</source>
        <translation>Attention! The field &quot;%1&quot; does not accept a negative weight.</translation>
    </message>
</context>
</TS>
