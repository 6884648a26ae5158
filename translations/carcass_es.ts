<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ImportUndo</name>
    <message>
        <location filename="../src/carcass/ImportUndo.cpp" line="15"/>
        <source>Atenção! Lote Encerrado, não é possível desfazer a importação do arquivo</source>
        <translation>¡Atención! Lote Cerrado, no es posible deshacer la importación del archivo</translation>
    </message>
    <message>
        <location filename="../src/carcass/ImportUndo.cpp" line="18"/>
        <source>Confirma a exclusão das Carcaças Importadas? </source>
        <translation>¿Confirma la eliminación de las Canales Importadas? </translation>
    </message>
</context>
<context>
    <name>LotEntry</name>
    <message>
        <location filename="../src/carcass/LotEntry.cpp" line="29"/>
        <source>Operação não permitida!</source>
        <translation>¡Operación no permitida!</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotEntry.cpp" line="30"/>
        <source>É necessário fazer a escala de abate antes da pesagem.</source>
        <translation>Es necesario hacer la escala de faena antes del pesaje.</translation>
    </message>
    <message>
        <location filename="../src/carcass/LotEntry.cpp" line="33"/>
        <source>Lote não encontrado, para a data de abate informada!</source>
        <translation>¡Lote no encontrado para la fecha de faena informada!</translation>
    </message>
</context>
<context>
    <name>TF_CarcacaPesagem</name>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="176"/>
        <source>Salvar em PDF</source>
        <translation>Guardar en PDF</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="176"/>
        <source>Ficha do Lote</source>
        <translation>Ficha del Lote</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="397"/>
        <source>Mostra a ficha do lote: totais, histograma dos pesos e carcaças</source>
        <translation>Muestra la ficha del lote: totales, histograma de los pesos y canales</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="396"/>
        <source>Fic&amp;ha do Lote</source>
        <translation>Fic&amp;ha del Lote</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="558"/>
        <source>A correção de peso não pôde ser gravada. Deseja descartá-la e sair?</source>
        <translation>La corrección de peso no pudo grabarse. ¿Desea descartarla y salir?</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="383"/>
        <source>Carcaça Pesagem</source>
        <translation>Pesaje de Canales</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="181"/>
        <source>Exportar Pesagens</source>
        <translation>Exportar Pesajes</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="181"/>
        <source>Planilha CSV (*.csv)</source>
        <translation>Hoja de cálculo CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="187"/>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No fue posible grabar el archivo %1: %2</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="386"/>
        <source>E&amp;xclui</source>
        <translation>B&amp;orra</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="388"/>
        <source>Carrega o lote</source>
        <translation>Carga el lote</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="391"/>
        <source>&amp;Gerar Carcaças</source>
        <translation>&amp;Generar Canales</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="393"/>
        <source>&amp;Configurar Importação</source>
        <translation>Con&amp;figurar Importación</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="399"/>
        <source>Exportar CS&amp;V</source>
        <translation>Exportar CS&amp;V</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="400"/>
        <source>Grava as pesagens do lote numa planilha (CSV)</source>
        <translation>Graba los pesajes del lote en una hoja de cálculo (CSV)</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="402"/>
        <source>Pesquisa o lote (F3)</source>
        <translation>Busca el lote (F3)</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="405"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="406"/>
        <source>Data do Abate</source>
        <translation>Fecha de Faena</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="407"/>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="408"/>
        <source>Horário de Início</source>
        <translation>Hora de Inicio</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="409"/>
        <source>Horário de Término</source>
        <translation>Hora de Término</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="410"/>
        <source>Total de Cabeças</source>
        <translation>Total de Cabezas</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="411"/>
        <source>Peso Total</source>
        <translation>Peso Total</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="412"/>
        <source>Média (Peso)</source>
        <translation>Promedio (Peso)</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingGridCsv.cpp" line="16"/>
        <source>Gênero</source>
        <translation>Género</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingGridCsv.cpp" line="16"/>
        <location filename="../src/carcass/WeighingGridCsv.cpp" line="17"/>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingGridCsv.cpp" line="17"/>
        <source>Peso1</source>
        <translation>Peso1</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingGridCsv.cpp" line="18"/>
        <source>Peso2</source>
        <translation>Peso2</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingGridCsv.cpp" line="18"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingGridCsv.cpp" line="19"/>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingGridCsv.cpp" line="19"/>
        <source>Destino B</source>
        <translation>Destino B</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingGridCsv.cpp" line="20"/>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <location filename="../src/carcass/WeighingGridCsv.cpp" line="20"/>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="426"/>
        <source>Li&amp;berar</source>
        <translation>Li&amp;berar</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="427"/>
        <source>&amp;Encerrar</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="433"/>
        <source>&amp;Desfazer Importação</source>
        <translation>&amp;Deshacer Importación</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="434"/>
        <source>&amp;Importar Carcaças</source>
        <translation>&amp;Importar Canales</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="591"/>
        <source>A pesquisa não está disponível.</source>
        <translation>La búsqueda no está disponible.</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="839"/>
        <source>A função &quot;%1&quot; ainda não está disponível.</source>
        <translation>La función &quot;%1&quot; aún no está disponible.</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="168"/>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="848"/>
        <location filename="../src/carcass/TF_CarcacaPesagem.cpp" line="857"/>
        <source>Atenção! Lote não selecionado!</source>
        <translation>¡Atención! ¡Lote no seleccionado!</translation>
    </message>
    <message>
        <source>Lote encerrado em %1</source>
        <translation>Lote cerrado el %1</translation>
    </message>
    <message>
        <source>Lote encerrado em %1 por %2</source>
        <translation>Lote cerrado el %1 por %2</translation>
    </message>
