// The data-set layer against the real engines: fetching, states, old values, cached updates
// applied through update statements, transactions, sequences and the statement counter.
#include "TestDatabase.h"

#include "platform/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SentStatements.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/StatementCounter.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSql.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Each slot runs on a fresh ds_item, because init calls fixture before every test, so no test sees
// another's writes. Rows are 1 'José' 250.5, 2 'ana' with NULL weight and date, and 3 'Zé' 10.
class TstDataSet : public QObject
{
    Q_OBJECT

    QSqlDatabase db;

    void fixture()
    {
        db = TestDatabase::fresh();
        // PostgreSQL gets timestamp(0), which keeps whole seconds only. Other engines store the
        // date as TEXT, so comparing dates depends on the data-set layer binding them the same way
        // it reads them.
        const QString date = TestDatabase::isPostgres() ? "timestamp(0)" : "TEXT";
        TestDatabase::exec("DROP TABLE IF EXISTS ds_item");
        TestDatabase::exec(QString("CREATE TABLE ds_item (ID_ITEM numeric(10) PRIMARY KEY, NOME varchar(40), "
                                   "PESO numeric(12,2), NASCIMENTO %1)").arg(date));
        // Rows 1 and 3 share this date, which is why the date filter in datesBindOnEveryEngine
        // expects two rows.
        QVariantMap p{{"d", QDateTime(QDate(2026, 12, 15), QTime(7, 30))}};
        SqlStatement::exec(db, "INSERT INTO ds_item VALUES (1, 'José', 250.5, :d)", p);
        SqlStatement::exec(db, "INSERT INTO ds_item VALUES (2, 'ana', NULL, NULL)");
        SqlStatement::exec(db, "INSERT INTO ds_item VALUES (3, 'Zé', 10, :d)", p);
    }

    // A query over ds_item whose changes go through update statements.
    struct Items
    {
        Query q;
        UpdateSql upd;
        // With cached true, post only records the change and applyUpdates writes it later. With
        // false, failedImmediatePostStaysInEdit has each post write at once.
        explicit Items(const QSqlDatabase &db, bool cached = true) : q(db)
        {
            q.setObjectName("Items");
            // The ORDER BY keeps the rows in key order 1, 2, 3, which the tests rely on when they
            // call first, next, last and currentRow.
            q.setSql(QStringList{"SELECT * FROM(", "SELECT ID_ITEM, NOME, PESO, NASCIMENTO FROM ds_item", ") x",
                                 "ORDER BY ID_ITEM"});
            // The statement also sets ID_ITEM and finds the row by OLD_ID_ITEM, so a changed key
            // is written to the row the record was fetched from.
            upd.modifySql = {"UPDATE ds_item SET NOME = :NOME, PESO = :PESO, ID_ITEM = :ID_ITEM",
                             "WHERE ID_ITEM = :OLD_ID_ITEM"};
            // NASCIMENTO is left out, so an appended record stores it as NULL.
            upd.insertSql = {"INSERT INTO ds_item (ID_ITEM, NOME, PESO) VALUES (:ID_ITEM, :NOME, :PESO)"};
            upd.deleteSql = {"DELETE FROM ds_item WHERE ID_ITEM = :OLD_ID_ITEM"};
            q.setUpdateObject(&upd);
            q.setCachedUpdates(cached);
            // Opening here leaves each test on the first row, ID_ITEM 1.
            q.open();
        }
    };

    // This reads straight from the connection, bypassing the data set, so it shows what was
    // actually written rather than what is cached.
    QVariant stored(const QString &sql) { return SqlStatement::scalar(db, sql); }

private Q_SLOTS:
    void initTestCase()
    {
        TestDatabase::refuseUntypedNulls();
        TestDatabase::refuseStatementsOutsideTheirTransaction();
    }
    void init() { fixture(); }

