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

bool OracleDialect::isConnectionLost(const QSqlError &error) const
{
    // End-of-file on the channel, not connected, not logged on, lost contact, listener and
    // network failures. The driver gives the number with or without its "ORA-" prefix.
    static const QList<int> lost = {28, 1012, 1033, 1034, 1089, 1092, 2396, 3113, 3114, 3135, 12152, 12153,
                                    12170, 12514, 12528, 12537, 12541, 12543, 12547, 12560, 12571};
    QString code = error.nativeErrorCode();
    code.remove(QLatin1String("ORA-"), Qt::CaseInsensitive);
    bool ok = false;
    const int number = code.toInt(&ok);
    return ok && lost.contains(number);
}
