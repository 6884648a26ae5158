// Closing and releasing a slaughter lot, with and without the dead-animal counts, and the
// quartering chosen by the "gerar_estoque_abate" configuration.
#include "CarcassFixture.h"
#include "TestDatabase.h"

#include "carcass/closing/DeadAnimalCounts.h"
#include "carcass/closing/LotClosing.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/Transaction.h"
#include "platform/db/StatementCounter.h"
#include "platform/Errors.h"
#include "platform/LanguageDispatcher.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QtTest>

using namespace Fixture;

namespace {

// Date of lot 100. The release tests close it at 17:30 on this day and release it for invoicing on
// the next.
const QDate kDay(2025, 3, 14);
const QString kCloseQuestion = QStringLiteral("Deseja Encerrar o Lote?");
// Asked before a release; confirming it goes ahead.
const QString kReleaseQuestion = QStringLiteral("Este processo irá remover os Preços do Lote! Deseja continuar?");

// Weighings 1 and 2 are of origin "M", 3 and 4 of another origin; 2 (side A) and 3 (side B)
// have a destination that generates a virtual quartering.
void lotFixture(const QVariant &gerarEstoque, int informarMortos, const QVariant &encerramento = {},
                const QVariant &liberacaoFat = {})
{
    // gerarEstoque is stored as given, including null for "not configured", and decides which
    // weighings closing quarters.
    config(gerarEstoque);
    company(1);
    // informarMortos switches the dead-animal counts step of closing on (1) or off (0).
    parameters({.codigoEmpresa = 1,
                .informarAnimaisMortos = informarMortos,
                .tipificacaoMortos = 5,
                .tipificacaoSequestro = 6});
    species(1, QStringLiteral("Boi"));
    typification(1, QStringLiteral("Normal"));
    // Typification 2 is the destination that generates a virtual quartering, the case the "E"
    // configuration looks for.
    typification(2, QStringLiteral("Quarteio virtual"), 1);
    typification(5, QStringLiteral("Morto em viagem"));
    typification(6, QStringLiteral("Morto em sequestro"));
    order(1, 1);
    receiptItem(11, 1, 10);
    // encerramento and liberacaoFat default to null, which gives an open lot that is not released
    // for invoicing.
    lot(100, 1, kDay, encerramento, liberacaoFat);
    // The pen holds 4 live and 1 dead. Weighing 4 is the only transport death, so a transport
    // count of 1 agrees with the weighings.
    pen(1, 100, 11, 4, 1);
    weighing({.id = 1, .lote = 100, .tipificacao = 1});
    weighing({.id = 2, .lote = 100, .tipificacao = 2});
    // Weighing 3 has the virtual-quartering destination only on side B. Weighings 3 and 4 have
    // origin I, unlike the M of weighings 1 and 2.
    weighing({.id = 3, .lote = 100, .tipificacao = 1, .tipificacaoB = 2, .origem = QStringLiteral("I")});
    weighing({.id = 4, .lote = 100, .tipificacao = 5, .origem = QStringLiteral("I")});
}

// Sorted by id so the comparisons do not depend on insert order.
QList<double> quarteredIds()
{
    QList<double> ids;
    QSqlQuery q = SqlStatement::exec(QSqlDatabase::database(TestDatabase::connectionName()),
                                     QStringLiteral("SELECT ID_CARCACA_PESAGEM FROM VELOR_PCP.QUARTEIO_PESAGEM ORDER BY 1"));
    while (q.next())
        ids.append(q.value(0).toDouble());
    return ids;
}

// A lot counts as closed when DATA_ENCERRAMENTO is set; a release clears it again.
bool lotClosed()
{
    return !scalar(QStringLiteral("SELECT DATA_ENCERRAMENTO FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 100"))
                .isNull();
}

// Each row is built as "action|form|text", so a whole audit row can be compared with one string.
QStringList auditRows()
{
    QStringList rows;
    QSqlQuery q = SqlStatement::exec(QSqlDatabase::database(TestDatabase::connectionName()),
                                     QStringLiteral("SELECT ACTION, FORM, OBSERVACAO FROM VELOR.LOG_VELOR"));
    while (q.next())
        rows.append(QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()}.join(QLatin1Char('|')));
    return rows;
}

