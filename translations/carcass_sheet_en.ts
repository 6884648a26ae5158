<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DaySheetCsv</name>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="45"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="45"/>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="45"/>
        <source>Lote de compra</source>
        <translation>Purchase lot</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="45"/>
        <source>Sequência</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="45"/>
        <source>Pecuarista</source>
        <translation>Cattle owner</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="46"/>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="60"/>
        <source>Cabeças</source>
        <translation>Heads</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="46"/>
        <source>Pesadas</source>
        <translation>Weighed</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="46"/>
        <source>Mortos</source>
        <translation>Dead</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="46"/>
        <source>Peso (kg)</source>
        <translation>Weight (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="46"/>
        <source>Arrobas</source>
        <translation>Arrobas</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="47"/>
        <source>Média (kg)</source>
        <translation>Mean (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="47"/>
        <source>Situação</source>
        <translation>State</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="52"/>
        <source>Encerrado</source>
        <translation>Closed</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="52"/>
        <source>Aberto</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="55"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="60"/>
        <source>Classe</source>
        <translation>Class</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="61"/>
        <source>Destino (lado A)</source>
        <translation>Destination (side A)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="61"/>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="62"/>
        <source>Meias</source>
        <translation>Halves</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="62"/>
        <source>Destino (lado B)</source>
        <translation>Destination (side B)</translation>
    </message>
</context>
<context>
    <name>DaySheetReport</name>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="15"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="16"/>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="17"/>
        <source>Pecuarista</source>
        <translation>Cattle owner</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="18"/>
        <source>Cabeças</source>
        <translation>Heads</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="19"/>
        <source>Pesadas</source>
        <translation>Weighed</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="20"/>
        <source>Mortos</source>
        <translation>Dead</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="21"/>
        <source>Peso (kg)</source>
        <translation>Weight (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="22"/>
        <source>@</source>
        <translation>@</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="23"/>
        <source>Média (kg)</source>
        <translation>Mean (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="24"/>
        <source>Situação</source>
        <translation>State</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="51"/>
        <source>Produção do Dia</source>
        <translation>Day&apos;s Production</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="54"/>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="56"/>
        <source>Data do abate:</source>
        <translation>Slaughter date:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="78"/>
        <source>Encerrado</source>
        <translation>Closed</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="78"/>
        <source>Aberto</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="89"/>
        <source>Total (lotes: %1)</source>
        <translation>Total (lots: %1)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="102"/>
        <source>Totais por classe de peso</source>
        <translation>Totals by weight class</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="102"/>
        <source>Classe</source>
        <translation>Class</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="104"/>
        <source>Totais por destino (lado A)</source>
        <translation>Totals by destination (side A)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="104"/>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="106"/>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="106"/>
        <source>Totais por destino (lado B)</source>
        <translation>Totals by destination (side B)</translation>
    </message>
</context>
<context>
    <name>LotSheet</name>
    <message>
        <location filename="../src/carcass/sheet/LotSheet.cpp" line="96"/>
        <source>Lote %1 não encontrado.</source>
        <translation>Lot %1 not found.</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheet.cpp" line="201"/>
        <source>Mortos em viagem</source>
        <translation>Dead in transport</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheet.cpp" line="202"/>
        <source>Mortos em sequestro</source>
        <translation>Dead in sequestration</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheet.cpp" line="303"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>LotSheetReport</name>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="25"/>
        <source>Carcaça 1</source>
        <translation>Carcass 1</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="26"/>
        <source>Peso 1</source>
        <translation>Weight 1</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="27"/>
        <source>Carcaça 2</source>
        <translation>Carcass 2</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="28"/>
        <source>Peso 2</source>
        <translation>Weight 2</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="29"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="31"/>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="192"/>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="32"/>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="191"/>
        <source>Classe</source>
        <translation>Class</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="193"/>
        <source>Totais por destino (lado A)</source>
        <translation>Totals by destination (side A)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="194"/>
        <source>Totais por destino (lado B)</source>
        <translation>Totals by destination (side B)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="195"/>
        <source>Totais por qualidade</source>
        <translation>Totals by quality</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="197"/>
        <source>Tipificação</source>
        <translation>Typification</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="84"/>
        <source>Ficha do Lote</source>
        <translation>Lot Sheet</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="30"/>
        <source>@</source>
        <translation>@</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="33"/>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="193"/>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="194"/>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="34"/>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="195"/>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="49"/>
        <source>Ficha do Lote %1 / %2, %3</source>
        <translation>Lot Sheet %1 / %2, %3</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="75"/>
        <source>Aberto</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="76"/>
        <source>Encerrado em %1</source>
        <translation>Closed on %1</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="77"/>
        <source>Encerrado em %1 por %2</source>
        <translation>Closed on %1 by %2</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="90"/>
        <source>Lote %1 – %2 – %3</source>
        <translation>Lot %1 – %2 – %3</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="102"/>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="104"/>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="106"/>
        <source>Lote:</source>
        <translation>Lot:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="107"/>
        <source>%1 (lote de compra %2, sequência %3)</source>
        <translation>%1 (purchase lot %2, sequence %3)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="109"/>
        <source>Ordem de compra:</source>
        <translation>Purchase order:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="111"/>
        <source>Pecuarista:</source>
        <translation>Cattle Owner:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="113"/>
        <source>Cabeças recebidas:</source>
        <translation>Heads received:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="114"/>
        <source>Pesadas:</source>
        <translation>Weighed:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="115"/>
        <source>Mortas:</source>
        <translation>Dead:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="117"/>
        <source>Situação:</source>
        <translation>State:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="119"/>
        <source>Início da pesagem:</source>
        <translation>Weighing start:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="120"/>
        <source>Fim da pesagem:</source>
        <translation>Weighing end:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="123"/>
        <source>Currais:</source>
        <translation>Pens:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="133"/>
        <source>Cabeças a pagar:</source>
        <translation>Payable heads:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="134"/>
        <source>Peso:</source>
        <translation>Weight:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="135"/>
        <source>Arrobas:</source>
        <translation>Arrobas:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="136"/>
        <source>Não pesadas:</source>
        <translation>Not weighed:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="138"/>
        <source>Média:</source>
        <translation>Mean:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="141"/>
        <source>Mínimo:</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="142"/>
        <source>Máximo:</source>
        <translation>Maximum:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="144"/>
        <source>Desvio padrão:</source>
        <translation>Std. deviation:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="145"/>
        <source>Diferença A−B média:</source>
        <translation>Mean A−B difference:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="147"/>
        <source>maior:</source>
        <translation>largest:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="191"/>
        <source>Totais por classe de peso</source>
        <translation>Totals by weight class</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="192"/>
        <source>Totais por espécie</source>
        <translation>Totals by species</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="197"/>
        <source>Totais por tipificação da carcaça</source>
        <translation>Totals by carcass typification</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="198"/>
        <source>Totais por idade</source>
        <translation>Totals by age</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="198"/>
        <source>Idade</source>
        <translation>Age</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="213"/>
        <source>Mortos e condenados (fora dos totais a pagar)</source>
        <translation>Dead and condemned (outside the payable totals)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="218"/>
        <source>Nenhum.</source>
        <translation>None.</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="241"/>
        <source>Cabeças não pesadas (fora das médias): %1</source>
        <translation>Heads not weighed (outside the means): %1</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="253"/>
        <source>Carcaças a conferir</source>
        <translation>Carcasses to check</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="257"/>
        <source>Nenhuma.</source>
        <translation>None.</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="278"/>
        <source>Pesador</source>
        <translation>Weigher</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="278"/>
        <source>Inspetor</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="151"/>
        <source>Histograma dos pesos das carcaças (kg)</source>
        <translation>Histogram of carcass weights (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="293"/>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="297"/>
        <source>Pág. %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="338"/>
        <source>Nenhuma carcaça pesada.</source>
        <translation>No carcass weighed.</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="413"/>
        <source>Peso da carcaça (kg)</source>
        <translation>Carcass weight (kg)</translation>
    </message>
</context>
<context>
    <name>SheetTotals</name>
    <message>
        <location filename="../src/carcass/sheet/SheetTotals.cpp" line="42"/>
        <source>Faixa (kg)</source>
        <translation>Range (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/SheetTotals.cpp" line="42"/>
        <source>Meias</source>
        <translation>Halves</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/SheetTotals.cpp" line="42"/>
        <source>Cabeças</source>
        <translation>Heads</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/SheetTotals.cpp" line="43"/>
        <source>Peso (kg)</source>
        <translation>Weight (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/SheetTotals.cpp" line="43"/>
        <source>@</source>
        <translation>@</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/SheetTotals.cpp" line="43"/>
        <source>Média (kg)</source>
        <translation>Mean (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/SheetTotals.cpp" line="64"/>
        <source>(não informado)</source>
        <translation>(not given)</translation>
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
