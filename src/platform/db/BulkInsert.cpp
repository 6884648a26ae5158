#include "BulkInsert.h"

#include "BulkInsertWriter.h"
#include "OracleRendering.h"
#include "SqlDialect.h"
#include "SqlIdentifier.h"
#include "Transaction.h"

#include "platform/Errors.h"

#include <QDateTime>

namespace {

// Empty as Qt's drivers judge a bound value: a null text, date or time is written as Null.
bool isEmpty(const QVariant &v)
{
    if (v.isNull())
        return true;
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString().isNull();
    case QMetaType::QByteArray:
        return v.toByteArray().isNull();
    case QMetaType::QDate:
        return !v.toDate().isValid();
    case QMetaType::QDateTime:
        return !v.toDateTime().isValid();
    case QMetaType::QTime:
        return !v.toTime().isValid();
    default:
        return false;
    }
}

} // namespace

BulkInsert::BulkInsert(const QSqlDatabase &db, const QString &table, const QList<Column> &columns, Method method)
    : m_db(db), m_table(SqlIdentifier::checked(table)), m_columns(columns)
{
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        Column &c = m_columns[i];
        c.name = SqlIdentifier::checked(c.name);
        if (!c.type.isValid())
            throw Error(QStringLiteral("BulkInsert %1: column %2 has no type").arg(m_table, c.name));
        if (!c.constant.isValid())
            m_boundColumns.append(int(i));
        else if (c.constant.isNull())
            c.constant = QVariant(c.type);
    }
    m_writer = BulkInsertWriter::create(m_db, *this, method);
    // Oracle is sent this statement with an array per column, whichever way this run writes.
    if (OracleRendering::recording() && SqlDialect::of(m_db).engine() != SqlDialect::Engine::Oracle) {
        QStringList names;
        QStringList marks;
        for (const Column &c : std::as_const(m_columns)) {
            names << c.name;
            marks << QStringLiteral(":%1").arg(marks.size() + 1);
        }
        OracleRendering::renderedOnly(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                          .arg(m_table, names.join(QLatin1String(", ")), marks.join(QLatin1String(", "))));
    }
}

BulkInsert::~BulkInsert() = default;

QString BulkInsert::insertSql() const
{
    QStringList names;
    QStringList marks;
    for (const Column &c : m_columns) {
        names << c.name;
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(m_table, names.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
}

void BulkInsert::add(const QVariantList &row)
{
    if (row.size() != m_boundColumns.size())
        throw Error(QStringLiteral("BulkInsert %1: %2 values for %3 columns")
                        .arg(m_table)
                        .arg(row.size())
                        .arg(m_boundColumns.size()));
    QVariantList full;
    full.reserve(m_columns.size());
    qsizetype next = 0;
    for (const Column &c : std::as_const(m_columns)) {
        if (c.constant.isValid()) {
            full.append(c.constant);
            continue;
        }
        QVariant v = row.at(next++);
        // A driver that takes the type from the value (Oracle's, for a whole array) must not
        // be left guessing from an empty one, nor meet two types in one column.
        if (isEmpty(v))
            v = QVariant(c.type);
        else if (v.metaType() != c.type && !v.convert(c.type))
            throw Error(QStringLiteral("BulkInsert %1: a %2 value for column %3 of type %4")
                            .arg(m_table, QString::fromLatin1(row.at(next - 1).typeName()), c.name,
                                 QString::fromLatin1(c.type.name())));
        full.append(std::move(v));
    }
    m_rows.append(std::move(full));
}

void BulkInsert::flush()
{
    if (m_rows.isEmpty())
        return;
    // On its own, the write is one transaction (all rows or none, and one commit, not one per row).
    TransactionGuard transaction(m_db);
    if (beforeStatement)
        beforeStatement();
    const qsizetype before = m_written;
    m_writer->write(m_rows, [this, before](qsizetype written) {
        m_written = before + written;
        if (progress)
            progress(m_written);
    });
    transaction.commit();
    m_rows.clear();
}