// The window around LotClosing: its MainTable and what its hooks do, recorded.
struct Window
{
    // Declared before closing, so it is constructed first; closing receives weighings.query in the
    // initializer list.
    Weighings weighings;
    // Names of the hooks in the order closing invoked them.
    QStringList calls;
    // The last audit text closing passed to the auditText hook.
    QString logVelor;
    using CloseLot = std::function<void()>;
    // The dialog's save: the counts' write with the close in it.
    static bool saveCounts(const QSqlDatabase &db, const CloseLot &closeLot)
    {
        // closeLot runs inside the transaction opened here and is committed with it, so the close
        // lands only together with the counts' write.
        TransactionGuard transaction(db);
        closeLot();
        transaction.commit();
        return true;
    }
    // What the deadAnimalCounts hook returns after recording its call. It defaults to saveCounts,
    // and tests replace it to decline or to do the dialog's work.
    std::function<bool(const CloseLot &)> deadAnimalDialog;
    LotClosing closing;

    // The hooks capture this, so a Window must stay at the address where it was built.
    explicit Window(const QSqlDatabase &db)
        : weighings(db),
          closing(db, weighings.query,
                  {.auditText = [this](const QString &t) { logVelor = t; },
                   .reopenWeighings =
                       [this] {
                           calls.append(QStringLiteral("reopenWeighings"));
                           weighings.open(100);
                       },
                   .deadAnimalCounts =
                       [this](const CloseLot &closeLot) {
                           calls.append(QStringLiteral("deadAnimalCounts"));
                           return deadAnimalDialog(closeLot);
                       },
                   .reloadLot = [this] { calls.append(QStringLiteral("reloadLot")); },
                   .reopenTotals = [this] { calls.append(QStringLiteral("reopenTotals")); }})
    {
        // Assigned in the body; the hook above reaches it through this, and the lambda keeps its
        // own copy of db.
        deadAnimalDialog = [db](const CloseLot &closeLot) { return saveCounts(db, closeLot); };
        // Loads lot 100's weighings, the state closing starts from.
        weighings.open(100);
    }

    // lote 0 gives a context with no lot, which closeWithCountsNeedsLot uses.
    static LotClosing::Context context(int informarMortos, double lote = 100)
    {
        return {.idLoteEdit = lote, .codigoEmpresa = 1, .informarAnimaisMortos = informarMortos};
    }
};

QString databaseUser(const QSqlDatabase &db)
{
    // The dialect supplies the expression for the session user, so the expected audit text names
    // the same user that closing writes.
    return SqlStatement::scalar(db, QStringLiteral("SELECT %1 FROM DUAL").arg(SqlDialect::of(db).databaseUser())).toString();
}

} // namespace

class TestLotClosing : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // initTestCase runs once before every test function, so the restriction holds for all of them.
    void initTestCase() { TestDatabase::refuseStatementsOutsideTheirTransaction(); }
    void closeAndQuarter_data();
    void closeAndQuarter();
    void closeQuartersWeighingsAddedElsewhere();
    void closeDeclined();
    void closeWithDeadAnimalCounts_data();
    void closeWithDeadAnimalCounts();
    void closeWithCountsNeedsLot();
    void closeWithCountsDialogWork_data();
    void closeWithCountsDialogWork();
    void release();
    void releaseDeclined();
    void releasedForInvoicing();
    void releasedForInvoicingTranslated_data();
    void releasedForInvoicingTranslated();
    void quarteringFailsHalfway();
    void auditTextFormat();
};

void TestLotClosing::closeAndQuarter_data()
{
    QTest::addColumn<QVariant>("gerarEstoque");
    QTest::addColumn<QList<double>>("quartered");
    // P quarters the weighings of origin M, which are 1 and 2.
    QTest::newRow("P: origin M") << QVariant(QStringLiteral("P")) << QList<double>{1, 2};
    // E quarters the weighings that have the virtual-quartering destination on side A or side B,
    // which are 2 and 3.
    QTest::newRow("E: virtual quartering, side A or B") << QVariant(QStringLiteral("E")) << QList<double>{2, 3};
    QTest::newRow("empty text") << QVariant(QString()) << QList<double>{};
    QTest::newRow("another value") << QVariant(QStringLiteral("X")) << QList<double>{};
    // Lower-case p quarters nothing, so the value is compared case-sensitively. Empty, unknown and
    // null values also quarter nothing, yet the close still succeeds.
    QTest::newRow("lower-case p") << QVariant(QStringLiteral("p")) << QList<double>{};
    QTest::newRow("not configured") << QVariant() << QList<double>{};
}

