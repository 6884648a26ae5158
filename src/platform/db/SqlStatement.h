#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// Runs SQL with :name parameters on any engine. The names are found outside literals, quoted
// names and comments, turned into positional placeholders and bound in order (a name may occur
// several times). Every statement is counted on its connection; failures throw DatabaseError
// with the driver's text.
class SqlStatement
{
public:
    struct Parsed
    {
        QString sql;           // with "?" placeholders
        QStringList paramNames; // one per placeholder, in order, as written
        QString numberedSql;    // with "$1", "$2", ... placeholders (PostgreSQL's PREPARE)
    };

    static Parsed parse(const QString &sql);

    // Parameter names of `sql`, each once, in order of appearance.
    static QStringList parameterNames(const QString &sql);

    // Prepares and runs the statement; `params` are matched by name without regard to case.
    // A parameter without a value is bound as Null. The result is positioned before its first row.
    // On PostgreSQL a statement with parameters stays prepared on its connection (a few dozen
    // of the latest), so running its text again costs one round trip.
    static QSqlQuery exec(const QSqlDatabase &db, const QString &sql, const QVariantMap &params = {});

    // Runs the statement and returns the first column of its first row (Null when no row).
    static QVariant scalar(const QSqlDatabase &db, const QString &sql, const QVariantMap &params = {});

    // True when the text holds nothing but blanks and comments.
    static bool isEmptyStatement(const QString &sql);

    // The statement with the insides of its literals, quoted names and comments blanked out
    // (same length, same positions), so that keywords and punctuation can be searched in it.
    static QString maskedText(const QString &sql);
};

// One statement prepared once and run many times (cached updates, bulk writes, a query opened
// again): each run is a single round trip instead of prepare, execute and release. It runs in
// the transaction state it was prepared in: a run inside a transaction of a statement prepared
// outside one (or the other way round) prepares it again first.
class PreparedStatement
{
public:
    PreparedStatement(const QSqlDatabase &db, const QString &sql);

    const QString &sql() const { return m_sql; }
    bool isFor(const QSqlDatabase &db, const QString &sql) const
    {
        return db.connectionName() == m_db.connectionName() && sql == m_sql;
    }
    // Runs the statement; returns the rows it affected.
    int exec(const QVariantMap &params);
    // Runs a statement that answers rows: the result stays on the query, positioned before
    // its first row, until finish() or the next run.
    QSqlQuery &select(const QVariantMap &params);
    void finish()
    {
        if (m_query)
            m_query->finish();
    }

private:
    void prepareFor(bool inTransaction);

    QSqlDatabase m_db;
    QString m_sql;
    SqlStatement::Parsed m_parsed;
    std::optional<QSqlQuery> m_query; // made at the first run
    bool m_preparedInTransaction = false;
};
