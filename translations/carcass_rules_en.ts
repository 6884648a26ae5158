<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AddressSearch</name>
    <message>
        <location filename="../src/carcass/AddressSearch.cpp" line="+65"/>
        <source>É necessário informar o Lote!</source>
        <translation>The Lot must be given!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>É necessário informar a Data de Abate!</source>
        <translation>The Slaughter Date must be given!</translation>
    </message>
</context>
<context>
    <name>AddressValidator</name>
    <message>
        <location filename="../src/carcass/AddressValidator.cpp" line="+36"/>
        <source>O Endereçamento só pode ser Tipo de Câmara &quot;Carcaça&quot; ou &quot;Carcaça Sequestro&quot;! Por favor, verifique!</source>
        <translation>Addressing is only allowed in Chamber Types &quot;Carcass&quot; or &quot;Carcass Sequestration&quot;! Please check!</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: &quot;%1&quot; !</source>
        <translation>The Address cannot be used because it is blocked for the Reason: &quot;%1&quot; !</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Operação não permitida! Endereço não encontrado ou não disponível!</source>
        <translation>Operation not allowed! Address not found or not available!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Não é permitido endereçar Peças em Endereços configurados para Armazenar Pallets! Por favor, verifique!</source>
        <translation>Pieces cannot be addressed to Addresses set up to Store Pallets! Please check!</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Operação não permitida! O Endereço %1 é do tipo Único e já existe uma Carcaça endereçada!</source>
        <translation>Operation not allowed! The Address %1 is a Single address and a Carcass is already addressed to it!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operação não permitida! Endereço informado já alocado!</source>
        <translation>Operation not allowed! The Address given is already allocated!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operação não permitida! O Endereço %1 é do tipo Coletivo com Capacidade para %2 Peças, e já existem %3 Peças endereçadas!</source>
        <translation>Operation not allowed! The Address %1 is a Collective address with Capacity for %2 Pieces, and %3 Pieces are already addressed!</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Produto não parametrizado na Espécie de Gado %1! Por favor, verifique!</source>
        <translation>No Product set up for the Cattle Species %1! Please check!</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Já existem %1 Peças do Produto %2 - %3  endereçadas neste endereço, e não é permitido misturar Produtos! Por favor, verifique!</source>
        <translation>There are already %1 Pieces of Product %2 - %3  addressed to this address, and mixing Products is not allowed! Please check!</translation>
    </message>
</context>
<context>
    <name>DeadAnimalCounts</name>
    <message>
        <location filename="../src/carcass/DeadAnimalCounts.cpp" line="+117"/>
        <source>Atenção! Não existe Destino parametrizado para Animais Mortos em Viagem nos Parametros de Compra Gado! Verifique!</source>
        <translation>Attention! No Destination is set up for Animals Dead in Transport in the Cattle Purchase Parameters! Check!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Atenção! Não existe Destino parametrizado para Animais Mortos em Sequestro nos Parametros de Compra Gado! Verifique!</source>
        <translation>Attention! No Destination is set up for Animals Dead in Sequestration in the Cattle Purchase Parameters! Check!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Atenção! A quantidade de animais mortos em sequestro não confere com as pesagens cadastradas para este Lote! Verifique!</source>
        <translation>Attention! The number of animals dead in sequestration does not match the weighings recorded for this Lot! Check!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Atenção! A quantidade de animais mortos em Viagem não confere com as pesagens cadastradas para este Lote! Verifique!</source>
        <translation>Attention! The number of animals dead in Transport does not match the weighings recorded for this Lot! Check!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Operação não permitida! Quantidade de animais Pesadas(%1) ultrapassou a quantidade Recebida(%2)!</source>
        <translation>Operation not allowed! The number of Weighed animals(%1) exceeds the number Received(%2)!</translation>
    </message>
</context>
<context>
    <name>LotClosing</name>
    <message>
        <location filename="../src/carcass/LotClosing.cpp" line="+77"/>
        <source>Deseja Encerrar o Lote?</source>
        <translation>Close the Lot?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>É Necessário Informar o Lote!</source>
        <translation>The Lot must be given!</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Este Lote já foi liberado para o Faturamento, portanto não pode ser alterado.</source>
        <translation>This Lot has already been released for Invoicing, so it cannot be changed.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Para alterá-lo, é preciso Desfazer a Liberação da Ordem de Compra para o Faturamento.</source>
        <translation>To change it, the Purchase Order&apos;s Release for Invoicing must be Undone.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Este processo irá remover os Preços do Lote! Deseja continuar?</source>
        <translation>This process will remove the Lot&apos;s Prices! Continue?</translation>
    </message>
</context>
<context>
    <name>LotExhaustionCheck</name>
    <message>
        <location filename="../src/carcass/LotExhaustionCheck.cpp" line="+45"/>
        <source>Operação não permitida! Quantidade de animais informada(%1) ultrapassou a quantidade restante do Lote (%2), (Recebidas = %3) - (Pesadas = %4)!</source>
        <translation>Operation not allowed! The number of animals given(%1) exceeds the Lot&apos;s remaining number (%2), (Received = %3) - (Weighed = %4)!</translation>
    </message>
</context>
<context>
    <name>LotLock</name>
    <message>
        <location filename="../src/carcass/LotLock.cpp" line="+31"/>
        <source>Atenção! O lote foi alterado em outra estação. Os dados do lote foram recarregados.</source>
        <translation>Attention! The lot was changed at another station. The lot&apos;s data has been reloaded.</translation>
    </message>
</context>
<context>
    <name>WeighingDeleteRules</name>
    <message>
        <location filename="../src/carcass/WeighingDeleteRules.cpp" line="+17"/>
        <source>É necessário informar o lote!</source>
        <translation>The lot must be given!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Este Lote já está encerrado. Portanto não pode ser alterado.</source>
        <translation>This Lot is already closed. So it cannot be changed.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Para alterá-lo, clique no botão &quot;Liberar&quot;.</source>
        <translation>To change it, click the &quot;Release&quot; button.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Atenção! Utilize a opção Desfazer Importação para Lotes com Pesagens de Abate Importadas </source>
        <translation>Attention! Use the Undo Import option for Lots with Imported Slaughter Weighings </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Erro ao Estornar o Quarteio das Carcaças</source>
        <translation>Error reversing the Quartering of the Carcasses</translation>
    </message>
</context>
<context>
    <name>WeighingPostRules</name>
    <message>
        <source>Classificação Pesagem não cadastrada para a empresa selecionada: %1 kg.</source>
        <translation>No Weighing Classification is registered for the selected company: %1 kg.</translation>
    </message>
    <message>
        <source>Classificação Pesagem não cadastrada para a empresa selecionada: %1 kg, carcaça %2.</source>
        <translation>No Weighing Classification is registered for the selected company: %1 kg, carcass %2.</translation>
    </message>
</context>
</TS>
