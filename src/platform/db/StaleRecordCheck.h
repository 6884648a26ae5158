#pragma once

#include "DataSet.h"
#include "SqlStatement.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariantMap>

#include <memory>

// Guards the write of one cached record against what another station did since the record was
// read. Built beside an update object's statement, which stays as the window wrote it: for
// "UPDATE table SET column = :FIELD, ... WHERE ..." the row the statement is about to write is
// read first (locked, on the engines that lock rows; SQLite's write lock covers the transaction)
// and every column the statement sets from a field must still hold that field's old value.
class StaleRecordCheck
{
public:
    explicit StaleRecordCheck(const QString &statement);

    // True when the statement is an UPDATE whose written columns can be compared.
    bool comparesColumns() const { return !m_columns.isEmpty(); }

    // Throws RecordChangedError unless exactly one row matches the statement's condition and
    // holds the record's old values. `params` are the statement's parameters; the fields in
    // `unchecked` are not compared.
    void verify(const QSqlDatabase &db, const DataSet &dataSet, const DataSet::Record &record,
                const QVariantMap &params, const QStringList &unchecked = {}) const;

    // Throws RecordChangedError unless the statement affected exactly one row.
    void verifyAffected(int rows) const;

private:
    struct Column
    {
        QString column; // as written in the statement
        QString field;  // the data set's field whose value it receives
    };

    int scaleOf(const QSqlDatabase &db, int column, const QSqlRecord &fields) const;

    bool m_countsRows = false;
    QString m_table;
    QString m_where;
    QList<Column> m_columns;
    mutable QHash<QString, QList<int>> m_scales; // per connection, looked up once
    mutable std::unique_ptr<PreparedStatement> m_read; // stays prepared, as the write beside it
};