    void fetchesTypedValuesByAnyCase()
    {
        Items items(db);
        Query &q = items.q;
        QCOMPARE(q.recordCount(), 3);
        QCOMPARE(q.value("nome").toString(), QString("José"));
        // Field names are matched without regard to case.
        QCOMPARE(q.value("Nome"), q.value("NOME"));
        // numeric(10) comes back as a double on every engine.
        QCOMPARE(q.value("ID_ITEM").typeId(), int(QMetaType::Double));
        QCOMPARE(q.asDouble("peso"), 250.5);
        QCOMPARE(q.value("NASCIMENTO").toDateTime(), QDateTime(QDate(2026, 12, 15), QTime(7, 30)));
        q.next();
        QVERIFY(q.isNull("PESO"));
        QCOMPARE(q.asDouble("PESO"), 0.0); // Null reads 0 where a number is needed
        QVERIFY(q.value("NASCIMENTO").isNull());
        // An unknown field throws instead of returning an invalid value.
        QVERIFY_THROWS_EXCEPTION(Error, q.value("NO_SUCH_FIELD"));
    }

    void iteratesWithEof()
    {
        Items items(db);
        QStringList names;
        // eof turns true only once next has moved past the last row, so all three names are read.
        for (items.q.first(); !items.q.eof(); items.q.next())
            names << items.q.asString("NOME");
        QCOMPARE(names, (QStringList{"José", "ana", "Zé"}));
    }

    void datesBindOnEveryEngine()
    {
        Query q(db);
        q.setSql("SELECT NOME FROM ds_item WHERE NASCIMENTO = :d ORDER BY ID_ITEM");
        // The parameter is set as "D" while the text says ":d"; the match ignores case.
        q.setParam("D", QDateTime(QDate(2026, 12, 15), QTime(7, 30)));
        q.open();
        QCOMPARE(q.recordCount(), 2);
        QCOMPARE(q.value("NOME").toString(), QString("José"));

        Query byLiteral(db);
        // The literal is the date at midnight, so rows 1 and 3, at 07:30 that day, are later and
        // the count is 2.
        byLiteral.setSql(QString("SELECT COUNT(*) N FROM ds_item WHERE NASCIMENTO > %1")
                             .arg(SqlDialect::of(db).dateLiteral(QDate(2026, 12, 15))));
        byLiteral.open();
        QCOMPARE(byLiteral.asInt("N"), 2);
    }

    void editKeepsOldValuesUntilCommitted()
    {
        Items items(db);
        Query &q = items.q;
        q.edit();
        q.setValue("NOME", "Maria");
        QCOMPARE(q.state(), DataSetState::Edit);
        // While editing, oldValue still holds the value as fetched.
        QCOMPARE(q.oldValue("NOME").toString(), QString("José"));
        q.post();
        QCOMPARE(q.state(), DataSetState::Browse);
        QVERIFY(q.updatesPending());
        // After post and before commitUpdates, the old value stays José; this is what the modify
        // statement's OLD_ parameters bind.
        QCOMPARE(q.oldValue("NOME").toString(), QString("José"));
        QCOMPARE(stored("SELECT NOME FROM ds_item WHERE ID_ITEM = 1").toString(), QString("José")); // cached
        q.applyUpdates();
        // commitUpdates clears the cache and makes the current values the new old values, as the
        // next two checks show.
        q.commitUpdates();
        QVERIFY(!q.updatesPending());
        QCOMPARE(q.oldValue("NOME").toString(), QString("Maria"));
        QCOMPARE(stored("SELECT NOME FROM ds_item WHERE ID_ITEM = 1").toString(), QString("Maria"));
    }

    void oldValuesFindTheRowWhenTheKeyChanges()
    {
        Items items(db);
        items.q.edit();
        // The key changes from 1 to 10. OLD_ID_ITEM still binds 1, so the UPDATE finds the row and
        // re-keys it.
        items.q.setValue("ID_ITEM", 10);
        items.q.post();
        items.q.applyUpdates();
        QCOMPARE(stored("SELECT COUNT(*) FROM ds_item WHERE ID_ITEM = 10").toInt(), 1);
        QCOMPARE(stored("SELECT COUNT(*) FROM ds_item WHERE ID_ITEM = 1").toInt(), 0);
    }

