// The carcass generation dialog, opened through the weighing window's "&Gerar Carcaças" button
// and driven through its widgets: band-B mode, the OK button's rule, the work station, the
// refusals before anything is written, and a generation that the window then lists.
#include "tests/carcass/WindowFixture.h"

#include "Keyboard.h"
#include "TestDatabase.h"

#include "carcass/generation/TF_CarcacaPesagemGerar.h"
#include "forms/FlatSpeedButton.h"
#include "forms/TNumEdit.h"
#include "platform/DataGrid.h"
#include "platform/db/DataSetModel.h"
#include "platform/db/Query.h"
#include "platform/LanguageDispatcher.h"
#include "session/DatabaseHelpers.h"

#include <QApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

using namespace WindowFixture;
using namespace Qt::StringLiterals;

namespace {

// count() hard-codes ID_LOTE_ABATE = 1, so this value must stay 1.
constexpr int kLot = 1;

// Ends the whole run with the entry's name when it is missing, instead of crashing later on a null
// pointer.
TNumEdit *numEdit(QWidget *dialog, const QString &name)
{
    auto *edit = dialog->findChild<TNumEdit *>(name);
    if (!edit)
        qFatal("no entry %s", qPrintable(name));
    return edit;
}

// Types `value` into the entry and leaves it with Tab, as the operator does.
void enter(QWidget *dialog, const QString &name, qint64 value)
{
    TNumEdit *edit = numEdit(dialog, name);
    // Focus arrives as by Tab, and selectAll makes the typed digits replace the old value. Tab
    // then leaves the entry, which runs the checks the dialog makes on exit.
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, QString::number(value));
    QTest::keyClick(edit, Qt::Key_Tab);
}

QString labelText(QWidget *dialog, const QString &name)
{
    // No null check: a wrong name crashes the test here.
    return dialog->findChild<QLabel *>(name)->text();
}

FlatSpeedButton *okButton(QWidget *dialog)
{
    return dialog->findChild<FlatSpeedButton *>(u"SpeedButton6"_s);
}

// where is appended straight after the lot condition, so it must start with a space, e.g. u" AND
// CARCACA1 IN (9, 11, 13)".
double count(const QString &where = QString())
{
    return scalar(u"SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 1"_s + where).toDouble();
}

} // namespace

// Each test seeds the database through prepare(), opens the dialog from a fresh window through
// withDialog(), and checks afterwards what was shown, focused and written.
class TestGenerationDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void generatesAndTheWindowListsTheHeads();
    void bandModeShowsTheHalfBControls_data();
    void bandModeShowsTheHalfBControls();
    void refusesBeforeWritingAnything_data();
    void refusesBeforeWritingAnything();
    void anEntryLeftWithABadCodeSaysSo_data();
    void anEntryLeftWithABadCodeSaysSo();
    void f3SearchesTheOccurrences();
    void quantityZeroDisablesOk();
    void aMissingWorkStationStopsRefreshAndGeneration();
    void aRefusedAddressKeepsTheHeadsBeforeIt();
    void aRefusedEntryStopsTheSearch();
    void focusOrder_data();
    void focusOrder();
    void acceleratorsAreUnique_data();
    void acceleratorsAreUnique();

private:
    // bandaB becomes utilizaDesclassificacaoBanda. station false leaves out the PARAMETRO_BALANCA
    // row, and informarAnimaisMortos at 1 stops the heads being counted against the lot.
    void prepare(int bandaB, bool station = true, int informarAnimaisMortos = 0);
    // Opens the dialog from the window's button on lot 1 and runs `steps` in it.
    void withDialog(const std::function<void(QWidget *dialog)> &steps);
    // Fills every entry but the addresses.
    static void fill(QWidget *dialog, qint64 quantidade);

    std::unique_ptr<Environment> m_env;
    // Destroyed before the environment in init() and in cleanupTestCase(), so the window never
    // outlives the database it shows.
    std::unique_ptr<TF_CarcacaPesagem> m_window;
};

