/*
 * Implements a fixed-point decimal stored as a 64-bit count of units and a scale, the number of
 * digits after the point: 2.68 is 268 units at scale 2. Text and doubles come in through
 * fromString, which rounds half away from zero at the scale asked for. Doubles first become their
 * shortest decimal digits. Arithmetic aligns operands to the larger scale or adds scales. Every
 * multiplication and addition of units is checked and throws Error on overflow instead of
 * wrapping.
 */
#include "Decimal.h"

#include "platform/Errors.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace {

constexpr qint64 powerOfTen(int n)
{
    qint64 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

[[noreturn]] void overflow()
{
    throw Error(QStringLiteral("Decimal value out of range"));
}

void checkScale(int scale)
{
    if (scale < 0 || scale > Decimal::maxScale)
        throw Error(QStringLiteral("Decimal scale %1 out of range").arg(scale));
}

qint64 checkedMul(qint64 a, qint64 b)
{
    qint64 r;
    if (__builtin_mul_overflow(a, b, &r))
        overflow();
    return r;
}

qint64 checkedAdd(qint64 a, qint64 b)
{
    qint64 r;
    if (__builtin_add_overflow(a, b, &r))
        overflow();
    return r;
}

// Units of `d` at a scale at least its own.
qint64 unitsAt(const Decimal &d, int scale)
{
    // The scale difference must not be negative: callers pass a scale at least d's own, as the
    // comment above says.
    return checkedMul(d.units(), powerOfTen(scale - d.scale()));
}

} // namespace

Decimal Decimal::fromUnits(qint64 units, int scale)
{
    checkScale(scale);
    return Decimal(units, scale);
}

Decimal Decimal::fromVariant(const QVariant &value, int scale)
{
    checkScale(scale);
    if (value.isNull())
        return Decimal(0, scale);
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        // An integer gets the scale's worth of zero digits: 7 at scale 3 becomes 7000 units.
        return Decimal(checkedMul(value.toLongLong(), powerOfTen(scale)), scale);
    case QMetaType::Double:
    case QMetaType::Float:
        return fromDouble(value.toDouble(), scale);
    default:
        break;
    }
    if (value.canConvert<QString>()) {
        const QString text = value.toString().trimmed();
        if (const std::optional<Decimal> d = fromString(text, scale))
            return *d;
        bool ok = false;
        const double d = text.toDouble(&ok); // exponent forms
        if (ok)
            return fromDouble(d, scale);
    }
    return Decimal(0, scale);
}

Decimal Decimal::fromDouble(double value, int scale)
{
    checkScale(scale);
    if (!std::isfinite(value))
        overflow();
    // The shortest digits that read back as this double are the ones that were written or
    // stored: reading them, rather than scaling the binary value, keeps 2.675 at 2.675.
    return *fromString(QString::number(value, 'f', QLocale::FloatingPointShortest), scale);
}

std::optional<Decimal> Decimal::fromString(QStringView text, int scale)
{
    checkScale(scale);
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        negative = text.at(i++) == u'-';
    qint64 units = 0;
    int fractionDigits = 0;
    bool digits = false;
    bool point = false;
    bool roundUp = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A second point is not skipped and fails the digit test below, so "1.2.3" gives nullopt.
        if (c == u'.' && !point) {
            point = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        digits = true;
        const int digit = c.unicode() - u'0';
        // Example "2.675" at scale 2: units go 2, 26, 267 with fractionDigits 2. The 5 then sets
        // roundUp, and digits after that one are ignored.
        if (!point || fractionDigits < scale) {
            units = checkedAdd(checkedMul(units, 10), digit);
            fractionDigits += point ? 1 : 0;
        } else if (fractionDigits == scale) {
            // The first digit beyond the scale decides: half away from zero.
            roundUp = digit >= 5;
            ++fractionDigits;
        }
    }
    if (!digits)
        return std::nullopt;
    // Missing fraction digits are filled with zeros: "1.5" at scale 3 is 15 times 100, giving 1500
    // units. The rounded-up "2.675" keeps 267, and adding 1 gives 268.
    units = checkedMul(units, powerOfTen(scale - qMin(fractionDigits, scale)));
    if (roundUp)
        units = checkedAdd(units, 1);
    // The sign is applied after rounding the magnitude, which is what makes "-2.675" round to
    // -2.68.
    return Decimal(negative ? -units : units, scale);
}

Decimal Decimal::rounded(int scale) const
{
    checkScale(scale);
    if (scale >= m_scale)
        return Decimal(unitsAt(*this, scale), scale);
    const qint64 divisor = powerOfTen(m_scale - scale);
    qint64 units = m_units / divisor;
    const qint64 rest = m_units % divisor; // same sign as m_units
    // Example -1.255 (units -1255, scale 3) to scale 2: divisor 10, units -125, rest -5. Since 10
    // ≥ 10 the result is -126, which is -1.26.
    if (2 * (rest < 0 ? -rest : rest) >= divisor)
        units += m_units < 0 ? -1 : 1;
    return Decimal(units, scale);
}

Decimal Decimal::shiftedRight(int places) const
{
    if (places < 0)
        throw Error(QStringLiteral("Decimal shift by %1 places").arg(places));
    checkScale(m_scale + places);
    // Only the scale grows: 123 at scale 0 shifted by 2 reads 1.23.
    return Decimal(m_units, m_scale + places);
}

Decimal Decimal::operator-() const
{
    if (m_units == std::numeric_limits<qint64>::min())
        overflow();
    return Decimal(-m_units, m_scale);
}

Decimal operator+(const Decimal &a, const Decimal &b)
{
    const int scale = qMax(a.m_scale, b.m_scale);
    return Decimal(checkedAdd(unitsAt(a, scale), unitsAt(b, scale)), scale);
}

Decimal operator*(const Decimal &a, const Decimal &b)
{
    // Scales add: 1.5 (15 at scale 1) times 2.25 (225 at scale 2) is 3375 at scale 3, which is
    // 3.375.
    const int scale = a.m_scale + b.m_scale;
    checkScale(scale);
    return Decimal(checkedMul(a.m_units, b.m_units), scale);
}

std::strong_ordering operator<=>(const Decimal &a, const Decimal &b)
{
    // Aligned in 128 bits, so that comparing never overflows.
    const int scale = qMax(a.m_scale, b.m_scale);
    const __int128 x = __int128(a.m_units) * powerOfTen(scale - a.m_scale);
    const __int128 y = __int128(b.m_units) * powerOfTen(scale - b.m_scale);
    return x <=> y;
}

double Decimal::toDouble() const
{
    // Up to 15 significant digits both operands are exact doubles, so the quotient is the
    // double nearest to the decimal: the one that reading its digits gives.
    return double(m_units) / double(powerOfTen(m_scale));
}

QString Decimal::toString() const
{
    const qint64 divisor = powerOfTen(m_scale);
    // The magnitude is taken in unsigned arithmetic so the most negative units value still has
    // one.
    const quint64 magnitude = m_units < 0 ? quint64(0) - quint64(m_units) : quint64(m_units);
    QString text = QString::number(magnitude / quint64(divisor));
    if (m_scale > 0)
        text += u'.' + QString::number(magnitude % quint64(divisor)).rightJustified(m_scale, u'0');
    return m_units < 0 ? u'-' + text : text;
}

char *toString(const Decimal &value)
{
    // qstrdup allocates with new[], so the caller deletes the returned copy with delete[].
    return qstrdup(value.toString().toUtf8().constData());
}