    void cancelRestoresTheRecord()
    {
        Items items(db);
        Query &q = items.q;
        q.edit();
        q.setValue("PESO", 1.0);
        // Cancelling an edit puts back the field values, and nothing is left pending.
        q.cancel();
        QCOMPARE(q.asDouble("PESO"), 250.5);
        QVERIFY(!q.updatesPending());

        q.append();
        QCOMPARE(q.recordCount(), 4);
        // Cancelling an append drops the appended record, so the count goes from 4 back to 3.
        q.cancel();
        QCOMPARE(q.recordCount(), 3);
    }

    void insertAndDeleteAreApplied()
    {
        Items items(db);
        Query &q = items.q;
        q.append();
        q.setValue("ID_ITEM", 4);
        q.setValue("NOME", "Novo");
        q.post();
        q.first();
        // Row 1 is removed after row 4 was appended, so the cache holds 3 + 1 − 1 = 3 records.
        q.remove();
        QCOMPARE(q.recordCount(), 3);
        q.applyUpdates();
        q.commitUpdates();
        QCOMPARE(stored("SELECT COUNT(*) FROM ds_item").toInt(), 3);
        QCOMPARE(stored("SELECT COUNT(*) FROM ds_item WHERE ID_ITEM = 1").toInt(), 0);
        QCOMPARE(stored("SELECT NOME FROM ds_item WHERE ID_ITEM = 4").toString(), QString("Novo"));
    }

    void cancelUpdatesUndoesTheCache()
    {
        Items items(db);
        Query &q = items.q;
        q.edit();
        q.setValue("NOME", "X");
        q.post();
        // last moves to row 3, so the cache ends up holding one edit, one delete and one insert.
        q.last();
        q.remove();
        q.append();
        q.setValue("ID_ITEM", 9);
        q.post();
        // All three pending changes are undone: row 1's name, the removed row 3 and the appended
        // row 9.
        q.cancelUpdates();
        QVERIFY(!q.updatesPending());
        QCOMPARE(q.recordCount(), 3);
        QVERIFY(q.locate("ID_ITEM", 1));
        QCOMPARE(q.asString("NOME"), QString("José"));
        QVERIFY(q.locate("ID_ITEM", 3));
    }

    // Oracle's driver would commit the caller's transaction at the run of a statement prepared
    // outside it: a query kept prepared is prepared again when the transaction state changed.
    void preparedAgainInAnotherTransactionState()
    {
        QList<bool> preparedInTransaction;
        const SentStatements::Listening listening([&](const QSqlDatabase &, const SentStatements::Statement &s) {
            // Only this query's text is counted, so other statements sent during the test don't
            // shift the list.
            if (s.sql.contains(u"WHERE ID_ITEM > "_s))
                preparedInTransaction << s.preparedInTransaction;
        });
        Query q(db);
        q.setSql("SELECT NOME FROM ds_item WHERE ID_ITEM > :id");
        q.setParam("id", 1);
        // The four opens are before the transaction, twice inside it and once after its commit,
        // giving false, true, true, false.
        q.open();
        {
            TransactionGuard transaction(db);
            q.close();
            q.open();
            q.close();
            q.open();
            transaction.commit();
        }
        q.close();
        q.open();
        // With id 1, rows 2 and 3 match.
        QCOMPARE(q.recordCount(), 2);
        QCOMPARE(preparedInTransaction, (QList<bool>{false, true, true, false}));
    }

    void rollbackLeavesTheDatabaseAndKeepsTheCache()
    {
        Items items(db);
        Query &q = items.q;
        q.edit();
        q.setValue("NOME", "Dentro");
        q.post();
        q.next();
        q.edit();
        // Row 2 takes key 3, which row 3 already holds, so its write fails after row 1's rename
        // has been written.
        q.setValue("ID_ITEM", 3); // duplicate key: the second statement fails
        q.post();
        {
            // The guard is never committed, so leaving the block ends the transaction, as the
            // check after it shows, and row 1's rename is undone.
            TransactionGuard t(db);
            QVERIFY(Transactions::inTransaction(db));
            QVERIFY_THROWS_EXCEPTION(DatabaseError, q.applyUpdates());
        }
        QVERIFY(!Transactions::inTransaction(db));
        QCOMPARE(stored("SELECT NOME FROM ds_item WHERE ID_ITEM = 1").toString(), QString("José"));
        QVERIFY(q.updatesPending()); // still there to correct and apply again
    }

