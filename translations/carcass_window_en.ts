<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AddressSearch</name>
    <message>
        <location filename="../src/carcass/window/AddressSearch.cpp" line="65"/>
        <source>É necessário informar o Lote!</source>
        <translation>The Lot must be given!</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/AddressSearch.cpp" line="69"/>
        <source>É necessário informar a Data de Abate!</source>
        <translation>The Slaughter Date must be given!</translation>
    </message>
</context>
<context>
    <name>AddressValidator</name>
    <message>
        <location filename="../src/carcass/window/AddressValidator.cpp" line="36"/>
        <source>O Endereçamento só pode ser Tipo de Câmara &quot;Carcaça&quot; ou &quot;Carcaça Sequestro&quot;! Por favor, verifique!</source>
        <translation>Addressing is only allowed in Chamber Types &quot;Carcass&quot; or &quot;Carcass Sequestration&quot;! Please check!</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/AddressValidator.cpp" line="52"/>
        <source>Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: &quot;%1&quot; !</source>
        <translation>The Address cannot be used because it is blocked for the Reason: &quot;%1&quot; !</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/AddressValidator.cpp" line="100"/>
        <source>Operação não permitida! Endereço não encontrado ou não disponível!</source>
        <translation>Operation not allowed! Address not found or not available!</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/AddressValidator.cpp" line="112"/>
        <source>Não é permitido endereçar Peças em Endereços configurados para Armazenar Pallets! Por favor, verifique!</source>
        <translation>Pieces cannot be addressed to Addresses set up to Store Pallets! Please check!</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/AddressValidator.cpp" line="67"/>
        <source>Operação não permitida! O Endereço %1 é do tipo Único e já existe uma Carcaça endereçada!</source>
        <translation>Operation not allowed! The Address %1 is a Single address and a Carcass is already addressed to it!</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/AddressValidator.cpp" line="70"/>
        <source>Operação não permitida! Endereço informado já alocado!</source>
        <translation>Operation not allowed! The Address given is already allocated!</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/AddressValidator.cpp" line="72"/>
        <source>Operação não permitida! O Endereço %1 é do tipo Coletivo com Capacidade para %2 Peças, e já existem %3 Peças endereçadas!</source>
        <translation>Operation not allowed! The Address %1 is a Collective address with Capacity for %2 Pieces, and %3 Pieces are already addressed!</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/AddressValidator.cpp" line="130"/>
        <source>Produto não parametrizado na Espécie de Gado %1! Por favor, verifique!</source>
        <translation>No Product set up for the Cattle Species %1! Please check!</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/AddressValidator.cpp" line="153"/>
        <source>Já existem %1 Peças do Produto %2 - %3  endereçadas neste endereço, e não é permitido misturar Produtos! Por favor, verifique!</source>
        <translation>There are already %1 Pieces of Product %2 - %3  addressed to this address, and mixing Products is not allowed! Please check!</translation>
    </message>
</context>
<context>
    <name>ImportUndo</name>
    <message>
        <location filename="../src/carcass/window/ImportUndo.cpp" line="15"/>
        <source>Atenção! Lote Encerrado, não é possível desfazer a importação do arquivo</source>
        <translation>Attention! Closed lot, the file import cannot be undone</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/ImportUndo.cpp" line="18"/>
        <source>Confirma a exclusão das Carcaças Importadas? </source>
        <translation>Delete the imported carcasses? </translation>
    </message>
</context>
<context>
    <name>LotEntry</name>
    <message>
        <location filename="../src/carcass/window/LotEntry.cpp" line="32"/>
        <source>Operação não permitida!</source>
        <translation>Operation not allowed!</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/LotEntry.cpp" line="33"/>
        <source>É necessário fazer a escala de abate antes da pesagem.</source>
        <translation>The slaughter schedule must be made before weighing.</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/LotEntry.cpp" line="37"/>
        <source>Lote não encontrado, para a data de abate informada!</source>
        <translation>Lot not found for the slaughter date given!</translation>
    </message>
