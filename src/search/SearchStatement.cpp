/*
 * Builds the SQL pieces of the inline-view search. The operator table gives each SearchOperator
 * its display text and SQL operator. predicado turns an operator and a typed word into comparison
 * text, with a bound parameter, plus the value to bind, adding LIKE wildcards where needed.
 * columnExpression and caseValue apply the case mode to the column and to the word, and condition
 * joins them into one WHERE line. wrap lays the statement out as a list of lines with marker
 * lines. withCondition and withOrder find those markers through lastLineWith and replace what
 * follows them, so the condition or the sort can be changed again and again without parsing the
 * caller's SQL.
 */
#include "SearchStatement.h"

#include "platform/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlIdentifier.h"
#include "platform/db/SqlMarkers.h"

namespace {

struct OperatorInfo
{
    SearchOperator op;
    const char *text;
    const char *sql;
};

// The entries follow the order of the enum. The text column is also the exact spelling that
// operatorFromText accepts.
constexpr OperatorInfo operators[] = {
    {SearchOperator::Contains, "Contendo", "LIKE"},  {SearchOperator::StartsWith, "Iniciado", "LIKE"},
    {SearchOperator::EndsWith, "Finalizado", "LIKE"}, {SearchOperator::Equal, "=", "="},
    {SearchOperator::Less, "<", "<"},                {SearchOperator::LessOrEqual, "<=", "<="},
    {SearchOperator::Greater, ">", ">"},             {SearchOperator::GreaterOrEqual, ">=", ">="},
    {SearchOperator::NotEqual, "<>", "<>"},
};

const OperatorInfo &info(SearchOperator op)
{
    for (const OperatorInfo &i : operators) {
        if (i.op == op)
            return i;
    }
    // An operator missing from the table falls back to the first entry, Contains with LIKE. Each
    // of the nine enumerators has an entry, so no current value reaches this line.
    return operators[0];
}

} // namespace

const char *SearchStatement::operatorText(SearchOperator op)
{
    return info(op).text;
}

std::optional<SearchOperator> SearchStatement::operatorFromText(const QString &text)
{
    for (const OperatorInfo &i : operators) {
        // The comparison is exact and case-sensitive, so "contendo" gives nullopt and the string
        // overload of predicado throws.
        if (text == QLatin1String(i.text))
            return i.op;
    }
    return std::nullopt;
}

bool SearchStatement::isPattern(SearchOperator op)
{
    return op == SearchOperator::Contains || op == SearchOperator::StartsWith || op == SearchOperator::EndsWith;
}

SearchStatement::Predicate SearchStatement::predicado(SearchOperator op, const QString &valor)
{
    // The word is trimmed before the wildcards are added. For example, StartsWith with " ab "
    // gives the comparison " LIKE :PESQUISA_VALOR" and the value "ab%". Equal with " 5 " gives " =
    // :PESQUISA_VALOR" and the value "5".
    const QString v = valor.trimmed();
    const QString percent = QStringLiteral("%");
    Predicate p;
    p.comparison = QLatin1Char(' ') + QLatin1String(info(op).sql) + QStringLiteral(" :") + parameterName();
    switch (op) {
    case SearchOperator::Contains:
        p.value = percent + v + percent;
        break;
    case SearchOperator::StartsWith:
        p.value = v + percent;
        break;
    case SearchOperator::EndsWith:
        p.value = percent + v;
        break;
    default:
        p.value = v;
    }
    return p;
}

SearchStatement::Predicate SearchStatement::predicado(const QString &operador, const QString &valor)
{
    const std::optional<SearchOperator> op = operatorFromText(operador);
    if (!op)
        throw Error(tr("Operador de pesquisa desconhecido: \"%1\"").arg(operador));
    return predicado(*op, valor);
}

