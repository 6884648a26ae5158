// The import configuration dialog opened with the carcass weighing window's button, on both
// engines: its controls on the company's record, the exit checks as the user meets them, saving,
// discarding, and the field layout written row by row.
#include "ImportConfigFixture.h"

#include "Keyboard.h"

#include "carcass/importing/FileProblem.h"
#include "carcass/importing/ImportFileCheck.h"
#include "carcass/importing/ImportSettings.h"
#include "carcass/importing/TF_CarcacaPesagemConfigurar.h"
#include "carcass/importing/WeighingFileReader.h"
#include "carcass/window/TF_CarcacaPesagem.h"
#include "forms/FlatSpeedButton.h"
#include "platform/BandedHeaderView.h"
#include "platform/DataGrid.h"
#include "platform/db/Query.h"
#include "platform/db/SqlDialect.h"
#include "platform/LanguageDispatcher.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace WindowFixture;
using ImportConfigFixture::stored;
using ImportConfigFixture::storedLayout;

namespace {

// Finds the button by object name and clicks it.
void click(QWidget *dialog, const QString &button)
{
    dialog->findChild<FlatSpeedButton *>(button)->click();
}

// The layout grid's position columns as shown: field number, first, last, and the "Posição" band.
QList<bool> positionColumnsShown(QWidget *dialog)
{
    // Shown means not hidden in the grid; the band's visibility comes from the banded header, not
    // from the grid.
    auto *grid = dialog->findChild<DataGrid *>(u"cxGrid1"_s);
    auto *header = dialog->findChild<BandedHeaderView *>(u"cxGrid1DBBandedTableView1"_s);
    return {!grid->isColumnHidden(TF_CarcacaPesagemConfigurar::ColPosicaoCsv),
            !grid->isColumnHidden(TF_CarcacaPesagemConfigurar::ColPosicaoInicial),
            !grid->isColumnHidden(TF_CarcacaPesagemConfigurar::ColPosicaoFinal),
            header->isBandVisible(TF_CarcacaPesagemConfigurar::PosicaoBand)};
}

// Fixed width shows the first and last positions under the band; semicolon files show only the
// field number; with no format, nothing is shown.
const QList<bool> fixedColumns{false, true, true, true};
const QList<bool> csvColumns{true, false, false, false};
const QList<bool> noColumns{false, false, false, false};

} // namespace

class TestImportConfigDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void showsTheCompanysConfiguration();
    void formatSwitchSwapsThePositionColumns_data();
    void formatSwitchSwapsThePositionColumns();
    void exitChecks_data();
    void exitChecks();
    void refusedCodeStopsSavingAndWarningsDoNot();
    void savesTheRecord();
    void addressesOfTheWindowsCompany_data();
    void addressesOfTheWindowsCompany();
    void layoutTickSurvivesLeavingWithoutSaving();
    void refusedLayoutRowIsDropped();
    void searchResultPassesTheExitCheck();
    void companyWithoutConfiguration();
    void lockedWithoutTheUpdateRight();
    void aRefusedCodeStopsTheClickThatLeftIt_data();
    void aRefusedCodeStopsTheClickThatLeftIt();
    void focusOrder();
    void acceleratorsAreUnique_data();
    void acceleratorsAreUnique();
    void fieldNamesAsTheFileCheckTellsThem_data();
    void fieldNamesAsTheFileCheckTellsThem();

private:
    // Clicks "&Configurar Importação" and runs `steps` while the dialog is up.
    void configure(std::function<void(QWidget *dialog)> steps);
    // The window's configuration record (the dialog's MainTable).
    Query *record() const { return m_window->Q_ImportacaoCarcaca; }

    // Built once for the test case and reset in init(), so each test starts from an empty database
    // with the reference rows.
    std::unique_ptr<Environment> m_env;
    // Opened by configure() or by the test itself, and dropped in cleanup(), so each test gets a
    // fresh window.
    std::unique_ptr<TF_CarcacaPesagem> m_window;
};

void TestImportConfigDialog::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    m_env = std::make_unique<Environment>();
    // The window's configure button then opens the real dialog rather than some other runner.
    TF_CarcacaPesagem::setDialogRunner(TF_CarcacaPesagem::DialogKind::Configurar, &TF_CarcacaPesagemConfigurar::run);
}

void TestImportConfigDialog::init()
{
    m_env->reset();
    // The configuration itself is not added here, because companyWithoutConfiguration needs a
    // company without one.
    reference();
}

void TestImportConfigDialog::cleanup()
{
    m_window.reset();
}

void TestImportConfigDialog::cleanupTestCase()
{
    m_env.reset();
}

// The steps run inside the dialog, and results are gathered into the caller's variables and
// compared after it closes. A QCOMPARE inside the steps only leaves the lambda, so modalStepsRan()
// is what catches steps that never ran.
void TestImportConfigDialog::configure(std::function<void(QWidget *dialog)> steps)
{
    if (!m_window)
        m_window = openWindow();
    // The steps must be registered before the click that opens the dialog.
    whenModal(u"F_CarcacaPesagemConfigurar"_s, steps);
    m_window->bConfigurarImportacao->click();
    QVERIFY(modalStepsRan());
}

