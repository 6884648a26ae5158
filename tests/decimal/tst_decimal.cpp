// Exact decimal arithmetic at a fixed scale: reading what data sets and drivers hand over,
// sums, products, rounding, comparison across scales, and the double handed back.
#include "platform/Decimal.h"
#include "platform/Errors.h"

#include <QtTest>

#include <bit>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Parses digits at the given scale for the tests below and ends the whole run with qFatal when
// fromString yields no value, so a mistyped literal cannot pass as an empty optional; text that
// fromString rejects is checked on its own in fromString().
Decimal dec(const QString &digits, int scale)
{
    const std::optional<Decimal> d = Decimal::fromString(digits, scale);
    if (!d)
        qFatal("not a decimal: %s", qPrintable(digits));
    return *d;
}

} // namespace

class TestDecimal : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fromVariant_data();
    void fromVariant();
    void fromString_data();
    void fromString();
    void rounded_data();
    void rounded();
    void arithmetic();
    void comparesAcrossScales();
    void doubleIsTheOneOfItsDigits_data();
    void doubleIsTheOneOfItsDigits();
    void outOfRange();
};

void TestDecimal::fromVariant_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("expected");
    // The double 97.2 comes out as 97.200 at scale 3, not as the longer expansion of its binary
    // value.
    QTest::newRow("double as written") << QVariant(97.2) << 3 << u"97.200"_s;
    // The binary sum of 97.2 and 102.9 need not be exactly 200.1, yet at scale 3 it must still
    // read 200.100.
    QTest::newRow("binary sum noise is dropped") << QVariant(97.2 + 102.9) << 3 << u"200.100"_s;
    // The double nearest 2.675 lies just below it, so rounding its exact binary value would give
    // 2.67; the expected 2.68 shows that rounding works on the digits as written.
    QTest::newRow("double rounded as its digits read") << QVariant(2.675) << 2 << u"2.68"_s;
    // Half a unit at scale 3 is 0.0005; below zero it rounds away from zero, to -0.001.
    QTest::newRow("negative half away from zero") << QVariant(-0.0005) << 3 << u"-0.001"_s;
    QTest::newRow("integer") << QVariant(7) << 3 << u"7.000"_s;
    QTest::newRow("long long") << QVariant(qlonglong(123456789)) << 3 << u"123456789.000"_s;
    QTest::newRow("text digits") << QVariant(u"-12.3456"_s) << 3 << u"-12.346"_s;
    // fromVariant accepts an exponent in text, reading 1e3 as 1000.000, while fromString_data
    // expects the same text to be refused.
    QTest::newRow("text with exponent") << QVariant(u"1e3"_s) << 3 << u"1000.000"_s;
    // Null and text that is not a number both read as zero at the requested scale instead of
    // failing.
    QTest::newRow("null reads 0") << QVariant() << 3 << u"0.000"_s;
    QTest::newRow("not a number reads 0") << QVariant(u"abc"_s) << 3 << u"0.000"_s;
    // 1e-7 is far below half a unit at scale 3 (0.0005), so it rounds to 0.000.
    QTest::newRow("small double") << QVariant(1e-7) << 3 << u"0.000"_s;
}

void TestDecimal::fromVariant()
{
    QFETCH(QVariant, value);
    QFETCH(int, scale);
    QFETCH(QString, expected);
    const Decimal d = Decimal::fromVariant(value, scale);
    // The result carries the requested scale whatever the input held, so the integer 7 at scale 3
    // prints 7.000.
    QCOMPARE(d.scale(), scale);
    QCOMPARE(d.toString(), expected);
}

