// Two stations write the same rows. A station's cached change may only be written over the row
// it read: a row that another station changed or deleted in the meantime is reported (and
// nothing is written), and can be read again.
#include "StationPair.h"
#include "TestDatabase.h"

#include "platform/RecordChangedError.h"
#include "platform/db/Query.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSql.h"

#include <QtTest>

Q_DECLARE_METATYPE(RecordChangedError::Reason)

class TstConcurrentUpdate : public QObject
{
    Q_OBJECT

    std::unique_ptr<StationPair> stations;

    // The weighings of one station, written the way the windows write them: every column set,
    // the key matched by its old value.
    struct Weighings
    {
        Query q;
        UpdateSql upd;
        explicit Weighings(const QSqlDatabase &db) : q(db)
        {
            q.setObjectName("Weighings");
            q.setSql("SELECT ID_PESAGEM, PESO1, PESO2, CARCACA FROM cu_pesagem ORDER BY ID_PESAGEM");
            upd.modifySql = {"update cu_pesagem", "set", "  PESO1 = :PESO1,", "  PESO2 = :PESO2,",
                             "  CARCACA = :CARCACA", "where", "  ID_PESAGEM = :OLD_ID_PESAGEM"};
            upd.deleteSql = {"delete from cu_pesagem where ID_PESAGEM = :OLD_ID_PESAGEM"};
            q.setUpdateObject(&upd);
            q.setCachedUpdates(true);
            q.open();
        }
        void setPeso1(double peso)
        {
            q.edit();
            q.setValue("PESO1", peso);
            q.post();
        }
    };

    // Applies the cache inside a transaction, as the record editors do; rolls back on failure.
    static void applyInTransaction(Query &q)
    {
        TransactionGuard transaction(q.database());
        q.applyUpdates();
        transaction.commit();
        q.commitUpdates();
    }

    bool rowIs(const QString &condition)
    {
        return SqlStatement::scalar(stations->other(), "SELECT COUNT(*) FROM cu_pesagem WHERE " + condition).toInt() == 1;
    }

private Q_SLOTS:
    void initTestCase() { TestDatabase::refuseStatementsOutsideTheirTransaction(); }
    void init()
    {
        stations = std::make_unique<StationPair>();
        const QSqlDatabase db = stations->here();
        StationPair::exec(db, "DROP TABLE IF EXISTS cu_pesagem");
        StationPair::exec(db, "CREATE TABLE cu_pesagem (ID_PESAGEM numeric(10) PRIMARY KEY, PESO1 numeric(12,3), "
                              "PESO2 numeric(12,3), CARCACA varchar(10))");
        StationPair::exec(db, "INSERT INTO cu_pesagem VALUES (1, 100.5, 101.25, 'A')");
        StationPair::exec(db, "INSERT INTO cu_pesagem VALUES (2, 90, 91, 'B')");
    }
    void cleanup() { stations.reset(); }

    void changeOverAnotherStationsWorkIsRefused_data()
    {
        QTest::addColumn<QString>("other");
        QTest::addColumn<RecordChangedError::Reason>("reason");
        QTest::addColumn<QString>("leftByOther");
        QTest::newRow("weight changed") << "UPDATE cu_pesagem SET PESO2 = 120.4 WHERE ID_PESAGEM = 1"
                                        << RecordChangedError::Reason::Changed << "PESO1 = 100.5 AND PESO2 = 120.4";
        QTest::newRow("weight cleared") << "UPDATE cu_pesagem SET PESO2 = NULL WHERE ID_PESAGEM = 1"
                                        << RecordChangedError::Reason::Changed << "PESO1 = 100.5 AND PESO2 IS NULL";
        QTest::newRow("text changed") << "UPDATE cu_pesagem SET CARCACA = 'Z' WHERE ID_PESAGEM = 1"
                                      << RecordChangedError::Reason::Changed << "PESO1 = 100.5 AND CARCACA = 'Z'";
        QTest::newRow("row deleted") << "DELETE FROM cu_pesagem WHERE ID_PESAGEM = 1"
                                     << RecordChangedError::Reason::Deleted << "ID_PESAGEM = 2 AND (SELECT COUNT(*) FROM cu_pesagem) = 1";
    }
    void changeOverAnotherStationsWorkIsRefused()
    {
        QFETCH(QString, other);
        QFETCH(RecordChangedError::Reason, reason);
        QFETCH(QString, leftByOther);
        Weighings here(stations->here());
        here.q.last(); // record 2 is written first, then record 1 fails: both must be undone
        here.setPeso1(95);
        here.q.first();
        here.setPeso1(110.75);
        StationPair::exec(stations->other(), other);
        try {
            applyInTransaction(here.q);
            QFAIL("the change was written over the other station's");
        } catch (const RecordChangedError &e) {
            QCOMPARE(e.reason(), reason);
            QVERIFY(!e.message().isEmpty());
        }
        QVERIFY(rowIs(leftByOther));
        QVERIFY(rowIs("ID_PESAGEM = 2 AND PESO1 = 90"));
    }

