/*
 * Builds the array-bound writer and chooses which writer a BulkInsert gets. The array writer
 * prepares the insert once and binds one list per column, built from the full rows through the
 * dialect's toBind, in column order. It runs them as one statement with execBatch. The factory
 * returns it when ArrayBound is asked for or the engine is Oracle; otherwise SQLite gets the
 * stepping writer and PostgreSQL the COPY writer.
 */
#include "BulkInsertWriter.h"

#include "DriverError.h"
#include "SentStatements.h"
#include "SqlDialect.h"
#include "StatementCounter.h"

#include <QSqlQuery>

namespace {

// One statement for all rows, each column bound as one array. Qt's Oracle driver takes a
// column's type from the array's first value, which is why every empty value carries its type.
class ArrayBoundWriter final : public BulkInsertWriter
{
public:
    ArrayBoundWriter(const QSqlDatabase &db, const BulkInsert &insert) : m_db(db), m_sql(insert.insertSql()) {}

    void write(const QList<QVariantList> &rows, const Written &written) override
    {
        QSqlQuery q(m_db);
        if (!q.prepare(m_sql))
            throw DriverError::toException(m_db, q.lastError(), m_sql);
        const SqlDialect &dialect = SqlDialect::of(m_db);
        // The column count comes from the first row, so `rows` must not be empty.
        // BulkInsert::flush returns before writing when it holds no rows, and every full row has
        // one value per column.
        const qsizetype columns = rows.constFirst().size();
        QVariantList arrays;
        for (qsizetype column = 0; column < columns; ++column) {
            QVariantList array;
            array.reserve(rows.size());
            for (const QVariantList &row : rows)
                array.append(dialect.toBind(row.at(column)));
            q.addBindValue(array);
            // This second copy of the arrays only serves to report the statement to
            // SentStatements.
            arrays.append(QVariant(array));
        }
        SentStatements::sent(m_db, m_sql, arrays);
        StatementCounter::add(m_db);
        if (!q.execBatch())
            throw DriverError::toException(m_db, q.lastError(), m_sql);
        // Progress is told once, only after the whole batch has succeeded.
        written(rows.size());
    }

private:
    QSqlDatabase m_db;
    QString m_sql;
};

} // namespace

std::unique_ptr<BulkInsertWriter> arrayBulkWriter(const QSqlDatabase &db, const BulkInsert &insert)
{
    return std::make_unique<ArrayBoundWriter>(db, insert);
}

std::unique_ptr<BulkInsertWriter> BulkInsertWriter::create(const QSqlDatabase &db, const BulkInsert &insert,
                                                           BulkInsert::Method method)
{
    // ArrayBound overrides the engine's own way.
    if (method == BulkInsert::Method::ArrayBound)
        return arrayBulkWriter(db, insert);
    switch (SqlDialect::of(db).engine()) {
    case SqlDialect::Engine::SQLite:
        return sqliteBulkWriter(db, insert);
    case SqlDialect::Engine::PostgreSQL:
        return copyBulkWriter(db, insert);
    case SqlDialect::Engine::Oracle:
        // Oracle leaves the switch and gets the array writer below.
        break;
    }
    return arrayBulkWriter(db, insert);
}
