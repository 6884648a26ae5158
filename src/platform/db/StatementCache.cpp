/*
 * Keeps, for each PostgreSQL connection, the server-side statements this layer prepared, so a
 * statement seen before runs with one EXECUTE instead of PREPARE, EXECUTE and release. A registry
 * shared by the whole process hands out one cache per connection name under a mutex. exec first
 * checks that the server session is the same one (same PGconn and backend PID), then asks prepared
 * for a name, which evicts the entry with the oldest use stamp when the cache is full, and sends
 * EXECUTE with the values written as literals by the driver. release takes the cache out of the
 * registry and DEALLOCATEs what it prepared.
 */
#include "StatementCache.h"

#include "DriverError.h"
#include "SentStatements.h"
#include "SqlDialect.h"
#include "StatementCounter.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSqlDriver>
#include <QSqlField>

#include <libpq-fe.h>

#include <map>
#include <memory>

namespace {

// Every connection's cache, by connection name. Connections of other threads (a second
// station, a worker) have theirs here too; each cache is only used on its connection's thread.
class Caches
{
public:
    // Returns the existing cache or makes one; the map owns each cache, so the pointer stays valid
    // until take or a later sweep removes its entry.
    StatementCache *of(const QString &connection)
    {
        const QMutexLocker lock(&m_mutex);
        auto found = m_caches.find(connection);
        if (found != m_caches.end())
            return found->second.get();
        // A connection removed since (velor-import's one per file) leaves its cache behind.
        std::erase_if(m_caches, [](const auto &entry) { return !QSqlDatabase::contains(entry.first); });
        return m_caches.emplace(connection, std::make_unique<StatementCache>()).first->second.get();
    }

    std::unique_ptr<StatementCache> take(const QString &connection)
    {
        const QMutexLocker lock(&m_mutex);
        auto found = m_caches.find(connection);
        if (found == m_caches.end())
            return nullptr;
        // The cache is moved out before its entry is erased; nullptr when the connection never had
        // a cache.
        std::unique_ptr<StatementCache> cache = std::move(found->second);
        m_caches.erase(found);
        return cache;
    }

private:
    QMutex m_mutex;
    std::map<QString, std::unique_ptr<StatementCache>> m_caches;
};

Caches &caches()
{
    static Caches c;
    return c;
}

// Qt's PostgreSQL driver hands out its connection under the struct's name.
bool isPgConnection(const QVariant &handle)
{
    // Either spelling of the type name is accepted; any other handle, or an invalid QVariant,
    // gives false.
    return qstrcmp(handle.typeName(), "pg_conn*") == 0 || qstrcmp(handle.typeName(), "PGconn*") == 0;
}

PGconn *pgConnection(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // The variant holds a PGconn pointer, and constData points at that pointer, hence the
    // dereference.
    return isPgConnection(handle) ? *static_cast<PGconn *const *>(handle.constData()) : nullptr;
}

// The values as Qt's driver writes them into EXECUTE.
QString argumentList(const QSqlDriver *driver, const QVariantList &values)
{
    QStringList out;
    QSqlField field;
    for (const QVariant &v : values) {
        // The field takes the value's type first, so formatValue writes it as that type; a null
        // value clears the field and is written as NULL.
        field.setMetaType(v.metaType());
        if (v.isNull())
            field.clear();
        else
            field.setValue(v);
        out << driver->formatValue(field);
    }
    return out.join(QLatin1String(", "));
}

void prepareQuery(QSqlQuery &q)
{
    // Results are read once, front to back, and numeric columns come back as double.
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
}

} // namespace

