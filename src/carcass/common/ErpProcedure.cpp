/*
 * Turns the argument names into :name placeholders in the given order and has the connection's
 * dialect write the call. The call runs plainly outside a transaction, or under a savepoint inside
 * one.
 */
#include "carcass/common/ErpProcedure.h"

#include "platform/Errors.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlIdentifier.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/Transaction.h"

void ErpProcedure::call(const QSqlDatabase &db, const QString &oracleName, const QList<Argument> &args)
{
    QStringList placeholders;
    QVariantMap params;
    for (const Argument &a : args) {
        // Each name is checked as an identifier before it is written into the statement text.
        const QString name = SqlIdentifier::checked(a.first);
        placeholders.append(QLatin1Char(':') + name);
        params.insert(name, a.second);
    }
    const QString sql = SqlDialect::of(db).procedureCall(oracleName, placeholders);

    if (!Transactions::inTransaction(db)) {
        SqlStatement::exec(db, sql, params);
        return;
    }

    static const QString savepoint = QStringLiteral("velor_erp_call");
    SqlStatement::exec(db, QStringLiteral("SAVEPOINT ") + savepoint);
    try {
        SqlStatement::exec(db, sql, params);
    } catch (...) {
        try {
            SqlStatement::exec(db, QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepoint);
        } catch (const Error &) {
            // The call's own error is the one worth reporting.
        }
        throw;
    }
    // Reached only after the call succeeded. The pending work and the call commit together, and a
    // new transaction opens so the caller is still inside one.
    Transactions::commit(db);
    Transactions::begin(db);
}
