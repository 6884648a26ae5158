// A lock held at another station: the action waits at most the connection's bound, ends with
// the message, writes nothing, leaves the session's own wait as it found it, and works when tried
// again once the other station let go.
#include "StationPair.h"
#include "TestDatabase.h"

#include "carcass/common/LotLock.h"
#include "platform/db/LockWait.h"
#include "platform/db/Query.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSql.h"
#include "session/DataModuleLibrary.h"
#include "session/LockWaitSetting.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

constexpr std::chrono::seconds bound{1};
// What the test machine may add to the bound (the sanitizer build runs several times slower).
constexpr qint64 marginMs = 3000;

// The weighings of lot 100 as the window writes them: the update object locks the lot first
// when `lockLot` (a weighing depends on its lot being open), and its modify statement re-reads
// the row under a lock.
struct Weighings
{
    Query q;
    UpdateSql upd;
    Weighings(const QSqlDatabase &db, bool lockLot) : q(db)
    {
        q.setSql(u"SELECT ID_CARCACA_PESAGEM, ID_QUALIDADE_CARCACA FROM VELOR_PEC.CARCACA_PESAGEM "
                 "WHERE ID_LOTE_ABATE = :lote ORDER BY ID_CARCACA_PESAGEM"_s);
        q.setParam(u"lote"_s, 100.0);
        upd.modifySql = {u"UPDATE VELOR_PEC.CARCACA_PESAGEM SET ID_QUALIDADE_CARCACA = :ID_QUALIDADE_CARCACA"_s,
                         u"WHERE ID_CARCACA_PESAGEM = :OLD_ID_CARCACA_PESAGEM"_s};
        if (lockLot)
            upd.beforeWrite = [](const QSqlDatabase &db, const DataSet &, const DataSet::Record &) {
                if (LotLock::lock(db, 100).encerrado)
                    throw LotChangedElsewhere(LotLock::changedElsewhereText());
            };
        q.setUpdateObject(&upd);
        q.setCachedUpdates(true);
        q.open();
    }
};

// The engine's own wait of a session, as it stands.
QString sessionWait(const QSqlDatabase &db)
{
    return SqlStatement::scalar(db, TestDatabase::isPostgres() ? u"SHOW lock_timeout"_s : u"PRAGMA busy_timeout"_s)
        .toString();
}

} // namespace

class TstLockWait : public QObject
{
    Q_OBJECT

    std::unique_ptr<StationPair> stations;

    // Lot 100, open, with one weighing of quality 1; "here" waits one second for a lock.
    void lotWithOneWeighing()
    {
        for (const QString &table : {u"VELOR_PEC.CARCACA_PESAGEM"_s, u"VELOR_PEC.LOTE_ABATE"_s})
            StationPair::exec(stations->here(), u"DELETE FROM "_s + table);
        StationPair::exec(stations->here(), u"INSERT INTO VELOR_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, "
                                            "NUMERO_LOTE, SEQUENCIA) VALUES (100, 1, 100, 1)"_s);
        StationPair::exec(stations->here(), u"INSERT INTO VELOR_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, "
                                            "ID_QUALIDADE_CARCACA) VALUES (1, 100, 1)"_s);
        LockWait::setBound(stations->here(), bound);
    }

private Q_SLOTS:
    void initTestCase()
    {
        TestDatabase::refuseUntypedNulls();
        TestDatabase::refuseStatementsOutsideTheirTransaction();
        stations = std::make_unique<StationPair>();
    }

    void cleanupTestCase() { stations.reset(); }

    void settingGivesTheBound_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("seconds");
        QTest::newRow("absent") << QVariant() << 5;
        QTest::newRow("2") << QVariant(u"2"_s) << 2;
        QTest::newRow("blanks around") << QVariant(u" 7 "_s) << 7;
        QTest::newRow("a number") << QVariant(3) << 3;
        QTest::newRow("0: no wait at all is no bound") << QVariant(u"0"_s) << 5;
        QTest::newRow("negative") << QVariant(u"-3"_s) << 5;
        QTest::newRow("a fraction") << QVariant(u"1.5"_s) << 5;
        QTest::newRow("text") << QVariant(u"cinco"_s) << 5;
    }
    void settingGivesTheBound()
    {
        QFETCH(QVariant, value);
        QFETCH(int, seconds);
        QCOMPARE(LockWaitSetting::boundOf(value), std::chrono::seconds(seconds));
    }

    void adoptedConnectionTakesTheSetting()
    {
        LockWait::setBound(stations->here(), LockWaitSetting::bound() + std::chrono::seconds(1));
        DatabaseComponent database;
        database.attach(stations->here());
        QCOMPARE(LockWait::bound(stations->here()), std::chrono::milliseconds(LockWaitSetting::bound()));
        database.detach();
    }

    void heldElsewhere_data()
    {
        QTest::addColumn<bool>("lockLot");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("message");
        // The other station closes the lot (its lock of the lot row), or writes that weighing.
        QTest::newRow("the lot, by a write that depends on it")
            << true << u"lot"_s << LotLock::lockedElsewhereText();
        QTest::newRow("the weighing, by its write") << false << u"weighing"_s << LockNotGranted::text();
    }
    void heldElsewhere()
    {
        QFETCH(bool, lockLot);
        QFETCH(QString, held);
        QFETCH(QString, message);
        lotWithOneWeighing();
        const QSqlDatabase here = stations->here();
        const QSqlDatabase other = stations->other();
        Weighings weighings(here, lockLot);
        weighings.q.edit();
        weighings.q.setValue(u"ID_QUALIDADE_CARCACA"_s, 2.0);
        weighings.q.post();
        const QString waitBefore = sessionWait(here);

        Transactions::begin(other);
        if (held == u"lot"_s)
            LotLock::lock(other, 100);
        else
            SqlStatement::exec(other, u"UPDATE VELOR_PEC.CARCACA_PESAGEM SET ID_QUALIDADE_CARCACA = 3 "
                                      "WHERE ID_CARCACA_PESAGEM = 1"_s);

        QElapsedTimer waited;
        waited.start();
        QString refusal;
        try {
            weighings.q.applyUpdates();
        } catch (const UserError &e) {
            refusal = e.message();
        }
        const qint64 ms = waited.elapsed();
        QCOMPARE(refusal, message);
        // The bound, not an engine's refusal at once nor its own longer wait, ended it.
        const qint64 boundMs = std::chrono::milliseconds(bound).count();
        QVERIFY2(ms >= boundMs - 50 && ms <= boundMs + marginMs, qPrintable(QString::number(ms)));
        QVERIFY(!Transactions::inTransaction(here));
        QCOMPARE(sessionWait(here), waitBefore);
        Transactions::rollback(other);
        QCOMPARE(SqlStatement::scalar(here, u"SELECT ID_QUALIDADE_CARCACA FROM VELOR_PEC.CARCACA_PESAGEM"_s).toInt(), 1);

        // Tried again once the other station let go, the same change is written.
        weighings.q.applyUpdates();
        QCOMPARE(SqlStatement::scalar(here, u"SELECT ID_QUALIDADE_CARCACA FROM VELOR_PEC.CARCACA_PESAGEM"_s).toInt(), 2);
        QCOMPARE(sessionWait(here), waitBefore);
    }
};

QTEST_GUILESS_MAIN(TstLockWait)
#include "tst_lockwait.moc"