void TestImportConfigDialog::showsTheCompanysConfiguration()
{
    // Configuration 1 uses format "B", has the head count checked and has every default filled.
    ImportConfigFixture::configuration();
    QStringList texts;
    QList<bool> state;
    configure([&](QWidget *dialog) {
        QCOMPARE(dialog->windowTitle(), u"Carcaça Pesagem - Configurar"_s);
        QCOMPARE(QApplication::focusWidget(), lineEdit(dialog, u"DBEditGenero"_s));
        QCOMPARE(dialog->findChild<QTabWidget *>(u"PageControl1"_s)->currentIndex(), 0);
        // B_Novo stays hidden; radio item 0 is the fixed-width format stored as "B", and the check
        // box reflects VALIDAR_QUANTIDADE_CABECAS = 1.
        state << dialog->findChild<FlatSpeedButton *>(u"B_Novo"_s)->isVisible()
              << dialog->findChild<QRadioButton *>(u"cxDBRadioGroup1Item0"_s)->isChecked()
              << dialog->findChild<QCheckBox *>(u"DBCheckBox1"_s)->isChecked();
        for (const QString &name : {u"DBTextGenero"_s, u"DBTextDestino"_s, u"DBTextTipificacao"_s, u"DBTextQualidade"_s,
                                    u"DBEditIdade"_s, u"DBTextIdade"_s, u"DBTextEndereco"_s, u"DBTextFornecedor"_s,
                                    u"DBEditIdadeRebaixa"_s, u"DBTextIdadeRebaixa"_s, u"DBEdit2Text"_s,
                                    u"DBEditEspecieMachoRebaixaText"_s})
            texts << lineEdit(dialog, name)->text();
        // The layout rows of this configuration, in their file order.
        auto *grid = dialog->findChild<DataGrid *>(u"cxGrid1"_s);
        // All three layout rows of the configuration are shown, row 2 of them being the
        // not-imported "Peso 1".
        QCOMPARE(grid->model()->rowCount(), 3);
        QCOMPARE(cell(grid, 1, u"NOME_CAMPO"_s), u"Peso 1"_s);
        // The field name column cannot be edited; only positions and the tick can.
        QVERIFY(!(grid->model()->flags(grid->model()->index(0, TF_CarcacaPesagemConfigurar::ColCampo))
                  & Qt::ItemIsEditable));
        dialog->close();
    });
    QCOMPARE(state, (QList<bool>{false, true, true}));
    // Each code shows its description, and ages show their code, not their id: id 11 shows "1" and
    // id 12 shows "2". The female and male destinations show VACA (3) and TOURO (4).
    QCOMPARE(texts, (QStringList{u"BOI"_s, u"ABATE NORMAL"_s, u"INTEIRA"_s, u"PRIMEIRA"_s, u"1"_s, u"ATÉ 12 MESES"_s,
                                 u"C1-A"_s, u"BALANÇAS SUL LTDA"_s, u"2"_s, u"ATÉ 24 MESES"_s, u"VACA"_s, u"TOURO"_s}));
    // Closing with nothing changed asks no question.
    QVERIFY(m_env->dialogs->shown.isEmpty());
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
}

void TestImportConfigDialog::formatSwitchSwapsThePositionColumns_data()
{
    QTest::addColumn<QVariant>("formato");
    QTest::addColumn<QList<bool>>("shown");
    QTest::newRow("fixed width") << QVariant(u"B"_s) << fixedColumns;
    QTest::newRow("semicolons") << QVariant(u"C"_s) << csvColumns;
    // A null format checks neither radio item, so no position column is shown until one is
    // clicked.
    QTest::newRow("none") << QVariant() << noColumns;
}

void TestImportConfigDialog::formatSwitchSwapsThePositionColumns()
{
    QFETCH(QVariant, formato);
    QFETCH(QList<bool>, shown);
    ImportConfigFixture::configuration(formato);
    QList<QList<bool>> seen;
    QStringList written;
    configure([&](QWidget *dialog) {
        seen << positionColumnsShown(dialog);
        // Clicking the semicolon item writes "C" into the record at once, and the columns switch
        // in the same step.
        QTest::mouseClick(dialog->findChild<QRadioButton *>(u"cxDBRadioGroup1Item1"_s), Qt::LeftButton);
        seen << positionColumnsShown(dialog);
        written << record()->asString(u"FORMATO_ARQUIVO"_s);
        QTest::mouseClick(dialog->findChild<QRadioButton *>(u"cxDBRadioGroup1Item0"_s), Qt::LeftButton);
        seen << positionColumnsShown(dialog);
        written << record()->asString(u"FORMATO_ARQUIVO"_s);
        // Answers "No" to the save question that the changed format raises on closing.
        m_env->dialogs->answers = {Dialogs::No};
        dialog->close();
    });
    QCOMPARE(seen, (QList<QList<bool>>{shown, csvColumns, fixedColumns}));
    QCOMPARE(written, (QStringList{u"C"_s, u"B"_s}));
    // Not saved: the stored format is as before.
    QCOMPARE(stored(u"FORMATO_ARQUIVO"_s).toString(), formato.toString());
}

