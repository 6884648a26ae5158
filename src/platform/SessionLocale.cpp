/*
 * Formats and reads the session's dates and numbers in the locale named by the translated "pt_BR"
 * text, so installing another language's translations also changes the number format. Dates keep
 * the dd/MM/yyyy format in every language.
 */
#include "SessionLocale.h"

#include "Errors.h"

#include <QCoreApplication>

namespace SessionLocale {

QLocale locale()
{
    // Translated with the texts, so that no screen or sheet pairs Spanish words with English
    // numbers.
    return QLocale(QCoreApplication::translate("SessionLocale", "pt_BR",
                                               "Locale of the session's dates and numbers: pt_BR, es or en"));
}

QChar decimalSeparator()
{
    const QString point = locale().decimalPoint();
    // Only the first character of the decimal point is used; an empty one falls back to '.'.
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

QString date(const QDate &date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString dateTime(const QDateTime &dateTime)
{
    return dateTime.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

QString number(double value, int decimals)
{
    return locale().toString(value, 'f', decimals);
}

QString editText(double value)
{
    QLocale l = locale();
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    // Writes the shortest digits that give the double back, without grouping; for example, 1094.5
    // in pt_BR gives "1094,5".
    return l.toString(value, 'f', QLocale::FloatingPointShortest);
}

std::optional<double> readNumber(const QString &text)
{
    bool ok = false;
    // Whitespace around the text is ignored, and the separators follow the locale; for example,
    // "1.094,5" reads as 1094.5 in pt_BR.
    const double value = locale().toDouble(text.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

double typedNumber(const QString &text)
{
    if (const std::optional<double> value = readNumber(text))
        return *value;
    // Unreadable text becomes a UserError that quotes it as typed.
    throw UserError(QCoreApplication::translate("SessionLocale", "'%1' não é um valor numérico válido").arg(text));
}

} // namespace SessionLocale
