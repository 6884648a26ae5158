/*
 * Locks a slaughter lot's row for the caller's transaction and reads its closing and
 * invoicing-release dates as flags. The two texts are the messages shown when another station
 * holds the lot or has changed it.
 */
#include "carcass/common/LotLock.h"

#include "platform/db/LockWait.h"
#include "platform/db/SqlStatement.h"

#include <QSqlQuery>

bool LotLock::isSet(const QVariant &date)
{
    // A null value, or one whose text is empty, counts as unset.
    return !date.isNull() && !date.toString().isEmpty();
}

LotLock::State LotLock::lock(const QSqlDatabase &db, double idLoteAbate)
{
    const QString table = QStringLiteral("VELOR_PEC.LOTE_ABATE");
    QSqlQuery q;
    try {
        // LockWait::run bounds the wait on the table, and rowLockClause appends the connection's
        // row-lock clause to the select.
        LockWait::run(db, table, [&] {
            q = SqlStatement::exec(db,
                                   QStringLiteral("SELECT DATA_ENCERRAMENTO, DATA_LIBERACAO_FAT FROM %1 "
                                                  "WHERE ID_LOTE_ABATE = :id_lote_abate")
                                           .arg(table)
                                       + LockWait::rowLockClause(db),
                                   {{QStringLiteral("id_lote_abate"), idLoteAbate}});
        });
    } catch (const LockNotGranted &) {
        // Because LotLockedElsewhere is a LockNotGranted, handlers of that type still catch it,
        // and it carries the lot's own message.
        throw LotLockedElsewhere(lockedElsewhereText());
    }
    State state;
    // A lot that does not exist leaves found false and both flags false.
    if (q.next()) {
        state.found = true;
        state.encerrado = isSet(q.value(0));
        state.liberadoFaturamento = isSet(q.value(1));
    }
    return state;
}

QString LotLock::lockedElsewhereText()
{
    return tr("Atenção! O lote está sendo alterado em outra estação. Tente novamente em instantes.");
}

QString LotLock::changedElsewhereText()
{
    return tr("Atenção! O lote foi alterado em outra estação. Os dados do lote foram recarregados.");
}
