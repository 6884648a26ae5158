<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ImportConfigChecks</name>
    <message>
        <location filename="../src/carcass/ImportConfigChecks.cpp" line="56"/>
        <source>Atenção! Gênero não Localizado!</source>
        <translation>¡Atención! ¡Género no Encontrado!</translation>
    </message>
    <message>
        <location filename="../src/carcass/ImportConfigChecks.cpp" line="60"/>
        <source>Atenção! Este gênero %1 está inativado no sistema!</source>
        <translation>¡Atención! ¡Este género %1 está inactivado en el sistema!</translation>
    </message>
    <message>
        <location filename="../src/carcass/ImportConfigChecks.cpp" line="81"/>
        <source>Atenção! Idade não localizada no sistema!</source>
        <translation>¡Atención! ¡Edad no encontrada en el sistema!</translation>
    </message>
    <message>
        <location filename="../src/carcass/ImportConfigChecks.cpp" line="102"/>
        <source>Endereço Inválido!</source>
        <translation>¡Dirección Inválida!</translation>
    </message>
    <message>
        <location filename="../src/carcass/ImportConfigChecks.cpp" line="122"/>
        <source>Tipificação Inválida!</source>
        <translation>¡Tipificación Inválida!</translation>
    </message>
</context>
<context>
    <name>TF_CarcacaPesagemConfigurar</name>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="379"/>
        <source>Carcaça Pesagem - Configurar</source>
        <translation>Pesaje de Canales - Configurar</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="386"/>
        <source>Formato do Arquivo</source>
        <translation>Formato del Archivo</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="387"/>
        <source>Campos de Tamanho Fixo</source>
        <translation>Campos de Tamaño Fijo</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="388"/>
        <source>Campos Separados por Vírgula (CSV)</source>
        <translation>Campos Separados por Coma (CSV)</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="389"/>
        <source>Validar Quantidade Importada x Recebida</source>
        <translation>Validar Cantidad Importada x Recibida</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="390"/>
        <source>Valores Padrão</source>
        <translation>Valores Predeterminados</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="391"/>
        <source>Campos</source>
        <translation>Campos</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="392"/>
        <source>Reclassificação</source>
        <translation>Reclasificación</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="394"/>
        <source>Gênero</source>
        <translation>Género</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="395"/>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="396"/>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="397"/>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="398"/>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="411"/>
        <source>Idade</source>
        <translation>Edad</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="399"/>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="400"/>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="402"/>
        <source>Importar</source>
        <translation>Importar</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="403"/>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="404"/>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="407"/>
        <source>Posição</source>
        <translation>Posición</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="405"/>
        <source>Inicial</source>
        <translation>Inicial</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="406"/>
        <source>Final</source>
        <translation>Final</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="409"/>
        <source>Reclassificar Idade dos animais selecionados com cronologia abaixo de </source>
        <translation>Reclasificar Edad de los animales seleccionados con cronología inferior a </translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="410"/>
        <source>meses para:</source>
        <translation>meses a:</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="412"/>
        <source>Reclassificar Espécie Fêmea</source>
        <translation>Reclasificar Especie Hembra</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="413"/>
        <source>Reclassificar Espécie Macho</source>
        <translation>Reclasificar Especie Macho</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="415"/>
        <source>Animais com cronologia acima de </source>
        <translation>Animales con cronología superior a </translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="416"/>
        <source>meses</source>
        <translation>meses</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="417"/>
        <source>Espécie Origem</source>
        <translation>Especie Origen</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="418"/>
        <source>Espécie Destino</source>
        <translation>Especie Destino</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="421"/>
        <source>Pesquisa (F3)</source>
        <translation>Búsqueda (F3)</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="426"/>
        <source>A empresa não tem configuração de importação de carcaças. Ela é criada pelo banco de dados: peça ao administrador do sistema.</source>
        <translation>La empresa no tiene configuración de importación de canales. La crea la base de datos: pídala al administrador del sistema.</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemConfigurar.cpp" line="550"/>
        <source>A pesquisa não está disponível.</source>
        <translation>La búsqueda no está disponible.</translation>
    </message>
</context>
</TS>
