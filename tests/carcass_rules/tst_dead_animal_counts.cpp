// The dead-animal counts of a lot: how the closing step fills them, and the checks of a save
// in their order with their messages.
#include "CarcassFixture.h"
#include "TestDatabase.h"

#include "tests/carcass/WindowFixture.h"

#include "carcass/closing/DeadAnimalCounts.h"
#include "carcass/closing/TF_LoteAbateQuantidadeMortos.h"
#include "forms/FlatSpeedButton.h"
#include "platform/ErrorGuard.h"
#include "platform/LanguageDispatcher.h"

#include <QScopeGuard>
#include <QtTest>

using namespace Fixture;

namespace {

// Date given to lot 100, and to lot 101 in the tests that add it.
const QDate kDay(2025, 3, 14);
// Each expected warning is compared as a whole string with what env.dialogs recorded, so any
// change of wording in DeadAnimalCounts has to be made here as well.
const QString kNoTransportDestination = QStringLiteral(
    "Atenção! Não existe Destino parametrizado para Animais Mortos em Viagem nos Parametros de Compra Gado! Verifique!");
const QString kNoSequestrationDestination = QStringLiteral(
    "Atenção! Não existe Destino parametrizado para Animais Mortos em Sequestro nos Parametros de Compra Gado! "
    "Verifique!");
const QString kSequestrationDiffers = QStringLiteral(
    "\"Atenção! A quantidade de animais mortos em sequestro não confere com as pesagens cadastradas para este Lote! "
    "Verifique!");
const QString kTransportDiffers = QStringLiteral(
    "\"Atenção! A quantidade de animais mortos em Viagem não confere com as pesagens cadastradas para este Lote! "
    "Verifique!");

// Sets which destination codes the purchase parameters row gets. None writes no parameters row at
// all. TransportZero writes 0 for the transport destination, and the checks treat that the same as
// a missing one.
enum class Destinations { None, Both, TransportOnly, SequestrationOnly, TransportZero };

// Lot 100: pens with 3 live and 2 dead heads (5 received); weighings: one dead in transport
// (destination 5), one dead in sequestration (6), one normal.
void lotFixture(Destinations d)
{
    company(1);
    switch (d) {
    case Destinations::None:
        break;
    case Destinations::Both:
        // 5 and 6 are the typifications created below and the tipificacao of weighings 1 and 2, so
        // each dead count has exactly one matching weighing.
        parameters({.codigoEmpresa = 1, .tipificacaoMortos = 5, .tipificacaoSequestro = 6});
        break;
    case Destinations::TransportOnly:
        parameters({.codigoEmpresa = 1, .tipificacaoMortos = 5});
        break;
    case Destinations::SequestrationOnly:
        parameters({.codigoEmpresa = 1, .tipificacaoSequestro = 6});
        break;
    case Destinations::TransportZero:
        parameters({.codigoEmpresa = 1, .tipificacaoMortos = 0, .tipificacaoSequestro = 6});
        break;
    }
    species(1, QStringLiteral("Boi"));
    typification(1, QStringLiteral("Normal"));
    typification(5, QStringLiteral("Morto em viagem"));
    typification(6, QStringLiteral("Morto em sequestro"));
    order(1, 1);
    receiptItem(11, 1, 10);
    lot(100, 1, kDay);
    // Pen 1 holds 2 live and 2 dead heads, pen 2 holds 1 live and none dead. The 2 dead heads
    // become the transport count when DeadAnimalCounts::fill runs.
    pen(1, 100, 11, 2, 2);
    pen(2, 100, 11, 1, 0);
    // The weights 90 + 95 and 110 + 112 give the 185 and 222 that filledFromWeighings expects;
    // weighing 3 carries no weights but still counts as weighed.
    weighing({.id = 1, .lote = 100, .peso1 = 90, .peso2 = 95, .tipificacao = 5});
    weighing({.id = 2, .lote = 100, .peso1 = 110, .peso2 = 112, .tipificacao = 6});
    weighing({.id = 3, .lote = 100, .tipificacao = 1});
}

// Makes every update of a lot fail in the database, as a lock or a rule of the ERP would; the
// returned guard takes the trigger away again (the schema outlives the test).
[[nodiscard]] auto refuseLotUpdates()
{
    // PostgreSQL needs a separate trigger function, while SQLite raises inline with RAISE(ABORT).
    // SQLite takes the schema on the trigger name, PostgreSQL on the table.
    if (TestDatabase::isPostgres()) {
        TestDatabase::exec(QStringLiteral("CREATE FUNCTION VELOR_PEC.RECUSA_LOTE() RETURNS trigger LANGUAGE plpgsql "
                                          "AS $$ BEGIN RAISE EXCEPTION 'lote bloqueado'; END $$"));
        TestDatabase::exec(QStringLiteral("CREATE TRIGGER TRG_RECUSA_LOTE BEFORE UPDATE ON VELOR_PEC.LOTE_ABATE "
                                          "FOR EACH ROW EXECUTE FUNCTION VELOR_PEC.RECUSA_LOTE()"));
    } else {
        TestDatabase::exec(QStringLiteral("CREATE TRIGGER VELOR_PEC.TRG_RECUSA_LOTE BEFORE UPDATE ON LOTE_ABATE "
                                          "BEGIN SELECT RAISE(ABORT, 'lote bloqueado'); END"));
    }
    // The trigger is dropped when this guard is destroyed, so the caller must keep the guard alive
    // for as long as updates should fail; [[nodiscard]] flags a call that throws it away at once.
    return qScopeGuard([] {
        if (TestDatabase::isPostgres()) {
            TestDatabase::exec(QStringLiteral("DROP TRIGGER TRG_RECUSA_LOTE ON VELOR_PEC.LOTE_ABATE"));
            TestDatabase::exec(QStringLiteral("DROP FUNCTION VELOR_PEC.RECUSA_LOTE()"));
        } else {
            TestDatabase::exec(QStringLiteral("DROP TRIGGER VELOR_PEC.TRG_RECUSA_LOTE"));
        }
    });
}

// Null means no sequestration count was ever written for lot 100, which is how
// confirmedOnlyOnceWritten tells a refused write from a saved one.
QVariant storedSequestration()
{
    return scalar(QStringLiteral("SELECT QTDE_MORTOS_SEQUESTRO FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 100"));
}

} // namespace

