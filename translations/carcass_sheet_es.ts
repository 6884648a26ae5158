<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DaySheetCsv</name>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="45"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="45"/>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="45"/>
        <source>Lote de compra</source>
        <translation>Lote de compra</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="45"/>
        <source>Sequência</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="45"/>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="46"/>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="60"/>
        <source>Cabeças</source>
        <translation>Cabezas</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="46"/>
        <source>Pesadas</source>
        <translation>Pesadas</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="46"/>
        <source>Mortos</source>
        <translation>Muertos</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="46"/>
        <source>Peso (kg)</source>
        <translation>Peso (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="46"/>
        <source>Arrobas</source>
        <translation>Arrobas</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="47"/>
        <source>Média (kg)</source>
        <translation>Promedio (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="47"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="52"/>
        <source>Encerrado</source>
        <translation>Cerrado</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="52"/>
        <source>Aberto</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="55"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="60"/>
        <source>Classe</source>
        <translation>Clase</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="61"/>
        <source>Destino (lado A)</source>
        <translation>Destino (lado A)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="61"/>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="62"/>
        <source>Meias</source>
        <translation>Medias</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetCsv.cpp" line="62"/>
        <source>Destino (lado B)</source>
        <translation>Destino (lado B)</translation>
    </message>
</context>
<context>
    <name>DaySheetReport</name>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="15"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="16"/>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="17"/>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="18"/>
        <source>Cabeças</source>
        <translation>Cabezas</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="19"/>
        <source>Pesadas</source>
        <translation>Pesadas</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="20"/>
        <source>Mortos</source>
        <translation>Muertos</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="21"/>
        <source>Peso (kg)</source>
        <translation>Peso (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="22"/>
        <source>@</source>
        <translation>@</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="23"/>
        <source>Média (kg)</source>
        <translation>Media (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="24"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="51"/>
        <source>Produção do Dia</source>
        <translation>Producción del Día</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="54"/>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="56"/>
        <source>Data do abate:</source>
        <translation>Fecha de faena:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="78"/>
        <source>Encerrado</source>
        <translation>Cerrado</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="78"/>
        <source>Aberto</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="89"/>
        <source>Total (lotes: %1)</source>
        <translation>Total (lotes: %1)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="102"/>
        <source>Totais por classe de peso</source>
        <translation>Totales por clase de peso</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="102"/>
        <source>Classe</source>
        <translation>Clase</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="104"/>
        <source>Totais por destino (lado A)</source>
        <translation>Totales por destino (lado A)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="104"/>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="106"/>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/DaySheetReport.cpp" line="106"/>
        <source>Totais por destino (lado B)</source>
        <translation>Totales por destino (lado B)</translation>
    </message>
</context>
<context>
    <name>LotSheet</name>
    <message>
        <location filename="../src/carcass/sheet/LotSheet.cpp" line="96"/>
        <source>Lote %1 não encontrado.</source>
        <translation>No se encontró el lote %1.</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheet.cpp" line="201"/>
        <source>Mortos em viagem</source>
        <translation>Muertos en viaje</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheet.cpp" line="202"/>
        <source>Mortos em sequestro</source>
        <translation>Muertos en secuestro</translation>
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
        <translation>Canal 1</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="26"/>
        <source>Peso 1</source>
        <translation>Peso 1</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="27"/>
        <source>Carcaça 2</source>
        <translation>Canal 2</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="28"/>
        <source>Peso 2</source>
        <translation>Peso 2</translation>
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
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="32"/>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="191"/>
        <source>Classe</source>
        <translation>Clase</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="193"/>
        <source>Totais por destino (lado A)</source>
        <translation>Totales por destino (lado A)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="194"/>
        <source>Totais por destino (lado B)</source>
        <translation>Totales por destino (lado B)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="195"/>
        <source>Totais por qualidade</source>
        <translation>Totales por calidad</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="197"/>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="84"/>
        <source>Ficha do Lote</source>
        <translation>Ficha del Lote</translation>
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
        <translation>Destino</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="34"/>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="195"/>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="49"/>
        <source>Ficha do Lote %1 / %2, %3</source>
        <translation>Ficha del Lote %1 / %2, %3</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="75"/>
        <source>Aberto</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="76"/>
        <source>Encerrado em %1</source>
        <translation>Cerrado el %1</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="77"/>
        <source>Encerrado em %1 por %2</source>
        <translation>Cerrado el %1 por %2</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="90"/>
        <source>Lote %1 – %2 – %3</source>
        <translation>Lote %1 – %2 – %3</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="102"/>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="104"/>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="106"/>
        <source>Lote:</source>
        <translation>Lote:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="107"/>
        <source>%1 (lote de compra %2, sequência %3)</source>
        <translation>%1 (lote de compra %2, secuencia %3)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="109"/>
        <source>Ordem de compra:</source>
        <translation>Orden de compra:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="111"/>
        <source>Pecuarista:</source>
        <translation>Ganadero:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="113"/>
        <source>Cabeças recebidas:</source>
        <translation>Cabezas recibidas:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="114"/>
        <source>Pesadas:</source>
        <translation>Pesadas:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="115"/>
        <source>Mortas:</source>
        <translation>Muertas:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="117"/>
        <source>Situação:</source>
        <translation>Situación:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="119"/>
        <source>Início da pesagem:</source>
        <translation>Inicio del pesaje:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="120"/>
        <source>Fim da pesagem:</source>
        <translation>Fin del pesaje:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="123"/>
        <source>Currais:</source>
        <translation>Corrales:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="133"/>
        <source>Cabeças a pagar:</source>
        <translation>Cabezas a pagar:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="134"/>
        <source>Peso:</source>
        <translation>Peso:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="135"/>
        <source>Arrobas:</source>
        <translation>Arrobas:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="136"/>
        <source>Não pesadas:</source>
        <translation>No pesadas:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="138"/>
        <source>Média:</source>
        <translation>Media:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="141"/>
        <source>Mínimo:</source>
        <translation>Mínimo:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="142"/>
        <source>Máximo:</source>
        <translation>Máximo:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="144"/>
        <source>Desvio padrão:</source>
        <translation>Desv. estándar:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="145"/>
        <source>Diferença A−B média:</source>
        <translation>Diferencia A−B media:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="147"/>
        <source>maior:</source>
        <translation>mayor:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="191"/>
        <source>Totais por classe de peso</source>
        <translation>Totales por clase de peso</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="192"/>
        <source>Totais por espécie</source>
        <translation>Totales por especie</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="197"/>
        <source>Totais por tipificação da carcaça</source>
        <translation>Totales por tipificación de la canal</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="198"/>
        <source>Totais por idade</source>
        <translation>Totales por edad</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="198"/>
        <source>Idade</source>
        <translation>Edad</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="213"/>
        <source>Mortos e condenados (fora dos totais a pagar)</source>
        <translation>Muertos y decomisados (fuera de los totales a pagar)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="218"/>
        <source>Nenhum.</source>
        <translation>Ninguno.</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="241"/>
        <source>Cabeças não pesadas (fora das médias): %1</source>
        <translation>Cabezas no pesadas (fuera de las medias): %1</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="253"/>
        <source>Carcaças a conferir</source>
        <translation>Canales a revisar</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="257"/>
        <source>Nenhuma.</source>
        <translation>Ninguna.</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="278"/>
        <source>Pesador</source>
        <translation>Pesador</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="278"/>
        <source>Inspetor</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="151"/>
        <source>Histograma dos pesos das carcaças (kg)</source>
        <translation>Histograma de los pesos de las canales (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="293"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="297"/>
        <source>Pág. %1 de %2</source>
        <translation>Pág. %1 de %2</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="338"/>
        <source>Nenhuma carcaça pesada.</source>
        <translation>Ninguna canal pesada.</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="413"/>
        <source>Peso da carcaça (kg)</source>
        <translation>Peso de la canal (kg)</translation>
    </message>
</context>
<context>
    <name>SheetTotals</name>
    <message>
        <location filename="../src/carcass/sheet/SheetTotals.cpp" line="42"/>
        <source>Faixa (kg)</source>
        <translation>Rango (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/SheetTotals.cpp" line="42"/>
        <source>Meias</source>
        <translation>Medias</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/SheetTotals.cpp" line="42"/>
        <source>Cabeças</source>
        <translation>Cabezas</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/SheetTotals.cpp" line="43"/>
        <source>Peso (kg)</source>
        <translation>Peso (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/SheetTotals.cpp" line="43"/>
        <source>@</source>
        <translation>@</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/SheetTotals.cpp" line="43"/>
        <source>Média (kg)</source>
        <translation>Promedio (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/SheetTotals.cpp" line="64"/>
        <source>(não informado)</source>
        <translation>(no informado)</translation>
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
