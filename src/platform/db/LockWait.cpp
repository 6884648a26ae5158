#include "LockWait.h"

#include "SqlDialect.h"
#include "SqlStatement.h"
#include "Transaction.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <optional>

namespace {

QMutex mutex;

QHash<QString, std::chrono::milliseconds> &bounds()
{
    static QHash<QString, std::chrono::milliseconds> b;
    return b;
}

// The open transaction whose wait is bounded already and whose lock standing for a row lock of
// the table is taken (both last until the transaction ends), by connection and table.
QHash<QString, quint64> &boundIn()
{
    static QHash<QString, quint64> b;
    return b;
}

QString boundKey(const QSqlDatabase &db, const QString &table)
{
    return db.connectionName() + QLatin1Char('\n') + table.toUpper();
}

bool boundAlready(const QSqlDatabase &db, const QString &table)
{
    const quint64 transaction = Transactions::current(db);
    const QMutexLocker lock(&mutex);
    return transaction != 0 && boundIn().value(boundKey(db, table)) == transaction;
}

void markBound(const QSqlDatabase &db, const QString &table)
{
    const quint64 transaction = Transactions::current(db);
    const QMutexLocker lock(&mutex);
    boundIn().insert(boundKey(db, table), transaction);
}

// (A statement the engine has no use for may still carry the Oracle rendering's comments.)
void execIfAny(const QSqlDatabase &db, const QString &sql)
{
    if (!SqlStatement::isEmptyStatement(sql))
        SqlStatement::exec(db, sql);
}

// The wait the driver's handle keeps for every statement, where it keeps one: bounded for the
// lock, and put back as it was found when the lock was taken or refused.
class DriverWait
{
public:
    DriverWait(const QSqlDatabase &db, const SqlDialect &dialect, std::chrono::milliseconds bound)
        : m_db(db), m_dialect(dialect), m_found(dialect.driverLockWait(db))
    {
        if (m_found)
            m_dialect.setDriverLockWait(m_db, bound);
    }
    ~DriverWait()
    {
        if (m_found)
            m_dialect.setDriverLockWait(m_db, *m_found);
    }
    DriverWait(const DriverWait &) = delete;
    DriverWait &operator=(const DriverWait &) = delete;

private:
    QSqlDatabase m_db;
    const SqlDialect &m_dialect;
    std::optional<std::chrono::milliseconds> m_found;
};

} // namespace

std::chrono::milliseconds LockWait::bound(const QSqlDatabase &db)
{
    const QMutexLocker lock(&mutex);
    return bounds().value(db.connectionName(), defaultBound);
}

void LockWait::setBound(const QSqlDatabase &db, std::chrono::milliseconds bound)
{
    const QMutexLocker lock(&mutex);
    bounds().insert(db.connectionName(), std::max(bound, std::chrono::milliseconds(1)));
}

QString LockWait::rowLockClause(const QSqlDatabase &db)
{
    return SqlDialect::of(db).rowLockClause(bound(db));
}

void LockWait::run(const QSqlDatabase &db, const QString &table, const std::function<void()> &lockingRead)
{
    const SqlDialect &dialect = SqlDialect::of(db);
    const DriverWait restored(db, dialect, bound(db));
    try {
        if (!boundAlready(db, table)) {
            execIfAny(db, dialect.lockWaitStatement(bound(db)));
            execIfAny(db, dialect.writeLockStatement(table));
            markBound(db, table);
        }
        lockingRead();
    } catch (const DatabaseError &e) {
        if (dialect.isLockTimeout(e.nativeCode()))
            throw LockNotGranted(LockNotGranted::text());
        throw;
    }
}

QString LockNotGranted::text()
{
    return QCoreApplication::translate(
        "LockNotGranted", "Atenção! Este registro está sendo alterado em outra estação. Tente novamente em instantes.");
}