class TestDeadAnimalCounts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // initTestCase runs once before every test function, so this restriction holds for the whole
    // class.
    void initTestCase() { TestDatabase::refuseStatementsOutsideTheirTransaction(); }
    void checksInOrder_data();
    void checksInOrder();
    void openedCounts();
    void filledFromWeighings();
    void savedCounts();
    void confirmedOnlyOnceWritten_data();
    void confirmedOnlyOnceWritten();
    void translatedMessages_data();
    void translatedMessages();
};

void TestDeadAnimalCounts::checksInOrder_data()
{
    // There is one row per check of DeadAnimalCounts::validate. Together the rows fix which
    // message wins when several checks fail, and that a refusal shows exactly one warning.
    QTest::addColumn<int>("destinations");
    QTest::addColumn<double>("viagem");
    QTest::addColumn<double>("sequestro");
    QTest::addColumn<double>("pesadas");
    QTest::addColumn<QString>("message"); // empty: accepted

    const int both = int(Destinations::Both);
    // With no parameters row, both destinations are missing, yet only the transport message
    // appears: the transport destination is checked first and the checking stops at the first
    // failure.
    QTest::newRow("no parameters row") << int(Destinations::None) << 1.0 << 1.0 << 3.0 << kNoTransportDestination;
    QTest::newRow("no destination for transport deaths")
        << int(Destinations::SequestrationOnly) << 1.0 << 1.0 << 3.0 << kNoTransportDestination;
    // A destination of 0 counts as missing even though the parameters row exists.
    QTest::newRow("transport destination 0") << int(Destinations::TransportZero) << 1.0 << 1.0 << 3.0
                                             << kNoTransportDestination;
    // The sequestration destination is checked only once the transport destination is present.
    QTest::newRow("no destination for sequestration deaths")
        << int(Destinations::TransportOnly) << 1.0 << 1.0 << 3.0 << kNoSequestrationDestination;
    // A sequestration count of 2 is compared with the one weighing that has destination 6.
    QTest::newRow("sequestration count differs") << both << 1.0 << 2.0 << 3.0 << kSequestrationDiffers;
    // The pens record 2 dead animals, only one weighing has the transport destination.
    QTest::newRow("transport count differs") << both << 2.0 << 1.0 << 3.0 << kTransportDiffers;
    // Transport 2 and sequestration 0 both disagree with the single weighing of each destination,
    // and the sequestration count is checked before the transport count.
    QTest::newRow("both differ: sequestration first") << both << 2.0 << 0.0 << 3.0 << kSequestrationDiffers;
    // 6 weighed against 5 received (the pens' 3 live plus 2 dead) is refused, while the next row
    // shows that exactly 5 passes.
    QTest::newRow("more weighed than received")
        << both << 1.0 << 1.0 << 6.0
        << QStringLiteral("\"Operação não permitida! Quantidade de animais Pesadas(6) ultrapassou a quantidade "
                          "Recebida(5)!");
    QTest::newRow("as many weighed as received") << both << 1.0 << 1.0 << 5.0 << QString();
    // Counts of 1 and 1 match weighings 1 and 2, and 3 weighed stays under the 5 received.
    QTest::newRow("everything agrees") << both << 1.0 << 1.0 << 3.0 << QString();
}

