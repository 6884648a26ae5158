/*
 * Parses short day/month/year dates, optionally followed by a time of day, with anchored regular
 * expressions that have named groups, so the whole trimmed text must fit: "15/03/2026x" is
 * refused. A shared helper turns the date groups into a QDate. Both entry points return an invalid
 * value instead of failing.
 */
#include "ShortDateFormat.h"

#include <QRegularExpression>

namespace ShortDateFormat {

namespace {

QDate dateOf(const QRegularExpressionMatch &m)
{
    const int day = m.captured(QStringLiteral("day")).toInt();
    const int month = m.captured(QStringLiteral("month")).toInt();
    const QString yearText = m.captured(QStringLiteral("year"));
    int year = yearText.toInt();
    // Only a two-digit year is widened: "26" is below the pivot and gives 2026, "75" gives 1975. A
    // four-digit "0026" is kept as year 26.
    if (yearText.size() == 2)
        year += year < TwoDigitYearPivot ? 2000 : 1900;
    return QDate(year, month, day); // invalid for 31/02 and the like
}

const QString datePattern = QStringLiteral("(?<day>\\d{1,2})/(?<month>\\d{1,2})/(?<year>\\d{4}|\\d{2})");

} // namespace

QDate fromText(const QString &text)
{
    static const QRegularExpression date(QRegularExpression::anchoredPattern(datePattern));
    const QRegularExpressionMatch m = date.match(text.trimmed());
    return m.hasMatch() ? dateOf(m) : QDate();
}

QDateTime dateTimeFromText(const QString &text)
{
    static const QRegularExpression dateTime(QRegularExpression::anchoredPattern(
        datePattern + QStringLiteral("(?:\\s+(?<hour>\\d{1,2}):(?<minute>\\d{2})(?::(?<second>\\d{2}))?)?")));
    const QRegularExpressionMatch m = dateTime.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    const QDate date = dateOf(m);
    if (!date.isValid())
        return {};
    // An optional group that took no part in the match reports no capture, so a date alone gives
    // its start of day.
    if (!m.hasCaptured(QStringLiteral("hour")))
        return date.startOfDay();
    // The seconds group may be absent, and its empty capture converts to 0, so "1/3/2024 7:05"
    // becomes 07:05:00. Out-of-range parts such as 25:00 give an invalid QTime and so an invalid
    // result.
    const QTime time(m.captured(QStringLiteral("hour")).toInt(), m.captured(QStringLiteral("minute")).toInt(),
                     m.captured(QStringLiteral("second")).toInt());
    return time.isValid() ? QDateTime(date, time) : QDateTime();
}

} // namespace ShortDateFormat
