<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DatabaseError</name>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="47"/>
        <source>A conexão com o banco de dados foi perdida.</source>
        <translation>Se perdió la conexión con la base de datos.</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="48"/>
        <source>O banco de dados recusou o comando.</source>
        <translation>La base de datos rechazó el comando.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="42"/>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No fue posible grabar el archivo %1: %2</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="36"/>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="36"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="37"/>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="37"/>
        <source>Advertência</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="38"/>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="38"/>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="39"/>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="39"/>
        <source>&amp;Aborta</source>
        <translation>&amp;Abortar</translation>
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
        <translation>&apos;%1&apos; no es una fecha válida</translation>
    </message>
</context>
<context>
    <name>RecordChangedError</name>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="50"/>
        <source>Os dados atuais do registro foram recarregados.</source>
        <translation>Se recargaron los datos actuales del registro.</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="49"/>
        <source>Atenção! Este registro foi alterado ou excluído em outra estação.</source>
        <translation>¡Atención! Este registro fue modificado o eliminado en otra estación.</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <location filename="../src/forms/TF_DetailGrid5.cpp" line="121"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_DetailGrid5.cpp" line="122"/>
        <source>Gravar e inserir um registro</source>
        <translation>Grabar e insertar un registro</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_DetailGrid5.cpp" line="124"/>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_DetailGrid5.cpp" line="125"/>
        <source>Gravar e fechar a tela</source>
        <translation>Grabar y cerrar la pantalla</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_DetailGrid5.cpp" line="127"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_DetailGrid5.cpp" line="128"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_DetailGrid5.cpp" line="130"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_DetailGrid5.cpp" line="131"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_DetailGrid5.cpp" line="132"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_DetailGrid5.cpp" line="137"/>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea borrar el registro?</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_DetailGrid5.cpp" line="142"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Datos modificados. ¿Desea grabar el registro?</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid5</name>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="192"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="193"/>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="195"/>
        <source>&amp;Altera</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="196"/>
        <source>Altera o registro corrente</source>
        <translation>Edita el registro actual</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="198"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="199"/>
        <source>Exclui o registro corrente</source>
        <translation>Borra el registro actual</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="201"/>
        <source>&amp;Localiza</source>
        <translation>En&amp;contra</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="202"/>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="204"/>
        <source>Localiza um registro</source>
        <translation>Encuentra un registro</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="203"/>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Busca</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="205"/>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="206"/>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="208"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="209"/>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime informe de conferencia</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="211"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="212"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_EntryGrid5.cpp" line="218"/>
        <source>Listagem </source>
        <translation>Listado</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal2</name>
    <message>
        <location filename="../src/forms/TF_FiltroGlobal2.cpp" line="143"/>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_FiltroGlobal2.cpp" line="144"/>
        <source>Critério de Seleção</source>
        <translation>Criterio de Selección</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_FiltroGlobal2.cpp" line="145"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_FiltroGlobal2.cpp" line="146"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_FiltroGlobal2.cpp" line="147"/>
        <source>Insere um critério</source>
        <translation>Inserta un criterio</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_FiltroGlobal2.cpp" line="148"/>
        <source>Exclui o critério</source>
        <translation>Elimina el criterio</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_FiltroGlobal2.cpp" line="150"/>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_FiltroGlobal2.cpp" line="151"/>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_FiltroGlobal2.cpp" line="152"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_FiltroGlobal2.cpp" line="244"/>
        <source>Data Inválida!</source>
        <translation>¡Fecha Inválida!</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_FiltroGlobal2.cpp" line="244"/>
        <source>Formato válido : DD/MM/AAAA</source>
        <translation>Formato válido : DD/MM/AAAA</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_FiltroGlobal2.cpp" line="247"/>
        <source>Erro no Critério de Seleção!</source>
        <translation>¡Error en el Criterio de Selección!</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <location filename="../src/forms/TF_Global_Form5.cpp" line="26"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default5</name>
    <message>
        <location filename="../src/forms/TF_Relatorio_Default5.cpp" line="64"/>
        <source>Título do Relatório</source>
        <translation>Título del Informe</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_Relatorio_Default5.cpp" line="65"/>
        <source> VELOR - Sistemas Corporativos</source>
        <translation> VELOR - Sistemas Corporativos</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_Relatorio_Default5.cpp" line="66"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_Relatorio_Default5.cpp" line="67"/>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_Relatorio_Default5.cpp" line="92"/>
        <source>Visualização</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_Relatorio_Default5.cpp" line="92"/>
        <source>Salvar em PDF</source>
        <translation>Guardar en PDF</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <location filename="../src/forms/TF_Single_Form5.cpp" line="57"/>
        <location filename="../src/forms/TF_Single_Form5.cpp" line="59"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/forms/TF_Single_Form5.cpp" line="58"/>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
</TS>
