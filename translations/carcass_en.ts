<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ImportUndo</name>
    <message>
        <location filename="../src/carcass/ImportUndo.cpp" line="15"/>
        <source>Atenção! Lote Encerrado, não é possível desfazer a importação do arquivo</source>
        <translation>Attention! Closed lot, the file import cannot be undone</translation>
    </message>
    <message>
        <location filename="../src/carcass/ImportUndo.cpp" line="16"/>
        <source>Confirma a exclusão das Carcaças Importadas? </source>
        <translation>Delete the imported carcasses? </translation>
    </message>
</context>
<context>
    <name>LotEntry</name>
    <message>
        <location filename="../src/carcass/LotEntry.cpp" line="29"/>
        <source>Operação não permitida!</source>
        <translation>Operation not allowed!</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotEntry.cpp" line="30"/>
        <source>É necessário fazer a escala de abate antes da pesagem.</source>
        <translation>The slaughter schedule must be made before weighing.</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotEntry.cpp" line="33"/>
        <source>Lote não encontrado, para a data de abate informada!</source>
        <translation>Lot not found for the slaughter date given!</translation>
    </message>
</context>
<context>
    <name>TF_CarcacaPesagem</name>
    <message>
        <source>A correção de peso não pôde ser gravada. Deseja descartá-la e sair?</source>
        <translation>The weight correction could not be saved. Discard it and leave?</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="323"/>
        <source>Carcaça Pesagem</source>
        <translation>Carcass Weighing</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="326"/>
        <source>E&amp;xclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="328"/>
        <source>Carrega o lote</source>
        <translation>Loads the lot</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="330"/>
        <source>&amp;Gerar Carcaças</source>
        <translation>&amp;Generate Carcasses</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="332"/>
        <source>&amp;Configurar Importação</source>
        <translation>&amp;Import Settings</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="333"/>
        <source>Pesquisa o lote (F3)</source>
        <translation>Search the lot (F3)</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="336"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="337"/>
        <source>Data do Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="338"/>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="339"/>
        <source>Horário de Início</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="340"/>
        <source>Horário de Término</source>
        <translation>End Time</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="341"/>
        <source>Total de Cabeças</source>
        <translation>Total Heads</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="342"/>
        <source>Peso Total</source>
        <translation>Total Weight</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="343"/>
        <source>Média (Peso)</source>
        <translation>Average (Weight)</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="349"/>
        <source>Gênero</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="349"/>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="349"/>
        <source>Peso1</source>
        <translation>Weight1</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="349"/>
        <source>Peso2</source>
        <translation>Weight2</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="350"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="350"/>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="350"/>
        <source>Destino B</source>
        <translation>Destination B</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="350"/>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="350"/>
        <source>Classificação</source>
        <translation>Class</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="358"/>
        <source>Li&amp;berar</source>
        <translation>&amp;Release</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="359"/>
        <source>&amp;Encerrar</source>
        <translation>&amp;Close Lot</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="365"/>
        <source>&amp;Desfazer Importação</source>
        <translation>&amp;Undo Import</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="366"/>
        <source>&amp;Importar Carcaças</source>
        <translation>&amp;Import Carcasses</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="518"/>
        <source>A pesquisa não está disponível.</source>
        <translation>The search is not available.</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="758"/>
        <source>A função &quot;%1&quot; ainda não está disponível.</source>
        <translation>The function &quot;%1&quot; is not available yet.</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="767"/>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="776"/>
        <source>Atenção! Lote não selecionado!</source>
        <translation>Attention! No lot selected!</translation>
    </message>
</context>
<context>
    <name>TF_CarcacaPesagemDetalhe</name>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="162"/>
        <source>Detalhes Carcaça Pesagem</source>
        <translation>Carcass Weighing Details</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="163"/>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="163"/>
        <source>Tipificação</source>
        <translation>Typification</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="163"/>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="163"/>
        <source>Carcaca1</source>
        <translation>Carcass1</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="164"/>
        <source>Peso1</source>
        <translation>Weight1</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="164"/>
        <source>Carcaça2</source>
        <translation>Carcass2</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="164"/>
        <source>Peso2</source>
        <translation>Weight2</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="164"/>
        <source>Classificação</source>
        <translation>Class</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="169"/>
        <source>Pesquisa (F3)</source>
        <translation>Search (F3)</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="205"/>
        <source>A pesquisa não está disponível.</source>
        <translation>The search is not available.</translation>
    </message>
</context>
<context>
    <name>TF_LoteAbateQuantidadeMortos</name>
    <message>
        <location filename="../src/carcass/TF_LoteAbateQuantidadeMortos.cpp" line="109"/>
        <source>Quantidade Animais Mortos Lote</source>
        <translation>Dead Animals of the Lot</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_LoteAbateQuantidadeMortos.cpp" line="110"/>
        <source>Mortos Viagem</source>
        <translation>Dead in Transport</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_LoteAbateQuantidadeMortos.cpp" line="110"/>
        <source>Mortos Sequestro</source>
        <translation>Dead in Sequestration</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_LoteAbateQuantidadeMortos.cpp" line="110"/>
        <source>Total Mortos</source>
        <translation>Total Dead</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_LoteAbateQuantidadeMortos.cpp" line="111"/>
        <source>Quantidade Animais</source>
        <translation>Number of Animals</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_LoteAbateQuantidadeMortos.cpp" line="111"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
</context>
<context>
    <name>WeighingDetailLookups</name>
    <message>
        <location filename="../src/carcass/WeighingDetailLookups.cpp" line="27"/>
        <source>Atenção! Esta espécie %1 está inativado no sistema!</source>
        <translation>Attention! Species %1 is inactive in the system!</translation>
    </message>
</context>
</TS>
