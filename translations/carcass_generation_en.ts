<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CarcassGeneration</name>
    <message>
        <location filename="../src/carcass/generation/CarcassGeneration.cpp" line="88"/>
        <source>Classificação Pesagem não cadastrada para a empresa selecionada.</source>
        <translation>Weighing classification not registered for the selected company.</translation>
    </message>
</context>
<context>
    <name>GenerationLookups</name>
    <message>
        <location filename="../src/carcass/generation/GenerationLookups.cpp" line="23"/>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/GenerationLookups.cpp" line="23"/>
        <source>Estação de Trabalho não cadastrada. </source>
        <translation>Workstation not registered. </translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/GenerationLookups.cpp" line="24"/>
        <source>Realize o cadastro da Estação antes de prosseguir!</source>
        <translation>Register the workstation before proceeding!</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/GenerationLookups.cpp" line="29"/>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/GenerationLookups.cpp" line="34"/>
        <source>Atenção! Este gênero %1 está inativado no sistema!</source>
        <translation>Attention! This species %1 is deactivated in the system!</translation>
    </message>
</context>
<context>
    <name>TF_CarcacaPesagemGerar</name>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="246"/>
        <source>Carcaça Pesagem - Gerar</source>
        <translation>Carcass Weighing - Generate</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="249"/>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="250"/>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="251"/>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="251"/>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="251"/>
        <source>Pecuarista</source>
        <translation>Cattle Owner</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="252"/>
        <source>Destino B</source>
        <translation>Destination B</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="252"/>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="296"/>
        <source>Destino A</source>
        <translation>Destination A</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="252"/>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="295"/>
        <source>Endereço Banda A</source>
        <translation>Side A Address</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="253"/>
        <source>Endereço Banda B</source>
        <translation>Side B Address</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="253"/>
        <source>Gênero</source>
        <translation>Species</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="253"/>
        <source>Quantidade de Cabeças</source>
        <translation>Number of Heads</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="254"/>
        <source>Tipificação</source>
        <translation>Typification</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="254"/>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="254"/>
        <source>Ocorrência</source>
        <translation>Occurrence</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="259"/>
        <source>Pesquisa (F3)</source>
        <translation>Search (F3)</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="295"/>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="296"/>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="327"/>
        <source>A pesquisa não está disponível.</source>
        <translation>The search is not available.</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="413"/>
        <source>Tipificação Inválida!</source>
        <translation>Invalid typification!</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="422"/>
        <source>Ocorrência Inválida!</source>
        <translation>Invalid occurrence!</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="440"/>
        <source>Endereço Inválido!</source>
        <translation>Invalid address!</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="479"/>
        <source>Operação não permitida! Quantidade de animais informada(%1) ultrapassou o máximo de uma geração (%2)!</source>
        <translation>Operation not allowed! The number of animals given(%1) exceeds the maximum of one generation (%2)!</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="488"/>
        <source>É necessário informar o Endereçamento.</source>
        <translation>The storage address must be entered.</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="493"/>
        <source>É necessário informar o Endereçamento da Banda B</source>
        <translation>The side B storage address must be entered</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="533"/>
        <source>Nenhuma cabeça gerada.</source>
        <translation>No head generated.</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="536"/>
        <source>%1 a %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="538"/>
        <source>1 cabeça gerada: carcaças %1</source>
        <translation>1 head generated: carcasses %1</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="539"/>
        <source>%1 cabeças geradas: carcaças %2</source>
        <translation>%1 heads generated: carcasses %2</translation>
    </message>
</context>
</TS>
