/*
 * Runs the weighing detail editor's lookups on the connection it is given. Each query method runs
 * one parameter-bound statement through SqlStatement::exec and reads only its first row. The
 * message and search methods only build text and never touch the database.
 */
#include "carcass/detail/WeighingDetailLookups.h"

#include "carcass/common/NumberText.h"
#include "carcass/common/WeighingWeight.h"

#include "platform/db/SqlDialect.h"
#include "platform/db/SqlStatement.h"

#include <QSqlQuery>

WeighingDetailLookups::WeighingDetailLookups(const QSqlDatabase &db) : m_db(db) {}

WeighingDetailLookups::Species WeighingDetailLookups::species(double idEspecieGado) const
{
    QSqlQuery q = SqlStatement::exec(
        m_db,
        QStringLiteral("SELECT DESCRICAO, ATIVO FROM VELOR_PEC.ESPECIE_GADO WHERE ID_ESPECIE_GADO = :id_especie_gado"),
        {{QStringLiteral("id_especie_gado"), idEspecieGado}});
    Species s;
    if (q.next()) {
        s.found = true;
        // A Null description is kept as an empty QString.
        s.description = q.value(0).isNull() ? QString() : q.value(0).toString();
        s.active = NumberText::toDouble(q.value(1)) != 0;
    }
    return s;
}

QString WeighingDetailLookups::inactiveSpeciesMessage(const QString &description)
{
    return tr("Atenção! Esta espécie %1 está inativado no sistema!").arg(description);
}

double WeighingDetailLookups::classFor(double idEspecieGado, const Decimal &peso) const
{
    // The weight enters through the dialect's decimal parameter at WeighingWeight::scale, and the
    // bound value is rounded to the same scale, so the BETWEEN compares the weight at that scale.
    const QString weight = SqlDialect::of(m_db).decimalParameter(QStringLiteral("PESO"), WeighingWeight::scale);
    QSqlQuery q = SqlStatement::exec(
        m_db,
        QStringLiteral("SELECT C.ID_CLASSIFICACAO_PESAGEM\n"
                       "  FROM VELOR_PEC.CLASSIFICACAO_PESAGEM C\n"
                       " WHERE C.ID_ESPECIE_GADO = :ID_ESPECIE_GADO\n"
                       "   AND %1 BETWEEN C.PESO_INICIAL AND C.PESO_FINAL\n"
                       "   AND C.ATIVO = 1")
            .arg(weight),
        {{QStringLiteral("ID_ESPECIE_GADO"), idEspecieGado},
         {QStringLiteral("PESO"), SqlDialect::decimalValue(peso.rounded(WeighingWeight::scale))}});
    // Only the first row is read; 0 when no active class of the species holds the weight.
    return q.next() ? NumberText::toDouble(q.value(0)) : 0;
}

QString WeighingDetailLookups::classificationSearch(double idEspecieGado)
{
    // The species is written into the text with NumberText::plain, not bound, because the search
    // receives a finished statement.
    return QStringLiteral("SELECT ID_CLASSIFICACAO_PESAGEM \"Código\", DESCRICAO \"Descrição\"\n"
                          "  FROM VELOR_PEC.CLASSIFICACAO_PESAGEM\n"
                          " WHERE ID_ESPECIE_GADO = %1")
        .arg(NumberText::plain(idEspecieGado));
}
