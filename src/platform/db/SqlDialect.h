#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/Decimal.h"

#include <chrono>
#include <optional>

// The few constructs whose spelling differs between the engines. Everything else is written
// once, in the portable subset all engines accept.
class SqlDialect
{
public:
    enum class Engine { Oracle, PostgreSQL, SQLite };

    virtual ~SqlDialect() = default;
    virtual Engine engine() const = 0;

    // A statement giving the next `count` values of `sequence` (a checked, schema-qualified
    // name) in the column SEQUENCIAL; bound parameters (if any) in `params` order.
    // Engines that cannot list n values in one statement return one row with the last value
    // of the block (see sequenceGivesLastOnly).
    virtual QString nextValuesSql(const QString &sequence, int count) const = 0;
    virtual bool sequenceGivesLastOnly() const { return false; }
    // Parameters to bind to nextValuesSql, by name.
    virtual QVariantMap nextValuesParams(const QString &sequence, int count) const;

    // Expressions.
    virtual QString serverNow() const = 0;
    virtual QString databaseUser() const = 0;
    virtual QString dateLiteral(const QDate &date) const = 0;

    // An ERP routine, from its Oracle name ("velor_pec.pkg_lote_abate.encerrar_pesagem"):
    // as an expression inside a SELECT, and as a statement that runs a procedure.
    // `args` are SQL fragments (usually :parameters).
    virtual QString functionCall(const QString &oracleName, const QStringList &args = {}) const = 0;
    virtual QString procedureCall(const QString &oracleName, const QStringList &args = {}) const = 0;

    // The value as the engine should receive it (dates as text on SQLite).
    virtual QVariant toBind(const QVariant &value) const { return value; }

    // True when the failure of a statement means the connection is gone (engine-specific codes;
    // a closed connection is recognised by the caller for every engine).
    virtual bool isConnectionLost(const QSqlError &) const { return false; }
    // True when the statement failed for a while only, through no fault of what it asked: a lock
    // it waited for too long, a busy database, a deadlock, a timeout, a server short of room.
    // The same statement may well pass a moment later.
    virtual bool isPassingFault(const QSqlError &) const { return false; }
    // Statements that bound how long a statement of this connection may run and wait for a
    // lock, in milliseconds; none where the engine has no such setting for a session.
    virtual QStringList waitLimits(qint64 /*statementMs*/, qint64 /*lockMs*/) const { return {}; }

    // Whether column `column` of the executed `query` is declared as a date, for engines whose
    // driver reports dates as text (the rows read can tell it only when they hold one).
    virtual bool declaredAsDate(const QSqlQuery &, int) const { return false; }

    // Appended to a SELECT to lock the rows it reads until the transaction ends, waiting at most
    // `wait` for a lock held elsewhere where the statement can say so ("" where the engine locks
    // the whole database for a writer instead). LockWait runs such a read.
    virtual QString rowLockClause(std::chrono::milliseconds wait) const;
    // Bounds the waits for locks of the statements that follow, up to the end of the transaction
    // ("" where the lock clause says it, or the driver's handle keeps the wait).
    virtual QString lockWaitStatement(std::chrono::milliseconds) const { return {}; }
    // The wait for a lock that the driver's handle keeps for every statement, where it keeps one,
    // and how to set it.
    virtual std::optional<std::chrono::milliseconds> driverLockWait(const QSqlDatabase &) const
    {
        return std::nullopt;
    }
    virtual void setDriverLockWait(const QSqlDatabase &, std::chrono::milliseconds) const {}
    // Takes the lock that stands for a row lock of `table` where the engine has none: it writes
    // nothing ("" where the lock clause locks the rows).
    virtual QString writeLockStatement(const QString &) const { return {}; }
    // Whether the native error code of a failed statement says that a lock was not granted in time.
    virtual bool isLockTimeout(const QString &) const { return false; }

    // `expression` (a column of `type`) as text for a pattern comparison (LIKE), alike on every
    // engine: numbers with a "." and no grouping, dates as yyyy-mm-dd hh:mm:ss.
    virtual QString patternText(const QString &expression, QMetaType::Type type) const;

    // A decimal parameter as a number the engine compares exactly with its numeric columns. The
    // value is bound as its plain text (decimalValue): a bound double is compared as a binary
    // double on Oracle, where 180.1 is 180.0999999999999943 and falls outside a class ending at
    // 180.1.
    virtual QString decimalParameter(const QString &parameter, int scale) const;
    static QVariant decimalValue(const Decimal &value) { return value.toString(); }

    // `statement` in a transaction of its own, which commits its own work and drops it on an
    // error without touching the caller's transaction or raising, where the engine has such a
    // thing; "" elsewhere (the caller guards the statement with a savepoint).
    virtual QString autonomousStatement(const QString &) const { return {}; }
    // Ends a savepoint; "" where the engine has no such statement (it ends with the transaction).
    virtual QString releaseSavepoint(const QString &name) const;

    // The number of decimals each of `columns` of `table` holds (0 for integers), -1 for one
    // that declares none. `fields` describes the columns as a SELECT of them, in that order.
    virtual QList<int> columnScales(const QSqlDatabase &db, const QString &table, const QStringList &columns,
                                    const QSqlRecord &fields) const;

    // The one-row table of SELECTs without a table.
    QString dual() const { return QStringLiteral("DUAL"); }

    static const SqlDialect &of(Engine engine);
    static const SqlDialect &of(const QSqlDatabase &db);

protected:
    // "A.B.C" -> {"a","b","c"}; throws when a part is not a plain identifier.
    static QStringList routineParts(const QString &oracleName);
};
