/*
 * Guards a record's UPDATE or DELETE against changes made elsewhere since the record was read. The
 * constructor reads the statement's shape from its masked text: the verb and, for an UPDATE with
 * both SET and WHERE, the table, the condition and the columns set straight from a :field
 * parameter. verify reads those columns through the same condition and parameters with a row lock
 * and compares each with the record's old value; verifyAffected checks the row count that a run
 * reported. The prepared read and the column scales, asked of the dialect once per connection, are
 * kept between calls.
 */
#include "StaleRecordCheck.h"

#include "DisplayFormat.h"
#include "LockWait.h"
#include "SqlDialect.h"
#include "SqlStatement.h"

#include "platform/Decimal.h"
#include "platform/RecordChangedError.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

struct Word
{
    QString text; // lower case
    qsizetype start = 0;
    qsizetype end = 0;
};

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#');
}

// The words outside parentheses of a masked statement; parameter names are not words.
QList<Word> topLevelWords(const QString &masked)
{
    // Parentheses raise the depth, so a SET or WHERE inside a subquery is not taken for the
    // statement's own.
    QList<Word> words;
    int depth = 0;
    const qsizetype n = masked.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = masked.at(i);
        if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            --depth;
        } else if (c == QLatin1Char(':') || c.isLetter() || c == QLatin1Char('_')) {
            qsizetype j = i + 1;
            while (j < n && isWordChar(masked.at(j)))
                ++j;
            // A parameter is scanned whole and dropped, so ":where_x" never yields the word
            // "where".
            if (c != QLatin1Char(':') && depth == 0)
                words.append({masked.mid(i, j - i).toLower(), i, j});
            i = j;
            continue;
        }
        ++i;
    }
    return words;
}

// [from, to) of `text` split at the commas outside parentheses of `masked`.
QList<std::pair<qsizetype, qsizetype>> topLevelItems(const QString &masked, qsizetype from, qsizetype to)
{
    // Example: "a = :a, b = f(:x, :y)" splits into "a = :a" and " b = f(:x, :y)", as the comma
    // inside f(...) is at depth 1. The last item ends at `to` with no trailing comma, and an empty
    // range gives one empty item.
    QList<std::pair<qsizetype, qsizetype>> items;
    int depth = 0;
    qsizetype start = from;
    for (qsizetype i = from; i < to; ++i) {
        const QChar c = masked.at(i);
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (c == QLatin1Char(',') && depth == 0) {
            items.append({start, i});
            start = i + 1;
        }
    }
    items.append({start, to});
    return items;
}

bool isNumber(const QVariant &v)
{
    return DataSet::normalised(v).typeId() == QMetaType::Double;
}

// The stored value against the record's old value, as data sets hold it (numbers as double,
// dates as QDateTime): numbers at the column's scale, dates to the second, the rest as text,
// an empty text as NULL.
// Oracle stores an empty text as NULL: a record whose text was written as '' reads back NULL.
bool isEmpty(const QVariant &v)
{
    return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

template<typename Scale>
bool sameValue(const QVariant &stored, const QVariant &old, Scale scaleOfColumn)
{
    // Two empties (NULL or '') match each other and nothing else.
    if (isEmpty(stored) || isEmpty(old))
        return isEmpty(stored) && isEmpty(old);
    if (isNumber(old) || isNumber(stored)) {
        bool storedOk = false;
        bool oldOk = false;
        const double s = stored.toDouble(&storedOk);
        const double o = old.toDouble(&oldOk);
        if (storedOk && oldOk) {
            // A declared scale: as the column holds them. None (SQLite): the very double it was given.
            const int scale = scaleOfColumn();
            // The scale is asked only here, when both values convert to a double, so comparing
            // text or date columns never fetches scales.
            return scale < 0 ? s == o : Decimal::fromDouble(s, scale) == Decimal::fromDouble(o, scale);
        }
    }
    if (old.typeId() == QMetaType::QDateTime || stored.typeId() == QMetaType::QDateTime) {
        const auto asDateTime = [](const QVariant &v) {
            // Text goes through DisplayFormat::toDateTime, so a date stored as text (SQLite)
            // compares with a QDateTime.
            return v.typeId() == QMetaType::QString ? DisplayFormat::toDateTime(v.toString()) : v.toDateTime();
        };
        return asDateTime(stored) == asDateTime(old);
    }
    return stored.toString() == old.toString();
}

} // namespace

