#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// The module's short date format, "dd/mm/yyyy". Every date the module turns into text (message
// texts, dates written into search statements, audit texts) goes through it, whatever the
// locale of the host process says; and every date a person types or a file holds is read back
// by fromText, the one reading of a day/month/year date in the module.
namespace ShortDateFormat {

inline QString pattern()
{
    return QStringLiteral("dd/MM/yyyy");
}

inline QString toText(const QDate &date)
{
    return date.toString(pattern());
}

inline QString toText(const QDateTime &dateTime)
{
    return dateTime.date().toString(pattern());
}

// Two-digit years 00..49 are 2000..2049, 50..99 are 1950..1999.
constexpr int TwoDigitYearPivot = 50;

// "d/m/y": one or two digits for the day and the month, two or four for the year, nothing
// else around them but blanks ("15/03/26", "1/3/2024"). An invalid date when the text is not
// such a date.
QDate fromText(const QString &text);

// A date with a time of day, "d/m/y hh:mm[:ss]", or a date alone (at midnight); invalid when
// the text is neither.
QDateTime dateTimeFromText(const QString &text);

} // namespace ShortDateFormat
