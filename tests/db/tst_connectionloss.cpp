// A connection that went away (server restarted, session killed, connection closed) makes the
// data-set layer raise a DatabaseError that says so and still carries a text, whatever the
// driver managed to report.
#include "StationPair.h"
#include "TestDatabase.h"

#include "platform/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/Transaction.h"

#include <QtTest>

#include <functional>

using Operation = std::function<void(const QSqlDatabase &)>;
Q_DECLARE_METATYPE(Operation)

class TstConnectionLoss : public QObject
{
    Q_OBJECT

    // Cuts the connection of `victim` the way it happens in the plant: on PostgreSQL the
    // server ends the session; SQLite has no server, so the connection is closed under it.
    static void cut(const StationPair &stations)
    {
        if (TestDatabase::isPostgres()) {
            const QVariant pid = SqlStatement::scalar(stations.here(), "SELECT pg_backend_pid()");
            SqlStatement::exec(stations.other(), "SELECT pg_terminate_backend(:pid, 5000)", {{"pid", pid}});
        } else {
            QSqlDatabase here = stations.here();
            here.close();
        }
    }

    static DatabaseError failureOf(const Operation &operation, const QSqlDatabase &db)
    {
        try {
            operation(db);
        } catch (const DatabaseError &e) {
            return e;
        }
        qFatal("the operation did not fail");
    }

    static void operations()
    {
        QTest::addColumn<Operation>("operation");
        QTest::newRow("statement") << Operation([](const QSqlDatabase &db) {
            SqlStatement::exec(db, "UPDATE velor.velor_session SET c_value = 'x' WHERE name = :n", {{"n", "y"}});
        });
        QTest::newRow("statement without parameters")
            << Operation([](const QSqlDatabase &db) { SqlStatement::scalar(db, "SELECT COUNT(*) FROM velor.velor_session"); });
        QTest::newRow("query open") << Operation([](const QSqlDatabase &db) {
            Query q(db);
            q.setSql("SELECT name FROM velor.velor_session WHERE name = :n");
            q.setParam("n", "y");
            q.open();
        });
        QTest::newRow("begin transaction") << Operation([](const QSqlDatabase &db) {
            Transactions::begin(db);
            Transactions::rollback(db);
        });
    }

private Q_SLOTS:
    void initTestCase() { TestDatabase::refuseStatementsOutsideTheirTransaction(); }
    void lostConnectionIsFlaggedAndHasAText_data() { operations(); }
    void lostConnectionIsFlaggedAndHasAText()
    {
        QFETCH(Operation, operation);
        StationPair stations;
        operation(stations.here()); // works while the connection is there
        cut(stations);
        const DatabaseError e = failureOf(operation, stations.here());
        QVERIFY(e.connectionLost());
        QVERIFY2(!e.message().trimmed().isEmpty(), qPrintable(e.statement()));
    }

    void preparedStatementNoticesTheLoss()
    {
        StationPair stations;
        PreparedStatement update(stations.here(), "UPDATE velor.velor_session SET c_value = :v WHERE name = 'x'");
        update.exec({{"v", "1"}});
        cut(stations);
        const DatabaseError e = failureOf([&](const QSqlDatabase &) { update.exec({{"v", "2"}}); }, stations.here());
        QVERIFY(e.connectionLost());
        QVERIFY(!e.message().trimmed().isEmpty());
    }

    // The server's own refusals are not taken for a lost connection, and the connection is
    // still usable afterwards.
    void refusedStatementIsNotALostConnection_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("unknown table") << "SELECT * FROM no_such_table";
        QTest::newRow("syntax") << "SELEC 1";
        QTest::newRow("constraint") << "INSERT INTO velor.velor_session (name) VALUES (NULL)";
    }
    void refusedStatementIsNotALostConnection()
    {
        QFETCH(QString, sql);
        StationPair stations;
        const DatabaseError e = failureOf([&](const QSqlDatabase &db) { SqlStatement::exec(db, sql); }, stations.here());
        QVERIFY2(!e.connectionLost(), qPrintable(e.message() + " / " + e.nativeCode()));
        QVERIFY(!e.message().trimmed().isEmpty());
        QCOMPARE(SqlStatement::scalar(stations.here(), "SELECT 1").toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(TstConnectionLoss)
#include "tst_connectionloss.moc"
