<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ImportConfigChecks</name>
    <message>
        <location filename="../src/carcass/ImportConfigChecks.cpp" line="56"/>
        <source>Atenção! Gênero não Localizado!</source>
        <translation>Attention! Species not Found!</translation>
    </message>
    <message>
        <location filename="../src/carcass/ImportConfigChecks.cpp" line="60"/>
        <source>Atenção! Este gênero %1 está inativado no sistema!</source>
        <translation>Attention! This species %1 is inactivated in the system!</translation>
    </message>
    <message>
        <location filename="../src/carcass/ImportConfigChecks.cpp" line="81"/>
        <source>Atenção! Idade não localizada no sistema!</source>
        <translation>Attention! Age not found in the system!</translation>
    </message>
    <message>
        <location filename="../src/carcass/ImportConfigChecks.cpp" line="102"/>
        <source>Endereço Inválido!</source>
        <translation>Invalid Address!</translation>
    </message>
    <message>
        <location filename="../src/carcass/ImportConfigChecks.cpp" line="122"/>
        <source>Tipificação Inválida!</source>
        <translation>Invalid Typification!</translation>
    </message>
</context>
<context>
    <name>TF_CarcacaPesagemConfigurar</name>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="379"/>
        <source>Carcaça Pesagem - Configurar</source>
        <translation>Carcass Weighing - Configure</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="386"/>
        <source>Formato do Arquivo</source>
        <translation>File Format</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="387"/>
        <source>Campos de Tamanho Fixo</source>
        <translation>Fixed Width Fields</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="388"/>
        <source>Campos Separados por Vírgula (CSV)</source>
        <translation>Comma Separated Fields (CSV)</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="389"/>
        <source>Validar Quantidade Importada x Recebida</source>
        <translation>Validate Imported x Received Quantity</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="390"/>
        <source>Valores Padrão</source>
        <translation>Default Values</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="391"/>
        <source>Campos</source>
        <translation>Fields</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="392"/>
        <source>Reclassificação</source>
        <translation>Reclassification</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="394"/>
        <source>Gênero</source>
        <translation>Species</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="395"/>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="396"/>
        <source>Tipificação</source>
        <translation>Typification</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="397"/>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="398"/>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="411"/>
        <source>Idade</source>
        <translation>Age</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="399"/>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="400"/>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="402"/>
        <source>Importar</source>
        <translation>Import</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="403"/>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="404"/>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="407"/>
        <source>Posição</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="405"/>
        <source>Inicial</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="406"/>
        <source>Final</source>
        <translation>End</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="409"/>
        <source>Reclassificar Idade dos animais selecionados com cronologia abaixo de </source>
        <translation>Reclassify the Age of the selected animals with a chronology below </translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="410"/>
        <source>meses para:</source>
        <translation>months to:</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="412"/>
        <source>Reclassificar Espécie Fêmea</source>
        <translation>Reclassify Female Species</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="413"/>
        <source>Reclassificar Espécie Macho</source>
        <translation>Reclassify Male Species</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="415"/>
        <source>Animais com cronologia acima de </source>
        <translation>Animals with a chronology above </translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="416"/>
        <source>meses</source>
        <translation>months</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="417"/>
        <source>Espécie Origem</source>
        <translation>Origin Species</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="418"/>
        <source>Espécie Destino</source>
        <translation>Destination Species</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="421"/>
        <source>Pesquisa (F3)</source>
        <translation>Search (F3)</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="426"/>
        <source>A empresa não tem configuração de importação de carcaças. Ela é criada pelo banco de dados: peça ao administrador do sistema.</source>
        <translation>The company has no carcass import configuration. It is created by the database: ask the system administrator.</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="550"/>
        <source>A pesquisa não está disponível.</source>
        <translation>The search is not available.</translation>
    </message>
</context>
</TS>
