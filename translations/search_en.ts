<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>InlineViewSearchDialog</name>
    <message>
        <location filename="../src/search/InlineViewSearchDialog.cpp" line="77"/>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <location filename="../src/search/InlineViewSearchDialog.cpp" line="79"/>
        <source>Iniciado</source>
        <translation>Starting with</translation>
    </message>
    <message>
        <location filename="../src/search/InlineViewSearchDialog.cpp" line="81"/>
        <source>Finalizado</source>
        <translation>Ending with</translation>
    </message>
    <message>
        <location filename="../src/search/InlineViewSearchDialog.cpp" line="95"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <location filename="../src/search/InlineViewSearchDialog.cpp" line="96"/>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <location filename="../src/search/InlineViewSearchDialog.cpp" line="97"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
</context>
<context>
    <name>SearchDialogBase</name>
    <message>
        <location filename="../src/search/SearchDialogBase.cpp" line="141"/>
        <source>A coluna %1 não existe no resultado da pesquisa.</source>
        <translation>The search result has no column %1.</translation>
    </message>
    <message>
        <location filename="../src/search/SearchDialogBase.cpp" line="156"/>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <location filename="../src/search/SearchDialogBase.cpp" line="157"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/search/SearchDialogBase.cpp" line="158"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../src/search/SearchDialogBase.cpp" line="159"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/search/SearchDialogBase.cpp" line="160"/>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SearchStatement</name>
    <message>
        <location filename="../src/search/SearchStatement.cpp" line="80"/>
        <source>Operador de pesquisa desconhecido: &quot;%1&quot;</source>
        <translation>Unknown search operator: &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/search/SearchStatement.cpp" line="143"/>
        <source>A pesquisa não encontrou as marcas da instrução.</source>
        <translation>The search did not find the markers of its statement.</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal.cpp" line="93"/>
        <location filename="../src/search/TF_PesquisaGlobal.cpp" line="94"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal.cpp" line="95"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal.cpp" line="96"/>
        <source>Modo de Pesquisa:</source>
        <translation>Search Mode:</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal.cpp" line="97"/>
        <source>Conteúdo</source>
        <translation>Content</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal.cpp" line="98"/>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Uses the content of the field for the search</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal.cpp" line="99"/>
        <source>Iniciado por</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal.cpp" line="100"/>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Uses the start of the field for the search</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal.cpp" line="101"/>
        <source>Finalizado por</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal.cpp" line="102"/>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Uses the end of the field for the search</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal.cpp" line="218"/>
        <source>Erro no filtro!</source>
        <translation>Filter error!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal2.cpp" line="49"/>
        <location filename="../src/search/TF_PesquisaGlobal2.cpp" line="50"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal2.cpp" line="51"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal5.cpp" line="52"/>
        <location filename="../src/search/TF_PesquisaGlobal5.cpp" line="54"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal5.cpp" line="53"/>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal5.cpp" line="55"/>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal5.cpp" line="113"/>
        <source>Nenhum registro encontrado.</source>
        <translation>No record found.</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal5Report.cpp" line="127"/>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal5Report.cpp" line="128"/>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal5Report.cpp" line="129"/>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal5Report.cpp" line="130"/>
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal5Report.cpp" line="131"/>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal5Report.cpp" line="186"/>
        <source>A pesquisa mostra no máximo %1 colunas.</source>
        <translation>The search shows at most %1 columns.</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal5Report.cpp" line="209"/>
        <source>A pesquisa com seleção múltipla precisa da coluna SEL.</source>
        <translation>A search with multiple selection needs the SEL column.</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal5Report.cpp" line="299"/>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>Choose one of the situations, &quot;Active&quot; or &quot;Inactive&quot;!</translation>
    </message>
    <message>
        <location filename="../src/search/TF_PesquisaGlobal5Report.cpp" line="403"/>
        <source>A coluna %1 não existe no resultado da pesquisa.</source>
        <translation>The search result has no column %1.</translation>
    </message>
</context>
</TS>
