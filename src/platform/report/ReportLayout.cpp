/*
 * Converts between millimetres and 96-per-inch screen pixels, and places listing columns left to
 * right. If a column passes the portrait width the page turns to landscape once; columns that
 * still do not fit are left out.
 */
#include "ReportLayout.h"

#include <cmath>

namespace {
constexpr double ScreenDpi = 96.0;
constexpr double MillimetresPerInch = 25.4;
} // namespace

int ReportLayout::pixels(double millimetres)
{
    // Example: 10 mm is 10 × 96 / 25.4 ≈ 37.8, rounded to 38 pixels.
    return int(std::lround(millimetres * ScreenDpi / MillimetresPerInch));
}

double ReportLayout::millimetres(double pixels)
{
    return pixels * MillimetresPerInch / ScreenDpi;
}

ReportLayout::Result ReportLayout::place(const QList<Column> &columns, int portraitWidth, int landscapeWidth)
{
    Result result;
    int bandWidth = portraitWidth;
    for (const Column &column : columns) {
        PlacedColumn placed{column, result.placed.isEmpty() ? FirstLeft : result.placed.last().right() + ColumnGap};
        // The page turns only once, on the first column past the portrait width. A dropped column
        // does not move the next column's left edge.
        if (placed.right() > bandWidth && !result.landscape) {
            result.landscape = true;
            bandWidth = landscapeWidth;
        }
        if (placed.right() > bandWidth)
            result.dropped.append(column);
        else
            result.placed.append(placed);
    }
    return result;
}