QString SearchStatement::columnExpression(const SqlDialect &dialect, const QString &column, QMetaType::Type type,
                                          SearchCase mode, SearchOperator op)
{
    // Upper and Lower always compare the dialect's text form of the column, even for "=".
    // Identical uses the text form only for the LIKE operators and otherwise compares the bare
    // quoted column in its own type.
    const QString quoted = SqlIdentifier::quoted(column);
    const QString asText = dialect.patternText(quoted, type);
    switch (mode) {
    case SearchCase::Upper:
        return QStringLiteral("UPPER(%1)").arg(asText);
    case SearchCase::Lower:
        return QStringLiteral("LOWER(%1)").arg(asText);
    case SearchCase::Identical:
        break;
    }
    return isPattern(op) ? asText : quoted;
}

QString SearchStatement::caseValue(const QString &word, SearchCase mode)
{
    switch (mode) {
    case SearchCase::Upper:
        return word.toUpper();
    case SearchCase::Lower:
        return word.toLower();
    case SearchCase::Identical:
        break;
    }
    return word;
}

SearchStatement::Condition SearchStatement::condition(const SqlDialect &dialect, const QString &column,
                                                      QMetaType::Type type, SearchCase mode, SearchOperator op,
                                                      const QString &word)
{
    // The case is applied to the word before predicado trims it and adds the wildcards. For
    // example, Upper, Contains and "abc" bind "%ABC%" against "WHERE UPPER(<column as text>) LIKE
    // :PESQUISA_VALOR".
    const Predicate p = predicado(op, caseValue(word, mode));
    return {QStringLiteral("WHERE ") + columnExpression(dialect, column, type, mode, op) + p.comparison, p.value};
}

SearchStatement::Condition SearchStatement::condition(const Query &query, const QString &column, SearchCase mode,
                                                      SearchOperator op, const QString &word)
{
    const int field = query.fieldIndex(column);
    // A column that is not among the query's fields is treated as a string column.
    const QMetaType::Type type = field >= 0 ? query.field(field).type : QMetaType::QString;
    return condition(SqlDialect::of(query.database()), column, type, mode, op, word);
}

QStringList SearchStatement::wrap(const QString &callerSql, const QString &orderField)
{
    // The inline view needs its alias on PostgreSQL.
    QStringList lines{QStringLiteral("SELECT * FROM ("), callerSql, QStringLiteral(") T"), SqlMarkers::where(),
                      SqlMarkers::orderBy()};
    // A blank orderField leaves only the ORDER BY marker, with no sort line after it.
    if (!orderField.trimmed().isEmpty())
        lines.append(QStringLiteral("ORDER BY ") + SqlIdentifier::quoted(orderField.trimmed()));
    return lines;
}

int SearchStatement::lastLineWith(const QStringList &lines, const QString &marker)
{
    // The scan runs from the end, so the markers that wrap appends win over any marker text that
    // the caller's statement, held in one earlier entry, might contain.
    for (int i = int(lines.size()) - 1; i >= 0; --i) {
        if (lines.at(i).contains(marker))
            return i;
    }
    return -1;
}

QStringList SearchStatement::withCondition(const QStringList &lines, const QString &conditionLine)
{
    const int w = lastLineWith(lines, SqlMarkers::where());
    const int o = lastLineWith(lines, SqlMarkers::orderBy());
    // Both markers are required, with the WHERE marker strictly before the ORDER BY marker.
    if (w < 0 || o <= w)
        throw Error(tr("A pesquisa não encontrou as marcas da instrução."));
    QStringList result = lines;
    // For [SELECT * FROM (, sql, ) T, W, O, ORDER BY x], w is 3 and o is 4. One line is removed,
    // then W and the condition are inserted, giving [..., W, cond, O, ORDER BY x]. On the next
    // call w is 3 and o is 5, so the old condition goes too.
    result.remove(w, o - w);
    result.insert(w, SqlMarkers::where());
    result.insert(w + 1, conditionLine);
    return result;
}

QStringList SearchStatement::withOrder(const QStringList &lines, const QString &field)
{
    QStringList result = lines;
    const int o = lastLineWith(result, SqlMarkers::orderBy());
    // Without an ORDER BY marker nothing is cut, and the marker and the sort are appended at the
    // end.
    if (o >= 0)
        result.resize(o);
    result.append(SqlMarkers::orderBy());
    result.append(QStringLiteral("ORDER BY ") + SqlIdentifier::quoted(field));
    return result;
}
