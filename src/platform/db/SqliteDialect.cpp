#include "SqliteDialect.h"

#include "SqlIdentifier.h"

#include <QDateTime>
#include <QSqlResult>

#include <sqlite3.h>

QString SqliteDialect::nextValuesSql(const QString &, int) const
{
    return QStringLiteral("UPDATE velor_sequence SET last_value = last_value + :n WHERE name = :name "
                          "RETURNING last_value AS SEQUENCIAL");
}

QVariantMap SqliteDialect::nextValuesParams(const QString &sequence, int count) const
{
    return {{QStringLiteral("n"), qMax(1, count)},
            {QStringLiteral("name"), SqlIdentifier::checked(sequence).toUpper()}};
}

QString SqliteDialect::dateLiteral(const QDate &date) const
{
    return QStringLiteral("'%1 00:00:00'").arg(date.toString(Qt::ISODate));
}

QString SqliteDialect::functionCall(const QString &oracleName, const QStringList &args) const
{
    return QStringLiteral("%1(%2)").arg(routineParts(oracleName).join(QLatin1String("__")),
                                        args.join(QLatin1Char(',')));
}

QString SqliteDialect::procedureCall(const QString &oracleName, const QStringList &args) const
{
    return QStringLiteral("SELECT %1").arg(functionCall(oracleName, args));
}

QString SqliteDialect::dateText(const QDateTime &value)
{
    return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QVariant SqliteDialect::toBind(const QVariant &value) const
{
    if (value.isNull())
        return value;
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return dateText(value.toDateTime());
    case QMetaType::QDate:
        return dateText(value.toDate().startOfDay());
    default:
        return value;
    }
}

bool SqliteDialect::declaredAsDate(const QSqlQuery &query, int column) const
{
    const QVariant handle = query.result() ? query.result()->handle() : QVariant();
    if (qstrcmp(handle.typeName(), "sqlite3_stmt*") != 0)
        return false;
    sqlite3_stmt *statement = *static_cast<sqlite3_stmt *const *>(handle.constData());
    if (!statement || column < 0 || column >= sqlite3_column_count(statement))
        return false;
    const QByteArray declared = QByteArray(sqlite3_column_decltype(statement, column)).toUpper();
    return declared.contains("DATE") || declared.contains("TIME");
}

bool SqliteDialect::isPassingFault(const QSqlError &error) const
{
    // SQLITE_BUSY and SQLITE_LOCKED, with their extended codes: another connection writes.
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok && ((code & 0xff) == 5 || (code & 0xff) == 6);
}

QStringList SqliteDialect::waitLimits(qint64, qint64 lockMs) const
{
    // A statement of SQLite waits only for another connection's lock.
    return {QStringLiteral("PRAGMA busy_timeout = %1").arg(lockMs)};
}
