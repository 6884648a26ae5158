/*
 * The SQL and the rules behind the dead-animal count dialog of a slaughter lot. selectSql reads
 * the lot's two stored counts and their sum. It returns zeros for the weights, the company and the
 * weighed count, which fill then overwrites from the weighing window's current row. modifySql
 * writes only the two counts back. validate runs checkSql once and compares its results with the
 * entered values, stopping at the first check that fails.
 */
#include "carcass/closing/DeadAnimalCounts.h"

#include "carcass/common/NumberText.h"
#include "carcass/common/WeighingWeight.h"

#include "platform/Dialogs.h"
#include "platform/db/DataSet.h"
#include "platform/db/SqlStatement.h"

#include <QSqlQuery>

QStringList DeadAnimalCounts::selectSql()
{
    // The constant-zero columns give the dialog fields to hold what fill puts there; none of them
    // is read from the table or written back.
    return {
        QStringLiteral("SELECT L.ID_LOTE_ABATE,"),
        QStringLiteral("       COALESCE(L.QTDE_MORTOS_VIAGEM, 0) QTDE_MORTOS_VIAGEM,"),
        QStringLiteral("       COALESCE(L.QTDE_MORTOS_SEQUESTRO, 0) QTDE_MORTOS_SEQUESTRO,"),
        QStringLiteral("       COALESCE(L.QTDE_MORTOS_VIAGEM, 0) + COALESCE(L.QTDE_MORTOS_SEQUESTRO, 0) TOTAL_MORTOS,"),
        QStringLiteral("       0 PESO_MORTOS_VIAGEM,"),
        QStringLiteral("       0 PESO_MORTOS_SEQUESTRO,"),
        QStringLiteral("       0 PESO_TOTAL_MORTOS,"),
        QStringLiteral("       0 CODIGO_EMPRESA,"),
        QStringLiteral("       0 QTDE_PESADAS"),
        QStringLiteral("  FROM VELOR_PEC.LOTE_ABATE L"),
        QStringLiteral(" WHERE L.ID_LOTE_ABATE = :ID_LOTE_ABATE"),
    };
}

QStringList DeadAnimalCounts::modifySql()
{
    // The row is found by OLD_ID_LOTE_ABATE, the lot id as it was loaded.
    return {
        QStringLiteral("update VELOR_PEC.LOTE_ABATE"),
        QStringLiteral("set"),
        QStringLiteral("  QTDE_MORTOS_VIAGEM = :QTDE_MORTOS_VIAGEM,"),
        QStringLiteral("  QTDE_MORTOS_SEQUESTRO = :QTDE_MORTOS_SEQUESTRO"),
        QStringLiteral("where"),
        QStringLiteral("  ID_LOTE_ABATE = :OLD_ID_LOTE_ABATE"),
    };
}

QStringList DeadAnimalCounts::countFields()
{
    // These are the same two columns modifySql sets.
    return {QStringLiteral("QTDE_MORTOS_VIAGEM"), QStringLiteral("QTDE_MORTOS_SEQUESTRO")};
}

