/*
 * Checks a statement and its bound values against the Oracle schema. problems first masks literals
 * and comments, so every '?' it finds is a real placeholder. It then gathers the schema tables the
 * statement names, along with their aliases, and ties each placeholder to a column through
 * INSERT's column list or a comparison beside it, noting which placeholders write a value. Each
 * value, or each element of an array-bound list, is then held against its column's kind, length
 * and scale, and each misfit becomes one line.
 */
#include "BindShapeCheck.h"

#include "platform/db/SqlStatement.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace {

// Texts above this many UTF-8 bytes are reported unless the column is a CLOB; 4000 bytes pass,
// 4001 do not.
constexpr qsizetype maxPlainBytes = 4000;

// [from, to) split at the commas outside parentheses.
QList<std::pair<qsizetype, qsizetype>> items(const QString &text, qsizetype from, qsizetype to)
{
    QList<std::pair<qsizetype, qsizetype>> result;
    // Depth counts open parentheses, so commas inside a call such as NVL(a, b) do not split an
    // item.
    int depth = 0;
    qsizetype start = from;
    for (qsizetype i = from; i < to; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (c == QLatin1Char(',') && depth == 0) {
            result.append({start, i});
            start = i + 1;
        }
    }
    // The last item runs to `to`, so an empty range still yields one empty item.
    result.append({start, to});
    return result;
}

// The closing parenthesis of the one opened at `open`.
qsizetype closing(const QString &text, qsizetype open)
{
    // Depth starts at zero and the '(' at `open` raises it to one; the first ')' that brings it
    // back to zero is the answer. For "(a(b)c)" from index 0 that is index 6.
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('('))
            ++depth;
        else if (text.at(i) == QLatin1Char(')') && --depth == 0)
            return i;
    }
    // An unbalanced text yields text.size(), so a caller scanning up to it stops at the end.
    return text.size();
}

bool isWholeNumber(const QString &text)
{
    // An optional sign and surrounding blanks are allowed; "12.0" and "1e3" do not match, so as
    // text bound to a NUMBER they are reported.
    static const QRegularExpression whole(QStringLiteral(R"(^\s*[-+]?\d+\s*$)"));
    return whole.match(text).hasMatch();
}

bool isStoredDateText(const QString &text)
{
    // Accepts only yyyy-MM-dd with an optional space and hh:mm:ss, which is the form
    // TestDatabase::literal writes, with nothing before or after.
    static const QRegularExpression date(QStringLiteral(R"(^\d{4}-\d{2}-\d{2}( \d{2}:\d{2}:\d{2})?$)"));
    return date.match(text).hasMatch();
}

// Only these six type ids count; a bool, or a number held in a QString, does not.
bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

bool isDate(const QVariant &v)
{
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
}

bool hasDecimals(const QVariant &v)
{
    // True only for a finite float or double with a fractional part: 2.5 is true, while 2.0, NaN
    // and any integer type are false.
    if (v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float)
        return false;
    const double d = v.toDouble();
    return std::isfinite(d) && d != std::floor(d);
}

} // namespace

