#pragma once

#include "DataSet.h"
#include "SqlStatement.h"

#include <QObject>
#include <QSqlDatabase>
#include <QStringList>

#include <map>
#include <memory>

// The statements that write a data set's cached changes: parameters named like a field take
// the record's new value, ":OLD_<field>" its old value.
class UpdateSql : public QObject
{
    Q_OBJECT
public:
    explicit UpdateSql(QObject *parent = nullptr) : QObject(parent) {}

    QStringList modifySql;
    QStringList insertSql;
    QStringList deleteSql;

    // Runs the statement of `kind` for `record` of `dataSet` (comment-only statements are
    // accepted and send nothing).
    void apply(const QSqlDatabase &db, const DataSet &dataSet, DataSet::UpdateKind kind,
               const DataSet::Record &record) const;

private:
    // The last statement of each kind stays prepared: applying a cache of many records sends
    // one round trip per record.
    mutable std::map<DataSet::UpdateKind, std::unique_ptr<PreparedStatement>> m_prepared;
};