    // A text written as '' is stored as NULL on Oracle (and on the PostgreSQL stand-in): the
    // station that wrote it may change the row again.
    void emptyTextReadBackAsNullIsNoChange()
    {
        Weighings here(stations->here());
        here.q.edit();
        here.q.setValue("CARCACA", QString(""));
        here.q.post();
        applyInTransaction(here.q);
        StationPair::exec(stations->other(), "UPDATE cu_pesagem SET CARCACA = NULL WHERE ID_PESAGEM = 1");
        here.setPeso1(111.5);
        applyInTransaction(here.q);
        QVERIFY(rowIs("ID_PESAGEM = 1 AND PESO1 = 111.5 AND (CARCACA IS NULL OR LENGTH(CARCACA) = 0)"));
    }

    void deleteOfADeletedRowIsReported()
    {
        Weighings here(stations->here());
        here.q.remove();
        StationPair::exec(stations->other(), "DELETE FROM cu_pesagem WHERE ID_PESAGEM = 1");
        try {
            applyInTransaction(here.q);
            QFAIL("the delete of a row that was gone succeeded");
        } catch (const RecordChangedError &e) {
            QCOMPARE(e.reason(), RecordChangedError::Reason::Deleted);
        }
    }

    // Values this station computed are held as binary doubles; the row holds them at the
    // column's scale, and the next save must still find its record.
    void ownComputedValuesDoNotLookChanged()
    {
        Weighings here(stations->here());
        here.setPeso1(97.2 + 102.9); // 200.10000000000002 as a double, 200.100 as stored
        applyInTransaction(here.q);
        here.q.edit();
        here.q.setValue("PESO2", 0.1 + 0.2);
        here.q.post();
        applyInTransaction(here.q);
        here.setPeso1(1);
        applyInTransaction(here.q);
        QVERIFY(rowIs("ID_PESAGEM = 1 AND PESO1 = 1 AND ROUND(PESO2, 3) = 0.3"));
        // 1.0005 is 1.000499... as a double; a scale-3 column holds 1.001, as the engine rounds.
        here.q.edit();
        here.q.setValue("PESO2", 1.0005);
        here.q.post();
        applyInTransaction(here.q);
        here.setPeso1(2);
        applyInTransaction(here.q);
        QVERIFY(rowIs("ID_PESAGEM = 1 AND PESO1 = 2"));
    }

    void unrelatedRowsOfTheOtherStationDoNotMatter()
    {
        Weighings here(stations->here());
        StationPair::exec(stations->other(), "UPDATE cu_pesagem SET PESO2 = 50 WHERE ID_PESAGEM = 2");
        here.setPeso1(111);
        applyInTransaction(here.q);
        QVERIFY(rowIs("ID_PESAGEM = 1 AND PESO1 = 111 AND PESO2 = 101.25"));
        QVERIFY(rowIs("ID_PESAGEM = 2 AND PESO2 = 50"));
    }

    // A window that reads a column through an expression names the field as unchecked: its
    // old value is not what the row holds, and that is no other station's doing.
    void fieldsReadThroughAnExpressionCanBeLeftOut_data()
    {
        QTest::addColumn<bool>("unchecked");
        QTest::newRow("checked") << false;
        QTest::newRow("unchecked") << true;
    }
    void fieldsReadThroughAnExpressionCanBeLeftOut()
    {
        QFETCH(bool, unchecked);
        StationPair::exec(stations->here(), "UPDATE cu_pesagem SET PESO2 = NULL");
        Weighings here(stations->here());
        here.q.setSql("SELECT ID_PESAGEM, PESO1, COALESCE(PESO2, 0) PESO2, CARCACA FROM cu_pesagem ORDER BY ID_PESAGEM");
        here.q.open();
        if (unchecked)
            here.upd.uncheckedFields = {"peso2"};
        here.setPeso1(110.75);
        if (!unchecked) {
            QVERIFY_THROWS_EXCEPTION(RecordChangedError, applyInTransaction(here.q));
            return;
        }
        applyInTransaction(here.q);
        QVERIFY(rowIs("ID_PESAGEM = 1 AND PESO1 = 110.75 AND PESO2 = 0"));
    }

    void refusedRecordCanBeReadAgain_data()
    {
        QTest::addColumn<QString>("other");
        QTest::addColumn<int>("rowsAfter");
        QTest::newRow("changed") << "UPDATE cu_pesagem SET PESO2 = 120.4 WHERE ID_PESAGEM = 1" << 2;
        QTest::newRow("deleted") << "DELETE FROM cu_pesagem WHERE ID_PESAGEM = 1" << 1;
    }
    void refusedRecordCanBeReadAgain()
    {
        QFETCH(QString, other);
        QFETCH(int, rowsAfter);
        Weighings here(stations->here());
        here.setPeso1(110.75);
        StationPair::exec(stations->other(), other);
        QVERIFY_THROWS_EXCEPTION(RecordChangedError, applyInTransaction(here.q));
        here.q.refreshCurrent();
        QVERIFY(!here.q.updatesPending());
        QCOMPARE(here.q.recordCount(), rowsAfter);
        if (rowsAfter == 2) {
            QCOMPARE(here.q.asDouble("PESO1"), 100.5);
            QCOMPARE(here.q.asDouble("PESO2"), 120.4);
            here.setPeso1(110.75); // over what is there now, the change goes through
            applyInTransaction(here.q);
            QVERIFY(rowIs("ID_PESAGEM = 1 AND PESO1 = 110.75 AND PESO2 = 120.4"));
        } else {
            QCOMPARE(here.q.asDouble("ID_PESAGEM"), 2.0);
        }
    }
};

QTEST_GUILESS_MAIN(TstConcurrentUpdate)
#include "tst_concurrentupdate.moc"
