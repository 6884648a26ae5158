/*
 * Builds the SQL text used around carcass weighing and lot closing: the company list, the lot's
 * weighings with lot-wide figures, the lot totals, the company parameters and the lot header. It
 * also covers the import settings and their update, the lot search by day, the lot's date and
 * company, and the statements that undo an import. Functions that take a SqlDialect route function
 * calls and date literals through it, while the others return fixed text. Eight return lists of
 * lines, and lotSearch and lotSchedule return one string. Values are bound by parameter name,
 * except in lotSearch, which writes its day and company into the text.
 */
#include "carcass/common/CarcacaPesagemQueries.h"

#include "carcass/common/NumberText.h"

#include "platform/db/SqlDialect.h"

namespace CarcacaPesagemQueries {

// Lists only the companies for which the permission function, called through the dialect, returns
// 1, ordered by the second column, the composed label. That sort is textual: code 5 shows as "05 -
// ..." and sorts before 12, but code 100 ("100 - ...") sorts before code 20 ("20 - ...").
QStringList empresa(const SqlDialect &dialect)
{
    // Codes below 10 get a leading zero ("01 - ..."); longer codes keep all their digits.
    return {
        QStringLiteral("SELECT E.CODIGO_EMPRESA,"),
        QStringLiteral("       CASE WHEN E.CODIGO_EMPRESA < 10 THEN '0' ELSE '' END"),
        QStringLiteral("       || CAST(E.CODIGO_EMPRESA AS VARCHAR(20)) || ' - ' || E.RAZAO_SOCIAL RAZAO_SOCIAL"),
        QStringLiteral("  FROM VELOR_FIS.EMPRESA E"),
        QStringLiteral(" WHERE %1 = 1")
            .arg(dialect.functionCall(QStringLiteral("velor.permissao_empresa"), {QStringLiteral("E.CODIGO_EMPRESA")})),
        QStringLiteral(" ORDER BY 2"),
    };
}

// Returns every weighing of the lot bound to :ID_LOTE_ABATE, one row each, ordered by its id. The
// cross join with the configuration table filters by VERSAO_CONTROLE_ESTOQUE: 1 keeps every
// weighing, 2 keeps only those with ORIGEM 'M', and any other value keeps none. The inner joins
// drop a weighing whose species, classification, quality, side A type, lot or purchase order has
// no row. Side B's type is a left join, so a weighing without ID_TIPIFICACAO_GADO_B stays, with a
// null DESCRICAO_DESTINO_B and its side B flag counted as 0.
QStringList mainTable(const SqlDialect &dialect)
{
    // Received heads for the lot come from a package function called through the dialect with the
    // lot's purchase order, NULL and the lot. It sits in the select list, so it is evaluated once
    // per weighing row.
    const QString recebidas = dialect.functionCall(
        QStringLiteral("velor_pec.pkg_especie_gado.soma_especie_gado"),
        {QStringLiteral("L.ID_ORDEM_COMPRA_GADO"), QStringLiteral("NULL"), QStringLiteral("L.ID_LOTE_ABATE")});
    // Lot-wide columns repeat on each row. ACERTO_ENCERRADO is 1 when any settlement of the lot
    // has ENCERRADO = 1, and ACERTOS_CANCELADOS averages CANCELADO: two settlements with one
    // cancelled give 0.5, and a lot without settlements gets 0 for both. The dead-animal figures
    // count and weigh the lot's weighings whose type equals the company's TIPIFICACAO_MORTOS or
    // TIPIFICACAO_SEQUESTRO; two transport weighings of 300 and 280 give 2 and 580. QTDE_PESADAS
    // counts the rows left after the WHERE. GERA_QUARTEIO_VIRTUAL is 1 when either side's type has
    // the flag, and it is the value LotQuartering tests.
    return {
        QStringLiteral("SELECT * FROM ("),
        QStringLiteral("SELECT C.ID_CARCACA_PESAGEM \"ID_CARCACA_PESAGEM\","),
        QStringLiteral("       C.CARCACA1 \"CARCACA1\","),
        QStringLiteral("       C.PESO1 \"PESO1\","),
        QStringLiteral("       C.CARCACA2 \"CARCACA2\","),
        QStringLiteral("       C.PESO2 \"PESO2\","),
        QStringLiteral("       E.DESCRICAO \"DESCRICAO_ESPECIE\","),
        QStringLiteral("       C.PESO1 + C.PESO2 \"TOTAL\","),
        QStringLiteral("       T.SIGLA \"SIGLA\","),
        QStringLiteral("       T.DESCRICAO \"DESCRICAO_TIPIFICACAO\","),
        QStringLiteral("       Q.DESCRICAO \"DESCRICAO_QUALIDADE\","),
        QStringLiteral("       CL.DESCRICAO \"DESCRICAO_CLASSIFICACAO\","),
        QStringLiteral("       C.ID_CLASSIFICACAO_PESAGEM \"ID_CLASSIFICACAO_PESAGEM\","),
        QStringLiteral("       C.ID_QUALIDADE_CARCACA \"ID_QUALIDADE_CARCACA\","),
        QStringLiteral("       C.ID_TIPIFICACAO_GADO \"ID_TIPIFICACAO_GADO\","),
        QStringLiteral("       C.ID_LOTE_ABATE \"ID_LOTE_ABATE\","),
        QStringLiteral("       C.ID_ESPECIE_GADO \"ID_ESPECIE_GADO\","),
        QStringLiteral("       COALESCE(AC.ACERTO_ENCERRADO, 0) \"ACERTO_ENCERRADO\","),
        QStringLiteral("       COALESCE(AC.ACERTOS_CANCELADOS, 0) \"ACERTOS_CANCELADOS\","),
        QStringLiteral("       L.DATA_ENCERRAMENTO \"DATA_ENCERRAMENTO\","),
        QStringLiteral("       L.USUARIO_ENCERRAMENTO \"USUARIO_ENCERRAMENTO\","),
        QStringLiteral("       C.PERCENTUAL_DESCONTO_PESO \"PERCENTUAL_DESCONTO_PESO\","),
        QStringLiteral("       C.ORIGEM \"ORIGEM\","),
        QStringLiteral("       C.LIBERADO_ENTRADA \"LIBERADO_ENTRADA\","),
        QStringLiteral("       %1 \"TOTAL_RECEBIDAS\",").arg(recebidas),
        QStringLiteral("       COALESCE(M.QUANTIDADE_MORTOS_VIAGEM, 0) \"QUANTIDADE_MORTOS_VIAGEM\","),
        QStringLiteral("       COALESCE(M.PESO_MORTOS_VIAGEM, 0) \"PESO_MORTOS_VIAGEM\","),
        QStringLiteral("       COALESCE(M.QUANTIDADE_MORTOS_SEQUESTRO, 0) \"QUANTIDADE_MORTOS_SEQUESTRO\","),
        QStringLiteral("       COALESCE(M.PESO_MORTOS_SEQUESTRO, 0) \"PESO_MORTOS_SEQUESTRO\","),
        QStringLiteral("       LM.QUANTIDADE_MORTO \"QUANTIDADE_MORTO\","),
        QStringLiteral("       COUNT(*) OVER () \"QTDE_PESADAS\","),
        QStringLiteral("       CASE WHEN COALESCE(T.GERA_QUARTEIO_VIRTUAL, 0) = 1"),
        QStringLiteral("              OR COALESCE(TG2.GERA_QUARTEIO_VIRTUAL, 0) = 1 THEN 1 ELSE 0 END"),
        QStringLiteral("       \"GERA_QUARTEIO_VIRTUAL\","),
        QStringLiteral("       TG2.DESCRICAO \"DESCRICAO_DESTINO_B\""),
        QStringLiteral("  FROM VELOR_PEC.CARCACA_PESAGEM C"),
        QStringLiteral("  JOIN VELOR_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO"),
        QStringLiteral("  JOIN VELOR_PEC.CLASSIFICACAO_PESAGEM CL ON CL.ID_CLASSIFICACAO_PESAGEM = C.ID_CLASSIFICACAO_PESAGEM"),
        QStringLiteral("  JOIN VELOR_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = C.ID_QUALIDADE_CARCACA"),
        QStringLiteral("  JOIN VELOR_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = C.ID_TIPIFICACAO_GADO"),
        QStringLiteral("  JOIN VELOR_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = C.ID_LOTE_ABATE"),
        QStringLiteral("  JOIN VELOR_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  LEFT JOIN VELOR_PEC.TIPIFICACAO_GADO TG2 ON TG2.ID_TIPIFICACAO_GADO = C.ID_TIPIFICACAO_GADO_B"),
        // The lot-wide values are computed once per lot, not once per weighing.
        QStringLiteral("  LEFT JOIN (SELECT AL.ID_LOTE_ABATE,"),
        QStringLiteral("                    MAX(CASE WHEN A.ENCERRADO = 1 THEN 1 ELSE 0 END) ACERTO_ENCERRADO,"),
        QStringLiteral("                    AVG(COALESCE(A.CANCELADO, 0)) ACERTOS_CANCELADOS"),
        QStringLiteral("               FROM VELOR_PEC.ACERTO_LOTE AL"),
        QStringLiteral("               JOIN VELOR_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO"),
        QStringLiteral("              WHERE AL.ID_LOTE_ABATE = :ID_LOTE_ABATE"),
        QStringLiteral("              GROUP BY AL.ID_LOTE_ABATE) AC ON AC.ID_LOTE_ABATE = C.ID_LOTE_ABATE"),
        QStringLiteral("  LEFT JOIN (SELECT CP.ID_LOTE_ABATE,"),
        QStringLiteral("                    SUM(CASE WHEN CP.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_MORTOS THEN 1 ELSE 0 END)"),
        QStringLiteral("                    QUANTIDADE_MORTOS_VIAGEM,"),
        QStringLiteral("                    SUM(CASE WHEN CP.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_MORTOS"),
        QStringLiteral("                             THEN CP.PESO1 + CP.PESO2 ELSE 0 END) PESO_MORTOS_VIAGEM,"),
        QStringLiteral("                    SUM(CASE WHEN CP.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_SEQUESTRO THEN 1 ELSE 0 END)"),
        QStringLiteral("                    QUANTIDADE_MORTOS_SEQUESTRO,"),
        QStringLiteral("                    SUM(CASE WHEN CP.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_SEQUESTRO"),
        QStringLiteral("                             THEN CP.PESO1 + CP.PESO2 ELSE 0 END) PESO_MORTOS_SEQUESTRO"),
        QStringLiteral("               FROM VELOR_PEC.CARCACA_PESAGEM CP"),
        QStringLiteral("               JOIN VELOR_PEC.LOTE_ABATE LP ON LP.ID_LOTE_ABATE = CP.ID_LOTE_ABATE"),
        QStringLiteral("               JOIN VELOR_PEC.ORDEM_COMPRA_GADO OP ON OP.ID_ORDEM_COMPRA_GADO = LP.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("               JOIN VELOR_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = OP.CODIGO_EMPRESA"),
        QStringLiteral("              WHERE CP.ID_LOTE_ABATE = :ID_LOTE_ABATE"),
        QStringLiteral("              GROUP BY CP.ID_LOTE_ABATE) M ON M.ID_LOTE_ABATE = C.ID_LOTE_ABATE"),
        QStringLiteral("  LEFT JOIN (SELECT LC.ID_LOTE_ABATE, SUM(LC.QUANTIDADE_MORTO) QUANTIDADE_MORTO"),
        QStringLiteral("               FROM VELOR_PEC.LOTE_ABATE_CURRAL LC"),
        QStringLiteral("              WHERE LC.ID_LOTE_ABATE = :ID_LOTE_ABATE"),
        QStringLiteral("              GROUP BY LC.ID_LOTE_ABATE) LM ON LM.ID_LOTE_ABATE = C.ID_LOTE_ABATE"),
        QStringLiteral("  CROSS JOIN VELOR.CONFIG_VELOR CONF"),
        QStringLiteral(" WHERE C.ID_LOTE_ABATE = :ID_LOTE_ABATE"),
        QStringLiteral("   AND (CONF.VERSAO_CONTROLE_ESTOQUE = 1"),
        QStringLiteral("        OR (C.ORIGEM = 'M' AND CONF.VERSAO_CONTROLE_ESTOQUE = 2))"),
        QStringLiteral(") MT"),
        QStringLiteral("/* Clausula WHERE */"),
        QStringLiteral("/* Clausula ORDER BY */"),
        QStringLiteral("ORDER BY \"ID_CARCACA_PESAGEM\""),
    };
}

// Window aggregates run over every weighing of the lot, and DISTINCT then collapses the identical
// rows to one. Weighings totalling 200, 210 and 215 give PESO_TOTAL 625, TOTAL_CABECAS 3 and
// MEDIA_PESO 208 (208.33 rounded to no decimals). A weighing with a null side has a null sum,
// which SUM and AVG skip but COUNT(*) still counts.
QStringList total()
{
    // Analytic values over the rows, made distinct: one row, or none for a lot without weighings.
    return {
        QStringLiteral("SELECT DISTINCT"),
        QStringLiteral("       SUM(C.PESO1 + C.PESO2) OVER () PESO_TOTAL,"),
        QStringLiteral("       COUNT(*) OVER () TOTAL_CABECAS,"),
        QStringLiteral("       ROUND(AVG(C.PESO1 + C.PESO2) OVER (), 0) MEDIA_PESO"),
        QStringLiteral("  FROM VELOR_PEC.CARCACA_PESAGEM C"),
        QStringLiteral(" WHERE C.ID_LOTE_ABATE = :ID_LOTE_ABATE"),
    };
}

// Returns one row for the company bound to :codigo_empresa, or none when it has no parameters.
// Only INFORMAR_ANIMAIS_MORTOS is coalesced to 0; the other settings come back null when unset.
QStringList parametro()
{
    return {
        QStringLiteral("SELECT P.CODIGO_EMPRESA,"),
        QStringLiteral("       COALESCE(P.INFORMAR_ANIMAIS_MORTOS, 0) INFORMAR_ANIMAIS_MORTOS,"),
        QStringLiteral("       P.UTILIZA_DESCLASSIFICACAO_BANDA,"),
        QStringLiteral("       P.UTILIZA_DESCONTO_DEFAULT_PRECO,"),
        QStringLiteral("       P.PERC_DESCONTO_ACERTO_PRECO,"),
        QStringLiteral("       P.TARA_PESAGEM_CARCACA,"),
        QStringLiteral("       P.CODIGO_ALMOXARIFADO_PADRAO,"),
        QStringLiteral("       P.CODIGO_TIPO_MOVIMENTACAO,"),
        QStringLiteral("       P.UTILIZA_END_CLASS_FINAL"),
        QStringLiteral("  FROM VELOR_PEC.PARAMETROS P"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = :codigo_empresa"),
    };
}

// The lot header for :id_lote_abate; the left joins keep the lot when its purchase order or owner
// has no row. LOTE is the lot's SEQUENCIA, and PESAGENS_IMPORTADAS reads 0 when null, the same
// value undoImport writes back.
QStringList loteAbate()
{
    return {
        QStringLiteral("SELECT L.SEQUENCIA LOTE,"),
        QStringLiteral("       L.DATA,"),
        QStringLiteral("       CAST(O.ID_ENTIDADE_PROPRIETARIO AS VARCHAR(20)) || ' - ' || EN.NOME NOME_PECUARISTA,"),
        QStringLiteral("       L.ID_LOTE_ABATE,"),
        QStringLiteral("       COALESCE(L.PESAGENS_IMPORTADAS, 0) PESAGENS_IMPORTADAS,"),
        QStringLiteral("       L.DATA_ENCERRAMENTO,"),
        QStringLiteral("       L.USUARIO_ENCERRAMENTO"),
        QStringLiteral("  FROM VELOR_PEC.LOTE_ABATE L"),
        QStringLiteral("  LEFT JOIN VELOR_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  LEFT JOIN VELOR_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO"),
        QStringLiteral(" WHERE L.ID_LOTE_ABATE = :id_lote_abate"),
    };
}

// Returns every import setting of the company bound to :CODIGO_EMPRESA, with the descriptions of
// what it references. All lookups are left joins, so a missing or empty reference leaves its
// description null without dropping the setting. ESPECIE_GADO is joined five times and IDADE
// twice, each alias for a different reference column.
QStringList importacaoCarcaca()
{
    return {
        QStringLiteral("SELECT I.*,"),
        QStringLiteral("       EP.DESCRICAO DESCRICAO_ESPECIE,"),
        QStringLiteral("       TG.DESCRICAO DESCRICAO_DESTINO,"),
        QStringLiteral("       TC.DESCRICAO DESCRICAO_TIPIFICACAO,"),
        QStringLiteral("       QC.DESCRICAO DESCRICAO_QUALIDADE,"),
        QStringLiteral("       IP.CODIGO_IDADE CODIGO_IDADE,"),
        QStringLiteral("       IP.DESCRICAO DESCRICAO_IDADE,"),
        QStringLiteral("       EA.BUSCA CODIGO_ENDERECO,"),
        QStringLiteral("       EA.DESCRICAO DESCRICAO_ENDERECO,"),
        QStringLiteral("       F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR,"),
        QStringLiteral("       IR.CODIGO_IDADE CODIGO_IDADE_REBAIXA,"),
        QStringLiteral("       IR.DESCRICAO DESCRICAO_IDADE_REBAIXA,"),
        QStringLiteral("       EF.DESCRICAO DESCRICAO_ESPECIE_FEMEA,"),
        QStringLiteral("       EM.DESCRICAO DESCRICAO_ESPECIE_MACHO,"),
        QStringLiteral("       EFO.DESCRICAO DESCRICAO_FEMEA_ORIGEM,"),
        QStringLiteral("       EMO.DESCRICAO DESCRICAO_MACHO_ORIGEM"),
        QStringLiteral("  FROM VELOR_PEC.IMPORTACAO_CARCACA I"),
        QStringLiteral("  LEFT JOIN VELOR_PEC.ESPECIE_GADO EP ON EP.ID_ESPECIE_GADO = I.ID_ESPECIE_PADRAO"),
        QStringLiteral("  LEFT JOIN VELOR_PEC.TIPIFICACAO_GADO TG ON TG.ID_TIPIFICACAO_GADO = I.ID_TIPIFICACAO_GADO_PADRAO"),
        QStringLiteral("  LEFT JOIN VELOR_PEC.TIPIFICACAO_CARCACA TC ON TC.ID_TIPIFICACAO_CARCACA = I.ID_TIPIFICACAO_CARCACA_PADRAO"),
        QStringLiteral("  LEFT JOIN VELOR_PEC.QUALIDADE_CARCACA QC ON QC.ID_QUALIDADE_CARCACA = I.ID_QUALIDADE_PADRAO"),
        QStringLiteral("  LEFT JOIN VELOR_PEC.IDADE IP ON IP.ID_IDADE = I.ID_IDADE_PADRAO"),
        QStringLiteral("  LEFT JOIN VELOR_MAT.ENDERECO_ALMOXARIFADO EA ON EA.ID_ENDERECO_ALMOXARIFADO = I.ID_ENDERECO_PADRAO"),
        QStringLiteral("  LEFT JOIN VELOR_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = I.CODIGO_FORNECEDOR"),
        QStringLiteral("  LEFT JOIN VELOR_PEC.IDADE IR ON IR.ID_IDADE = I.ID_IDADE"),
        QStringLiteral("  LEFT JOIN VELOR_PEC.ESPECIE_GADO EF ON EF.ID_ESPECIE_GADO = I.ID_ESPECIE_FEMEA"),
        QStringLiteral("  LEFT JOIN VELOR_PEC.ESPECIE_GADO EM ON EM.ID_ESPECIE_GADO = I.ID_ESPECIE_MACHO"),
        QStringLiteral("  LEFT JOIN VELOR_PEC.ESPECIE_GADO EFO ON EFO.ID_ESPECIE_GADO = I.ID_ESPECIE_FEMEA_REC_IDADE"),
        QStringLiteral("  LEFT JOIN VELOR_PEC.ESPECIE_GADO EMO ON EMO.ID_ESPECIE_GADO = I.ID_ESPECIE_MACHO_REC_IDADE"),
        QStringLiteral(" WHERE I.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
}

// Writes every column, the key included, to the row found by :old_id_importacao_carcaca, so a
// changed key is stored too. Each parameter carries the name of the column it sets, the same names
// that importacaoCarcaca selects through I.*.
QStringList importacaoCarcacaModify()
{
    return {
        QStringLiteral("update VELOR_PEC.IMPORTACAO_CARCACA"),
        QStringLiteral("set"),
        QStringLiteral("  ID_IMPORTACAO_CARCACA = :ID_IMPORTACAO_CARCACA,"),
        QStringLiteral("  FORMATO_ARQUIVO = :FORMATO_ARQUIVO,"),
        QStringLiteral("  CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR,"),
        QStringLiteral("  ID_ESPECIE_PADRAO = :ID_ESPECIE_PADRAO,"),
        QStringLiteral("  ID_TIPIFICACAO_GADO_PADRAO = :ID_TIPIFICACAO_GADO_PADRAO,"),
        QStringLiteral("  ID_TIPIFICACAO_CARCACA_PADRAO = :ID_TIPIFICACAO_CARCACA_PADRAO,"),
        QStringLiteral("  ID_QUALIDADE_PADRAO = :ID_QUALIDADE_PADRAO,"),
        QStringLiteral("  ID_IDADE_PADRAO = :ID_IDADE_PADRAO,"),
        QStringLiteral("  ID_ENDERECO_PADRAO = :ID_ENDERECO_PADRAO,"),
        QStringLiteral("  VALIDAR_QUANTIDADE_CABECAS = :VALIDAR_QUANTIDADE_CABECAS,"),
        QStringLiteral("  IDADE_MESES_ABAIXO = :IDADE_MESES_ABAIXO,"),
        QStringLiteral("  ID_IDADE = :ID_IDADE,"),
        QStringLiteral("  FEMEA_MESES_ACIMA = :FEMEA_MESES_ACIMA,"),
        QStringLiteral("  MACHO_MESES_ACIMA = :MACHO_MESES_ACIMA,"),
        QStringLiteral("  ID_ESPECIE_FEMEA = :ID_ESPECIE_FEMEA,"),
        QStringLiteral("  ID_ESPECIE_MACHO = :ID_ESPECIE_MACHO,"),
        QStringLiteral("  ID_ESPECIE_FEMEA_REC_IDADE = :ID_ESPECIE_FEMEA_REC_IDADE,"),
        QStringLiteral("  ID_ESPECIE_MACHO_REC_IDADE = :ID_ESPECIE_MACHO_REC_IDADE"),
        QStringLiteral("where"),
        QStringLiteral("  id_importacao_carcaca = :old_id_importacao_carcaca"),
    };
}

// Returns one row per lot and owner for the slaughter day and company, with the summed QUANTIDADE
// of the received items in its pens as "Cabeças". The inner joins leave out a lot without pen
// rows. Grouping by owner name splits a lot whose pens come from receptions of different owners
// into one row per owner. The company code is written into the text through NumberText::plain
// rather than bound.
QString lotSearch(const SqlDialect &dialect, const QDate &dataAbate, double codigoEmpresa)
{
    // The whole day, so that a time of day stored with the date does not hide a lot.
    const QString dayStart = dialect.dateLiteral(dataAbate);
    // An exclusive bound at the start of the next day covers any time of day on the search day,
    // fractions of a second included.
    const QString dayEnd = dialect.dateLiteral(dataAbate.addDays(1));
    const QStringList sql{
        QStringLiteral("SELECT L.ID_LOTE_ABATE \"Número\","),
        QStringLiteral("       L.ID_ORDEM_COMPRA_GADO \"Ordem Compra\","),
        QStringLiteral("       L.NUMERO_LOTE \"Lote\","),
        QStringLiteral("       L.SEQUENCIA \"Sequência\","),
        QStringLiteral("       SUM(I.QUANTIDADE) \"Cabeças\","),
        QStringLiteral("       P.NOME \"Pecuarista\""),
        QStringLiteral("  FROM VELOR_PEC.LOTE_ABATE L"),
        QStringLiteral("  JOIN VELOR_PEC.LOTE_ABATE_CURRAL LC ON LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE"),
        QStringLiteral("  JOIN VELOR_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  JOIN VELOR_PEC.ITEM_RECEBIMENTO_GADO I ON I.ID_ITEM_RECEBIMENTO_GADO = LC.ID_ITEM_RECEBIMENTO_GADO"),
        QStringLiteral("  JOIN VELOR_PEC.RECEBIMENTO_GADO R ON R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO"),
        QStringLiteral("  JOIN VELOR_VEN.ENTIDADE P ON P.ID_ENTIDADE = R.ID_ENTIDADE_PROPRIETARIO"),
        QStringLiteral(" WHERE L.DATA >= %1 AND L.DATA < %2").arg(dayStart, dayEnd),
        QStringLiteral("   AND O.CODIGO_EMPRESA = %1").arg(NumberText::plain(codigoEmpresa)),
        QStringLiteral(" GROUP BY L.ID_LOTE_ABATE, L.ID_ORDEM_COMPRA_GADO, L.NUMERO_LOTE, L.SEQUENCIA, P.NOME"),
    };
    return sql.join(QLatin1Char('\n'));
}

// Returns the date and company of the lot bound to :id_lote_abate, repeated once for each of its
// pen rows; a lot without pen rows returns nothing.
QString lotSchedule()
{
    return QStringLiteral("SELECT LA.DATA DATA_ABATE, OC.CODIGO_EMPRESA\n"
                          "  FROM VELOR_PEC.LOTE_ABATE_CURRAL LC\n"
                          "  JOIN VELOR_PEC.LOTE_ABATE LA ON LA.ID_LOTE_ABATE = LC.ID_LOTE_ABATE\n"
                          "  JOIN VELOR_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = LA.ID_ORDEM_COMPRA_GADO\n"
                          " WHERE LA.ID_LOTE_ABATE = :id_lote_abate");
}

QStringList undoImport()
{
    // Only what the import wrote: a weighing of the lot with an import row. Heads weighed by
    // hand or generated before the import stay, with their slaughter records.
    const QString imported = QStringLiteral("SELECT C.ID_CARCACA_PESAGEM FROM VELOR_PEC.CARCACA_PESAGEM C"
                                            " WHERE C.ID_LOTE_ABATE = :id_lote_abate"
                                            " AND EXISTS (SELECT 1 FROM VELOR_PEC.CARCACA_PESAGEM_IMPORTACAO I"
                                            " WHERE I.ID_CARCACA_PESAGEM = C.ID_CARCACA_PESAGEM)");
    // These statements must run in list order. The slaughter records go first because both deletes
    // find the imported weighings through the same subquery, which would find nothing once the
    // weighings were gone. The lot's PESAGENS_IMPORTADAS is reset to 0 last.
    return {
        QStringLiteral("DELETE FROM VELOR_PEC.REGISTRO_ABATE WHERE ID_LOTE_ABATE = :id_lote_abate"
                       " AND ID_CARCACA_PESAGEM IN (%1)")
            .arg(imported),
        QStringLiteral("DELETE FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_CARCACA_PESAGEM IN (%1)").arg(imported),
        QStringLiteral("UPDATE VELOR_PEC.LOTE_ABATE SET PESAGENS_IMPORTADAS = 0 WHERE ID_LOTE_ABATE = :id_lote_abate"),
    };
}

} // namespace CarcacaPesagemQueries
