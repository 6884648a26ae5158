<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>LotSheet</name>
    <message>
        <location filename="../src/carcass/LotSheet.cpp" line="95"/>
        <source>Lote %1 não encontrado.</source>
        <translation>Lot %1 not found.</translation>
    </message>
</context>
<context>
    <name>LotSheetReport</name>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="56"/>
        <source>Carcaça 1</source>
        <translation>Carcass 1</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="57"/>
        <source>Peso 1</source>
        <translation>Weight 1</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="58"/>
        <source>Carcaça 2</source>
        <translation>Carcass 2</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="59"/>
        <source>Peso 2</source>
        <translation>Weight 2</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="60"/>
        <location filename="../src/carcass/LotSheetReport.cpp" line="168"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="61"/>
        <location filename="../src/carcass/LotSheetReport.cpp" line="139"/>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="62"/>
        <location filename="../src/carcass/LotSheetReport.cpp" line="139"/>
        <source>Classe</source>
        <translation>Class</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="63"/>
        <source>Tipificação</source>
        <translation>Typification</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="92"/>
        <source>Ficha do Lote</source>
        <translation>Lot Sheet</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="103"/>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="105"/>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="106"/>
        <source>Lote:</source>
        <translation>Lot:</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="107"/>
        <source>Fornecedor:</source>
        <translation>Supplier:</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="109"/>
        <source>Cabeças recebidas:</source>
        <translation>Heads received:</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="110"/>
        <source>Pesadas:</source>
        <translation>Weighed:</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="111"/>
        <source>Mortas:</source>
        <translation>Dead:</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="115"/>
        <source>Totais por classe de peso</source>
        <translation>Totals by weight class</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="116"/>
        <source>Totais por espécie</source>
        <translation>Totals by species</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="118"/>
        <source>Histograma dos pesos das carcaças (kg)</source>
        <translation>Histogram of carcass weights (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="139"/>
        <source>Faixa (kg)</source>
        <translation>Range (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="139"/>
        <source>Cabeças</source>
        <translation>Heads</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="139"/>
        <source>Peso (kg)</source>
        <translation>Weight (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="140"/>
        <source>Média (kg)</source>
        <translation>Mean (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="162"/>
        <source>(sem classe)</source>
        <translation>(no class)</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="213"/>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="217"/>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="243"/>
        <source>Nenhuma carcaça pesada.</source>
        <translation>No carcass weighed.</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="325"/>
        <source>Peso da carcaça (kg)</source>
        <translation>Carcass weight (kg)</translation>
    </message>
</context>
</TS>