void TestGenerationDialog::initTestCase()
{
    TestDatabase::refuseStatementsOutsideTheirTransaction();
    // The dialog's messages and captions are compared in Portuguese as used in Brazil.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    m_env = std::make_unique<Environment>();
    // The weighing window's Gerar button runs the real dialog through this runner.
    TF_CarcacaPesagem::setDialogRunner(TF_CarcacaPesagem::DialogKind::Gerar, &TF_CarcacaPesagemGerar::run);
}

void TestGenerationDialog::init()
{
    m_window.reset();
    // Gives each test a new database and a new dialog record.
    m_env->reset();
}

void TestGenerationDialog::cleanupTestCase()
{
    m_window.reset();
    m_env.reset();
}

void TestGenerationDialog::prepare(int bandaB, bool station, int informarAnimaisMortos)
{
    Reference r;
    r.utilizaDesclassificacaoBanda = bandaB;
    r.informarAnimaisMortos = informarAnimaisMortos;
    reference(r);
    insert(u"VELOR_VEN.PRODUTO"_s, u"SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO"_s, {1, u"P001"_s, u"CARCAÇA"_s});
    atOtherStation(u"UPDATE VELOR_PEC.ESPECIE_GADO SET SEQUENCIAL_PRODUTO = 1"_s);
    insert(u"VELOR_PEC.TIPIFICACAO_CARCACA"_s, u"ID_TIPIFICACAO_CARCACA, DESCRICAO"_s, {1, u"INTEIRA"_s});
    insert(u"VELOR_PEC.OCORRENCIA_ABATE"_s, u"ID_OCORRENCIA_ABATE, DESCRICAO"_s, {1, u"CONTUSÃO"_s});
    insert(u"VELOR_MAT.ALMOXARIFADO"_s, u"CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, DESCRICAO, ATIVO"_s,
           {1, 1, u"CÂMARAS"_s, 1});
    insert(u"VELOR_MAT.CAMARA"_s, u"ID_CAMARA, DESCRICAO, TIPO_CAMARA, ATIVO, CAPACIDADE, SEQUENCIA_ARMAZENAGEM"_s,
           {1, u"CÂMARA 1"_s, u"C"_s, 1, 100, 1});
    const QString addressColumns =
        u"ID_ENDERECO_ALMOXARIFADO, ID_CAMARA, CODIGO_ALMOXARIFADO, DESCRICAO, ALOCADO, TIPO_ENDERECO, "
        "NUMERO_POSICOES, ATIVO"_s;
    // Two collective addresses with 50 positions each, and the single address 103 that
    // aRefusedAddressKeepsTheHeadsBeforeIt fills with one head.
    insert(u"VELOR_MAT.ENDERECO_ALMOXARIFADO"_s, addressColumns, {101, 1, 1, u"TRILHO 1"_s, 0, u"C"_s, 50, 1});
    insert(u"VELOR_MAT.ENDERECO_ALMOXARIFADO"_s, addressColumns, {102, 1, 1, u"TRILHO 2"_s, 0, u"C"_s, 50, 1});
    insert(u"VELOR_MAT.ENDERECO_ALMOXARIFADO"_s, addressColumns, {103, 1, 1, u"GANCHO 3"_s, 0, u"U"_s, 1, 1});
    // The station row is keyed by ObtemNomeTerminal(). Leaving it out gives the warning that
    // aMissingWorkStationStopsRefreshAndGeneration expects.
    if (station)
        insert(u"VELOR_PCP.PARAMETRO_BALANCA"_s, u"ID_PARAMETRO_BALANCA, CODIGO_EMPRESA, ESTACAO"_s,
               {1, 1, ObtemNomeTerminal()});
    lot(kLot, m_env->today);
    // Number 4 is pair 7/8, so generated heads start at 9. This weighing is also why count() is 1
    // when nothing has been generated.
    weighing({.id = 4, .lote = kLot}); // 7/8
}

void TestGenerationDialog::withDialog(const std::function<void(QWidget *dialog)> &steps)
{
    m_window = openWindow();
    typeLot(*m_window, kLot);
    // Registered before the click, because the click opens the dialog modally and returns only
    // once the dialog has closed. Closing it after steps ends that modal loop.
    whenModal(u"F_CarcacaPesagemGerar"_s, [&](QWidget *dialog) {
        steps(dialog);
        dialog->close();
    });
    m_window->bGerarCarcacas->click();
    // Fails the test if the dialog never opened and the steps never ran.
    QVERIFY(modalStepsRan());
}

