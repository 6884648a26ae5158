/*
 * Declares Oracle's SqlDialect: each override gives Oracle's text for one SQL fragment or
 * classifies a driver error, and members it does not override keep the base class's behaviour.
 * SYSDATE and USER are bare expressions meant to sit inside larger statements.
 */
#pragma once

#include "SqlDialect.h"

// The production engine; here only as the SQL text it produces.
class OracleDialect : public SqlDialect
{
public:
    Engine engine() const override { return Engine::Oracle; }
    QString nextValuesSql(const QString &sequence, int count) const override;
    QString serverNow() const override { return QStringLiteral("SYSDATE"); }
    QString databaseUser() const override { return QStringLiteral("USER"); }
    QString dateLiteral(const QDate &date) const override;
    QString functionCall(const QString &oracleName, const QStringList &args) const override;
    QString procedureCall(const QString &oracleName, const QStringList &args) const override;
    bool isConnectionLost(const QSqlError &error) const override;
    bool isPassingFault(const QSqlError &error) const override;
    QString rowLockClause(std::chrono::milliseconds wait) const override;
    bool isLockTimeout(const QString &nativeCode) const override;
    QString patternText(const QString &expression, QMetaType::Type type) const override;
    QString decimalParameter(const QString &parameter, int scale) const override;
    QString autonomousStatement(const QString &statement) const override;
    // Empty text: when OracleRendering::resolve reduces a whole statement to this,
    // OracleRendering::sent writes nothing down for it.
    QString releaseSavepoint(const QString &) const override { return {}; }
};
