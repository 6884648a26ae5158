/*
 * Turns a list window's SQL lines and the filter dialog's criteria into a parameterised statement.
 * The constructor cuts the lines at the last WHERE marker and keeps everything from the last ORDER
 * BY marker as a separate tail. Each add appends the WHERE marker and keyword once, then one line
 * per criterion. The column of that line is taken from the data set's own field name, and its
 * values go through bind as numbered parameters collected in m_values. typedValue converts typed
 * text to the field's type before binding, and testStatement adds an always-false condition so the
 * criteria can be checked without fetching rows.
 */
#include "forms/FilterStatement.h"

#include "platform/SessionLocale.h"
#include "platform/db/DataSet.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlIdentifier.h"
#include "platform/db/SqlMarkers.h"

#include <QDate>
#include <QHash>
#include <QLocale>

namespace {

// A marker on the statement's first line is not a marker: the statement starts there.
int lastMarkerLine(const QStringList &lines, const QString &marker)
{
    for (qsizetype i = lines.size() - 1; i > 0; --i) {
        if (lines.at(i).contains(marker))
            return int(i);
    }
    return -1;
}

enum class Pattern { None, Prefix, Suffix, Infix };

// Tells where the % wildcards go for the three LIKE operators; every other text, including unknown
// ones, gives None.
Pattern patternOf(const QString &operador)
{
    if (operador == QLatin1String("INICIADO"))
        return Pattern::Prefix;
    if (operador == QLatin1String("FINALIZADO"))
        return Pattern::Suffix;
    if (operador == QLatin1String("CONTENDO"))
        return Pattern::Infix;
    return Pattern::None;
}

// An element of a "DENTRO" list may be written as a quoted literal ('A'); the quotes go, the
// text stays data.
QString listElement(const QString &element)
{
    const QString e = element.trimmed();
    // Only a fully quoted element is unquoted, and doubled quotes inside become one: 'it''s' gives
    // it's, while a lone quote character stays as typed.
    if (e.size() >= 2 && e.startsWith(QLatin1Char('\'')) && e.endsWith(QLatin1Char('\'')))
        return e.mid(1, e.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    return e;
}

} // namespace

const QStringList &FilterStatement::operatorTexts()
{
    // Built once on first use and sorted alphabetically, so the dialog order does not depend on
    // how the list is written here; "MAIOR" precedes "MAIOR IGUAL".
    static const QStringList texts = [] {
        QStringList t{QStringLiteral("CONTENDO"), QStringLiteral("DENTRO"),      QStringLiteral("DIFERENTE"),
                      QStringLiteral("ENTRE"),    QStringLiteral("FINALIZADO"),  QStringLiteral("IGUAL"),
                      QStringLiteral("INICIADO"), QStringLiteral("MAIOR"),       QStringLiteral("MAIOR IGUAL"),
                      QStringLiteral("MENOR"),    QStringLiteral("MENOR IGUAL"), QStringLiteral("NULO")};
        t.sort();
        return t;
    }();
    return texts;
}

QString FilterStatement::sqlOperator(const QString &operador)
{
    static const QHash<QString, QString> sql{
        {QStringLiteral("IGUAL"), QStringLiteral("=")},        {QStringLiteral("DIFERENTE"), QStringLiteral("<>")},
        {QStringLiteral("MAIOR"), QStringLiteral(">")},        {QStringLiteral("MAIOR IGUAL"), QStringLiteral(">=")},
        {QStringLiteral("MENOR"), QStringLiteral("<")},        {QStringLiteral("MENOR IGUAL"), QStringLiteral("<=")},
        {QStringLiteral("INICIADO"), QStringLiteral("LIKE")},  {QStringLiteral("FINALIZADO"), QStringLiteral("LIKE")},
        {QStringLiteral("CONTENDO"), QStringLiteral("LIKE")},  {QStringLiteral("ENTRE"), QStringLiteral("BETWEEN")},
        {QStringLiteral("DENTRO"), QStringLiteral("IN")},      {QStringLiteral("NULO"), QStringLiteral("IS NULL")},
    };
    // Looked up after trimming; unknown text gives an empty QString, which add rejects.
    return sql.value(operador.trimmed());
}

bool FilterStatement::takesValue1(const QString &operador)
{
    return operador.trimmed() != QLatin1String("NULO");
}

bool FilterStatement::takesValue2(const QString &operador)
{
    return operador.trimmed() == QLatin1String("ENTRE");
}

FilterStatement::FilterStatement(const QStringList &sql, const DataSet &fields, const SqlDialect &dialect)
    : m_fields(fields), m_dialect(dialect), m_lines(sql)
{
    // Both markers are located on the full lines before any cut is made.
    const int where = lastMarkerLine(m_lines, SqlMarkers::where());
    const int order = lastMarkerLine(m_lines, SqlMarkers::orderBy());
    if (order >= 0) {
        m_tail = m_lines.mid(order);
        m_lines.resize(order);
    }
    if (where >= 0 && where < m_lines.size())
        m_lines.resize(where);
}

void FilterStatement::add(const FilterCriterion &criterion)
{
    const QString operador = criterion.operador.trimmed();
    const QString sql = sqlOperator(operador);
    if (sql.isEmpty())
        throw Error(QStringLiteral("unknown filter operator: %1").arg(operador));
    // The typed field name is trimmed and must be one of the query's fields.
    const int field = m_fields.fieldIndex(criterion.campo.trimmed());
    if (field < 0)
        throw Error(QStringLiteral("the query has no field %1").arg(criterion.campo.trimmed()));

    // The name as the query itself spells it: nothing typed reaches the statement.
    QString column = SqlIdentifier::quoted(m_fields.fieldName(field));
    const Pattern pattern = patternOf(operador);
    QString valuePart;
    if (operador == QLatin1String("NULO")) {
        // no value
    } else if (operador == QLatin1String("DENTRO")) {
        QStringList names;
        // Splits on commas and binds each element separately. For example, "1, 2, 3" becomes three
        // numbered parameters inside parentheses, each converted by the field's type.
        const QStringList elements = criterion.valor1.trimmed().split(QLatin1Char(','));
        for (const QString &element : elements) {
            const QString e = listElement(element);
            if (e.isEmpty())
                throw Error(QStringLiteral("empty element in the list of %1").arg(m_fields.fieldName(field)));
            names.append(bind(typedValue(field, e)));
        }
        valuePart = QLatin1Char('(') + names.join(QStringLiteral(", ")) + QLatin1Char(')');
    } else if (pattern != Pattern::None) {
        // Wildcards wrap the trimmed text, which is bound as typed: for "AB", INICIADO binds
        // "AB%", FINALIZADO binds "%AB" and CONTENDO binds "%AB%".
        QString v = criterion.valor1.trimmed();
        if (pattern == Pattern::Prefix || pattern == Pattern::Infix)
            v.append(QLatin1Char('%'));
        if (pattern == Pattern::Suffix || pattern == Pattern::Infix)
            v.prepend(QLatin1Char('%'));
        // Not every engine compares numbers and dates with a pattern by itself.
        const QMetaType::Type type = m_fields.field(field).type;
        if (type != QMetaType::QString)
            column = m_dialect.patternText(column, type);
        valuePart = bind(v);
    } else {
        // For ENTRE, both bounds are bound, giving "BETWEEN :FILTRO_VALOR_n AND
        // :FILTRO_VALOR_n+1".
        valuePart = bind(typedValue(field, criterion.valor1.trimmed()));
        if (operador == QLatin1String("ENTRE"))
            valuePart += QStringLiteral(" AND ") + bind(typedValue(field, criterion.valor2.trimmed()));
    }

    // The WHERE marker and keyword go in before the first criterion only; later criteria start
    // with a connector.
    if (m_count == 0) {
        m_lines.append(SqlMarkers::where());
        m_lines.append(QStringLiteral("WHERE "));
    }
    QString connector;
    // The first criterion has no connector; "OU" gives OR, and any other text gives AND.
    if (m_count > 0)
        connector = criterion.conector.trimmed() == QLatin1String("OU") ? QStringLiteral("OR") : QStringLiteral("AND");
    QString line = connector + QStringLiteral("  ") + column + QLatin1Char(' ') + sql;
    if (!valuePart.isEmpty())
        line += QLatin1Char(' ') + valuePart;
    m_lines.append(line);
    ++m_count;
}

QStringList FilterStatement::testStatement() const
{
    QStringList test = m_lines;
    // Adding "AND 1 = 0" after the criteria, or "WHERE 1 = 0" when there are none, returns no rows
    // while the engine still checks the criteria and the bound values. The sort tail is left off.
    test.append(m_count > 0 ? QStringLiteral("AND 1 = 0") : QStringLiteral("WHERE 1 = 0"));
    return test;
}

QString FilterStatement::bind(const QVariant &value)
{
    // Names are numbered from the count of values bound so far, so the third value bound is named
    // FILTRO_VALOR_3.
    const QString name = parameterPrefix() + QString::number(m_values.size() + 1);
    // A number with decimals goes as its digits: Oracle compares a bound double as a binary
    // double, so 130.25 typed would miss a row holding 130.25.
    if (value.typeId() == QMetaType::Double) {
        // The shortest round-trip digits give the scale: 130.25 gives "130.25", scale 2, and is
        // bound as a decimal through the dialect. 3.0 gives "3", scale 0, and falls through to
        // plain binding, as does any scale above Decimal::maxScale.
        const QString digits = QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
        const qsizetype point = digits.indexOf(QLatin1Char('.'));
        const int scale = point < 0 ? 0 : int(digits.size() - point - 1);
        if (scale > 0 && scale <= Decimal::maxScale) {
            m_values.insert(name, SqlDialect::decimalValue(*Decimal::fromString(digits, scale)));
            return m_dialect.decimalParameter(name, scale);
        }
    }
    m_values.insert(name, value);
    // Plain values appear in the statement as :name.
    return QLatin1Char(':') + name;
}

QVariant FilterStatement::typedValue(int field, const QString &text) const
{
    switch (m_fields.field(field).type) {
    case QMetaType::QDateTime:
    // Dates are read by ShortDateFormat and bound at the start of the day; an unreadable date
    // throws InvalidDate.
    case QMetaType::QDate: {
        const QDate d = ShortDateFormat::fromText(text);
        if (!d.isValid())
            throw InvalidDate(text);
        return d.startOfDay();
    }
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong: {
        // The session's numbers first, then the plain digits of a statement. Text that is no
        // number stays text: the engine refuses the comparison.
        bool ok = false;
        const std::optional<double> typed = SessionLocale::readNumber(text);
        // When the session does not read the text, the C locale tries plain digits such as "1.5";
        // text that neither reads, such as "abc", is bound as a string.
        const double number = typed ? *typed : QLocale::c().toDouble(text, &ok);
        return typed || ok ? QVariant(number) : QVariant(text);
    }
    // Text and any other field type bind the trimmed text unchanged.
    default:
        return text;
    }
}
