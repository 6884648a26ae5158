#include "PostgresDialect.h"

#include "SqlIdentifier.h"

QString PostgresDialect::nextValuesSql(const QString &sequence, int count) const
{
    const QString name = SqlIdentifier::checked(sequence).toLower();
    if (count <= 1)
        return QStringLiteral("SELECT nextval('%1') AS SEQUENCIAL").arg(name);
    return QStringLiteral("SELECT nextval('%1') AS SEQUENCIAL FROM generate_series(1, %2)").arg(name).arg(count);
}

QString PostgresDialect::dateLiteral(const QDate &date) const
{
    return QStringLiteral("TIMESTAMP '%1 00:00:00'").arg(date.toString(Qt::ISODate));
}

QString PostgresDialect::functionCall(const QString &oracleName, const QStringList &args) const
{
    const QStringList p = routineParts(oracleName);
    const QString name = p.size() == 3 ? QStringLiteral("%1.%2__%3").arg(p[0], p[1], p[2]) : p.join(QLatin1Char('.'));
    return QStringLiteral("%1(%2)").arg(name, args.join(QLatin1Char(',')));
}

QString PostgresDialect::procedureCall(const QString &oracleName, const QStringList &args) const
{
    return QStringLiteral("SELECT %1").arg(functionCall(oracleName, args));
}

QString PostgresDialect::lockWaitStatement(std::chrono::milliseconds wait) const
{
    // LOCAL: gone with the transaction, so the host's session keeps its own setting.
    return QStringLiteral("SET LOCAL lock_timeout = %1").arg(wait.count());
}

bool PostgresDialect::isConnectionLost(const QSqlError &error) const
{
    // Every answer of the server carries a SQLSTATE; a failure without one was raised by the
    // client library itself, which only happens when it cannot talk to the server.
    const QString state = error.nativeErrorCode();
    return state.isEmpty() || state.startsWith(QLatin1String("08")) || state == QLatin1String("57P01")
        || state == QLatin1String("57P02") || state == QLatin1String("57P03");
}

bool PostgresDialect::isPassingFault(const QSqlError &error) const
{
    // Lock not available (lock_timeout), canceled (statement_timeout), serialization failure,
    // deadlock, and the server's lack of resources (disk, memory, connections).
    const QString state = error.nativeErrorCode();
    return state == QLatin1String("55P03") || state == QLatin1String("57014") || state == QLatin1String("40001")
        || state == QLatin1String("40P01") || state.startsWith(QLatin1String("53"));
}

QStringList PostgresDialect::waitLimits(qint64 statementMs, qint64 lockMs) const
{
    return {QStringLiteral("SET statement_timeout = %1").arg(statementMs),
            QStringLiteral("SET lock_timeout = %1").arg(lockMs)};
}