void TestImportConfigDialog::exitChecks_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("focusBack");
    // The expectations are: the message shown (empty means only the save question), whether focus
    // comes back to the edit, the description afterwards, and the record value the check leaves.
    QTest::addColumn<QString>("description"); // the description text beside the edit
    QTest::addColumn<QString>("shown");       // what it shows afterwards
    QTest::addColumn<QString>("field");       // a stored column the check sets
    QTest::addColumn<QVariant>("value");

    const QString inactive = u"Atenção! Este gênero BÚFALO está inativado no sistema!"_s;
    QTest::newRow("inactive default species") << u"DBEditGenero"_s << u"2"_s << inactive << true << u"DBTextGenero"_s
                                              << QString() << u"ID_ESPECIE_PADRAO"_s << QVariant(2.0);
    QTest::newRow("inactive male destination") << u"DBEditEspecieMachoRebaixa"_s << u"2"_s << inactive << true
                                               << u"DBEditEspecieMachoRebaixaText"_s << QString() << u"ID_ESPECIE_MACHO"_s
                                               << QVariant(2.0);
    QTest::newRow("unknown female origin")
        << u"DBEdit2"_s << u"9"_s << u"Atenção! Gênero não Localizado!"_s << true << u"DBEdit2Text"_s
        << QString() << u"ID_ESPECIE_FEMEA_REC_IDADE"_s << QVariant(9.0);
    QTest::newRow("species 0 is empty") << u"DBEditGenero"_s << u"0"_s << QString() << false << u"DBTextGenero"_s
                                        << QString() << u"ID_ESPECIE_PADRAO"_s << QVariant(0.0);
    // An unknown age code is refused and also clears the stored age id from 11 to null.
    QTest::newRow("unknown age clears its id")
        << u"DBEditIdade"_s << u"77"_s << u"Atenção! Idade não localizada no sistema!"_s << true << u"DBTextIdade"_s
        << QString() << u"ID_IDADE_PADRAO"_s << QVariant();
    QTest::newRow("unknown downgrade age clears its id")
        << u"DBEditIdadeRebaixa"_s << u"77"_s << u"Atenção! Idade não localizada no sistema!"_s << true
        << u"DBTextIdadeRebaixa"_s << QString() << u"ID_IDADE"_s << QVariant();
    // Code 2 stores id 12 and shows its description.
    QTest::newRow("age typed as its code") << u"DBEditIdade"_s << u"2"_s << QString() << false << u"DBTextIdade"_s
                                           << u"ATÉ 24 MESES"_s << u"ID_IDADE_PADRAO"_s << QVariant(12.0);
    QTest::newRow("age 0 is empty") << u"DBEditIdade"_s << u"0"_s << QString() << false << u"DBTextIdade"_s
                                    << QString() << u"ID_IDADE_PADRAO"_s << QVariant();
    // An unknown supplier or destination is kept, with no message, no focus back and no
    // description.
    QTest::newRow("unknown supplier, silently") << u"DBEditFornecedor"_s << u"999"_s << QString() << false
                                                << u"DBTextFornecedor"_s << QString() << u"CODIGO_FORNECEDOR"_s << QVariant(999.0);
    QTest::newRow("unknown destination, silently") << u"DBEditDestino"_s << u"77"_s << QString() << false
                                                   << u"DBTextDestino"_s << QString() << u"ID_TIPIFICACAO_GADO_PADRAO"_s
                                                   << QVariant(77.0);
    QTest::newRow("unknown typification") << u"DBEditTipificacao"_s << u"8"_s << u"Tipificação Inválida!"_s << true
                                          << u"DBTextTipificacao"_s << QString() << u"ID_TIPIFICACAO_CARCACA_PADRAO"_s
                                          << QVariant(8.0);
    // Address 11 belongs to company 2, so it is warned; it still takes focus back, shows "-" and
    // clears the id.
    QTest::newRow("another company's address") << u"DBEditEndereco"_s << u"11"_s << u"Endereço Inválido!"_s << true
                                                << u"DBTextEndereco"_s << u"-"_s << u"ID_ENDERECO_PADRAO"_s << QVariant();
    QTest::newRow("address") << u"DBEditEndereco"_s << u"15"_s << QString() << false << u"DBTextEndereco"_s
                             << u"SEQ-A"_s << u"ID_ENDERECO_PADRAO"_s << QVariant(15.0);
}

