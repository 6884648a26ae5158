<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>LotSheet</name>
    <message>
        <source>Lote %1 não encontrado.</source>
        <translation>No se encontró el lote %1.</translation>
    </message>
</context>
<context>
    <name>LotSheetReport</name>
    <message>
        <source>Carcaça 1</source>
        <translation>Canal 1</translation>
    </message>
    <message>
        <source>Peso 1</source>
        <translation>Peso 1</translation>
    </message>
    <message>
        <source>Carcaça 2</source>
        <translation>Canal 2</translation>
    </message>
    <message>
        <source>Peso 2</source>
        <translation>Peso 2</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <source>Ficha do Lote</source>
        <translation>Ficha del Lote</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Lote:</source>
        <translation>Lote:</translation>
    </message>
    <message>
        <source>Fornecedor:</source>
        <translation>Proveedor:</translation>
    </message>
    <message>
        <source>Cabeças recebidas:</source>
        <translation>Cabezas recibidas:</translation>
    </message>
    <message>
        <source>Pesadas:</source>
        <translation>Pesadas:</translation>
    </message>
    <message>
        <source>Mortas:</source>
        <translation>Muertas:</translation>
    </message>
    <message>
        <source>Totais por classe de peso</source>
        <translation>Totales por clase de peso</translation>
    </message>
    <message>
        <source>Totais por espécie</source>
        <translation>Totales por especie</translation>
    </message>
    <message>
        <source>Histograma dos pesos das carcaças (kg)</source>
        <translation>Histograma de los pesos de las canales (kg)</translation>
    </message>
    <message>
        <source>Faixa (kg)</source>
        <translation>Rango (kg)</translation>
    </message>
    <message>
        <source>Cabeças</source>
        <translation>Cabezas</translation>
    </message>
    <message>
        <source>Peso (kg)</source>
        <translation>Peso (kg)</translation>
    </message>
    <message>
        <source>Média (kg)</source>
        <translation>Promedio (kg)</translation>
    </message>
    <message>
        <source>(sem classe)</source>
        <translation>(sin clase)</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
    <message>
        <source>Nenhuma carcaça pesada.</source>
        <translation>Ninguna canal pesada.</translation>
    </message>
    <message>
        <source>Peso da carcaça (kg)</source>
        <translation>Peso de la canal (kg)</translation>
    </message>
</context>
</TS>
