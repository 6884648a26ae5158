// The rules of the folder watch that need no folder: which lot a file name names, and when a
// file that is being written counts as whole.
#include "FileNamePattern.h"
#include "SettleTracker.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Each _data slot fills a table whose rows QtTest runs one by one through the slot of the same
// name; the slots use only FileNamePattern and SettleTracker, with file names and times made up in
// the test.
class tst_WatchRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void patternProblems_data();
    void patternProblems();
    void namesAgainstPattern_data();
    void namesAgainstPattern();
    void settle_data();
    void settle();
    // No data table: a single scripted run of one file through the tracker.
    void heldBackByAWriter();
};

void tst_WatchRules::patternProblems_data()
{
    QTest::addColumn<QString>("pattern");
    // The check is containment, so a row gives only the piece the problem text must quote, such as
    // the bad placeholder.
    QTest::addColumn<QString>("problem"); // empty: usable
    QTest::newRow("all parts") << u"{empresa}_{aaaammdd}_{lote}.txt"_s << QString();
    // An empty pattern is accepted; namesAgainstPattern shows it then takes any name and names no
    // part of the lot.
    QTest::newRow("none: the file's fields tell") << QString() << QString();
    QTest::newRow("unknown placeholder") << u"{empresa}_{data}.txt"_s << u"{data}"_s;
    QTest::newRow("unclosed placeholder") << u"{empresa}_{lote"_s << u"{lote"_s;
    // Both kinds of repeat, two date placeholders or the lot twice, are expected to give the same
    // wording.
    QTest::newRow("two dates") << u"{aaaammdd}_{ddmmaaaa}"_s << u"uma vez só"_s;
    QTest::newRow("lot twice") << u"{lote}_{lote}"_s << u"uma vez só"_s;
}

void tst_WatchRules::patternProblems()
{
    QFETCH(QString, pattern);
    QFETCH(QString, problem);
    const FileNamePattern p(pattern);
    if (problem.isEmpty())
        QVERIFY2(p.problem().isEmpty(), qPrintable(p.problem()));
    else
        QVERIFY2(p.problem().contains(problem), qPrintable(p.problem()));
}

