// Many rows through BulkInsert on the real engines: the engine's own writer and the array-bound
// one (Oracle's way) write the same rows, every value handed over carries its column's type,
// a refused row leaves nothing behind, and the connection works on afterwards.
#include "TestDatabase.h"

#include "platform/Errors.h"
#include "platform/db/BulkInsert.h"
#include "platform/db/SentStatements.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/StatementCounter.h"
#include "platform/db/Transaction.h"

#include <QtTest>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

// Needed so Method can be a QTest data column.
Q_DECLARE_METATYPE(BulkInsert::Method)

namespace {

// Each column's declared type. add() checks values against it, as valuesOfTheWrongTypeRefused
// shows.
const QMetaType number = QMetaType::fromType<double>();
const QMetaType text = QMetaType::fromType<QString>();

QList<BulkInsert::Column> probeColumns()
{
    // Rows give six values, one for each column except ORIGEM. ORIGEM carries a third value, "M",
    // and every stored row is expected to hold it.
    return {{u"ID"_s, number},
            {u"PESO"_s, number},
            {u"NOME"_s, text},
            {u"DIA"_s, QMetaType::fromType<QDate>()},
            {u"OCORRENCIA"_s, number},
            {u"ORIGEM"_s, text, u"M"_s},
            {u"MARCA"_s, text}};
}

// Texts that end a value or a row in COPY's text form, quotes, and more than ASCII.
const QStringList names{u"tab\there"_s, u"line\nbreak\r"_s, u"back\\slash \\N"_s, u"it's \"quoted\""_s,
                        u"Conceição"_s, QString()};

// For id 2 this gives PESO 20.25, the third name in `names`, DIA 2026-12-03 and no MARCA. MARCA is
// "X" only when id is a multiple of 3.
QVariantList row(int id)
{
    // The first row is empty wherever it can be: Qt's Oracle driver types a column by it.
    if (id == 1)
        return {1.0, QVariant(), QVariant(), QVariant(), QVariant(), QVariant()};
    return {double(id), id * 10.125, names.at(id % names.size()), QDate(2026, 12, 1 + id % 28), QVariant(),
            id % 3 == 0 ? QVariant(u"X"_s) : QVariant()};
}

// A stored row reduced to plain values that can be compared the same way on both engines.
struct Stored
{
    double id;
    QVariant peso;
    QString nome;
    QDate dia;
    bool ocorrenciaNull;
    QString origem;
    QVariant marca;
};

QList<Stored> stored(const QSqlDatabase &db)
{
    QList<Stored> out;
    QSqlQuery q = SqlStatement::exec(db, u"SELECT ID, PESO, NOME, DIA, OCORRENCIA, ORIGEM, MARCA FROM bulk_probe ORDER BY ID"_s);
    while (q.next()) {
        // On SQLite, DIA is TEXT and toDate() may fail. The date is then read from the text's
        // first 10 characters as an ISO date. A NULL gives an invalid date either way.
        out.append({q.value(0).toDouble(), q.value(1).isNull() ? QVariant() : QVariant(q.value(1).toDouble()),
                    q.value(2).toString(), q.value(3).toDate().isValid() ? q.value(3).toDate()
                                                                          : QDate::fromString(q.value(3).toString().left(10), Qt::ISODate),
                    q.value(4).isNull(), q.value(5).toString(), q.value(6)});
    }
    return out;
}

int rowCount(const QSqlDatabase &db)
{
    return SqlStatement::scalar(db, u"SELECT COUNT(*) FROM bulk_probe"_s).toInt();
}

} // namespace

class TstBulkInsert : public QObject
{
    Q_OBJECT

    QSqlDatabase db;

private Q_SLOTS:
    void initTestCase()
    {
        // Both checks stay on for every function of this program.
        TestDatabase::refuseUntypedNulls();
        TestDatabase::refuseStatementsOutsideTheirTransaction();
    }
    void init()
    {
        db = TestDatabase::fresh();
        // PostgreSQL holds the date as a timestamp with whole seconds. SQLite holds it as text.
        const QString date = TestDatabase::isPostgres() ? u"timestamp(0)"_s : u"TEXT"_s;
        // Dropping and recreating gives each test function a new empty table, whatever the
        // previous function left.
        TestDatabase::exec(u"DROP TABLE IF EXISTS bulk_probe"_s);
        TestDatabase::exec(u"CREATE TABLE bulk_probe (ID bigint PRIMARY KEY, PESO numeric(12,3), NOME varchar(40), "
                           "DIA %1, OCORRENCIA numeric(10), ORIGEM varchar(1) NOT NULL, MARCA varchar(10))"_s.arg(date));
    }

