#include "BulkInsertWriter.h"

#include "DriverError.h"
#include "SentStatements.h"
#include "StatementCounter.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>

#include <libpq-fe.h>

namespace {

struct ClearResult
{
    void operator()(PGresult *result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ClearResult>;

// Qt's PostgreSQL driver hands out its connection under the struct's name.
bool isPgConnection(const QVariant &handle)
{
    return qstrcmp(handle.typeName(), "pg_conn*") == 0 || qstrcmp(handle.typeName(), "PGconn*") == 0;
}

// The value in COPY's text form: \N for an empty one, the characters that end a value or a row
// escaped.
void appendValue(QByteArray &out, const QVariant &value)
{
    if (value.isNull()) {
        out += "\\N";
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // Never in exponent notation, which an integer column refuses.
        out += QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest).toLatin1();
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        out += QByteArray::number(value.toLongLong());
        return;
    case QMetaType::Bool:
        out += value.toBool() ? "t" : "f";
        return;
    case QMetaType::QDate:
        out += value.toDate().toString(Qt::ISODate).toLatin1();
        return;
    case QMetaType::QDateTime:
        out += value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
        return;
    case QMetaType::QByteArray:
        out += "\\\\x" + value.toByteArray().toHex();
        return;
    default:
        break;
    }
    const QByteArray text = value.toString().toUtf8();
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
}

// Every row streamed to the server in one COPY: two round trips however many rows, each value
// in its column's text form. A failure anywhere ends the COPY with an error, so the server
// keeps none of its rows.
class CopyWriter final : public BulkInsertWriter
{
public:
    CopyWriter(const QSqlDatabase &db, const BulkInsert &insert) : m_db(db), m_insertSql(insert.insertSql())
    {
        QStringList names;
        for (const BulkInsert::Column &c : insert.columns())
            names << c.name;
        m_sql = QStringLiteral("COPY %1 (%2) FROM STDIN").arg(insert.table(), names.join(QLatin1String(", ")));
    }

    void write(const QList<QVariantList> &rows, const Written &written) override
    {
        PGconn *conn = connection();
        StatementCounter::add(m_db);
        const Result start(PQexec(conn, m_sql.toUtf8().constData()));
        if (PQresultStatus(start.get()) != PGRES_COPY_IN) {
            drain(conn);
            fail(conn, start.get());
        }
        // Until the end is sent, any way out (an error here, a throwing progress callback) must
        // end the COPY on the server as failed.
        bool ended = false;
        const auto abandon = qScopeGuard([&] {
            if (!ended) {
                PQputCopyEnd(conn, "velor: write abandoned");
                drain(conn);
            }
        });
        const bool listened = SentStatements::isListened();
        QByteArray buffer;
        buffer.reserve(bufferSize + 4096);
        qsizetype done = 0;
        for (const QVariantList &row : rows) {
            if (listened)
                SentStatements::sent(m_db, m_insertSql, row);
            for (qsizetype i = 0; i < row.size(); ++i) {
                if (i > 0)
                    buffer += '\t';
                appendValue(buffer, row.at(i));
            }
            buffer += '\n';
            ++done;
            if (buffer.size() >= bufferSize) {
                send(conn, buffer);
                written(done);
            }
        }
        if (!buffer.isEmpty())
            send(conn, buffer);
        ended = true;
        if (PQputCopyEnd(conn, nullptr) != 1) {
            drain(conn);
            fail(conn, nullptr);
        }
        Result failed;
        while (Result r{PQgetResult(conn)}) {
            if (PQresultStatus(r.get()) != PGRES_COMMAND_OK && !failed)
                failed = std::move(r);
        }
        if (failed)
            fail(conn, failed.get());
        written(done);
    }

private:
    static constexpr qsizetype bufferSize = 64 * 1024;

    PGconn *connection() const
    {
        const QVariant handle = m_db.driver() ? m_db.driver()->handle() : QVariant();
        PGconn *conn = isPgConnection(handle) ? *static_cast<PGconn *const *>(handle.constData())
                                                                  : nullptr;
        if (!conn || !m_db.isOpen())
            throw DriverError::toException(m_db, QSqlError(), m_sql);
        return conn;
    }

    void send(PGconn *conn, QByteArray &buffer) const
    {
        if (PQputCopyData(conn, buffer.constData(), int(buffer.size())) != 1)
            fail(conn, nullptr);
        buffer.clear();
    }

    static void drain(PGconn *conn)
    {
        while (Result r{PQgetResult(conn)}) {
            // A COPY still waiting for data after an error on our side: end it as failed.
            if (PQresultStatus(r.get()) == PGRES_COPY_IN)
                PQputCopyEnd(conn, "velor: write abandoned");
        }
    }

    // The server's own text and SQLSTATE, as the driver reports a failed statement.
    [[noreturn]] void fail(PGconn *conn, const PGresult *result) const
    {
        QString text = result ? QString::fromUtf8(PQresultErrorMessage(result)) : QString();
        if (text.trimmed().isEmpty())
            text = QString::fromUtf8(PQerrorMessage(conn));
        const QString state = result ? QString::fromLatin1(PQresultErrorField(result, PG_DIAG_SQLSTATE)) : QString();
        const QSqlError::ErrorType type =
            PQstatus(conn) == CONNECTION_OK ? QSqlError::StatementError : QSqlError::ConnectionError;
        throw DriverError::toException(
            m_db, QSqlError(QStringLiteral("Unable to copy rows"), text.trimmed(), type, state), m_sql);
    }

    QSqlDatabase m_db;
    QString m_sql;
    QString m_insertSql;
};

} // namespace

std::unique_ptr<BulkInsertWriter> copyBulkWriter(const QSqlDatabase &db, const BulkInsert &insert)
{
    return std::make_unique<CopyWriter>(db, insert);
}
