/*
 * Reads a lot's weighing count and the maximum of each half-carcass number column in one aggregate
 * query.
 */
#include "carcass/common/LastHalfCarcass.h"

#include "carcass/common/NumberText.h"

#include "platform/db/SqlStatement.h"

#include <QSqlQuery>

namespace LastHalfCarcass {

qint64 of(const QSqlDatabase &db, double idLoteAbate)
{
    QSqlQuery q = SqlStatement::exec(
        db,
        QStringLiteral("select * from(\n"
                       "select count(*) quantidade, min(id_carcaca_pesagem) primeira, max(id_carcaca_pesagem) ultima,\n"
                       "       max(carcaca1) ultima_carcaca1, max(carcaca2) ultima_carcaca2\n"
                       "  from velor_pec.carcaca_pesagem\n"
                       " where id_lote_abate = :id_lote_abate) ultimas"),
        {{QStringLiteral("id_lote_abate"), idLoteAbate}});
    // No row, or a count of 0, means the lot has no weighings, so the result is 0.
    if (!q.next() || NumberText::toDouble(q.value(0)) == 0)
        return 0;
    const auto c1 = qint64(NumberText::toDouble(q.value(3)));
    const auto c2 = qint64(NumberText::toDouble(q.value(4)));
    // Each column's maximum is taken on its own, so the result is the largest number in either
    // column even when they come from different rows; for example, maxima of 40 and 41 give 41.
    return qMax(c1, c2);
}

} // namespace LastHalfCarcass
