/*
 * Writes the rows of a BulkInsert on SQLite through the C library. Each write call prepares the
 * single-row insert once. For each row it binds every value by position, steps and resets the
 * statement, so the same statement runs again with the next row's values. Any failing call becomes
 * the driver's exception, with SQLite's message and result code. Progress is told every 500 rows
 * and once more at the end for any remainder.
 */
#include "BulkInsertWriter.h"

#include "DriverError.h"
#include "SentStatements.h"
#include "SqlDialect.h"
#include "SqliteDialect.h"
#include "StatementCounter.h"

#include <QSqlError>

#include <sqlite3.h>

namespace {

struct Finalize
{
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

// Qt's SQLite driver looks every bound value's name up (for a statement of many rows, a cost
// that grows with the square of the values). One single-row statement stepped through the
// library itself, its values bound by position, costs what SQLite costs.
class SqliteStepWriter final : public BulkInsertWriter
{
public:
    SqliteStepWriter(const QSqlDatabase &db, const BulkInsert &insert) : m_db(db), m_sql(insert.insertSql()) {}

    void write(const QList<QVariantList> &rows, const Written &written) override
    {
        sqlite3 *handle = connection();
        sqlite3_stmt *raw = nullptr;
        const QByteArray sql = m_sql.toUtf8();
        int rc = sqlite3_prepare_v3(handle, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        // Ownership is taken before rc is checked, so the statement is finalized even when fail
        // throws. sqlite3_finalize accepts a null statement.
        const Statement statement(raw);
        if (rc != SQLITE_OK)
            fail(handle, rc);
        StatementCounter::add(m_db);
        const SqlDialect &dialect = SqlDialect::of(m_db);
        const bool listened = SentStatements::isListened();
        qsizetype done = 0;
        for (const QVariantList &row : rows) {
            for (qsizetype i = 0; i < row.size(); ++i) {
                // SQLite's parameters count from 1, so value i binds to position i + 1.
                rc = bind(raw, int(i) + 1, dialect.toBind(row.at(i)));
                if (rc != SQLITE_OK)
                    fail(handle, rc);
            }
            if (listened)
                SentStatements::sent(m_db, m_sql, row);
            rc = sqlite3_step(raw);
            if (rc != SQLITE_DONE)
                fail(handle, rc);
            // The reset readies the statement for the next row. Its bindings stay, but the next
            // row overwrites every one of them.
            sqlite3_reset(raw);
            // With 1200 rows, written is told 500 and then 1000 in the loop, and 1200 after it,
            // since 1200 % 500 is 200. With 1000 rows the loop's own call reports 1000, and the
            // tail call is skipped.
            if (++done % progressEvery == 0)
                written(done);
        }
        if (done % progressEvery != 0)
            written(done);
    }

private:
    static constexpr qsizetype progressEvery = 500;

    sqlite3 *connection() const
    {
        sqlite3 *db = SqliteDialect::handle(m_db);
        if (!db)
            throw DriverError::toException(m_db, QSqlError(), m_sql);
        return db;
    }

    static int bind(sqlite3_stmt *statement, int position, const QVariant &value)
    {
        if (value.isNull())
            return sqlite3_bind_null(statement, position);
        switch (value.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            return sqlite3_bind_double(statement, position, value.toDouble());
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        // A bool goes in as the integer 1 or 0.
        case QMetaType::Bool:
            return sqlite3_bind_int64(statement, position, value.toLongLong());
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, because `bytes` dies when this
            // function returns.
            return sqlite3_bind_blob(statement, position, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        }
        default: {
            const QString text = value.toString();
            // The length is in bytes: "abc" is 3 UTF-16 units, so 6 bytes.
            return sqlite3_bind_text16(statement, position, text.utf16(), int(text.size() * sizeof(char16_t)),
                                       SQLITE_TRANSIENT);
        }
        }
    }

    [[noreturn]] void fail(sqlite3 *handle, int rc) const
    {
        const QString text = QString::fromUtf8(sqlite3_errmsg(handle));
        // SQLite's result code travels as the error's native code.
        throw DriverError::toException(m_db, QSqlError(QStringLiteral("Unable to execute statement"), text,
                                                       QSqlError::StatementError, QString::number(rc)),
                                       m_sql);
    }

    QSqlDatabase m_db;
    QString m_sql;
};

} // namespace

std::unique_ptr<BulkInsertWriter> sqliteBulkWriter(const QSqlDatabase &db, const BulkInsert &insert)
{
    return std::make_unique<SqliteStepWriter>(db, insert);
}
