// The lot on the carcass weighing window's screen is the lot in its header, judged by the rules
// of the company chosen: what a company change, a date change, a refused or emptied lot edit
// and a closed lot show, and what the buttons then do. Driven through the widgets, both engines.
#include "WindowFixture.h"

#include "TestDatabase.h"

#include "carcass/window/TF_CarcacaPesagem.h"
#include "forms/FlatSpeedButton.h"
#include "forms/TNumEdit.h"
#include "platform/DataGrid.h"
#include "platform/db/Query.h"
#include "platform/LanguageDispatcher.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace WindowFixture;

namespace {

// What the header says of the lot's state (beside the lot edit).
QString situation(QWidget *window)
{
    // Returns marker texts, so a missing or hidden label is told apart from an empty sign.
    auto *label = window->findChild<QLabel *>(u"lblSituacaoLote"_s);
    if (!label) {
        qWarning("no lblSituacaoLote");
        return u"(none)"_s;
    }
    // isVisibleTo judges visibility relative to the window itself, so the check holds whether or
    // not the window is on screen.
    return label->isVisibleTo(window) ? label->text() : u"(hidden)"_s;
}

int columnOf(DataGrid *grid, const QString &field)
{
    // The grid's data column of a field, used to test column visibility and to place the current
    // cell.
    return grid->dataModel()->columnOfField(field);
}

QVariant lotValue(int lot, const QString &column)
{
    // Reads the lot straight from the database, so tests see what the window stored rather than
    // what it shows.
    return scalar(u"SELECT %1 FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = %2"_s.arg(column).arg(lot));
}

// A lot of company 2: purchase order 2 with a receipt item of six heads, all in the lot's pen.
void companyTwoLot(int id, const QDate &data)
{
    insert(u"VELOR_PEC.ORDEM_COMPRA_GADO"_s, u"ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA, ID_ENTIDADE_PROPRIETARIO"_s,
           {2, 2, 1});
    insert(u"VELOR_PEC.RECEBIMENTO_GADO"_s, u"ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, ID_ENTIDADE_PROPRIETARIO"_s,
           {2, 2, 1});
    insert(u"VELOR_PEC.ITEM_RECEBIMENTO_GADO"_s,
           u"ID_ITEM_RECEBIMENTO_GADO, ID_RECEBIMENTO_GADO, ID_ESPECIE_GADO, QUANTIDADE"_s, {2, 2, 1, 6});
    // The lot number and sequence both equal the id, so typing the id finds it.
    insert(u"VELOR_PEC.LOTE_ABATE"_s, u"ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, NUMERO_LOTE, SEQUENCIA, DATA"_s,
           {id, 2, id, id, data});
    insert(u"VELOR_PEC.LOTE_ABATE_CURRAL"_s,
           u"ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE, ID_ITEM_RECEBIMENTO_GADO, QUANTIDADE, QUANTIDADE_MORTO"_s,
           {id, id, 2, 6, 0});
}

// Replaces the lot edit's text by `text` as the operator does; leaves it with Tab when `leave`.
void retypeLot(TF_CarcacaPesagem &window, const QString &text, bool leave)
{
    window.NumEdit1->setFocus(Qt::OtherFocusReason);
    // Selecting all first makes typed text replace the old lot. An empty text becomes a single
    // Backspace that deletes the selection.
    window.NumEdit1->selectAll();
    if (text.isEmpty())
        QTest::keyClick(window.NumEdit1, Qt::Key_Backspace);
    else
        QTest::keyClicks(window.NumEdit1, text);
    // Without Tab the edit keeps the focus, so the edit's leave handling never runs.
    // buttonsActOnlyOnTheLotShown relies on exactly this.
    if (leave)
        QTest::keyClick(window.NumEdit1, Qt::Key_Tab);
}

} // namespace

