<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>LotSheet</name>
    <message>
        <location filename="../src/carcass/LotSheet.cpp" line="95"/>
        <source>Lote %1 não encontrado.</source>
        <translation>No se encontró el lote %1.</translation>
    </message>
</context>
<context>
    <name>LotSheetReport</name>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="56"/>
        <source>Carcaça 1</source>
        <translation>Canal 1</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="57"/>
        <source>Peso 1</source>
        <translation>Peso 1</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="58"/>
        <source>Carcaça 2</source>
        <translation>Canal 2</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="59"/>
        <source>Peso 2</source>
        <translation>Peso 2</translation>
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
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="62"/>
        <location filename="../src/carcass/LotSheetReport.cpp" line="139"/>
        <source>Classe</source>
        <translation>Clase</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="63"/>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="92"/>
        <source>Ficha do Lote</source>
        <translation>Ficha del Lote</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="103"/>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="105"/>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="106"/>
        <source>Lote:</source>
        <translation>Lote:</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="107"/>
        <source>Fornecedor:</source>
        <translation>Proveedor:</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="109"/>
        <source>Cabeças recebidas:</source>
        <translation>Cabezas recibidas:</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="110"/>
        <source>Pesadas:</source>
        <translation>Pesadas:</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="111"/>
        <source>Mortas:</source>
        <translation>Muertas:</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="115"/>
        <source>Totais por classe de peso</source>
        <translation>Totales por clase de peso</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="116"/>
        <source>Totais por espécie</source>
        <translation>Totales por especie</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="118"/>
        <source>Histograma dos pesos das carcaças (kg)</source>
        <translation>Histograma de los pesos de las canales (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="139"/>
        <source>Faixa (kg)</source>
        <translation>Rango (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="139"/>
        <source>Cabeças</source>
        <translation>Cabezas</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="139"/>
        <source>Peso (kg)</source>
        <translation>Peso (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="140"/>
        <source>Média (kg)</source>
        <translation>Promedio (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="162"/>
        <source>(sem classe)</source>
        <translation>(sin clase)</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="213"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="217"/>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="243"/>
        <source>Nenhuma carcaça pesada.</source>
        <translation>Ninguna canal pesada.</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotSheetReport.cpp" line="325"/>
        <source>Peso da carcaça (kg)</source>
        <translation>Peso de la canal (kg)</translation>
    </message>
</context>
</TS>