void tst_WatchRules::namesAgainstPattern_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("matches");
    QTest::addColumn<int>("company"); // 0: not named
    QTest::addColumn<QDate>("date");  // invalid: not named
    QTest::addColumn<int>("lot");     // 0: not named
    QTest::addColumn<QString>("why"); // part of the reason a name is refused
    const QString full = u"{empresa}_{aaaammdd}_{lote}.txt"_s;
    // The date every row that matches on a full or day-first pattern expects to read.
    const QDate day(2026, 3, 14);
    QTest::newRow("full") << full << u"2_20260314_7.txt"_s << true << 2 << day << 7 << QString();
    // Digits are read as numbers, so 002 gives company 2 and 007 gives lot 7.
    QTest::newRow("leading zeros") << full << u"002_20260314_007.txt"_s << true << 2 << day << 7 << QString();
    QTest::newRow("extension in capitals") << full << u"2_20260314_7.TXT"_s << true << 2 << day << 7 << QString();
    // Names whose shape does not fit the pattern give a reason containing "padrão"; names that fit
    // but hold a bad value instead quote that value, as in the next three rows.
    QTest::newRow("other extension") << full << u"2_20260314_7.csv"_s << false << 0 << QDate() << 0 << u"padrão"_s;
    QTest::newRow("marker is not the file") << full << u"2_20260314_7.txt.ok"_s << false << 0 << QDate() << 0 << u"padrão"_s;
    QTest::newRow("word for the lot") << full << u"2_20260314_sete.txt"_s << false << 0 << QDate() << 0 << u"padrão"_s;
    QTest::newRow("short date") << full << u"2_2026031_7.txt"_s << false << 0 << QDate() << 0 << u"padrão"_s;
    // Eight digits fit the placeholder, but February has no 31st, so the reason quotes the digits.
    QTest::newRow("impossible date") << full << u"2_20260231_7.txt"_s << false << 0 << QDate() << 0 << u"20260231"_s;
    QTest::newRow("lot zero") << full << u"2_20260314_0.txt"_s << false << 0 << QDate() << 0 << u"lote 0"_s;
    QTest::newRow("company zero") << full << u"0_20260314_7.txt"_s << false << 0 << QDate() << 0 << u"empresa 0"_s;
    // The literal text in capitals still matches the lower-case name; the pattern names no
    // company, so 0 is expected.
    QTest::newRow("day first") << u"PESAGEM-{ddmmaaaa}-{lote}.txt"_s << u"pesagem-14032026-3.txt"_s << true << 0 << day << 3
                               << QString();
    // Read as ddmmaaaa, 20260314 gives day 20 and month 26, which no date has.
    QTest::newRow("day first read year first")
        << u"{ddmmaaaa}-{lote}.txt"_s << u"20260314-3.txt"_s << false << 0 << QDate() << 0 << u"20260314"_s;
    // The star takes any text, here " balanca 2", so the lot is 12.
    QTest::newRow("any text between") << u"lote{lote}*.txt"_s << u"lote12 balanca 2.txt"_s << true << 0 << QDate() << 12
                                      << QString();
    // The dot in the pattern stands only for a dot, not for any character.
    QTest::newRow("dot is a dot") << u"{lote}.txt"_s << u"5atxt"_s << false << 0 << QDate() << 0 << u"padrão"_s;
    QTest::newRow("lot only: the rest from the file") << u"{lote}.txt"_s << u"5.txt"_s << true << 0 << QDate() << 5 << QString();
    QTest::newRow("no pattern takes any name") << QString() << u"qualquer.txt"_s << true << 0 << QDate() << 0 << QString();
}

void tst_WatchRules::namesAgainstPattern()
{
    QFETCH(QString, pattern);
    QFETCH(QString, name);
    QFETCH(bool, matches);
    QFETCH(int, company);
    QFETCH(QDate, date);
    QFETCH(int, lot);
    QFETCH(QString, why);
    QString reason;
    const std::optional<FileNamePattern::Match> m = FileNamePattern(pattern).match(name, &reason);
    QCOMPARE(m.has_value(), matches);
    if (!matches) {
        QVERIFY2(reason.contains(why), qPrintable(reason));
        return;
    }
    // value_or maps a part the name does not give to the row's 0 or invalid date.
    QCOMPARE(m->company.value_or(0), company);
    QCOMPARE(m->date.value_or(QDate()), date);
    QCOMPARE(m->lot.value_or(0), lot);
}

