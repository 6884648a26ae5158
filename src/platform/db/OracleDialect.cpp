#include "OracleDialect.h"

#include "SqlIdentifier.h"

QString OracleDialect::nextValuesSql(const QString &sequence, int count) const
{
    const QString name = SqlIdentifier::checked(sequence);
    if (count <= 1)
        return QStringLiteral("SELECT %1.NEXTVAL SEQUENCIAL FROM DUAL").arg(name);
    return QStringLiteral("SELECT %1.NEXTVAL SEQUENCIAL FROM DUAL CONNECT BY LEVEL <= %2").arg(name).arg(count);
}

QString OracleDialect::dateLiteral(const QDate &date) const
{
    return QStringLiteral("TO_DATE('%1','DD/MM/YYYY')").arg(date.toString(QStringLiteral("dd/MM/yyyy")));
}

QString OracleDialect::functionCall(const QString &oracleName, const QStringList &args) const
{
    const QString name = routineParts(oracleName).join(QLatin1Char('.'));
    return args.isEmpty() ? name : QStringLiteral("%1(%2)").arg(name, args.join(QLatin1Char(',')));
}

QString OracleDialect::procedureCall(const QString &oracleName, const QStringList &args) const
{
    return QStringLiteral("BEGIN %1; END;").arg(functionCall(oracleName, args));
}
