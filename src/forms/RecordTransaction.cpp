#include "forms/RecordTransaction.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

namespace {

void beginIfNone(const QSqlDatabase &db)
{
    if (!Transactions::inTransaction(db))
        Transactions::begin(db);
}

void commitIfOpen(const QSqlDatabase &db)
{
    if (Transactions::inTransaction(db))
        Transactions::commit(db);
}

void rollbackIfOpen(const QSqlDatabase &db)
{
    if (Transactions::inTransaction(db))
        Transactions::rollback(db);
}

} // namespace

void RecordTransaction::save(Query &table, const CommitHook &onCommit)
{
    const QSqlDatabase db = table.database();
    beginIfNone(db);
    try {
        table.post();
        table.applyUpdates();
        if (onCommit)
            onCommit(false);
        commitIfOpen(db);
    } catch (...) {
        rollbackIfOpen(db);
        // Back into edit so the user can correct the record; the first error is the one to report.
        try {
            table.edit();
        } catch (...) {
        }
        throw;
    }
    table.commitUpdates();
}

void RecordTransaction::removeCurrent(Query &table, const CommitHook &onCommit)
{
    const QSqlDatabase db = table.database();
    beginIfNone(db);
    try {
        table.remove();
        table.applyUpdates();
        if (onCommit)
            onCommit(true);
        commitIfOpen(db);
    } catch (...) {
        rollbackIfOpen(db);
        try {
            table.cancelUpdates();
        } catch (...) {
        }
        throw;
    }
    table.commitUpdates();
}