QStringList DeadAnimalCounts::checkSql()
{
    // validate reads the columns by position (0 to 4), so their order here must stay as it is. The
    // two counts are the lot's weighings whose ID_TIPIFICACAO_GADO equals TIPIFICACAO_SEQUESTRO
    // and TIPIFICACAO_MORTOS respectively. QTDE_RECEBIDA adds QUANTIDADE_MORTO and QUANTIDADE over
    // the lot's LOTE_ABATE_CURRAL rows, with 0 when there are none.
    return {
        QStringLiteral("SELECT P.TIPIFICACAO_MORTOS, P.TIPIFICACAO_SEQUESTRO,"),
        QStringLiteral("       (SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM C"),
        QStringLiteral("         WHERE C.ID_LOTE_ABATE = :ID_LOTE_ABATE"),
        QStringLiteral("           AND C.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_SEQUESTRO) QTDE_MORTOS_SEQUESTRO,"),
        QStringLiteral("       (SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM C"),
        QStringLiteral("         WHERE C.ID_LOTE_ABATE = :ID_LOTE_ABATE"),
        QStringLiteral("           AND C.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_MORTOS) QTDE_MORTOS_VIAGEM,"),
        QStringLiteral("       (SELECT COALESCE(SUM(COALESCE(LC.QUANTIDADE_MORTO, 0) + COALESCE(LC.QUANTIDADE, 0)), 0)"),
        QStringLiteral("          FROM VELOR_PEC.LOTE_ABATE_CURRAL LC"),
        QStringLiteral("         WHERE LC.ID_LOTE_ABATE = :ID_LOTE_ABATE) QTDE_RECEBIDA"),
        QStringLiteral("  FROM VELOR_PEC.PARAMETROS P"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
}

void DeadAnimalCounts::fill(DataSet &counts, const DataSet &weighings, double codigoEmpresa)
{
    // A row already in edit is left as it is, so fill can run more than once before a post.
    if (!counts.isEditing())
        counts.edit();
    const double viagem = weighings.asDouble(QStringLiteral("quantidade_morto"));
    const double sequestro = weighings.asDouble(QStringLiteral("QUANTIDADE_MORTOS_SEQUESTRO"));
    // The weights are kept as Decimal and added as Decimal for PESO_TOTAL_MORTOS, while the counts
    // are plain doubles.
    const Decimal pesoViagem = WeighingWeight::of(weighings, QStringLiteral("PESO_MORTOS_VIAGEM"));
    const Decimal pesoSequestro = WeighingWeight::of(weighings, QStringLiteral("PESO_MORTOS_SEQUESTRO"));
    counts.setValue(QStringLiteral("QTDE_MORTOS_VIAGEM"), viagem);
    counts.setValue(QStringLiteral("QTDE_MORTOS_SEQUESTRO"), sequestro);
    // The total is set here directly; updateTotal is not called.
    counts.setValue(QStringLiteral("TOTAL_MORTOS"), viagem + sequestro);
    counts.setValue(QStringLiteral("PESO_MORTOS_VIAGEM"), pesoViagem.toVariant());
    counts.setValue(QStringLiteral("PESO_MORTOS_SEQUESTRO"), pesoSequestro.toVariant());
    counts.setValue(QStringLiteral("PESO_TOTAL_MORTOS"), (pesoViagem + pesoSequestro).toVariant());
    counts.setValue(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    // The weighed count is taken from the window's row; validate later compares it with the
    // received quantity.
    counts.setValue(QStringLiteral("QTDE_PESADAS"), weighings.asDouble(QStringLiteral("QTDE_PESADAS")));
}

void DeadAnimalCounts::updateTotal(DataSet &counts)
{
    // This does not put the row into edit; the caller must already have it in edit.
    counts.setValue(QStringLiteral("TOTAL_MORTOS"), counts.asDouble(QStringLiteral("QTDE_MORTOS_VIAGEM"))
                                                        + counts.asDouble(QStringLiteral("QTDE_MORTOS_SEQUESTRO")));
}

DeadAnimalCounts::Values DeadAnimalCounts::valuesOf(const DataSet &counts)
{
    Values v;
    v.idLoteAbate = counts.asDouble(QStringLiteral("ID_LOTE_ABATE"));
    v.codigoEmpresa = counts.asDouble(QStringLiteral("CODIGO_EMPRESA"));
    v.qtdeMortosViagem = counts.asDouble(QStringLiteral("QTDE_MORTOS_VIAGEM"));
    v.qtdeMortosSequestro = counts.asDouble(QStringLiteral("QTDE_MORTOS_SEQUESTRO"));
    v.qtdePesadas = counts.asDouble(QStringLiteral("QTDE_PESADAS"));
    return v;
}

DeadAnimalCounts::DeadAnimalCounts(const QSqlDatabase &db) : m_db(db) {}

bool DeadAnimalCounts::validate(const Values &values) const
{
    // One round trip: the statement lines are joined with newlines and bound to the lot and the
    // company.
    QSqlQuery q = SqlStatement::exec(m_db, checkSql().join(QLatin1Char('\n')),
                                     {{QStringLiteral("ID_LOTE_ABATE"), values.idLoteAbate},
                                      {QStringLiteral("CODIGO_EMPRESA"), values.codigoEmpresa}});
    // No parameters row reads as every column empty.
    const bool found = q.next();
    // A missing parameters row leaves tipificacaoMortos at 0, so the first check refuses the save.
    const double tipificacaoMortos = found ? NumberText::toDouble(q.value(0)) : 0;
    const double tipificacaoSequestro = found ? NumberText::toDouble(q.value(1)) : 0;
    const double mortosSequestro = found ? NumberText::toDouble(q.value(2)) : 0;
    const double mortosViagem = found ? NumberText::toDouble(q.value(3)) : 0;
    const double recebida = found ? NumberText::toDouble(q.value(4)) : 0;

    const QChar quote = QLatin1Char('"');
    QString refusal;
    // The checks run in this order: the destination for deaths in transit, the destination for
    // deaths in seizure, the seizure count, the transit count, then the received quantity. Each
    // check runs only if the one before it passes.
    if (tipificacaoMortos == 0)
        refusal = tr("Atenção! Não existe Destino parametrizado para Animais Mortos em Viagem nos Parametros de "
                     "Compra Gado! Verifique!");
    else if (tipificacaoSequestro == 0)
        refusal = tr("Atenção! Não existe Destino parametrizado para Animais Mortos em Sequestro nos Parametros de "
                     "Compra Gado! Verifique!");
    else if (values.qtdeMortosSequestro != mortosSequestro)
        refusal = quote
                  + tr("Atenção! A quantidade de animais mortos em sequestro não confere com as pesagens cadastradas "
                       "para este Lote! Verifique!");
    else if (values.qtdeMortosViagem != mortosViagem)
        refusal = quote
                  + tr("Atenção! A quantidade de animais mortos em Viagem não confere com as pesagens cadastradas "
                       "para este Lote! Verifique!");
    else if (recebida >= values.qtdePesadas)
        return true;
    else
        refusal = quote
                  + tr("Operação não permitida! Quantidade de animais Pesadas(%1) ultrapassou a quantidade "
                       "Recebida(%2)!")
                        .arg(NumberText::plain(values.qtdePesadas), NumberText::plain(recebida));
    // Only the first failing check's text is shown.
    Dialogs::warning(refusal);
    return false;
}
