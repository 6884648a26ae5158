#include "carcass/importing/WeightClassTable.h"

#include "carcass/common/WeighingWeight.h"

#include "platform/db/SqlStatement.h"

#include <QSqlQuery>

WeightClassTable::WeightClassTable(const QSqlDatabase &db, double codigoEmpresa)
{
    // No ORDER BY, as the look-up per weighing has none: the same table scanned the same way.
    QSqlQuery q = SqlStatement::exec(db,
                                     QStringLiteral("SELECT CL.ID_CLASSIFICACAO_PESAGEM, CL.ID_ESPECIE_GADO, CL.PESO_INICIAL, "
                                                    "CL.PESO_FINAL\n"
                                                    "  FROM VELOR_PEC.CLASSIFICACAO_PESAGEM CL\n"
                                                    " WHERE CL.ATIVO = 1\n"
                                                    "   AND CL.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                                     {{QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa}});
    while (q.next()) {
        // A class without both bounds holds no weight (BETWEEN with Null is never true).
        if (q.value(2).isNull() || q.value(3).isNull())
            continue;
        m_ranges.append({q.value(0).toDouble(), q.value(1).toDouble(), WeighingWeight::of(q.value(2)),
                         WeighingWeight::of(q.value(3))});
    }
}

std::optional<double> WeightClassTable::find(double especie, const Decimal &peso) const
{
    const Decimal weight = peso.rounded(WeighingWeight::scale);
    for (const Range &r : m_ranges) {
        if (r.especie == especie && r.de <= weight && weight <= r.ate)
            return r.id;
    }
    return std::nullopt;
}
