<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DeadAnimalCounts</name>
    <message>
        <location filename="../src/carcass/closing/DeadAnimalCounts.cpp" line="117"/>
        <source>Atenção! Não existe Destino parametrizado para Animais Mortos em Viagem nos Parametros de Compra Gado! Verifique!</source>
        <translation>¡Atención! ¡No existe Destino parametrizado para Animales Muertos en Viaje en los Parámetros de Compra de Ganado! ¡Verifique!</translation>
    </message>
    <message>
        <location filename="../src/carcass/closing/DeadAnimalCounts.cpp" line="120"/>
        <source>Atenção! Não existe Destino parametrizado para Animais Mortos em Sequestro nos Parametros de Compra Gado! Verifique!</source>
        <translation>¡Atención! ¡No existe Destino parametrizado para Animales Muertos en Secuestro en los Parámetros de Compra de Ganado! ¡Verifique!</translation>
    </message>
    <message>
        <location filename="../src/carcass/closing/DeadAnimalCounts.cpp" line="124"/>
        <source>Atenção! A quantidade de animais mortos em sequestro não confere com as pesagens cadastradas para este Lote! Verifique!</source>
        <translation>¡Atención! ¡La cantidad de animales muertos en secuestro no coincide con los pesajes registrados para este Lote! ¡Verifique!</translation>
    </message>
    <message>
        <location filename="../src/carcass/closing/DeadAnimalCounts.cpp" line="128"/>
        <source>Atenção! A quantidade de animais mortos em Viagem não confere com as pesagens cadastradas para este Lote! Verifique!</source>
        <translation>¡Atención! ¡La cantidad de animales muertos en Viaje no coincide con los pesajes registrados para este Lote! ¡Verifique!</translation>
    </message>
    <message>
        <location filename="../src/carcass/closing/DeadAnimalCounts.cpp" line="134"/>
        <source>Operação não permitida! Quantidade de animais Pesadas(%1) ultrapassou a quantidade Recebida(%2)!</source>
        <translation>¡Operación no permitida! ¡La cantidad de animales Pesados(%1) superó la cantidad Recibida(%2)!</translation>
    </message>
</context>
<context>
    <name>LotClosing</name>
    <message>
        <location filename="../src/carcass/closing/LotClosing.cpp" line="77"/>
        <source>Deseja Encerrar o Lote?</source>
        <translation>¿Desea Cerrar el Lote?</translation>
    </message>
    <message>
        <location filename="../src/carcass/closing/LotClosing.cpp" line="83"/>
        <source>É Necessário Informar o Lote!</source>
        <translation>¡Es Necesario Informar el Lote!</translation>
    </message>
    <message>
        <location filename="../src/carcass/closing/LotClosing.cpp" line="123"/>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <location filename="../src/carcass/closing/LotClosing.cpp" line="124"/>
        <source>Este Lote já foi liberado para o Faturamento, portanto não pode ser alterado.</source>
        <translation>Este Lote ya fue liberado para la Facturación, por lo tanto no puede ser modificado.</translation>
    </message>
    <message>
        <location filename="../src/carcass/closing/LotClosing.cpp" line="126"/>
        <source>Para alterá-lo, é preciso Desfazer a Liberação da Ordem de Compra para o Faturamento.</source>
        <translation>Para modificarlo, es necesario Deshacer la Liberación de la Orden de Compra para la Facturación.</translation>
    </message>
    <message>
        <location filename="../src/carcass/closing/LotClosing.cpp" line="127"/>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <location filename="../src/carcass/closing/LotClosing.cpp" line="140"/>
        <source>Este processo irá remover os Preços do Lote! Deseja continuar?</source>
        <translation>¡Este proceso eliminará los Precios del Lote! ¿Desea continuar?</translation>
    </message>
</context>
<context>
    <name>TF_LoteAbateQuantidadeMortos</name>
    <message>
        <location filename="../src/carcass/closing/TF_LoteAbateQuantidadeMortos.cpp" line="112"/>
        <source>Quantidade Animais Mortos Lote</source>
        <translation>Cantidad Animales Muertos Lote</translation>
    </message>
    <message>
        <location filename="../src/carcass/closing/TF_LoteAbateQuantidadeMortos.cpp" line="113"/>
        <source>Mortos Viagem</source>
        <translation>Muertos Viaje</translation>
    </message>
    <message>
        <location filename="../src/carcass/closing/TF_LoteAbateQuantidadeMortos.cpp" line="113"/>
        <source>Mortos Sequestro</source>
        <translation>Muertos Secuestro</translation>
    </message>
    <message>
        <location filename="../src/carcass/closing/TF_LoteAbateQuantidadeMortos.cpp" line="113"/>
        <source>Total Mortos</source>
        <translation>Total Muertos</translation>
    </message>
    <message>
        <location filename="../src/carcass/closing/TF_LoteAbateQuantidadeMortos.cpp" line="114"/>
        <source>Quantidade Animais</source>
        <translation>Cantidad Animales</translation>
    </message>
    <message>
        <location filename="../src/carcass/closing/TF_LoteAbateQuantidadeMortos.cpp" line="114"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
</context>
</TS>