void TestGenerationDialog::fill(QWidget *dialog, qint64 quantidade)
{
    // Entries are filled in the dialog's tab order, so each exit check runs after the entries
    // before it are set.
    enter(dialog, u"NumEdit2"_s, 1);
    enter(dialog, u"NumEdit3"_s, quantidade);
    enter(dialog, u"NumEdit4"_s, 1);
    enter(dialog, u"NumEdit6"_s, 1);
    enter(dialog, u"NumEdit5"_s, 1);
}

void TestGenerationDialog::generatesAndTheWindowListsTheHeads()
{
    prepare(0);
    QStringList labels;
    int listedAfter = 0;
    withDialog([&](QWidget *dialog) {
        QCOMPARE(dialog->windowTitle(), u"Carcaça Pesagem - Gerar"_s);
        // The address description reads "-" while no address has been entered.
        QCOMPARE(labelText(dialog, u"Label19"_s), u"-"_s);
        // Three heads after 7/8 become pairs 9/10 to 13/14, which the message below reports as
        // "carcaças 9 a 14".
        fill(dialog, 3);
        enter(dialog, u"NumEdit7"_s, 101);
        for (const QString &name : {u"Label8"_s, u"Label10"_s, u"Label17"_s, u"Label11"_s, u"Label19"_s})
            labels.append(labelText(dialog, name));
        QVERIFY(okButton(dialog)->isEnabled());
        okButton(dialog)->click();
        // The dialog stays open and the window already lists the new heads.
        QVERIFY(dialog->isVisible());
        // Read while the dialog is still open: 1 existing weighing plus 3 new ones makes 4.
        listedAfter = m_window->MainTable->recordCount();
        // The operator is told what was generated; a second OK adds nothing behind their back:
        // the quantity starts again from nothing.
        QCOMPARE(m_env->dialogs->texts(), QStringList{u"3 cabeças geradas: carcaças 9 a 14"_s});
        QCOMPARE(m_env->dialogs->shown.first().kind, Dialogs::Kind::Information);
        // After a generation the quantity returns to 0 and takes the focus, which disables OK. The
        // mouse click on the disabled button therefore adds no message and no heads.
        QCOMPARE(numEdit(dialog, u"NumEdit3"_s)->value(), 0.0);
        QCOMPARE(QApplication::focusWidget(), numEdit(dialog, u"NumEdit3"_s));
        QVERIFY(!okButton(dialog)->isEnabled());
        QTest::mouseClick(okButton(dialog), Qt::LeftButton);
        QCOMPARE(m_env->dialogs->texts().size(), 1);
        // A quantity typed again enables it again.
        QTest::keyClicks(QApplication::focusWidget(), u"1"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(okButton(dialog)->isEnabled());
    });
    QCOMPARE(labels, (QStringList{u"BOI"_s, u"ABATE NORMAL"_s, u"INTEIRA"_s, u"PRIMEIRA"_s, u"TRILHO 1"_s}));
    QCOMPARE(m_env->errors, QStringList());
    QCOMPARE(listedAfter, 4);
    QCOMPARE(count(), 4.0);
    // Each generated head starts at CARCACA1 9, 11 or 13, weighs 0, and has band-B columns and
    // occurrence left null.
    QCOMPARE(count(u" AND CARCACA1 IN (9, 11, 13) AND PESO1 = 0 AND PESO2 = 0 AND ORIGEM = 'M' "
                   "AND ID_ENDERECO_ALMOXARIFADO = 101 AND ID_ENDERECO_ALMOXARIFADO_B IS NULL "
                   "AND ID_TIPIFICACAO_GADO_B IS NULL AND ID_OCORRENCIA_ABATE IS NULL"_s),
             3.0);
}

void TestGenerationDialog::bandModeShowsTheHalfBControls_data()
{
    QTest::addColumn<int>("bandaB");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("addressCaption");
    QTest::addColumn<QString>("destinationCaption");
    QTest::newRow("off") << 0 << false << u"Endereço"_s << u"Destino"_s;
    QTest::newRow("on") << 1 << true << u"Endereço Banda A"_s << u"Destino A"_s;
    // Mode 2 shows the band-B controls exactly as mode 1 does.
    QTest::newRow("on, address B optional") << 2 << true << u"Endereço Banda A"_s << u"Destino A"_s;
}

void TestGenerationDialog::bandModeShowsTheHalfBControls()
{
    QFETCH(int, bandaB);
    QFETCH(bool, visible);
    QFETCH(QString, addressCaption);
    QFETCH(QString, destinationCaption);
    prepare(bandaB);
    withDialog([&](QWidget *dialog) {
        for (const QString &name : {u"lblEnderecoB"_s, u"txtEnderecoB"_s, u"edtEnderecoB"_s, u"btnEnderecoB"_s,
                                    u"pnlTipificacao"_s})
            QCOMPARE(dialog->findChild<QWidget *>(name)->isVisible(), visible);
        QCOMPARE(labelText(dialog, u"Label18"_s), addressCaption);
        QCOMPARE(labelText(dialog, u"Label6"_s), destinationCaption);
        // With band B hidden nothing is generated, so the final count expects 0.
        if (!visible)
            return;
        // A generation with a half-B address and destination writes them as numbers.
        fill(dialog, 1);
        enter(dialog, u"NumEdit7"_s, 101);
        enter(dialog, u"edtTipificacaoB"_s, 2);
        enter(dialog, u"edtEnderecoB"_s, 102);
        QCOMPARE(labelText(dialog, u"txtEnderecoB"_s), u"TRILHO 2"_s);
        okButton(dialog)->click();
    });
    // The half-B address and typification are written only in the two visible rows.
    QCOMPARE(count(u" AND ID_ENDERECO_ALMOXARIFADO_B = 102 AND ID_TIPIFICACAO_GADO_B = 2"_s), visible ? 1.0 : 0.0);
}

void TestGenerationDialog::refusesBeforeWritingAnything_data()
{
    QTest::addColumn<int>("bandaB");
    QTest::addColumn<int>("informarMortos");
    QTest::addColumn<qint64>("quantidade");
    QTest::addColumn<int>("enderecoA");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    // Without address A the refusal puts the focus on NumEdit7, the address entry.
    QTest::newRow("no address A") << 0 << 0 << qint64(2) << 0 << u"É necessário informar o Endereçamento."_s
                                  << u"NumEdit7"_s;
    QTest::newRow("no address B in band-B mode")
        << 1 << 0 << qint64(2) << 101 << u"É necessário informar o Endereçamento da Banda B"_s << u"edtEnderecoB"_s;
    // Ten received with 1 weighed leaves 9, so 10 heads are refused.
    QTest::newRow("more heads than left")
        << 0 << 0 << qint64(10) << 101
        << u"Operação não permitida! Quantidade de animais informada(10) ultrapassou a quantidade restante do Lote (9), "
           "(Recebidas = 10) - (Pesadas = 1)!"_s
        << u"NumEdit3"_s;
    // Judged as typed, not as the int it does not fit.
    QTest::newRow("more heads than an int holds")
        << 0 << 0 << qint64(3000000000) << 101
        << u"Operação não permitida! Quantidade de animais informada(3000000000) ultrapassou a quantidade restante do "
           "Lote (9), (Recebidas = 10) - (Pesadas = 1)!"_s
        << u"NumEdit3"_s;
    // With heads not counted, the only limit left is 100000 per generation, which 3000000000
    // exceeds.
    QTest::newRow("heads not counted, more than a generation")
        << 0 << 1 << qint64(3000000000) << 101
        << u"Operação não permitida! Quantidade de animais informada(3000000000) ultrapassou o máximo de uma geração "
           "(100000)!"_s
        << u"NumEdit3"_s;
}

void TestGenerationDialog::refusesBeforeWritingAnything()
{
    QFETCH(int, bandaB);
    QFETCH(int, informarMortos);
    QFETCH(qint64, quantidade);
    QFETCH(int, enderecoA);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    prepare(bandaB, true, informarMortos);
    QString focused;
    withDialog([&](QWidget *dialog) {
        fill(dialog, quantidade);
        if (enderecoA)
            enter(dialog, u"NumEdit7"_s, enderecoA);
        // Cleared so that only the messages from OK are compared, not those from leaving entries.
        m_env->dialogs->shown.clear();
        okButton(dialog)->click();
        focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    });
    QCOMPARE(m_env->dialogs->texts(), QStringList{message});
    QCOMPARE(focused, focus);
    // Only the weighing from prepare() remains.
    QCOMPARE(count(), 1.0);
    // Not even the lot's start and end.
    QVERIFY(scalar(u"SELECT DATA_INICIO FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = %1"_s.arg(kLot)).isNull());
}

void TestGenerationDialog::anEntryLeftWithABadCodeSaysSo_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("valueAfter");
    QTest::addColumn<int>("before"); // a good code left first (0: none); its description goes
    QTest::newRow("unknown occurrence")
        << u"NumEdtOcorrencia"_s << 9 << u"Ocorrência Inválida!"_s << u"lblOcorrencia"_s << u"-"_s << 9 << 0;
    QTest::newRow("unknown typification")
        << u"NumEdit6"_s << 9 << u"Tipificação Inválida!"_s << u"Label17"_s << u"-"_s << 9 << 0;
    // Species 2 is inactive: its name appears in the message, and the description label is left
    // empty.
    QTest::newRow("inactive species") << u"NumEdit2"_s << 2
                                      << u"Atenção! Este gênero BÚFALO está inativado no sistema!"_s << u"Label8"_s
                                      << QString() << 2 << 0;
    // An unknown code gets the same message with an empty name, hence the two spaces.
    QTest::newRow("unknown species") << u"NumEdit2"_s << 9 << u"Atenção! Este gênero  está inativado no sistema!"_s
                                     << u"Label8"_s << QString() << 9 << 0;
    QTest::newRow("unknown occurrence after a known one")
        << u"NumEdtOcorrencia"_s << 9 << u"Ocorrência Inválida!"_s << u"lblOcorrencia"_s << u"-"_s << 9 << 1;
    QTest::newRow("unknown typification after a known one")
        << u"NumEdit6"_s << 9 << u"Tipificação Inválida!"_s << u"Label17"_s << u"-"_s << 9 << 1;
    // An address code not on offer is cleared to 0, and its label shows "-".
    QTest::newRow("address not offered")
        << u"NumEdit7"_s << 999 << u"Endereço Inválido!"_s << u"Label19"_s << u"-"_s << 0 << 0;
}

