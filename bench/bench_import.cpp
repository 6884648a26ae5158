// Importing a generated weighing file of 1,000 animals (2,000 lines) into a fresh lot: round
// trips and wall time of the whole run, against a bare bulk insert of the same rows on the
// same engine in the same run. Engine as for the tests: VELOR_TEST_ENGINE=sqlite|postgres.
#include "TestDatabase.h"
#include "tests/carcass/WindowFixture.h"
#include "tests/import/ImportFixture.h"

#include "carcass/ImportRun.h"
#include "platform/db/BulkInsert.h"
#include "platform/db/StatementCounter.h"
#include "platform/db/Transaction.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

constexpr int animals = 1000;

QStringList generatedFile()
{
    QStringList lines;
    for (int i = 1; i <= animals; ++i) {
        lines << u"%1;1;A;%2.5;"_s.arg(i).arg(120 + i % 100);
        lines << u"%1;1;A;%2,25;"_s.arg(i).arg(121 + i % 100);
    }
    return lines;
}

// The rows the run wrote, written again under new keys with nothing else around them.
double bareInsertMs(const QSqlDatabase &db, const QList<ImportRun::PendingCarcass> &pending, const QDate &data)
{
    QList<BulkInsert::Column> carcassColumns;
    for (const char *name : {"ID_CARCACA_PESAGEM", "ID_CLASSIFICACAO_PESAGEM", "CARCACA1", "CARCACA2", "PESO1", "PESO2",
                             "ID_QUALIDADE_CARCACA", "ID_QUALIDADE_CARCACA_B", "ID_TIPIFICACAO_GADO", "ID_LOTE_ABATE",
                             "ID_ESPECIE_GADO", "ID_TIPIFICACAO_CARCACA", "ID_ENDERECO_ALMOXARIFADO", "ORIGEM",
                             "MODIFICADO", "TARA", "ID_OCORRENCIA_ABATE", "NOME_TERMINAL", "ID_IDADE",
                             "ID_ENDERECO_ALMOXARIFADO_B", "ID_TIPIFICACAO_GADO_B"})
        carcassColumns.append({QLatin1String(name), {}});
    QList<BulkInsert::Column> importColumns;
    for (const char *name : {"ID_CARCACA_PESAGEM_IMPORTACAO", "ID_CARCACA_PESAGEM", "DATA_ABATE", "SEQUENCIA_ABATE",
                             "ID_ESPECIE", "ID_IDADE", "SELECIONADO"})
        importColumns.append({QLatin1String(name), {}});
    QElapsedTimer t;
    t.start();
    TransactionGuard transaction(db);
    BulkInsert carcasses(db, u"VELOR_PEC.CARCACA_PESAGEM"_s, carcassColumns);
    BulkInsert imports(db, u"VELOR_PEC.CARCACA_PESAGEM_IMPORTACAO"_s, importColumns);
    double key = 1e6;
    for (const ImportRun::PendingCarcass &c : pending) {
        ++key;
        carcasses.add({key, c.idClassificacaoPesagem, c.carcaca1, c.carcaca2, c.peso1.toVariant(), c.peso2.toVariant(),
                       c.idQualidadeCarcaca, c.idQualidadeCarcaca, c.idTipificacaoGado, 2.0, c.idEspecieGado,
                       c.idTipificacaoCarcaca, 0.0, u"M"_s, 0.0, 0.0, QVariant(), u"BALANCA01"_s, double(c.idIdade), 0.0,
                       c.idTipificacaoGado});
        imports.add({key, key, data, c.sequenciaAbate, double(c.idEspecieGadoOriginal), double(c.idIdadeOriginal),
                     QVariant()});
    }
    carcasses.flush();
    imports.flush();
    transaction.commit();
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    WindowFixture::Environment env;
    env.reset();
    WindowFixture::reference();
    ImportFixture::configuration();
    WindowFixture::lot(1, env.today, animals);
    WindowFixture::lot(2, env.today, animals);
    const QStringList lines = generatedFile();

    const QSqlDatabase db = TDataModule_Library::database();
    ImportRun run(db, ImportFixture::lot(1, env.today));
    StatementCounter::reset(db);
    QElapsedTimer t;
    t.start();
    run.run(lines);
    const double runMs = t.nsecsElapsed() / 1e6;
    const qint64 roundTrips = StatementCounter::count(db);
    const double bareMs = bareInsertMs(db, run.pending(), env.today);

    QTextStream(stdout) << u"engine: %1\nimport of %2 animals (%3 lines): %4 round trips, %5 ms\n"
                           "bare bulk insert of the same rows: %6 ms (import / bare = %7)\n"_s
                               .arg(TestDatabase::engine())
                               .arg(animals)
                               .arg(lines.size())
                               .arg(roundTrips)
                               .arg(runMs, 0, 'f', 1)
                               .arg(bareMs, 0, 'f', 1)
                               .arg(runMs / bareMs, 0, 'f', 2);
    return 0;
}