void TestLotClosing::closeAndQuarter()
{
    QFETCH(QVariant, gerarEstoque);
    QFETCH(QList<double>, quartered);

    Environment env;
    lotFixture(gerarEstoque, 0);
    Window w(env.db);
    // Counting starts after the Window is built, so loading the weighings is left out of the
    // number logged below.
    StatementCounter::reset(env.db);
    QCOMPARE(w.closing.SpeedButton3Click(QStringLiteral("&Encerrar"), Window::context(0)), LotClosing::Outcome::Closed);
    const qint64 statements = StatementCounter::count(env.db);

    QCOMPARE(env.dialogs->texts(), QStringList{kCloseQuestion});
    QCOMPARE(env.dialogs->shown.at(0).kind, Dialogs::Kind::Confirmation);
    // A successful close reopens the weighings, then reloads the lot, then reopens its totals.
    QCOMPARE(w.calls, (QStringList{QStringLiteral("reopenWeighings"), QStringLiteral("reloadLot"),
                                   QStringLiteral("reopenTotals")}));
    QVERIFY(lotClosed());
    QCOMPARE(quarteredIds(), quartered);
    // There is one audit row, with action update and form F_CarcacaPesagem, holding exactly the
    // text passed to the auditText hook.
    QCOMPARE(auditRows(), QStringList{QStringLiteral("update|F_CarcacaPesagem|") + w.logVelor});
    QVERIFY2(w.logVelor.startsWith(QStringLiteral("(&Encerrar) - Lote: 100 - Usuário: ") + databaseUser(env.db)
                                   + QStringLiteral(" - Data: ")),
             qPrintable(w.logVelor));
    // Logged for one data row only, so the statement count shows once per run.
    if (gerarEstoque.toString() == QLatin1String("P"))
        qInfo("Closing a lot of 4 weighings, 2 quartered, without dead-animal counts: %lld statements "
              "(lot reload and totals not included)",
              statements);
}

// A weighing another station added after the lot was loaded is quartered with the others.
void TestLotClosing::closeQuartersWeighingsAddedElsewhere()
{
    Environment env;
    lotFixture(QStringLiteral("P"), 0);
    Window w(env.db);
    // Inserted after w loaded its weighings. Since 5 is expected among the quartered ids, closing
    // does not limit itself to what w.weighings held when it was opened.
    weighing({.id = 5, .lote = 100, .tipificacao = 1});
    QCOMPARE(w.closing.SpeedButton3Click(QStringLiteral("&Encerrar"), Window::context(0)), LotClosing::Outcome::Closed);
    QCOMPARE(quarteredIds(), (QList<double>{1, 2, 5}));
}

void TestLotClosing::closeDeclined()
{
    Environment env;
    lotFixture(QStringLiteral("P"), 0);
    // The close question is answered No.
    env.dialogs->answers = {Dialogs::No};
    Window w(env.db);
    QCOMPARE(w.closing.SpeedButton3Click(QStringLiteral("&Encerrar"), Window::context(0)),
             LotClosing::Outcome::Declined);
    QVERIFY(!lotClosed());
    QCOMPARE(quarteredIds(), QList<double>{});
    // A declined close reopens only the totals.
    QCOMPARE(w.calls, QStringList{QStringLiteral("reopenTotals")});
    QCOMPARE(auditRows().size(), 1); // written before the question
}

void TestLotClosing::closeWithDeadAnimalCounts_data()
{
    QTest::addColumn<bool>("saved");
    QTest::newRow("counts saved") << true;
    QTest::newRow("counts not saved") << false;
}

void TestLotClosing::closeWithDeadAnimalCounts()
{
    QFETCH(bool, saved);
    Environment env;
    lotFixture(QStringLiteral("P"), 1);
    Window w(env.db);
    // When saved is false the lambda returns without calling closeLot; && short-circuits, so
    // saveCounts is never reached.
    w.deadAnimalDialog = [saved, &env](const Window::CloseLot &closeLot) {
        return saved && Window::saveCounts(env.db, closeLot);
    };
    const LotClosing::Outcome outcome = w.closing.SpeedButton3Click(QStringLiteral("&Encerrar"), Window::context(1));

    QCOMPARE(outcome, saved ? LotClosing::Outcome::Closed : LotClosing::Outcome::CountsNotSaved);
    // The weighings are reopened before the dialog and again after a save, followed by the lot
    // reload. The totals are reopened in both cases.
    QStringList expected{QStringLiteral("reopenWeighings"), QStringLiteral("deadAnimalCounts")};
    if (saved)
        expected << QStringLiteral("reopenWeighings") << QStringLiteral("reloadLot");
    expected.append(QStringLiteral("reopenTotals"));
    QCOMPARE(w.calls, expected);
    QCOMPARE(lotClosed(), saved);
    QCOMPARE(quarteredIds(), saved ? (QList<double>{1, 2}) : QList<double>{});
    // No message is shown beyond the close question, whether or not the counts were saved.
    QCOMPARE(env.dialogs->texts(), QStringList{kCloseQuestion});
}

