<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ErrorTranslation</name>
    <message>
        <location filename="../src/errors/ErrorTranslation.cpp" line="90"/>
        <source>****** Mensagem Exibida ******</source>
        <translation>****** Message Shown ******</translation>
    </message>
    <message>
        <location filename="../src/errors/ErrorTranslation.cpp" line="92"/>
        <source>****** Mensagem Técnica ******</source>
        <translation>****** Technical Message ******</translation>
    </message>
</context>
<context>
    <name>InconsistencyReport</name>
    <message>
        <location filename="../src/errors/InconsistencyReport.cpp" line="17"/>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Inconsistencies List</translation>
    </message>
    <message>
        <location filename="../src/errors/InconsistencyReport.cpp" line="18"/>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <location filename="../src/errors/InconsistencyReport.cpp" line="20"/>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <location filename="../src/errors/InconsistencyReport.cpp" line="22"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../src/errors/InconsistencyReport.cpp" line="23"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/errors/InconsistencyReport.cpp" line="24"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../src/errors/InconsistencyReport.cpp" line="25"/>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/errors/InconsistencyReport.cpp" line="26"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../src/errors/InconsistencyReport.cpp" line="27"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/errors/InconsistencyReport.cpp" line="32"/>
        <source>Velor - Sistemas Corporativos - RB</source>
        <translation>Velor - Corporate Systems - RB</translation>
    </message>
    <message>
        <location filename="../src/errors/InconsistencyReport.cpp" line="33"/>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location filename="../src/errors/InconsistencyReport.cpp" line="34"/>
        <source>Pág.:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <location filename="../src/errors/TF_Erro.cpp" line="103"/>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <location filename="../src/errors/TF_Erro.cpp" line="104"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/errors/TF_Erro.cpp" line="105"/>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <location filename="../src/errors/TF_Erro.cpp" line="106"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../src/errors/TF_Erro.cpp" line="189"/>
        <source>A conexão com o banco de dados foi perdida.</source>
        <translation>The connection to the database was lost.</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../src/errors/TF_ProcessarContabilizacaoInconsistencia.cpp" line="28"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../src/errors/TF_ProcessarContabilizacaoInconsistencia.cpp" line="29"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/errors/TF_ProcessarContabilizacaoInconsistencia.cpp" line="30"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../src/errors/TF_ProcessarContabilizacaoInconsistencia.cpp" line="31"/>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/errors/TF_ProcessarContabilizacaoInconsistencia.cpp" line="32"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../src/errors/TF_ProcessarContabilizacaoInconsistencia.cpp" line="33"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/errors/TF_ProcessarContabilizacaoInconsistencia.cpp" line="136"/>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <location filename="../src/errors/TF_ProcessarContabilizacaoInconsistencia.cpp" line="137"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/errors/TF_ProcessarContabilizacaoInconsistencia.cpp" line="138"/>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
</context>
</TS>
