<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AddressSearch</name>
    <message>
        <location filename="../src/carcass/AddressSearch.cpp" line="65"/>
        <source>É necessário informar o Lote!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/AddressSearch.cpp" line="69"/>
        <source>É necessário informar a Data de Abate!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddressValidator</name>
    <message>
        <location filename="../src/carcass/AddressValidator.cpp" line="36"/>
        <source>O Endereçamento só pode ser Tipo de Câmara &quot;Carcaça&quot; ou &quot;Carcaça Sequestro&quot;! Por favor, verifique!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/AddressValidator.cpp" line="52"/>
        <source>Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: &quot;%1&quot; !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/AddressValidator.cpp" line="78"/>
        <source>Operação não permitida! Endereço não encontrado ou não disponível!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/AddressValidator.cpp" line="90"/>
        <source>Não é permitido endereçar Peças em Endereços configurados para Armazenar Pallets! Por favor, verifique!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/AddressValidator.cpp" line="93"/>
        <source>Operação não permitida! O Endereço %1 é do tipo Único e já existe uma Carcaça endereçada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/AddressValidator.cpp" line="96"/>
        <source>Operação não permitida! Endereço informado já alocado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/AddressValidator.cpp" line="98"/>
        <source>Operação não permitida! O Endereço %1 é do tipo Coletivo com Capacidade para %2 Peças, e já existem %3 Peças endereçadas!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/AddressValidator.cpp" line="116"/>
        <source>Produto não parametrizado na Espécie de Gado %1! Por favor, verifique!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/AddressValidator.cpp" line="139"/>
        <source>Já existem %1 Peças do Produto %2 - %3  endereçadas neste endereço, e não é permitido misturar Produtos! Por favor, verifique!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeadAnimalCounts</name>
    <message>
        <location filename="../src/carcass/DeadAnimalCounts.cpp" line="111"/>
        <source>Atenção! Não existe Destino parametrizado para Animais Mortos em Viagem nos Parametros de Compra Gado! Verifique!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/DeadAnimalCounts.cpp" line="114"/>
        <source>Atenção! Não existe Destino parametrizado para Animais Mortos em Sequestro nos Parametros de Compra Gado! Verifique!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/DeadAnimalCounts.cpp" line="118"/>
        <source>Atenção! A quantidade de animais mortos em sequestro não confere com as pesagens cadastradas para este Lote! Verifique!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/DeadAnimalCounts.cpp" line="122"/>
        <source>Atenção! A quantidade de animais mortos em Viagem não confere com as pesagens cadastradas para este Lote! Verifique!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/DeadAnimalCounts.cpp" line="128"/>
        <source>Operação não permitida! Quantidade de animais Pesadas(%1) ultrapassou a quantidade Recebida(%2)!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportUndo</name>
    <message>
        <location filename="../src/carcass/ImportUndo.cpp" line="15"/>
        <source>Atenção! Lote Encerrado, não é possível desfazer a importação do arquivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/ImportUndo.cpp" line="16"/>
        <source>Confirma a exclusão das Carcaças Importadas? </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LotClosing</name>
    <message>
        <location filename="../src/carcass/LotClosing.cpp" line="75"/>
        <source>Deseja Encerrar o Lote?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/LotClosing.cpp" line="81"/>
        <source>É Necessário Informar o Lote!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/LotClosing.cpp" line="109"/>
        <source>Atenção!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/LotClosing.cpp" line="110"/>
        <source>Este Lote já foi liberado para o Faturamento, portanto não pode ser alterado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/LotClosing.cpp" line="112"/>
        <source>Para alterá-lo, é preciso Desfazer a Liberação da Ordem de Compra para o Faturamento.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/LotClosing.cpp" line="115"/>
        <source>Este processo irá remover os Preços do Lote! Deseja continuar?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LotEntry</name>
    <message>
        <location filename="../src/carcass/LotEntry.cpp" line="29"/>
        <source>Operação não permitida!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/LotEntry.cpp" line="30"/>
        <source>É necessário fazer a escala de abate antes da pesagem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/LotEntry.cpp" line="33"/>
        <source>Lote não encontrado, para a data de abate informada!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LotExhaustionCheck</name>
    <message>
        <location filename="../src/carcass/LotExhaustionCheck.cpp" line="48"/>
        <source>Operação não permitida! Quantidade de animais informada(%1) ultrapassou a quantidade restante do Lote (%2), (Recebidas = %3) - (Pesadas = %4)!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_CarcacaPesagem</name>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="320"/>
        <source>Carcaça Pesagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="323"/>
        <source>E&amp;xclui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="325"/>
        <source>Carrega o lote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="327"/>
        <source>&amp;Gerar Carcaças</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="329"/>
        <source>&amp;Configurar Importação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="330"/>
        <source>Pesquisa o lote (F3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="333"/>
        <source>Empresa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="334"/>
        <source>Data do Abate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="335"/>
        <source>Lote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="336"/>
        <source>Horário de Início</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="337"/>
        <source>Horário de Término</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="338"/>
        <source>Total de Cabeças</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="339"/>
        <source>Peso Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="340"/>
        <source>Média (Peso)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="346"/>
        <source>Gênero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="346"/>
        <source>Número</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="346"/>
        <source>Peso1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="346"/>
        <source>Peso2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="347"/>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="347"/>
        <source>Destino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="347"/>
        <source>Destino B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="347"/>
        <source>Qualidade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="347"/>
        <source>Classificação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="355"/>
        <source>Li&amp;berar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="356"/>
        <source>&amp;Encerrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="362"/>
        <source>&amp;Desfazer Importação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="363"/>
        <source>&amp;Importar Carcaças</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="515"/>
        <source>A pesquisa não está disponível.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="755"/>
        <source>A função &quot;%1&quot; ainda não está disponível.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="764"/>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="773"/>
        <source>Atenção! Lote não selecionado!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_CarcacaPesagemDetalhe</name>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="162"/>
        <source>Detalhes Carcaça Pesagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="163"/>
        <source>Espécie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="163"/>
        <source>Tipificação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="163"/>
        <source>Qualidade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="163"/>
        <source>Carcaca1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="164"/>
        <source>Peso1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="164"/>
        <source>Carcaça2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="164"/>
        <source>Peso2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="164"/>
        <source>Classificação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="169"/>
        <source>Pesquisa (F3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="205"/>
        <source>A pesquisa não está disponível.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_LoteAbateQuantidadeMortos</name>
    <message>
        <location filename="../src/carcass/TF_LoteAbateQuantidadeMortos.cpp" line="109"/>
        <source>Quantidade Animais Mortos Lote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_LoteAbateQuantidadeMortos.cpp" line="110"/>
        <source>Mortos Viagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_LoteAbateQuantidadeMortos.cpp" line="110"/>
        <source>Mortos Sequestro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_LoteAbateQuantidadeMortos.cpp" line="110"/>
        <source>Total Mortos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_LoteAbateQuantidadeMortos.cpp" line="111"/>
        <source>Quantidade Animais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_LoteAbateQuantidadeMortos.cpp" line="111"/>
        <source>Peso</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeighingDeleteRules</name>
    <message>
        <location filename="../src/carcass/WeighingDeleteRules.cpp" line="17"/>
        <source>É necessário informar o lote!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingDeleteRules.cpp" line="24"/>
        <source>Atenção!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingDeleteRules.cpp" line="25"/>
        <source>Este Lote já está encerrado. Portanto não pode ser alterado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingDeleteRules.cpp" line="26"/>
        <source>Para alterá-lo, clique no botão &quot;Liberar&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingDeleteRules.cpp" line="34"/>
        <source>Atenção! Utilize a opção Desfazer Importação para Lotes com Pesagens de Abate Importadas </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingDeleteRules.cpp" line="45"/>
        <source>Erro ao Estornar o Quarteio das Carcaças</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeighingDetailLookups</name>
    <message>
        <location filename="../src/carcass/WeighingDetailLookups.cpp" line="27"/>
        <source>Atenção! Esta espécie %1 está inativado no sistema!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeighingPostRules</name>
    <message>
        <location filename="../src/carcass/WeighingPostRules.cpp" line="48"/>
        <source>Classificação Pesagem não cadastrada para a empresa selecionada.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
