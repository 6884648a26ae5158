<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TF_CarcacaPesagemDetalhe</name>
    <message>
        <location filename="../src/carcass/detail/TF_CarcacaPesagemDetalhe.cpp" line="151"/>
        <source>Detalhes Carcaça Pesagem</source>
        <translation>Carcass Weighing Details</translation>
    </message>
    <message>
        <location filename="../src/carcass/detail/TF_CarcacaPesagemDetalhe.cpp" line="152"/>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <location filename="../src/carcass/detail/TF_CarcacaPesagemDetalhe.cpp" line="152"/>
        <source>Tipificação</source>
        <translation>Typification</translation>
    </message>
    <message>
        <location filename="../src/carcass/detail/TF_CarcacaPesagemDetalhe.cpp" line="152"/>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <location filename="../src/carcass/detail/TF_CarcacaPesagemDetalhe.cpp" line="152"/>
        <source>Carcaca1</source>
        <translation>Carcass1</translation>
    </message>
    <message>
        <location filename="../src/carcass/detail/TF_CarcacaPesagemDetalhe.cpp" line="153"/>
        <source>Peso1</source>
        <translation>Weight1</translation>
    </message>
    <message>
        <location filename="../src/carcass/detail/TF_CarcacaPesagemDetalhe.cpp" line="153"/>
        <source>Carcaça2</source>
        <translation>Carcass2</translation>
    </message>
    <message>
        <location filename="../src/carcass/detail/TF_CarcacaPesagemDetalhe.cpp" line="153"/>
        <source>Peso2</source>
        <translation>Weight2</translation>
    </message>
    <message>
        <location filename="../src/carcass/detail/TF_CarcacaPesagemDetalhe.cpp" line="153"/>
        <source>Classificação</source>
        <translation>Class</translation>
    </message>
    <message>
        <location filename="../src/carcass/detail/TF_CarcacaPesagemDetalhe.cpp" line="158"/>
        <source>Pesquisa (F3)</source>
        <translation>Search (F3)</translation>
    </message>
    <message>
        <location filename="../src/carcass/detail/TF_CarcacaPesagemDetalhe.cpp" line="199"/>
        <source>A pesquisa não está disponível.</source>
        <translation>The search is not available.</translation>
    </message>
</context>
<context>
    <name>WeighingDetailLookups</name>
    <message>
        <location filename="../src/carcass/detail/WeighingDetailLookups.cpp" line="29"/>
        <source>Atenção! Esta espécie %1 está inativado no sistema!</source>
        <translation>Attention! Species %1 is inactive in the system!</translation>
    </message>
</context>
</TS>