void TestDeadAnimalCounts::checksInOrder()
{
    QFETCH(int, destinations);
    QFETCH(double, viagem);
    QFETCH(double, sequestro);
    QFETCH(double, pesadas);
    QFETCH(QString, message);

    Environment env;
    lotFixture(Destinations(destinations));
    const DeadAnimalCounts counts(env.db);
    // Only ids and numbers are passed here. The destinations and weighings that validate compares
    // them with come from the rows lotFixture wrote.
    const bool accepted = counts.validate({.idLoteAbate = 100,
                                           .codigoEmpresa = 1,
                                           .qtdeMortosViagem = viagem,
                                           .qtdeMortosSequestro = sequestro,
                                           .qtdePesadas = pesadas});
    // A refusal must show exactly one warning with the expected text, and an acceptance must show
    // no dialog at all.
    QCOMPARE(accepted, message.isEmpty());
    if (message.isEmpty()) {
        QVERIFY(env.dialogs->shown.isEmpty());
    } else {
        QCOMPARE(env.dialogs->texts(), QStringList{message});
        QCOMPARE(env.dialogs->shown.at(0).kind, Dialogs::Kind::Warning);
    }
}

void TestDeadAnimalCounts::openedCounts()
{
    Environment env;
    lotFixture(Destinations::Both);
    lot(101, 1, kDay);
    // Lot 101 gets its stored counts directly in SQL while lot 100 keeps nulls, so the same select
    // is read once for a stored case and once for an empty one.
    TestDatabase::exec(QStringLiteral("UPDATE VELOR_PEC.LOTE_ABATE SET QTDE_MORTOS_VIAGEM = 2, "
                                      "QTDE_MORTOS_SEQUESTRO = 3 WHERE ID_LOTE_ABATE = 101"));
    Query q(env.db);
    q.setSql(DeadAnimalCounts::selectSql());
    // One query is reused for both lots; it is closed before each new parameter so that the next
    // open runs with that parameter.
    for (const auto &[lote, viagem, sequestro] : {std::tuple{100.0, 0.0, 0.0}, std::tuple{101.0, 2.0, 3.0}}) {
        q.close();
        q.setParam(QStringLiteral("ID_LOTE_ABATE"), lote);
        q.open();
        QCOMPARE(q.recordCount(), 1);
        QCOMPARE(q.asDouble(QStringLiteral("QTDE_MORTOS_VIAGEM")), viagem);
        QCOMPARE(q.asDouble(QStringLiteral("QTDE_MORTOS_SEQUESTRO")), sequestro);
        // TOTAL_MORTOS is computed by the select, not stored: 2 + 3 = 5 for lot 101 and 0 for lot
        // 100.
        QCOMPARE(q.asDouble(QStringLiteral("TOTAL_MORTOS")), viagem + sequestro);
        QVERIFY(!q.isNull(QStringLiteral("QTDE_MORTOS_VIAGEM"))); // empty reads 0
        // These fields are not read from the lot. They open as 0 until DeadAnimalCounts::fill
        // supplies them.
        for (const char *zero : {"PESO_MORTOS_VIAGEM", "PESO_MORTOS_SEQUESTRO", "PESO_TOTAL_MORTOS", "CODIGO_EMPRESA",
                                 "QTDE_PESADAS"})
            QCOMPARE(q.asDouble(QString::fromLatin1(zero)), 0.0);
    }
}

