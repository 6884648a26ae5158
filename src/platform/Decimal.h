#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>
#include <QtGlobal>

#include <compare>
#include <optional>

// A decimal number held exactly, as a whole count of units of 10^-scale: what a numeric(p,s)
// column holds. Binary doubles cannot hold most such values (97.2 + 102.9 is not 200.1 in
// binary), so values of those columns are summed, discounted and compared here, and go back to
// a data set or a statement as the double nearest to them: the same double an engine makes of
// the same digits, so comparisons with stored values are exact on every engine.
class Decimal
{
public:
    static constexpr int maxScale = 12;

    constexpr Decimal() = default; // 0
    static Decimal fromUnits(qint64 units, int scale);

    // A number as data sets and drivers hand it over (double, integer or text), rounded to
    // `scale`. A double is read as the shortest digits that give it back, i.e. as written.
    // Null and text that is no number read 0, as empty numbers do everywhere else.
    static Decimal fromVariant(const QVariant &value, int scale);
    static Decimal fromDouble(double value, int scale);
    // Plain decimal text ("-12.345", "7", ".5"; no exponent, no grouping), rounded to `scale`;
    // nothing when it is not such a number.
    static std::optional<Decimal> fromString(QStringView text, int scale);

    qint64 units() const { return m_units; }
    int scale() const { return m_scale; }
    bool isZero() const { return m_units == 0; }

    // Rounded half away from zero, as the database rounds a value into a column of that scale;
    // a larger scale only appends zeros.
    Decimal rounded(int scale) const;
    // This value divided by 10^places (places >= 0), exactly: the scale grows. A percentage
    // of a value is (value * percentage).shiftedRight(2).
    Decimal shiftedRight(int places) const;

    Decimal operator-() const;
    // Sums at the larger scale of the two; products at the sum of the scales, exactly.
    friend Decimal operator+(const Decimal &a, const Decimal &b);
    friend Decimal operator-(const Decimal &a, const Decimal &b) { return a + -b; }
    friend Decimal operator*(const Decimal &a, const Decimal &b);
    Decimal &operator+=(const Decimal &other) { return *this = *this + other; }
    Decimal &operator-=(const Decimal &other) { return *this = *this - other; }

    // By value, whatever the scales: 200.1 equals 200.100.
    friend std::strong_ordering operator<=>(const Decimal &a, const Decimal &b);
    friend bool operator==(const Decimal &a, const Decimal &b) { return (a <=> b) == 0; }

    double toDouble() const;
    // What a data set holds and what a statement binds: the nearest double.
    QVariant toVariant() const { return toDouble(); }
    // All digits of the scale, '.' as separator: "200.100".
    QString toString() const;

private:
    constexpr Decimal(qint64 units, int scale) : m_units(units), m_scale(scale) {}

    qint64 m_units = 0;
    int m_scale = 0;
};

// For test failure messages.
char *toString(const Decimal &value);
