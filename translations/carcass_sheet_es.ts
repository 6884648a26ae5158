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
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="160"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="40"/>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="131"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="41"/>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="131"/>
        <source>Classe</source>
        <translation>Clase</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="42"/>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="74"/>
        <source>Ficha do Lote</source>
        <translation>Ficha del Lote</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="80"/>
        <source>Lote %1 – %2 – %3</source>
        <translation>Lote %1 – %2 – %3</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="91"/>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="93"/>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="95"/>
        <source>Lote:</source>
        <translation>Lote:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="96"/>
        <source>%1 (lote de compra %2, sequência %3)</source>
        <translation>%1 (lote de compra %2, secuencia %3)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="98"/>
        <source>Pecuarista:</source>
        <translation>Ganadero:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="100"/>
        <source>Cabeças recebidas:</source>
        <translation>Cabezas recibidas:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="101"/>
        <source>Pesadas:</source>
        <translation>Pesadas:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="102"/>
        <source>Mortas:</source>
        <translation>Muertas:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="106"/>
        <source>Totais por classe de peso</source>
        <translation>Totales por clase de peso</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="107"/>
        <source>Totais por espécie</source>
        <translation>Totales por especie</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="109"/>
        <source>Histograma dos pesos das carcaças (kg)</source>
        <translation>Histograma de los pesos de las canales (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="131"/>
        <source>Faixa (kg)</source>
        <translation>Rango (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="131"/>
        <source>Cabeças</source>
        <translation>Cabezas</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="131"/>
        <source>Peso (kg)</source>
        <translation>Peso (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="132"/>
        <source>Média (kg)</source>
        <translation>Promedio (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="154"/>
        <source>(sem classe)</source>
        <translation>(sin clase)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="206"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="210"/>
        <source>Pág. %1 de %2</source>
        <translation>Pág. %1 de %2</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="251"/>
        <source>Nenhuma carcaça pesada.</source>
        <translation>Ninguna canal pesada.</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="326"/>
        <source>Peso da carcaça (kg)</source>
        <translation>Peso de la canal (kg)</translation>
    </message>
</context>
<context>
    <name>TF_CarcacaPesagem</name>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="19"/>
        <source>Gênero</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="19"/>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="20"/>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="20"/>
        <source>Peso1</source>
        <translation>Peso1</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="21"/>
        <source>Peso2</source>
        <translation>Peso2</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="21"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="22"/>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="22"/>
        <source>Destino B</source>
        <translation>Destino B</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="23"/>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/WeighingGridCsv.cpp" line="23"/>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
</context>
</TS>
