#include "SessionRole.h"

#include "platform/Errors.h"
#include "platform/db/SqlDialect.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSettings>

QString SessionRole::password()
{
    const QString fromEnvironment = qEnvironmentVariable("VELOR_ROLE_PASSWORD");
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
    if (!plain.match(password).hasMatch())
        throw Error(QCoreApplication::translate(
            "SessionRole", "A senha do papel do banco de dados (configuração) contém caracteres não permitidos."));
    switch (dialect.engine()) {
    case SqlDialect::Engine::Oracle:
        return QStringLiteral("SET ROLE VELOR_USER IDENTIFIED BY \"%1\"").arg(password);
    case SqlDialect::Engine::PostgreSQL:
        return QStringLiteral("SET ROLE velor_user");
    case SqlDialect::Engine::SQLite:
        break;
    }
    return {};
}
