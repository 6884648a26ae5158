#pragma once

#include "SqlDialect.h"

struct sqlite3;

// SQLite keeps its sequences in the table velor_sequence and its dates as ISO text. Its decimal
// columns keep the very double they were given (no declared scale), so a column read back
// compares with the value written at any scale.
class SqliteDialect : public SqlDialect
{
public:
    Engine engine() const override { return Engine::SQLite; }
    QString nextValuesSql(const QString &sequence, int count) const override;
    bool sequenceGivesLastOnly() const override { return true; }
    QVariantMap nextValuesParams(const QString &sequence, int count) const override;
    QString serverNow() const override { return QStringLiteral("datetime('now','localtime')"); }
    QString databaseUser() const override { return QStringLiteral("velor_user()"); }
    QString dateLiteral(const QDate &date) const override;
    QString functionCall(const QString &oracleName, const QStringList &args) const override;
    QString procedureCall(const QString &oracleName, const QStringList &args) const override;
    QVariant toBind(const QVariant &value) const override;
    bool declaredAsDate(const QSqlQuery &query, int column) const override;
    bool isPassingFault(const QSqlError &error) const override;
    QStringList waitLimits(qint64 statementMs, qint64 lockMs) const override;
    std::optional<std::chrono::milliseconds> driverLockWait(const QSqlDatabase &db) const override;
    void setDriverLockWait(const QSqlDatabase &db, std::chrono::milliseconds wait) const override;
    QString writeLockStatement(const QString &table) const override;
    bool isLockTimeout(const QString &nativeCode) const override;

    static QString dateText(const QDateTime &value);
    // The library's handle of an open connection of Qt's SQLite driver; nullptr for any other.
    static sqlite3 *handle(const QSqlDatabase &db);
};
