#pragma once

#include "carcass/sheet/LotSheet.h"

#include "platform/report/ReportBand.h"

#include <span>

class DataSet;

// The totals tables the lot sheet and the day's production share: one band per table, a line
// per group (heads or halves, kilograms, arrobas, mean over the weighed ones) and the total.
namespace SheetTotals {

enum class Kind { Classes, Heads, Halves };

// A weight as the sheets print it: 2 decimals in the session's language.
QString weightText(const Decimal &value);

// `caption` heads the column of the groups' names; a table of classes shows their bounds.
ReportBand band(const QString &title, const QString &caption, const QList<LotSheet::Group> &groups, Kind kind);

// One printed column of a sheet's table of lines; `title` is translated in `context`.
struct Column
{
    const char *field;
    const char *title;
    double left;
    double width;
    bool right;
};

// The columns' headings into `columnHeader`, their texts into `detail` and their fields into
// `rows`, at the sheets' 7.5 points.
void addColumns(std::span<const Column> columns, const char *context, ReportBand &columnHeader, ReportBand &detail,
                DataSet &rows);

} // namespace SheetTotals