// The 32 random bits are written as 8 zero-padded hex digits, so 42 gives a prefix ending in
// 0000002a_.
StatementCache::StatementCache()
    : m_namePrefix(QStringLiteral("velor_%1_").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')))
{
}

StatementCache *StatementCache::of(const QSqlDatabase &db)
{
    // Any other engine, or a database without a driver, gets no cache.
    if (!db.driver() || SqlDialect::of(db).engine() != SqlDialect::Engine::PostgreSQL)
        return nullptr;
    return caches().of(db.connectionName());
}

void StatementCache::release(const QSqlDatabase &db)
{
    // Taking the entry out first means a second release, or one for a connection that never had a
    // cache, does nothing.
    if (const std::unique_ptr<StatementCache> cache = caches().take(db.connectionName()))
        cache->deallocateAll(db);
}

void StatementCache::deallocateAll(const QSqlDatabase &db)
{
    // Names made on an earlier server session are forgotten here rather than DEALLOCATEd on the
    // new session, where they do not exist.
    followSession(db);
    if (!db.isOpen())
        return;
    // Only names in m_names are released, so statements others prepared on the session stay.
    for (const QString &name : std::as_const(m_names)) {
        QSqlQuery q(db);
        q.exec(QStringLiteral("DEALLOCATE ") + name);
    }
    m_names.clear();
    m_lastUse.clear();
}

void StatementCache::followSession(const QSqlDatabase &db)
{
    PGconn *conn = pgConnection(db);
    // Both the pointer and the PID must match, so a reconnect that reuses the same PGconn address
    // still counts as a new session.
    const int backend = conn ? PQbackendPID(conn) : 0;
    if (conn == m_connection && backend == m_backend)
        return;
    m_names.clear();
    m_lastUse.clear();
    m_connection = conn;
    m_backend = backend;
}

void StatementCache::evictOldest(const QSqlDatabase &db)
{
    // A linear scan over at most capacity entries. exec stamps each text right after prepared
    // returns, so a full m_names has stamps to compare.
    auto oldest = m_lastUse.constBegin();
    for (auto i = m_lastUse.constBegin(); i != m_lastUse.constEnd(); ++i) {
        if (i.value() < oldest.value())
            oldest = i;
    }
    const QString text = oldest.key();
    const QString name = m_names.take(text);
    m_lastUse.remove(text);
    // Outside a failed transaction this cannot fail; inside one the session ends it with the
    // transaction's rollback anyway, and a name is never used twice.
    QSqlQuery q(db);
    q.exec(QStringLiteral("DEALLOCATE ") + name);
}

QString StatementCache::prepared(const QSqlDatabase &db, const SqlStatement::Parsed &parsed, const QString &statement)
{
    auto found = m_names.constFind(parsed.sql);
    if (found != m_names.constEnd())
        return *found;
    if (m_names.size() >= capacity)
        evictOldest(db);
    // The counter only grows: after 64 preparations and one eviction, the next name ends in 65.
    const QString name = m_namePrefix + QString::number(++m_nextName);
    QSqlQuery q(db);
    ++m_preparations;
    // A failed PREPARE adds no entry but still counts in m_preparations, since it cost a round
    // trip.
    if (!q.exec(QStringLiteral("PREPARE %1 AS %2").arg(name, parsed.numberedSql)))
        throw DriverError::toException(db, q.lastError(), statement);
    m_names.insert(parsed.sql, name);
    return name;
}

QSqlQuery StatementCache::exec(const QSqlDatabase &db, const SqlStatement::Parsed &parsed, const QVariantList &values,
                               const QString &statement)
{
    followSession(db);
    // The values are formatted once, outside the retry loop, since they are the same for both
    // attempts.
    const QString arguments = argumentList(db.driver(), values);
    for (int attempt = 0;; ++attempt) {
        const QString name = prepared(db, parsed, statement);
        // The statement is stamped before it runs, so it is the last to be evicted.
        m_lastUse.insert(parsed.sql, ++m_clock);
        SentStatements::sent(db, parsed.sql, values);
        QSqlQuery q(db);
        prepareQuery(q);
        // Each EXECUTE is counted, including a first attempt that fails.
        StatementCounter::add(db);
        if (q.exec(QStringLiteral("EXECUTE %1 (%2)").arg(name, arguments)))
            return q;
        // Released behind our back (DISCARD ALL, DEALLOCATE ALL): prepare it again, once.
        if (attempt == 0 && q.lastError().nativeErrorCode() == QLatin1String("26000")) {
            m_names.remove(parsed.sql);
            m_lastUse.remove(parsed.sql);
            continue;
        }
        throw DriverError::toException(db, q.lastError(), statement);
    }
}
