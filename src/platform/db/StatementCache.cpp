#include "StatementCache.h"

#include "DriverError.h"
#include "SentStatements.h"
#include "SqlDialect.h"
#include "StatementCounter.h"

#include <QSqlDriver>
#include <QSqlField>

#include <libpq-fe.h>

namespace {

// Qt's PostgreSQL driver hands out its connection under the struct's name.
bool isPgConnection(const QVariant &handle)
{
    return qstrcmp(handle.typeName(), "pg_conn*") == 0 || qstrcmp(handle.typeName(), "PGconn*") == 0;
}

PGconn *pgConnection(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    return isPgConnection(handle) ? *static_cast<PGconn *const *>(handle.constData()) : nullptr;
}

// The values as Qt's driver writes them into EXECUTE.
QString argumentList(const QSqlDriver *driver, const QVariantList &values)
{
    QStringList out;
    QSqlField field;
    for (const QVariant &v : values) {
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
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
}

} // namespace

StatementCache::StatementCache(QObject *driver) : QObject(driver)
{
    setObjectName(QStringLiteral("velor_statement_cache"));
}

StatementCache *StatementCache::of(const QSqlDatabase &db)
{
    QSqlDriver *driver = db.driver();
    if (!driver || SqlDialect::of(db).engine() != SqlDialect::Engine::PostgreSQL)
        return nullptr;
    auto *cache = driver->findChild<StatementCache *>(QStringLiteral("velor_statement_cache"), Qt::FindDirectChildrenOnly);
    return cache ? cache : new StatementCache(driver);
}

void StatementCache::followSession(const QSqlDatabase &db)
{
    PGconn *conn = pgConnection(db);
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
    const QString name = QStringLiteral("velor_s%1").arg(++m_nextName);
    QSqlQuery q(db);
    ++m_preparations;
    if (!q.exec(QStringLiteral("PREPARE %1 AS %2").arg(name, parsed.numberedSql)))
        throw DriverError::toException(db, q.lastError(), statement);
    m_names.insert(parsed.sql, name);
    return name;
}

QSqlQuery StatementCache::exec(const QSqlDatabase &db, const SqlStatement::Parsed &parsed, const QVariantList &values,
                               const QString &statement)
{
    followSession(db);
    const QString arguments = argumentList(db.driver(), values);
    for (int attempt = 0;; ++attempt) {
        const QString name = prepared(db, parsed, statement);
        m_lastUse.insert(parsed.sql, ++m_clock);
        SentStatements::sent(db, parsed.sql, values);
        QSqlQuery q(db);
        prepareQuery(q);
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
