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
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="150"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="40"/>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="121"/>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="41"/>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="121"/>
        <source>Classe</source>
        <translation>Class</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="42"/>
        <source>Tipificação</source>
        <translation>Typification</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="72"/>
        <source>Ficha do Lote</source>
        <translation>Lot Sheet</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="84"/>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="86"/>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="87"/>
        <source>Lote:</source>
        <translation>Lot:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="88"/>
        <source>Pecuarista:</source>
        <translation>Cattle Owner:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="90"/>
        <source>Cabeças recebidas:</source>
        <translation>Heads received:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="91"/>
        <source>Pesadas:</source>
        <translation>Weighed:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="92"/>
        <source>Mortas:</source>
        <translation>Dead:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="96"/>
        <source>Totais por classe de peso</source>
        <translation>Totals by weight class</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="97"/>
        <source>Totais por espécie</source>
        <translation>Totals by species</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="99"/>
        <source>Histograma dos pesos das carcaças (kg)</source>
        <translation>Histogram of carcass weights (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="121"/>
        <source>Faixa (kg)</source>
        <translation>Range (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="121"/>
        <source>Cabeças</source>
        <translation>Heads</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="121"/>
        <source>Peso (kg)</source>
        <translation>Weight (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="122"/>
        <source>Média (kg)</source>
        <translation>Mean (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="144"/>
        <source>(sem classe)</source>
        <translation>(no class)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="196"/>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="200"/>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="242"/>
        <source>Nenhuma carcaça pesada.</source>
        <translation>No carcass weighed.</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="317"/>
        <source>Peso da carcaça (kg)</source>
        <translation>Carcass weight (kg)</translation>
    </message>
</context>
<context>
    <name>TF_CarcacaPesagem</name>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="18"/>
        <source>Gênero</source>
        <translation>Species</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="18"/>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="19"/>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="19"/>
        <source>Peso1</source>
        <translation>Weight1</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="20"/>
        <source>Peso2</source>
        <translation>Weight2</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="20"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="21"/>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="21"/>
        <source>Destino B</source>
        <translation>Destination B</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="22"/>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="22"/>
        <source>Classificação</source>
        <translation>Class</translation>
    </message>
</context>
</TS>