    void failedImmediatePostStaysInEdit()
    {
        // Without cached updates, post runs the update statement immediately.
        Items items(db, false);
        Query &q = items.q;
        q.edit();
        q.setValue("ID_ITEM", 3);
        // The failed post leaves the record in Edit with the rejected value, so it can be
        // corrected and posted again.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, q.post());
        QCOMPARE(q.state(), DataSetState::Edit);
        QCOMPARE(q.asInt("ID_ITEM"), 3);
        q.setValue("ID_ITEM", 7);
        q.post();
        QCOMPARE(q.state(), DataSetState::Browse);
        QCOMPARE(stored("SELECT COUNT(*) FROM ds_item WHERE ID_ITEM = 7").toInt(), 1);
    }

    void beforePostCanRefuse()
    {
        Items items(db);
        Query &q = items.q;
        QStringList events;
        // Throwing Abort from beforePost refuses the post.
        q.beforePost = [&](DataSet &ds) {
            events << "beforePost";
            if (ds.asDouble("PESO") < 0)
                throw Abort();
        };
        q.afterPost = [&](DataSet &) { events << "afterPost"; };
        q.afterScroll = [&](DataSet &) { events << "afterScroll"; };
        q.edit();
        q.setValue("PESO", -1);
        // Moving off an edited record posts it first. The refusal stops the move, so the data set
        // stays on row 0.
        QVERIFY_THROWS_EXCEPTION(Abort, q.next()); // leaving the record posts it
        QCOMPARE(q.currentRow(), 0);
        QCOMPARE(q.state(), DataSetState::Edit);
        q.setValue("PESO", 1);
        q.next();
        // The refused move fires only beforePost. The accepted one fires beforePost, then
        // afterPost, then afterScroll.
        QCOMPARE(events, (QStringList{"beforePost", "beforePost", "afterPost", "afterScroll"}));
    }

    void inMemoryDataSet()
    {
        // A data set with no query or connection, whose fields are declared by name.
        DataSet criteria;
        criteria.addField("conector");
        criteria.addField("valor1");
        criteria.setCachedUpdates(true);
        criteria.open();
        QVERIFY(criteria.isEmpty());
        criteria.append();
        criteria.setValue("CONECTOR", "E");
        criteria.post();
        QCOMPARE(criteria.recordCount(), 1);
        QCOMPARE(criteria.value("conector").toString(), QString("E"));
        // Closing drops the records held in memory, so opening again starts empty.
        criteria.close();
        criteria.open();
        QVERIFY(criteria.isEmpty());
    }

    void sequencesGiveFreshValues()
    {
        const SqlDialect &d = SqlDialect::of(db);
        // The lambda fetches n values of the sequence in one statement, using the dialect's text
        // and parameters.
        auto next = [&](int n) {
            QSqlQuery q = SqlStatement::exec(db, d.nextValuesSql("VELOR_PEC.SQ_CARCACA_PESAGEM", n),
                                             d.nextValuesParams("VELOR_PEC.SQ_CARCACA_PESAGEM", n));
            QList<double> values;
            while (q.next())
                values << q.value(0).toDouble();
            return values;
        };
        const QList<double> one = next(1);
        QCOMPARE(one.size(), 1);
        const QList<double> block = next(3);
        // Some dialects return only the last value of a block instead of every value.
        QCOMPARE(block.size(), d.sequenceGivesLastOnly() ? 1 : 3);
        // After a value v, a block of three takes v+1, v+2 and v+3, so its last value is v + 3.
        // For example, 5 is followed by 6, 7 and 8.
        QCOMPARE(block.last(), one.first() + 3);
        const QString missing = d.nextValuesSql("VELOR_PEC.SQ_NAO_EXISTE", 1);
        bool failedOrEmpty = false;
        // A missing sequence may either throw or return no row; both outcomes pass.
        try {
            QSqlQuery q = SqlStatement::exec(db, missing, d.nextValuesParams("VELOR_PEC.SQ_NAO_EXISTE", 1));
            failedOrEmpty = !q.next();
        } catch (const DatabaseError &) {
            failedOrEmpty = true;
        }
        QVERIFY(failedOrEmpty);
    }