// A file followed through listings of the folder: each step is (time, size, marker), and
// whether the file is taken at that time.
void tst_WatchRules::settle_data()
{
    // Times are milliseconds; the same value is passed to update and then to ready at each step.
    QTest::addColumn<qint64>("settleMs");
    QTest::addColumn<bool>("markerRequired");
    QTest::addColumn<QList<qint64>>("times");
    QTest::addColumn<QList<qint64>>("sizes"); // -1: the file is gone from the listing
    QTest::addColumn<QList<bool>>("markers");
    QTest::addColumn<QList<bool>>("taken");
    // First seen at 0, the file is still held at 999 and taken at 1000, so a wait of exactly the
    // settle time is enough.
    QTest::newRow("still for the settle time") << qint64(1000) << false << QList<qint64>{0, 999, 1000}
                                               << QList<qint64>{10, 10, 10} << QList<bool>{false, false, false}
                                               << QList<bool>{false, false, true};
    // The size changes at 800, so the wait counts from 800: 1799 is 999 ms later and not enough,
    // 1800 is.
    QTest::newRow("growing restarts the wait") << qint64(1000) << false << QList<qint64>{0, 800, 1600, 1799, 1800}
                                               << QList<qint64>{10, 20, 20, 20, 20}
                                               << QList<bool>{false, false, false, false, false}
                                               << QList<bool>{false, false, false, false, true};
    // The marker at 10 ms makes the file ready although 60 s of stillness have not passed.
    QTest::newRow("marker at once") << qint64(60000) << false << QList<qint64>{0, 10} << QList<qint64>{10, 10}
                                    << QList<bool>{false, true} << QList<bool>{false, true};
    // With a settle time of 0, stillness alone never takes the file, even after 100000 ms; only
    // the marker does.
    QTest::newRow("marker only") << qint64(0) << false << QList<qint64>{0, 100000, 100001} << QList<qint64>{10, 10, 10}
                                 << QList<bool>{false, false, true} << QList<bool>{false, false, true};
    // With the marker required, 5000 ms of stillness against a 1000 ms settle time is still not
    // enough.
    QTest::newRow("marker required, whatever the settle time") << qint64(1000) << true
                                                               << QList<qint64>{0, 5000, 5001}
                                                               << QList<qint64>{10, 10, 10}
                                                               << QList<bool>{false, false, true}
                                                               << QList<bool>{false, false, true};
    // The file is missing at 500 and back at 1200 with the same size; 2100 is 900 ms after its
    // return and 2200 is 1000 ms after it.
    QTest::newRow("gone and back starts again") << qint64(1000) << false << QList<qint64>{0, 500, 1200, 2100, 2200}
                                                << QList<qint64>{10, -1, 10, 10, 10}
                                                << QList<bool>{false, false, false, false, false}
                                                << QList<bool>{false, false, false, false, true};
}

void tst_WatchRules::settle()
{
    QFETCH(qint64, settleMs);
    QFETCH(bool, markerRequired);
    QFETCH(QList<qint64>, times);
    QFETCH(QList<qint64>, sizes);
    QFETCH(QList<bool>, markers);
    QFETCH(QList<bool>, taken);
    SettleTracker tracker(settleMs, markerRequired);
    // The modification time moves with the size through addSecs, so a step with a new size also
    // shows a new time.
    const QDateTime modified(QDate(2026, 3, 14), QTime(6, 0));
    for (qsizetype i = 0; i < times.size(); ++i) {
        QList<SettleTracker::Seen> listing;
        // A size of -1 leaves a.txt out of this step's listing.
        if (sizes.at(i) >= 0)
            listing.append({u"a.txt"_s, sizes.at(i), modified.addSecs(sizes.at(i)), markers.at(i)});
        // Another file, whole long ago, never holds this one back nor is held back by it.
        listing.append({u"0.txt"_s, 1, modified, false});
        tracker.update(listing, times.at(i));
        const QStringList ready = tracker.ready(times.at(i));
        QVERIFY2(ready.contains(u"a.txt"_s) == taken.at(i), qPrintable(u"step %1"_s.arg(i)));
    }
}

// A file that kept still while its writer holds it open waits another settle time from then.
void tst_WatchRules::heldBackByAWriter()
{
    SettleTracker tracker(1000);
    const QList<SettleTracker::Seen> listing{{u"a.txt"_s, 10, QDateTime(QDate(2026, 3, 14), QTime(6, 0)), false}};
    tracker.update(listing, 0);
    // Seen still at 0, the file is ready at 1000 with a settle time of 1000.
    QCOMPARE(tracker.ready(1000), QStringList{u"a.txt"_s});
    QVERIFY(!tracker.hasMarker(u"a.txt"_s));
    // Holding back at 1000 restarts the wait from that time, so the file is not ready at 1999 and
    // is ready again at 2000.
    tracker.holdBack(u"a.txt"_s, 1000);
    tracker.update(listing, 1999);
    QVERIFY(tracker.ready(1999).isEmpty());
    QCOMPARE(tracker.ready(2000), QStringList{u"a.txt"_s});
}

QTEST_GUILESS_MAIN(tst_WatchRules)
#include "tst_watchrules.moc"
