<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ErrorTranslation</name>
    <message>
        <location filename="../src/errors/ErrorTranslation.cpp" line="90"/>
        <source>****** Mensagem Exibida ******</source>
        <translation>****** Mensaje Mostrado ******</translation>
    </message>
    <message>
        <location filename="../src/errors/ErrorTranslation.cpp" line="92"/>
        <source>****** Mensagem Técnica ******</source>
        <translation>****** Mensaje Técnico ******</translation>
    </message>
</context>
<context>
    <name>InconsistencyReport</name>
    <message>
        <location filename="../src/errors/InconsistencyReport.cpp" line="17"/>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de Inconsistencias de Contabilización</translation>
    </message>
    <message>
        <location filename="../src/errors/InconsistencyReport.cpp" line="18"/>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location filename="../src/errors/InconsistencyReport.cpp" line="20"/>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <location filename="../src/errors/InconsistencyReport.cpp" line="22"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../src/errors/InconsistencyReport.cpp" line="23"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../src/errors/InconsistencyReport.cpp" line="24"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location filename="../src/errors/InconsistencyReport.cpp" line="25"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../src/errors/InconsistencyReport.cpp" line="26"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location filename="../src/errors/InconsistencyReport.cpp" line="27"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../src/errors/InconsistencyReport.cpp" line="32"/>
        <source>Velor - Sistemas Corporativos - RB</source>
        <translation>Velor - Sistemas Corporativos - RB</translation>
    </message>
    <message>
        <location filename="../src/errors/InconsistencyReport.cpp" line="33"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location filename="../src/errors/InconsistencyReport.cpp" line="34"/>
        <source>Pág.:</source>
        <translation>Pág.:</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <location filename="../src/errors/TF_Erro.cpp" line="103"/>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location filename="../src/errors/TF_Erro.cpp" line="104"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../src/errors/TF_Erro.cpp" line="105"/>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <location filename="../src/errors/TF_Erro.cpp" line="106"/>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../src/errors/TF_Erro.cpp" line="189"/>
        <source>A conexão com o banco de dados foi perdida.</source>
        <translation>Se perdió la conexión con la base de datos.</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../src/errors/TF_ProcessarContabilizacaoInconsistencia.cpp" line="28"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../src/errors/TF_ProcessarContabilizacaoInconsistencia.cpp" line="29"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../src/errors/TF_ProcessarContabilizacaoInconsistencia.cpp" line="30"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location filename="../src/errors/TF_ProcessarContabilizacaoInconsistencia.cpp" line="31"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../src/errors/TF_ProcessarContabilizacaoInconsistencia.cpp" line="32"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location filename="../src/errors/TF_ProcessarContabilizacaoInconsistencia.cpp" line="33"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../src/errors/TF_ProcessarContabilizacaoInconsistencia.cpp" line="136"/>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <location filename="../src/errors/TF_ProcessarContabilizacaoInconsistencia.cpp" line="137"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../src/errors/TF_ProcessarContabilizacaoInconsistencia.cpp" line="138"/>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
</context>
</TS>
