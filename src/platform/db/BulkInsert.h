#pragma once

#include <QList>
#include <QMetaType>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>

class BulkInsertWriter;

// Writes many rows of one table at the engine's own pace, inside the caller's transaction (or
// one of its own): one prepared single-row statement stepped through the C library on SQLite,
// COPY ... FROM STDIN on PostgreSQL, one array per column on Oracle. Every value reaches the
// engine with its column's type, also when it is empty.
class BulkInsert
{
public:
    struct Column
    {
        QString name;
        QMetaType type;     // of the column's values; an empty value is a null of this type
        QVariant constant{}; // when valid: the same value in every row, not passed to add()
    };

    enum class Method {
        EngineDefault, // the fastest way the engine offers
        ArrayBound,    // one array per column through the driver (Oracle's way, usable on every engine)
    };

    // `table` and the column names are checked identifiers.
    BulkInsert(const QSqlDatabase &db, const QString &table, const QList<Column> &columns,
               Method method = Method::EngineDefault);
    ~BulkInsert();
    BulkInsert(const BulkInsert &) = delete;
    BulkInsert &operator=(const BulkInsert &) = delete;

    // One value per column without a constant, in their order.
    void add(const QVariantList &row);
    // Writes the rows added since the last flush; throws DatabaseError (nothing of the flush is
    // left behind when it runs in a transaction of its own).
    void flush();

    // Runs before every statement sent (the caller counts them, or makes one fail in a test).
    std::function<void()> beforeStatement;
    // Rows written so far by this writer, told as they go.
    std::function<void(qsizetype written)> progress;

    const QString &table() const { return m_table; }
    const QList<Column> &columns() const { return m_columns; }
    // "INSERT INTO t (a, b) VALUES (?, ?)", every column bound.
    QString insertSql() const;

private:
    QSqlDatabase m_db;
    QString m_table;
    QList<Column> m_columns;
    QList<int> m_boundColumns; // positions of the columns without a constant
    QList<QVariantList> m_rows;  // full rows: constants filled in, empties typed
    qsizetype m_written = 0;
    std::unique_ptr<BulkInsertWriter> m_writer;
};