void TestGenerationDialog::anEntryLeftWithABadCodeSaysSo()
{
    QFETCH(QString, entry);
    QFETCH(int, value);
    QFETCH(QString, message);
    QFETCH(QString, label);
    QFETCH(QString, description);
    QFETCH(int, valueAfter);
    QFETCH(int, before);
    prepare(0);
    QString shownLabel;
    QString focused;
    double after = -1;
    withDialog([&](QWidget *dialog) {
        // A valid code entered first sets a description, so the bad code after it must clear that
        // description again.
        if (before != 0)
            enter(dialog, entry, before);
        enter(dialog, entry, value);
        shownLabel = labelText(dialog, label);
        focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        after = numEdit(dialog, entry)->value();
    });
    QCOMPARE(m_env->dialogs->texts(), QStringList{message});
    QCOMPARE(shownLabel, description);
    // Every refusal keeps the focus on the entry that was refused.
    QCOMPARE(focused, entry);
    QCOMPARE(after, double(valueAfter));
}

void TestGenerationDialog::f3SearchesTheOccurrences()
{
    prepare(0);
    insert(u"VELOR_PEC.OCORRENCIA_ABATE"_s, u"ID_OCORRENCIA_ABATE, DESCRICAO"_s, {2, u"ABSCESSO"_s});
    QList<double> listed;
    QString chosen;
    withDialog([&](QWidget *dialog) {
        // Registered before F3 is pressed. It reads the ids the grid lists, picks row 1, and
        // confirms with B_OK.
        whenModal(u"F_PesquisaGlobal5"_s, [&](QWidget *search) {
            auto *grid = search->findChild<DataGrid *>(u"DBGrid1"_s);
            for (int r = 0; r < grid->model()->rowCount(); ++r)
                listed.append(grid->dataModel()->dataSet()->valueAt(r, 0).toDouble());
            grid->setCurrentIndex(grid->model()->index(1, 0));
            QTest::mouseClick(search->findChild<QWidget *>(u"B_OK"_s), Qt::LeftButton);
        });
        TNumEdit *edit = numEdit(dialog, u"NumEdtOcorrencia"_s);
        edit->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(edit, Qt::Key_F3);
        chosen = QString::number(edit->value()) + u" "_s + labelText(dialog, u"lblOcorrencia"_s);
    });
    // Ordered by description.
    QCOMPARE(listed, (QList<double>{2, 1}));
    QCOMPARE(chosen, u"1 CONTUSÃO"_s);
}

