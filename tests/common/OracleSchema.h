#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The columns of the ERP's tables as its Oracle database declares them (erp/oracle/schema.sql):
// what a bound value has to fit there, though the tests run on other engines.
class OracleSchema
{
public:
    struct Column
    {
        enum class Kind { Number, Varchar2, Date, Clob, Blob };
        QString name; // upper case
        Kind kind = Kind::Number;
        QString type; // as declared: "NUMBER(12,3)"
        int length = -1; // VARCHAR2's bytes, NUMBER's precision; -1 when none is declared
        int scale = 0;
    };

    // Reads CREATE TABLE statements; throws std::runtime_error on a column it cannot read.
    static OracleSchema parse(const QString &ddl);
    // The schema the repository ships, read once.
    static const OracleSchema &shipped();

    QStringList tables() const { return m_order; } // "SCHEMA.TABLE", upper case, as declared
    QList<Column> columns(const QString &table) const { return m_tables.value(table.toUpper()); }
    const Column *column(const QString &table, const QString &column) const;
    bool hasTable(const QString &table) const { return m_tables.contains(table.toUpper()); }

private:
    QHash<QString, QList<Column>> m_tables;
    QStringList m_order;
};
