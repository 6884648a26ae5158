// Importing generated weighing files of 1,000, 5,000 and 20,000 animals (two lines each) into a
// fresh lot: wall time and round trips of the whole run, against the engine's floor for the
// same rows, measured with the engine's own library and not through the product's writer:
// one prepared single-row insert stepped through SQLite's C API in one transaction, or COPY
// through libpq on the same PostgreSQL server. Engine as for the tests:
// VELOR_TEST_ENGINE=sqlite|postgres. Prints one RESULT line per size, last of all.
#include "EngineFloor.h"
#include "TestDatabase.h"
#include "tests/carcass/WindowFixture.h"
#include "tests/import/ImportFixture.h"

#include "carcass/importing/ImportRun.h"
#include "platform/db/StatementCache.h"
#include "platform/db/StatementCounter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// The rows the import wrote into lot 1, under new keys in lot 2.
QList<EngineFloor::Table> writtenRows(const QSqlDatabase &db)
{
    const QStringList keys{u"ID_CARCACA_PESAGEM"_s, u"ID_CARCACA_PESAGEM_IMPORTACAO"_s};
    return {EngineFloor::rowsOf(db, u"VELOR_PEC.CARCACA_PESAGEM"_s,
                                u"SELECT * FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 1"_s, keys, 10'000'000,
                                {{u"ID_LOTE_ABATE"_s, 2}}),
            EngineFloor::rowsOf(db, u"VELOR_PEC.CARCACA_PESAGEM_IMPORTACAO"_s,
                                u"SELECT I.* FROM VELOR_PEC.CARCACA_PESAGEM_IMPORTACAO I JOIN VELOR_PEC.CARCACA_PESAGEM C "
                                "ON C.ID_CARCACA_PESAGEM = I.ID_CARCACA_PESAGEM WHERE C.ID_LOTE_ABATE = 1"_s,
                                keys, 10'000'000)};
}

struct Measure
{
    int animals;
    double importMs;
    double floorMs;
    qint64 roundTrips;
};

Measure measure(WindowFixture::Environment &env, int animals)
{
    env.reset();
    WindowFixture::reference();
    ImportFixture::configuration();
    WindowFixture::lot(1, env.today, animals);
    WindowFixture::lot(2, env.today, animals);
    const QStringList lines = ImportFixture::lines(animals);

    const QSqlDatabase db = TDataModule_Library::database();
    ImportRun run(db, ImportFixture::lot(1, env.today));
    // Statements, and on PostgreSQL the PREPAREs of those the connection had not seen yet.
    StatementCounter::reset(db);
    const StatementCache *cache = StatementCache::of(db);
    const qint64 prepared = cache ? cache->preparations() : 0;
    QElapsedTimer t;
    t.start();
    run.run(lines);
    const double importMs = t.nsecsElapsed() / 1e6;
    const qint64 roundTrips = StatementCounter::count(db) + (cache ? cache->preparations() - prepared : 0);

    const double floorMs = EngineFloor::writeMs(db, writtenRows(db));
    return {animals, importMs, floorMs, roundTrips};
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    WindowFixture::Environment env;
    QList<Measure> results;
    QTextStream out(stdout);
    for (const int animals : {1000, 5000, 20000}) {
        const Measure m = measure(env, animals);
        out << u"import of %1 animals (%2 lines): %3 ms, %4 round trips; floor %5 ms; %6 ms per 1,000 animals\n"_s
                   .arg(m.animals)
                   .arg(2 * m.animals)
                   .arg(m.importMs, 0, 'f', 1)
                   .arg(m.roundTrips)
                   .arg(m.floorMs, 0, 'f', 1)
                   .arg(m.importMs * 1000 / m.animals, 0, 'f', 1);
        out.flush();
        results << m;
    }
    for (const Measure &m : std::as_const(results)) {
        out << u"RESULT engine=%1 animals=%2 import_ms=%3 floor_ms=%4 ratio=%5 round_trips=%6\n"_s
                   .arg(TestDatabase::engine())
                   .arg(m.animals)
                   .arg(m.importMs, 0, 'f', 1)
                   .arg(m.floorMs, 0, 'f', 1)
                   .arg(m.importMs / m.floorMs, 0, 'f', 2)
                   .arg(m.roundTrips);
    }
    return 0;
}
