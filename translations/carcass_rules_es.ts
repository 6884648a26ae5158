<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AddressSearch</name>
    <message>
        <location filename="../src/carcass/AddressSearch.cpp" line="+65"/>
        <source>É necessário informar o Lote!</source>
        <translation>¡Es necesario informar el Lote!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>É necessário informar a Data de Abate!</source>
        <translation>¡Es necesario informar la Fecha de Faena!</translation>
    </message>
</context>
<context>
    <name>AddressValidator</name>
    <message>
        <location filename="../src/carcass/AddressValidator.cpp" line="+36"/>
        <source>O Endereçamento só pode ser Tipo de Câmara &quot;Carcaça&quot; ou &quot;Carcaça Sequestro&quot;! Por favor, verifique!</source>
        <translation>¡El Direccionamiento solo puede ser Tipo de Cámara &quot;Carcasa&quot; o &quot;Carcasa Secuestro&quot;! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: &quot;%1&quot; !</source>
        <translation>¡La Dirección no puede utilizarse porque está bloqueada por el Motivo: &quot;%1&quot; !</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Operação não permitida! Endereço não encontrado ou não disponível!</source>
        <translation>¡Operación no permitida! ¡Dirección no encontrada o no disponible!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Não é permitido endereçar Peças em Endereços configurados para Armazenar Pallets! Por favor, verifique!</source>
        <translation>¡No se permite direccionar Piezas en Direcciones configuradas para Almacenar Pallets! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Operação não permitida! O Endereço %1 é do tipo Único e já existe uma Carcaça endereçada!</source>
        <translation>¡Operación no permitida! ¡La Dirección %1 es del tipo Única y ya existe una Carcasa direccionada!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operação não permitida! Endereço informado já alocado!</source>
        <translation>¡Operación no permitida! ¡La Dirección informada ya está asignada!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operação não permitida! O Endereço %1 é do tipo Coletivo com Capacidade para %2 Peças, e já existem %3 Peças endereçadas!</source>
        <translation>¡Operación no permitida! ¡La Dirección %1 es del tipo Colectiva con Capacidad para %2 Piezas, y ya existen %3 Piezas direccionadas!</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Produto não parametrizado na Espécie de Gado %1! Por favor, verifique!</source>
        <translation>¡Producto no parametrizado en la Especie de Ganado %1! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Já existem %1 Peças do Produto %2 - %3  endereçadas neste endereço, e não é permitido misturar Produtos! Por favor, verifique!</source>
        <translation>¡Ya existen %1 Piezas del Producto %2 - %3  direccionadas en esta dirección, y no se permite mezclar Productos! ¡Por favor, verifique!</translation>
    </message>
</context>
<context>
    <name>DeadAnimalCounts</name>
    <message>
        <location filename="../src/carcass/DeadAnimalCounts.cpp" line="+117"/>
        <source>Atenção! Não existe Destino parametrizado para Animais Mortos em Viagem nos Parametros de Compra Gado! Verifique!</source>
        <translation>¡Atención! ¡No existe Destino parametrizado para Animales Muertos en Viaje en los Parámetros de Compra de Ganado! ¡Verifique!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Atenção! Não existe Destino parametrizado para Animais Mortos em Sequestro nos Parametros de Compra Gado! Verifique!</source>
        <translation>¡Atención! ¡No existe Destino parametrizado para Animales Muertos en Secuestro en los Parámetros de Compra de Ganado! ¡Verifique!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Atenção! A quantidade de animais mortos em sequestro não confere com as pesagens cadastradas para este Lote! Verifique!</source>
        <translation>¡Atención! ¡La cantidad de animales muertos en secuestro no coincide con los pesajes registrados para este Lote! ¡Verifique!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Atenção! A quantidade de animais mortos em Viagem não confere com as pesagens cadastradas para este Lote! Verifique!</source>
        <translation>¡Atención! ¡La cantidad de animales muertos en Viaje no coincide con los pesajes registrados para este Lote! ¡Verifique!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Operação não permitida! Quantidade de animais Pesadas(%1) ultrapassou a quantidade Recebida(%2)!</source>
        <translation>¡Operación no permitida! ¡La cantidad de animales Pesados(%1) superó la cantidad Recibida(%2)!</translation>
    </message>
</context>
<context>
    <name>LotClosing</name>
    <message>
        <location filename="../src/carcass/LotClosing.cpp" line="+77"/>
        <source>Deseja Encerrar o Lote?</source>
        <translation>¿Desea Cerrar el Lote?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>É Necessário Informar o Lote!</source>
        <translation>¡Es Necesario Informar el Lote!</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Este Lote já foi liberado para o Faturamento, portanto não pode ser alterado.</source>
        <translation>Este Lote ya fue liberado para la Facturación, por lo tanto no puede ser modificado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Para alterá-lo, é preciso Desfazer a Liberação da Ordem de Compra para o Faturamento.</source>
        <translation>Para modificarlo, es necesario Deshacer la Liberación de la Orden de Compra para la Facturación.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Este processo irá remover os Preços do Lote! Deseja continuar?</source>
        <translation>¡Este proceso eliminará los Precios del Lote! ¿Desea continuar?</translation>
    </message>
</context>
<context>
    <name>LotExhaustionCheck</name>
    <message>
        <location filename="../src/carcass/LotExhaustionCheck.cpp" line="+45"/>
        <source>Operação não permitida! Quantidade de animais informada(%1) ultrapassou a quantidade restante do Lote (%2), (Recebidas = %3) - (Pesadas = %4)!</source>
        <translation>¡Operación no permitida! ¡La cantidad de animales informada(%1) superó la cantidad restante del Lote (%2), (Recibidos = %3) - (Pesados = %4)!</translation>
    </message>
</context>
<context>
    <name>LotLock</name>
    <message>
        <location filename="../src/carcass/LotLock.cpp" line="+31"/>
        <source>Atenção! O lote foi alterado em outra estação. Os dados do lote foram recarregados.</source>
        <translation>¡Atención! El lote fue modificado en otra estación. Los datos del lote se han recargado.</translation>
    </message>
</context>
<context>
    <name>WeighingDeleteRules</name>
    <message>
        <location filename="../src/carcass/WeighingDeleteRules.cpp" line="+17"/>
        <source>É necessário informar o lote!</source>
        <translation>¡Es necesario informar el lote!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Este Lote já está encerrado. Portanto não pode ser alterado.</source>
        <translation>Este Lote ya está cerrado. Por lo tanto no puede ser modificado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Para alterá-lo, clique no botão &quot;Liberar&quot;.</source>
        <translation>Para modificarlo, haga clic en el botón &quot;Liberar&quot;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Atenção! Utilize a opção Desfazer Importação para Lotes com Pesagens de Abate Importadas </source>
        <translation>¡Atención! Utilice la opción Deshacer Importación para Lotes con Pesajes de Faena Importados </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Erro ao Estornar o Quarteio das Carcaças</source>
        <translation>Error al Revertir el Cuarteo de las Carcasas</translation>
    </message>
</context>
<context>
    <name>WeighingPostRules</name>
    <message>
        <source>Classificação Pesagem não cadastrada para a empresa selecionada: %1 kg.</source>
        <translation>Clasificación de Pesaje no registrada para la empresa seleccionada: %1 kg.</translation>
    </message>
    <message>
        <source>Classificação Pesagem não cadastrada para a empresa selecionada: %1 kg, carcaça %2.</source>
        <translation>Clasificación de Pesaje no registrada para la empresa seleccionada: %1 kg, canal %2.</translation>
    </message>
</context>
</TS>