void TestImportConfigDialog::exitChecks()
{
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(bool, focusBack);
    QFETCH(QString, description);
    QFETCH(QString, shown);
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    ImportConfigFixture::configuration();
    // "?" placeholders make a run whose steps never ran fail the comparisons, instead of matching
    // empty expectations.
    QString descriptionShown = u"?"_s;
    QVariant valueSet = u"?"_s;
    bool focusedBack = false;
    configure([&](QWidget *dialog) {
        // Edits other than the species may sit on the third tab, which must be current before they
        // can be typed into.
        if (edit != u"DBEditGenero"_s && edit.startsWith(u"DBEdit"_s) && !lineEdit(dialog, edit)->isVisible()) {
            auto *pages = dialog->findChild<QTabWidget *>(u"PageControl1"_s);
            pages->setCurrentIndex(2);
        }
        retype(dialog, edit, text);
        // Lets the exit check that runs as focus leaves the edit finish before focus and values
        // are read.
        QTest::qWait(0);
        focusedBack = QApplication::focusWidget() == lineEdit(dialog, edit);
        descriptionShown = lineEdit(dialog, description)->text();
        valueSet = record()->value(field);
        // Leaving without saving: correct the refused code first, then discard.
        if (focusedBack)
            retype(dialog, edit, QString());
        m_env->dialogs->answers = {Dialogs::No};
        dialog->close();
    });
    // Without a check message, the first dialog is the save question asked on closing; with one,
    // the check's message comes first.
    QCOMPARE(m_env->dialogs->texts().value(0), message.isEmpty() ? u"Dados alterados. Deseja gravar o registro?"_s : message);
    if (!message.isEmpty())
        QCOMPARE(m_env->dialogs->shown.first().kind, Dialogs::Kind::Information);
    QCOMPARE(focusedBack, focusBack);
    QCOMPARE(descriptionShown, shown);
    QCOMPARE(valueSet, value);
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
}

void TestImportConfigDialog::refusedCodeStopsSavingAndWarningsDoNot()
{
    ImportConfigFixture::configuration();
    bool openAfterRefusal = false;
    bool closedAfterWarning = false;
    configure([&](QWidget *dialog) {
        // Species 2 is inactive: leaving the edit shows the first message and keeps focus there.
        retype(dialog, u"DBEditGenero"_s, u"2"_s);
        // "&Grava" checks the focused edit again and is abandoned.
        click(dialog, u"B_Grava"_s);
        openAfterRefusal = dialog->isVisible();
        retype(dialog, u"DBEditGenero"_s, u"3"_s);
        // An address warning lets the save go on, without the address.
        lineEdit(dialog, u"DBEditEndereco"_s)->setFocus(Qt::OtherFocusReason);
        lineEdit(dialog, u"DBEditEndereco"_s)->selectAll();
        // Address 14 is in a type X chamber; it is typed without leaving the edit, so only the
        // save checks it.
        QTest::keyClicks(lineEdit(dialog, u"DBEditEndereco"_s), u"14"_s);
        click(dialog, u"B_Grava"_s);
        closedAfterWarning = !dialog->isVisible();
    });
    const QString inactive = u"Atenção! Este gênero BÚFALO está inativado no sistema!"_s;
    // The inactive species message appears twice, once on leaving the edit and once on the save,
    // followed by the single address warning.
    QCOMPARE(m_env->dialogs->texts(), (QStringList{inactive, inactive, u"Endereço Inválido!"_s}));
    QVERIFY(openAfterRefusal);
    QVERIFY(closedAfterWarning);
    QCOMPARE(stored(u"ID_ESPECIE_PADRAO"_s).toInt(), 3);
    // The save went on after the warning, and the warned address was stored as null.
    QVERIFY(stored(u"ID_ENDERECO_PADRAO"_s).isNull());
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
}

void TestImportConfigDialog::savesTheRecord()
{
    ImportConfigFixture::configuration();
    configure([&](QWidget *dialog) {
        QTest::mouseClick(dialog->findChild<QRadioButton *>(u"cxDBRadioGroup1Item1"_s), Qt::LeftButton);
        auto *check = dialog->findChild<QCheckBox *>(u"DBCheckBox1"_s);
        // The click lands 6 pixels in from the left, on the box itself, which unticks the head
        // count check.
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
        retype(dialog, u"DBEditIdade"_s, u"2"_s);
        // Tab index 2 holds the downgrade fields: months below, the downgrade age and the male
        // months and species.
        dialog->findChild<QTabWidget *>(u"PageControl1"_s)->setCurrentIndex(2);
        retype(dialog, u"DBEdit1"_s, u"20"_s);
        // Downgrade age code 1 is stored as id 11.
        retype(dialog, u"DBEditIdadeRebaixa"_s, u"1"_s);
        retype(dialog, u"DBEdit5"_s, u"40"_s);
        // The focused edit is checked by "&Grava" itself.
        QLineEdit *macho = lineEdit(dialog, u"DBEditEspecieMachoRebaixa"_s);
        // The male species is typed without leaving the edit, so the save's own check of the
        // focused edit is what stores it.
        macho->setFocus(Qt::OtherFocusReason);
        macho->selectAll();
        QTest::keyClicks(macho, u"1"_s);
        click(dialog, u"B_Grava"_s);
    });
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
    QVERIFY(m_env->dialogs->shown.isEmpty());
    // Each typed value reaches its column: format C, the check unticked, age code 2 as id 12, 20
    // and 40 months, age code 1 as id 11, and male species 1.
    QCOMPARE(stored(u"FORMATO_ARQUIVO"_s).toString(), u"C"_s);
    QCOMPARE(stored(u"VALIDAR_QUANTIDADE_CABECAS"_s).toInt(), 0);
    QCOMPARE(stored(u"ID_IDADE_PADRAO"_s).toInt(), 12);
    QCOMPARE(stored(u"IDADE_MESES_ABAIXO"_s).toInt(), 20);
    QCOMPARE(stored(u"ID_IDADE"_s).toInt(), 11);
    QCOMPARE(stored(u"MACHO_MESES_ACIMA"_s).toInt(), 40);
    QCOMPARE(stored(u"ID_ESPECIE_MACHO"_s).toInt(), 1);
    QCOMPARE(stored(u"CODIGO_EMPRESA"_s).toInt(), 1);
    QVERIFY(!record()->isEditing());
}

