<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>LotSheet</name>
    <message>
        <location filename="../src/carcass/sheet/LotSheet.cpp" line="80"/>
        <source>Lote %1 não encontrado.</source>
        <translation>Lot %1 not found.</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheet.cpp" line="185"/>
        <source>Mortos em viagem</source>
        <translation>Dead in transport</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheet.cpp" line="186"/>
        <source>Mortos em sequestro</source>
        <translation>Dead in sequestration</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheet.cpp" line="273"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>LotSheetReport</name>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="35"/>
        <source>Carcaça 1</source>
        <translation>Carcass 1</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="36"/>
        <source>Peso 1</source>
        <translation>Weight 1</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="37"/>
        <source>Carcaça 2</source>
        <translation>Carcass 2</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="38"/>
        <source>Peso 2</source>
        <translation>Weight 2</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="39"/>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="216"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="41"/>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="266"/>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="42"/>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="265"/>
        <source>Classe</source>
        <translation>Class</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="267"/>
        <source>Totais por destino (lado A)</source>
        <translation>Totals by destination (side A)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="268"/>
        <source>Totais por destino (lado B)</source>
        <translation>Totals by destination (side B)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="269"/>
        <source>Totais por qualidade</source>
        <translation>Totals by quality</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="271"/>
        <source>Tipificação</source>
        <translation>Typification</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="94"/>
        <source>Ficha do Lote</source>
        <translation>Lot Sheet</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="40"/>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="187"/>
        <source>@</source>
        <translation>@</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="43"/>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="267"/>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="268"/>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="44"/>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="269"/>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="85"/>
        <source>Aberto</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="86"/>
        <source>Encerrado em %1</source>
        <translation>Closed on %1</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="87"/>
        <source>Encerrado em %1 por %2</source>
        <translation>Closed on %1 by %2</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="100"/>
        <source>Lote %1 – %2 – %3</source>
        <translation>Lot %1 – %2 – %3</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="112"/>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="114"/>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="116"/>
        <source>Lote:</source>
        <translation>Lot:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="117"/>
        <source>%1 (lote de compra %2, sequência %3)</source>
        <translation>%1 (purchase lot %2, sequence %3)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="119"/>
        <source>Ordem de compra:</source>
        <translation>Purchase order:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="121"/>
        <source>Pecuarista:</source>
        <translation>Cattle Owner:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="123"/>
        <source>Cabeças recebidas:</source>
        <translation>Heads received:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="124"/>
        <source>Pesadas:</source>
        <translation>Weighed:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="125"/>
        <source>Mortas:</source>
        <translation>Dead:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="127"/>
        <source>Situação:</source>
        <translation>State:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="129"/>
        <source>Início da pesagem:</source>
        <translation>Weighing start:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="130"/>
        <source>Fim da pesagem:</source>
        <translation>Weighing end:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="133"/>
        <source>Currais:</source>
        <translation>Pens:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="143"/>
        <source>Cabeças a pagar:</source>
        <translation>Payable heads:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="144"/>
        <source>Peso:</source>
        <translation>Weight:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="145"/>
        <source>Arrobas:</source>
        <translation>Arrobas:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="146"/>
        <source>Não pesadas:</source>
        <translation>Not weighed:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="148"/>
        <source>Média:</source>
        <translation>Mean:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="151"/>
        <source>Mínimo:</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="152"/>
        <source>Máximo:</source>
        <translation>Maximum:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="154"/>
        <source>Desvio padrão:</source>
        <translation>Std. deviation:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="155"/>
        <source>Diferença A−B média:</source>
        <translation>Mean A−B difference:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="157"/>
        <source>maior:</source>
        <translation>largest:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="187"/>
        <source>Meias</source>
        <translation>Halves</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="211"/>
        <source>(não informado)</source>
        <translation>(not given)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="265"/>
        <source>Totais por classe de peso</source>
        <translation>Totals by weight class</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="266"/>
        <source>Totais por espécie</source>
        <translation>Totals by species</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="271"/>
        <source>Totais por tipificação da carcaça</source>
        <translation>Totals by carcass typification</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="272"/>
        <source>Totais por idade</source>
        <translation>Totals by age</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="272"/>
        <source>Idade</source>
        <translation>Age</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="285"/>
        <source>Mortos e condenados (fora dos totais a pagar)</source>
        <translation>Dead and condemned (outside the payable totals)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="288"/>
        <source>Nenhum.</source>
        <translation>None.</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="308"/>
        <source>Cabeças não pesadas (fora das médias): %1</source>
        <translation>Heads not weighed (outside the means): %1</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="322"/>
        <source>Pesador</source>
        <translation>Weigher</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="322"/>
        <source>Inspetor</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="161"/>
        <source>Histograma dos pesos das carcaças (kg)</source>
        <translation>Histogram of carcass weights (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="186"/>
        <source>Faixa (kg)</source>
        <translation>Range (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="187"/>
        <source>Cabeças</source>
        <translation>Heads</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="187"/>
        <source>Peso (kg)</source>
        <translation>Weight (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="188"/>
        <source>Média (kg)</source>
        <translation>Mean (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="337"/>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="341"/>
        <source>Pág. %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="382"/>
        <source>Nenhuma carcaça pesada.</source>
        <translation>No carcass weighed.</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="457"/>
        <source>Peso da carcaça (kg)</source>
        <translation>Carcass weight (kg)</translation>
    </message>
</context>
<context>
    <name>TF_CarcacaPesagem</name>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="19"/>
        <source>Gênero</source>
        <translation>Species</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="19"/>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="20"/>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="20"/>
        <source>Peso1</source>
        <translation>Weight1</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="21"/>
        <source>Peso2</source>
        <translation>Weight2</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="21"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="22"/>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="22"/>
        <source>Destino B</source>
        <translation>Destination B</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="23"/>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="23"/>
        <source>Classificação</source>
        <translation>Class</translation>
    </message>
</context>
</TS>
