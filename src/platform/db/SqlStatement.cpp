/*
 * Turns statements with :name parameters into driver-ready text and runs them. scan cuts the text
 * into literals, quoted names, comments, "::" casts, ":=" assignments and parameters; parse,
 * parameterNames, isEmptyStatement and maskedText are each a different pair of callbacks over that
 * one walk. exec binds values by name through the connection's dialect, hands them to the
 * connection's StatementCache when there is one, and otherwise prepares a one-off query.
 * PreparedStatement keeps its query between runs and prepares it again when the transaction state
 * has changed. Outside the cache, each run is counted and reported to SentStatements before it
 * executes.
 */
#include "SqlStatement.h"

#include "DriverError.h"
#include "OracleRendering.h"
#include "SentStatements.h"
#include "SqlDialect.h"
#include "StatementCache.h"
#include "StatementCounter.h"
#include "Transaction.h"


namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#');
}

// Walks the statement, calling `onText` for copied text and `onParam` for each :name.
template<typename Text, typename Param>
void scan(const QString &sql, Text onText, Param onParam)
{
    const int n = int(sql.size());
    int i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        // A quoted literal or name runs to its matching quote; a doubled quote ('it''s') is an
        // escaped one and does not end it, so a ':' inside never becomes a parameter.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            int j = i + 1;
            while (j < n) {
                if (sql.at(j) == c) {
                    if (j + 1 < n && sql.at(j + 1) == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // j stops on the closing quote, so the +1 takes it in; an unterminated quote swallows
            // the rest of the text, and qMin keeps j at n.
            j = qMin(j + 1, n);
            onText(sql.mid(i, j - i));
            i = j;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            // The newline is left out of the comment piece and is then copied as ordinary text.
            int j = int(sql.indexOf(QLatin1Char('\n'), i));
            j = j < 0 ? n : j;
            onText(sql.mid(i, j - i));
            i = j;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            int j = int(sql.indexOf(QLatin1String("*/"), i + 2));
            j = j < 0 ? n : j + 2;
            onText(sql.mid(i, j - i));
            i = j;
        } else if (c == QLatin1Char(':') && i + 1 < n && sql.at(i + 1) == QLatin1Char(':')) {
            onText(QStringLiteral("::")); // PostgreSQL cast
            i += 2;
        } else if (c == QLatin1Char(':') && i + 1 < n && sql.at(i + 1) == QLatin1Char('=')) {
            onText(QStringLiteral(":="));
            i += 2;
        } else if (c == QLatin1Char(':') && i + 1 < n && isNameChar(sql.at(i + 1))) {
            int j = i + 1;
            while (j < n && isNameChar(sql.at(j)))
                ++j;
            onParam(sql.mid(i + 1, j - i - 1));
            i = j;
        } else {
            onText(QString(c));
            ++i;
        }
    }
}

// An exact match wins; otherwise the first key equal without regard to case, in the map's key
// order. No key at all gives an invalid QVariant, which goes to the driver as Null.
QVariant valueFor(const QVariantMap &params, const QString &name)
{
    auto it = params.constFind(name);
    if (it != params.constEnd())
        return *it;
    for (auto i = params.constBegin(); i != params.constEnd(); ++i) {
        if (i.key().compare(name, Qt::CaseInsensitive) == 0)
            return i.value();
    }
    return {};
}

} // namespace

SqlStatement::Parsed SqlStatement::parse(const QString &sql)
{
    // sql and numberedSql get the same text and differ only at parameters: ":a = :b OR :a" gives
    // "? = ? OR ?" and "$1 = $2 OR $3", with paramNames {a, b, a}, one per occurrence.
    Parsed p;
    p.sql.reserve(sql.size());
    scan(
        sql,
        [&](const QString &t) {
            p.sql += t;
            p.numberedSql += t;
        },
        [&](const QString &name) {
            p.sql += QLatin1Char('?');
            p.paramNames.append(name);
            p.numberedSql += QLatin1Char('$') + QString::number(p.paramNames.size());
        });
    return p;
}

QStringList SqlStatement::parameterNames(const QString &sql)
{
    QStringList names;
    for (const QString &n : parse(sql).paramNames) {
        // The first spelling met is kept, so ":Id ... :ID" lists only "Id".
        bool seen = false;
        for (const QString &m : std::as_const(names))
            seen = seen || m.compare(n, Qt::CaseInsensitive) == 0;
        if (!seen)
            names.append(n);
    }
    return names;
}

namespace {

// DriverError builds the exception from the driver's error and the statement as written, so the
// message shows :names rather than "?".
[[noreturn]] void fail(const QSqlDatabase &db, const QSqlQuery &q, const QString &sql)
{
    throw DriverError::toException(db, q.lastError(), sql);
}

void prepareQuery(QSqlQuery &q)
{
    // Forward-only spares the driver from keeping rows for moving back; numbers come back as
    // double.
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
}

} // namespace

