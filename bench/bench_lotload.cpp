// Round trips of loading a lot in the carcass weighing window: the schedule check and the
// queries the window opens again for each lot (weighings, totals, the lot, the import
// settings), loaded lot after lot on the demo data. The statement counter gives what the layer sends; on PostgreSQL the server's
// own log gives the round trips (each line the server logs for this session is one request):
// run with VELOR_BENCH_PG_LOG set to the log file of the server (the test cluster logs to
// the file given to pg_ctl -l), as a superuser (log_statement is set for this session only).
#include "ServerLog.h"
#include "TestDatabase.h"

#include "carcass/common/CarcacaPesagemQueries.h"
#include "carcass/window/LotEntry.h"
#include "erp/ErpDatabase.h"
#include "platform/db/Query.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/StatementCounter.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTextStream>

#include <memory>

namespace {

struct LotQueries
{
    Query weighings, totals, lot, importSettings;
    explicit LotQueries(const QSqlDatabase &db) : weighings(db), totals(db), lot(db), importSettings(db)
    {
        weighings.setSql(CarcacaPesagemQueries::mainTable(SqlDialect::of(db)));
        totals.setSql(CarcacaPesagemQueries::total());
        lot.setSql(CarcacaPesagemQueries::loteAbate());
        importSettings.setSql(CarcacaPesagemQueries::importacaoCarcaca());
    }
    void load(double idLoteAbate, double codigoEmpresa)
    {
        // The lot typed in "Lote" is checked against the slaughter schedule first (LotEntry).
        LotEntry(weighings.database()).check(idLoteAbate, QDate::currentDate(), codigoEmpresa);
        for (Query *q : {&weighings, &totals, &lot, &importSettings})
            q->close();
        weighings.setParam(QStringLiteral("ID_LOTE_ABATE"), idLoteAbate);
        weighings.open();
        totals.setParam(QStringLiteral("ID_LOTE_ABATE"), idLoteAbate);
        totals.open();
        lot.setParam(QStringLiteral("id_lote_abate"), idLoteAbate);
        lot.open();
        importSettings.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
        importSettings.open();
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int loads = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20;
    QSqlDatabase db = TestDatabase::fresh();
    erp::loadDemoData(db);
    QTextStream out(stdout);
    out << "engine: " << TestDatabase::engine() << "\n";

    ServerLog log(db);
    LotQueries queries(db);
    const QList<double> lots{1, 2, 3, 4};
    double roundTripsPerLoad = -1; // lot after lot, from the server's log
    for (int round = 0; round < 2; ++round) {
        const int n = round == 0 ? 1 : loads;
        StatementCounter::reset(db);
        log.mark();
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < n; ++i)
            queries.load(lots.at(i % lots.size()), 1);
        const double ms = t.nsecsElapsed() / 1e6;
        out << QStringLiteral("%1 %2 loads: %3 ms per load, %4 statements per load")
                   .arg(round == 0 ? QStringLiteral("first lot") : QStringLiteral("lot after lot"), -14)
                   .arg(n, 3)
                   .arg(ms / n, 0, 'f', 2)
                   .arg(double(StatementCounter::count(db)) / n, 0, 'f', 1);
        if (log.available()) {
            roundTripsPerLoad = double(log.requestsSinceMark()) / n;
            out << QStringLiteral(", %1 round trips per load").arg(roundTripsPerLoad, 0, 'f', 1);
        }
        out << "\n";
    }
    if (TestDatabase::isPostgres()) {
        if (roundTripsPerLoad < 0)
            out << "RESULT engine=postgres lot_load_round_trips=unknown (set VELOR_BENCH_PG_LOG to the server's log)\n";
        else
            out << QStringLiteral("RESULT engine=postgres lot_load_round_trips=%1\n").arg(roundTripsPerLoad, 0, 'f', 1);
    }
    return 0;
}
