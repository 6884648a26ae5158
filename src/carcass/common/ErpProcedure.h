#pragma once

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// Runs an ERP package procedure as the ERP expects to be called: its own unit of work that
// commits at once. Outside a transaction the session's auto-commit does that. Inside an
// explicit transaction the call commits what is pending and the transaction goes on afresh,
// as a committing anonymous block does on the production engine; a failing call is undone
// alone (savepoint), leaving the caller's pending work as it was.
class ErpProcedure
{
public:
    using Argument = QPair<QString, QVariant>; // parameter name (without ':'), value

    static void call(const QSqlDatabase &db, const QString &oracleName, const QList<Argument> &args);
};
