<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CarcassGeneration</name>
    <message>
        <location filename="../src/carcass/generation/CarcassGeneration.cpp" line="88"/>
        <source>Classificação Pesagem não cadastrada para a empresa selecionada.</source>
        <translation>Clasificación de pesaje no registrada para la empresa seleccionada.</translation>
    </message>
</context>
<context>
    <name>GenerationLookups</name>
    <message>
        <location filename="../src/carcass/generation/GenerationLookups.cpp" line="23"/>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/GenerationLookups.cpp" line="23"/>
        <source>Estação de Trabalho não cadastrada. </source>
        <translation>Estación de trabajo no registrada. </translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/GenerationLookups.cpp" line="24"/>
        <source>Realize o cadastro da Estação antes de prosseguir!</source>
        <translation>¡Registre la estación antes de continuar!</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/GenerationLookups.cpp" line="29"/>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/GenerationLookups.cpp" line="34"/>
        <source>Atenção! Este gênero %1 está inativado no sistema!</source>
        <translation>¡Atención! ¡Este género %1 está inactivado en el sistema!</translation>
    </message>
</context>
<context>
    <name>TF_CarcacaPesagemGerar</name>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="246"/>
        <source>Carcaça Pesagem - Gerar</source>
        <translation>Pesaje de Canales - Generar</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="249"/>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="250"/>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="251"/>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="251"/>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="251"/>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="252"/>
        <source>Destino B</source>
        <translation>Destino B</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="252"/>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="296"/>
        <source>Destino A</source>
        <translation>Destino A</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="252"/>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="295"/>
        <source>Endereço Banda A</source>
        <translation>Ubicación Media Canal A</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="253"/>
        <source>Endereço Banda B</source>
        <translation>Ubicación Media Canal B</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="253"/>
        <source>Gênero</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="253"/>
        <source>Quantidade de Cabeças</source>
        <translation>Cantidad de Cabezas</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="254"/>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="254"/>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="254"/>
        <source>Ocorrência</source>
        <translation>Ocurrencia</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="259"/>
        <source>Pesquisa (F3)</source>
        <translation>Búsqueda (F3)</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="295"/>
        <source>Endereço</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="296"/>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="327"/>
        <source>A pesquisa não está disponível.</source>
        <translation>La búsqueda no está disponible.</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="413"/>
        <source>Tipificação Inválida!</source>
        <translation>¡Tipificación inválida!</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="422"/>
        <source>Ocorrência Inválida!</source>
        <translation>¡Ocurrencia inválida!</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="440"/>
        <source>Endereço Inválido!</source>
        <translation>¡Ubicación inválida!</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="479"/>
        <source>Operação não permitida! Quantidade de animais informada(%1) ultrapassou o máximo de uma geração (%2)!</source>
        <translation>¡Operación no permitida! ¡La cantidad de animales informada(%1) superó el máximo de una generación (%2)!</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="488"/>
        <source>É necessário informar o Endereçamento.</source>
        <translation>Es necesario informar la ubicación.</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="493"/>
        <source>É necessário informar o Endereçamento da Banda B</source>
        <translation>Es necesario informar la ubicación de la media canal B</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="533"/>
        <source>Nenhuma cabeça gerada.</source>
        <translation>Ninguna cabeza generada.</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="536"/>
        <source>%1 a %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="538"/>
        <source>1 cabeça gerada: carcaças %1</source>
        <translation>1 cabeza generada: canales %1</translation>
    </message>
    <message>
        <location filename="../src/carcass/generation/TF_CarcacaPesagemGerar.cpp" line="539"/>
        <source>%1 cabeças geradas: carcaças %2</source>
        <translation>%1 cabezas generadas: canales %2</translation>
    </message>
</context>
</TS>
