#pragma once

#include <QList>
#include <QString>

// Where a listing's columns go on the page. Widths and positions are in screen pixels (96 per
// inch), the unit the grid measures its columns in; the page's printable widths are given in
// the same unit. No widgets: the listing and its tests call it directly.
class ReportLayout
{
public:
    struct Column
    {
        QString field;
        QString title;
        int width = 0;
        bool rightAligned = false;
    };

    struct PlacedColumn
    {
        Column column;
        int left = 0;
        int right() const { return left + column.width; }
    };

    struct Result
    {
        bool landscape = false;
        QList<PlacedColumn> placed;
        QList<Column> dropped;
    };

    // Gap between two columns, and the left edge of the first.
    static constexpr int ColumnGap = 10;
    static constexpr int FirstLeft = 1;
    // How far the footer's date and page texts move when the page turns: the difference between
    // the printable widths of A4 landscape and portrait (86.8 mm).
    static constexpr int LandscapeFooterShift = 328;

    static int pixels(double millimetres);
    static double millimetres(double pixels);

    // Places the columns in order after one another. A column that does not fit the portrait
    // width turns the page; one that does not fit even then is left out, and the next column
    // is tried from the last one that fitted.
    static Result place(const QList<Column> &columns, int portraitWidth, int landscapeWidth);
};
