#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

// Writes many rows of one table in a few statements: rows of several VALUES lists per INSERT on
// PostgreSQL and SQLite (as many as the engines' parameter limit allows), array binding on
// Oracle. Sending one INSERT per row costs a round trip per row on a server engine.
class BulkInsert
{
public:
    struct Column
    {
        QString name;
        QString literal; // SQL written into every row (e.g. 'M'); empty: the value is bound
    };

    // `table` and the column names are checked identifiers.
    BulkInsert(const QSqlDatabase &db, const QString &table, const QList<Column> &columns);

    // One value per bound column, in their order.
    void add(const QVariantList &row);
    // Sends the rows added since the last flush; throws DatabaseError.
    void flush();

    // Runs before every statement sent (the caller counts them, or makes one fail in a test).
    std::function<void()> beforeStatement;

    // Rows per statement for `boundColumns` bound values per row.
    static int rowsPerStatement(int boundColumns);

private:
    QString insertHead() const;  // "INSERT INTO t (a, b) VALUES "
    QString valuesTuple() const; // "(?, 'M')"
    void flushMultiRow();
    void flushArrayBound();

    QSqlDatabase m_db;
    QString m_table;
    QList<Column> m_columns;
    int m_bound = 0;
    QList<QVariantList> m_rows;
};
