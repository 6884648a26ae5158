#include "forms/RecordTransaction.h"

#include "platform/RecordChangedError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSql.h"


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

// The key of the current record as the database holds it.
QVariantList keyOf(const Query &table)
{
    QVariantList key;
    if (!table.updateObject() || !table.hasCurrent())
        return key;
    for (const QString &field : table.updateObject()->keyFields())
        key.append(table.currentRecord().old.value(table.fieldIndex(field)));
    return key;
}

bool moveToKey(Query &table, const QVariantList &key)
{
    const QStringList fields = table.updateObject() ? table.updateObject()->keyFields() : QStringList();
    for (int row = 0; row < table.recordCount(); ++row) {
        bool same = !fields.isEmpty();
        for (int i = 0; same && i < fields.size(); ++i)
            same = table.record(row).old.value(table.fieldIndex(fields.at(i))) == key.value(i);
        if (same) {
            table.moveTo(row);
            return true;
        }
    }
    return false;
}

// Another station changed or deleted the record: the transaction is rolled back, the cache
// dropped and the record read again, so the user sees what is there now and decides again.
[[noreturn]] void reloadAndReport(Query &table, const QVariantList &key, const RecordChangedError &e)
{
    rollbackIfOpen(table.database());
    try {
        table.cancelUpdates();
        if (moveToKey(table, key))
            table.refreshCurrent();
    } catch (...) {
        throw e; // the conflict is what the user must hear about
    }
    throw e.reloaded();
}

} // namespace

void RecordTransaction::save(Query &table, const CommitHook &onCommit)
{
    const QSqlDatabase db = table.database();
    const QVariantList key = keyOf(table);
    beginIfNone(db);
    try {
        table.post();
        table.applyUpdates();
        if (onCommit)
            onCommit(false);
        commitIfOpen(db);
    } catch (const RecordChangedError &e) {
        reloadAndReport(table, key, e);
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
    const QVariantList key = keyOf(table);
    beginIfNone(db);
    try {
        table.remove();
        table.applyUpdates();
        if (onCommit)
            onCommit(true);
        commitIfOpen(db);
    } catch (const RecordChangedError &e) {
        reloadAndReport(table, key, e);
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
