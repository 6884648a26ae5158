/*
 * Builds an in-memory map of table columns from Oracle CREATE TABLE text. parse finds each
 * statement and reads one column definition per line through columnOf, keeping tables both by name
 * and in declared order. shipped parses the repository's schema file once, on first use. column
 * looks a column up by upper-cased table and column names.
 */
#include "OracleSchema.h"

#include <QFile>
#include <QRegularExpression>

#include <stdexcept>

namespace {

OracleSchema::Column columnOf(const QString &table, const QString &definition)
{
    // A definition must be exactly NAME TYPE[(n[,m])] with optional NOT NULL and PRIMARY KEY, in
    // that order; defaults, other types or lower case throw.
    static const QRegularExpression shape(
        QStringLiteral(R"(^([A-Z_][A-Z0-9_$#]*)\s+(NUMBER|VARCHAR2|DATE|CLOB|BLOB)(?:\((\d+)(?:,(\d+))?\))?(?:\s+NOT NULL)?(?:\s+PRIMARY KEY)?$)"));
    const QRegularExpressionMatch m = shape.match(definition);
    if (!m.hasMatch())
        throw std::runtime_error(QStringLiteral("%1: cannot read the column \"%2\"").arg(table, definition).toStdString());
    OracleSchema::Column c;
    c.name = m.captured(1);
    const QString kind = m.captured(2);
    c.kind = kind == QLatin1String("NUMBER")     ? OracleSchema::Column::Kind::Number
             : kind == QLatin1String("VARCHAR2") ? OracleSchema::Column::Kind::Varchar2
             : kind == QLatin1String("DATE")     ? OracleSchema::Column::Kind::Date
             : kind == QLatin1String("CLOB")     ? OracleSchema::Column::Kind::Clob
                                                 : OracleSchema::Column::Kind::Blob;
    c.type = kind;
    // type restates the declaration: NUMBER(12,3) from 12 and 3, VARCHAR2(40) from 40 alone.
    if (m.hasCaptured(3))
        c.type += QStringLiteral("(%1%2)").arg(m.captured(3), m.hasCaptured(4) ? QLatin1Char(',') + m.captured(4) : QString());
    // -1 marks no declared length; scale defaults to 0, so NUMBER(5) holds magnitudes below 10^5.
    c.length = m.hasCaptured(3) ? m.captured(3).toInt() : -1;
    c.scale = m.hasCaptured(4) ? m.captured(4).toInt() : 0;
    return c;
}

} // namespace

OracleSchema OracleSchema::parse(const QString &ddl)
{
    OracleSchema schema;
    // Each statement runs from CREATE TABLE to a line that begins with ");". Lazy matching stops
    // at the first such line, so adjacent tables do not merge.
    static const QRegularExpression table(QStringLiteral(R"(CREATE TABLE ([A-Z_][A-Z0-9_.$#]*) \((.*?)\n\);)"),
                                          QRegularExpression::DotMatchesEverythingOption);
    auto tables = table.globalMatch(ddl);
    while (tables.hasNext()) {
        const QRegularExpressionMatch t = tables.next();
        QList<Column> columns;
        for (QString line : t.captured(2).split(QLatin1Char('\n'))) {
            line = line.trimmed();
            // Trailing commas are dropped, and blank lines, "--" comments and table-level PRIMARY
            // KEY lines are skipped.
            if (line.endsWith(QLatin1Char(',')))
                line.chop(1);
            if (line.isEmpty() || line.startsWith(QLatin1String("--")) || line.startsWith(QLatin1String("PRIMARY KEY")))
                continue;
            columns.append(columnOf(t.captured(1), line));
        }
        schema.m_order.append(t.captured(1));
        // Names are stored as declared (schema-qualified, upper case), which is what the lookups
        // expect after upper-casing their arguments.
        schema.m_tables.insert(t.captured(1), columns);
    }
    return schema;
}

const OracleSchema &OracleSchema::shipped()
{
    // The lambda runs on the first call only; if it throws, the static stays uninitialised and the
    // next call tries again.
    static const OracleSchema schema = [] {
        QFile file(QStringLiteral(VELOR_ORACLE_SCHEMA_FILE));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " VELOR_ORACLE_SCHEMA_FILE);
        return parse(QString::fromUtf8(file.readAll()));
    }();
    return schema;
}

const OracleSchema::Column *OracleSchema::column(const QString &table, const QString &column) const
{
    const auto it = m_tables.constFind(table.toUpper());
    if (it == m_tables.constEnd())
        return nullptr;
    const QString name = column.toUpper();
    // Returns a pointer into the stored list, which stays valid as long as the schema object lives
    // unchanged.
    for (const Column &c : *it) {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}