void TestLotClosing::closeWithCountsNeedsLot()
{
    Environment env;
    lotFixture(QStringLiteral("P"), 1);
    Window w(env.db);
    // With a lot of 0 and counts required, Abort is thrown after the close question is answered
    // and the warning is shown.
    QVERIFY_THROWS_EXCEPTION(Abort, w.closing.SpeedButton3Click(QStringLiteral("&Encerrar"), Window::context(1, 0)));
    QCOMPARE(env.dialogs->texts(), (QStringList{kCloseQuestion, QStringLiteral("É Necessário Informar o Lote!")}));
    QCOMPARE(env.dialogs->shown.at(1).kind, Dialogs::Kind::Warning);
    QVERIFY(w.calls.isEmpty()); // the totals are not reopened either
    QVERIFY(!lotClosed());
    // The audit row is still written, because it comes before the question.
    QCOMPARE(auditRows().size(), 1);
}

void TestLotClosing::closeWithCountsDialogWork_data()
{
    QTest::addColumn<int>("sequestroTyped");
    QTest::addColumn<bool>("closed");
    // Typing 0 agrees with the weighings, none of which has destination 6; typing 2 is refused by
    // the sequestration check.
    QTest::newRow("counts agree with the weighings") << 0 << true;
    QTest::newRow("sequestration count typed wrong") << 2 << false;
}

// The dead-animal dialog's work without its widgets: open on the lot, fill from the window,
// let the operator type, check, save.
void TestLotClosing::closeWithCountsDialogWork()
{
    QFETCH(int, sequestroTyped);
    QFETCH(bool, closed);

    Environment env;
    lotFixture(QStringLiteral("P"), 1);
    Window w(env.db);
    w.deadAnimalDialog = [&](const Window::CloseLot &closeLot) {
        Query counts(env.db);
        UpdateSql update;
        update.modifySql = DeadAnimalCounts::modifySql();
        update.uncheckedFields = DeadAnimalCounts::countFields();
        counts.setUpdateObject(&update);
        counts.setCachedUpdates(true);
        counts.setSql(DeadAnimalCounts::selectSql());
        // The lot id is taken from the window's weighings query.
        counts.setParam(QStringLiteral("ID_LOTE_ABATE"), w.weighings.query.asDouble(QStringLiteral("ID_LOTE_ABATE")));
        counts.open();
        DeadAnimalCounts::fill(counts, w.weighings.query, 1);
        counts.setValue(QStringLiteral("QTDE_MORTOS_SEQUESTRO"), double(sequestroTyped));
        DeadAnimalCounts::updateTotal(counts);
        // A refused check returns before posting, so nothing is written and closeLot is never
        // called.
        if (!DeadAnimalCounts(env.db).validate(counts))
            return false;
        counts.post();
        // The counts' write and the close share one transaction. commitUpdates runs only after the
        // commit, so the cached change is kept until the database holds it.
        TransactionGuard transaction(env.db);
        counts.applyUpdates();
        closeLot();
        transaction.commit();
        counts.commitUpdates();
        return true;
    };
    w.closing.SpeedButton3Click(QStringLiteral("&Encerrar"), Window::context(1));
    QCOMPARE(lotClosed(), closed);
    if (closed) {
        QCOMPARE(env.dialogs->texts(), QStringList{kCloseQuestion});
        // Transport 1 is the pen's one dead head, filled in by fill.
        QCOMPARE(number(QStringLiteral("SELECT QTDE_MORTOS_VIAGEM FROM VELOR_PEC.LOTE_ABATE")), 1.0);
        QCOMPARE(number(QStringLiteral("SELECT QTDE_MORTOS_SEQUESTRO FROM VELOR_PEC.LOTE_ABATE")), 0.0);
    } else {
        QCOMPARE(env.dialogs->texts().size(), 2);
        QVERIFY(env.dialogs->texts().at(1).contains(QStringLiteral("mortos em sequestro")));
        // Null shows that the refused counts were not written.
        QVERIFY(scalar(QStringLiteral("SELECT QTDE_MORTOS_SEQUESTRO FROM VELOR_PEC.LOTE_ABATE")).isNull());
    }
}

