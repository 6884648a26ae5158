<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>LotSheet</name>
    <message>
        <location filename="../src/carcass/sheet/LotSheet.cpp" line="80"/>
        <source>Lote %1 não encontrado.</source>
        <translation>No se encontró el lote %1.</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheet.cpp" line="185"/>
        <source>Mortos em viagem</source>
        <translation>Muertos en viaje</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheet.cpp" line="186"/>
        <source>Mortos em sequestro</source>
        <translation>Muertos en secuestro</translation>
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
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="216"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="41"/>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="266"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="42"/>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="265"/>
        <source>Classe</source>
        <translation>Clase</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="267"/>
        <source>Totais por destino (lado A)</source>
        <translation>Totales por destino (lado A)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="268"/>
        <source>Totais por destino (lado B)</source>
        <translation>Totales por destino (lado B)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="269"/>
        <source>Totais por qualidade</source>
        <translation>Totales por calidad</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="271"/>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="94"/>
        <source>Ficha do Lote</source>
        <translation>Ficha del Lote</translation>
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
        <translation>Destino</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="44"/>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="269"/>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="85"/>
        <source>Aberto</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="86"/>
        <source>Encerrado em %1</source>
        <translation>Cerrado el %1</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="87"/>
        <source>Encerrado em %1 por %2</source>
        <translation>Cerrado el %1 por %2</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="100"/>
        <source>Lote %1 – %2 – %3</source>
        <translation>Lote %1 – %2 – %3</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="112"/>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="114"/>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="116"/>
        <source>Lote:</source>
        <translation>Lote:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="117"/>
        <source>%1 (lote de compra %2, sequência %3)</source>
        <translation>%1 (lote de compra %2, secuencia %3)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="119"/>
        <source>Ordem de compra:</source>
        <translation>Orden de compra:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="121"/>
        <source>Pecuarista:</source>
        <translation>Ganadero:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="123"/>
        <source>Cabeças recebidas:</source>
        <translation>Cabezas recibidas:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="124"/>
        <source>Pesadas:</source>
        <translation>Pesadas:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="125"/>
        <source>Mortas:</source>
        <translation>Muertas:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="127"/>
        <source>Situação:</source>
        <translation>Situación:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="129"/>
        <source>Início da pesagem:</source>
        <translation>Inicio del pesaje:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="130"/>
        <source>Fim da pesagem:</source>
        <translation>Fin del pesaje:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="133"/>
        <source>Currais:</source>
        <translation>Corrales:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="143"/>
        <source>Cabeças a pagar:</source>
        <translation>Cabezas a pagar:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="144"/>
        <source>Peso:</source>
        <translation>Peso:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="145"/>
        <source>Arrobas:</source>
        <translation>Arrobas:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="146"/>
        <source>Não pesadas:</source>
        <translation>No pesadas:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="148"/>
        <source>Média:</source>
        <translation>Media:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="151"/>
        <source>Mínimo:</source>
        <translation>Mínimo:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="152"/>
        <source>Máximo:</source>
        <translation>Máximo:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="154"/>
        <source>Desvio padrão:</source>
        <translation>Desv. estándar:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="155"/>
        <source>Diferença A−B média:</source>
        <translation>Diferencia A−B media:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="157"/>
        <source>maior:</source>
        <translation>mayor:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="187"/>
        <source>Meias</source>
        <translation>Medias</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="211"/>
        <source>(não informado)</source>
        <translation>(no informado)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="265"/>
        <source>Totais por classe de peso</source>
        <translation>Totales por clase de peso</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="266"/>
        <source>Totais por espécie</source>
        <translation>Totales por especie</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="271"/>
        <source>Totais por tipificação da carcaça</source>
        <translation>Totales por tipificación de la canal</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="272"/>
        <source>Totais por idade</source>
        <translation>Totales por edad</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="272"/>
        <source>Idade</source>
        <translation>Edad</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="285"/>
        <source>Mortos e condenados (fora dos totais a pagar)</source>
        <translation>Muertos y decomisados (fuera de los totales a pagar)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="288"/>
        <source>Nenhum.</source>
        <translation>Ninguno.</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="308"/>
        <source>Cabeças não pesadas (fora das médias): %1</source>
        <translation>Cabezas no pesadas (fuera de las medias): %1</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="322"/>
        <source>Pesador</source>
        <translation>Pesador</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="322"/>
        <source>Inspetor</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="161"/>
        <source>Histograma dos pesos das carcaças (kg)</source>
        <translation>Histograma de los pesos de las canales (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="186"/>
        <source>Faixa (kg)</source>
        <translation>Rango (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="187"/>
        <source>Cabeças</source>
        <translation>Cabezas</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="187"/>
        <source>Peso (kg)</source>
        <translation>Peso (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="188"/>
        <source>Média (kg)</source>
        <translation>Promedio (kg)</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="337"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="341"/>
        <source>Pág. %1 de %2</source>
        <translation>Pág. %1 de %2</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="382"/>
        <source>Nenhuma carcaça pesada.</source>
        <translation>Ninguna canal pesada.</translation>
    </message>
    <message>
        <location filename="../src/carcass/sheet/LotSheetReport.cpp" line="457"/>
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
