/*
 * Tracks, by connection name, which connections have an explicit transaction open, and gives each
 * begun transaction a distinct id. begin records the id only after the driver accepts BEGIN, and
 * commit forgets it only after COMMIT succeeds. rollback forgets it whatever the driver reports.
 * TransactionGuard builds on these calls: a guard that began the transaction ends it, and a guard
 * that found one open leaves it alone.
 */
#include "Transaction.h"

#include "DriverError.h"
#include "StatementCounter.h"

#include <QHash>
#include <QSqlDriver>

namespace {
// The open transaction of each connection, by name.
QHash<QString, quint64> &open()
{
    static QHash<QString, quint64> s;
    return s;
}

quint64 nextTransaction()
{
    static quint64 last = 0;
    // Ids start at 1, so current can use 0 for none.
    return ++last;
}

[[noreturn]] void fail(const QSqlDatabase &db, const char *what)
{
    throw DriverError::toException(db, db.lastError(), QString::fromLatin1(what));
}
} // namespace

bool Transactions::inTransaction(const QSqlDatabase &db)
{
    return open().contains(db.connectionName());
}

quint64 Transactions::current(const QSqlDatabase &db)
{
    return open().value(db.connectionName(), 0);
}

void Transactions::begin(const QSqlDatabase &db)
{
    StatementCounter::add(db);
    // A non-const copy, because QSqlDatabase's transaction calls are non-const; the copy refers to
    // the same connection.
    QSqlDatabase d = db;
    if (!d.transaction())
        fail(db, "BEGIN");
    open().insert(db.connectionName(), nextTransaction());
}

void Transactions::commit(const QSqlDatabase &db)
{
    StatementCounter::add(db);
    QSqlDatabase d = db;
    // A failed COMMIT throws before the entry is removed, so the connection still counts as in a
    // transaction until a rollback.
    if (!d.commit())
        fail(db, "COMMIT");
    open().remove(db.connectionName());
}

void Transactions::rollback(const QSqlDatabase &db)
{
    StatementCounter::add(db);
    QSqlDatabase d = db;
    d.rollback();
    open().remove(db.connectionName());
}

TransactionGuard::TransactionGuard(const QSqlDatabase &db) : m_db(db)
{
    if (!Transactions::inTransaction(db)) {
        Transactions::begin(db);
        m_owner = true;
    }
}

TransactionGuard::~TransactionGuard()
{
    if (m_owner && !m_done)
        Transactions::rollback(m_db);
}

void TransactionGuard::commit()
{
    if (m_owner && !m_done)
        Transactions::commit(m_db);
    // m_done is set even in a guard that only joined, so its destructor then does nothing.
    m_done = true;
}

void TransactionGuard::rollback()
{
    if (m_owner && !m_done)
        Transactions::rollback(m_db);
    m_done = true;
}