QStringList BindShapeCheck::problems(const QString &sql, const QVariantList &values) const
{
    const QString text = SqlStatement::maskedText(sql); // literals and comments blanked, the same length
    QList<qsizetype> marks;
    // Offsets into the masked text, so a '?' in a literal or comment is never counted; marks[p] is
    // where placeholder p sits.
    for (qsizetype i = text.indexOf(QLatin1Char('?')); i >= 0; i = text.indexOf(QLatin1Char('?'), i + 1))
        marks.append(i);
    // When the number of '?' differs from the number of values, they cannot be paired by position,
    // so nothing is reported.
    if (marks.size() != values.size())
        return {};

    // The tables the statement names, by their names and their aliases.
    QHash<QString, QString> tables;
    // Qualified names of the recognised tables in the order met; an unqualified column is searched
    // in these.
    QStringList named;
    // Matches either a keyword or a comma followed by a SCHEMA.TABLE name, each with an optional
    // alias; an unqualified table name never matches.
    static const QRegularExpression tableRef(
        QStringLiteral(R"(\b(?:FROM|JOIN|UPDATE|INTO)\s+([A-Za-z_][\w$#]*\.[A-Za-z_][\w$#]*)(?:\s+(?:AS\s+)?([A-Za-z_][\w$#]*))?|,\s*([A-Za-z_][\w$#]*\.[A-Za-z_][\w$#]*)(?:\s+(?:AS\s+)?([A-Za-z_][\w$#]*))?)"),
        QRegularExpression::CaseInsensitiveOption);
    // Words that may follow a table name without being its alias, so "FROM S.T WHERE" does not
    // make WHERE an alias.
    static const QStringList notAliases = QStringLiteral("WHERE SET ON JOIN LEFT INNER VALUES ORDER GROUP FOR UNION")
                                              .split(QLatin1Char(' '));
    auto refs = tableRef.globalMatch(text);
    while (refs.hasNext()) {
        const QRegularExpressionMatch m = refs.next();
        // Captures 1 and 2 come from the keyword branch, and captures 3 and 4 from the comma
        // branch. The name is upper-cased to match the schema keys.
        const QString table = (m.hasCaptured(1) ? m.captured(1) : m.captured(3)).toUpper();
        // A comma-matched name that is not a schema table, such as a qualified column in a select
        // list, is dropped here.
        if (!m_schema.hasTable(table))
            continue;
        named.append(table);
        tables.insert(table, table);
        // Also keyed by the bare table name after the dot, so a qualifier that names only the
        // table resolves.
        tables.insert(table.section(QLatin1Char('.'), 1), table);
        const QString alias = (m.hasCaptured(2) ? m.captured(2) : m.captured(4)).toUpper();
        if (!alias.isEmpty() && !notAliases.contains(alias))
            tables.insert(alias, table);
    }
    // With a qualifier, the column is sought only in the table that qualifier maps to. Without
    // one, every named table is searched, and a result comes back only when a single distinct
    // column matches, so a name found in two tables gives nullptr.
    const auto resolve = [&](const QString &qualifier, const QString &name) -> const OracleSchema::Column * {
        if (!qualifier.isEmpty())
            return tables.contains(qualifier.toUpper()) ? m_schema.column(tables.value(qualifier.toUpper()), name) : nullptr;
        const OracleSchema::Column *found = nullptr;
        for (const QString &t : std::as_const(named)) {
            if (const OracleSchema::Column *c = m_schema.column(t, name)) {
                if (found && found != c)
                    return nullptr; // the name is not the statement's one column of that name
                found = c;
            }
        }
        return found;
    };

    static const QRegularExpression condition(QStringLiteral(R"(\b(WHERE|HAVING|ON)\b)"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch firstCondition = condition.match(text);
    // Placeholders after the first WHERE, HAVING or ON count as conditions; when there is none,
    // the bound is the text's end and none do.
    const qsizetype conditionsFrom = firstCondition.hasMatch() ? firstCondition.capturedStart() : text.size();
    static const QRegularExpression update(QStringLiteral(R"(^\s*UPDATE\b)"), QRegularExpression::CaseInsensitiveOption);
    // Only a statement that starts with UPDATE treats comparisons before the condition as SET
    // assignments.
    const bool isUpdate = update.match(text).hasMatch();

    // The column each placeholder stands for, where one does.
    QList<const OracleSchema::Column *> columnOf(marks.size(), nullptr);
    QList<bool> written(marks.size(), false); // a value stored into the column, not compared with it
    // Gives the placeholder's index when the trimmed item is exactly '?', else -1, so an item such
    // as NVL(?, 0) ties to no column.
    const auto placeholderAt = [&](qsizetype from, qsizetype to) -> qsizetype {
        const QString item = text.mid(from, to - from).trimmed();
        return item == QLatin1String("?") ? marks.indexOf(text.indexOf(QLatin1Char('?'), from)) : -1;
    };
    static const QRegularExpression insert(
        QStringLiteral(R"(^\s*INSERT\s+INTO\s+([A-Za-z_][\w$#.]*)\s*\()"), QRegularExpression::CaseInsensitiveOption);
    // Only INSERT INTO t (cols) VALUES (exprs) pairs columns with values by position; other INSERT
    // forms leave their placeholders to the comparison pass.
    if (const QRegularExpressionMatch m = insert.match(text); m.hasMatch()) {
        // The pattern ends on the '(' that opens the column list.
        const qsizetype open = m.capturedEnd() - 1;
        const qsizetype close = closing(text, open);
        const qsizetype valuesOpen = text.indexOf(QLatin1Char('('), text.indexOf(QStringLiteral("VALUES"), close, Qt::CaseInsensitive));
        // VALUES must come after the column list, and its '(' after that; otherwise no pairing is
        // made.
        if (text.indexOf(QStringLiteral("VALUES"), close, Qt::CaseInsensitive) >= 0 && valuesOpen > close) {
            const auto names = items(text, open + 1, close);
            const auto exprs = items(text, valuesOpen + 1, closing(text, valuesOpen));
            // Pairing stops at the shorter list. For INSERT INTO S.T (A, B) VALUES (?, SYSDATE),
            // only placeholder 0 is tied, to A, and it is marked as written.
            for (qsizetype i = 0; i < names.size() && i < exprs.size(); ++i) {
                const qsizetype p = placeholderAt(exprs[i].first, exprs[i].second);
                if (p >= 0)
                    written[p] = true;
                // The table is looked up as the statement spells it; column() upper-cases both
                // names.
                if (p >= 0)
                    columnOf[p] = m_schema.column(m.captured(1), text.mid(names[i].first, names[i].second - names[i].first).trimmed());
            }
        }
    }
    // Matches an optionally qualified column, a comparison operator, then '?', with capture 3
    // locating the placeholder; a '?' on the left, as in ? = COL, is not matched.
    static const QRegularExpression comparison(
        QStringLiteral(R"((?:\b([A-Za-z_][\w$#]*)\.)?\b([A-Za-z_][\w$#]*)\s*(?:=|<>|!=|<=|>=|<|>)\s*(\?))"),
        QRegularExpression::CaseInsensitiveOption);
    auto comparisons = comparison.globalMatch(text);
    while (comparisons.hasNext()) {
        const QRegularExpressionMatch m = comparisons.next();
        const qsizetype p = marks.indexOf(m.capturedStart(3));
        // A placeholder already tied by the INSERT pass keeps both its column and its written
        // flag.
        if (p >= 0 && !columnOf[p]) {
            columnOf[p] = resolve(m.captured(1), m.captured(2));
            written[p] = marks[p] < conditionsFrom && isUpdate; // SET's items
        }
    }

    QStringList found;
    for (qsizetype p = 0; p < marks.size(); ++p) {
        const OracleSchema::Column *column = columnOf[p];
        // Messages name the column with its declared type, such as "QTY (NUMBER(12,3))", or else
        // the placeholder's 1-based position.
        const QString where = column ? QStringLiteral("%1 (%2)").arg(column->name, column->type)
                                     : QStringLiteral("placeholder %1").arg(p + 1);
        const QVariant &value = values.at(p);
        // An array-bound QVariantList is checked element by element against the same column; any
        // other value is treated as a list of one.
        const QVariantList each = value.typeId() == QMetaType::QVariantList ? value.toList() : QVariantList{value};
        for (const QVariant &v : each) {
            const auto add = [&](const QString &what) { found.append(QStringLiteral("%1: %2").arg(where, what)); };
            // A null fits any column, so it is never reported.
            if (v.isNull())
                continue;
            // Only placeholders after the first condition keyword are checked here, so a double
            // stored by an INSERT or a SET item is not reported.
            if (marks[p] > conditionsFrom && hasDecimals(v)) {
                add(QStringLiteral("the double %1 is compared in a condition; Oracle compares it as a binary double")
                        .arg(v.toDouble(), 0, 'g', 17));
            }
            // Only QString values get a byte count; every other type counts 0 and never trips the
            // length checks.
            const qsizetype bytes = v.typeId() == QMetaType::QString ? v.toString().toUtf8().size() : 0;
            if (bytes > maxPlainBytes && (!column || column->kind != OracleSchema::Column::Kind::Clob))
                add(QStringLiteral("%1 bytes of text, which the driver sends as a LONG").arg(bytes));
            // A placeholder without a column gets only the two checks above.
            if (!column)
                continue;
            switch (column->kind) {
            case OracleSchema::Column::Kind::Varchar2:
                // Lengths are compared in UTF-8 bytes and only for written values; a too-long text
                // in a comparison passes.
                if (written[p] && bytes > column->length && column->length >= 0)
                    add(QStringLiteral("a text of %1 bytes is longer than the column").arg(bytes));
                // A double with decimals or a date is reported whether it is written or compared;
                // an integer or a whole double is not.
                if (hasDecimals(v) || isDate(v))
                    add(QStringLiteral("a %1 becomes text by the session's NLS settings").arg(QString::fromLatin1(v.typeName())));
                break;
            // The else-if chain reports at most one problem per value. For the size check,
            // NUMBER(p,s) holds magnitudes below 10^(p-s): with NUMBER(5,2) the bound is 10^3, so
            // 999.99 passes and 1000 is reported, and only for written values with a declared
            // precision.
            case OracleSchema::Column::Kind::Number:
                // An empty text or a whole-number text passes, while "3.5" is reported.
                if (v.typeId() == QMetaType::QString && !isWholeNumber(v.toString()) && !v.toString().isEmpty())
                    add(QStringLiteral("the text \"%1\" becomes a number by the session's NLS settings").arg(v.toString().left(40)));
                else if (isDate(v))
                    add(QStringLiteral("a date does not fit a number"));
                else if (written[p] && isNumber(v) && column->length > 0
                         && std::fabs(v.toDouble()) >= std::pow(10.0, column->length - column->scale))
                    add(QStringLiteral("%1 is too large for the column (ORA-01438)").arg(v.toDouble(), 0, 'g', 17));
                break;
            // Any number is refused; a text passes only when dates travel as text and it has the
            // stored yyyy-MM-dd form.
            case OracleSchema::Column::Kind::Date:
                if (isNumber(v))
                    add(QStringLiteral("a number does not fit a date"));
                else if (v.typeId() == QMetaType::QString && !(m_datesAsText && isStoredDateText(v.toString())))
                    add(QStringLiteral("the text \"%1\" becomes a date by the session's NLS settings").arg(v.toString().left(40)));
                break;
            // LOB columns take any value in this pass.
            case OracleSchema::Column::Kind::Clob:
            case OracleSchema::Column::Kind::Blob:
                break;
            }
        }
    }
    return found;
}