// The window works on company 02 while the session stays on company 1: the dialog reads, checks
// and writes company 2's configuration, with company 2's addresses.
void TestImportConfigDialog::addressesOfTheWindowsCompany_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QVariant>("storedAfter");
    QTest::newRow("company 2's address") << u"11"_s << QString() << QVariant(11.0);
    QTest::newRow("company 1's address") << u"10"_s << u"Endereço Inválido!"_s << QVariant();
}

void TestImportConfigDialog::addressesOfTheWindowsCompany()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QVariant, storedAfter);
    ImportConfigFixture::configuration();
    // Company 2 gets a configuration of its own, with only the id, the company and the format
    // filled.
    insert(u"VELOR_PEC.IMPORTACAO_CARCACA"_s, u"ID_IMPORTACAO_CARCACA, CODIGO_EMPRESA, FORMATO_ARQUIVO"_s,
           {2, 2, u"B"_s});
    m_window = openWindow();
    // Shift+Tab moves back at most five times, until the company selector has focus; Down then
    // selects the next company, and the window's company becomes 2.
    for (int i = 0; i < 5 && Keyboard::focusedName() != u"DBLookupComboBox1"_s; ++i)
        Keyboard::type(u"<S-Tab>"_s);
    Keyboard::type(u"<Down>"_s);
    QCOMPARE(m_window->codigoEmpresa(), 2.0);
    QString shown;
    configure([&](QWidget *dialog) {
        // The dialog opens configuration 2, the one that belongs to the window's company, not the
        // session's.
        QCOMPARE(record()->asDouble(u"ID_IMPORTACAO_CARCACA"_s), 2.0);
        retype(dialog, u"DBEditEndereco"_s, typed);
        shown = lineEdit(dialog, u"DBTextEndereco"_s)->text();
        click(dialog, u"B_Grava"_s);
    });
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
    QCOMPARE(m_env->dialogs->texts(), message.isEmpty() ? QStringList{} : QStringList{message});
    // Address 11 shows company 2's description; company 1's address 10 is warned and shows "-".
    QCOMPARE(shown, message.isEmpty() ? u"OUTRA EMPRESA"_s : u"-"_s);
    const auto column = [](int id, const QString &name) {
        return scalar(u"SELECT %1 FROM VELOR_PEC.IMPORTACAO_CARCACA WHERE ID_IMPORTACAO_CARCACA = %2"_s.arg(name).arg(id));
    };
    QCOMPARE(column(2, u"ID_ENDERECO_PADRAO"_s).isNull(), storedAfter.isNull());
    if (!storedAfter.isNull())
        QCOMPARE(column(2, u"ID_ENDERECO_PADRAO"_s).toDouble(), storedAfter.toDouble());
    // Company 1's configuration is not touched.
    QCOMPARE(column(1, u"ID_ENDERECO_PADRAO"_s).toDouble(), 10.0);
}

void TestImportConfigDialog::layoutTickSurvivesLeavingWithoutSaving()
{
    ImportConfigFixture::configuration();
    configure([&](QWidget *dialog) {
        retype(dialog, u"DBEditGenero"_s, u"3"_s);
        auto *pages = dialog->findChild<QTabWidget *>(u"PageControl1"_s);
        pages->setCurrentIndex(1);
        auto *grid = dialog->findChild<DataGrid *>(u"cxGrid1"_s);
        // Row "Peso 1" (not imported) is ticked; then a position of row "Gênero" is being typed.
        const QRect tick = grid->visualRect(grid->model()->index(1, TF_CarcacaPesagemConfigurar::ColImportar));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, tick.center());
        // Moving the current cell to another row posts the ticked row, so it is written before any
        // save.
        grid->setCurrentIndex(grid->model()->index(2, TF_CarcacaPesagemConfigurar::ColPosicaoInicial));
        QCOMPARE(storedLayout(2, u"IMPORTAR"_s).toInt(), 1); // written on leaving the row
        // This row, index 2 and layout id 3, is left in edit with final position 14.
        grid->model()->setData(grid->model()->index(2, TF_CarcacaPesagemConfigurar::ColPosicaoFinal), 14.0);
        m_env->dialogs->answers = {Dialogs::No};
        dialog->close();
    });
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
    QCOMPARE(m_env->dialogs->texts(), QStringList{u"Dados alterados. Deseja gravar o registro?"_s});
    // Answering "No" discards only the configuration record; the layout rows stay as posted,
    // including the row that was in edit when the dialog closed.
    QCOMPARE(storedLayout(2, u"IMPORTAR"_s).toInt(), 1);
    QCOMPARE(storedLayout(3, u"POSICAO_FINAL"_s).toInt(), 14); // the row in edit was posted on closing
    QCOMPARE(storedLayout(1, u"IMPORTAR"_s).toInt(), 1);
    // The typed species 3 was discarded: both the stored row and the window's record are back to
    // species 1.
    QCOMPARE(stored(u"ID_ESPECIE_PADRAO"_s).toInt(), 1);
    QVERIFY(!record()->isEditing());
    QCOMPARE(record()->asDouble(u"ID_ESPECIE_PADRAO"_s), 1.0);
}

