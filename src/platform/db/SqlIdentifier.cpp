/*
 * Checks and quotes names before they are pasted into statement text. A name passes only when it
 * has at most three dot-separated parts, each starting with a letter or "_" and going on with
 * letters, digits, "_", "$" or "#".
 */
#include "SqlIdentifier.h"

#include "platform/Errors.h"

#include <QCoreApplication>
#include <QRegularExpression>

bool SqlIdentifier::isValid(const QString &name)
{
    // The {0,2} admits a bare name, schema.name and schema.package.name; blanks around the name
    // are ignored because the match runs on the trimmed text.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$#]*(\\.[A-Za-z_][A-Za-z0-9_$#]*){0,2}$"));
    return re.match(name.trimmed()).hasMatch();
}

QString SqlIdentifier::checked(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (!isValid(trimmed))
        throw Error(QCoreApplication::translate("SqlIdentifier", "Nome inválido para o banco de dados: \"%1\"").arg(name));
    return trimmed;
}

QString SqlIdentifier::quoted(const QString &name)
{
    QString inner = name;
    inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}
