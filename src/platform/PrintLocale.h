#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

// Dates and numbers of the printed documents (lot sheet, listings, the inconsistency list): one
// locale per language of the session (pt_BR, es, en), whatever the locale of the process, which
// a service or a terminal leaves at C. Dates are written in the module's short format, dd/mm/yyyy,
// in every language.
namespace PrintLocale {

// The locale of the session's language: the installed translations name it.
QLocale locale();

QString date(const QDate &date);
// dd/mm/yyyy hh:mm
QString dateTime(const QDateTime &dateTime);
// `value` with `decimals` places and the locale's grouping ("1.094,00", "1,094.00").
QString number(double value, int decimals);

} // namespace PrintLocale
