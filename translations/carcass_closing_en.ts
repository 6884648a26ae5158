<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DeadAnimalCounts</name>
    <message>
        <location filename="../src/carcass/closing/DeadAnimalCounts.cpp" line="117"/>
        <source>Atenção! Não existe Destino parametrizado para Animais Mortos em Viagem nos Parametros de Compra Gado! Verifique!</source>
        <translation>Attention! No Destination is set up for Animals Dead in Transport in the Cattle Purchase Parameters! Check!</translation>
    </message>
    <message>
        <location filename="../src/carcass/closing/DeadAnimalCounts.cpp" line="120"/>
        <source>Atenção! Não existe Destino parametrizado para Animais Mortos em Sequestro nos Parametros de Compra Gado! Verifique!</source>
        <translation>Attention! No Destination is set up for Animals Dead in Sequestration in the Cattle Purchase Parameters! Check!</translation>
    </message>
    <message>
        <location filename="../src/carcass/closing/DeadAnimalCounts.cpp" line="124"/>
        <source>Atenção! A quantidade de animais mortos em sequestro não confere com as pesagens cadastradas para este Lote! Verifique!</source>
        <translation>Attention! The number of animals dead in sequestration does not match the weighings recorded for this Lot! Check!</translation>
    </message>
    <message>
        <location filename="../src/carcass/closing/DeadAnimalCounts.cpp" line="128"/>
        <source>Atenção! A quantidade de animais mortos em Viagem não confere com as pesagens cadastradas para este Lote! Verifique!</source>
        <translation>Attention! The number of animals dead in Transport does not match the weighings recorded for this Lot! Check!</translation>
    </message>
    <message>
        <location filename="../src/carcass/closing/DeadAnimalCounts.cpp" line="134"/>
        <source>Operação não permitida! Quantidade de animais Pesadas(%1) ultrapassou a quantidade Recebida(%2)!</source>
        <translation>Operation not allowed! The number of Weighed animals(%1) exceeds the number Received(%2)!</translation>
    </message>
</context>
<context>
    <name>LotClosing</name>
    <message>
        <location filename="../src/carcass/closing/LotClosing.cpp" line="77"/>
        <source>Deseja Encerrar o Lote?</source>
        <translation>Close the Lot?</translation>
    </message>
    <message>
        <location filename="../src/carcass/closing/LotClosing.cpp" line="83"/>
        <source>É Necessário Informar o Lote!</source>
        <translation>The Lot must be given!</translation>
    </message>
    <message>
        <location filename="../src/carcass/closing/LotClosing.cpp" line="123"/>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <location filename="../src/carcass/closing/LotClosing.cpp" line="124"/>
        <source>Este Lote já foi liberado para o Faturamento, portanto não pode ser alterado.</source>
        <translation>This Lot has already been released for Invoicing, so it cannot be changed.</translation>
    </message>
    <message>
        <location filename="../src/carcass/closing/LotClosing.cpp" line="126"/>
        <source>Para alterá-lo, é preciso Desfazer a Liberação da Ordem de Compra para o Faturamento.</source>
        <translation>To change it, the Purchase Order&apos;s Release for Invoicing must be Undone.</translation>
    </message>
    <message>
        <location filename="../src/carcass/closing/LotClosing.cpp" line="127"/>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <location filename="../src/carcass/closing/LotClosing.cpp" line="140"/>
        <source>Este processo irá remover os Preços do Lote! Deseja continuar?</source>
        <translation>This process will remove the Lot&apos;s Prices! Continue?</translation>
    </message>
</context>
<context>
    <name>TF_LoteAbateQuantidadeMortos</name>
    <message>
        <location filename="../src/carcass/closing/TF_LoteAbateQuantidadeMortos.cpp" line="112"/>
        <source>Quantidade Animais Mortos Lote</source>
        <translation>Dead Animals of the Lot</translation>
    </message>
    <message>
        <location filename="../src/carcass/closing/TF_LoteAbateQuantidadeMortos.cpp" line="113"/>
        <source>Mortos Viagem</source>
        <translation>Dead in Transport</translation>
    </message>
    <message>
        <location filename="../src/carcass/closing/TF_LoteAbateQuantidadeMortos.cpp" line="113"/>
        <source>Mortos Sequestro</source>
        <translation>Dead in Sequestration</translation>
    </message>
    <message>
        <location filename="../src/carcass/closing/TF_LoteAbateQuantidadeMortos.cpp" line="113"/>
        <source>Total Mortos</source>
        <translation>Total Dead</translation>
    </message>
    <message>
        <location filename="../src/carcass/closing/TF_LoteAbateQuantidadeMortos.cpp" line="114"/>
        <source>Quantidade Animais</source>
        <translation>Number of Animals</translation>
    </message>
    <message>
        <location filename="../src/carcass/closing/TF_LoteAbateQuantidadeMortos.cpp" line="114"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
</context>
</TS>