</context>
<context>
    <name>TF_CarcacaPesagemDetalhe</name>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="150"/>
        <source>Detalhes Carcaça Pesagem</source>
        <translation>Detalles Pesaje de Canal</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="151"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="151"/>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="151"/>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="151"/>
        <source>Carcaca1</source>
        <translation>Canal1</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="152"/>
        <source>Peso1</source>
        <translation>Peso1</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="152"/>
        <source>Carcaça2</source>
        <translation>Canal2</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="152"/>
        <source>Peso2</source>
        <translation>Peso2</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="152"/>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="157"/>
        <source>Pesquisa (F3)</source>
        <translation>Búsqueda (F3)</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_CarcacaPesagemDetalhe.cpp" line="197"/>
        <source>A pesquisa não está disponível.</source>
        <translation>La búsqueda no está disponible.</translation>
    </message>
</context>
<context>
    <name>TF_LoteAbateQuantidadeMortos</name>
    <message>
        <location filename="../src/carcass/TF_LoteAbateQuantidadeMortos.cpp" line="112"/>
        <source>Quantidade Animais Mortos Lote</source>
        <translation>Cantidad Animales Muertos Lote</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_LoteAbateQuantidadeMortos.cpp" line="113"/>
        <source>Mortos Viagem</source>
        <translation>Muertos Viaje</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_LoteAbateQuantidadeMortos.cpp" line="113"/>
        <source>Mortos Sequestro</source>
        <translation>Muertos Secuestro</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_LoteAbateQuantidadeMortos.cpp" line="113"/>
        <source>Total Mortos</source>
        <translation>Total Muertos</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_LoteAbateQuantidadeMortos.cpp" line="114"/>
        <source>Quantidade Animais</source>
        <translation>Cantidad Animales</translation>
    </message>
    <message>
        <location filename="../src/carcass/TF_LoteAbateQuantidadeMortos.cpp" line="114"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
</context>
<context>
    <name>WeighingDetailLookups</name>
    <message>
        <location filename="../src/carcass/WeighingDetailLookups.cpp" line="29"/>
        <source>Atenção! Esta espécie %1 está inativado no sistema!</source>
        <translation>¡Atención! ¡Esta especie %1 está inactiva en el sistema!</translation>
    </message>
</context>
</TS>
