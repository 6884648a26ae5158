#pragma once

#include "DataSet.h"
#include "SqlStatement.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVariantMap>

#include <memory>

// A data set filled from a SELECT. Its SQL is a list of lines (sorting and filtering rewrite the
// lines after the marker comments); parameters are named; the rows are fetched into memory.
// Numbers come back as double, dates as QDateTime (SQLite answers text, recognised by the
// stored form "yyyy-MM-dd HH:mm:ss"), Null as a null QVariant. Field names are matched without
// regard to case, as the engines answer in different cases.
class Query : public DataSet
{
    Q_OBJECT
public:
    explicit Query(QObject *parent = nullptr);
    Query(const QSqlDatabase &db, QObject *parent = nullptr);

    void setDatabase(const QSqlDatabase &db) { m_db = db; }
    ~Query() override;
    QSqlDatabase database() const { return m_db; }

    // Changing the SQL closes the query.
    const QStringList &sql() const { return m_sql; }
    void setSql(const QStringList &lines);
    void setSql(const QString &text); // split into lines
    QString sqlText() const { return m_sql.join(QLatin1Char('\n')); }

    void setParam(const QString &name, const QVariant &value);
    QVariant param(const QString &name) const;
    const QVariantMap &params() const { return m_params; }
    void clearParams() { m_params.clear(); }

    // Fields whose text values are dates even when they do not look like the stored form.
    void setDateFields(const QStringList &names) { m_dateFields = names; }

    // Runs a statement that returns no rows; returns the rows affected.
    int execSql();

    // Closes the query and lets go of the statement it keeps prepared on its connection (the
    // next open prepares it again).
    void releaseStatement();

    // Reads the current record again as the database holds it now, found by the key fields of
    // the update object; its pending change is dropped, and a record that is gone is taken out.
    // After a RecordChangedError this shows the user what the other station left.
    void refreshCurrent();

protected:
    QList<Record> fetchRows() override;
    void applyRecord(UpdateKind kind, const Record &record) override;

private:
    // A value as the data set holds it: text read from a date field (or looking like a stored
    // date) becomes a date.
    QVariant fromEngine(const QVariant &v, bool dateField) const;

    // The rows of an open query as data sets hold them; sets the fields.
    QList<Record> readRows(QSqlQuery &q);

    QSqlDatabase m_db;
    // The statement of the last open stays prepared on its connection while the text is the
    // same: opening again (another lot, another search) is one round trip.
    std::unique_ptr<PreparedStatement> m_prepared;
    QStringList m_sql;
    QVariantMap m_params;
    QStringList m_dateFields;
};
