<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>LotSheet</name>
    <message>
        <source>Lote %1 não encontrado.</source>
        <translation>Lot %1 not found.</translation>
    </message>
</context>
<context>
    <name>LotSheetReport</name>
    <message>
        <source>Carcaça 1</source>
        <translation>Carcass 1</translation>
    </message>
    <message>
        <source>Peso 1</source>
        <translation>Weight 1</translation>
    </message>
    <message>
        <source>Carcaça 2</source>
        <translation>Carcass 2</translation>
    </message>
    <message>
        <source>Peso 2</source>
        <translation>Weight 2</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Typification</translation>
    </message>
    <message>
        <source>Ficha do Lote</source>
        <translation>Lot Sheet</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Lote:</source>
        <translation>Lot:</translation>
    </message>
    <message>
        <source>Fornecedor:</source>
        <translation>Supplier:</translation>
    </message>
    <message>
        <source>Cabeças recebidas:</source>
        <translation>Heads received:</translation>
    </message>
    <message>
        <source>Pesadas:</source>
        <translation>Weighed:</translation>
    </message>
    <message>
        <source>Mortas:</source>
        <translation>Dead:</translation>
    </message>
    <message>
        <source>Totais por classe de peso</source>
        <translation>Totals by weight class</translation>
    </message>
    <message>
        <source>Totais por espécie</source>
        <translation>Totals by species</translation>
    </message>
    <message>
        <source>Histograma dos pesos das carcaças (kg)</source>
        <translation>Histogram of carcass weights (kg)</translation>
    </message>
    <message>
        <source>Faixa (kg)</source>
        <translation>Range (kg)</translation>
    </message>
    <message>
        <source>Cabeças</source>
        <translation>Heads</translation>
    </message>
    <message>
        <source>Peso (kg)</source>
        <translation>Weight (kg)</translation>
    </message>
    <message>
        <source>Média (kg)</source>
        <translation>Mean (kg)</translation>
    </message>
    <message>
        <source>(sem classe)</source>
        <translation>(no class)</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Nenhuma carcaça pesada.</source>
        <translation>No carcass weighed.</translation>
    </message>
    <message>
        <source>Peso da carcaça (kg)</source>
        <translation>Carcass weight (kg)</translation>
    </message>
</context>
</TS>
