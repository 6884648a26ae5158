// The random operator at the carcass weighing window, on both engines. A bounded run here;
// the README gives the long campaign. Environment:
//   VELOR_RANDOMOP_STEPS    steps in all (default 600), over episodes of VELOR_RANDOMOP_EPISODE
//                           steps (default 80) on a fresh plant each
//   VELOR_RANDOMOP_SECONDS  stop after this long instead, whatever the steps
//   VELOR_RANDOMOP_SEED     the first episode's seed (default 1; the next ones count on)
//   VELOR_RANDOMOP_KNOWN_FAULTS=1  also take the steps that meet faults whose mend is awaited
//   VELOR_RANDOMOP_KEEP_GOING=1    go on past a broken episode (a campaign's count)
#include "RandomOperator.h"

#include "tests/carcass/WindowFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

int setting(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok ? v : fallback;
}

QtMessageHandler s_testHandler = nullptr;

// The offscreen platform says at every window shown that it cannot do what it need not; in a
// campaign of many thousand windows that would use up QtTest's messages before the result.
void dropPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(u"This plugin does not support"_s))
        return;
    s_testHandler(type, context, message);
}

} // namespace

class TestRandomOperator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void regressions_data();
    void regressions();
    void campaign();

private:
    // Runs one episode; a broken invariant fails the test with the seed and the steps.
    bool episode(const RandomOperator::Options &options, int *done = nullptr);

    std::unique_ptr<WindowFixture::Environment> m_env;
};

void TestRandomOperator::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    s_testHandler = qInstallMessageHandler(dropPlatformNotes); // over QtTest's own
    m_env = std::make_unique<WindowFixture::Environment>();
}

void TestRandomOperator::cleanupTestCase()
{
    m_env.reset();
    qInstallMessageHandler(s_testHandler);
}

bool TestRandomOperator::episode(const RandomOperator::Options &options, int *done)
{
    const quint64 seed = options.seed;
    const int steps = options.steps;
    const bool knownFaults = options.meetKnownFaults;
    RandomOperator op(*m_env, options);
    const QStringList violations = op.run();
    if (done)
        *done = op.stepsDone();
    if (violations.isEmpty()) {
        if (qEnvironmentVariableIntValue("VELOR_RANDOMOP_VERBOSE") > 0)
            qInfo().noquote() << u"Seed %1:\n%2"_s.arg(seed).arg(op.steps().join(u'\n'));
        return true;
    }
    qWarning().noquote() << u"Seed %1 broke an invariant at step %2 of %3 (replay: VELOR_RANDOMOP_SEED=%1 "
                            "VELOR_RANDOMOP_EPISODE=%3 VELOR_RANDOMOP_STEPS=%3%4):\n  %5\nThe steps:\n%6"_s
                                .arg(seed)
                                .arg(op.stepsDone())
                                .arg(steps)
                                .arg(knownFaults ? u" VELOR_RANDOMOP_KNOWN_FAULTS=1"_s : QString())
                                .arg(violations.join(u"\n  "_s), op.steps().join(u'\n'));
    return false;
}

// Episodes that once broke an invariant, replayed as they were found: with the faults then left
// out, meeting the one found. One whose mend is awaited is expected to fail until it lands.
void TestRandomOperator::regressions_data()
{
    using Fault = RandomOperator::Fault;
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QList<int>>("leftOut");
    QTest::addColumn<bool>("mended");
    // Step 4: a file's 157 + 147 kg goes to class 103 though company 1 classifies 2 % below the
    // weight (297.92 kg: class 102), as a correction typed in the grid is.
    QTest::newRow("an import classifies without the discount")
        << quint64(15) << 4 << QList<int>{int(Fault::RepeatedSequence)} << false;
    // Step 80: a correction without a class refused the load of lot 9 and left the lot edit empty
    // while lot 1's weighings and totals stayed on screen.
    QTest::newRow("a load refused by a correction emptied the lot edit")
        << quint64(124) << 80 << QList<int>{int(Fault::RepeatedSequence), int(Fault::ImportIgnoresDiscount)} << true;
}

void TestRandomOperator::regressions()
{
    QFETCH(quint64, seed);
    QFETCH(int, steps);
    QFETCH(QList<int>, leftOut);
    QFETCH(bool, mended);
    RandomOperator::Options options;
    options.seed = seed;
    options.steps = steps;
    QSet<RandomOperator::Fault> awaiting;
    for (int fault : leftOut)
        awaiting.insert(RandomOperator::Fault(fault));
    options.awaiting = awaiting;
    if (!mended)
        QEXPECT_FAIL("", "the import's classification ignores the company's discount; mend awaited", Continue);
    QVERIFY(episode(options));
}

void TestRandomOperator::campaign()
{
    const int total = setting("VELOR_RANDOMOP_STEPS", 600);
    const int length = std::max(1, setting("VELOR_RANDOMOP_EPISODE", 80));
    const int seconds = setting("VELOR_RANDOMOP_SECONDS", 0);
    const quint64 first = quint64(setting("VELOR_RANDOMOP_SEED", 1));
    const bool knownFaults = qEnvironmentVariableIntValue("VELOR_RANDOMOP_KNOWN_FAULTS") == 1;
    // A campaign may go on past a broken episode, to count them all.
    const bool keepGoing = qEnvironmentVariableIntValue("VELOR_RANDOMOP_KEEP_GOING") == 1;
    QElapsedTimer clock;
    clock.start();
    int steps = 0;
    QStringList broken;
    quint64 seed = first;
    for (;; ++seed) {
        if (seconds > 0 ? clock.elapsed() >= seconds * 1000LL : steps >= total)
            break;
        if (!broken.isEmpty() && !keepGoing)
            break;
        const int want = seconds > 0 ? length : std::min(length, total - steps);
        int done = 0;
        RandomOperator::Options options;
        options.seed = seed;
        options.steps = want;
        options.meetKnownFaults = knownFaults;
        if (!episode(options, &done))
            broken << u"%1 (step %2)"_s.arg(seed).arg(done);
        steps += done;
    }
    qInfo().noquote() << u"RESULT randomop: %1 steps in %2 episodes (seeds %3 to %4), %5 s, %6 episodes broke an invariant%7"_s
                             .arg(steps)
                             .arg(seed - first)
                             .arg(first)
                             .arg(seed - 1)
                             .arg(clock.elapsed() / 1000.0, 0, 'f', 1)
                             .arg(broken.size())
                             .arg(broken.isEmpty() ? QString() : u": seeds "_s + broken.join(u", "_s));
    QVERIFY2(broken.isEmpty(), qPrintable(u"an invariant broke in episodes "_s + broken.join(u", "_s)));
}

int main(int argc, char **argv)
{
    // QtTest ends a test function after five minutes; a long campaign is given its own bound:
    // its time and five minutes more, or 100 ms a step (PostgreSQL takes some 15).
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
        const qint64 seconds = setting("VELOR_RANDOMOP_SECONDS", 0);
        const qint64 steps = setting("VELOR_RANDOMOP_STEPS", 0);
        const qint64 bound = std::max<qint64>({300, seconds + 300, steps / 10 + 300});
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(bound * 1000));
    }
    QApplication app(argc, argv);
    TestRandomOperator test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_randomop.moc"
