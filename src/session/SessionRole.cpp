/*
 * Builds and runs the statement that enables the module's database role, reading its password from
 * the environment or the settings. statement chooses the text for each engine and checks the
 * password's form; enable runs it and, while statements are recorded on another engine, also
 * records the Oracle form; exec sends it and reports every logged text and any error with the
 * password replaced by the mask.
 */
#include "SessionRole.h"

#include "platform/Errors.h"
#include "platform/db/DriverError.h"
#include "platform/db/OracleRendering.h"
#include "platform/db/SentStatements.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/StatementCounter.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlQuery>

QString SessionRole::password()
{
    const QString fromEnvironment = qEnvironmentVariable("VELOR_ROLE_PASSWORD");
    // A non-empty environment value wins; an empty one falls through to the settings.
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QSettings settings(QStringLiteral("Velor"), QStringLiteral("CarcacaPesagem"));
    return settings.value(QStringLiteral("Database/RolePassword")).toString();
}

QString SessionRole::statement(const SqlDialect &dialect, const QString &password)
{
    if (dialect.engine() == SqlDialect::Engine::SQLite)
        return {};
    // Without its role the session fails later with permission errors that name no cause.
    if (password.isEmpty())
        throw Error(QCoreApplication::translate(
            "SessionRole", "A senha do papel do banco de dados não está configurada: defina a variável de ambiente "
                           "VELOR_ROLE_PASSWORD ou a configuração Database/RolePassword."));
    // A password cannot be bound in SET ROLE, so it enters the text only in a form that cannot
    // end the statement.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_$#]{1,128}$"));
    // 1 to 128 characters; e.g. "Abc_1" passes, while "a b" or a text holding a quote is refused.
    if (!plain.match(password).hasMatch())
        throw Error(QCoreApplication::translate(
            "SessionRole", "A senha do papel do banco de dados (configuração) contém caracteres não permitidos."));
    switch (dialect.engine()) {
    case SqlDialect::Engine::Oracle:
        // The password sits in double quotes, which the pattern keeps out of it.
        return QStringLiteral("SET ROLE VELOR_USER IDENTIFIED BY \"%1\"").arg(password);
    case SqlDialect::Engine::PostgreSQL:
        // No password enters this statement.
        return QStringLiteral("SET ROLE velor_user");
    case SqlDialect::Engine::SQLite:
        break;
    }
    return {};
}

void SessionRole::enable(const QSqlDatabase &db, const QString &password)
{
    const SqlDialect &dialect = SqlDialect::of(db);
    const QString sql = statement(dialect, password);
    // The non-empty check keeps this second statement() from throwing on SQLite, where the first
    // call returned without checking the password.
    if (dialect.engine() != SqlDialect::Engine::Oracle && OracleRendering::recording() && !password.isEmpty())
        OracleRendering::renderedOnly(masked(statement(SqlDialect::of(SqlDialect::Engine::Oracle), password), password));
    if (!sql.isEmpty())
        exec(db, sql, password);
}

void SessionRole::exec(const QSqlDatabase &db, const QString &sql, const QString &password)
{
    // The mask is applied before anything is recorded or counted, so recordings never hold the raw
    // text.
    const QString shown = masked(sql, password);
    OracleRendering::sent(shown, {});
    StatementCounter::add(db);
    SentStatements::sent(db, shown, {});
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (q.exec(sql))
        return;
    const DatabaseError refused = DriverError::toException(db, q.lastError(), shown);
    // The message is masked as well as the statement; the native code and the lost-connection flag
    // carry over unchanged.
    throw DatabaseError(masked(refused.message(), password), shown, refused.nativeCode(), refused.connectionLost());
}

QString SessionRole::mask()
{
    return QStringLiteral("********");
}

QString SessionRole::masked(const QString &text, const QString &password)
{
    if (password.isEmpty())
        return text;
    QString out = text;
    // Every occurrence is replaced, with case taken into account.
    return out.replace(password, mask());
}
