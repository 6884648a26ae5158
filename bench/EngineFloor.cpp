/*
 * Gives a floor for writing rows by sending the same data straight through each engine's C
 * library. rowsOf reads rows back and moves keys or sets columns so they can be written again
 * without clashing. writeMs sends them to SQLite as one prepared insert per table, stepped row by
 * row, or to PostgreSQL as one text COPY per table, each in one transaction. The SQL text, and on
 * PostgreSQL the COPY data, are built before the timer starts.
 */
#include "EngineFloor.h"

#include "TestDatabase.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <libpq-fe.h>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

using EngineFloor::Table;

// For table T with columns A and B this gives INSERT INTO T (A, B) VALUES (?, ?), one mark per
// column.
QString insertSql(const Table &t)
{
    QStringList marks(t.columns.size(), u"?"_s);
    return u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(t.name, t.columns.join(u", "_s), marks.join(u", "_s));
}

// The driver's handle is a QVariant holding the engine's native pointer; T must be the pointer
// type of the open driver.
template<typename T>
T handle(const QSqlDatabase &db)
{
    return *static_cast<const T *>(db.driver()->handle().constData());
}

double sqliteMs(const QSqlDatabase &db, const QList<Table> &tables)
{
    sqlite3 *h = handle<sqlite3 *>(db);
    QList<QByteArray> sql;
    for (const Table &t : tables)
        sql << insertSql(t).toUtf8();
    QElapsedTimer timer;
    timer.start();
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    for (qsizetype n = 0; n < tables.size(); ++n) {
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v2(h, sql.at(n).constData(), -1, &s, nullptr) != SQLITE_OK)
            qFatal("%s", sqlite3_errmsg(h));
        for (const QVariantList &row : tables.at(n).rows) {
            for (int i = 0; i < row.size(); ++i) {
                const QVariant &v = row.at(i);
                // Parameters are numbered from 1 and every column is bound again for each row;
                // text uses SQLITE_TRANSIENT because its buffer dies at the end of that branch.
                if (v.isNull()) {
                    sqlite3_bind_null(s, i + 1);
                } else if (v.typeId() == QMetaType::Double) {
                    sqlite3_bind_double(s, i + 1, v.toDouble());
                } else if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) {
                    sqlite3_bind_int64(s, i + 1, v.toLongLong());
                } else {
                    const QByteArray text = v.toString().toUtf8();
                    sqlite3_bind_text(s, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
                }
            }
            if (sqlite3_step(s) != SQLITE_DONE)
                qFatal("%s", sqlite3_errmsg(h));
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
    }
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    // Nanoseconds over 1e6 keep the fraction: 2,500,000 ns is 2.5 ms.
    return timer.nsecsElapsed() / 1e6;
}

QByteArray copyText(const Table &t)
{
    QByteArray out;
    for (const QVariantList &row : t.rows) {
        for (int i = 0; i < row.size(); ++i) {
            const QVariant &v = row.at(i);
            if (i > 0)
                out += '\t';
            // PostgreSQL COPY text format: tab between columns, newline after each row, \N for
            // NULL. Backslashes are doubled before tabs and newlines become \t and \n, so the
            // escapes just added are not doubled again.
            if (v.isNull())
                out += "\\N";
            else if (v.typeId() == QMetaType::QDateTime)
                out += v.toDateTime().toString(u"yyyy-MM-dd HH:mm:ss"_s).toLatin1();
            else
                out += v.toString().toUtf8().replace('\\', "\\\\").replace('\t', "\\t").replace('\n', "\\n");
        }
        out += '\n';
    }
    return out;
}

void pgRun(PGconn *c, const char *sql, ExecStatusType expected)
{
    PGresult *r = PQexec(c, sql);
    if (PQresultStatus(r) != expected)
        qFatal("%s: %s", sql, PQerrorMessage(c));
    PQclear(r);
}

double postgresMs(const QSqlDatabase &db, const QList<Table> &tables)
{
    PGconn *c = handle<PGconn *>(db);
    QList<QByteArray> copies;
    QList<QByteArray> data;
    for (const Table &t : tables) {
        copies << u"COPY %1 (%2) FROM STDIN"_s.arg(t.name, t.columns.join(u", "_s)).toUtf8();
        data << copyText(t);
    }
    QElapsedTimer timer;
    timer.start();
    pgRun(c, "BEGIN", PGRES_COMMAND_OK);
    for (qsizetype n = 0; n < tables.size(); ++n) {
        pgRun(c, copies.at(n).constData(), PGRES_COPY_IN);
        PQputCopyData(c, data.at(n).constData(), int(data.at(n).size()));
        PQputCopyEnd(c, nullptr);
        // After the copy end, results are read until none remain; any status but command-ok ends
        // the run.
        while (PGresult *r = PQgetResult(c)) {
            if (PQresultStatus(r) != PGRES_COMMAND_OK)
                qFatal("COPY: %s", PQerrorMessage(c));
            PQclear(r);
        }
    }
    pgRun(c, "COMMIT", PGRES_COMMAND_OK);
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

EngineFloor::Table EngineFloor::rowsOf(const QSqlDatabase &db, const QString &table, const QString &select,
                                       const QStringList &keys, qint64 offset, const QVariantMap &replaced)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(select))
        qFatal("%s", qPrintable(q.lastError().text()));
    Table t{table, {}, {}};
    const QSqlRecord record = q.record();
    // Names are upper-cased, so names in keys and replaced must be upper case too. A replaced
    // column wins over a key shift, and null keys stay null; with offset 10,000,000 a key of 7
    // becomes 10,000,007.
    for (int i = 0; i < record.count(); ++i)
        t.columns << record.fieldName(i).toUpper();
    while (q.next()) {
        QVariantList row;
        for (int i = 0; i < record.count(); ++i) {
            QVariant v = q.value(i);
            const QString &column = t.columns.at(i);
            if (replaced.contains(column))
                v = replaced.value(column);
            else if (!v.isNull() && keys.contains(column))
                v = v.toLongLong() + offset;
            row << v;
        }
        t.rows << row;
    }
    return t;
}

double EngineFloor::writeMs(const QSqlDatabase &db, const QList<Table> &tables)
{
    return TestDatabase::isPostgres() ? postgresMs(db, tables) : sqliteMs(db, tables);
}