void TestGenerationDialog::quantityZeroDisablesOk()
{
    prepare(0);
    bool enabled = true;
    withDialog([&](QWidget *dialog) {
        QVERIFY(okButton(dialog)->isEnabled()); // until an entry is left
        fill(dialog, 0);
        enter(dialog, u"NumEdit7"_s, 101);
        // Leaving the quantity at 0 disables OK, so the click that follows writes nothing.
        enabled = okButton(dialog)->isEnabled();
        okButton(dialog)->click();
    });
    QVERIFY(!enabled);
    QCOMPARE(count(), 1.0);
}

void TestGenerationDialog::aMissingWorkStationStopsRefreshAndGeneration()
{
    prepare(0, false);
    const QString warning = u"Atenção!\rEstação de Trabalho não cadastrada. \n\rRealize o cadastro da Estação antes de "
                            "prosseguir!"_s;
    int warningsOnExit = 0;
    withDialog([&](QWidget *dialog) {
        // Leaving the quantity triggers a refresh that needs the station, which shows the warning
        // once.
        enter(dialog, u"NumEdit3"_s, 2);
        warningsOnExit = int(m_env->dialogs->texts().count(warning));
        m_env->dialogs->shown.clear();
        // setValue does not leave the entry, so no exit check adds a message of its own before OK.
        numEdit(dialog, u"NumEdit7"_s)->setValue(101);
        okButton(dialog)->click();
    });
    QCOMPARE(warningsOnExit, 1);
    // OK shows only the warning and writes nothing.
    QCOMPARE(m_env->dialogs->texts(), QStringList{warning});
    QCOMPARE(m_env->dialogs->shown.first().kind, Dialogs::Kind::Warning);
    QCOMPARE(m_env->dialogs->shown.first().caption, u"Atenção"_s);
    QCOMPARE(count(), 1.0);
}

