#pragma once

#include "SqlStatement.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// The statements with parameters a PostgreSQL connection has prepared, by their text: Qt's
// driver prepares, runs and releases a statement in three round trips, so one run more of a
// statement seen before (an exit handler's look-up, a search, the lot's schedule) costs one.
// One cache per connection name, kept in the data layer's own memory and never on the
// connection: the connection is the host's and outlives the library, which gives the session
// back as it found it (release). A connection opened again is a new server session, which starts
// an empty cache. Bounded: the statement used longest ago is released when a new one needs its
// place.
class StatementCache
{
public:
    static constexpr int capacity = 64;

    // The connection's cache, made on first use; nullptr on engines that prepare without a
    // round trip of its own.
    static StatementCache *of(const QSqlDatabase &db);

    // DEALLOCATEs on the connection's session every statement its cache prepared, and forgets
    // the cache; what others prepared on the session stays. The next statement with parameters
    // starts a new one. Call it on the connection's thread, outside a failed transaction.
    static void release(const QSqlDatabase &db);

    StatementCache();
    StatementCache(const StatementCache &) = delete;
    StatementCache &operator=(const StatementCache &) = delete;

    // Runs `parsed` with `values` (one per placeholder, as the engine takes them); throws
    // DatabaseError with `statement` on failure.
    QSqlQuery exec(const QSqlDatabase &db, const SqlStatement::Parsed &parsed, const QVariantList &values,
                   const QString &statement);

    int size() const { return int(m_names.size()); }
    // PREPAREs sent so far: each a round trip of its own, beside the statements the statement
    // counter counts (one per run, as for every engine).
    qint64 preparations() const { return m_preparations; }

private:
    // Forgets what a previous server session prepared.
    void followSession(const QSqlDatabase &db);
    QString prepared(const QSqlDatabase &db, const SqlStatement::Parsed &parsed, const QString &statement);
    void evictOldest(const QSqlDatabase &db);
    void deallocateAll(const QSqlDatabase &db);

    // Names start with a tag of this cache's own: another copy of this layer in the process
    // (the host's) may prepare on the same session.
    const QString m_namePrefix;
    QHash<QString, QString> m_names;  // text -> prepared name
    QHash<QString, qint64> m_lastUse; // text -> use stamp
    qint64 m_clock = 0;
    qint64 m_preparations = 0;
    int m_nextName = 0;
    const void *m_connection = nullptr;
    int m_backend = 0;
};
