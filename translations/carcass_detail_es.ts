<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TF_CarcacaPesagemDetalhe</name>
    <message>
        <location filename="../src/carcass/detail/TF_CarcacaPesagemDetalhe.cpp" line="151"/>
        <source>Detalhes Carcaça Pesagem</source>
        <translation>Detalles Pesaje de Canal</translation>
    </message>
    <message>
        <location filename="../src/carcass/detail/TF_CarcacaPesagemDetalhe.cpp" line="152"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../src/carcass/detail/TF_CarcacaPesagemDetalhe.cpp" line="152"/>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <location filename="../src/carcass/detail/TF_CarcacaPesagemDetalhe.cpp" line="152"/>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <location filename="../src/carcass/detail/TF_CarcacaPesagemDetalhe.cpp" line="152"/>
        <source>Carcaca1</source>
        <translation>Canal1</translation>
    </message>
    <message>
        <location filename="../src/carcass/detail/TF_CarcacaPesagemDetalhe.cpp" line="153"/>
        <source>Peso1</source>
        <translation>Peso1</translation>
    </message>
    <message>
        <location filename="../src/carcass/detail/TF_CarcacaPesagemDetalhe.cpp" line="153"/>
        <source>Carcaça2</source>
        <translation>Canal2</translation>
    </message>
    <message>
        <location filename="../src/carcass/detail/TF_CarcacaPesagemDetalhe.cpp" line="153"/>
        <source>Peso2</source>
        <translation>Peso2</translation>
    </message>
    <message>
        <location filename="../src/carcass/detail/TF_CarcacaPesagemDetalhe.cpp" line="153"/>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <location filename="../src/carcass/detail/TF_CarcacaPesagemDetalhe.cpp" line="158"/>
        <source>Pesquisa (F3)</source>
        <translation>Búsqueda (F3)</translation>
    </message>
    <message>
        <location filename="../src/carcass/detail/TF_CarcacaPesagemDetalhe.cpp" line="199"/>
        <source>A pesquisa não está disponível.</source>
        <translation>La búsqueda no está disponible.</translation>
    </message>
</context>
<context>
    <name>WeighingDetailLookups</name>
    <message>
        <location filename="../src/carcass/detail/WeighingDetailLookups.cpp" line="29"/>
        <source>Atenção! Esta espécie %1 está inativado no sistema!</source>
        <translation>¡Atención! ¡Esta especie %1 está inactiva en el sistema!</translation>
    </message>
</context>
</TS>
