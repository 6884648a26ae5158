#include "carcass/common/LotLock.h"

#include "platform/db/SqlDialect.h"
#include "platform/db/SqlStatement.h"

#include <QSqlQuery>

bool LotLock::isSet(const QVariant &date)
{
    return !date.isNull() && !date.toString().isEmpty();
}

LotLock::State LotLock::lock(const QSqlDatabase &db, double idLoteAbate)
{
    QSqlQuery q = SqlStatement::exec(db,
                                     QStringLiteral("SELECT DATA_ENCERRAMENTO, DATA_LIBERACAO_FAT FROM VELOR_PEC.LOTE_ABATE "
                                                    "WHERE ID_LOTE_ABATE = :id_lote_abate")
                                         + SqlDialect::of(db).rowLockClause(),
                                     {{QStringLiteral("id_lote_abate"), idLoteAbate}});
    State state;
    if (q.next()) {
        state.found = true;
        state.encerrado = isSet(q.value(0));
        state.liberadoFaturamento = isSet(q.value(1));
    }
    return state;
}

QString LotLock::changedElsewhereText()
{
    return tr("Atenção! O lote foi alterado em outra estação. Os dados do lote foram recarregados.");
}
