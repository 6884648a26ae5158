/*
 * Writes the session parameters a host passes to the module as rows of velor.velor_session, and
 * sets the session's company through a stored procedure. parameters builds the language, company
 * and connected user from the options and the database. write deletes every "*BDE*" row and
 * inserts the given ones inside one transaction. Values are bound as parameters.
 */
#include "HandOver.h"

#include "HostOptions.h"

#include "platform/db/SqlDialect.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/Transaction.h"

QList<HandOver::Parameter> HandOver::parameters(const HostOptions &options, const QSqlDatabase &db)
{
    // The user name comes from the database through the dialect's expression for the current user,
    // so it is whoever the connection logged in as.
    const QString user = SqlStatement::scalar(db, QStringLiteral("SELECT %1 FROM DUAL").arg(SqlDialect::of(db).databaseUser()))
                             .toString();
    return {{QStringLiteral("LANGUAGE"), QString::number(options.language)},
            {QStringLiteral("DEFAULT COMPANY"), QString::number(options.company)},
            {QStringLiteral("USER NAME"), user}};
}

void HandOver::write(const QSqlDatabase &db, const QList<Parameter> &parameters)
{
    TransactionGuard transaction(db);
    // In LIKE, '*' is an ordinary character, so this removes exactly the rows whose name begins
    // with "*BDE*".
    SqlStatement::exec(db, QStringLiteral("DELETE FROM velor.velor_session WHERE name LIKE '*BDE*%'"));
    int order = 0;
    for (const Parameter &p : parameters) {
        SqlStatement::exec(db,
                           QStringLiteral("INSERT INTO velor.velor_session (name, c_value, n_value) "
                                          "VALUES (:name, :value, :n)"),
                           {{QStringLiteral("name"), QStringLiteral("*BDE*") + p.key},
                            {QStringLiteral("value"), p.value},
                            {QStringLiteral("n"), ++order}});
    }
    // Nothing is committed until every insert has run. An exception from any statement leaves this
    // line unreached.
    transaction.commit();
}

void HandOver::setCompany(const QSqlDatabase &db, int company)
{
    SqlStatement::exec(db,
                       SqlDialect::of(db).procedureCall(QStringLiteral("VELOR.PKG_VELOR.SET_EMPRESA"),
                                                        {QStringLiteral(":empresa")}),
                       {{QStringLiteral("empresa"), company}});
}
