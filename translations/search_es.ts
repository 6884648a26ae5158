<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>InlineViewSearchDialog</name>
    <message>
        <location filename="../src/search/InlineViewSearchDialog.cpp" line="77"/>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <location filename="../src/search/InlineViewSearchDialog.cpp" line="79"/>
        <source>Iniciado</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <location filename="../src/search/InlineViewSearchDialog.cpp" line="81"/>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <location filename="../src/search/InlineViewSearchDialog.cpp" line="95"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <location filename="../src/search/InlineViewSearchDialog.cpp" line="96"/>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <location filename="../src/search/InlineViewSearchDialog.cpp" line="97"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
</context>
<context>
    <name>SearchDialogBase</name>
    <message>
        <location filename="../src/search/SearchDialogBase.cpp" line="141"/>
        <source>A coluna %1 não existe no resultado da pesquisa.</source>
        <translation>La columna %1 no existe en el resultado de la búsqueda.</translation>
    </message>
    <message>
        <location filename="../src/search/SearchDialogBase.cpp" line="156"/>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <location filename="../src/search/SearchDialogBase.cpp" line="157"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/search/SearchDialogBase.cpp" line="158"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../src/search/SearchDialogBase.cpp" line="159"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/search/SearchDialogBase.cpp" line="160"/>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SearchStatement</name>
    <message>
        <location filename="../src/search/SearchStatement.cpp" line="80"/>
        <source>Operador de pesquisa desconhecido: &quot;%1&quot;</source>
        <translation>Operador de búsqueda desconocido: &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/search/SearchStatement.cpp" line="143"/>
        <source>A pesquisa não encontrou as marcas da instrução.</source>
        <translation>La búsqueda no encontró las marcas de la instrucción.</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal.cpp" line="93"/>
        <location filename="../src/search/TF_PesquisaGlobal.cpp" line="94"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal.cpp" line="95"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal.cpp" line="96"/>
        <source>Modo de Pesquisa:</source>
        <translation>Modo de Búsqueda:</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal.cpp" line="97"/>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal.cpp" line="98"/>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Considera el contenido del campo para ejecutar la búsqueda</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal.cpp" line="99"/>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal.cpp" line="100"/>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Considera el inicio del campo para ejecutar la búsqueda</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal.cpp" line="101"/>
        <source>Finalizado por</source>
        <translation>Finalizado por</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal.cpp" line="102"/>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Considera el final del campo para ejecutar la búsqueda</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal.cpp" line="218"/>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal2.cpp" line="49"/>
        <location filename="../src/search/TF_PesquisaGlobal2.cpp" line="50"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal2.cpp" line="51"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal5.cpp" line="52"/>
        <location filename="../src/search/TF_PesquisaGlobal5.cpp" line="54"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal5.cpp" line="53"/>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal5.cpp" line="55"/>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal5.cpp" line="113"/>
        <source>Nenhum registro encontrado.</source>
        <translation>Ningún registro encontrado.</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal5Report.cpp" line="127"/>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal5Report.cpp" line="128"/>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal5Report.cpp" line="129"/>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal5Report.cpp" line="130"/>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal5Report.cpp" line="131"/>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal5Report.cpp" line="186"/>
        <source>A pesquisa mostra no máximo %1 colunas.</source>
        <translation>La búsqueda muestra como máximo %1 columnas.</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal5Report.cpp" line="209"/>
        <source>A pesquisa com seleção múltipla precisa da coluna SEL.</source>
        <translation>La búsqueda con selección múltiple necesita la columna SEL.</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal5Report.cpp" line="299"/>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>¡Informe una de las situaciones, &quot;Activo&quot; o &quot;Inactivo&quot;!</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal5Report.cpp" line="403"/>
        <source>A coluna %1 não existe no resultado da pesquisa.</source>
        <translation>La columna %1 no existe en el resultado de la búsqueda.</translation>
    </message>
</context>
</TS>
