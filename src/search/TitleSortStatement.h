#pragma once

#include <QString>

// The title-click sort of the plain search dialog: rewrites a whole SELECT so that it ends with
// "order by <column>", toggling between ascending and descending when the same title is clicked
// again. The direction is recognised by the comment written after it.
class TitleSortStatement
{
public:
    static QString ascending() { return QStringLiteral(" ASC /* ORDER ASC */"); }
    static QString descending() { return QStringLiteral(" DESC /* ORDER DESC */"); }

    // The new statement text (one line) for a click on `field`.
    static QString sorted(const QString &sqlText, const QString &field);
};