void TestDecimal::fromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("expected"); // at scale 3
    QTest::newRow("plain") << u"200.1"_s << true << u"200.100"_s;
    QTest::newRow("leading point") << u".5"_s << true << u"0.500"_s;
    QTest::newRow("trailing point") << u"5."_s << true << u"5.000"_s;
    QTest::newRow("plus sign") << u"+3"_s << true << u"3.000"_s;
    QTest::newRow("more digits than the scale") << u"197.0985"_s << true << u"197.099"_s;
    // The digits after the third decimal are 0.00049999, below half a unit, so the trailing 9s do
    // not carry up and the result is 197.098.
    QTest::newRow("below half is dropped") << u"197.09849999"_s << true << u"197.098"_s;
    // Each invalid row gets no value at all, unlike fromVariant, which reads text it cannot parse
    // as 0.
    QTest::newRow("empty") << QString() << false << QString();
    QTest::newRow("only a sign") << u"-"_s << false << QString();
    QTest::newRow("two points") << u"1.2.3"_s << false << QString();
    QTest::newRow("decimal comma") << u"1,5"_s << false << QString();
    QTest::newRow("exponent") << u"1e3"_s << false << QString();
}

void TestDecimal::fromString()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, expected);
    const std::optional<Decimal> d = Decimal::fromString(text, 3);
    QCOMPARE(d.has_value(), valid);
    if (valid)
        QCOMPARE(d->toString(), expected);
}

void TestDecimal::rounded_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("half up") << u"197.0985"_s << 3 << u"197.099"_s;
    QTest::newRow("half away from zero below 0") << u"-197.0985"_s << 3 << u"-197.099"_s;
    QTest::newRow("below half") << u"1.23449"_s << 3 << u"1.234"_s;
    QTest::newRow("to units") << u"2.5"_s << 0 << u"3"_s;
    QTest::newRow("larger scale appends zeros") << u"2.5"_s << 4 << u"2.5000"_s;
}

void TestDecimal::rounded()
{
    QFETCH(QString, value);
    QFETCH(int, scale);
    QFETCH(QString, expected);
    // Each value is parsed at scale 8, so all its digits survive, and then rounded to the row's
    // scale; a larger scale only appends zeros, as 2.5 becomes 2.5000.
    QCOMPARE(dec(value, 8).rounded(scale).toString(), expected);
}

void TestDecimal::arithmetic()
{
    QCOMPARE(dec(u"97.2"_s, 3) + dec(u"102.9"_s, 3), dec(u"200.1"_s, 3));
    QCOMPARE(dec(u"100.1"_s, 3) + dec(u"103.3"_s, 3), dec(u"203.4"_s, 3));
    // Operands of different scales add at the larger one: 0.1 at scale 1 plus 0.02 at scale 2 is
    // 0.12 at scale 2, as the next line checks.
    QCOMPARE(dec(u"0.1"_s, 1) + dec(u"0.02"_s, 2), dec(u"0.12"_s, 2));
    QCOMPARE((dec(u"0.1"_s, 1) + dec(u"0.02"_s, 2)).scale(), 2);
    // A default Decimal is zero and equals the scale-3 zero left by the subtraction, so equality
    // ignores scale.
    QCOMPARE(dec(u"200.1"_s, 3) - dec(u"200.1"_s, 3), Decimal());
    QVERIFY((dec(u"200.1"_s, 3) - dec(u"200.1"_s, 3)).isZero());
    QCOMPARE(-dec(u"1.5"_s, 3), dec(u"-1.5"_s, 3));

    // 1.5 % of 200.1 kg, exactly, then the discounted weight at the weights' scale.
    const Decimal discount = (dec(u"1.5"_s, 3) * dec(u"200.1"_s, 3)).shiftedRight(2);
    // The product of two scale-3 values carries scale 6 (1.500 × 200.100 = 300.150000), and
    // shiftedRight(2) divides by 100 by adding two to the scale, giving 3.00150000 at scale 8.
    // 200.1 minus 3.0015 is then 197.0985, which rounds half up to 197.099.
    QCOMPARE(discount.toString(), u"3.00150000"_s);
    QCOMPARE((dec(u"200.1"_s, 3) - discount).rounded(3).toString(), u"197.099"_s);

    // A default Decimal starts at zero and += accumulates exactly: 0.1 + 0.2 + 0.3 equals 0.6,
    // which the same sum in doubles does not.
    Decimal sum;
    for (const QString &w : {u"0.1"_s, u"0.2"_s, u"0.3"_s})
        sum += dec(w, 3);
    QCOMPARE(sum, dec(u"0.6"_s, 3));
    sum -= dec(u"0.6"_s, 3);
    QVERIFY(sum.isZero());
}