void TestImportConfigDialog::refusedLayoutRowIsDropped()
{
    ImportConfigFixture::configuration();
    QString shownAfter;
    configure([&](QWidget *dialog) {
        dialog->findChild<QTabWidget *>(u"PageControl1"_s)->setCurrentIndex(1);
        auto *grid = dialog->findChild<DataGrid *>(u"cxGrid1"_s);
        grid->setCurrentIndex(grid->model()->index(0, TF_CarcacaPesagemConfigurar::ColPosicaoInicial));
        // Row 0 (layout id 1) is changed to 6 but not yet posted.
        grid->model()->setData(grid->model()->index(0, TF_CarcacaPesagemConfigurar::ColPosicaoFinal), 6.0);
        // Meanwhile another station changed that row: the write is refused.
        atOtherStation(u"UPDATE VELOR_PEC.IMPORTACAO_CARCACA_CAMPOS SET POSICAO_FINAL = 5 "
                       "WHERE ID_IMPORTACAO_CARCACA_CAMPOS = 1"_s);
        // Leaving the row posts it, and that write finds the row changed by the other station.
        grid->setCurrentIndex(grid->model()->index(1, TF_CarcacaPesagemConfigurar::ColPosicaoInicial));
        shownAfter = cell(grid, 0, u"POSICAO_FINAL"_s);
        dialog->close();
    });
    QCOMPARE(m_env->errors.size(), 1);
    QVERIFY2(m_env->errors.first().startsWith(u"Atenção! Este registro foi alterado ou excluído em outra estação."_s),
             qPrintable(m_env->errors.first()));
    QCOMPARE(storedLayout(1, u"POSICAO_FINAL"_s).toInt(), 5);
    // The refused change is gone from the grid too: nothing waits to be written later.
    QCOMPARE(shownAfter, u"4"_s);
}

void TestImportConfigDialog::searchResultPassesTheExitCheck()
{
    ImportConfigFixture::configuration();
    QList<double> listed;
    QStringList after;
    configure([&](QWidget *dialog) {
        // The age search answers a code; its exit check stores the class's id.
        whenModal(u"F_PesquisaGlobal5"_s, [&](QWidget *search) {
            auto *grid = search->findChild<DataGrid *>(u"DBGrid1"_s);
            for (int r = 0; r < grid->model()->rowCount(); ++r) {
                // The search answers a code in its first column; row code 2 is selected, and the
                // exit check turns it into id 12.
                if (grid->dataModel()->dataSet()->valueAt(r, 0).toDouble() == 2)
                    grid->setCurrentIndex(grid->model()->index(r, 0));
            }
            QTest::mouseClick(search->findChild<QWidget *>(u"B_OK"_s), Qt::LeftButton);
        });
        // F3 on the age edit opens the search registered just above.
        QTest::keyClick(lineEdit(dialog, u"DBEditIdade"_s), Qt::Key_F3);
        after << lineEdit(dialog, u"DBEditIdade"_s)->text() << lineEdit(dialog, u"DBTextIdade"_s)->text()
              << record()->asString(u"ID_IDADE_PADRAO"_s);
        // The address search lists the session company's usable addresses only.
        whenModal(u"F_PesquisaGlobal5"_s, [&](QWidget *search) {
            auto *grid = search->findChild<DataGrid *>(u"DBGrid1"_s);
            for (int r = 0; r < grid->model()->rowCount(); ++r)
                listed << grid->dataModel()->dataSet()->valueAt(r, 0).toDouble();
            // The first listed address is 15, because of storage order, so SEQ-A becomes the
            // description.
            grid->setCurrentIndex(grid->model()->index(0, 0));
            QTest::mouseClick(search->findChild<QWidget *>(u"B_OK"_s), Qt::LeftButton);
        });
        click(dialog, u"bendereco"_s);
        after << lineEdit(dialog, u"DBEditEndereco"_s)->text() << lineEdit(dialog, u"DBTextEndereco"_s)->text();
        // Focus returns to the address edit after the search button closes the search.
        QCOMPARE(dialog->focusWidget(), lineEdit(dialog, u"DBEditEndereco"_s));
        m_env->dialogs->answers = {Dialogs::No};
        dialog->close();
    });
    QCOMPARE(after, (QStringList{u"2"_s, u"ATÉ 24 MESES"_s, u"12"_s, u"15"_s, u"SEQ-A"_s}));
    QCOMPARE(listed, (QList<double>{15, 10}));
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
}

void TestImportConfigDialog::companyWithoutConfiguration()
{
    // Company 1 has no configuration record: the button says why, and no dialog opens.
    m_window = openWindow();
    m_window->bConfigurarImportacao->click();
    // No configuration 1 exists, so the button shows the message and opens no dialog.
    QCOMPARE(m_env->dialogs->texts(), QStringList{TF_CarcacaPesagemConfigurar::noConfigurationMessage()});
    QVERIFY(!m_window->findChild<TF_CarcacaPesagemConfigurar *>());
    // Clicking the button does not create a configuration record.
    QCOMPARE(scalar(u"SELECT COUNT(*) FROM VELOR_PEC.IMPORTACAO_CARCACA"_s).toInt(), 0);
}