// Each test builds its own data after init's reset and opens its own window, which is destroyed
// when the test returns.
class TestLotOnScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void companyChangeBringsItsParameters();
    void theOldLotGoesFromTheScreen_data();
    void theOldLotGoesFromTheScreen();
    void buttonsActOnlyOnTheLotShown_data();
    void buttonsActOnlyOnTheLotShown();
    void aClosedLotSaysSo_data();
    void aClosedLotSaysSo();
    void closingAndReleasingChangeTheSign();
    void theSignInEveryLanguage_data();
    void theSignInEveryLanguage();

private:
    // Built once for the whole run and reset before each test. It holds the dialog stub and error
    // log shared by all tests.
    std::unique_ptr<Environment> m_env;
};

void TestLotOnScreen::initTestCase()
{
    // The date sign and typed decimals follow the Brazilian locale set here.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    m_env = std::make_unique<Environment>();
}

void TestLotOnScreen::init()
{
    m_env->reset();
    for (auto kind : {TF_CarcacaPesagem::DialogKind::Gerar, TF_CarcacaPesagem::DialogKind::Importar,
                      TF_CarcacaPesagem::DialogKind::Configurar})
        TF_CarcacaPesagem::setDialogRunner(kind, {});
}

void TestLotOnScreen::cleanupTestCase()
{
    m_env.reset();
}

// The window opens on company 1 (side B off, no dead-animal counts); the operator picks company
// 2 with the keyboard and types its lot: the lot is shown and closed by company 2's rules.
void TestLotOnScreen::companyChangeBringsItsParameters()
{
    reference();
    // Only company 2 asks for dead-animal counts, so the closing prompt proves company 2's
    // parameters are in force.
    TestDatabase::exec(u"UPDATE VELOR_PEC.PARAMETROS SET INFORMAR_ANIMAIS_MORTOS = 1 WHERE CODIGO_EMPRESA = 2"_s);
    companyTwoLot(7, m_env->today);
    weighing({1, 7, 100.0, 100.0, 1, 201});
    weighing({2, 7, 110.0, 100.0, 1, 201, 1, 2});
    auto w = openWindow();
    auto *grid = w->DBGrid1;
    // Under company 1 the side B column is hidden.
    QVERIFY(grid->isColumnHidden(columnOf(grid, u"DESCRICAO_DESTINO_B"_s)));

    w->DBLookupComboBox1->setFocus(Qt::OtherFocusReason);
    // Down in the company box moves to company 2. Its parameters must show the side B column
    // before any lot is typed.
    QTest::keyClick(w->DBLookupComboBox1, Qt::Key_Down);
    QCOMPARE(w->codigoEmpresa(), 2.0);
    QVERIFY(!grid->isColumnHidden(columnOf(grid, u"DESCRICAO_DESTINO_B"_s)));
    typeLot(*w, 7);
    QCOMPARE(grid->model()->rowCount(), 2);
    QCOMPARE(cell(grid, 1, u"DESCRICAO_DESTINO_B"_s), u"DESOSSA"_s);

    // Registered before the close button, because closing a company 2 lot opens the counts dialog
    // modally.
    whenModal(u"F_LoteAbateQuantidadeMortos"_s, [](QWidget *modal) {
        QTest::mouseClick(modal->findChild<QWidget *>(u"B_Grava"_s), Qt::LeftButton);
    });
    w->SpeedButton3->click();
    QVERIFY2(modalStepsRan(), "closing a lot of company 2 asks its dead-animal counts");
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
    QVERIFY(!lotValue(7, u"DATA_ENCERRAMENTO"_s).isNull());
    QCOMPARE(lotValue(7, u"QTDE_MORTOS_VIAGEM"_s).toInt(), 0);
    // Saving the counts untouched stores 0, not null.
    QVERIFY(!lotValue(7, u"QTDE_MORTOS_VIAGEM"_s).isNull());
}

