#pragma once

#include <QString>
#include <QStringList>

// Rewrites the tail of a statement for a click on a column title: everything from the last
// "/* Clausula ORDER BY */" line on is replaced by a new ORDER BY on the clicked column. The
// "/* Clausula WHERE */" line is what the filter dialog looks for, so it is added when missing.
class TitleClickSort
{
public:
    // List windows add the WHERE marker when the statement has none at all; record editors
    // add it whenever no earlier ORDER BY tail was removed.
    enum class Window { List, Editor };

    // The field name as a double-quoted identifier (inner quotes doubled).
    static QString quotedName(const QString &field);

    // `direction` is empty, "ASC" or "DESC" (anything else throws Error).
    static QStringList rewrite(const QStringList &sql, const QString &field, Window window,
                               const QString &direction = {});
};
