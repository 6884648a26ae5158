// The carcasses to look at: a table of weighings at and around each limit (the halves' share of
// their mean, one half at 0, the species' classes, three deviations from the mean), the reasons'
// texts and the setting of the share.
#include "carcass/common/CarcassChecks.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

Decimal kg(const char *text)
{
    return *Decimal::fromString(QString::fromLatin1(text), 3);
}

// Species 1 has classes 100–200 and 200.001–350; species 2 has none.
const QList<CarcassChecks::ClassRange> kClasses{{1, kg("100"), kg("200")}, {1, kg("200.001"), kg("350")}};

// Nineteen ordinary heads of 110 to 290 kg with equal halves: mean 200, three deviations about
// 170, so that only a row far outside them is far from the mean.
QList<CarcassChecks::Weighing> ordinary()
{
    QList<CarcassChecks::Weighing> list;
    for (int i = 0; i < 19; ++i) {
        const Decimal half = Decimal::fromUnits(55 + 5 * i, 0);
        list.append({1000 + i, 1, half, half});
    }
    return list;
}

} // namespace

class TstCarcassChecks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void limits_data()
    {
        QTest::addColumn<qint64>("species");
        QTest::addColumn<QString>("weight1");
        QTest::addColumn<QString>("weight2");
        QTest::addColumn<int>("reasons");
        using C = CarcassChecks;
        // 10 % of the mean of 105 and 95 (100) is 10: a difference of exactly 10 is no finding.
        QTest::newRow("halves at the share") << qint64(1) << u"105"_s << u"95"_s << 0;
        QTest::newRow("halves just past the share") << qint64(1) << u"105.001"_s << u"95"_s << int(C::HalvesDiffer);
        QTest::newRow("halves just within") << qint64(1) << u"104.999"_s << u"95"_s << 0;
        QTest::newRow("one half 0") << qint64(1) << u"0"_s << u"150"_s << int(C::OneHalfZero);
        QTest::newRow("other half 0") << qint64(1) << u"150"_s << u"0"_s << int(C::OneHalfZero);
        QTest::newRow("both halves 0: not weighed") << qint64(1) << u"0"_s << u"0"_s << -1;
        QTest::newRow("at the lowest class bound") << qint64(1) << u"50"_s << u"50"_s << 0;
        QTest::newRow("just below every class") << qint64(1) << u"49.999"_s << u"50"_s << int(C::OutsideClasses);
        QTest::newRow("at the highest class bound") << qint64(1) << u"175"_s << u"175"_s << 0;
        QTest::newRow("just above every class") << qint64(1) << u"175.001"_s << u"175"_s << int(C::OutsideClasses);
        QTest::newRow("species without classes") << qint64(2) << u"100"_s << u"100"_s << int(C::OutsideClasses);
        // Mean 215 with it, three deviations 260: 500 is 285 away.
        QTest::newRow("far from the mean and above the classes")
            << qint64(1) << u"250"_s << u"250"_s << int(C::OutsideClasses | C::FarFromMean);
        QTest::newRow("one half 0, below every class")
            << qint64(1) << u"0"_s << u"90"_s << int(C::OneHalfZero | C::OutsideClasses);
    }

    void limits()
    {
        QFETCH(qint64, species);
        QFETCH(QString, weight1);
        QFETCH(QString, weight2);
        QFETCH(int, reasons);
        QList<CarcassChecks::Weighing> list = ordinary();
        list.append({1, species, *Decimal::fromString(weight1, 3), *Decimal::fromString(weight2, 3)});
        const CarcassChecks checks(kClasses, Decimal::fromUnits(CarcassChecks::DefaultHalfShare, 0));
        const QList<CarcassChecks::Finding> findings = checks.check(list);
        // The ordinary heads are never found.
        for (const CarcassChecks::Finding &f : findings)
            QVERIFY2(f.id == 1, qPrintable(QString::number(f.id)));
        if (reasons <= 0) {
            QVERIFY(findings.isEmpty());
            return;
        }
        QCOMPARE(findings.size(), 1);
        QCOMPARE(findings.first().reasons, reasons);
    }

    // Three deviations exactly is within; the mean and the deviation leave out the heads not
    // weighed.
    void threeDeviations()
    {
        // Weights 100 x 9 and 200 x 1 (halves equal): mean 110, sample deviation
        // sqrt(9000 / 9) = 31.62..., three of them 94.87: 200 is 90 away, no finding.
        QList<CarcassChecks::Weighing> list;
        for (int i = 0; i < 9; ++i)
            list.append({i + 1, 1, kg("50"), kg("50")});
        list.append({10, 1, kg("100"), kg("100")});
        list.append({11, 1, kg("0"), kg("0")});
        list.append({12, 1, kg("0"), kg("0")});
        const CarcassChecks checks(kClasses, Decimal::fromUnits(10, 0));
        QVERIFY(checks.check(list).isEmpty());
        // With twenty heads of 100 the one of 200 is far.
        for (int i = 0; i < 11; ++i)
            list.append({20 + i, 1, kg("50"), kg("50")});
        const QList<CarcassChecks::Finding> findings = checks.check(list);
        QCOMPARE(findings.size(), 1);
        QCOMPARE(findings.first().id, qint64(10));
        QCOMPARE(findings.first().reasons, int(CarcassChecks::FarFromMean));
    }

    void shareFromTheSetting_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("share");
        QTest::newRow("absent") << QString() << u"10"_s;
        QTest::newRow("whole") << u"15"_s << u"15"_s;
        QTest::newRow("with a decimal") << u" 7.5 "_s << u"7.5"_s;
        QTest::newRow("zero") << u"0"_s << u"10"_s;
        QTest::newRow("negative") << u"-3"_s << u"10"_s;
        QTest::newRow("no number") << u"dez"_s << u"10"_s;
    }

    void shareFromTheSetting()
    {
        QFETCH(QString, value);
        QFETCH(QString, share);
        QCOMPARE(CarcassChecks::halfShareOf(value), *Decimal::fromString(share, 1));
    }

    // A wider share lets the same halves pass.
    void shareIsTheSettingGiven()
    {
        const QList<CarcassChecks::Weighing> list{{1, 1, kg("110"), kg("90")}};
        QCOMPARE(CarcassChecks(kClasses, Decimal::fromUnits(10, 0)).check(list).size(), 1);
        QVERIFY(CarcassChecks(kClasses, Decimal::fromUnits(20, 0)).check(list).isEmpty());
    }

    void reasonTexts()
    {
        QCOMPARE(CarcassChecks::reasonText(CarcassChecks::OneHalfZero | CarcassChecks::FarFromMean, Decimal::fromUnits(10, 0)),
                 u"uma meia carcaça está com peso 0; o peso está a mais de três desvios padrão da média do lote"_s);
        QVERIFY(CarcassChecks::reasonText(CarcassChecks::HalvesDiffer, Decimal::fromUnits(10, 0)).contains(u"10%"_s));
    }
};

QTEST_MAIN(TstCarcassChecks)
#include "tst_carcasschecks.moc"
