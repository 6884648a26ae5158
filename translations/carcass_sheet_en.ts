<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>LotSheet</name>
    <message>
        <location filename="../src/carcass/sheet/LotSheet.cpp" line="76"/>
        <source>Lote %1 não encontrado.</source>
        <translation>Lot %1 not found.</translation>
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
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="160"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="40"/>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="131"/>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="41"/>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="131"/>
        <source>Classe</source>
        <translation>Class</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="42"/>
        <source>Tipificação</source>
        <translation>Typification</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="74"/>
        <source>Ficha do Lote</source>
        <translation>Lot Sheet</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="80"/>
        <source>Lote %1 – %2 – %3</source>
        <translation>Lot %1 – %2 – %3</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="91"/>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="93"/>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="95"/>
        <source>Lote:</source>
        <translation>Lot:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="96"/>
        <source>%1 (lote de compra %2, sequência %3)</source>
        <translation>%1 (purchase lot %2, sequence %3)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="98"/>
        <source>Pecuarista:</source>
        <translation>Cattle Owner:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="100"/>
        <source>Cabeças recebidas:</source>
        <translation>Heads received:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="101"/>
        <source>Pesadas:</source>
        <translation>Weighed:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="102"/>
        <source>Mortas:</source>
        <translation>Dead:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="106"/>
        <source>Totais por classe de peso</source>
        <translation>Totals by weight class</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="107"/>
        <source>Totais por espécie</source>
        <translation>Totals by species</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="109"/>
        <source>Histograma dos pesos das carcaças (kg)</source>
        <translation>Histogram of carcass weights (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="131"/>
        <source>Faixa (kg)</source>
        <translation>Range (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="131"/>
        <source>Cabeças</source>
        <translation>Heads</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="131"/>
        <source>Peso (kg)</source>
        <translation>Weight (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="132"/>
        <source>Média (kg)</source>
        <translation>Mean (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="154"/>
        <source>(sem classe)</source>
        <translation>(no class)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="206"/>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="210"/>
        <source>Pág. %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="251"/>
        <source>Nenhuma carcaça pesada.</source>
        <translation>No carcass weighed.</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="326"/>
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
