#include "SqliteDialect.h"

#include "SqlIdentifier.h"
#include "StatementCounter.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlQuery>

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

int SqliteDialect::columnScale(const QSqlDatabase &db, const QString &table, const QString &column,
                               const QSqlField &) const
{
    // The driver does not pass the declared type on; the table's definition has it.
    const QStringList parts = table.split(QLatin1Char('.'));
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT type FROM pragma_table_info(?, ?) WHERE name = ? COLLATE NOCASE"));
    q.addBindValue(parts.last().trimmed());
    q.addBindValue(parts.size() > 1 ? parts.first().trimmed() : QStringLiteral("main"));
    q.addBindValue(column.split(QLatin1Char('.')).last().remove(QLatin1Char('"')).trimmed());
    StatementCounter::add(db);
    if (!q.exec() || !q.next())
        return -1;
    const QString type = q.value(0).toString();
    static const QRegularExpression scaled(QStringLiteral("\\(\\s*\\d+\\s*,\\s*(\\d+)\\s*\\)"));
    static const QRegularExpression integral(QStringLiteral("int|\\(\\s*\\d+\\s*\\)"),
                                             QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = scaled.match(type); m.hasMatch())
        return m.captured(1).toInt();
    return integral.match(type).hasMatch() ? 0 : -1;
}
