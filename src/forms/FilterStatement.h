#pragma once

#include "forms/FilterCriterion.h"
#include "platform/Errors.h"
#include "session/ShortDateFormat.h"

#include <QStringList>
#include <QVariantMap>

class DataSet;
class SqlDialect;

// Builds the filtered statement of a list window's query from its SQL lines and the criteria.
// The previous filter (from the WHERE marker on) is dropped and the sort after the ORDER BY
// marker kept. No typed text ever enters the statement: every value is a bound parameter, and
// field names are taken only from the query's own fields (a name it does not have is refused).
class FilterStatement
{
public:
    // A typed date that does not read in the short date format.
    class InvalidDate : public UserError
    {
    public:
        using UserError::UserError;
    };

    // Criterion values are bound as FILTRO_VALOR_1, FILTRO_VALOR_2, ...
    static QString parameterPrefix() { return QStringLiteral("FILTRO_VALOR_"); }

    // The operator texts in the order the dialog lists them.
    static const QStringList &operatorTexts();
    // The SQL of an operator text; empty when the text is not an operator.
    static QString sqlOperator(const QString &operador);
    // Whether the operator takes a first value ("NULO" takes none) and a second ("ENTRE" only).
    static bool takesValue1(const QString &operador);
    static bool takesValue2(const QString &operador);

    // `fields` gives the field names and types the criteria may use (the filtered query), and
    // `dialect` how its engine turns a number or a date into text for a pattern. Dates are read
    // as the module reads every typed date (ShortDateFormat), whatever the host's locale.
    FilterStatement(const QStringList &sql, const DataSet &fields, const SqlDialect &dialect);

    // Appends one criterion. Throws InvalidDate for a date that does not read, and Error for a
    // field the query does not have, an unknown operator or an empty "DENTRO" list.
    void add(const FilterCriterion &criterion);

    // The working lines (the statement up to the filter's end) and the kept sort tail.
    const QStringList &lines() const { return m_lines; }
    const QStringList &tail() const { return m_tail; }
    QStringList statement() const { return m_lines + m_tail; }
    // The statement that only checks the criteria: no rows, no sort.
    QStringList testStatement() const;
    // The criterion values to bind, by parameter name.
    const QVariantMap &values() const { return m_values; }

private:
    QString bind(const QVariant &value);
    QVariant typedValue(int field, const QString &text) const;

    const DataSet &m_fields;
    const SqlDialect &m_dialect;
    QStringList m_lines;
    QStringList m_tail;
    QVariantMap m_values;
    int m_count = 0;
};