    // Opening is one statement; each modified record costs the read that guards it and its
    // write, inside the caller's transaction.
    void countsStatements()
    {
        // The reset comes before Items is built, so the count covers only its opening.
        StatementCounter::reset(db);
        Items items(db);
        QCOMPARE(StatementCounter::count(db), qint64(1));
        const auto rename = [&](const QString &a, const QString &b) {
            items.q.first();
            items.q.edit();
            items.q.setValue("NOME", a);
            items.q.post();
            items.q.next();
            items.q.edit();
            items.q.setValue("NOME", b);
            items.q.post();
            // The guard is inside the lambda, so applyUpdates runs in the caller's transaction and
            // is committed before commitUpdates clears the cache.
            TransactionGuard transaction(db);
            items.q.applyUpdates();
            transaction.commit();
            items.q.commitUpdates();
        };
        rename("a", "b"); // the first write may look up how the columns are declared
        StatementCounter::reset(db);
        rename("c", "d");
        // Begin, a locked read and a write per record, commit; and once in the transaction the
        // statement that bounds the wait for a lock (on Oracle the lock clause says it).
        QCOMPARE(StatementCounter::count(db), qint64(1 + 2 * 2 + 1 + 1));
    }

    // Opening again with other parameters runs the statement kept prepared on the connection,
    // instead of preparing, running and releasing it each time.
    void reopenKeepsTheStatementPrepared()
    {
        // pg_prepared_statements lists the statements prepared in the current session; other
        // engines have no such view.
        if (!TestDatabase::isPostgres())
            QSKIP("only PostgreSQL shows its prepared statements");
        const auto prepared = [&] {
            return SqlStatement::scalar(db, "SELECT COUNT(*) FROM pg_prepared_statements").toInt();
        };
        const int before = prepared();
        Query q(db);
        q.setSql("SELECT NOME FROM ds_item WHERE ID_ITEM = :id");
        // id 1 comes again at the end, so reopening is checked both with new values and with a
        // value already used.
        for (int id : {1, 2, 3, 1}) {
            q.close();
            q.setParam("id", id);
            q.open();
            QCOMPARE(q.asString("NOME"), QString(id == 1 ? "José" : id == 2 ? "ana" : "Zé"));
            // For every parameter value, the count stays exactly one above the starting count.
            QCOMPARE(prepared(), before + 1);
        }
        // With id still 1, ":id OR :id + 1" matches rows 1 and 2, and both uses of the repeated
        // name take the one value.
        q.setSql("SELECT NOME FROM ds_item WHERE ID_ITEM = :id OR ID_ITEM = :id + 1");
        q.open();
        QCOMPARE(q.recordCount(), 2);
        // The count is unchanged after the new text is prepared, so the old text's statement was
        // released.
        QCOMPARE(prepared(), before + 1); // the old text's statement went with it
    }

    void serverClockAndUser()
    {
        const SqlDialect &d = SqlDialect::of(db);
        Query q(db);
        q.setSql(QString("SELECT %1 \"Data\", %2 \"USER\" FROM DUAL").arg(d.serverNow(), d.databaseUser()));
        q.open();
        const QDateTime now = q.asDateTime("Data");
        QVERIFY(now.isValid());
        // The server clock is compared with the test machine's, so the two must agree to within
        // two minutes.
        QVERIFY(qAbs(now.secsTo(QDateTime::currentDateTime())) < 120);
        QVERIFY(!q.asString("USER").isEmpty());
        // The database user comes back in upper case.
        QCOMPARE(q.asString("USER"), q.asString("USER").toUpper());
    }
};

// The macro runs the slots without a GUI application. The moc include is needed because Q_OBJECT
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstDataSet)
#include "tst_dataset.moc"
