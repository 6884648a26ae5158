#pragma once

#include "DataSet.h"
#include "SqlStatement.h"
#include "StaleRecordCheck.h"

#include <QObject>
#include <QSqlDatabase>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

// The statements that write a data set's cached changes: parameters named like a field take
// the record's new value, ":OLD_<field>" its old value. An UPDATE must find its record as it
// was read, a DELETE must find it still there (see StaleRecordCheck): otherwise
// RecordChangedError, and nothing is written.
class UpdateSql : public QObject
{
    Q_OBJECT
public:
    explicit UpdateSql(QObject *parent = nullptr) : QObject(parent) {}

    QStringList modifySql;
    QStringList insertSql;
    QStringList deleteSql;
    // Fields the modify statement writes whose values were not read as the column holds them
    // (COALESCE(column, 0), a figure computed in the window): left out of the check that the
    // row still holds the record's old values.
    QStringList uncheckedFields;
    // The window's own condition for any write of a record (the lot it belongs to still open),
    // run inside the write's transaction before the statement, where it can lock and read what
    // it depends on. Throwing refuses the write; nothing is written.
    std::function<void(const QSqlDatabase &db, const DataSet &dataSet, const DataSet::Record &record)> beforeWrite;

    // Runs the statement of `kind` for `record` of `dataSet` (comment-only statements are
    // accepted and send nothing). Throws RecordChangedError when another station changed or
    // deleted the record since it was read.
    void apply(const QSqlDatabase &db, const DataSet &dataSet, DataSet::UpdateKind kind,
               const DataSet::Record &record) const;

    // The fields that identify a record: those whose old values the modify statement (or,
    // without one, the delete statement) names.
    QStringList keyFields() const;

    // Lets go of the statements kept prepared on the connection (the next write prepares again).
    void releaseStatements() { m_writers.clear(); }

private:
    struct Writer
    {
        Writer(const QSqlDatabase &db, const QString &sql) : statement(db, sql), check(sql) {}
        PreparedStatement statement;
        StaleRecordCheck check;
    };

    // The last statement of each kind stays prepared: applying a cache of many records sends
    // one round trip per record (and one more for the read that guards a modify).
    mutable std::map<DataSet::UpdateKind, std::unique_ptr<Writer>> m_writers;
};