void TestLotOnScreen::theOldLotGoesFromTheScreen_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("a lot of another date") << u"5"_s
                                           << QStringList{u"Lote não encontrado, para a data de abate informada!"_s};
    QTest::newRow("a lot without schedule")
        << u"8"_s << QStringList{u"Operação não permitida!\nÉ necessário fazer a escala de abate antes da pesagem."_s};
    QTest::newRow("the lot edit emptied") << u"empty"_s << QStringList{};
    QTest::newRow("another company") << u"company"_s << QStringList{};
    QTest::newRow("another date") << u"date"_s << QStringList{};
}

void TestLotOnScreen::theOldLotGoesFromTheScreen()
{
    QFETCH(QString, how);
    QFETCH(QStringList, messages);
    reference();
    lot(1, m_env->today);
    // Lot 5 is dated yesterday, so it is not found for today's slaughter date.
    lot(5, m_env->today.addDays(-1));
    // Lot 8 is the one refused for lacking a slaughter schedule.
    lot(8, m_env->today, 0);
    weighing({1, 1});
    weighing({2, 1});
    auto w = openWindow();
    typeLot(*w, 1);
    QCOMPARE(w->DBGrid1->model()->rowCount(), 2);
    QVERIFY(w->SpeedButton3->isEnabled());

    if (how == u"company"_s) {
        w->DBLookupComboBox1->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(w->DBLookupComboBox1, Qt::Key_Down);
        QCOMPARE(w->codigoEmpresa(), 2.0);
    } else if (how == u"date"_s) {
        w->edtDataAbate->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(w->edtDataAbate, Qt::Key_Down); // the day before
        // Moving the focus to the lot edit leaves the date edit, which is when the new date is
        // taken.
        w->NumEdit1->setFocus(Qt::TabFocusReason);
        QCOMPARE(w->dataAbate(), m_env->today.addDays(-1));
    } else {
        retypeLot(*w, how == u"empty"_s ? QString() : how, true);
    }
    QCOMPARE(m_env->dialogs->texts(), messages);
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
    // Whichever way the lot changed, nothing of lot 1 stays: the lot id and the query parameter
    // are 0, the grid is empty and the totals are blank.
    QCOMPARE(w->idLoteAbate(), 0.0);
    QCOMPARE(w->MainTable->param(u"ID_LOTE_ABATE"_s).toDouble(), 0.0);
    QCOMPARE(w->DBGrid1->model()->rowCount(), 0);
    for (QLabel *total : {w->lblTotalCabecas, w->lblPesoTotal, w->lblMediaPeso})
        QVERIFY2(total->text().isEmpty(), qPrintable(total->objectName()));
    // With no lot shown, the close button goes back to its closing caption and is disabled.
    QCOMPARE(w->SpeedButton3->text(), u"&Encerrar"_s);
    QVERIFY(!w->SpeedButton3->isEnabled());
}

// The lot edit is changed and not left (the toolbar buttons do not take the focus): a button
// that acts on a lot first shows the lot of the header, and does nothing else.
void TestLotOnScreen::buttonsActOnlyOnTheLotShown_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("shownLot");
    QTest::addColumn<QString>("typed");
    // Lot 3 is closed, so the close button reads its release caption at the moment of the click.
    QTest::newRow("Li&berar, lot edit emptied") << u"SpeedButton3"_s << 3 << QString();
    QTest::newRow("&Encerrar, another lot typed") << u"SpeedButton3"_s << 1 << u"2"_s;
    QTest::newRow("E&xclui, lot edit emptied") << u"B_Exclui"_s << 1 << QString();
    QTest::newRow("&Gerar Carcaças, another lot typed") << u"bGerarCarcacas"_s << 1 << u"2"_s;
    QTest::newRow("&Importar Carcaças, another lot typed") << u"bImportarCarcaca"_s << 1 << u"2"_s;
}