    void writesEveryValueAsGiven_data()
    {
        QTest::addColumn<BulkInsert::Method>("method");
        QTest::addColumn<int>("rows");
        QTest::newRow("engine's writer, one row") << BulkInsert::Method::EngineDefault << 1;
        // The engine's writer gets 3000 rows. The array-bound path gets 300.
        QTest::newRow("engine's writer, 3000 rows") << BulkInsert::Method::EngineDefault << 3000;
        QTest::newRow("array-bound, one row") << BulkInsert::Method::ArrayBound << 1;
        QTest::newRow("array-bound, 300 rows") << BulkInsert::Method::ArrayBound << 300;
    }
    void writesEveryValueAsGiven()
    {
        QFETCH(BulkInsert::Method, method);
        QFETCH(int, rows);
        QStringList untyped;
        qsizetype valuesSeen = 0;
        // Sees every statement on bulk_probe. It counts the values handed over and records the
        // position of any untyped null.
        const SentStatements::Listening listening(
            [&](const QSqlDatabase &, const SentStatements::Statement &statement) {
                if (!statement.sql.contains(u"bulk_probe"_s))
                    return;
                valuesSeen += statement.values.size();
                const QString at = SentStatements::untypedNullAt(statement.values);
                if (!at.isEmpty())
                    untyped << statement.sql + u" at "_s + at;
            });
        BulkInsert insert(db, u"bulk_probe"_s, probeColumns(), method);
        qsizetype told = 0;
        // Each progress report must be larger than the one before. The last report must equal the
        // number of rows.
        insert.progress = [&told](qsizetype written) {
            QVERIFY(written > told);
            told = written;
        };
        for (int id = 1; id <= rows; ++id)
            insert.add(row(id));
        insert.flush();
        QVERIFY2(untyped.isEmpty(), qPrintable(untyped.join(u'\n')));
        // At least one full row of seven values must pass through the listener, so the
        // untyped-null check actually ran.
        QVERIFY(valuesSeen >= 7);
        QCOMPARE(told, qsizetype(rows));

        const QList<Stored> got = stored(db);
        QCOMPARE(got.size(), rows);
        for (int id = 1; id <= rows; ++id) {
            const Stored &s = got.at(id - 1);
            const QVariantList given = row(id);
            QCOMPARE(s.id, double(id));
            QCOMPARE(s.origem, u"M"_s);
            QVERIFY(s.ocorrenciaNull);
            // Row 1 is all nulls apart from ID and ORIGEM, and it must come back that way.
            if (id == 1) {
                QVERIFY(s.peso.isNull());
                QCOMPARE(s.nome, QString());
                QVERIFY(!s.dia.isValid());
                QVERIFY(s.marca.isNull());
                continue;
            }
            // Compared exactly because id * 10.125 has three decimals, which is the scale of
            // numeric(12,3).
            QCOMPARE(s.peso.toDouble(), given.at(1).toDouble());
            QCOMPARE(s.nome, given.at(2).toString());
            QCOMPARE(s.dia, given.at(3).toDate());
            QCOMPARE(s.marca.isNull(), given.at(5).isNull());
        }
    }

    // A weight at the column's scale arrives exactly; a key past a million is not sent in a
    // notation an integer column refuses.
    void numbersInTheirColumnForm()
    {
        BulkInsert insert(db, u"bulk_probe"_s, probeColumns());
        // 0.001 is the smallest step at the column's scale.
        insert.add({1e7, 0.001, u"a"_s, QDate(2026, 1, 1), QVariant(), QVariant()});
        // 12345678901 does not fit in 32 bits. The 0.0 for OCORRENCIA must be stored as 0, not as
        // NULL.
        insert.add({12345678901.0, 99999.999, u"b"_s, QDate(2026, 1, 2), 0.0, QVariant()});
        insert.flush();
        QCOMPARE(SqlStatement::scalar(db, u"SELECT COUNT(*) FROM bulk_probe WHERE ID = 10000000 AND PESO = 0.001"_s).toInt(), 1);
        QCOMPARE(SqlStatement::scalar(db, u"SELECT COUNT(*) FROM bulk_probe WHERE ID = 12345678901 AND PESO = 99999.999 "
                                          "AND OCORRENCIA = 0"_s).toInt(), 1);
    }

