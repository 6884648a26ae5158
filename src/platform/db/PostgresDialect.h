/*
 * Declares PostgreSQL's SqlDialect. Fragments that need no logic are written inline and the rest
 * are defined in the source file. databaseUser upper-cases CURRENT_USER, so the user name comes
 * back in upper case.
 */
#pragma once

#include "SqlDialect.h"

class PostgresDialect : public SqlDialect
{
public:
    Engine engine() const override { return Engine::PostgreSQL; }
    QString nextValuesSql(const QString &sequence, int count) const override;
    // Local time without a time zone, cut to whole seconds.
    QString serverNow() const override { return QStringLiteral("LOCALTIMESTAMP(0)"); }
    QString databaseUser() const override { return QStringLiteral("UPPER(CURRENT_USER)"); }
    QString dateLiteral(const QDate &date) const override;
    QString functionCall(const QString &oracleName, const QStringList &args) const override;
    QString procedureCall(const QString &oracleName, const QStringList &args) const override;
    bool isConnectionLost(const QSqlError &error) const override;
    bool isPassingFault(const QSqlError &error) const override;
    QStringList waitLimits(qint64 statementMs, qint64 lockMs) const override;
    // The wait is unused here; on PostgreSQL the wait is bounded by lock_timeout, which
    // lockWaitStatement sets.
    QString rowLockClause(std::chrono::milliseconds) const override { return QStringLiteral(" FOR UPDATE"); }
    QString lockWaitStatement(std::chrono::milliseconds wait) const override;
    bool isLockTimeout(const QString &nativeCode) const override
    {
        return nativeCode == QLatin1String("55P03"); // lock_not_available
    }
};
