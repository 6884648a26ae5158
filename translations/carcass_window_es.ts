<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AddressSearch</name>
    <message>
        <location filename="../src/carcass/window/AddressSearch.cpp" line="65"/>
        <source>É necessário informar o Lote!</source>
        <translation>¡Es necesario informar el Lote!</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/AddressSearch.cpp" line="69"/>
        <source>É necessário informar a Data de Abate!</source>
        <translation>¡Es necesario informar la Fecha de Faena!</translation>
    </message>
</context>
<context>
    <name>AddressValidator</name>
    <message>
        <location filename="../src/carcass/window/AddressValidator.cpp" line="36"/>
        <source>O Endereçamento só pode ser Tipo de Câmara &quot;Carcaça&quot; ou &quot;Carcaça Sequestro&quot;! Por favor, verifique!</source>
        <translation>¡La Ubicación solo puede ser Tipo de Cámara &quot;Carcaça&quot; o &quot;Carcaça Sequestro&quot;! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/AddressValidator.cpp" line="52"/>
        <source>Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: &quot;%1&quot; !</source>
        <translation>¡La Ubicación no puede utilizarse porque está bloqueada por el Motivo: &quot;%1&quot; !</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/AddressValidator.cpp" line="100"/>
        <source>Operação não permitida! Endereço não encontrado ou não disponível!</source>
        <translation>¡Operación no permitida! ¡Ubicación no encontrada o no disponible!</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/AddressValidator.cpp" line="112"/>
        <source>Não é permitido endereçar Peças em Endereços configurados para Armazenar Pallets! Por favor, verifique!</source>
        <translation>¡No se permite ubicar Piezas en Ubicaciones configuradas para Almacenar Pallets! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/AddressValidator.cpp" line="67"/>
        <source>Operação não permitida! O Endereço %1 é do tipo Único e já existe uma Carcaça endereçada!</source>
        <translation>¡Operación no permitida! ¡La Ubicación %1 es del tipo Única y ya existe un Canal ubicado!</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/AddressValidator.cpp" line="70"/>
        <source>Operação não permitida! Endereço informado já alocado!</source>
        <translation>¡Operación no permitida! ¡La Ubicación informada ya está asignada!</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/AddressValidator.cpp" line="72"/>
        <source>Operação não permitida! O Endereço %1 é do tipo Coletivo com Capacidade para %2 Peças, e já existem %3 Peças endereçadas!</source>
        <translation>¡Operación no permitida! ¡La Ubicación %1 es del tipo Colectiva con Capacidad para %2 Piezas, y ya existen %3 Piezas ubicadas!</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/AddressValidator.cpp" line="130"/>
        <source>Produto não parametrizado na Espécie de Gado %1! Por favor, verifique!</source>
        <translation>¡Producto no parametrizado en la Especie de Ganado %1! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/AddressValidator.cpp" line="153"/>
        <source>Já existem %1 Peças do Produto %2 - %3  endereçadas neste endereço, e não é permitido misturar Produtos! Por favor, verifique!</source>
        <translation>¡Ya existen %1 Piezas del Producto %2 - %3  ubicadas en esta ubicación, y no se permite mezclar Productos! ¡Por favor, verifique!</translation>
    </message>
</context>
<context>
    <name>ImportUndo</name>
    <message>
        <location filename="../src/carcass/window/ImportUndo.cpp" line="15"/>
        <source>Atenção! Lote Encerrado, não é possível desfazer a importação do arquivo</source>
        <translation>¡Atención! Lote Cerrado, no es posible deshacer la importación del archivo</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/ImportUndo.cpp" line="18"/>
        <source>Confirma a exclusão das Carcaças Importadas? </source>
        <translation>¿Confirma la eliminación de las Canales Importadas? </translation>
    </message>
</context>
<context>
    <name>LotEntry</name>
    <message>
        <location filename="../src/carcass/window/LotEntry.cpp" line="32"/>
        <source>Operação não permitida!</source>
        <translation>¡Operación no permitida!</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/LotEntry.cpp" line="33"/>
        <source>É necessário fazer a escala de abate antes da pesagem.</source>
        <translation>Es necesario hacer la escala de faena antes del pesaje.</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/LotEntry.cpp" line="37"/>
        <source>Lote não encontrado, para a data de abate informada!</source>
        <translation>¡Lote no encontrado para la fecha de faena informada!</translation>
    </message>
