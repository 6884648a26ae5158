#include "PrintLocale.h"

#include <QCoreApplication>

namespace PrintLocale {

QLocale locale()
{
    // Translated with the texts, so that a sheet never pairs Spanish words with English numbers.
    return QLocale(QCoreApplication::translate("PrintLocale", "pt_BR",
                                               "Locale of printed dates and numbers: pt_BR, es or en"));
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

} // namespace PrintLocale