void TestLotClosing::release()
{
    Environment env;
    // The lot is already closed at 17:30, the state a release starts from.
    lotFixture(QStringLiteral("P"), 0, QDateTime(kDay, QTime(17, 30)));
    // Quartering rows already exist for weighings 1, 2 and 3.
    for (int id : {1, 2, 3})
        quartering(id);
    Window w(env.db);
    QCOMPARE(w.closing.SpeedButton3Click(QStringLiteral("Li&berar"), Window::context(0)), LotClosing::Outcome::Released);
    QCOMPARE(env.dialogs->texts(), QStringList{kReleaseQuestion});
    // The release cleared DATA_ENCERRAMENTO.
    QVERIFY(!lotClosed());
    // The release removed the quartering of weighings 1 and 2 and kept that of 3.
    QCOMPARE(quarteredIds(), QList<double>{3});
    QCOMPARE(w.calls, (QStringList{QStringLiteral("reopenWeighings"), QStringLiteral("reloadLot"),
                                   QStringLiteral("reopenTotals")}));
    QVERIFY2(w.logVelor.startsWith(QStringLiteral("(Li&berar) - Lote: 100 - Usuário: ")), qPrintable(w.logVelor));
    QCOMPARE(auditRows(), QStringList{QStringLiteral("update|F_CarcacaPesagem|") + w.logVelor});
}

void TestLotClosing::releaseDeclined()
{
    Environment env;
    lotFixture(QStringLiteral("P"), 0, QDateTime(kDay, QTime(17, 30)));
    quartering(1);
    env.dialogs->answers = {Dialogs::No};
    Window w(env.db);
    // Calls run with the action given directly, instead of deriving it from the caption as
    // SpeedButton3Click does.
    QCOMPARE(w.closing.run(LotClosing::Action::Release, QStringLiteral("Li&berar"), Window::context(0)),
             LotClosing::Outcome::Declined);
    // A declined release leaves the lot closed and its quartering in place.
    QVERIFY(lotClosed());
    QCOMPARE(quarteredIds(), QList<double>{1});
    QCOMPARE(w.calls, QStringList{QStringLiteral("reopenTotals")});
}

void TestLotClosing::releasedForInvoicing()
{
    Environment env;
    // liberacaoFat, set on the next day at 9:00, marks the lot as released for invoicing.
    lotFixture(QStringLiteral("P"), 0, QDateTime(kDay, QTime(17, 30)), QDateTime(kDay.addDays(1), QTime(9, 0)));
    quartering(1);
    Window w(env.db);
    QCOMPARE(w.closing.SpeedButton3Click(QStringLiteral("Li&berar"), Window::context(0)),
             LotClosing::Outcome::ReleasedForInvoicing);
    QCOMPARE(env.dialogs->texts(),
             QStringList{QStringLiteral("Atenção!\nEste Lote já foi liberado para o Faturamento, portanto não pode ser "
                                        "alterado.\nPara alterá-lo, é preciso Desfazer a Liberação da Ordem de Compra "
                                        "para o Faturamento.")});
    QCOMPARE(env.dialogs->shown.at(0).kind, Dialogs::Kind::Warning);
    // The release is blocked before any hook runs, so not even the totals are reopened. The audit
    // row is still written.
    QVERIFY(w.calls.isEmpty());
    QVERIFY(lotClosed());
    QCOMPARE(quarteredIds(), QList<double>{1});
    QCOMPARE(auditRows().size(), 1);
}

void TestLotClosing::releasedForInvoicingTranslated_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("Portuguese") << 1 << QStringLiteral("Atenção") << QStringLiteral("Atenção!");
    QTest::newRow("Spanish") << 2 << QStringLiteral("Atención") << QStringLiteral("¡Atención!");
    QTest::newRow("English") << 3 << QStringLiteral("Attention") << QStringLiteral("Attention!");
}

