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

QString OracleDialect::patternText(const QString &expression, QMetaType::Type type) const
{
    // A plain cast follows the session's NLS settings, which the ERP sets to its country's
    // (a decimal comma, its own date format), and drops the zero before the point (".5").
    switch (type) {
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return QStringLiteral("TO_CHAR(%1, 'YYYY-MM-DD HH24:MI:SS')").arg(expression);
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return QStringLiteral("RTRIM(TO_CHAR(%1, 'FM99999999999999999990.999999999', "
                              "'NLS_NUMERIC_CHARACTERS=''.,'''), '.')")
            .arg(expression);
    default:
        return QStringLiteral("TO_CHAR(%1)").arg(expression);
    }
}

QString OracleDialect::decimalParameter(const QString &parameter, int scale) const
{
    // The text's own decimal point, whatever the session's NLS settings say.
    const QString decimals = scale > 0 ? QStringLiteral("D") + QString(scale, QLatin1Char('9')) : QString();
    return QStringLiteral("TO_NUMBER(:%1, '99999999999999990%2', 'NLS_NUMERIC_CHARACTERS=''.,''')")
        .arg(SqlIdentifier::checked(parameter), decimals);
}

QString OracleDialect::autonomousStatement(const QString &statement) const
{
    // A COMMIT in a plain block would commit the caller's open transaction with it.
    return QStringLiteral("DECLARE PRAGMA AUTONOMOUS_TRANSACTION; BEGIN %1; COMMIT; "
                          "EXCEPTION WHEN OTHERS THEN ROLLBACK; END;")
        .arg(statement);
}

QString OracleDialect::rowLockClause(std::chrono::milliseconds wait) const
{
    // Whole seconds, rounded up: a wait of part of a second still waits.
    return QStringLiteral(" FOR UPDATE WAIT %1").arg(std::chrono::ceil<std::chrono::seconds>(wait).count());
}

namespace {

// The ORA- number of a failure, or 0. The driver gives the number with or without its "ORA-"
// prefix.
int oracleNumber(QString code)
{
    code.remove(QLatin1String("ORA-"), Qt::CaseInsensitive);
    bool ok = false;
    const int number = code.toInt(&ok);
    return ok ? number : 0;
}

int oracleNumber(const QSqlError &error)
{
    return oracleNumber(error.nativeErrorCode());
}

} // namespace

bool OracleDialect::isPassingFault(const QSqlError &error) const
{
    // Resource busy (NOWAIT, WAIT timeout), deadlock, cancelled (a timeout), timeout waiting for
    // a lock on an object.
    static const QList<int> passing = {54, 60, 1013, 4021, 30006};
    return passing.contains(oracleNumber(error));
}

bool OracleDialect::isLockTimeout(const QString &nativeCode) const
{
    // Resource busy with a WAIT that ran out (30006), or with none at all (54).
    const int number = oracleNumber(nativeCode);
    return number == 30006 || number == 54;
}

bool OracleDialect::isConnectionLost(const QSqlError &error) const
{
    // End-of-file on the channel, not connected, not logged on, lost contact, listener and
    // network failures.
    static const QList<int> lost = {28, 1012, 1033, 1034, 1089, 1092, 2396, 3113, 3114, 3135, 12152, 12153,
                                    12170, 12514, 12528, 12537, 12541, 12543, 12547, 12560, 12571};
    return lost.contains(oracleNumber(error));
}
