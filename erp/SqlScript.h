#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace erp {

// One sequence of the ERP schemas and the key column it feeds.
struct SequenceEntry
{
    QString name;      // schema-qualified, upper case: VELOR_PEC.SQ_CARCACA_PESAGEM
    QString table;     // schema-qualified table
    QString keyColumn;
};

// The SQL scripts of the stand-in (Qt resources under :/erp/sql) and the few rewrites that let
// one table script serve both engines.
class SqlScript
{
public:
    static QString resource(const QString &fileName);

    // Splits a script into statements: a statement ends with a line ending in ';', except inside
    // a PostgreSQL $$ body or a SQLite trigger (BEGIN ... END;). Whole-line "--" comments go.
    static QStringList statements(const QString &script);

    // Schema-qualified names of the tables a script creates, in script order.
    static QStringList tableNames(const QString &script);

    static QList<SequenceEntry> sequences();

    // PostgreSQL table DDL to SQLite: type names, and index names carry the schema there.
    static QString toSqlite(const QString &ddl);
};

} // namespace erp
