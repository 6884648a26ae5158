<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DatabaseError</name>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="47"/>
        <source>A conexão com o banco de dados foi perdida.</source>
        <translation>The connection to the database was lost.</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="48"/>
        <source>O banco de dados recusou o comando.</source>
        <translation>The database refused the statement.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="42"/>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>Could not write the file %1: %2</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="36"/>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="36"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="37"/>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="37"/>
        <source>Advertência</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="38"/>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="38"/>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="39"/>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="39"/>
        <source>&amp;Aborta</source>
        <translation>&amp;Abort</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="40"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FieldLink</name>
    <message>
        <location filename="../src/forms/FieldLink.cpp" line="267"/>
        <source>&apos;%1&apos; não é uma data válida</source>
        <translation>&apos;%1&apos; is not a valid date</translation>
    </message>
</context>
<context>
    <name>RecordChangedError</name>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="50"/>
        <source>Os dados atuais do registro foram recarregados.</source>
        <translation>The record&apos;s current data was reloaded.</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="49"/>
        <source>Atenção! Este registro foi alterado ou excluído em outra estação.</source>
        <translation>Attention! This record was changed or deleted at another station.</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <location filename="../src/forms/TF_DetailGrid5.cpp" line="121"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_DetailGrid5.cpp" line="122"/>
        <source>Gravar e inserir um registro</source>
        <translation>Save and insert a record</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_DetailGrid5.cpp" line="124"/>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_DetailGrid5.cpp" line="125"/>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_DetailGrid5.cpp" line="127"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_DetailGrid5.cpp" line="128"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_DetailGrid5.cpp" line="130"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_DetailGrid5.cpp" line="131"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_DetailGrid5.cpp" line="132"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_DetailGrid5.cpp" line="137"/>
        <source>Deseja excluir registro?</source>
        <translation>Delete the record?</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_DetailGrid5.cpp" line="142"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>The data has changed. Save the record?</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid5</name>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="192"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="193"/>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="195"/>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="196"/>
        <source>Altera o registro corrente</source>
        <translation>Edits the current record</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="198"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="199"/>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="201"/>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="202"/>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="204"/>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="203"/>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="205"/>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="206"/>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="208"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="209"/>
        <source>Imprime relatório de conferência</source>
        <translation>Prints the checking report</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="211"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="212"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="218"/>
        <source>Listagem </source>
        <translation>Report</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal2</name>
    <message>
        <location filename="../src/forms/TF_FiltroGlobal2.cpp" line="143"/>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_FiltroGlobal2.cpp" line="144"/>
        <source>Critério de Seleção</source>
        <translation>Selection Criteria</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_FiltroGlobal2.cpp" line="145"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_FiltroGlobal2.cpp" line="146"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_FiltroGlobal2.cpp" line="147"/>
        <source>Insere um critério</source>
        <translation>Inserts a criterion</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_FiltroGlobal2.cpp" line="148"/>
        <source>Exclui o critério</source>
        <translation>Deletes the criterion</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_FiltroGlobal2.cpp" line="150"/>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_FiltroGlobal2.cpp" line="151"/>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_FiltroGlobal2.cpp" line="152"/>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_FiltroGlobal2.cpp" line="244"/>
        <source>Data Inválida!</source>
        <translation>Invalid Date!</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_FiltroGlobal2.cpp" line="244"/>
        <source>Formato válido : DD/MM/AAAA</source>
        <translation>Valid format : DD/MM/YYYY</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_FiltroGlobal2.cpp" line="247"/>
        <source>Erro no Critério de Seleção!</source>
        <translation>Error in the Selection Criteria!</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <location filename="../src/forms/TF_Global_Form5.cpp" line="26"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default5</name>
    <message>
        <location filename="../src/forms/TF_Relatorio_Default5.cpp" line="64"/>
        <source>Título do Relatório</source>
        <translation>Report Title</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_Relatorio_Default5.cpp" line="65"/>
        <source> VELOR - Sistemas Corporativos</source>
        <translation> VELOR - Corporate Systems</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_Relatorio_Default5.cpp" line="66"/>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_Relatorio_Default5.cpp" line="67"/>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_Relatorio_Default5.cpp" line="92"/>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_Relatorio_Default5.cpp" line="92"/>
        <source>Salvar em PDF</source>
        <translation>Save as PDF</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <location filename="../src/forms/TF_Single_Form5.cpp" line="57"/>
        <location filename="../src/forms/TF_Single_Form5.cpp" line="59"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_Single_Form5.cpp" line="58"/>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
</TS>