</context>
<context>
    <name>LotExhaustionCheck</name>
    <message>
        <location filename="../src/carcass/window/LotExhaustionCheck.cpp" line="45"/>
        <source>Operação não permitida! Quantidade de animais informada(%1) ultrapassou a quantidade restante do Lote (%2), (Recebidas = %3) - (Pesadas = %4)!</source>
        <translation>¡Operación no permitida! ¡La cantidad de animales informada(%1) superó la cantidad restante del Lote (%2), (Recibidos = %3) - (Pesados = %4)!</translation>
    </message>
</context>
<context>
    <name>TF_CarcacaPesagem</name>
    <message>
        <location filename="../src/carcass/window/LotOutputs.cpp" line="23"/>
        <location filename="../src/carcass/window/LotOutputs.cpp" line="31"/>
        <source>Salvar em PDF</source>
        <translation>Guardar en PDF</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/LotOutputs.cpp" line="23"/>
        <source>Ficha do Lote</source>
        <translation>Ficha del Lote</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="259"/>
        <source>Mostra a ficha do lote: totais, histograma dos pesos e carcaças</source>
        <translation>Muestra la ficha del lote: totales, histograma de los pesos y canales</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="258"/>
        <source>Fic&amp;ha do Lote</source>
        <translation>Fic&amp;ha del Lote</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="367"/>
        <source>A correção de peso não pôde ser gravada. Deseja descartá-la e sair?</source>
        <translation>La corrección de peso no pudo grabarse. ¿Desea descartarla y salir?</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="248"/>
        <source>Carcaça Pesagem</source>
        <translation>Pesaje de Canales</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/LotOutputs.cpp" line="31"/>
        <source>Produção do Dia</source>
        <translation>Producción del Día</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/LotOutputs.cpp" line="36"/>
        <source>Exportar Pesagens</source>
        <translation>Exportar Pesajes</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/LotOutputs.cpp" line="36"/>
        <source>Planilha CSV (*.csv)</source>
        <translation>Hoja de cálculo CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/LotOutputs.cpp" line="43"/>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No fue posible grabar el archivo %1: %2</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="251"/>
        <source>E&amp;xclui</source>
        <translation>B&amp;orra</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="253"/>
        <source>Carrega o lote</source>
        <translation>Carga el lote</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="255"/>
        <source>&amp;Gerar Carcaças</source>
        <translation>&amp;Generar Canales</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="257"/>
        <source>&amp;Configurar Importação</source>
        <translation>Con&amp;figurar Importación</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="260"/>
        <source>Produção do Di&amp;a</source>
        <translation>Producción del Dí&amp;a</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="261"/>
        <source>Mostra a produção do dia da empresa: todos os lotes da data do abate</source>
        <translation>Muestra la producción del día de la empresa: todos los lotes de la fecha de faena</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="262"/>
        <source>Exportar CS&amp;V</source>
        <translation>Exportar CS&amp;V</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="263"/>
        <source>Grava as pesagens do lote numa planilha (CSV)</source>
        <translation>Graba los pesajes del lote en una hoja de cálculo (CSV)</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="273"/>
        <source>Li&amp;berar</source>
        <translation>Li&amp;berar</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="274"/>
        <source>&amp;Encerrar</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="280"/>
        <source>&amp;Desfazer Importação</source>
        <translation>&amp;Deshacer Importación</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="281"/>
        <source>&amp;Importar Carcaças</source>
        <translation>&amp;Importar Canales</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="424"/>
        <source>A pesquisa não está disponível.</source>
        <translation>La búsqueda no está disponible.</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/LotDialogs.cpp" line="34"/>
        <source>A função &quot;%1&quot; ainda não está disponível.</source>
        <translation>La función &quot;%1&quot; aún no está disponible.</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/TF_CarcacaPesagem.cpp" line="469"/>
        <source>Atenção! Lote não selecionado!</source>
        <translation>¡Atención! ¡Lote no seleccionado!</translation>
    </message>
