// Time and statements of the data-set layer's bulk paths: fetching a large result, and writing
// cached changes through update statements inside one transaction.
#include "TestDatabase.h"

#include "platform/db/Query.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/StatementCounter.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSql.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

namespace {

// Resets the connection's statement count, times f, and prints the time, the statements and the
// statements per row.
template<typename F>
void measure(const QSqlDatabase &db, const QString &what, int rows, F &&f)
{
    StatementCounter::reset(db);
    QElapsedTimer t;
    t.start();
    f();
    const double ms = t.nsecsElapsed() / 1e6;
    QTextStream(stdout) << QStringLiteral("%1 %2 rows: %3 ms, %4 statements (%5 per row)\n")
                               .arg(what, -28)
                               .arg(rows)
                               .arg(ms, 0, 'f', 1)
                               .arg(StatementCounter::count(db))
                               .arg(double(StatementCounter::count(db)) / rows, 0, 'f', 2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Row count from the first argument, 2000 by default; text that is not a number gives 0.
    const int rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;
    QSqlDatabase db = TestDatabase::fresh();
    QTextStream(stdout) << "engine: " << TestDatabase::engine() << "\n";
    // Dropped and recreated so each run starts from an empty table.
    TestDatabase::exec(QStringLiteral("DROP TABLE IF EXISTS bench_item"));
    TestDatabase::exec(QStringLiteral("CREATE TABLE bench_item (ID numeric(10) PRIMARY KEY, PESO numeric(12,2))"));

    Query q(db);
    UpdateSql upd;
    upd.insertSql = {QStringLiteral("INSERT INTO bench_item (ID, PESO) VALUES (:ID, :PESO)")};
    upd.modifySql = {QStringLiteral("UPDATE bench_item SET PESO = :PESO WHERE ID = :OLD_ID")};
    q.setUpdateObject(&upd);
    q.setCachedUpdates(true);
    q.setSql(QStringLiteral("SELECT ID, PESO FROM bench_item ORDER BY ID"));
    q.open();

    measure(db, QStringLiteral("insert (cached, applied)"), rows, [&] {
        for (int i = 1; i <= rows; ++i) {
            q.append();
            q.setValue(QStringLiteral("ID"), i);
            // i / 4.0 gives quarter steps: row 1 holds 100.25 and row 4 holds 101.00.
            q.setValue(QStringLiteral("PESO"), 100.0 + i / 4.0);
            q.post();
        }
        // applyUpdates runs inside one TransactionGuard, and commitUpdates only after that
        // transaction has committed.
        TransactionGuard t(db);
        q.applyUpdates();
        t.commit();
        q.commitUpdates();
    });
    // Re-reads all rows, timing the fetch of the whole result.
    measure(db, QStringLiteral("open"), rows, [&] { q.refreshRows(); });
    measure(db, QStringLiteral("modify (cached, applied)"), rows, [&] {
        for (q.first(); !q.eof(); q.next()) {
            q.edit();
            // Adds 1 to every row's PESO, so 100.25 becomes 101.25 and each row gets one modify.
            q.setValue(QStringLiteral("PESO"), q.asDouble(QStringLiteral("PESO")) + 1);
            q.post();
        }
        TransactionGuard t(db);
        q.applyUpdates();
        t.commit();
        q.commitUpdates();
    });
    return 0;
}
