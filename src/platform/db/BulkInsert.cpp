#include "BulkInsert.h"

#include "DriverError.h"
#include "SqlDialect.h"
#include "SqlIdentifier.h"
#include "StatementCounter.h"

#include "platform/Errors.h"

#include <QSqlQuery>

namespace {
// SQLite's default limit is 32766 bound values, PostgreSQL's 65535: one figure under both.
constexpr int maxParameters = 30000;
} // namespace

BulkInsert::BulkInsert(const QSqlDatabase &db, const QString &table, const QList<Column> &columns)
    : m_db(db), m_table(SqlIdentifier::checked(table)), m_columns(columns)
{
    for (Column &c : m_columns) {
        c.name = SqlIdentifier::checked(c.name);
        if (c.literal.isEmpty())
            ++m_bound;
    }
}

int BulkInsert::rowsPerStatement(int boundColumns)
{
    return qMax(1, maxParameters / qMax(1, boundColumns));
}

void BulkInsert::add(const QVariantList &row)
{
    if (row.size() != m_bound)
        throw Error(QStringLiteral("BulkInsert %1: %2 values for %3 columns").arg(m_table).arg(row.size()).arg(m_bound));
    m_rows.append(row);
}

void BulkInsert::flush()
{
    if (m_rows.isEmpty())
        return;
    if (SqlDialect::of(m_db).engine() == SqlDialect::Engine::Oracle)
        flushArrayBound();
    else
        flushMultiRow();
    m_rows.clear();
}

QString BulkInsert::insertHead() const
{
    QStringList names;
    for (const Column &c : m_columns)
        names << c.name;
    return QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(m_table, names.join(QLatin1String(", ")));
}

QString BulkInsert::valuesTuple() const
{
    QStringList values;
    for (const Column &c : m_columns)
        values << (c.literal.isEmpty() ? QStringLiteral("?") : c.literal);
    return QLatin1Char('(') + values.join(QLatin1String(", ")) + QLatin1Char(')');
}

void BulkInsert::flushMultiRow()
{
    const QString head = insertHead();
    const QString tuple = valuesTuple();
    const SqlDialect &dialect = SqlDialect::of(m_db);
    const int chunk = rowsPerStatement(m_bound);

    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    QString sql;
    int preparedRows = -1;
    for (qsizetype first = 0; first < m_rows.size(); first += chunk) {
        const int rows = int(qMin<qsizetype>(chunk, m_rows.size() - first));
        if (rows != preparedRows) {
            QStringList tuples(rows, tuple);
            sql = head + tuples.join(QLatin1String(", "));
            if (!q.prepare(sql))
                throw DriverError::toException(m_db, q.lastError(), sql);
            preparedRows = rows;
        }
        int i = 0;
        for (qsizetype r = first; r < first + rows; ++r) {
            for (const QVariant &v : std::as_const(m_rows.at(r)))
                q.bindValue(i++, dialect.toBind(v));
        }
        if (beforeStatement)
            beforeStatement();
        StatementCounter::add(m_db);
        if (!q.exec())
            throw DriverError::toException(m_db, q.lastError(), head);
    }
}

void BulkInsert::flushArrayBound()
{
    const QString sql = insertHead() + valuesTuple();
    QSqlQuery q(m_db);
    if (!q.prepare(sql))
        throw DriverError::toException(m_db, q.lastError(), sql);
    const SqlDialect &dialect = SqlDialect::of(m_db);
    for (int column = 0; column < m_bound; ++column) {
        QVariantList array;
        array.reserve(m_rows.size());
        for (const QVariantList &row : std::as_const(m_rows))
            array.append(dialect.toBind(row.at(column)));
        q.addBindValue(array);
    }
    if (beforeStatement)
        beforeStatement();
    StatementCounter::add(m_db);
    if (!q.execBatch())
        throw DriverError::toException(m_db, q.lastError(), sql);
}
