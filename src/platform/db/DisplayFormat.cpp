/*
 * Turns values into display text. A numeric mask is reduced to a decimal count, a minimum number
 * of whole digits and a grouping flag, and the rounded magnitude is then split into whole and
 * fraction digits. format picks the path from the value's type, and toDateTime accepts dates held
 * in three forms. The overloads without a locale use SessionLocale::locale().
 */
#include "DisplayFormat.h"

#include "platform/SessionLocale.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

QString DisplayFormat::formatNumber(double value, const QString &mask)
{
    return formatNumber(value, mask, SessionLocale::locale());
}

QString DisplayFormat::format(const QVariant &value, const QString &mask)
{
    return format(value, mask, SessionLocale::locale());
}

QString DisplayFormat::formatNumber(double value, const QString &mask, const QLocale &locale)
{
    const int dot = int(mask.indexOf(QLatin1Char('.')));
    const QString integerPart = dot < 0 ? mask : mask.left(dot);
    const QString fractionPart = dot < 0 ? QString() : mask.mid(dot + 1);
    // Both '0' and '#' after the point count, so "#.##" shows exactly two decimals just as "0.00"
    // does.
    const int decimals = int(fractionPart.count(QLatin1Char('0')) + fractionPart.count(QLatin1Char('#')));
    const int minDigits = int(integerPart.count(QLatin1Char('0')));
    // Grouping is all or nothing: every three digits get a separator, wherever the mask places its
    // commas.
    const bool group = integerPart.contains(QLatin1Char(','));

    // Halves round away from zero, as people expect of a weight.
    const double scaled = std::round(std::fabs(value) * std::pow(10.0, decimals));
    // Example: -1234.5 with "##,###,##0.00" gives 123450, split into "1234" and "50", grouped as
    // "1,234", and the result is "-1,234.50".
    QString digits = QString::number(scaled, 'f', 0);
    // Padding keeps at least one whole digit: 0.05 with two decimals gives "5", padded to "005",
    // so the whole part is "0" and the fraction "05".
    while (digits.size() <= decimals)
        digits.prepend(QLatin1Char('0'));
    QString whole = digits.left(digits.size() - decimals);
    const QString fraction = digits.right(decimals);
    // Without a '0' before the point a zero whole part is dropped: 0.5 with "#.##" shows ".50".
    if (whole == QLatin1String("0") && minDigits == 0)
        whole.clear();
    while (whole.size() < minDigits)
        whole.prepend(QLatin1Char('0'));
    if (group) {
        for (int i = int(whole.size()) - 3; i > 0; i -= 3)
            whole.insert(i, locale.groupSeparator());
    }
    QString out = whole;
    if (decimals > 0)
        out += locale.decimalPoint() + fraction;
    // The sign is shown only when some nonzero digit is shown, so -0.004 with "0.00" reads "0.00".
    const bool negative = value < 0 && out.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return negative ? locale.negativeSign() + out : out;
}

QDateTime DisplayFormat::toDateTime(const QVariant &value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QDate:
        return value.toDate().startOfDay();
    case QMetaType::QString: {
        const QString s = value.toString().trimmed();
        // Tried in order: database-style text, then ISO date-time, then an ISO date at midnight.
        QDateTime d = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!d.isValid())
            d = QDateTime::fromString(s, Qt::ISODate);
        if (!d.isValid())
            d = QDate::fromString(s, Qt::ISODate).startOfDay();
        return d;
    }
    default:
        return {};
    }
}

QString DisplayFormat::format(const QVariant &value, const QString &mask, const QLocale &locale)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Float: {
        const double d = value.toDouble();
        if (!mask.isEmpty())
            return formatNumber(d, mask, locale);
        // Without a mask, whole numbers under 1e15 are printed without grouping; all others use
        // the locale with 15 significant digits.
        if (d == std::floor(d) && std::fabs(d) < 1e15)
            return QString::number(qint64(d));
        return locale.toString(d, 'g', 15);
    }
    case QMetaType::QDateTime:
    case QMetaType::QDate: {
        const QDateTime dt = toDateTime(value);
        if (!mask.isEmpty())
            return dt.toString(mask);
        // A time of midnight is taken as a plain date and shown without its time.
        return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("dd/MM/yyyy"))
                                        : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    default:
        // Other types ignore the mask.
        return value.toString();
    }
}