void TestLotOnScreen::buttonsActOnlyOnTheLotShown()
{
    QFETCH(QString, button);
    QFETCH(int, shownLot);
    QFETCH(QString, typed);
    reference();
    lot(1, m_env->today);
    lot(2, m_env->today);
    lot(3, m_env->today, 10, QDateTime(m_env->today, QTime(6, 55)));
    weighing({1, 1});
    weighing({2, 3});
    int runs = 0;
    // The runners only count calls. The count must stay 0, since no generate or import dialog may
    // run.
    for (auto kind : {TF_CarcacaPesagem::DialogKind::Gerar, TF_CarcacaPesagem::DialogKind::Importar})
        TF_CarcacaPesagem::setDialogRunner(kind, [&runs](TF_CarcacaPesagem &) { ++runs; });
    auto w = openWindow();
    typeLot(*w, shownLot);
    QVERIFY(w->SpeedButton3->isEnabled());
    const QVariant closedBefore = lotValue(shownLot, u"DATA_ENCERRAMENTO"_s);

    // The header is changed but not left, so the window still shows the old lot when the button is
    // clicked.
    retypeLot(*w, typed, false);
    QVERIFY(w->NumEdit1->hasFocus());
    QTest::mouseClick(w->findChild<FlatSpeedButton *>(button), Qt::LeftButton);

    QCOMPARE(m_env->dialogs->texts(), QStringList());
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
    QCOMPARE(runs, 0);
    QCOMPARE(lotValue(shownLot, u"DATA_ENCERRAMENTO"_s).isNull(), closedBefore.isNull());
    // Both weighings remain, so E&xclui deleted nothing.
    QCOMPARE(scalar(u"SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM"_s).toInt(), 2);
    // The screen shows the lot of the header now.
    const double header = typed.isEmpty() ? 0.0 : typed.toDouble();
    QCOMPARE(w->idLoteAbate(), header);
    QCOMPARE(w->MainTable->param(u"ID_LOTE_ABATE"_s).toDouble(), header);
}

void TestLotOnScreen::aClosedLotSaysSo_data()
{
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("importadas");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<bool>("generate");
    QTest::addColumn<QString>("importCaption");
    QTest::addColumn<bool>("import");
    const QString sign = u"Lote encerrado em %1 06:55 por ESCRITORIO"_s;
    QTest::newRow("open") << false << 0 << QString() << true << u"&Importar Carcaças"_s << true;
    // A closed lot without imports can neither generate nor import.
    QTest::newRow("closed") << true << 0 << sign << false << u"&Importar Carcaças"_s << false;
    // Undoing an import stays, so that its own refusal is heard.
    QTest::newRow("closed, imported") << true << 1 << sign << false << u"&Desfazer Importação"_s << true;
}

void TestLotOnScreen::aClosedLotSaysSo()
{
    QFETCH(bool, closed);
    QFETCH(int, importadas);
    QFETCH(QString, sign);
    QFETCH(bool, generate);
    QFETCH(QString, importCaption);
    QFETCH(bool, import);
    reference();
    // importadas marks the lot as imported, which turns the import button into its undo caption.
    lot(3, m_env->today, 10, closed ? QVariant(QDateTime(m_env->today, QTime(6, 55))) : QVariant(), importadas);
    // Gives the sign a fixed user, so the expected text can name ESCRITORIO.
    TestDatabase::exec(u"UPDATE VELOR_PEC.LOTE_ABATE SET USUARIO_ENCERRAMENTO = 'ESCRITORIO' WHERE ID_LOTE_ABATE = 3"_s);
    weighing({1, 3});
    weighing({2, 3});
    auto w = openWindow();
    typeLot(*w, 3);
    // An open lot shows an empty sign. A closed one shows today's date in dd/MM/yyyy with the
    // closing time.
    QCOMPARE(situation(w.get()), sign.isEmpty() ? sign : sign.arg(m_env->today.toString(u"dd/MM/yyyy"_s)));
    QCOMPARE(w->bGerarCarcacas->isEnabled(), generate);
    QCOMPARE(w->bImportarCarcaca->text(), importCaption);
    QCOMPARE(w->bImportarCarcaca->isEnabled(), import);

    // A weight typed into the grid: an open lot takes it, a closed one opens no editor.
    auto *grid = w->DBGrid1;
    grid->setFocus(Qt::OtherFocusReason);
    grid->setCurrentIndex(grid->model()->index(0, columnOf(grid, u"PESO1"_s)));
    // Typing on an editable PESO1 cell opens a cell editor that takes the focus. A focus still on
    // the grid means no editor opened.
    QTest::keyClicks(grid, u"1"_s);
    QWidget *editor = QApplication::focusWidget();
    QCOMPARE(editor != grid, !closed && importadas == 0);
    if (editor != grid) {
        // With the "1" already typed, this makes the weight 150.
        QTest::keyClicks(editor, u"50"_s);
        QTest::keyClick(editor, Qt::Key_Return);
    }
    // Moving to another row leaves the edited row, and the test expects the typed weight to be
    // stored by then.
    grid->setCurrentIndex(grid->model()->index(1, 0));
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
    QCOMPARE(scalar(u"SELECT PESO1 FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_CARCACA_PESAGEM = 1"_s).toDouble(),
             closed ? 100.0 : 150.0);
}