void TestLotClosing::releasedForInvoicingTranslated()
{
    QFETCH(int, language);
    QFETCH(QString, caption);
    QFETCH(QString, firstLine);
    Environment env;
    lotFixture(QStringLiteral("P"), 0, QDateTime(kDay, QTime(17, 30)), QDateTime(kDay.addDays(1), QTime(9, 0)));
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(language);
    // Resets to Portuguese when the test ends, so the other tests compare Portuguese texts.
    const auto portuguese = qScopeGuard([] { DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1); });
    Window w(env.db);
    QCOMPARE(w.closing.SpeedButton3Click(QStringLiteral("Li&berar"), Window::context(0)),
             LotClosing::Outcome::ReleasedForInvoicing);
    QCOMPARE(env.dialogs->shown.size(), 1);
    // The caption is translated with the text, not left in Portuguese.
    QCOMPARE(env.dialogs->shown.at(0).caption, caption);
    // Only the first line is compared, which is enough to show that the body is translated along
    // with the caption.
    QCOMPARE(env.dialogs->texts().at(0).section(QLatin1Char('\n'), 0, 0), firstLine);
}

void TestLotClosing::quarteringFailsHalfway()
{
    Environment env;
    lotFixture(QStringLiteral("P"), 0);
    // The trigger refuses only weighing 2, so the quartering of weighing 1 succeeds and the second
    // insert fails.
    if (TestDatabase::isPostgres()) {
        TestDatabase::exec(QStringLiteral("CREATE FUNCTION velor_pcp.tst_recusa_quarteio() RETURNS trigger "
                                          "LANGUAGE plpgsql AS $$ BEGIN IF NEW.id_carcaca_pesagem = 2 THEN "
                                          "RAISE EXCEPTION 'quarteio recusado'; END IF; RETURN NEW; END $$"));
        TestDatabase::exec(QStringLiteral("CREATE TRIGGER tst_recusa_quarteio BEFORE INSERT ON velor_pcp.quarteio_pesagem "
                                          "FOR EACH ROW EXECUTE FUNCTION velor_pcp.tst_recusa_quarteio()"));
    } else {
        TestDatabase::exec(QStringLiteral("CREATE TRIGGER velor_pcp.tst_recusa_quarteio BEFORE INSERT ON QUARTEIO_PESAGEM "
                                          "WHEN NEW.ID_CARCACA_PESAGEM = 2 BEGIN SELECT RAISE(ABORT, 'quarteio recusado'); "
                                          "END"));
    }
    const auto dropTrigger = qScopeGuard([] {
        if (TestDatabase::isPostgres()) {
            TestDatabase::exec(QStringLiteral("DROP TRIGGER tst_recusa_quarteio ON velor_pcp.quarteio_pesagem"));
            TestDatabase::exec(QStringLiteral("DROP FUNCTION velor_pcp.tst_recusa_quarteio()"));
        } else {
            TestDatabase::exec(QStringLiteral("DROP TRIGGER velor_pcp.tst_recusa_quarteio"));
        }
    });

    Window w(env.db);
    try {
        w.closing.SpeedButton3Click(QStringLiteral("&Encerrar"), Window::context(0));
        // Reaching this line means SpeedButton3Click returned without a DatabaseError.
        QFAIL("the failing quartering was not reported");
    } catch (const DatabaseError &e) {
        QVERIFY2(e.message().contains(QStringLiteral("quarteio recusado")), qPrintable(e.message()));
    }
    QVERIFY(lotClosed()); // committed on its own
    // Weighing 1's quartering stays, so the rows inserted before the failure are not rolled back
    // with it.
    QCOMPARE(quarteredIds(), QList<double>{1});
    QCOMPARE(w.calls, QStringList{QStringLiteral("reopenWeighings")}); // neither the lot nor its totals reloaded
}

void TestLotClosing::auditTextFormat()
{
    // The fixed time shows the format: the caption in parentheses, the lot, the user, then the
    // date as dd/MM/yyyy HH:mm:ss.
    QCOMPARE(LotClosing::auditText(QStringLiteral("&Encerrar"), QStringLiteral("1234"), QStringLiteral("OPERADOR"),
                                   QDateTime(QDate(2025, 3, 14), QTime(10, 15, 0))),
             QStringLiteral("(&Encerrar) - Lote: 1234 - Usuário: OPERADOR - Data: 14/03/2025 10:15:00"));

    Environment env;
    lotFixture(QStringLiteral("P"), 0);
    Window w(env.db);
    w.closing.SpeedButton3Click(QStringLiteral("&Encerrar"), Window::context(0));
    // The real run's user and time vary, so only the shape is matched; \S+ accepts a user name
    // without spaces.
    static const QRegularExpression form(
        QStringLiteral("^\\(&Encerrar\\) - Lote: 100 - Usuário: \\S+ - Data: \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d$"));
    QVERIFY2(form.match(w.logVelor).hasMatch(), qPrintable(w.logVelor));
}

QTEST_MAIN(TestLotClosing)
#include "tst_lot_closing.moc"
