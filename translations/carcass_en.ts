<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ImportUndo</name>
    <message>
        <location filename="../src/carcass/ImportUndo.cpp" line="15"/>
        <source>Atenção! Lote Encerrado, não é possível desfazer a importação do arquivo</source>
        <translation>Attention! Closed lot, the file import cannot be undone</translation>
    </message>
    <message>
        <location filename="../src/carcass/ImportUndo.cpp" line="18"/>
        <source>Confirma a exclusão das Carcaças Importadas? </source>
        <translation>Delete the imported carcasses? </translation>
    </message>
</context>
<context>
    <name>LotEntry</name>
    <message>
        <location filename="../src/carcass/LotEntry.cpp" line="29"/>
        <source>Operação não permitida!</source>
        <translation>Operation not allowed!</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotEntry.cpp" line="30"/>
        <source>É necessário fazer a escala de abate antes da pesagem.</source>
        <translation>The slaughter schedule must be made before weighing.</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotEntry.cpp" line="33"/>
        <source>Lote não encontrado, para a data de abate informada!</source>
        <translation>Lot not found for the slaughter date given!</translation>
    </message>
</context>
<context>
    <name>TF_CarcacaPesagem</name>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="176"/>
        <source>Salvar em PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="176"/>
        <source>Ficha do Lote</source>
        <translation>Lot Sheet</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="397"/>
        <source>Mostra a ficha do lote: totais, histograma dos pesos e carcaças</source>
        <translation>Shows the lot sheet: totals, weight histogram and carcasses</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="396"/>
        <source>Fic&amp;ha do Lote</source>
        <translation>Lot S&amp;heet</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="558"/>
        <source>A correção de peso não pôde ser gravada. Deseja descartá-la e sair?</source>
        <translation>The weight correction could not be saved. Discard it and leave?</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="383"/>
        <source>Carcaça Pesagem</source>
        <translation>Carcass Weighing</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="181"/>
        <source>Exportar Pesagens</source>
        <translation>Export Weighings</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="181"/>
        <source>Planilha CSV (*.csv)</source>
        <translation>CSV spreadsheet (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="187"/>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>Could not write the file %1: %2</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="386"/>
        <source>E&amp;xclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="388"/>
        <source>Carrega o lote</source>
        <translation>Loads the lot</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="391"/>
        <source>&amp;Gerar Carcaças</source>
        <translation>&amp;Generate Carcasses</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="393"/>
        <source>&amp;Configurar Importação</source>
        <translation>Import &amp;Settings</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="399"/>
        <source>Exportar CS&amp;V</source>
        <translation>Export CS&amp;V</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="400"/>
        <source>Grava as pesagens do lote numa planilha (CSV)</source>
        <translation>Writes the lot&apos;s weighings to a spreadsheet (CSV)</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="402"/>
        <source>Pesquisa o lote (F3)</source>
        <translation>Search the lot (F3)</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="405"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="406"/>
        <source>Data do Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="407"/>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="408"/>
        <source>Horário de Início</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="409"/>
        <source>Horário de Término</source>
        <translation>End Time</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="410"/>
        <source>Total de Cabeças</source>
        <translation>Total Heads</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="411"/>
        <source>Peso Total</source>
        <translation>Total Weight</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="412"/>
        <source>Média (Peso)</source>
        <translation>Average (Weight)</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingGridCsv.cpp" line="16"/>
        <source>Gênero</source>
        <translation>Species</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingGridCsv.cpp" line="16"/>
        <location filename="../src/carcass/WeighingGridCsv.cpp" line="17"/>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingGridCsv.cpp" line="17"/>
        <source>Peso1</source>
        <translation>Weight1</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingGridCsv.cpp" line="18"/>
        <source>Peso2</source>
        <translation>Weight2</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingGridCsv.cpp" line="18"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingGridCsv.cpp" line="19"/>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingGridCsv.cpp" line="19"/>
        <source>Destino B</source>
        <translation>Destination B</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingGridCsv.cpp" line="20"/>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingGridCsv.cpp" line="20"/>
        <source>Classificação</source>
        <translation>Class</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="426"/>
        <source>Li&amp;berar</source>
        <translation>&amp;Release</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="427"/>
        <source>&amp;Encerrar</source>
        <translation>&amp;Close Lot</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="433"/>
        <source>&amp;Desfazer Importação</source>
        <translation>&amp;Undo Import</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="434"/>
        <source>&amp;Importar Carcaças</source>
        <translation>&amp;Import Carcasses</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="591"/>
        <source>A pesquisa não está disponível.</source>
        <translation>The search is not available.</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="839"/>
        <source>A função &quot;%1&quot; ainda não está disponível.</source>
        <translation>The function &quot;%1&quot; is not available yet.</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="168"/>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="848"/>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="857"/>
        <source>Atenção! Lote não selecionado!</source>
        <translation>Attention! No lot selected!</translation>
    </message>
    <message>
        <source>Lote encerrado em %1</source>
        <translation>Lot closed on %1</translation>
    </message>
    <message>
        <source>Lote encerrado em %1 por %2</source>
        <translation>Lot closed on %1 by %2</translation>
    </message>
</context>
<context>
    <name>TF_CarcacaPesagemDetalhe</name>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="150"/>
        <source>Detalhes Carcaça Pesagem</source>
        <translation>Carcass Weighing Details</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="151"/>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="151"/>
        <source>Tipificação</source>
        <translation>Typification</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="151"/>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="151"/>
        <source>Carcaca1</source>
        <translation>Carcass1</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="152"/>
        <source>Peso1</source>
        <translation>Weight1</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="152"/>
        <source>Carcaça2</source>
        <translation>Carcass2</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="152"/>
        <source>Peso2</source>
        <translation>Weight2</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="152"/>
        <source>Classificação</source>
        <translation>Class</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="157"/>
        <source>Pesquisa (F3)</source>
        <translation>Search (F3)</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="197"/>
        <source>A pesquisa não está disponível.</source>
        <translation>The search is not available.</translation>
    </message>
</context>
<context>
    <name>TF_LoteAbateQuantidadeMortos</name>
    <message>
        <location filename="../src/carcass/TF_LoteAbateQuantidadeMortos.cpp" line="112"/>
        <source>Quantidade Animais Mortos Lote</source>
        <translation>Dead Animals of the Lot</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_LoteAbateQuantidadeMortos.cpp" line="113"/>
        <source>Mortos Viagem</source>
        <translation>Dead in Transport</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_LoteAbateQuantidadeMortos.cpp" line="113"/>
        <source>Mortos Sequestro</source>
        <translation>Dead in Sequestration</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_LoteAbateQuantidadeMortos.cpp" line="113"/>
        <source>Total Mortos</source>
        <translation>Total Dead</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_LoteAbateQuantidadeMortos.cpp" line="114"/>
        <source>Quantidade Animais</source>
        <translation>Number of Animals</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_LoteAbateQuantidadeMortos.cpp" line="114"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
</context>
<context>
    <name>WeighingDetailLookups</name>
    <message>
        <location filename="../src/carcass/WeighingDetailLookups.cpp" line="29"/>
        <source>Atenção! Esta espécie %1 está inativado no sistema!</source>
        <translation>Attention! Species %1 is inactive in the system!</translation>
    </message>
</context>
</TS>