QSqlQuery SqlStatement::exec(const QSqlDatabase &db, const QString &sql, const QVariantMap &params)
{
    const Parsed parsed = parse(sql);
    // OracleRendering is told of the statement as written, with its named values, before any
    // rewriting.
    OracleRendering::sent(sql, params);
    // Without parameters the text runs directly, with no prepare step and no dialect lookup.
    if (parsed.paramNames.isEmpty()) {
        QSqlQuery q(db);
        prepareQuery(q);
        StatementCounter::add(db);
        SentStatements::sent(db, parsed.sql, {});
        if (!q.exec(parsed.sql))
            fail(db, q, sql);
        return q;
    }
    const SqlDialect &dialect = SqlDialect::of(db);
    QVariantList values;
    values.reserve(parsed.paramNames.size());
    // One value per occurrence, in placeholder order, each converted by the dialect (dates become
    // text on SQLite).
    for (const QString &name : parsed.paramNames)
        values.append(dialect.toBind(valueFor(params, name)));
    // With a statement cache on the connection, the cache runs the parsed statement with these
    // values and its result is returned as it comes.
    if (StatementCache *cache = StatementCache::of(db))
        return cache->exec(db, parsed, values, sql);

    QSqlQuery q(db);
    prepareQuery(q);
    StatementCounter::add(db);
    // Prepare and execution failures both throw with the original text.
    if (!q.prepare(parsed.sql))
        fail(db, q, sql);
    for (const QVariant &v : std::as_const(values))
        q.addBindValue(v);
    SentStatements::sent(db, parsed.sql, values);
    if (!q.exec())
        fail(db, q, sql);
    return q;
}

PreparedStatement::PreparedStatement(const QSqlDatabase &db, const QString &sql)
    : m_db(db), m_sql(sql), m_parsed(SqlStatement::parse(sql))
{
}

void PreparedStatement::prepareFor(bool inTransaction)
{
    // Qt's Oracle driver fixes the commit mode when the driver's statement is made: a statement
    // made outside a transaction would end the caller's transaction when it runs inside one, and
    // one made inside would never commit when it runs outside. So it is made anew, here and now.
    m_query.reset();
    QSqlQuery &q = m_query.emplace(m_db);
    prepareQuery(q);
    // Recorded before preparing, so that select can compare it with the current state at the next
    // run.
    m_preparedInTransaction = inTransaction;
    if (!q.prepare(m_parsed.sql)) {
        // The error is copied before the reset because it lives on the query; the reset leaves
        // m_query empty, so the next run prepares again instead of reusing a failed query.
        const QSqlError error = q.lastError();
        m_query.reset();
        throw DriverError::toException(m_db, error, m_sql);
    }
}

QSqlQuery &PreparedStatement::select(const QVariantMap &params)
{
    StatementCounter::add(m_db);
    OracleRendering::sent(m_sql, params);
    // Closes any result still open from an earlier select whose rows were not all read, before the
    // query is bound again.
    finish();
    const bool inTransaction = Transactions::inTransaction(m_db);
    // For example, prepared at a first run outside a transaction and run again after one has
    // begun: the flags differ and the query is made anew.
    if (!m_query || m_preparedInTransaction != inTransaction)
        prepareFor(inTransaction);
    QSqlQuery &q = *m_query;
    const SqlDialect &dialect = SqlDialect::of(m_db);
    QVariantList values;
    values.reserve(m_parsed.paramNames.size());
    for (int i = 0; i < m_parsed.paramNames.size(); ++i) {
        values.append(dialect.toBind(valueFor(params, m_parsed.paramNames.at(i))));
        // Binding by index follows the order of the "?" in m_parsed.sql, so a name used twice is
        // bound twice.
        q.bindValue(i, values.constLast());
    }
    SentStatements::sent(m_db, m_parsed.sql, values, m_preparedInTransaction);
    if (!q.exec())
        fail(m_db, q, m_sql);
    return q;
}

int PreparedStatement::exec(const QVariantMap &params)
{
    // The count is read before finish releases the result.
    const int affected = select(params).numRowsAffected();
    finish();
    return affected;
}

QVariant SqlStatement::scalar(const QSqlDatabase &db, const QString &sql, const QVariantMap &params)
{
    QSqlQuery q = exec(db, sql, params);
    // Only the first row is read; any further rows are ignored.
    return q.next() ? q.value(0) : QVariant();
}

bool SqlStatement::isEmptyStatement(const QString &sql)
{
    // Any parameter makes the text non-empty; other pieces count only when they are neither a
    // comment nor blank, so a quoted literal counts.
    bool empty = true;
    scan(
        sql,
        [&](const QString &t) {
            if (!t.startsWith(QLatin1String("/*")) && !t.startsWith(QLatin1String("--")) && !t.trimmed().isEmpty())
                empty = false;
        },
        [&](const QString &) { empty = false; });
    return empty;
}

QString SqlStatement::maskedText(const QString &sql)
{
    QString masked;
    masked.reserve(sql.size());
    scan(
        sql,
        [&](const QString &t) {
            const bool opaque = t.startsWith(QLatin1Char('\'')) || t.startsWith(QLatin1Char('"'))
                || t.startsWith(QLatin1String("--")) || t.startsWith(QLatin1String("/*"));
            // Blanks of equal length keep every offset of the masked text valid in the original;
            // parameters are written back as ":name", also at the same length.
            masked += opaque ? QString(t.size(), QLatin1Char(' ')) : t;
        },
        [&](const QString &name) { masked += QLatin1Char(':') + name; });
    return masked;
}
