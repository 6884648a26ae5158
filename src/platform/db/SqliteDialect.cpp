/*
 * Answers the dialect for SQLite. Sequences are rows of velor_sequence bumped by an UPDATE ...
 * RETURNING, and routines are functions named by joining the Oracle name's parts with "__". Dates
 * travel as "yyyy-MM-dd HH:mm:ss" text. The wait for a lock is the connection's busy timeout, read
 * and set through the sqlite3 handle behind Qt's driver, and busy or locked codes count both as
 * passing faults and as lock timeouts.
 */
#include "SqliteDialect.h"

#include "SqlIdentifier.h"

#include <QDateTime>
#include <QSqlDriver>
#include <QSqlResult>

#include <sqlite3.h>

QString SqliteDialect::nextValuesSql(const QString &, int) const
{
    // One statement reserves a whole block: last_value grows by n and the new value, the last of
    // the block, comes back; with last_value 10 and n 5 it returns 15, so the block is 11 to 15.
    return QStringLiteral("UPDATE velor_sequence SET last_value = last_value + :n WHERE name = :name "
                          "RETURNING last_value AS SEQUENCIAL");
}

QVariantMap SqliteDialect::nextValuesParams(const QString &sequence, int count) const
{
    // A count below 1 still advances by one; the name is stored in upper case, so "velor.seq_x"
    // and "VELOR.SEQ_X" share a row.
    return {{QStringLiteral("n"), qMax(1, count)},
            {QStringLiteral("name"), SqlIdentifier::checked(sequence).toUpper()}};
}

QString SqliteDialect::dateLiteral(const QDate &date) const
{
    return QStringLiteral("'%1 00:00:00'").arg(date.toString(Qt::ISODate));
}

QString SqliteDialect::functionCall(const QString &oracleName, const QStringList &args) const
{
    // "velor_pec.pkg_lote_abate.encerrar_pesagem" becomes
    // velor_pec__pkg_lote_abate__encerrar_pesagem(args), in the lower case that routineParts
    // gives.
    return QStringLiteral("%1(%2)").arg(routineParts(oracleName).join(QLatin1String("__")),
                                        args.join(QLatin1Char(',')));
}

QString SqliteDialect::procedureCall(const QString &oracleName, const QStringList &args) const
{
    // A procedure runs as a SELECT of the same function.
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
        // A date is sent as its midnight, the same form dateLiteral writes.
        return dateText(value.toDate().startOfDay());
    default:
        return value;
    }
}

bool SqliteDialect::declaredAsDate(const QSqlQuery &query, int column) const
{
    // Only Qt's SQLite driver yields an "sqlite3_stmt*" handle; the type name guards the cast
    // below.
    const QVariant handle = query.result() ? query.result()->handle() : QVariant();
    if (qstrcmp(handle.typeName(), "sqlite3_stmt*") != 0)
        return false;
    sqlite3_stmt *statement = *static_cast<sqlite3_stmt *const *>(handle.constData());
    if (!statement || column < 0 || column >= sqlite3_column_count(statement))
        return false;
    // SQLite gives a declared type only for a result column taken straight from a table column; an
    // expression has none (null, so an empty array), which reads as no date. DATETIME and
    // TIMESTAMP both match.
    const QByteArray declared = QByteArray(sqlite3_column_decltype(statement, column)).toUpper();
    return declared.contains("DATE") || declared.contains("TIME");
}

namespace {

// SQLITE_BUSY and SQLITE_LOCKED, with their extended codes: another connection writes.
bool isBusyOrLocked(const QString &nativeCode)
{
    bool ok = false;
    const int code = nativeCode.toInt(&ok);
    // An extended code keeps its primary code in the low byte: 517 & 0xff is 5.
    return ok && ((code & 0xff) == 5 || (code & 0xff) == 6);
}

} // namespace

bool SqliteDialect::isPassingFault(const QSqlError &error) const
{
    return isBusyOrLocked(error.nativeErrorCode());
}

QStringList SqliteDialect::waitLimits(qint64, qint64 lockMs) const
{
    // A statement of SQLite waits only for another connection's lock.
    return {QStringLiteral("PRAGMA busy_timeout = %1").arg(lockMs)};
}

sqlite3 *SqliteDialect::handle(const QSqlDatabase &db)
{
    const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
    // A closed connection gives nullptr too, so callers never touch its handle.
    if (qstrcmp(h.typeName(), "sqlite3*") != 0 || !db.isOpen())
        return nullptr;
    return *static_cast<sqlite3 *const *>(h.constData());
}

std::optional<std::chrono::milliseconds> SqliteDialect::driverLockWait(const QSqlDatabase &db) const
{
    // The busy timeout has no getter of its own; the pragma reads it without a statement of Qt's.
    sqlite3 *h = handle(db);
    sqlite3_stmt *pragma = nullptr;
    if (!h || sqlite3_prepare_v2(h, "PRAGMA busy_timeout", -1, &pragma, nullptr) != SQLITE_OK)
        return std::nullopt;
    std::optional<std::chrono::milliseconds> wait;
    if (sqlite3_step(pragma) == SQLITE_ROW)
        wait = std::chrono::milliseconds(sqlite3_column_int64(pragma, 0));
    sqlite3_finalize(pragma);
    return wait;
}

void SqliteDialect::setDriverLockWait(const QSqlDatabase &db, std::chrono::milliseconds wait) const
{
    // Without an open SQLite handle nothing is set.
    if (sqlite3 *h = handle(db))
        sqlite3_busy_timeout(h, int(wait.count()));
}

QString SqliteDialect::writeLockStatement(const QString &table) const
{
    // A writer locks the table's whole file until its transaction ends; a write that matches no
    // row takes that lock, waiting for another writer at most the busy timeout.
    return QStringLiteral("DELETE FROM %1 WHERE 1 = 0").arg(SqlIdentifier::checked(table));
}

bool SqliteDialect::isLockTimeout(const QString &nativeCode) const
{
    return isBusyOrLocked(nativeCode);
}