void TestDeadAnimalCounts::filledFromWeighings()
{
    Environment env;
    lotFixture(Destinations::Both);
    Weighings w(env.db);
    w.open(100);
    Query counts(env.db);
    counts.setSql(DeadAnimalCounts::selectSql());
    counts.setParam(QStringLiteral("ID_LOTE_ABATE"), 100.0);
    counts.open();
    // fill takes the opened counts, the lot's weighings and company code 1, and leaves the counts
    // in edit mode with every field set.
    DeadAnimalCounts::fill(counts, w.query, 1);

    QVERIFY(counts.isEditing());
    QCOMPARE(counts.asDouble(QStringLiteral("QTDE_MORTOS_VIAGEM")), 2.0); // dead heads of the pens
    QCOMPARE(counts.asDouble(QStringLiteral("QTDE_MORTOS_SEQUESTRO")), 1.0);
    QCOMPARE(counts.asDouble(QStringLiteral("TOTAL_MORTOS")), 3.0);
    // 185 is 90 + 95, the two weights of weighing 1 (destination 5). 222 is 110 + 112 from
    // weighing 2 (destination 6). 407 is their sum.
    QCOMPARE(counts.asDouble(QStringLiteral("PESO_MORTOS_VIAGEM")), 185.0);
    QCOMPARE(counts.asDouble(QStringLiteral("PESO_MORTOS_SEQUESTRO")), 222.0);
    QCOMPARE(counts.asDouble(QStringLiteral("PESO_TOTAL_MORTOS")), 407.0);
    QCOMPARE(counts.asDouble(QStringLiteral("CODIGO_EMPRESA")), 1.0);
    // QTDE_PESADAS counts all three weighings, including the one with no weights.
    QCOMPARE(counts.asDouble(QStringLiteral("QTDE_PESADAS")), 3.0);

    counts.setValue(QStringLiteral("QTDE_MORTOS_SEQUESTRO"), 4.0);
    // updateTotal recomputes TOTAL_MORTOS from the two counts in the record: 2 + 4 = 6.
    DeadAnimalCounts::updateTotal(counts);
    QCOMPARE(counts.asDouble(QStringLiteral("TOTAL_MORTOS")), 6.0);

    // Filled as the closing step fills it, the pens' 2 dead against 1 weighing is refused
    // with the transport message.
    counts.setValue(QStringLiteral("QTDE_MORTOS_SEQUESTRO"), 1.0);
    // validate also accepts the counts query itself, reading the same fields the struct form
    // carries.
    QVERIFY(!DeadAnimalCounts(env.db).validate(counts));
    QCOMPARE(env.dialogs->texts(), QStringList{kTransportDiffers});
}

void TestDeadAnimalCounts::savedCounts()
{
    Environment env;
    lotFixture(Destinations::Both);
    lot(101, 1, kDay);
    Query counts(env.db);
    UpdateSql update;
    // The writer is set up from DeadAnimalCounts' own SQL and field list, the same setup
    // closeWithCountsDialogWork uses, so the statements under test are the ones the closing code
    // runs.
    update.modifySql = DeadAnimalCounts::modifySql();
    update.uncheckedFields = DeadAnimalCounts::countFields();
    counts.setUpdateObject(&update);
    // Edits are cached, so post, applyUpdates and commitUpdates all have to run before the values
    // can be read back with SQL.
    counts.setCachedUpdates(true);
    counts.setSql(DeadAnimalCounts::selectSql());
    counts.setParam(QStringLiteral("ID_LOTE_ABATE"), 100.0);
    counts.open();
    counts.edit();
    counts.setValue(QStringLiteral("QTDE_MORTOS_VIAGEM"), 1.0);
    counts.setValue(QStringLiteral("QTDE_MORTOS_SEQUESTRO"), 1.0);
    counts.post();
    counts.applyUpdates();
    counts.commitUpdates();
    QCOMPARE(number(QStringLiteral("SELECT QTDE_MORTOS_VIAGEM FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 100")), 1.0);
    QCOMPARE(number(QStringLiteral("SELECT QTDE_MORTOS_SEQUESTRO FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 100")),
             1.0);
    // Lot 101 exists but is never edited, so its count must stay null: the write touches only lot
    // 100's row.
    QVERIFY(scalar(QStringLiteral("SELECT QTDE_MORTOS_VIAGEM FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 101"))
                .isNull());
}

void TestDeadAnimalCounts::confirmedOnlyOnceWritten_data()
{
    QTest::addColumn<bool>("writeFails");
    QTest::newRow("written") << false;
    QTest::newRow("write refused by the database") << true;
}