void TestGenerationDialog::aRefusedAddressKeepsTheHeadsBeforeIt()
{
    prepare(0);
    int listed = 0;
    withDialog([&](QWidget *dialog) {
        fill(dialog, 3);
        // Address 103 holds one piece: the first head takes it and the second is refused.
        enter(dialog, u"NumEdit7"_s, 103);
        okButton(dialog)->click();
        listed = m_window->MainTable->recordCount();
    });
    QCOMPARE(m_env->errors, QStringList{u"Operação não permitida! O Endereço (GANCHO 3) é do tipo Único e já existe uma "
                                        "Carcaça endereçada!"_s});
    // The head written before the refusal is told first.
    QCOMPARE(m_env->dialogs->texts(), QStringList{u"1 cabeça gerada: carcaças 9 a 10"_s});
    // The existing weighing plus the one head written before the refusal; the window lists both.
    QCOMPARE(count(), 2.0);
    QCOMPARE(listed, 2);
}

// The species entry refuses an inactive species and keeps the focus: the search that a click on
// another entry's button asked for does not open, and that entry stays as it was.
void TestGenerationDialog::aRefusedEntryStopsTheSearch()
{
    prepare(0);
    bool searched = false;
    // Polls every 10 ms for the search dialog. If it opens, the timer records it and closes it, so
    // the test cannot hang on it.
    QTimer closeSearch;
    closeSearch.setInterval(10);
    connect(&closeSearch, &QTimer::timeout, this, [&searched] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == u"F_PesquisaGlobal5"_s) {
            searched = true;
            modal->close();
        }
    });
    closeSearch.start();
    QString focused;
    double destino = -1;
    withDialog([&](QWidget *dialog) {
        numEdit(dialog, u"NumEdit2"_s)->setFocus(Qt::TabFocusReason);
        // Species 2 is inactive. The click on SpeedButton4 moves focus away, and the species entry
        // refuses that exit.
        Keyboard::type(u"2"_s);
        QTest::mouseClick(dialog->findChild<FlatSpeedButton *>(u"SpeedButton4"_s), Qt::LeftButton);
        focused = Keyboard::focusedName();
        destino = numEdit(dialog, u"NumEdit4"_s)->value();
    });
    QCOMPARE(m_env->dialogs->texts(), QStringList{u"Atenção! Este gênero BÚFALO está inativado no sistema!"_s});
    QVERIFY(!searched);
    QCOMPARE(focused, u"NumEdit2"_s);
    // The destination behind SpeedButton4 keeps its 0 because no search opened.
    QCOMPARE(destino, 0.0);
}