void TestLotOnScreen::closingAndReleasingChangeTheSign()
{
    reference();
    lot(1, m_env->today);
    weighing({1, 1});
    auto w = openWindow();
    typeLot(*w, 1);
    QVERIFY(situation(w.get()).isEmpty());
    w->SpeedButton3->click(); // "Deseja Encerrar o Lote?": Yes
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
    // The closing user comes from the running environment and may be empty, so both forms of the
    // sign are accepted.
    const QString user = lotValue(1, u"USUARIO_ENCERRAMENTO"_s).toString();
    // The time is read from the window's own lot query and cut to minutes, as the sign shows it.
    const QString when = w->Q_loteAbate->asDateTime(u"DATA_ENCERRAMENTO"_s).toString(u"dd/MM/yyyy HH:mm"_s);
    QVERIFY(!when.isEmpty());
    QCOMPARE(situation(w.get()), user.isEmpty() ? u"Lote encerrado em %1"_s.arg(when)
                                                        : u"Lote encerrado em %1 por %2"_s.arg(when, user));
    QVERIFY(!w->bGerarCarcacas->isEnabled());
    QVERIFY(!w->bImportarCarcaca->isEnabled());

    w->SpeedButton3->click(); // "Este processo irá remover os Preços do Lote!": Yes
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
    QVERIFY(lotValue(1, u"DATA_ENCERRAMENTO"_s).isNull());
    QVERIFY(situation(w.get()).isEmpty());
    // Releasing the lot enables generating and importing again.
    QVERIFY(w->bGerarCarcacas->isEnabled());
    QVERIFY(w->bImportarCarcaca->isEnabled());
}

void TestLotOnScreen::theSignInEveryLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("sign");
    QTest::newRow("Spanish") << 2 << u"Lote cerrado el %1 06:55 por ESCRITORIO"_s;
    QTest::newRow("English") << 3 << u"Lot closed on %1 06:55 by ESCRITORIO"_s;
    QTest::newRow("Portuguese") << 1 << u"Lote encerrado em %1 06:55 por ESCRITORIO"_s;
}

void TestLotOnScreen::theSignInEveryLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, sign);
    reference();
    lot(3, m_env->today, 10, QDateTime(m_env->today, QTime(6, 55)));
    TestDatabase::exec(u"UPDATE VELOR_PEC.LOTE_ABATE SET USUARIO_ENCERRAMENTO = 'ESCRITORIO' WHERE ID_LOTE_ABATE = 3"_s);
    weighing({1, 3});
    auto w = openWindow();
    typeLot(*w, 3);
    const auto restore = qScopeGuard([] { DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1); });
    // The language is switched after the lot is on screen, so the existing sign must be
    // retranslated. QTRY_COMPARE waits for that to happen.
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(language);
    QTRY_COMPARE(situation(w.get()), sign.arg(m_env->today.toString(u"dd/MM/yyyy"_s)));
}

QTEST_MAIN(TestLotOnScreen)
#include "tst_lotonscreen.moc"
