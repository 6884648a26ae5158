#pragma once

#include "carcass/sheet/DaySheet.h"

#include <QByteArray>
#include <QLocale>

// The day's production as a spreadsheet file: a row per lot and the total of the days, then the
// totals by weight class and by destination of each side, each table under its own header row
// with an empty row between tables.
namespace DaySheetCsv {

QByteArray file(const DaySheet &sheet, const QLocale &locale);

} // namespace DaySheetCsv