void TestImportConfigDialog::lockedWithoutTheUpdateRight()
{
    ImportConfigFixture::configuration();
    // Reads the database user name through the dialect's own SQL, so the right row applies on
    // either engine.
    const QString user = scalar(u"SELECT %1 FROM DUAL"_s.arg(SqlDialect::of(m_env->db).databaseUser())).toString();
    // NO_UPDATE = 1 for this user, while insert and delete stay allowed.
    insert(u"VELOR.USUARIO_DIREITO"_s, u"USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE"_s, {user, 0, 1, 0});
    QList<bool> enabled;
    bool closed = false;
    configure([&](QWidget *dialog) {
        enabled << dialog->findChild<FlatSpeedButton *>(u"B_Grava"_s)->isEnabled();
        dialog->findChild<QTabWidget *>(u"PageControl1"_s)->setCurrentIndex(1);
        auto *grid = dialog->findChild<DataGrid *>(u"cxGrid1"_s);
        enabled << !grid->isReadOnly();
        const QRect tick = grid->visualRect(grid->model()->index(1, TF_CarcacaPesagemConfigurar::ColImportar));
        // Neither the tick nor the retyped species may change anything, because the grid is
        // read-only and the save is disabled.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, tick.center());
        dialog->findChild<QTabWidget *>(u"PageControl1"_s)->setCurrentIndex(0);
        retype(dialog, u"DBEditGenero"_s, u"3"_s);
        dialog->close();
        // The dialog closes without asking, because nothing counts as changed.
        closed = !dialog->isVisible();
    });
    QCOMPARE(enabled, (QList<bool>{false, false}));
    QVERIFY(closed);
    // Nothing asked and nothing written; the window's record is left as it was read.
    QVERIFY(m_env->dialogs->shown.isEmpty());
    // Layout id 2 keeps IMPORTAR 0, so the tick was not written.
    QCOMPARE(storedLayout(2, u"IMPORTAR"_s).toInt(), 0);
    QCOMPARE(stored(u"ID_ESPECIE_PADRAO"_s).toInt(), 1);
    QVERIFY(!record()->isEditing());
    QCOMPARE(record()->asDouble(u"ID_ESPECIE_PADRAO"_s), 1.0);
}

void TestImportConfigDialog::aRefusedCodeStopsTheClickThatLeftIt_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("the format radio group") << u"cxDBRadioGroup1Item1"_s;
    QTest::newRow("the check box") << u"DBCheckBox1"_s;
    QTest::newRow("the tab of the field layout") << u"PageControl1"_s;
}

// The species typed is refused as the focus leaves it for a click elsewhere: the message, the
// focus back on the species, and the click does nothing.
void TestImportConfigDialog::aRefusedCodeStopsTheClickThatLeftIt()
{
    QFETCH(QString, target);
    ImportConfigFixture::configuration();
    QString focused;
    QList<int> state;
    QList<int> before;
    configure([&](QWidget *dialog) {
        auto *csv = dialog->findChild<QRadioButton *>(u"cxDBRadioGroup1Item1"_s);
        auto *check = dialog->findChild<QCheckBox *>(u"DBCheckBox1"_s);
        auto *pages = dialog->findChild<QTabWidget *>(u"PageControl1"_s);
        // Takes the CSV radio, the check box and the tab index as integers, so the states before
        // and after can be compared as one list.
        const auto read = [&] { return QList<int>{csv->isChecked(), check->isChecked(), pages->currentIndex()}; };
        before = read();
        QLineEdit *genero = lineEdit(dialog, u"DBEditGenero"_s);
        genero->setFocus(Qt::TabFocusReason);
        genero->selectAll();
        // Types through Keyboard rather than retype, so focus leaves the edit only through the
        // click that follows.
        Keyboard::type(u"2"_s);
        // The check box is clicked on its box, and the tab bar on the centre of tab 1.
        if (target == u"DBCheckBox1"_s)
            QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
        else if (target == u"PageControl1"_s)
            QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(1).center());
        else
            QTest::mouseClick(csv, Qt::LeftButton);
        focused = Keyboard::focusedName();
        state = read();
        // A valid species 3 lets focus leave, so the dialog can close after answering "No".
        retype(dialog, u"DBEditGenero"_s, u"3"_s);
        m_env->dialogs->answers = {Dialogs::No};
        dialog->close();
    });
    QCOMPARE(m_env->dialogs->texts().value(0), u"Atenção! Este gênero BÚFALO está inativado no sistema!"_s);
    QCOMPARE(focused, u"DBEditGenero"_s);
    QCOMPARE(state, before);
    // The refused click never reached the format, so "B" stays stored.
    QCOMPARE(stored(u"FORMATO_ARQUIVO"_s).toString(), u"B"_s);
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
}

