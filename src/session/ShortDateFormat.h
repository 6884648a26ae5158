#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// The module's short date format, "dd/mm/yyyy". Every date the module turns into text (message
// texts, dates written into search statements, audit texts) goes through it, whatever the
// locale of the host process says.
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

// An invalid date when the text is not in the format.
inline QDate fromText(const QString &text)
{
    return QDate::fromString(text.trimmed(), pattern());
}

} // namespace ShortDateFormat