    void refusedRowLeavesNothing_data()
    {
        QTest::addColumn<BulkInsert::Method>("method");
        QTest::addColumn<bool>("callersTransaction");
        QTest::newRow("engine's writer, own transaction") << BulkInsert::Method::EngineDefault << false;
        QTest::newRow("engine's writer, caller's transaction") << BulkInsert::Method::EngineDefault << true;
        QTest::newRow("array-bound, own transaction") << BulkInsert::Method::ArrayBound << false;
    }
    void refusedRowLeavesNothing()
    {
        QFETCH(BulkInsert::Method, method);
        QFETCH(bool, callersTransaction);
        // Row 1 is committed before the bulk write and must be the only row left at the end.
        SqlStatement::exec(db, u"INSERT INTO bulk_probe (ID, ORIGEM) VALUES (1, 'M')"_s);
        QString message;
        QString statement;
        {
            // When the caller owns a transaction, row 2 goes in inside it. The block ends without
            // a commit, and only row 1 is expected afterwards, so row 2 is gone too.
            std::optional<TransactionGuard> transaction;
            if (callersTransaction) {
                transaction.emplace(db);
                SqlStatement::exec(db, u"INSERT INTO bulk_probe (ID, ORIGEM) VALUES (2, 'M')"_s);
            }
            BulkInsert insert(db, u"bulk_probe"_s, probeColumns(), method);
            // The duplicate far into the rows: a COPY has streamed much of them by then.
            for (int id = 10; id < 4000; ++id)
                insert.add(row(id));
            // A duplicate of ID 1 after 3990 good rows, followed by one more row after it.
            insert.add(row(1));
            insert.add(row(5000));
            try {
                insert.flush();
            } catch (const DatabaseError &e) {
                message = e.message();
                statement = e.statement();
                // A constraint violation must not be reported as a lost connection.
                QVERIFY(!e.connectionLost());
            }
        }
        QVERIFY2(message.contains(TestDatabase::isPostgres() ? u"duplicate key value violates unique constraint"_s
                                                             : u"UNIQUE constraint failed"_s),
                 qPrintable(message));
        QVERIFY2(statement.contains(u"bulk_probe"_s), qPrintable(statement));
        QCOMPARE(rowCount(db), 1);
        // The failure must not leave a transaction open on the connection.
        QVERIFY(!Transactions::inTransaction(db));
        // The connection goes on: the same writer's next rows, and a plain statement.
        BulkInsert again(db, u"bulk_probe"_s, probeColumns(), method);
        // ID 2 is free again, because the caller's insert of it did not stay.
        again.add(row(2));
        again.flush();
        QCOMPARE(rowCount(db), 2);
    }

    // A write that fails on its way (here: the caller's progress callback) ends the COPY as failed.
    void abandonedWriteLeavesNothing()
    {
        BulkInsert insert(db, u"bulk_probe"_s, probeColumns());
        // Throws at the first report of written rows. Abort is expected to come out of flush()
        // unchanged.
        insert.progress = [](qsizetype written) {
            if (written > 0)
                throw Abort();
        };
        for (int id = 2; id < 20000; ++id)
            insert.add(row(id));
        QVERIFY_THROWS_EXCEPTION(Abort, insert.flush());
        // Nothing from the aborted write stays. The plain insert that follows shows the connection
        // still works.
        QCOMPARE(rowCount(db), 0);
        SqlStatement::exec(db, u"INSERT INTO bulk_probe (ID, ORIGEM) VALUES (1, 'M')"_s);
        QCOMPARE(rowCount(db), 1);
    }

    // One statement per flush, whatever the number of rows.
    void oneStatementPerFlush()
    {
        // The rows are committed only at the end, when IDs 2 to 4999 give 4998 rows.
        TransactionGuard transaction(db);
        BulkInsert insert(db, u"bulk_probe"_s, probeColumns());
        int before = 0;
        insert.beforeStatement = [&before] { ++before; };
        for (int id = 2; id < 5000; ++id)
            insert.add(row(id));
        // Reset after the add() calls, so only statements run by flush() are counted.
        StatementCounter::reset(db);
        insert.flush();
        QCOMPARE(before, 1);
        QCOMPARE(StatementCounter::count(db), 1);
        transaction.commit();
        QCOMPARE(rowCount(db), 4998);
    }

    void valuesOfTheWrongTypeRefused()
    {
        BulkInsert insert(db, u"bulk_probe"_s, probeColumns());
        // Text in the number column ID is refused at add(). A row with too few values is refused
        // as well.
        QVERIFY_THROWS_EXCEPTION(Error, insert.add({u"one"_s, 1.0, u"a"_s, QDate(), QVariant(), QVariant()}));
        QVERIFY_THROWS_EXCEPTION(Error, insert.add({1.0}));
    }

    // The library this program steps statements through is the one Qt's driver runs on.
    void sqliteLibraryIsTheDrivers()
    {
        if (TestDatabase::isPostgres())
            QSKIP("SQLite only");
        // The version reported by the driver's SQLite equals that of the sqlite3 library linked
        // here, which shows both are the same library.
        QCOMPARE(SqlStatement::scalar(db, u"SELECT sqlite_version()"_s).toString(), QString::fromLatin1(sqlite3_libversion()));
    }
};

QTEST_GUILESS_MAIN(TstBulkInsert)
#include "tst_bulkinsert.moc"
