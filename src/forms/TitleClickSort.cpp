/*
 * Builds quoted identifiers and ORDER BY tails for sorting by column title. rewrite works on a
 * copy of the statement's lines and leaves the input list unchanged.
 */
#include "forms/TitleClickSort.h"

#include "platform/Errors.h"
#include "platform/db/SqlMarkers.h"

QString TitleClickSort::quotedName(const QString &field)
{
    QString inner = field;
    // Doubling inner quotes keeps the name a single identifier: the field a"b becomes "a""b".
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QStringList TitleClickSort::rewrite(const QStringList &sql, const QString &field, Window window,
                                    const QString &direction)
{
    if (!direction.isEmpty() && direction != QLatin1String("ASC") && direction != QLatin1String("DESC"))
        throw Error(QStringLiteral("Invalid sort direction: %1").arg(direction));

    // Checked on the whole original text before the tail is cut, so a WHERE marker inside the
    // removed tail still counts for list windows.
    const bool hadWhere = sql.join(QLatin1Char('\n')).contains(SqlMarkers::where());
    QStringList out = sql;
    int last = -1;
    for (int i = 0; i < out.size(); ++i) {
        if (out.at(i).contains(SqlMarkers::orderBy()))
            last = i;
    }
    // A marker on the very first line is not a tail: the statement would vanish with it.
    const bool removed = last > 0;
    if (removed)
        out.erase(out.begin() + last, out.end());

    const bool addWhere = window == Window::List ? !hadWhere : !removed;
    if (addWhere)
        out.append(SqlMarkers::where());
    out.append(SqlMarkers::orderBy());
    QString orderBy = QStringLiteral("ORDER BY ") + quotedName(field);
    if (!direction.isEmpty())
        orderBy += QLatin1Char(' ') + direction;
    out.append(orderBy);
    return out;
}
