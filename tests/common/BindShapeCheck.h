#pragma once

#include "OracleSchema.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

// What the data layer binds, judged as Oracle would take it: the statement as the driver gets it
// (positional "?" placeholders) and its values (a list per column for an array-bound write).
// Each placeholder that a column stands beside (INSERT's column list, UPDATE's SET, a comparison
// with a column) is held against that column of the Oracle schema.
class BindShapeCheck
{
public:
    // `datesAsText`: the engine receives dates as text (SQLite), so such text fits a DATE.
    BindShapeCheck(const OracleSchema &schema, bool datesAsText) : m_schema(schema), m_datesAsText(datesAsText) {}

    // One line per value Oracle would refuse or compare otherwise; empty when all fit:
    // - a double with decimals compared in a condition (Oracle compares it as a binary double);
    // - a text longer than the VARCHAR2 column it is written to (ORA-12899);
    // - more than 4,000 bytes of text bound to anything but a CLOB (the driver sends a LONG);
    // - a value whose type does not fit its column (text into NUMBER or DATE, a number or a date
    //   into VARCHAR2, a number too large for the NUMBER(p,s) it is written to).
    QStringList problems(const QString &sql, const QVariantList &values) const;

private:
    const OracleSchema &m_schema;
    bool m_datesAsText;
};
