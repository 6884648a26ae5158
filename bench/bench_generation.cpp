// Time and statements of generating the weighings of 200 heads into an empty lot, with a
// storage address on each side: what the operator waits for after pressing OK; against the
// engine's floor for the same heads (written again into another lot with the engine's library).
#include "EngineFloor.h"
#include "tests/carcass_rules/CarcassFixture.h"
#include "TestDatabase.h"

#include "carcass/generation/CarcassGeneration.h"
#include "carcass/window/WeightClassLookup.h"
#include "platform/db/Query.h"
#include "platform/db/StatementCounter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

using namespace Fixture;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Head count from the first argument, 200 by default.
    const int heads = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200;
    Environment env;
    QTextStream(stdout) << "engine: " << TestDatabase::engine() << "\n";

    const QDate day(2025, 3, 14);
    company(1);
    product(1, QStringLiteral("P001"), QStringLiteral("Carcaça bovina"));
    species(1, QStringLiteral("Boi"), 1);
    weightClass(11, 1, 1, QStringLiteral("Leve"), 0, 200);
    typification(1, QStringLiteral("Normal"));
    warehouse(1, 1);
    chamber(1, QStringLiteral("C"));
    // Two storage addresses of 1000 positions each, given to the request as the A and B addresses.
    address({.id = 101, .descricao = QStringLiteral("Trilho A"), .posicoes = 1000});
    address({.id = 102, .descricao = QStringLiteral("Trilho B"), .posicoes = 1000});
    order(1, 1);
    // Lot 100 receives the generation; lot 101 stays empty to take the floor copy.
    lot(100, 1, day);
    lot(101, 1, day);

    CarcassGeneration::Request r;
    r.idLoteAbate = 100;
    r.idEspecieGado = 1;
    r.quantidade = heads;
    r.idTipificacaoGado = 1;
    r.idTipificacaoCarcaca = 1;
    r.idQualidadeCarcaca = 1;
    r.idEnderecoAlmoxarifado = 101;
    r.idEnderecoAlmoxarifadoB = 102;
    r.codigoEmpresa = 1;
    r.nomeTerminal = QStringLiteral("BENCH");
    r.dataInicio = QDateTime(day, QTime(6, 0));
    r.dataFim = QDateTime(day, QTime(18, 0));

    Query classes(env.db);
    // The lookup is prepared and the counter reset before the timer starts, so only generate is
    // timed and counted.
    WeightClassLookup::prepare(classes);
    StatementCounter::reset(env.db);
    QElapsedTimer t;
    t.start();
    const int written = CarcassGeneration(env.db, classes).generate(r);
    const double ms = t.nsecsElapsed() / 1e6;
    const qint64 statements = StatementCounter::count(env.db);
    // The floor writes lot 100's rows again into lot 101 with ids moved by 10,000,000, so id 7
    // becomes 10,000,007 and no key collides; the names are upper case to match rowsOf.
    const double floorMs = EngineFloor::writeMs(
        env.db, {EngineFloor::rowsOf(env.db, QStringLiteral("VELOR_PEC.CARCACA_PESAGEM"),
                                     QStringLiteral("SELECT * FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 100"),
                                     {QStringLiteral("ID_CARCACA_PESAGEM")}, 10'000'000,
                                     {{QStringLiteral("ID_LOTE_ABATE"), 101}})});
    // qMax keeps the per-head figure finite when nothing was written; the ratio is generation over
    // floor, so 120 ms against 40 ms prints 3.00.
    QTextStream(stdout) << QStringLiteral("generation %1 heads: %2 ms, %3 statements (%4 per head)\n")
                               .arg(written)
                               .arg(ms, 0, 'f', 1)
                               .arg(statements)
                               .arg(double(statements) / qMax(1, written), 0, 'f', 2)
                        << QStringLiteral("RESULT engine=%1 generation_heads=%2 generation_ms=%3 floor_ms=%4 ratio=%5\n")
                               .arg(TestDatabase::engine())
                               .arg(written)
                               .arg(ms, 0, 'f', 1)
                               .arg(floorMs, 0, 'f', 1)
                               .arg(ms / floorMs, 0, 'f', 2);
    // Exit code 1 when the heads written differ from the heads asked for.
    return written == heads ? 0 : 1;
}