</context>
<context>
    <name>WeighingDeleteRules</name>
    <message>
        <location filename="../src/carcass/window/WeighingDeleteRules.cpp" line="17"/>
        <source>É necessário informar o lote!</source>
        <translation>¡Es necesario informar el lote!</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingDeleteRules.cpp" line="29"/>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingDeleteRules.cpp" line="29"/>
        <source>Este Lote já está encerrado. Portanto não pode ser alterado.</source>
        <translation>Este Lote ya está cerrado. Por lo tanto no puede ser modificado.</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingDeleteRules.cpp" line="30"/>
        <source>Para alterá-lo, clique no botão &quot;Liberar&quot;.</source>
        <translation>Para modificarlo, haga clic en el botón &quot;Liberar&quot;.</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingDeleteRules.cpp" line="31"/>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingDeleteRules.cpp" line="38"/>
        <source>Atenção! Utilize a opção Desfazer Importação para Lotes com Pesagens de Abate Importadas </source>
        <translation>¡Atención! Utilice la opción Deshacer Importación para Lotes con Pesajes de Faena Importados </translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingDeleteRules.cpp" line="49"/>
        <source>Erro ao Estornar o Quarteio das Carcaças</source>
        <translation>Error al Revertir el Cuarteo de las Canales</translation>
    </message>
</context>
<context>
    <name>WeighingHeader</name>
    <message>
        <location filename="../src/carcass/window/WeighingHeader.cpp" line="168"/>
        <source>Pesquisa o lote (F3)</source>
        <translation>Busca el lote (F3)</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingHeader.cpp" line="170"/>
        <source>Em&amp;presa</source>
        <translation>Em&amp;presa</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingHeader.cpp" line="171"/>
        <source>Da&amp;ta do Abate</source>
        <translation>Fecha de Fae&amp;na</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingHeader.cpp" line="172"/>
        <source>L&amp;ote</source>
        <translation>Lo&amp;te</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingHeader.cpp" line="173"/>
        <source>Horá&amp;rio de Início</source>
        <translation>Ho&amp;ra de Inicio</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingHeader.cpp" line="174"/>
        <source>Horário de Tér&amp;mino</source>
        <translation>Hora de Tér&amp;mino</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingHeader.cpp" line="175"/>
        <source>Total de Cabeças</source>
        <translation>Total de Cabezas</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingHeader.cpp" line="176"/>
        <source>Peso Total</source>
        <translation>Peso Total</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingHeader.cpp" line="177"/>
        <source>Média (Peso)</source>
        <translation>Promedio (Peso)</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingHeader.cpp" line="184"/>
        <source>Média de Peso1 + Peso2 por cabeça, arredondada para quilos inteiros (a ficha do lote mostra as casas decimais)</source>
        <translation>Promedio de Peso1 + Peso2 por cabeza, redondeado a kilos enteros (la ficha del lote muestra los decimales)</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingHeader.cpp" line="228"/>
        <source>Lote encerrado em %1</source>
        <translation>Lote cerrado el %1</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingHeader.cpp" line="229"/>
        <source>Lote encerrado em %1 por %2</source>
        <translation>Lote cerrado el %1 por %2</translation>
    </message>
</context>
<context>
    <name>WeighingPostRules</name>
    <message>
        <location filename="../src/carcass/window/WeighingPostRules.cpp" line="55"/>
        <source>Peso 1 + Peso 2 = %1 kg</source>
        <translation>Peso1 + Peso2 = %1 kg</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingPostRules.cpp" line="56"/>
        <source>Peso 1 + Peso 2 = %1 kg (%2 kg com desconto)</source>
        <translation>Peso1 + Peso2 = %1 kg (%2 kg con descuento)</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingPostRules.cpp" line="58"/>
        <source>Classificação Pesagem não cadastrada para a empresa selecionada: %1.</source>
        <translation>Clasificación de Pesaje no registrada para la empresa seleccionada: %1.</translation>
    </message>
    <message>
        <location filename="../src/carcass/window/WeighingPostRules.cpp" line="60"/>
        <source>Classificação Pesagem não cadastrada para a empresa selecionada: %1, carcaça %2.</source>
        <translation>Clasificación de Pesaje no registrada para la empresa seleccionada: %1, canal %2.</translation>
    </message>
</context>
</TS>
