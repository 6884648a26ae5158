<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>LotSheet</name>
    <message>
        <location filename="../src/carcass/sheet/LotSheet.cpp" line="76"/>
        <source>Lote %1 não encontrado.</source>
        <translation>No se encontró el lote %1.</translation>
    </message>
</context>
<context>
    <name>LotSheetReport</name>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="35"/>
        <source>Carcaça 1</source>
        <translation>Canal 1</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="36"/>
        <source>Peso 1</source>
        <translation>Peso 1</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="37"/>
        <source>Carcaça 2</source>
        <translation>Canal 2</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="38"/>
        <source>Peso 2</source>
        <translation>Peso 2</translation>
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
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="41"/>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="121"/>
        <source>Classe</source>
        <translation>Clase</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="42"/>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="72"/>
        <source>Ficha do Lote</source>
        <translation>Ficha del Lote</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="84"/>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="86"/>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="87"/>
        <source>Lote:</source>
        <translation>Lote:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="88"/>
        <source>Pecuarista:</source>
        <translation>Ganadero:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="90"/>
        <source>Cabeças recebidas:</source>
        <translation>Cabezas recibidas:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="91"/>
        <source>Pesadas:</source>
        <translation>Pesadas:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="92"/>
        <source>Mortas:</source>
        <translation>Muertas:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="96"/>
        <source>Totais por classe de peso</source>
        <translation>Totales por clase de peso</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="97"/>
        <source>Totais por espécie</source>
        <translation>Totales por especie</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="99"/>
        <source>Histograma dos pesos das carcaças (kg)</source>
        <translation>Histograma de los pesos de las canales (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="121"/>
        <source>Faixa (kg)</source>
        <translation>Rango (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="121"/>
        <source>Cabeças</source>
        <translation>Cabezas</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="121"/>
        <source>Peso (kg)</source>
        <translation>Peso (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="122"/>
        <source>Média (kg)</source>
        <translation>Promedio (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="144"/>
        <source>(sem classe)</source>
        <translation>(sin clase)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="196"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="200"/>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="242"/>
        <source>Nenhuma carcaça pesada.</source>
        <translation>Ninguna canal pesada.</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="317"/>
        <source>Peso da carcaça (kg)</source>
        <translation>Peso de la canal (kg)</translation>
    </message>
</context>
<context>
    <name>TF_CarcacaPesagem</name>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="18"/>
        <source>Gênero</source>
        <translation>Género</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="18"/>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="19"/>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="19"/>
        <source>Peso1</source>
        <translation>Peso1</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="20"/>
        <source>Peso2</source>
        <translation>Peso2</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="20"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="21"/>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="21"/>
        <source>Destino B</source>
        <translation>Destino B</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="22"/>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="22"/>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
</context>
</TS>