void TestDeadAnimalCounts::confirmedOnlyOnceWritten()
{
    // The closing step closes the lot on vConfirmado: counts that pass the checks but never
    // reach the database must not confirm.
    QFETCH(bool, writeFails);
    Environment env;
    lotFixture(Destinations::Both);
    QStringList errors;
    // The handler collects what ErrorGuard catches instead of showing it, so the refused write can
    // be checked by its text. noHandler removes the handler when the test ends.
    ErrorGuard::setHandler([&errors](const std::exception &e) { errors.append(QString::fromUtf8(e.what())); });
    const auto noHandler = qScopeGuard([] { ErrorGuard::setHandler({}); });
    // The optional holds the trigger's guard only in the failing row; destroying it at the end of
    // the test drops the trigger.
    std::optional<decltype(refuseLotUpdates())> refusal;
    if (writeFails)
        refusal.emplace(refuseLotUpdates());

    TF_LoteAbateQuantidadeMortos dialog;
    // The dialog's own MainTable is used, so the save goes through the dialog's path and not
    // through a hand-built query.
    Query &counts = *dialog.MainTable;
    counts.setParam(QStringLiteral("ID_LOTE_ABATE"), 100.0);
    counts.open();
    counts.edit();
    counts.setValue(QStringLiteral("QTDE_MORTOS_VIAGEM"), 1.0);
    counts.setValue(QStringLiteral("QTDE_MORTOS_SEQUESTRO"), 1.0);
    counts.setValue(QStringLiteral("CODIGO_EMPRESA"), 1.0);
    // CODIGO_EMPRESA and QTDE_PESADAS are set by hand because fill is not called. Counts of 1 and
    // 1 with 3 weighed pass every check, so only the write itself can fail.
    counts.setValue(QStringLiteral("QTDE_PESADAS"), 3.0);

    bool stayedOpen = false;
    bool confirmedWhileOpen = false;
    // The steps are registered before AlteraRegistro opens the form, and they run once the modal
    // form of that name is shown.
    WindowFixture::whenModal(QStringLiteral("F_LoteAbateQuantidadeMortos"), [&](QWidget *modal) {
        modal->findChild<FlatSpeedButton *>(QStringLiteral("B_Grava"))->click();
        // A write refused by the database leaves the form open. vConfirmado is read right there to
        // show it was not set before the failure.
        stayedOpen = modal->isVisible();
        if (stayedOpen) {
            confirmedWhileOpen = dialog.vConfirmado;
            // Leaving with unsaved changes asks whether to save them; answering No lets B_Sair
            // close the form without another attempt.
            env.dialogs->answers = {Dialogs::No};
            modal->findChild<FlatSpeedButton *>(QStringLiteral("B_Sair"))->click();
        }
    });
    dialog.AlteraRegistro(&counts);
    // Fails if the callback never ran, since its flags would then stay false and some of the
    // checks below would pass without testing anything.
    QVERIFY(WindowFixture::modalStepsRan());

    QCOMPARE(stayedOpen, writeFails);
    QVERIFY(!confirmedWhileOpen);
    QCOMPARE(dialog.vConfirmado, !writeFails);
    if (writeFails) {
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.at(0).contains(QStringLiteral("lote bloqueado")), qPrintable(errors.at(0)));
        QCOMPARE(env.dialogs->texts(), QStringList{QStringLiteral("Dados alterados. Deseja gravar o registro?")});
        // Null shows that nothing reached the database, because the trigger refused the whole
        // update.
        QVERIFY(storedSequestration().isNull());
    } else {
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
        QVERIFY(env.dialogs->shown.isEmpty());
        QCOMPARE(storedSequestration().toInt(), 1);
    }
}

void TestDeadAnimalCounts::translatedMessages_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("message");
    QTest::newRow("Portuguese") << 1 << kSequestrationDiffers;
    QTest::newRow("Spanish") << 2
                             << QStringLiteral("\"¡Atención! ¡La cantidad de animales muertos en secuestro no coincide "
                                               "con los pesajes registrados para este Lote! ¡Verifique!");
    QTest::newRow("English") << 3
                             << QStringLiteral("\"Attention! The number of animals dead in sequestration does not "
                                               "match the weighings recorded for this Lot! Check!");
}

void TestDeadAnimalCounts::translatedMessages()
{
    QFETCH(int, language);
    QFETCH(QString, message);
    Environment env;
    lotFixture(Destinations::Both);
    // Language 1 is Portuguese, 2 Spanish and 3 English, as the data rows name them.
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(language);
    // Transport 1 matches, but sequestration 0 against the one weighing of destination 6 fails, so
    // the sequestration message is the one checked in each language.
    QVERIFY(!DeadAnimalCounts(env.db).validate(
        {.idLoteAbate = 100, .codigoEmpresa = 1, .qtdeMortosViagem = 1, .qtdeMortosSequestro = 0, .qtdePesadas = 3}));
    QCOMPARE(env.dialogs->texts(), QStringList{message});
}

QTEST_MAIN(TestDeadAnimalCounts)
#include "tst_dead_animal_counts.moc"