void TestDecimal::comparesAcrossScales()
{
    // Values are compared by amount after their scales are aligned, so 200.1 at scale 1 equals
    // 200.100 at scale 3 and is below 200.101.
    QCOMPARE(dec(u"200.1"_s, 1), dec(u"200.100"_s, 3));
    QVERIFY(dec(u"200.1"_s, 1) < dec(u"200.101"_s, 3));
    QVERIFY(dec(u"-0.001"_s, 3) < Decimal());
    QVERIFY(dec(u"203.4"_s, 3) >= dec(u"203.4"_s, 1));
    QVERIFY(dec(u"203.399"_s, 3) < dec(u"203.4"_s, 1));
    QVERIFY(dec(u"2.5"_s, 1) != dec(u"2.50001"_s, 5));
}

void TestDecimal::doubleIsTheOneOfItsDigits_data()
{
    QTest::addColumn<QString>("digits");
    QTest::newRow("200.1") << u"200.1"_s;
    QTest::newRow("203.4") << u"203.4"_s;
    QTest::newRow("197.099") << u"197.099"_s;
    QTest::newRow("-0.3") << u"-0.3"_s;
    QTest::newRow("999999999.999") << u"999999999.999"_s;
}

void TestDecimal::doubleIsTheOneOfItsDigits()
{
    // A bound value must be the very double the engines make of the same digits: compared
    // bit for bit, not within a tolerance.
    QFETCH(QString, digits);
    const Decimal d = dec(digits, 3);
    QCOMPARE(std::bit_cast<quint64>(d.toDouble()), std::bit_cast<quint64>(digits.toDouble()));
    QCOMPARE(d.toVariant().typeId(), int(QMetaType::Double));
    // Reading the double back at scale 3 gives an equal Decimal, so binding a value and fetching
    // it again loses nothing.
    QCOMPARE(Decimal::fromVariant(d.toVariant(), 3), d);
}

void TestDecimal::outOfRange()
{
    // Scales above maxScale, non-finite doubles and digits that do not fit a 64-bit count of units
    // all throw Error; twenty nines exceed qint64's largest value (about 9.22e18) even before
    // scaling by 1000.
    QVERIFY_THROWS_EXCEPTION(Error, Decimal::fromUnits(1, Decimal::maxScale + 1));
    QVERIFY_THROWS_EXCEPTION(Error, Decimal::fromDouble(std::numeric_limits<double>::infinity(), 3));
    QVERIFY_THROWS_EXCEPTION(Error, Decimal::fromString(u"99999999999999999999"_s, 3));
    // big holds the largest qint64 at scale 0, so adding 1 or doubling it overflows; comparing it
    // with a value at maxScale must not scale it up to a common scale, because that would overflow
    // as well.
    const Decimal big = Decimal::fromUnits(std::numeric_limits<qint64>::max(), 0);
    QVERIFY_THROWS_EXCEPTION(Error, big + Decimal::fromUnits(1, 0));
    QVERIFY_THROWS_EXCEPTION(Error, big * Decimal::fromUnits(2, 0));
    QVERIFY_THROWS_EXCEPTION(Error, dec(u"1"_s, 3).shiftedRight(-1));
    // Comparing never overflows, whatever the scales.
    QVERIFY(big > Decimal::fromUnits(1, Decimal::maxScale));
}

// QTEST_APPLESS_MAIN builds no application object, which these tests of plain values do not need.
QTEST_APPLESS_MAIN(TestDecimal)
#include "tst_decimal.moc"