StaleRecordCheck::StaleRecordCheck(const QString &statement)
{
    const QString masked = SqlStatement::maskedText(statement);
    const QList<Word> words = topLevelWords(masked);
    if (words.isEmpty())
        return;
    const QString verb = words.first().text;
    // A DELETE also has its affected count checked, but only an UPDATE has columns compared.
    m_countsRows = verb == QLatin1String("update") || verb == QLatin1String("delete");
    if (verb != QLatin1String("update"))
        return;
    const Word *set = nullptr;
    const Word *where = nullptr;
    for (const Word &w : words) {
        // The first top-level SET, then the first WHERE after it.
        if (!set && w.text == QLatin1String("set"))
            set = &w;
        else if (set && !where && w.text == QLatin1String("where"))
            where = &w;
    }
    if (!set || !where)
        return; // an update of every row is no record's update: nothing to compare
    // The table is the original text between the verb and SET, so an alias written there stays
    // with it in the read's FROM.
    m_table = statement.mid(words.first().end, set->start - words.first().end).trimmed();
    // The condition is everything after WHERE, parameters included, so the read binds the same
    // params as the update.
    m_where = statement.mid(where->end).trimmed();
    static const QRegularExpression fieldParam(QStringLiteral("^:([A-Za-z_][A-Za-z0-9_$#]*)$"));
    for (const auto &[from, to] : topLevelItems(masked, set->end, where->start)) {
        // Positions come from the masked text, so an '=' inside a literal or comment is passed
        // over; the slices are cut from the original at the same offsets.
        const qsizetype eq = masked.indexOf(QLatin1Char('='), from);
        if (eq < 0 || eq >= to)
            continue;
        const QString column = statement.mid(from, eq - from).trimmed();
        const QRegularExpressionMatch m = fieldParam.match(statement.mid(eq + 1, to - eq - 1).trimmed());
        // Only "column = :param" items are compared; an expression, a constant, or a parameter
        // whose name begins with OLD_ in any case is left out.
        if (column.isEmpty() || !m.hasMatch() || m.captured(1).startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive))
            continue;
        m_columns.append({column, m.captured(1)});
    }
}

int StaleRecordCheck::scaleOf(const QSqlDatabase &db, int column, const QSqlRecord &fields) const
{
    // Scales are kept per connection name; the first lookup on a connection asks the dialect once
    // for all columns. A column beyond the list reads as -1, no declared scale.
    auto it = m_scales.constFind(db.connectionName());
    if (it == m_scales.constEnd()) {
        QStringList columns;
        for (const Column &c : m_columns)
            columns.append(c.column);
        it = m_scales.insert(db.connectionName(), SqlDialect::of(db).columnScales(db, m_table, columns, fields));
    }
    return it->value(column, -1);
}

void StaleRecordCheck::verify(const QSqlDatabase &db, const DataSet &dataSet, const DataSet::Record &record,
                              const QVariantMap &params, const QStringList &unchecked) const
{
    if (!comparesColumns())
        return;
    QStringList columns;
    for (const Column &c : m_columns)
        columns.append(c.column);
    // Example: "UPDATE cliente SET nome = :nome WHERE id = :id" reads "SELECT nome FROM cliente
    // WHERE id = :id" followed by LockWait's lock clause.
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3%4")
                            .arg(columns.join(QStringLiteral(", ")), m_table, m_where, LockWait::rowLockClause(db));
    // The prepared read is made anew only when the connection or the statement text has changed.
    if (!m_read || !m_read->isFor(db, sql))
        m_read = std::make_unique<PreparedStatement>(db, sql);
    QSqlQuery *read = nullptr;
    // select's result lives inside m_read, so only a pointer leaves the lambda.
    LockWait::run(db, m_table, [&] { read = &m_read->select(params); });
    QSqlQuery &q = *read;
    // The guard finishes the read on every way out, the throws below included, so no result stays
    // open on m_read.
    const auto finish = qScopeGuard([this] { m_read->finish(); });
    // No row under the record's condition means the record was deleted since it was read.
    if (!q.next())
        throw RecordChangedError(RecordChangedError::text(), RecordChangedError::Reason::Deleted);
    const QSqlRecord fields = q.record();
    for (int i = 0; i < m_columns.size(); ++i) {
        const int f = dataSet.fieldIndex(m_columns.at(i).field);
        // Fields named in `unchecked`, in any case, are not compared.
        if (f < 0 || unchecked.contains(m_columns.at(i).field, Qt::CaseInsensitive))
            continue; // (an unknown field is reported by the update object itself)
        // The scale is passed as a lambda, so a column looks up scales only when a numeric
        // comparison needs one.
        if (!sameValue(q.value(i), record.old.value(f), [&] { return scaleOf(db, i, fields); }))
            throw RecordChangedError(RecordChangedError::text(), RecordChangedError::Reason::Changed);
    }
    if (q.next()) // the condition is no key: the statement would write several rows
        throw RecordChangedError(RecordChangedError::text(), RecordChangedError::Reason::Changed);
}

void StaleRecordCheck::verifyAffected(int rows) const
{
    // Zero rows means the row is gone; more than one means the condition matched several rows.
    // Statements other than UPDATE and DELETE are never judged by their count.
    if (m_countsRows && rows == 0)
        throw RecordChangedError(RecordChangedError::text(), RecordChangedError::Reason::Deleted);
    if (m_countsRows && rows > 1)
        throw RecordChangedError(RecordChangedError::text(), RecordChangedError::Reason::Changed);
}