// Enter and Tab go down the defaults in screen order, then round to the format, the check box
// and the tabs.
void TestImportConfigDialog::focusOrder()
{
    ImportConfigFixture::configuration();
    QStringList byEnter, byTab;
    configure([&](QWidget *dialog) {
        QLineEdit *first = lineEdit(dialog, u"DBEditGenero"_s);
        // Ten moves from the species edit; the list holds the start plus each widget reached, and
        // wraps back to the species.
        byEnter = Keyboard::focusWalk(first, Qt::Key_Return, 10);
        byTab = Keyboard::focusWalk(first, Qt::Key_Tab, 10);
        dialog->close();
    });
    const QStringList order{u"DBEditGenero"_s, u"DBEditDestino"_s, u"DBEditTipificacao"_s, u"DBEditQualidade"_s,
                            u"DBEditIdade"_s, u"DBEditEndereco"_s, u"DBEditFornecedor"_s, u"cxDBRadioGroup1Item0"_s,
                            u"DBCheckBox1"_s, u"PageControl1"_s, u"DBEditGenero"_s};
    QCOMPARE(byEnter, order);
    QCOMPARE(byTab, order);
    // Walking past valid codes runs each exit check without a message.
    QVERIFY2(m_env->dialogs->shown.isEmpty(), qPrintable(m_env->dialogs->texts().join(u'\n')));
}

void TestImportConfigDialog::acceleratorsAreUnique_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Portuguese") << 1;
    QTest::newRow("Spanish") << 2;
    QTest::newRow("English") << 3;
}

void TestImportConfigDialog::acceleratorsAreUnique()
{
    QFETCH(int, language);
    ImportConfigFixture::configuration();
    // Language 1 comes back even when a comparison leaves the test early.
    const auto restore = qScopeGuard([] { DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1); });
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(language);
    // "not read" makes the test fail if the steps never ran.
    QStringList duplicates{u"not read"_s};
    QString title;
    configure([&](QWidget *dialog) {
        title = dialog->windowTitle();
        duplicates = Keyboard::duplicateAccelerators(dialog);
        dialog->close();
    });
    // Only Portuguese keeps the original title; the other languages translate it.
    QCOMPARE(title == u"Carcaça Pesagem - Configurar"_s, language == 1);
    QCOMPARE(duplicates.join(u"; "_s), QString());
}

void TestImportConfigDialog::fieldNamesAsTheFileCheckTellsThem_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("genero");
    QTest::newRow("Portuguese") << 1 << u"Gênero"_s;
    QTest::newRow("Spanish") << 2 << u"Especie"_s;
    QTest::newRow("English") << 3 << u"Species"_s;
}

void TestImportConfigDialog::fieldNamesAsTheFileCheckTellsThem()
{
    QFETCH(int, language);
    QFETCH(QString, genero);
    ImportConfigFixture::configuration();
    const auto restore = qScopeGuard([] { DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1); });
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(language);
    QStringList shown;
    configure([&](QWidget *dialog) {
        dialog->findChild<QTabWidget *>(u"PageControl1"_s)->setCurrentIndex(1);
        auto *grid = dialog->findChild<DataGrid *>(u"cxGrid1"_s);
        // Field names are read as shown in the grid, in the active language.
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            shown << cell(grid, row, u"NOME_CAMPO"_s);
        // "Peso 1" ticked and posted, then the record saved: the rows keep their stored names.
        const QRect tick = grid->visualRect(grid->model()->index(1, TF_CarcacaPesagemConfigurar::ColImportar));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, tick.center());
        // The save keeps the stored names in Portuguese and writes the tick of "Peso 1".
        click(dialog, u"B_Grava"_s);
    });
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
    QCOMPARE(shown.value(2), genero);
    const QStringList names{u"Sequência Abate"_s, u"Peso 1"_s, u"Gênero"_s};
    for (int id = 1; id <= 3; ++id)
        QCOMPARE(storedLayout(id, u"NOME_CAMPO"_s).toString(), names.at(id - 1));
    QCOMPARE(storedLayout(2, u"IMPORTAR"_s).toInt(), 1);

    // The saved layout read as an import reads it, with a species code that has no mapping: the
    // check list names the field as the grid does.
    const ImportSettings settings = ImportSettings::load(m_env->db, 1);
    QCOMPARE(settings.layout.fields.size(), 3);
    // Every translation throws, so the first coded field read fails.
    const WeighingFileReader reader(settings.layout, settings.defaults, {}, [](WeighingFileReader::Coded, const QString &) -> QVariant {
        throw UserError(u"sem de para"_s);
    });
    TCarcacaPesagem record;
    try {
        // Twelve columns fill the fixed slots 1-4, 5-10 and 11-12, which puts "07" in the species
        // slot.
        reader.read(u"000112345 07"_s, 1, record);
        QFAIL("a species without a mapping was read");
    } catch (const FileProblem &problem) {
        // The problem names the field as the grid showed it in the active language, and the check
        // list line wraps that name in brackets.
        QCOMPARE(problem.field(), shown.value(2));
        const QString listed = ImportFileCheck::line({problem.field(), problem.detail(), problem.lines()});
        QVERIFY2(listed.contains(u"[%1]"_s.arg(genero)), qPrintable(listed));
    }
}

QTEST_MAIN(TestImportConfigDialog)
#include "tst_importconfigdialog.moc"