void TestGenerationDialog::focusOrder_data()
{
    QTest::addColumn<int>("bandaB");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("one destination and one address")
        << 0 << QStringList{u"NumEdit2"_s, u"NumEdit3"_s, u"NumEdit4"_s, u"NumEdit6"_s, u"NumEdit5"_s,
                            u"NumEdtOcorrencia"_s, u"NumEdit7"_s, u"NumEdit2"_s};
    QTest::newRow("band B: each half its destination and address")
        << 1 << QStringList{u"NumEdit2"_s, u"NumEdit3"_s, u"NumEdit4"_s, u"edtTipificacaoB"_s, u"NumEdit6"_s,
                            u"NumEdit5"_s, u"NumEdtOcorrencia"_s, u"NumEdit7"_s, u"edtEnderecoB"_s, u"NumEdit2"_s};
}

// Enter and Tab walk the entries as the screen shows them, top to bottom.
void TestGenerationDialog::focusOrder()
{
    QFETCH(int, bandaB);
    QFETCH(QStringList, order);
    prepare(bandaB);
    QStringList byEnter, byTab;
    withDialog([&](QWidget *dialog) {
        TNumEdit *first = numEdit(dialog, u"NumEdit2"_s);
        // order.size() - 1 steps, because order also lists the entry the walk starts from.
        byEnter = Keyboard::focusWalk(first, Qt::Key_Return, int(order.size()) - 1);
        byTab = Keyboard::focusWalk(first, Qt::Key_Tab, int(order.size()) - 1);
    });
    // Walking through empty entries must not raise any refusal.
    QCOMPARE(m_env->dialogs->texts(), QStringList());
    QCOMPARE(byEnter, order);
    QCOMPARE(byTab, order);
}

void TestGenerationDialog::acceleratorsAreUnique_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("bandaB");
    // Three languages times two band modes gives six rows.
    for (const auto &[language, name] : {std::pair{1, "Portuguese"}, std::pair{2, "Spanish"}, std::pair{3, "English"}}) {
        for (int bandaB : {0, 1})
            QTest::newRow(qPrintable(QString::fromLatin1(name) + u", band B "_s + QString::number(bandaB)))
                << language << bandaB;
    }
}

void TestGenerationDialog::acceleratorsAreUnique()
{
    QFETCH(int, language);
    QFETCH(int, bandaB);
    prepare(bandaB);
    // Restores language 1 even when a failed comparison returns early, so later tests see
    // Portuguese.
    const auto restore = qScopeGuard([] { DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1); });
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(language);
    // The sentinel value makes the final comparison fail if the dialog never opens.
    QStringList duplicates{u"not read"_s};
    QString title;
    withDialog([&](QWidget *dialog) {
        title = dialog->windowTitle();
        duplicates = Keyboard::duplicateAccelerators(dialog);
    });
    // The title differs from the Portuguese one in exactly the other languages, which shows that
    // the language switch took effect.
    QCOMPARE(title == u"Carcaça Pesagem - Gerar"_s, language == 1);
    QCOMPARE(duplicates.join(u"; "_s), QString());
}

// Generates main(), which runs every slot of the class.
QTEST_MAIN(TestGenerationDialog)
#include "tst_generation_dialog.moc"