</context>
<context>
    <name>LotExhaustionCheck</name>
    <message>
        <location filename="../src/carcass/window/LotExhaustionCheck.cpp" line="45"/>
        <source>Operação não permitida! Quantidade de animais informada(%1) ultrapassou a quantidade restante do Lote (%2), (Recebidas = %3) - (Pesadas = %4)!</source>
        <translation>Operation not allowed! The number of animals given(%1) exceeds the Lot&apos;s remaining number (%2), (Received = %3) - (Weighed = %4)!</translation>
    </message>
</context>
<context>
    <name>TF_CarcacaPesagem</name>
    <message>
        <location filename="../src/carcass/window/LotOutputs.cpp" line="23"/>
        <location filename="../src/carcass/window/LotOutputs.cpp" line="31"/>
        <source>Salvar em PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/LotOutputs.cpp" line="23"/>
        <source>Ficha do Lote</source>
        <translation>Lot Sheet</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="259"/>
        <source>Mostra a ficha do lote: totais, histograma dos pesos e carcaças</source>
        <translation>Shows the lot sheet: totals, weight histogram and carcasses</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="258"/>
        <source>Fic&amp;ha do Lote</source>
        <translation>Lot S&amp;heet</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="367"/>
        <source>A correção de peso não pôde ser gravada. Deseja descartá-la e sair?</source>
        <translation>The weight correction could not be saved. Discard it and leave?</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="248"/>
        <source>Carcaça Pesagem</source>
        <translation>Carcass Weighing</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/LotOutputs.cpp" line="31"/>
        <source>Produção do Dia</source>
        <translation>Day's Production</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/LotOutputs.cpp" line="36"/>
        <source>Exportar Pesagens</source>
        <translation>Export Weighings</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/LotOutputs.cpp" line="36"/>
        <source>Planilha CSV (*.csv)</source>
        <translation>CSV spreadsheet (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/LotOutputs.cpp" line="43"/>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>Could not write the file %1: %2</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="251"/>
        <source>E&amp;xclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="253"/>
        <source>Carrega o lote</source>
        <translation>Loads the lot</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="255"/>
        <source>&amp;Gerar Carcaças</source>
        <translation>&amp;Generate Carcasses</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="257"/>
        <source>&amp;Configurar Importação</source>
        <translation>Import &amp;Settings</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="260"/>
        <source>Produção do Di&amp;a</source>
        <translation>Da&amp;y's Production</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="261"/>
        <source>Mostra a produção do dia da empresa: todos os lotes da data do abate</source>
        <translation>Shows the company's production of the day: every lot of the slaughter date</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="262"/>
        <source>Exportar CS&amp;V</source>
        <translation>Export CS&amp;V</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="263"/>
        <source>Grava as pesagens do lote numa planilha (CSV)</source>
        <translation>Writes the lot&apos;s weighings to a spreadsheet (CSV)</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="273"/>
        <source>Li&amp;berar</source>
        <translation>&amp;Release</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="274"/>
        <source>&amp;Encerrar</source>
        <translation>&amp;Close Lot</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="280"/>
        <source>&amp;Desfazer Importação</source>
        <translation>&amp;Undo Import</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="281"/>
        <source>&amp;Importar Carcaças</source>
        <translation>&amp;Import Carcasses</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="424"/>
        <source>A pesquisa não está disponível.</source>
        <translation>The search is not available.</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/LotDialogs.cpp" line="34"/>
        <source>A função &quot;%1&quot; ainda não está disponível.</source>
        <translation>The function &quot;%1&quot; is not available yet.</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="469"/>
        <source>Atenção! Lote não selecionado!</source>
        <translation>Attention! No lot selected!</translation>
    </message>
</context>
<context>
    <name>WeighingDeleteRules</name>
    <message>
        <location filename="../src/carcass/window/WeighingDeleteRules.cpp" line="17"/>
        <source>É necessário informar o lote!</source>
        <translation>The lot must be given!</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingDeleteRules.cpp" line="29"/>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingDeleteRules.cpp" line="29"/>
        <source>Este Lote já está encerrado. Portanto não pode ser alterado.</source>
        <translation>This Lot is already closed. So it cannot be changed.</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingDeleteRules.cpp" line="30"/>
        <source>Para alterá-lo, clique no botão &quot;Liberar&quot;.</source>
        <translation>To change it, click the &quot;Release&quot; button.</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingDeleteRules.cpp" line="31"/>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingDeleteRules.cpp" line="38"/>
        <source>Atenção! Utilize a opção Desfazer Importação para Lotes com Pesagens de Abate Importadas </source>
        <translation>Attention! Use the Undo Import option for Lots with Imported Slaughter Weighings </translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingDeleteRules.cpp" line="49"/>
        <source>Erro ao Estornar o Quarteio das Carcaças</source>
        <translation>Error reversing the Quartering of the Carcasses</translation>
    </message>
</context>
<context>
    <name>WeighingHeader</name>
    <message>
        <location filename="../src/carcass/window/WeighingHeader.cpp" line="168"/>
        <source>Pesquisa o lote (F3)</source>
        <translation>Search the lot (F3)</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingHeader.cpp" line="170"/>
        <source>Em&amp;presa</source>
        <translation>Com&amp;pany</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingHeader.cpp" line="171"/>
        <source>Da&amp;ta do Abate</source>
        <translation>Slaughter Da&amp;te</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingHeader.cpp" line="172"/>
        <source>L&amp;ote</source>
        <translation>L&amp;ot</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingHeader.cpp" line="173"/>
        <source>Horá&amp;rio de Início</source>
        <translation>Start Ti&amp;me</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingHeader.cpp" line="174"/>
        <source>Horário de Tér&amp;mino</source>
        <translation>E&amp;nd Time</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingHeader.cpp" line="175"/>
        <source>Total de Cabeças</source>
        <translation>Total Heads</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingHeader.cpp" line="176"/>
        <source>Peso Total</source>
        <translation>Total Weight</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingHeader.cpp" line="177"/>
        <source>Média (Peso)</source>
        <translation>Mean (Weight)</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingHeader.cpp" line="184"/>
        <source>Média de Peso1 + Peso2 por cabeça, arredondada para quilos inteiros (a ficha do lote mostra as casas decimais)</source>
        <translation>Mean of Weight1 + Weight2 per head, rounded to whole kilograms (the lot sheet shows the decimals)</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingHeader.cpp" line="228"/>
        <source>Lote encerrado em %1</source>
        <translation>Lot closed on %1</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingHeader.cpp" line="229"/>
        <source>Lote encerrado em %1 por %2</source>
        <translation>Lot closed on %1 by %2</translation>
    </message>
</context>
<context>
    <name>WeighingPostRules</name>
    <message>
        <location filename="../src/carcass/window/WeighingPostRules.cpp" line="55"/>
        <source>Peso 1 + Peso 2 = %1 kg</source>
        <translation>Weight1 + Weight2 = %1 kg</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingPostRules.cpp" line="56"/>
        <source>Peso 1 + Peso 2 = %1 kg (%2 kg com desconto)</source>
        <translation>Weight1 + Weight2 = %1 kg (%2 kg after the discount)</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingPostRules.cpp" line="58"/>
        <source>Classificação Pesagem não cadastrada para a empresa selecionada: %1.</source>
        <translation>No Weighing Classification is registered for the selected company: %1.</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingPostRules.cpp" line="60"/>
        <source>Classificação Pesagem não cadastrada para a empresa selecionada: %1, carcaça %2.</source>
        <translation>No Weighing Classification is registered for the selected company: %1, carcass %2.</translation>
    </message>
</context>
</TS>
