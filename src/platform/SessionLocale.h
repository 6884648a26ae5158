#pragma once

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

// The one locale of a session: numbers and dates on screen, in messages, in files and on paper,
// and the numbers typed into an edit or a grid cell, follow the session's language (pt_BR, es,
// en), whatever the locale of the desktop or the process (a service or a terminal leaves it at
// C). Dates are written in the module's short format, dd/mm/yyyy, in every language.
namespace SessionLocale {

// The locale of the session's language: the installed translations name it.
QLocale locale();
QChar decimalSeparator();

QString date(const QDate &date);
// dd/mm/yyyy hh:mm
QString dateTime(const QDateTime &dateTime);
// `value` with `decimals` places and the locale's grouping ("1.094,00", "1,094.00").
QString number(double value, int decimals);
// A number as an edit shows it to be changed: no grouping, the digits it holds ("130,5").
QString editText(double value);

// A number typed by the operator: the session's decimal separator, group separators only where
// the locale puts them, blanks around it. Nothing when the text is not such a number.
std::optional<double> readNumber(const QString &text);
// The same, for a field: text that is no number is refused with the field's message
// ("'14x5' não é um valor numérico válido"), as a UserError.
double typedNumber(const QString &text);

} // namespace SessionLocale
