// Statements with parameters stay prepared on a PostgreSQL connection: a text seen before costs
// one round trip, the cache stays within its bound on the server too, it follows the connection
// through a rollback, a reopening and a server that forgot what it prepared, and it gives the
// session back with nothing of its own on it or on the connection.
#include "TestDatabase.h"

#include "platform/Errors.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/StatementCache.h"
#include "platform/db/StatementCounter.h"
#include "platform/db/Transaction.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using namespace Qt::StringLiterals;

class TstStatementCache : public QObject
{
    Q_OBJECT

    QSqlDatabase db;

    // The statement counter counts one per run; a PREPARE is one round trip more.
    int roundTrips(const QString &sql, const QVariantMap &params, QVariant *answer = nullptr)
    {
        StatementCounter::reset(db);
        StatementCache *cache = StatementCache::of(db);
        const qint64 prepared = cache->preparations();
        const QVariant v = SqlStatement::scalar(db, sql, params);
        if (answer)
            *answer = v;
        return int(StatementCounter::count(db) + cache->preparations() - prepared);
    }

    int preparedOnServer()
    {
        return SqlStatement::scalar(db, u"SELECT COUNT(*) FROM pg_prepared_statements"_s).toInt();
    }

    QStringList preparedNames()
    {
        QStringList names;
        QSqlQuery q(db);
        if (!q.exec(u"SELECT name FROM pg_prepared_statements ORDER BY name"_s))
            qWarning("%s", qPrintable(q.lastError().text()));
        while (q.next())
            names << q.value(0).toString();
        return names;
    }

private Q_SLOTS:
    void initTestCase() { TestDatabase::refuseStatementsOutsideTheirTransaction(); }
    void init()
    {
        if (!TestDatabase::isPostgres())
            QSKIP("PostgreSQL only: SQLite prepares in the process, without a round trip");
        db = TestDatabase::fresh();
    }

    void secondRunIsOneRoundTrip()
    {
        const QString sql = u"SELECT :a + 1 AS V, :b::text AS T"_s;
        QVariant answer;
        QCOMPARE(roundTrips(sql, {{u"a"_s, 1}, {u"b"_s, u"x"_s}}, &answer), 2); // PREPARE, EXECUTE
        QCOMPARE(answer.toInt(), 2);
        QCOMPARE(roundTrips(sql, {{u"a"_s, 41}, {u"b"_s, u"it's"_s}}, &answer), 1);
        QCOMPARE(answer.toInt(), 42);
        // The values still arrive whole, quotes and empties included.
        QCOMPARE(SqlStatement::scalar(db, u"SELECT CAST(:t AS varchar(20)) || '|' AS T"_s, {{u"t"_s, u"it's"_s}}).toString(), u"it's|"_s);
        QVERIFY(SqlStatement::scalar(db, u"SELECT CAST(:t AS varchar(20)) || '|' AS T"_s,
                                     {{u"t"_s, QVariant(QMetaType::fromType<QString>())}}).isNull());
    }

    void boundedOnTheServer()
    {
        const int before = preparedOnServer();
        for (int i = 0; i < StatementCache::capacity + 10; ++i)
            QCOMPARE(SqlStatement::scalar(db, u"SELECT :v + %1 AS V"_s.arg(i), {{u"v"_s, 1}}).toInt(), i + 1);
        QVERIFY(StatementCache::of(db)->size() <= StatementCache::capacity);
        QVERIFY2(preparedOnServer() - before <= StatementCache::capacity, qPrintable(QString::number(preparedOnServer())));
        // The oldest went; it is prepared again when it comes back.
        QCOMPARE(SqlStatement::scalar(db, u"SELECT :v + 0 AS V"_s, {{u"v"_s, 5}}).toInt(), 5);
    }

    // A statement prepared inside a transaction that is rolled back stays prepared; one the
    // server was made to forget is prepared again.
    void survivesRollbackAndForgetting()
    {
        const QString sql = u"SELECT COUNT(*) FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = :id"_s;
        {
            TransactionGuard transaction(db);
            QCOMPARE(SqlStatement::scalar(db, sql, {{u"id"_s, 1}}).toInt(), 0);
        }
        QCOMPARE(roundTrips(sql, {{u"id"_s, 1}}), 1);
        SqlStatement::exec(db, u"DEALLOCATE ALL"_s);
        QCOMPARE(SqlStatement::scalar(db, sql, {{u"id"_s, 1}}).toInt(), 0);
        QCOMPARE(roundTrips(sql, {{u"id"_s, 1}}), 1);
    }

    // A connection opened again is a new server session: nothing prepared is assumed.
    void followsTheConnection()
    {
        const QString sql = u"SELECT :v * 2 AS V"_s;
        QCOMPARE(SqlStatement::scalar(db, sql, {{u"v"_s, 2}}).toInt(), 4);
        db.close();
        QVERIFY(db.open());
        QCOMPARE(roundTrips(sql, {{u"v"_s, 3}}), 2);
        QCOMPARE(SqlStatement::scalar(db, sql, {{u"v"_s, 4}}).toInt(), 8);
    }

    // Nothing of the cache hangs on the connection's driver (the host destroys that, after the
    // library is gone); released, it deallocates what it prepared and nothing the connection's
    // owner prepared, and the next statement starts a cache again.
    void releaseGivesTheSessionBack()
    {
        StatementCache::release(db); // what the tests before prepared
        QSqlQuery own(db);
        QVERIFY(own.prepare(u"SELECT 1 + ?"_s));
        own.addBindValue(1);
        QVERIFY(own.exec());
        const QStringList before = preparedNames();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(SqlStatement::scalar(db, u"SELECT :v + %1 AS V"_s.arg(i), {{u"v"_s, 1}}).toInt(), i + 1);
        QCOMPARE(preparedNames().size(), before.size() + 3);
        QCOMPARE(db.driver()->children(), QObjectList());
        QVERIFY(db.driver()->dynamicPropertyNames().isEmpty());

        StatementCache::release(db);
        QCOMPARE(preparedNames(), before);
        own.addBindValue(2);
        QVERIFY(own.exec());
        QCOMPARE(roundTrips(u"SELECT :v + 0 AS V"_s, {{u"v"_s, 1}}), 2);
        QCOMPARE(StatementCache::of(db)->size(), 1);
    }

    // A failed run leaves the statement usable.
    void failureKeepsStatement()
    {
        const QString sql = u"SELECT 10 / :d AS V"_s;
        QVERIFY_THROWS_EXCEPTION(DatabaseError, SqlStatement::scalar(db, sql, {{u"d"_s, 0}}));
        QVERIFY(!Transactions::inTransaction(db));
        QCOMPARE(SqlStatement::scalar(db, sql, {{u"d"_s, 5}}).toInt(), 2);
    }
};

QTEST_GUILESS_MAIN(TstStatementCache)
#include "tst_statementcache.moc"
