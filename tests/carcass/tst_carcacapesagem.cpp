// The carcass weighing window driven through its widgets, on both engines.
#include "WindowFixture.h"

#include "Keyboard.h"
#include "TestDatabase.h"

#include "carcass/common/LotLock.h"
#include "carcass/window/TF_CarcacaPesagem.h"
#include "forms/FlatSpeedButton.h"
#include "forms/TF_Listagem5.h"
#include "forms/TNumEdit.h"
#include "platform/DataGrid.h"
#include "platform/db/LockWait.h"
#include "platform/db/Query.h"
#include "platform/db/StatementCounter.h"
#include "platform/db/Transaction.h"
#include "platform/Errors.h"
#include "platform/LanguageDispatcher.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace WindowFixture;

namespace {

// Returns nullptr after a warning that names the class and the object when no such child exists.
template<typename T>
T *child(QObject *parent, const QString &name)
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        qWarning("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return found;
}

FlatSpeedButton *button(QObject *window, const QString &name)
{
    return child<FlatSpeedButton>(window, name);
}

QString labelText(QObject *window, const QString &name)
{
    // A missing label reads as an empty string.
    QLabel *label = child<QLabel>(window, name);
    return label ? label->text() : QString();
}

int columnOf(DataGrid *grid, const QString &field)
{
    // The column of the field in the grid's data model, used both for model indexes and for header
    // sections.
    return grid->dataModel()->columnOfField(field);
}

// Types `text` into the grid cell as a user does: the first key opens the editor, Tab commits
// it (and moves on to the next cell of the row, which keeps the row in edit).
void typeIntoCell(DataGrid *grid, int row, const QString &field, const QString &text)
{
    grid->setFocus(Qt::OtherFocusReason);
    grid->setCurrentIndex(grid->model()->index(row, columnOf(grid, field)));
    // The first key opens the cell editor; the rest go to the editor, which has the focus.
    QTest::keyClicks(grid, text.left(1));
    // The focus has left the grid only if the first key opened a cell editor, which this checks
    // before typing the rest.
    QWidget *editor = QApplication::focusWidget();
    QVERIFY(editor && editor != grid);
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Tab);
}

QVariant weighingValue(int id, const QString &column)
{
    // Reads the stored value straight from the database, so it shows what was written, not what
    // the window holds.
    return scalar(u"SELECT %1 FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_CARCACA_PESAGEM = %2"_s.arg(column).arg(id));
}

} // namespace

// Each slot drives the window through its widgets and checks both what it shows and what the
// database holds.
class TestCarcacaPesagem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs initTestCase once before all slots, init before each slot, and cleanupTestCase
    // once at the end.
    void initTestCase();
    void init();
    void cleanupTestCase();

    void opensOnTheSessionCompanyAndToday_data();
    void opensOnTheSessionCompanyAndToday();
    void toolbarByRole();
    void loadsAnOpenLot();
    void destinoBColumn_data();
    void destinoBColumn();
    void listingOfTheGridWithSideB();
    void lotSheetNeedsALot();
    void csvExportOfTheGrid();
    void refusedLots_data();
    void refusedLots();
    void lotSearchListsTheDateAndCompany();
    void classBoundsThroughTheGrid_data();
    void classBoundsThroughTheGrid();
    void weightWithoutClassStaysInEdit();
    void refusedCorrectionCanBeDiscarded_data();
    void refusedCorrectionCanBeDiscarded();
    void importedLots_data();
    void importedLots();
    void closedLots_data();
    void closedLots();
    void totalsCountHiddenWeighings();
    void lotWithoutWeighingsHasBlankTotals();
    void undoImport_data();
    void undoImport();
    void dialogButtons_data();
    void dialogButtons();
    void dialogsWriteAPendingCorrectionFirst_data();
    void dialogsWriteAPendingCorrectionFirst();
    void aLoadRefusedByACorrectionKeepsItsLot_data();
    void aLoadRefusedByACorrectionKeepsItsLot();
    void closeAndReleaseWithoutDeadAnimalCounts();
    void closingDeclinedChangesNothing();
    void closingALotHeldElsewhere();
    void closingQuartersByConfiguration_data();
    void closingQuartersByConfiguration();
    void lotReleasedForInvoicingStaysClosed();
    void closeWithDeadAnimalCounts();
    void lotStateChangedAtAnotherStation_data();
    void lotStateChangedAtAnotherStation();
    void correctionIntoALotClosedElsewhere();
    void correctionOfAWeighingChangedElsewhere_data();
    void correctionOfAWeighingChangedElsewhere();
    void deadAnimalCountsRefusedKeepTheLotOpen();
    void deadAnimalCountsAtTheKeyboard_data();
    void deadAnimalCountsAtTheKeyboard();
    void deadAnimalCountsFilledAskBeforeLeaving_data();
    void deadAnimalCountsFilledAskBeforeLeaving();
    void deleteAWeighing_data();
    void deleteAWeighing();
    void newFromTheMenuIsRefused();
    void sortsByAClickedTitle_data();
    void sortsByAClickedTitle();
    void sortingWritesAPendingCorrectionFirst_data();
    void sortingWritesAPendingCorrectionFirst();
    void keyboardJourney();
    void focusAfterALoad_data();
    void focusAfterALoad();
    void refusedCorrectionKeepsTheCursorOnItsRow();
    void toolbarButtonWritesTheCellBeingTyped();
    void focusOrder();
    void acceleratorsAreUnique_data();
    void acceleratorsAreUnique();
    void statementsToLoadALot();
    void closingTheWindowWritesAPendingWeight();
    void lostServerDoesNotTrapTheOperator();
    void checksForTheGenerationDialog();
    void translated_data();
    void translated();

private:
    // The reference rows, open lot 1 of today with `weighings`, and a window showing it.
    std::unique_ptr<TF_CarcacaPesagem> openLot(const QList<Weighing> &weighings);

    // Built once in initTestCase and destroyed in cleanupTestCase, so the data module and the
    // dialogs outlive every test, while init's reset gives each test a fresh database.
    std::unique_ptr<Environment> m_env;
};

std::unique_ptr<TF_CarcacaPesagem> TestCarcacaPesagem::openLot(const QList<Weighing> &weighings)
{
    reference();
    lot(1, m_env->today);
    for (const Weighing &w : weighings)
        weighing(w);
    auto window = openWindow();
    typeLot(*window, 1);
    return window;
}

void TestCarcacaPesagem::initTestCase()
{
    // Both settings are made before the Environment exists, so they cover every test. The locale
    // supplies the comma decimal separator that the expected texts use.
    TestDatabase::refuseStatementsOutsideTheirTransaction();
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    m_env = std::make_unique<Environment>();
}

void TestCarcacaPesagem::init()
{
    m_env->reset();
    // Every runner is cleared, so a runner installed by one test does not serve the next. Without
    // a runner the buttons show their fallback message (see dialogButtons).
    for (auto kind : {TF_CarcacaPesagem::DialogKind::Gerar, TF_CarcacaPesagem::DialogKind::Importar,
                      TF_CarcacaPesagem::DialogKind::Configurar})
        TF_CarcacaPesagem::setDialogRunner(kind, {});
}

void TestCarcacaPesagem::cleanupTestCase()
{
    m_env.reset();
}

void TestCarcacaPesagem::opensOnTheSessionCompanyAndToday_data()
{
    QTest::addColumn<int>("sessionCompany");
    QTest::addColumn<QString>("comboText");
    QTest::addColumn<double>("selected");
    QTest::newRow("company 1") << 1 << u"01 - FRIGORÍFICO UM"_s << 1.0;
    QTest::newRow("company 2") << 2 << u"02 - FRIGORÍFICO DOIS"_s << 2.0;
    // Not in the list: the combo box stays empty, the companies query on its first row.
    QTest::newRow("unknown company") << 9 << QString() << 1.0;
}

void TestCarcacaPesagem::opensOnTheSessionCompanyAndToday()
{
    QFETCH(int, sessionCompany);
    QFETCH(QString, comboText);
    QFETCH(double, selected);
    // Reset again with this row's company, replacing the one init set.
    m_env->reset(sessionCompany);
    reference();
    auto w = openWindow();
    QVERIFY(m_env->errors.isEmpty());
    // The title and the captions are checked in Portuguese, the default language.
    QCOMPARE(w->windowTitle(), u"Carcaça Pesagem"_s);
    auto *combo = child<QComboBox>(w.get(), u"DBLookupComboBox1"_s);
    QVERIFY(combo);
    // Both reference companies are listed whatever the session company is.
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->currentText(), comboText);
    QCOMPARE(w->codigoEmpresa(), selected);
    // The slaughter date and the start time both open on the server's date, which reset read into
    // today.
    QCOMPARE(child<QDateEdit>(w.get(), u"edtDataAbate"_s)->date(), m_env->today);
    QCOMPARE(w->horarioInicio().date(), m_env->today);
    // The lot edit starts at 0 and the grid has no rows.
    QCOMPARE(child<TNumEdit>(w.get(), u"NumEdit1"_s)->value(), 0.0);
    auto *grid = child<DataGrid>(w.get(), u"DBGrid1"_s);
    QCOMPARE(grid->model()->rowCount(), 0);
    // No lot is loaded, so the close button is disabled.
    QCOMPARE(button(w.get(), u"SpeedButton3"_s)->text(), u"&Encerrar"_s);
    QVERIFY(!button(w.get(), u"SpeedButton3"_s)->isEnabled());
    QCOMPARE(button(w.get(), u"bImportarCarcaca"_s)->text(), u"&Importar Carcaças"_s);
    // No totals are shown before a lot is loaded.
    QVERIFY(labelText(w.get(), u"lblTotalCabecas"_s).isEmpty());
    QVERIFY(!w->nomeTerminal.isEmpty());
}

void TestCarcacaPesagem::toolbarByRole()
{
    reference();
    auto w = openWindow();
    QVERIFY(button(w.get(), u"B_Novo"_s)->isHidden());
    // The menu's "&Novo" follows the insert right (it is refused later, see newFromTheMenuIsRefused).
    QVERIFY(w->findChild<QAction *>(u"Novo1"_s)->isEnabled());
    // The menu's Altera1 is disabled, and Filtro1 and Imprime1 are hidden, alongside the hidden
    // toolbar buttons.
    QVERIFY(!w->findChild<QAction *>(u"Altera1"_s)->isEnabled());
    QVERIFY(!w->findChild<QAction *>(u"Filtro1"_s)->isVisible());
    QVERIFY(!w->findChild<QAction *>(u"Imprime1"_s)->isVisible());
    QVERIFY(button(w.get(), u"B_Altera"_s)->isHidden());
    QVERIFY(!button(w.get(), u"B_Altera"_s)->isEnabled());
    QVERIFY(button(w.get(), u"B_Filtro"_s)->isHidden());
    QVERIFY(button(w.get(), u"B_Print"_s)->isHidden());
    QCOMPARE(button(w.get(), u"B_Exclui"_s)->text(), u"E&xclui"_s);
    QCOMPARE(button(w.get(), u"B_Localiza"_s)->text(), u"&Localiza"_s);
    QCOMPARE(button(w.get(), u"bGerarCarcacas"_s)->text(), u"&Gerar Carcaças"_s);
    QCOMPARE(button(w.get(), u"bConfigurarImportacao"_s)->text(), u"&Configurar Importação"_s);
    // The window's own buttons follow "&Sair", in this order, and their captions fit.
    const QStringList order{u"B_Sair"_s, u"SpeedButton3"_s, u"bGerarCarcacas"_s, u"bImportarCarcaca"_s,
                            u"bConfigurarImportacao"_s};
    // previous starts at −1, so the first button needs only a non-negative x; each later one must
    // lie to the right of the one before.
    int previous = -1;
    for (const QString &name : order) {
        FlatSpeedButton *b = button(w.get(), name);
        QVERIFY2(b->x() > previous, qPrintable(name));
        QVERIFY2(b->captionFits(), qPrintable(name));
        previous = b->x();
    }
}

void TestCarcacaPesagem::loadsAnOpenLot()
{
    // The Weighing fields in order are id, lote, peso1, peso2, especie, classe, tipificacao,
    // tipificacaoB. Weighing 2 is 1234.5 + 0.25 in class 103, and weighing 3 has side B on
    // destination 2.
    auto w = openLot({{1, 1, 131.4, 130.9}, {2, 1, 1234.5, 0.25, 1, 103}, {3, 1, 90.0, 91.0, 1, 101, 1, 2}});
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
    QVERIFY(m_env->dialogs->shown.isEmpty());

    auto *grid = child<DataGrid>(w.get(), u"DBGrid1"_s);
    QCOMPARE(grid->model()->rowCount(), 3);
    const QStringList titles{u"Gênero"_s, u"Número"_s, u"Peso1"_s, u"Número"_s, u"Peso2"_s,
                             u"Total"_s,  u"Destino"_s, u"Destino B"_s, u"Qualidade"_s, u"Classificação"_s};
    QCOMPARE(grid->model()->columnCount(), titles.size());
    for (int i = 0; i < titles.size(); ++i)
        QCOMPARE(grid->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString(), titles.at(i));

    QCOMPARE(cell(grid, 0, u"DESCRICAO_ESPECIE"_s), u"BOI"_s);
    QCOMPARE(cell(grid, 0, u"CARCACA1"_s), u"001"_s);
    QCOMPARE(cell(grid, 0, u"CARCACA2"_s), u"002"_s);
    // Values follow the Brazilian locale: 131.4 shows as 131,40 and 1234.5 as 1.234,50. Row 0's
    // total is 131.4 + 130.9 = 262,30.
    QCOMPARE(cell(grid, 0, u"PESO1"_s), u"131,40"_s);
    QCOMPARE(cell(grid, 0, u"TOTAL"_s), u"262,30"_s);
    QCOMPARE(cell(grid, 1, u"PESO1"_s), u"1.234,50"_s);
    QCOMPARE(cell(grid, 1, u"DESCRICAO_CLASSIFICACAO"_s), u"PESADO"_s);
    QCOMPARE(cell(grid, 0, u"DESCRICAO_TIPIFICACAO"_s), u"ABATE NORMAL"_s);
    QCOMPARE(cell(grid, 0, u"DESCRICAO_QUALIDADE"_s), u"PRIMEIRA"_s);
    QCOMPARE(cell(grid, 2, u"DESCRICAO_DESTINO_B"_s), u"DESOSSA"_s);
    // Row 0 has no side B, so its description is empty.
    QVERIFY(cell(grid, 0, u"DESCRICAO_DESTINO_B"_s).isEmpty());

    // Only the weights can be edited, and they stand out.
    const QModelIndex peso1 = grid->model()->index(0, columnOf(grid, u"PESO1"_s));
    QVERIFY(grid->model()->flags(peso1) & Qt::ItemIsEditable);
    QVERIFY(grid->model()->flags(grid->model()->index(0, columnOf(grid, u"PESO2"_s))) & Qt::ItemIsEditable);
    for (const QString &f : {u"DESCRICAO_ESPECIE"_s, u"CARCACA1"_s, u"TOTAL"_s, u"DESCRICAO_CLASSIFICACAO"_s,
                             u"DESCRICAO_DESTINO_B"_s})
        QVERIFY2(!(grid->model()->flags(grid->model()->index(0, columnOf(grid, f))) & Qt::ItemIsEditable),
                 qPrintable(f));
    // The editable weight cells are bold and have a background; the first column has no
    // background.
    QVERIFY(grid->model()->data(peso1, Qt::FontRole).value<QFont>().bold());
    QVERIFY(grid->model()->data(peso1, Qt::BackgroundRole).isValid());
    QVERIFY(!grid->model()->data(grid->model()->index(0, 0), Qt::BackgroundRole).isValid());

    QCOMPARE(button(w.get(), u"SpeedButton3"_s)->text(), u"&Encerrar"_s);
    QVERIFY(button(w.get(), u"SpeedButton3"_s)->isEnabled());
    // An open lot keeps the grid writable and the close button enabled.
    QVERIFY(!grid->isReadOnly());
    // Totals over the three weighings are 262.3 + 1234.75 + 181 = 1678.05 kg. The average of
    // 559.35 shows as 559,00, rounded to a whole number.
    QCOMPARE(labelText(w.get(), u"lblTotalCabecas"_s), u"3"_s);
    QCOMPARE(labelText(w.get(), u"lblPesoTotal"_s), u"1.678,05"_s);
    QCOMPARE(labelText(w.get(), u"lblMediaPeso"_s), u"559,00"_s);
    QCOMPARE(w->Q_loteAbate->asString(u"NOME_PECUARISTA"_s), u"1 - JOÃO PECUARISTA"_s);
    QCOMPARE(w->Q_loteAbate->asDateTime(u"DATA"_s).date(), m_env->today);
    // QTDE_PESADAS counts the three weighings, and TOTAL_RECEBIDAS is the 10 heads of the receipt
    // item.
    QCOMPARE(w->MainTable->asDouble(u"QTDE_PESADAS"_s), 3.0);
    QCOMPARE(w->MainTable->asDouble(u"TOTAL_RECEBIDAS"_s), 10.0);
}

void TestCarcacaPesagem::destinoBColumn_data()
{
    QTest::addColumn<int>("banda");
    QTest::addColumn<bool>("shown");
    // The flag is read as zero against non-zero, so 2 shows the column just as 1 does.
    QTest::newRow("off") << 0 << false;
    QTest::newRow("on") << 1 << true;
    QTest::newRow("any other value") << 2 << true;
}

void TestCarcacaPesagem::destinoBColumn()
{
    QFETCH(int, banda);
    QFETCH(bool, shown);
    Reference r;
    r.utilizaDesclassificacaoBanda = banda;
    reference(r);
    lot(1, m_env->today);
    weighing({1, 1, 100.0, 100.0, 1, 101, 1, 2});
    auto w = openWindow();
    typeLot(*w, 1);
    auto *grid = child<DataGrid>(w.get(), u"DBGrid1"_s);
    // The column is hidden exactly when the flag is 0.
    QCOMPARE(!grid->isColumnHidden(columnOf(grid, u"DESCRICAO_DESTINO_B"_s)), shown);
}

// The grid with side B is wider than a portrait page: its listing turns the page, and side B's
// column is printed. The PDF stays in VELOR_REPORT_DIR when that names a folder, for a look.
void TestCarcacaPesagem::listingOfTheGridWithSideB()
{
    Reference r;
    r.utilizaDesclassificacaoBanda = 1;
    reference(r);
    lot(1, m_env->today);
    // Twelve weighings with side B, with first weights from 96 to 107.
    for (int id = 1; id <= 12; ++id)
        weighing({id, 1, 95.0 + id, 101.5, 1, 101, 1, 2});
    auto w = openWindow();
    typeLot(*w, 1);
    auto *grid = child<DataGrid>(w.get(), u"DBGrid1"_s);
    QVERIFY(!grid->isColumnHidden(columnOf(grid, u"DESCRICAO_DESTINO_B"_s)));

    TF_Listagem5 listing;
    listing.CriaRelatorio(grid);
    QCOMPARE(listing.orientation(), QPageLayout::Landscape);
    QStringList fields;
    // The report's detail items name the fields in print order, so the species column must come
    // first.
    for (const ReportItem &item : listing.detail.items())
        fields.append(item.field);
    QVERIFY2(fields.contains(u"DESCRICAO_DESTINO_B"_s), qPrintable(fields.join(u',')));
    QCOMPARE(fields.first(), u"DESCRICAO_ESPECIE"_s);

    const QTemporaryDir scratch;
    const QString dir = qEnvironmentVariable("VELOR_REPORT_DIR");
    // The file name carries the database engine, so runs on both engines keep separate PDFs.
    // Without VELOR_REPORT_DIR the file goes to a temporary folder that is removed at the end of
    // the scope.
    const QString file = (dir.isEmpty() ? scratch.path() : dir) + u"/carcass_grid_side_b_"_s + TestDatabase::engine()
                         + u".pdf"_s;
    QVERIFY(listing.savePdf(file));
    QVERIFY(QFileInfo(file).size() > 0);
}

void TestCarcacaPesagem::lotSheetNeedsALot()
{
    reference();
    auto w = openWindow();
    // Neither the sheet nor the spreadsheet file of no lot: no file is asked for.
    m_env->dialogs->files = {QDir::temp().filePath(u"no-lot.csv"_s)};
    for (const QString &name : {u"bFichaLote"_s, u"bExportarCsv"_s}) {
        m_env->dialogs->shown.clear();
        button(w.get(), name)->click();
        // Each button shows the lot warning itself, before any file dialog.
        QCOMPARE(m_env->dialogs->texts(), QStringList{u"Atenção! Lote não selecionado!"_s});
        QCOMPARE(m_env->dialogs->shown.first().kind, Dialogs::Kind::Warning);
    }
    // One file was queued. Had either button asked for a file, the queue would have shrunk, so a
    // size of 1 shows that neither did.
    QCOMPARE(m_env->dialogs->files.size(), 1);
    QVERIFY(!QFile::exists(QDir::temp().filePath(u"no-lot.csv"_s)));
}

// The file comes from the save dialog: written whole, refused with the reason, or not at all
// when the operator cancels.
void TestCarcacaPesagem::csvExportOfTheGrid()
{
    reference();
    lot(1, m_env->today);
    weighing({1, 1, 100.5, 101.25, 1, 101, 1, 2});
    weighing({2, 1, 98.0, 99.0, 1, 101, 1, 2});
    auto w = openWindow();
    typeLot(*w, 1);
    const QTemporaryDir scratch;
    // Typed without an extension: ".csv" is added, and the operator told where the file went.
    const QString path = scratch.filePath(u"lot.csv"_s);
    // The first click takes the path with no extension, and the second a path whose folder does
    // not exist. The third click finds the queue empty, which the inline comment below calls a
    // cancel.
    m_env->dialogs->files = {scratch.filePath(u"lot"_s), scratch.filePath(u"missing/lot.csv"_s)};
    auto *exportButton = button(w.get(), u"bExportarCsv"_s);
    exportButton->click();
    // The path in the message is absolute, with native separators.
    QCOMPARE(m_env->dialogs->texts(),
             QStringList{u"Arquivo gravado em %1."_s.arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()))});
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The file must start with the UTF-8 byte order mark, which is skipped before the rows are
    // split on CRLF.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList rows = QString::fromUtf8(bytes.mid(3)).split(u"\r\n"_s, Qt::SkipEmptyParts);
    // A header and two weighings give three rows; the separator is a semicolon.
    QCOMPARE(rows.size(), 3);
    // The columns the grid shows: this company does not use side B, whose column is hidden.
    QCOMPARE(rows.first(), u"Gênero;Número;Peso1;Número;Peso2;Total;Destino;Qualidade;Classificação"_s);

    // The folder of the second queued path does not exist, so the write fails, and the message
    // starts with the failure text.
    exportButton->click();
    QCOMPARE(m_env->dialogs->texts().size(), 2);
    QVERIFY2(m_env->dialogs->texts().last().startsWith(u"Não foi possível gravar o arquivo "_s),
             qPrintable(m_env->dialogs->texts().last()));
    exportButton->click(); // cancelled: no file queued
    QCOMPARE(m_env->dialogs->texts().size(), 2);
}

void TestCarcacaPesagem::refusedLots_data()
{
    QTest::addColumn<int>("daysAgo");
    QTest::addColumn<int>("pen");
    QTest::addColumn<QString>("message");
    // A lot dated yesterday is not found for today's slaughter date. A lot of today with no pen
    // row is found but refused because it has not been scheduled.
    QTest::newRow("another date") << 1 << 10 << u"Lote não encontrado, para a data de abate informada!"_s;
    QTest::newRow("no pen assignment") << 0 << 0
                                       << u"Operação não permitida!\nÉ necessário fazer a escala de abate antes da "
                                          "pesagem."_s;
}

void TestCarcacaPesagem::refusedLots()
{
    QFETCH(int, daysAgo);
    QFETCH(int, pen);
    QFETCH(QString, message);
    reference();
    lot(5, m_env->today.addDays(-daysAgo), pen);
    weighing({1, 5});
    auto w = openWindow();
    typeLot(*w, 5);
    // Both refusals are warnings with exactly the row's text.
    QCOMPARE(m_env->dialogs->texts(), QStringList{message});
    QCOMPARE(m_env->dialogs->shown.first().kind, Dialogs::Kind::Warning);
    auto *edit = child<TNumEdit>(w.get(), u"NumEdit1"_s);
    // After a refusal, both the text and the value of the lot edit are cleared, and no weighings
    // are shown.
    QVERIFY(edit->text().isEmpty());
    QCOMPARE(edit->value(), 0.0);
    QCOMPARE(child<DataGrid>(w.get(), u"DBGrid1"_s)->model()->rowCount(), 0);
    QVERIFY(m_env->errors.isEmpty());
    // The user types the lot again where it was refused.
    QTRY_VERIFY(edit->hasFocus());
}

void TestCarcacaPesagem::lotSearchListsTheDateAndCompany()
{
    reference();
    // Lots 1 (today, 6 heads) and 3 (yesterday) belong to company 1, and lot 4 of today to company
    // 2. Only lot 1 matches both the date and the session company.
    lot(1, m_env->today, 6);
    lot(3, m_env->today.addDays(-1), 4);
    // A lot of the same day for company 2.
    insert(u"VELOR_PEC.ORDEM_COMPRA_GADO"_s, u"ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA, ID_ENTIDADE_PROPRIETARIO"_s,
           {2, 2, 1});
    insert(u"VELOR_PEC.RECEBIMENTO_GADO"_s, u"ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, ID_ENTIDADE_PROPRIETARIO"_s,
           {2, 2, 1});
    insert(u"VELOR_PEC.ITEM_RECEBIMENTO_GADO"_s, u"ID_ITEM_RECEBIMENTO_GADO, ID_RECEBIMENTO_GADO, QUANTIDADE"_s,
           {2, 2, 7});
    // Lot 4 is built by hand because lot() always uses purchase order 1 of company 1.
    insert(u"VELOR_PEC.LOTE_ABATE"_s, u"ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, NUMERO_LOTE, SEQUENCIA, DATA"_s,
           {4, 2, 4, 1, m_env->today});
    insert(u"VELOR_PEC.LOTE_ABATE_CURRAL"_s, u"ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE, ID_ITEM_RECEBIMENTO_GADO, QUANTIDADE"_s,
           {4, 4, 2, 7});
    weighing({1, 1});
    auto w = openWindow();

    QList<double> listed;
    QStringList columns;
    // Armed before the click because the search dialog is modal and the steps run inside its loop.
    // They record the headers and rows, choose the first row and press B_OK.
    whenModal(u"F_PesquisaGlobal5"_s, [&](QWidget *modal) {
        auto *grid = child<DataGrid>(modal, u"DBGrid1"_s);
        QVERIFY(grid);
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            columns.append(grid->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        // The data set's first field of each listed row is collected.
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            listed.append(grid->dataModel()->dataSet()->valueAt(r, 0).toDouble());
        grid->setCurrentIndex(grid->model()->index(0, 0));
        // A real mouse click on B_OK closes the search and hands the chosen lot back to the
        // window, which loads it.
        QTest::mouseClick(child<QWidget>(modal, u"B_OK"_s), Qt::LeftButton);
    });
    button(w.get(), u"SpeedButton1"_s)->click();
    // modalStepsRan shows that the search dialog did appear; without it, the lists would simply
    // stay empty.
    QVERIFY(modalStepsRan());
    QCOMPARE(columns, (QStringList{u"Número"_s, u"Ordem Compra"_s, u"Lote"_s, u"Sequência"_s, u"Cabeças"_s,
                                   u"Pecuarista"_s}));
    // Only lot 1 is listed: lot 3 has another date and lot 4 another company.
    QCOMPARE(listed, QList<double>{1});
    QCOMPARE(child<TNumEdit>(w.get(), u"NumEdit1"_s)->value(), 1.0);
    QCOMPARE(child<DataGrid>(w.get(), u"DBGrid1"_s)->model()->rowCount(), 1);
    QVERIFY(m_env->errors.isEmpty());
}

void TestCarcacaPesagem::classBoundsThroughTheGrid_data()
{
    QTest::addColumn<int>("usaDesconto");
    QTest::addColumn<QString>("peso1");
    QTest::addColumn<QString>("peso2");
    QTest::addColumn<int>("classe");
    QTest::addColumn<QString>("descricao");
    // The weights are typed with a comma for decimals, and the class follows from PESO1 + PESO2:
    // 120 + 80 = 200 is LEVE, 120 + 80.01 = 200.01 is MÉDIO, and 150 + 150 = 300 is still MÉDIO.
    QTest::newRow("upper bound of LEVE") << 0 << u"120"_s << u"80"_s << 101 << u"LEVE"_s;
    QTest::newRow("lower bound of MÉDIO") << 0 << u"120"_s << u"80,01"_s << 102 << u"MÉDIO"_s;
    QTest::newRow("upper bound of MÉDIO") << 0 << u"150"_s << u"150"_s << 102 << u"MÉDIO"_s;
    // 0.005 + 0.005 = 0.01, the lowest bound of LEVE.
    QTest::newRow("lowest bound") << 0 << u"0,005"_s << u"0,005"_s << 101 << u"LEVE"_s;
    // 204 kg less 2 % is 199.92 kg: classified as LEVE only with the discount on.
    QTest::newRow("discount on") << 1 << u"102"_s << u"102"_s << 101 << u"LEVE"_s;
    QTest::newRow("discount off") << 0 << u"102"_s << u"102"_s << 102 << u"MÉDIO"_s;
}

void TestCarcacaPesagem::classBoundsThroughTheGrid()
{
    QFETCH(int, usaDesconto);
    QFETCH(QString, peso1);
    QFETCH(QString, peso2);
    QFETCH(int, classe);
    QFETCH(QString, descricao);
    Reference r;
    r.utilizaDescontoDefaultPreco = usaDesconto;
    // The 2 % is stored in PERCENTUAL_DESCONTO_PESO in every row; only usaDesconto decides whether
    // the classification uses it.
    r.percDescontoAcertoPreco = 2;
    reference(r);
    lot(1, m_env->today);
    // Weighing 1 starts in class 103 so that the reclassification shows, and weighing 2 gives the
    // grid a row to move to.
    weighing({1, 1, 10.0, 10.0, 1, 103});
    weighing({2, 1, 10.0, 10.0, 1, 101});
    auto w = openWindow();
    typeLot(*w, 1);
    auto *grid = child<DataGrid>(w.get(), u"DBGrid1"_s);
    typeIntoCell(grid, 0, u"PESO1"_s, peso1);
    typeIntoCell(grid, 0, u"PESO2"_s, peso2);
    // After both Tab commits, the row is still in edit and nothing is written.
    QVERIFY(w->MainTable->isEditing());
    // Leaving the row posts it: reclassified and written at once.
    grid->setCurrentIndex(grid->model()->index(1, 0));
    QVERIFY2(m_env->dialogs->shown.isEmpty(), qPrintable(m_env->dialogs->texts().join(u'\n')));
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
    QVERIFY(!w->MainTable->isEditing());
    QCOMPARE(weighingValue(1, u"ID_CLASSIFICACAO_PESAGEM"_s).toInt(), classe);
    QCOMPARE(weighingValue(1, u"PERCENTUAL_DESCONTO_PESO"_s).toDouble(), 2.0);
    // The expected weights are parsed in the locale set in initTestCase, so "80,01" reads as
    // 80.01.
    const double expected1 = QLocale().toDouble(peso1);
    const double expected2 = QLocale().toDouble(peso2);
    QCOMPARE(weighingValue(1, u"PESO1"_s).toDouble(), expected1);
    QCOMPARE(weighingValue(1, u"PESO2"_s).toDouble(), expected2);
    // The grid shows the new class's description.
    QCOMPARE(cell(grid, 0, u"DESCRICAO_CLASSIFICACAO"_s), descricao);
    // The data set's TOTAL is the sum of the two typed weights. The Q_Total check below adds
    // weighing 2's 10 + 10 kg.
    QCOMPARE(w->MainTable->valueAt(0, w->MainTable->fieldIndex(u"TOTAL"_s)).toDouble(), expected1 + expected2);
    // The totals follow the scroll.
    QCOMPARE(w->Q_Total->asDouble(u"PESO_TOTAL"_s), expected1 + expected2 + 20);
}

void TestCarcacaPesagem::weightWithoutClassStaysInEdit()
{
    auto w = openLot({{1, 1, 10.0, 10.0}, {2, 1, 10.0, 10.0}});
    auto *grid = child<DataGrid>(w.get(), u"DBGrid1"_s);
    // 600 + 10 = 610 kg is above every company 1 class, the highest of which ends at 500.
    typeIntoCell(grid, 0, u"PESO1"_s, u"600"_s);
    grid->setCurrentIndex(grid->model()->index(1, 0));
    QCOMPARE(m_env->dialogs->texts(),
             QStringList{u"Classificação Pesagem não cadastrada para a empresa selecionada: Peso 1 + Peso 2 = 610,00 kg, carcaça 001."_s});
    // The refusal is an error. It keeps the data set and the grid cursor on row 0 with the edit
    // pending, while the stored weight stays 10.
    QCOMPARE(m_env->dialogs->shown.first().kind, Dialogs::Kind::Error);
    QVERIFY(w->MainTable->isEditing());
    QCOMPARE(w->MainTable->currentRow(), 0);
    QCOMPARE(grid->currentIndex().row(), 0);
    QCOMPARE(weighingValue(1, u"PESO1"_s).toDouble(), 10.0);
    // Corrected, the row posts.
    typeIntoCell(grid, 0, u"PESO1"_s, u"90"_s);
    grid->setCurrentIndex(grid->model()->index(1, 0));
    QVERIFY(!w->MainTable->isEditing());
    QCOMPARE(weighingValue(1, u"PESO1"_s).toDouble(), 90.0);
    // The corrected 90 + 10 = 100 kg posts into LEVE, class 101.
    QCOMPARE(weighingValue(1, u"ID_CLASSIFICACAO_PESAGEM"_s).toInt(), 101);
}

void TestCarcacaPesagem::refusedCorrectionCanBeDiscarded_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QStringList>("messages");
    const QString refused = u"Classificação Pesagem não cadastrada para a empresa selecionada: Peso 1 + Peso 2 = 610,00 kg, carcaça 001."_s;
    const QString discard = u"A correção de peso não pôde ser gravada. Deseja descartá-la e sair?"_s;
    // Sair after a refused post tries once more: the post is refused again, the queued OK answers
    // it, and the discard question follows. Esc instead cancels the edit, so Sair closes after the
    // first refusal alone.
    QTest::newRow("Esc in the grid, then Sair") << u"esc"_s << true << QStringList{refused};
    QTest::newRow("Sair, discarded") << u"discard"_s << true << QStringList{refused, refused, discard};
    QTest::newRow("Sair, kept") << u"keep"_s << false << QStringList{refused, refused, discard};
}

void TestCarcacaPesagem::refusedCorrectionCanBeDiscarded()
{
    QFETCH(QString, how);
    QFETCH(bool, closed);
    QFETCH(QStringList, messages);
    auto w = openLot({{1, 1, 10.0, 10.0}, {2, 1, 10.0, 10.0}});
    auto *grid = child<DataGrid>(w.get(), u"DBGrid1"_s);
    typeIntoCell(grid, 0, u"PESO1"_s, u"600"_s);
    grid->setCurrentIndex(grid->model()->index(1, 0)); // refused: no class for 610
    QVERIFY(w->MainTable->isEditing());

    if (how == u"esc"_s) {
        grid->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(grid, Qt::Key_Escape);
        // Esc cancels the edit and puts back the stored 10.
        QVERIFY(!w->MainTable->isEditing());
        QCOMPARE(w->MainTable->asDouble(u"PESO1"_s), 10.0);
    } else {
        // The answers are used in order: OK to the repeated refusal, then Yes or No to discarding.
        m_env->dialogs->answers = {Dialogs::Ok, how == u"discard"_s ? Dialogs::Yes : Dialogs::No};
    }
    button(w.get(), u"B_Sair"_s)->click();
    QCOMPARE(m_env->dialogs->texts(), messages);
    // Closed means the window is hidden; kept means the row stays in edit.
    QCOMPARE(!w->isVisible(), closed);
    QCOMPARE(w->MainTable->isEditing(), !closed);
    // In every case the stored PESO1 of weighing 1 stays 10.
    QCOMPARE(weighingValue(1, u"PESO1"_s).toDouble(), 10.0);
}

void TestCarcacaPesagem::importedLots_data()
{
    QTest::addColumn<int>("importadas");
    QTest::addColumn<int>("versao");
    QTest::addColumn<QString>("origem");
    QTest::addColumn<int>("listed");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("weightsEditable");
    QTest::newRow("typed in") << 0 << 1 << u"M"_s << 2 << u"&Importar Carcaças"_s << true;
    QTest::newRow("imported") << 1 << 1 << u"I"_s << 2 << u"&Desfazer Importação"_s << false;
    // Stock control version 2 lists only weighings of origin "M".
    QTest::newRow("imported, none listed") << 1 << 2 << u"I"_s << 0 << u"&Importar Carcaças"_s << false;
}

void TestCarcacaPesagem::importedLots()
{
    QFETCH(int, importadas);
    QFETCH(int, versao);
    QFETCH(QString, origem);
    QFETCH(int, listed);
    QFETCH(QString, caption);
    QFETCH(bool, weightsEditable);
    Reference r;
    r.versaoControleEstoque = versao;
    reference(r);
    // Lot 1 has its 10-head pen and PESAGENS_IMPORTADAS from the row, and both weighings take the
    // row's origin.
    lot(1, m_env->today, 10, {}, importadas);
    for (int id : {1, 2}) {
        Weighing wg{id, 1};
        wg.origem = origem;
        weighing(wg);
    }
    auto w = openWindow();
    typeLot(*w, 1);
    auto *grid = child<DataGrid>(w.get(), u"DBGrid1"_s);
    QCOMPARE(grid->model()->rowCount(), listed);
    QCOMPARE(button(w.get(), u"bImportarCarcaca"_s)->text(), caption);
    QVERIFY(button(w.get(), u"bImportarCarcaca"_s)->captionFits());
    // With no rows listed there is no cell whose flags could be read; the field's read-only state
    // is checked in every case.
    if (listed > 0) {
        const QModelIndex peso1 = grid->model()->index(0, columnOf(grid, u"PESO1"_s));
        QCOMPARE(bool(grid->model()->flags(peso1) & Qt::ItemIsEditable), weightsEditable);
    }
    QCOMPARE(w->MainTable->isFieldReadOnly(u"PESO2"_s), !weightsEditable);
}

void TestCarcacaPesagem::closedLots_data()
{
    QTest::addColumn<QList<QVariantList>>("settlements"); // {encerrado, cancelado}
    QTest::addColumn<bool>("releaseEnabled");
    // A closed lot can be released unless it has a closed settlement that is not cancelled. A null
    // CANCELADO counts as not cancelled; open settlements, or settlements that are all cancelled,
    // do not block.
    QTest::newRow("no settlement") << QList<QVariantList>{} << true;
    QTest::newRow("open settlement") << QList<QVariantList>{{0, 0}} << true;
    QTest::newRow("closed settlement") << QList<QVariantList>{{1, 0}} << false;
    QTest::newRow("closed, one of two cancelled") << QList<QVariantList>{{1, 0}, {0, 1}} << false;
    QTest::newRow("closed, cancelled empty") << QList<QVariantList>{{1, QVariant()}} << false;
    QTest::newRow("closed, all cancelled") << QList<QVariantList>{{1, 1}, {0, 1}} << true;
}

void TestCarcacaPesagem::closedLots()
{
    QFETCH(QList<QVariantList>, settlements);
    QFETCH(bool, releaseEnabled);
    reference();
    // Lot 3 is closed at 06:55 today, so the button offers release.
    lot(3, m_env->today, 10, QDateTime(m_env->today, QTime(6, 55)));
    weighing({1, 3});
    weighing({2, 3});
    // Each settlement gets id i+1 and is linked to lot 3.
    for (int i = 0; i < settlements.size(); ++i)
        settlement(i + 1, 3, settlements.at(i).at(0).toInt(), settlements.at(i).at(1));
    auto w = openWindow();
    typeLot(*w, 3);
    QCOMPARE(button(w.get(), u"SpeedButton3"_s)->text(), u"Li&berar"_s);
    // Whether the button is enabled depends on the settlements; the caption does not.
    QCOMPARE(button(w.get(), u"SpeedButton3"_s)->isEnabled(), releaseEnabled);
    QVERIFY(button(w.get(), u"SpeedButton3"_s)->captionFits());
    auto *grid = child<DataGrid>(w.get(), u"DBGrid1"_s);
    // A closed lot makes the grid read-only and its weights not editable.
    QVERIFY(grid->isReadOnly());
    QVERIFY(!(grid->model()->flags(grid->model()->index(0, columnOf(grid, u"PESO1"_s))) & Qt::ItemIsEditable));
}

void TestCarcacaPesagem::totalsCountHiddenWeighings()
{
    Reference r;
    r.versaoControleEstoque = 2;
    reference(r);
    lot(1, m_env->today);
    weighing({1, 1, 100.2, 100.2});
    weighing({2, 1, 100.5, 100.5});
    Weighing hidden{3, 1, 101.5, 101.5};
    hidden.origem = u"I"_s;
    weighing(hidden);
    // One side without weight: a head, but nothing added to the weight or the average.
    weighing({4, 1, 150.0, QVariant()});
    auto w = openWindow();
    typeLot(*w, 1);
    QCOMPARE(child<DataGrid>(w.get(), u"DBGrid1"_s)->model()->rowCount(), 3);
    QCOMPARE(labelText(w.get(), u"lblTotalCabecas"_s), u"4"_s);
    // 604,40 = 200.4 + 201 + 203, the three weighings with both sides, the hidden one included.
    // The average 604.4 / 3 = 201.47 is taken over those three.
    QCOMPARE(labelText(w.get(), u"lblPesoTotal"_s), u"604,40"_s);
    // 201.47 rounded to a whole number, shown with two decimals.
    QCOMPARE(labelText(w.get(), u"lblMediaPeso"_s), u"201,00"_s);
}

void TestCarcacaPesagem::lotWithoutWeighingsHasBlankTotals()
{
    reference();
    lot(1, m_env->today);
    // Lot 2 is scheduled for today but has no weighings.
    lot(2, m_env->today);
    weighing({1, 1});
    auto w = openWindow();
    typeLot(*w, 1);
    // Lot 1 is loaded first, so its totals are on screen before lot 2 is typed.
    QCOMPARE(labelText(w.get(), u"lblTotalCabecas"_s), u"1"_s);
    // Another lot, without weighings: the totals go blank rather than keep the last lot's.
    auto *edit = child<TNumEdit>(w.get(), u"NumEdit1"_s);
    edit->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(edit, u"2"_s);
    child<DataGrid>(w.get(), u"DBGrid1"_s)->setFocus(Qt::OtherFocusReason);
    QCOMPARE(edit->value(), 2.0);
    // With no weighings, Q_Total is open and has no rows, rather than closed.
    QVERIFY(w->Q_Total->isActive());
    QVERIFY(w->Q_Total->isEmpty());
    for (const QString &name : {u"lblTotalCabecas"_s, u"lblPesoTotal"_s, u"lblMediaPeso"_s})
        QVERIFY2(labelText(w.get(), name).isEmpty(), qPrintable(name));
    QCOMPARE(button(w.get(), u"SpeedButton3"_s)->text(), u"&Encerrar"_s);
    // An empty lot cannot be closed, and the import button offers importing.
    QVERIFY(!button(w.get(), u"SpeedButton3"_s)->isEnabled());
    QCOMPARE(button(w.get(), u"bImportarCarcaca"_s)->text(), u"&Importar Carcaças"_s);
}

void TestCarcacaPesagem::undoImport_data()
{
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("removed");
    // The undo removes the lot's weighings only on an open lot after Yes. A closed lot refuses
    // through the error handler without asking.
    QTest::newRow("open lot, confirmed") << false << true << true;
    QTest::newRow("open lot, declined") << false << false << false;
    QTest::newRow("closed lot") << true << true << false;
}

void TestCarcacaPesagem::undoImport()
{
    QFETCH(bool, closed);
    QFETCH(bool, confirm);
    QFETCH(bool, removed);
    reference();
    // Lots 1 and 2 are both marked as imported. Weighings 1 and 2 belong to lot 1 and weighing 3
    // to lot 2, each with its import row.
    lot(1, m_env->today, 10, closed ? QVariant(QDateTime(m_env->today, QTime(7, 0))) : QVariant(), 1);
    lot(2, m_env->today, 10, {}, 1);
    for (int id : {1, 2, 3}) {
        weighing({id, id == 3 ? 2 : 1});
        imported(id);
    }
    auto w = openWindow();
    typeLot(*w, 1);
    QCOMPARE(button(w.get(), u"bImportarCarcaca"_s)->text(), u"&Desfazer Importação"_s);
    m_env->dialogs->answers = {confirm ? Dialogs::Yes : Dialogs::No};
    // The click asks for confirmation only on an open lot, and the queued reply answers it.
    button(w.get(), u"bImportarCarcaca"_s)->click();

    // Counts the rows of a VELOR_PEC table that belong to one lot.
    const auto count = [](const QString &table, int lote) {
        return scalar(u"SELECT COUNT(*) FROM VELOR_PEC.%1 WHERE ID_LOTE_ABATE = %2"_s.arg(table).arg(lote)).toInt();
    };
    if (closed) {
        QCOMPARE(m_env->errors, QStringList{u"Atenção! Lote Encerrado, não é possível desfazer a importação do arquivo"_s});
        QVERIFY(m_env->dialogs->shown.isEmpty());
    } else {
        QVERIFY(m_env->errors.isEmpty());
        QCOMPARE(m_env->dialogs->texts(), QStringList{u"Confirma a exclusão das Carcaças Importadas? "_s});
    }
    // Lot 1 loses its two weighings and its REGISTRO_ABATE rows only when the undo is confirmed,
    // and its import flag then drops to 0.
    QCOMPARE(count(u"CARCACA_PESAGEM"_s, 1), removed ? 0 : 2);
    QCOMPARE(count(u"REGISTRO_ABATE"_s, 1), removed ? 0 : 2);
    QCOMPARE(scalar(u"SELECT PESAGENS_IMPORTADAS FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"_s).toInt(),
             removed ? 0 : 1);
    // Other lots are untouched.
    QCOMPARE(count(u"CARCACA_PESAGEM"_s, 2), 1);
    // The window reloads: a confirmed undo leaves an empty grid and brings back the import
    // caption.
    QCOMPARE(child<DataGrid>(w.get(), u"DBGrid1"_s)->model()->rowCount(), removed ? 0 : 2);
    QCOMPARE(button(w.get(), u"bImportarCarcaca"_s)->text(),
             removed ? u"&Importar Carcaças"_s : u"&Desfazer Importação"_s);
}

void TestCarcacaPesagem::dialogButtons_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("needsLot");
    // The generation and import buttons need a loaded lot; the configuration button does not.
    QTest::newRow("generation") << u"bGerarCarcacas"_s << int(TF_CarcacaPesagem::DialogKind::Gerar) << true;
    QTest::newRow("import") << u"bImportarCarcaca"_s << int(TF_CarcacaPesagem::DialogKind::Importar) << true;
    QTest::newRow("configuration") << u"bConfigurarImportacao"_s << int(TF_CarcacaPesagem::DialogKind::Configurar)
                                   << false;
}

void TestCarcacaPesagem::dialogButtons()
{
    QFETCH(QString, buttonName);
    QFETCH(int, kind);
    QFETCH(bool, needsLot);
    reference();
    lot(1, m_env->today);
    weighing({1, 1});
    auto w = openWindow();

    // Without a runner the button says the function is not there yet, after its own checks.
    button(w.get(), buttonName)->click();
    // Exactly one message: the lot warning for the first two, an information message for
    // configuration.
    QCOMPARE(m_env->dialogs->shown.size(), 1);
    if (needsLot) {
        QCOMPARE(m_env->dialogs->texts().first(), u"Atenção! Lote não selecionado!"_s);
        QCOMPARE(m_env->dialogs->shown.first().kind, Dialogs::Kind::Warning);
    } else {
        QCOMPARE(m_env->dialogs->shown.first().kind, Dialogs::Kind::Information);
    }

    int runs = 0;
    TF_CarcacaPesagem *seen = nullptr;
    // With a runner installed, the lot-bound buttons still refuse without a lot (runs stays 0).
    // All three call the runner with this window, and show no message, once a lot is loaded.
    TF_CarcacaPesagem::setDialogRunner(TF_CarcacaPesagem::DialogKind(kind), [&](TF_CarcacaPesagem &window) {
        ++runs;
        seen = &window;
    });
    m_env->dialogs->shown.clear();
    button(w.get(), buttonName)->click();
    QCOMPARE(runs, needsLot ? 0 : 1);
    typeLot(*w, 1);
    m_env->dialogs->shown.clear();
    button(w.get(), buttonName)->click();
    QCOMPARE(runs, needsLot ? 1 : 2);
    // The runner receives the window whose button was clicked.
    QCOMPARE(seen, w.get());
    QVERIFY(m_env->dialogs->shown.isEmpty());
}

void TestCarcacaPesagem::dialogsWriteAPendingCorrectionFirst_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("peso1");
    QTest::addColumn<double>("storedWhenOpened"); // -1: the dialog does not open
    for (const auto &[name, kind] : {std::pair{u"bGerarCarcacas"_s, TF_CarcacaPesagem::DialogKind::Gerar},
                                     std::pair{u"bImportarCarcaca"_s, TF_CarcacaPesagem::DialogKind::Importar}}) {
        QTest::addRow("%s, correction written", qPrintable(name)) << name << int(kind) << u"150"_s << 150.0;
        // The dialog would write heads the window could not show: its reload stops at the correction.
        QTest::addRow("%s, correction without a class", qPrintable(name)) << name << int(kind) << u"600"_s << -1.0;
    }
}

void TestCarcacaPesagem::dialogsWriteAPendingCorrectionFirst()
{
    QFETCH(QString, buttonName);
    QFETCH(int, kind);
    QFETCH(QString, peso1);
    QFETCH(double, storedWhenOpened);
    auto w = openLot({{1, 1}});
    // stored keeps −1 if the runner is never called, which is what the refusal rows expect.
    double stored = -1;
    TF_CarcacaPesagem::setDialogRunner(TF_CarcacaPesagem::DialogKind(kind), [&](TF_CarcacaPesagem &) {
        stored = weighingValue(1, u"PESO1"_s).toDouble();
    });
    typeIntoCell(child<DataGrid>(w.get(), u"DBGrid1"_s), 0, u"PESO1"_s, peso1);
    QVERIFY(w->MainTable->isEditing());
    button(w.get(), buttonName)->click();
    // With 150 the correction is posted before the runner reads weighing 1. With 600 the total of
    // 700 kg has no class, so the post is refused, the runner never runs, and 100 kg stays stored.
    QCOMPARE(stored, storedWhenOpened);
    if (storedWhenOpened < 0) {
        QCOMPARE(m_env->dialogs->texts(),
                 QStringList{u"Classificação Pesagem não cadastrada para a empresa selecionada: Peso 1 + Peso 2 = 700,00 kg, carcaça 001."_s});
        QCOMPARE(weighingValue(1, u"PESO1"_s).toDouble(), 100.0);
    }
}

void TestCarcacaPesagem::aLoadRefusedByACorrectionKeepsItsLot_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("peso1");
    QTest::addColumn<QString>("meanwhile"); // at the other station, before the lot is typed
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("pesoTotal");
    const QString noClass = u"Classificação Pesagem não cadastrada para a empresa selecionada: Peso 1 + Peso 2 = "
                            "700,00 kg, carcaça 001."_s;
    // Typing lot 2, lot 9 (not scheduled) or nothing all leave the lot edit, so the pending 600 kg
    // correction must be posted first and is refused. Lot 1 holds one weighing of 100 + 100 = 200
    // kg; after the other station sets PESO2 to 120, the totals read 100 + 120 = 220.
    QTest::newRow("another lot") << u"2"_s << u"600"_s << QString() << noClass << u"200,00"_s;
    QTest::newRow("a lot not scheduled") << u"9"_s << u"600"_s << QString() << noClass << u"200,00"_s;
    QTest::newRow("the lot edit emptied") << QString() << u"600"_s << QString() << noClass << u"200,00"_s;
    // The refusal reads the weighing again: the totals are those of the lot on screen, as it now is.
    QTest::newRow("another lot, the weighing changed elsewhere")
        << u"2"_s << u"150"_s << u"UPDATE VELOR_PEC.CARCACA_PESAGEM SET PESO2 = 120 WHERE ID_CARCACA_PESAGEM = 1"_s
        << u"Atenção! Este registro foi alterado ou excluído em outra estação.\nOs dados atuais do registro foram "
           "recarregados."_s
        << u"220,00"_s;
}

// A correction that cannot be written refuses the load that would write it: the lot edit shows
// again the lot whose weighings and totals stay on screen, so nothing acts on a lot nobody sees.
void TestCarcacaPesagem::aLoadRefusedByACorrectionKeepsItsLot()
{
    QFETCH(QString, typed);
    QFETCH(QString, peso1);
    QFETCH(QString, meanwhile);
    QFETCH(QString, told);
    QFETCH(QString, pesoTotal);
    reference();
    lot(1, m_env->today);
    lot(2, m_env->today);
    weighing({1, 1});
    weighing({2, 2});
    auto w = openWindow();
    typeLot(*w, 1);
    typeIntoCell(child<DataGrid>(w.get(), u"DBGrid1"_s), 0, u"PESO1"_s, peso1);
    QVERIFY(w->MainTable->isEditing());
    // The other station writes after the correction is typed and before the lot edit is left.
    if (!meanwhile.isEmpty())
        atOtherStation(meanwhile);
    retype(w.get(), u"NumEdit1"_s, typed);
    // The message may come as a dialog or through the error handler, so both lists are searched.
    QVERIFY2((m_env->dialogs->texts() + m_env->errors).contains(told),
             qPrintable((m_env->dialogs->texts() + m_env->errors).join(u" | "_s)));
    // Every view keeps lot 1: its key, its lock state and its totals.
    QCOMPARE(w->idLoteAbate(), 1.0);
    QCOMPARE(w->lotState().lotKey(), 1.0);
    QCOMPARE(w->lblTotalCabecas->text(), u"1"_s);
    QCOMPARE(w->lblPesoTotal->text(), pesoTotal);
    QCOMPARE(weighingValue(1, u"PESO1"_s).toDouble(), 100.0);
}

void TestCarcacaPesagem::closeAndReleaseWithoutDeadAnimalCounts()
{
    auto w = openLot({{1, 1}, {2, 1}});
    FlatSpeedButton *close = button(w.get(), u"SpeedButton3"_s);
    // No answer is queued, yet the lot closes, so the scripted dialogs accept the question by
    // default.
    close->click();
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
    QCOMPARE(m_env->dialogs->texts(), QStringList{u"Deseja Encerrar o Lote?"_s});
    QVERIFY(!scalar(u"SELECT DATA_ENCERRAMENTO FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"_s).isNull());
    // Log_Velor keeps the last audit text, headed by the button's caption as shown, accelerator
    // included.
    QVERIFY(w->Log_Velor.startsWith(u"(&Encerrar) - Lote: 1 - Usuário: "_s));
    // The close writes one audit row in LOG_VELOR.
    QCOMPARE(scalar(u"SELECT COUNT(*) FROM VELOR.LOG_VELOR WHERE FORM = 'F_CarcacaPesagem'"_s).toInt(), 1);
    QCOMPARE(close->text(), u"Li&berar"_s);
    QVERIFY(close->isEnabled());
    QVERIFY(child<DataGrid>(w.get(), u"DBGrid1"_s)->isReadOnly());

    m_env->dialogs->shown.clear();
    close->click();
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
    // Releasing asks another question, about removing the lot's prices, and clears
    // DATA_ENCERRAMENTO.
    QCOMPARE(m_env->dialogs->texts(), QStringList{u"Este processo irá remover os Preços do Lote! Deseja continuar?"_s});
    QVERIFY(scalar(u"SELECT DATA_ENCERRAMENTO FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"_s).isNull());
    QVERIFY(w->Log_Velor.startsWith(u"(Li&berar) - Lote: 1"_s));
    QCOMPARE(close->text(), u"&Encerrar"_s);
    // Once released, the grid is writable again.
    QVERIFY(!child<DataGrid>(w.get(), u"DBGrid1"_s)->isReadOnly());
}

void TestCarcacaPesagem::closingDeclinedChangesNothing()
{
    auto w = openLot({{1, 1}});
    // No declines the close: the lot stays open and the caption is unchanged.
    m_env->dialogs->answers = {Dialogs::No};
    button(w.get(), u"SpeedButton3"_s)->click();
    QVERIFY(scalar(u"SELECT DATA_ENCERRAMENTO FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"_s).isNull());
    // The attempt is audited all the same.
    QCOMPARE(scalar(u"SELECT COUNT(*) FROM VELOR.LOG_VELOR WHERE FORM = 'F_CarcacaPesagem'"_s).toInt(), 1);
    QCOMPARE(button(w.get(), u"SpeedButton3"_s)->text(), u"&Encerrar"_s);
}

// Another station keeps the lot locked (a long close there): the click ends after the bound with
// the message, and the lot is closed only when tried again once the other station let go.
void TestCarcacaPesagem::closingALotHeldElsewhere()
{
    if (!TestDatabase::isPostgres())
        QSKIP("the other station of the in-memory database is this very connection (tests/db/tst_lockwait)");
    auto w = openLot({{1, 1}, {2, 1}});
    constexpr std::chrono::milliseconds bound{1000};
    // Lock waits on the test's connection are bounded to one second. The other station takes the
    // lot lock inside an open transaction, and the scope guard rolls it back if a check fails
    // early.
    LockWait::setBound(m_env->db, bound);
    QSqlDatabase other = otherStation();
    Transactions::begin(other);
    auto letGo = qScopeGuard([&other] { Transactions::rollback(other); });
    LotLock::lock(other, 1);

    QElapsedTimer waited;
    waited.start();
    button(w.get(), u"SpeedButton3"_s)->click();
    const qint64 ms = waited.elapsed();
    QCOMPARE(m_env->dialogs->texts(), QStringList{u"Deseja Encerrar o Lote?"_s});
    QCOMPARE(m_env->errors, QStringList{LotLock::lockedElsewhereText()});
    // The click must return about when the bound expires: no more than 50 ms before it and at most
    // 3 s after.
    QVERIFY2(ms >= bound.count() - 50 && ms <= bound.count() + 3000, qPrintable(QString::number(ms)));
    // After the failed wait no transaction is left open on the test's connection, the lot is not
    // closed, and no quartering was generated.
    QVERIFY(!Transactions::inTransaction(m_env->db));
    QVERIFY(scalar(u"SELECT DATA_ENCERRAMENTO FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"_s).isNull());
    QCOMPARE(scalar(u"SELECT COUNT(*) FROM VELOR_PCP.QUARTEIO_PESAGEM"_s).toInt(), 0);
    QCOMPARE(button(w.get(), u"SpeedButton3"_s)->text(), u"&Encerrar"_s);

    // The guard is dismissed and the rollback is done here to release the lock, so the second
    // click must close the lot.
    letGo.dismiss();
    Transactions::rollback(other);
    m_env->errors.clear();
    button(w.get(), u"SpeedButton3"_s)->click();
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
    QVERIFY(!scalar(u"SELECT DATA_ENCERRAMENTO FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"_s).isNull());
    QCOMPARE(button(w.get(), u"SpeedButton3"_s)->text(), u"Li&berar"_s);
}

void TestCarcacaPesagem::closingQuartersByConfiguration_data()
{
    QTest::addColumn<QVariant>("gerarEstoqueAbate");
    QTest::addColumn<QList<double>>("quartered");
    // GERAR_ESTOQUE_ABATE decides which weighings are quartered on closing. P quarters the origin
    // M ones (1, 2 and 3, not the imported 4). E quarters only those whose destination or side B
    // has virtual quartering (2 and 3). Any other value, or null, quarters none.
    QTest::newRow("P: origin M") << QVariant(u"P"_s) << QList<double>{1, 2, 3};
    QTest::newRow("E: virtual quartering, side A or B") << QVariant(u"E"_s) << QList<double>{2, 3};
    QTest::newRow("other value") << QVariant(u"X"_s) << QList<double>{};
    QTest::newRow("empty") << QVariant() << QList<double>{};
}

void TestCarcacaPesagem::closingQuartersByConfiguration()
{
    QFETCH(QVariant, gerarEstoqueAbate);
    QFETCH(QList<double>, quartered);
    Reference r;
    r.gerarEstoqueAbate = gerarEstoqueAbate;
    reference(r);
    lot(1, m_env->today);
    weighing({1, 1});
    weighing({2, 1, 100.0, 100.0, 1, 101, 2});    // destination with virtual quartering
    weighing({3, 1, 100.0, 100.0, 1, 101, 1, 2}); // side B with virtual quartering
    Weighing imported{4, 1};
    imported.origem = u"I"_s;
    weighing(imported);
    auto w = openWindow();
    typeLot(*w, 1);
    QCOMPARE(w->MainTable->recordCount(), 4);
    button(w.get(), u"SpeedButton3"_s)->click();
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
    QVERIFY(!scalar(u"SELECT DATA_ENCERRAMENTO FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"_s).isNull());
    // Collects, in id order, the weighings that have at least one row in QUARTEIO_PESAGEM.
    const auto quarters = [] {
        QList<double> ids;
        for (int id = 1; id <= 4; ++id) {
            if (scalar(u"SELECT COUNT(*) FROM VELOR_PCP.QUARTEIO_PESAGEM WHERE ID_CARCACA_PESAGEM = %1"_s.arg(id)).toInt())
                ids.append(id);
        }
        return ids;
    };
    QCOMPARE(quarters(), quartered);
    // Releasing reverses what closing generated.
    button(w.get(), u"SpeedButton3"_s)->click();
    QVERIFY(scalar(u"SELECT DATA_ENCERRAMENTO FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"_s).isNull());
    QCOMPARE(quarters(), QList<double>{});
}

void TestCarcacaPesagem::lotReleasedForInvoicingStaysClosed()
{
    reference();
    lot(1, m_env->today, 10, QDateTime(m_env->today, QTime(6, 0)));
    // A DATA_LIBERACAO_FAT value on the closed lot makes release refuse with the invoicing
    // message.
    TestDatabase::exec(u"UPDATE VELOR_PEC.LOTE_ABATE SET DATA_LIBERACAO_FAT = %1 WHERE ID_LOTE_ABATE = 1"_s.arg(
        TestDatabase::literal(QDateTime(m_env->today, QTime(9, 0)))));
    weighing({1, 1});
    auto w = openWindow();
    typeLot(*w, 1);
    QCOMPARE(button(w.get(), u"SpeedButton3"_s)->text(), u"Li&berar"_s);
    button(w.get(), u"SpeedButton3"_s)->click();
    // The refusal comes before any question: the invoicing message is the only text, and the lot
    // stays closed.
    QCOMPARE(m_env->dialogs->texts(),
             QStringList{u"Atenção!\nEste Lote já foi liberado para o Faturamento, portanto não pode ser alterado.\n"
                         "Para alterá-lo, é preciso Desfazer a Liberação da Ordem de Compra para o Faturamento."_s});
    QVERIFY(!scalar(u"SELECT DATA_ENCERRAMENTO FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"_s).isNull());
    QCOMPARE(button(w.get(), u"SpeedButton3"_s)->text(), u"Li&berar"_s);
}

// Another station changes the lot while this one asks its question: the write re-checks the
// lot under its lock, refuses with the message the window would have given, and reloads.
void TestCarcacaPesagem::lotStateChangedAtAnotherStation_data()
{
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("captionAfter");
    QTest::addColumn<int>("weighingsAfter");
    const QString setClosed = u"UPDATE VELOR_PEC.LOTE_ABATE SET DATA_ENCERRAMENTO = %1, USUARIO_ENCERRAMENTO = 'ESCRITORIO' "
                              "WHERE ID_LOTE_ABATE = 1"_s;
    const QString changed = u"Atenção! O lote foi alterado em outra estação. Os dados do lote foram recarregados."_s;
    // setClosed closes lot 1 as user ESCRITORIO at the stamp filled in later. The undo row is
    // refused with the closed-lot message, and the others with the changed-elsewhere or the
    // invoicing one.
    QTest::newRow("undo import, closed meanwhile")
        << false << u"bImportarCarcaca"_s << setClosed
        << u"Atenção! Lote Encerrado, não é possível desfazer a importação do arquivo"_s << u"Li&berar"_s << 2;
    QTest::newRow("close, closed meanwhile") << false << u"SpeedButton3"_s << setClosed << changed << u"Li&berar"_s << 2;
    QTest::newRow("release, invoiced meanwhile")
        << true << u"SpeedButton3"_s
        << u"UPDATE VELOR_PEC.LOTE_ABATE SET DATA_LIBERACAO_FAT = %1 WHERE ID_LOTE_ABATE = 1"_s
        << u"Atenção!\nEste Lote já foi liberado para o Faturamento, portanto não pode ser alterado.\n"
           "Para alterá-lo, é preciso Desfazer a Liberação da Ordem de Compra para o Faturamento."_s
        << u"Li&berar"_s << 2;
    QTest::newRow("release, released meanwhile")
        << true << u"SpeedButton3"_s
        << u"UPDATE VELOR_PEC.LOTE_ABATE SET DATA_ENCERRAMENTO = NULL WHERE ID_LOTE_ABATE = 1"_s
        << changed << u"&Encerrar"_s << 2;
}

void TestCarcacaPesagem::lotStateChangedAtAnotherStation()
{
    QFETCH(bool, closed);
    QFETCH(QString, clicked);
    QFETCH(QString, meanwhile);
    QFETCH(QString, refusal);
    QFETCH(QString, captionAfter);
    QFETCH(int, weighingsAfter);
    reference();
    // Lot 1 is marked as imported, so its import button offers the undo, and it starts closed only
    // in the release rows.
    lot(1, m_env->today, 10, closed ? QVariant(QDateTime(m_env->today, QTime(6, 0))) : QVariant(), 1);
    weighing({1, 1});
    weighing({2, 1});
    auto w = openWindow();
    typeLot(*w, 1);
    const QString stamp = TestDatabase::literal(QDateTime(m_env->today, QTime(9, 0)));
    bool acted = false;
    bool shownUnderLock = false;
    // Runs as each scripted dialog is shown. It records whether the window's connection is inside
    // a transaction at that moment. On the first confirmation only, it makes the other station's
    // change, which so lands between the question and the write.
    m_env->dialogs->whileShown = [&](const ScriptedDialogs::Shown &shown) {
        shownUnderLock = shownUnderLock || Transactions::inTransaction(w->MainTable->database());
        if (acted || shown.kind != Dialogs::Kind::Confirmation)
            return;
        acted = true;
        // A %1 in the statement is replaced by the 09:00 stamp.
        atOtherStation(meanwhile.contains(u"%1"_s) ? meanwhile.arg(stamp) : meanwhile);
    };
    button(w.get(), clicked)->click();
    // acted shows that a confirmation was shown and that the other station's change happened.
    QVERIFY(acted);
    // The refusal waits for the operator only once the lot's lock is let go.
    QVERIFY(!shownUnderLock);
    // mid(1) drops the confirmation itself; what remains, with the errors, must be exactly the
    // refusal.
    const QStringList shown = m_env->dialogs->texts().mid(1) + m_env->errors;
    QCOMPARE(shown, QStringList{refusal});
    QCOMPARE(button(w.get(), u"SpeedButton3"_s)->text(), captionAfter);
    // Both weighings remain in every row, so the refused undo removed nothing. Where the other
    // station closed the lot, its ESCRITORIO stays the closing user.
    QCOMPARE(scalar(u"SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 1"_s).toInt(),
             weighingsAfter);
    // What the other station wrote stands.
    if (meanwhile.contains(u"ESCRITORIO"_s))
        QCOMPARE(scalar(u"SELECT USUARIO_ENCERRAMENTO FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"_s).toString(),
                 u"ESCRITORIO"_s);
}

void TestCarcacaPesagem::correctionIntoALotClosedElsewhere()
{
    auto w = openLot({{1, 1}, {2, 1}});
    auto *grid = child<DataGrid>(w.get(), u"DBGrid1"_s);
    // The correction is typed, then the lot is closed at the other station before the row is left.
    typeIntoCell(grid, 0, u"PESO2"_s, u"150"_s);
    atOtherStation(u"UPDATE VELOR_PEC.LOTE_ABATE SET DATA_ENCERRAMENTO = %1 WHERE ID_LOTE_ABATE = 1"_s.arg(
        TestDatabase::literal(QDateTime(m_env->today, QTime(9, 0)))));
    // The warning waits for the operator only once the lot's lock is let go.
    bool shownUnderLock = false;
    m_env->dialogs->whileShown = [&](const ScriptedDialogs::Shown &) {
        shownUnderLock = shownUnderLock || Transactions::inTransaction(w->MainTable->database());
    };
    grid->setCurrentIndex(grid->model()->index(1, 0));
    // These checks are polled with QTRY_, so pending events run before each reading.
    QTRY_COMPARE(m_env->dialogs->texts(),
                 QStringList{u"Atenção!\nEste Lote já está encerrado. Portanto não pode ser alterado.\n"
                             "Para alterá-lo, clique no botão \"Liberar\"."_s});
    QVERIFY(!shownUnderLock);
    // The stored PESO2 keeps 100, and the reloaded row shows it too.
    QCOMPARE(weighingValue(1, u"PESO2"_s).toDouble(), 100.0);
    // The lot is shown as it now is: closed, the correction gone.
    QTRY_VERIFY(!w->MainTable->isEditing());
    QTRY_COMPARE(button(w.get(), u"SpeedButton3"_s)->text(), u"Li&berar"_s);
    QCOMPARE(w->MainTable->asDouble(u"PESO2"_s), 100.0);
    // The closed-lot warning comes as a dialog; the error handler stays empty.
    QVERIFY(m_env->errors.isEmpty());
}

void TestCarcacaPesagem::correctionOfAWeighingChangedElsewhere_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<int>("rowsAfter");
    QTest::addColumn<double>("peso2After");
    // After a change both rows stay and row 0 shows the other station's 120. After a delete one
    // row remains, row 0 is weighing 2, and it shows its untouched 100.
    QTest::newRow("changed") << u"UPDATE VELOR_PEC.CARCACA_PESAGEM SET PESO2 = 120 WHERE ID_CARCACA_PESAGEM = 1"_s << 2
                             << 120.0;
    QTest::newRow("deleted") << u"DELETE FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_CARCACA_PESAGEM = 1"_s << 1 << 100.0;
}

// The other station's write stands; this station is told, and sees the weighing as it now is.
void TestCarcacaPesagem::correctionOfAWeighingChangedElsewhere()
{
    QFETCH(QString, meanwhile);
    QFETCH(int, rowsAfter);
    QFETCH(double, peso2After);
    auto w = openLot({{1, 1}, {2, 1}});
    auto *grid = child<DataGrid>(w.get(), u"DBGrid1"_s);
    typeIntoCell(grid, 0, u"PESO2"_s, u"150"_s);
    atOtherStation(meanwhile);
    grid->setCurrentIndex(grid->model()->index(1, 0));
    // The conflict reaches the error handler, not a dialog.
    QCOMPARE(m_env->errors, QStringList{u"Atenção! Este registro foi alterado ou excluído em outra estação.\n"
                                        "Os dados atuais do registro foram recarregados."_s});
    // The edit is dropped, and the row count and PESO2 come from the database as the other station
    // left it.
    QVERIFY(!w->MainTable->isEditing());
    QCOMPARE(w->MainTable->recordCount(), rowsAfter);
    QCOMPARE(w->MainTable->valueAt(0, w->MainTable->fieldIndex(u"PESO2"_s)).toDouble(), peso2After);
    // The stored 120 is checked only when the weighing still exists.
    if (rowsAfter == 2)
        QCOMPARE(weighingValue(1, u"PESO2"_s).toDouble(), 120.0);
}

void TestCarcacaPesagem::closeWithDeadAnimalCounts()
{
    Reference r;
    r.informarAnimaisMortos = 1;
    reference(r);
    // The pen records 1 dead animal, and weighing 1 has destination 4, dead in transport, which
    // matches. Its 80 + 81 = 161 kg is the transport weight shown.
    lot(1, m_env->today, 10, {}, 0, 1);
    weighing({1, 1, 80.0, 81.0, 1, 101, 4}); // dead in transport
    weighing({2, 1});
    auto w = openWindow();
    typeLot(*w, 1);

    QStringList shown;
    // The dead-animal dialog opens during the close. The steps read the six counts and weights,
    // check that the transport count is disabled and the focus starts on the sequestration count,
    // then save.
    whenModal(u"F_LoteAbateQuantidadeMortos"_s, [&](QWidget *modal) {
        QCOMPARE(modal->windowTitle(), u"Quantidade Animais Mortos Lote"_s);
        for (const QString &name : {u"DBEditMortosViagem"_s, u"DBEditMortosSequestro"_s, u"DBEditTotalMortos"_s,
                                    u"DBEditPesoViagem"_s, u"DBEditPesoSequestro"_s, u"DBEditPesoTotal"_s})
            shown.append(child<QLineEdit>(modal, name)->text());
        QVERIFY(!child<QLineEdit>(modal, u"DBEditMortosViagem"_s)->isEnabled());
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(modal, u"DBEditMortosSequestro"_s));
        QVERIFY(child<QWidget>(modal, u"B_Novo"_s)->isHidden());
        button(modal, u"B_Grava"_s)->click();
    });
    button(w.get(), u"SpeedButton3"_s)->click();
    QVERIFY(modalStepsRan());
    // Transport is 1 head of 161 kg and sequestration 0, and the totals repeat them; weighing 2
    // has destination 1 and is not counted.
    QCOMPARE(shown, (QStringList{u"1"_s, u"0"_s, u"1"_s, u"161,00"_s, u"0,00"_s, u"161,00"_s}));
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
    QCOMPARE(m_env->dialogs->texts(), QStringList{u"Deseja Encerrar o Lote?"_s});
    QVERIFY(!scalar(u"SELECT DATA_ENCERRAMENTO FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"_s).isNull());
    // Saving stores the counts on the lot row together with the closing date.
    QCOMPARE(scalar(u"SELECT QTDE_MORTOS_VIAGEM FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"_s).toInt(), 1);
    QCOMPARE(scalar(u"SELECT QTDE_MORTOS_SEQUESTRO FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"_s).toInt(), 0);
    QCOMPARE(button(w.get(), u"SpeedButton3"_s)->text(), u"Li&berar"_s);
}

// The closing step fills the counts in, so the row differs from the lot as stored: leaving with
// Esc asks whether to save it, and the answer decides.
void TestCarcacaPesagem::deadAnimalCountsFilledAskBeforeLeaving_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    // answer replies to the save question; the close confirmation is always answered Yes.
    QTest::newRow("No: nothing kept") << int(Dialogs::No) << false;
    QTest::newRow("Yes: saved and closed") << int(Dialogs::Yes) << true;
}

void TestCarcacaPesagem::deadAnimalCountsFilledAskBeforeLeaving()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    Reference r;
    r.informarAnimaisMortos = 1;
    reference(r);
    lot(1, m_env->today, 10, {}, 0, 1);
    weighing({1, 1, 80.0, 81.0, 1, 101, 4});
    weighing({2, 1});
    auto w = openWindow();
    typeLot(*w, 1);
    whenModal(u"F_LoteAbateQuantidadeMortos"_s, [&](QWidget *modal) {
        // Esc on the focused entry leaves the dialog, which then asks whether to save the filled
        // counts.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!modal->isVisible());
    });
    m_env->dialogs->answers = {Dialogs::Yes, Dialogs::Button(answer)};
    button(w.get(), u"SpeedButton3"_s)->click();
    QVERIFY(modalStepsRan());
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
    QCOMPARE(m_env->dialogs->texts(),
             (QStringList{u"Deseja Encerrar o Lote?"_s, u"Dados alterados. Deseja gravar o registro?"_s}));
    // Yes saves the counts and closes the lot. No leaves the lot open with QTDE_MORTOS_VIAGEM
    // still null.
    QCOMPARE(!scalar(u"SELECT DATA_ENCERRAMENTO FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"_s).isNull(), closed);
    const QVariant viagem = scalar(u"SELECT QTDE_MORTOS_VIAGEM FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"_s);
    if (closed)
        QCOMPARE(viagem.toInt(), 1);
    else
        QVERIFY(viagem.isNull());
}

void TestCarcacaPesagem::deadAnimalCountsRefusedKeepTheLotOpen()
{
    Reference r;
    r.informarAnimaisMortos = 1;
    reference(r);
    // The pens record two dead animals, the weighings only one.
    lot(1, m_env->today, 10, {}, 0, 2);
    weighing({1, 1, 80.0, 81.0, 1, 101, 4});
    weighing({2, 1});
    auto w = openWindow();
    typeLot(*w, 1);

    bool stayedOpen = false;
    whenModal(u"F_LoteAbateQuantidadeMortos"_s, [&](QWidget *modal) {
        // The save is refused with the mismatch warning and the dialog stays open, so the steps
        // leave with B_Sair, and the queued No declines saving.
        button(modal, u"B_Grava"_s)->click();
        // Records whether the dialog was still visible right after the refused save.
        stayedOpen = modal->isVisible();
        button(modal, u"B_Sair"_s)->click();
    });
    // Yes to closing, OK to the refusal, No to saving on the way out.
    m_env->dialogs->answers = {Dialogs::Yes, Dialogs::Ok, Dialogs::No};
    button(w.get(), u"SpeedButton3"_s)->click();
    QVERIFY(modalStepsRan());
    QVERIFY(stayedOpen);
    QCOMPARE(m_env->dialogs->texts(),
             (QStringList{u"Deseja Encerrar o Lote?"_s,
                          u"\"Atenção! A quantidade de animais mortos em Viagem não confere com as pesagens cadastradas "
                          "para este Lote! Verifique!"_s,
                          u"Dados alterados. Deseja gravar o registro?"_s}));
    // Neither the close nor the counts were written.
    QVERIFY(scalar(u"SELECT DATA_ENCERRAMENTO FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"_s).isNull());
    QVERIFY(scalar(u"SELECT QTDE_MORTOS_VIAGEM FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"_s).isNull());
    QCOMPARE(button(w.get(), u"SpeedButton3"_s)->text(), u"&Encerrar"_s);
}

void TestCarcacaPesagem::deleteAWeighing_data()
{
    QTest::addColumn<int>("importadas");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("deleted");
    // On an open lot, deleting asks for confirmation. An imported lot points to the undo and a
    // closed lot to release, and neither deletes.
    QTest::newRow("open lot") << 0 << false << u"Deseja excluir registro?"_s << true;
    QTest::newRow("imported lot") << 1 << false
                                  << u"Atenção! Utilize a opção Desfazer Importação para Lotes com Pesagens de Abate "
                                     "Importadas "_s
                                  << false;
    QTest::newRow("closed lot") << 0 << true
                                << u"Atenção!\nEste Lote já está encerrado. Portanto não pode ser alterado.\nPara "
                                   "alterá-lo, clique no botão \"Liberar\"."_s
                                << false;
}

void TestCarcacaPesagem::deleteAWeighing()
{
    QFETCH(int, importadas);
    QFETCH(bool, closed);
    QFETCH(QString, message);
    QFETCH(bool, deleted);
    reference();
    lot(1, m_env->today, 10, closed ? QVariant(QDateTime(m_env->today, QTime(7, 0))) : QVariant(), importadas);
    weighing({1, 1});
    weighing({2, 1});
    auto w = openWindow();
    typeLot(*w, 1);
    auto *grid = child<DataGrid>(w.get(), u"DBGrid1"_s);
    // Row 1 is made current so that the delete targets weighing 2, as the next check confirms.
    grid->setCurrentIndex(grid->model()->index(1, 0));
    QCOMPARE(w->MainTable->asDouble(u"ID_CARCACA_PESAGEM"_s), 2.0);
    button(w.get(), u"B_Exclui"_s)->click();
    // The text may arrive as a dialog or through the error handler; exactly one is expected.
    QStringList told = m_env->dialogs->texts() + m_env->errors;
    QCOMPARE(told, QStringList{message});
    QCOMPARE(scalar(u"SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_CARCACA_PESAGEM = 2"_s).toInt(),
             deleted ? 0 : 1);
    // Weighing 1 is never touched.
    QCOMPARE(scalar(u"SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_CARCACA_PESAGEM = 1"_s).toInt(), 1);
    QCOMPARE(grid->model()->rowCount(), deleted ? 1 : 2);
}

void TestCarcacaPesagem::newFromTheMenuIsRefused()
{
    reference();
    lot(1, m_env->today);
    weighing({1, 1});
    auto w = openWindow();
    // Without a lot: the record buttons ask for one.
    w->findChild<QAction *>(u"Novo1"_s)->trigger();
    QCOMPARE(m_env->dialogs->texts(), QStringList{u"É necessário informar o lote!"_s});
    QCOMPARE(m_env->dialogs->shown.first().kind, Dialogs::Kind::Information);
    typeLot(*w, 1);
    m_env->dialogs->shown.clear();
    w->findChild<QAction *>(u"Novo1"_s)->trigger();
    // The insert is refused silently; the lot is reloaded.
    QVERIFY(m_env->dialogs->shown.isEmpty());
    QVERIFY(m_env->errors.isEmpty());
    QCOMPARE(child<DataGrid>(w.get(), u"DBGrid1"_s)->model()->rowCount(), 1);
    QVERIFY(!w->MainTable->isEditing());
    QCOMPARE(scalar(u"SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM"_s).toInt(), 1);
}

void TestCarcacaPesagem::sortsByAClickedTitle_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QList<double>>("order");
    // By PESO1, 40 < 50 < 60 gives 3, 1, 2. By total, 70 < 80 < 140 gives 2, 3, 1.
    QTest::newRow("Peso1") << u"PESO1"_s << QList<double>{3, 1, 2};
    QTest::newRow("Total") << u"TOTAL"_s << QList<double>{2, 3, 1};
}

void TestCarcacaPesagem::sortsByAClickedTitle()
{
    QFETCH(QString, field);
    QFETCH(QList<double>, order);
    auto w = openLot({{1, 1, 50.0, 90.0}, {2, 1, 60.0, 10.0}, {3, 1, 40.0, 40.0}});
    auto *grid = child<DataGrid>(w.get(), u"DBGrid1"_s);
    QHeaderView *header = grid->horizontalHeader();
    const int section = columnOf(grid, field);
    // The click lands 5 pixels into the section at half the header's height, where a user clicks a
    // title.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
    QList<double> ids;
    // The order is read from the data set, not the view, so the sort must reach MainTable.
    for (int r = 0; r < w->MainTable->recordCount(); ++r)
        ids.append(w->MainTable->valueAt(r, w->MainTable->fieldIndex(u"ID_CARCACA_PESAGEM"_s)).toDouble());
    QCOMPARE(ids, order);
}

void TestCarcacaPesagem::sortingWritesAPendingCorrectionFirst_data()
{
    QTest::addColumn<QString>("peso1");
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<double>("stored");
    // 45 + 90 = 135 kg is LEVE, so the correction posts and the sort runs, putting weighing 1 (45)
    // between 3 (40) and 2 (60). 600 + 90 = 690 kg has no class, so the post is refused, nothing
    // is sorted, and 50 stays stored.
    QTest::newRow("written, then sorted") << u"45"_s << true << 45.0;
    QTest::newRow("refused, not sorted") << u"600"_s << false << 50.0;
}

void TestCarcacaPesagem::sortingWritesAPendingCorrectionFirst()
{
    QFETCH(QString, peso1);
    QFETCH(bool, sorted);
    QFETCH(double, stored);
    auto w = openLot({{1, 1, 50.0, 90.0}, {2, 1, 60.0, 10.0}, {3, 1, 40.0, 40.0}});
    auto *grid = child<DataGrid>(w.get(), u"DBGrid1"_s);
    typeIntoCell(grid, 0, u"PESO1"_s, peso1);
    QVERIFY(w->MainTable->isEditing());
    QHeaderView *header = grid->horizontalHeader();
    const int section = columnOf(grid, u"PESO1"_s);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
    QCOMPARE(weighingValue(1, u"PESO1"_s).toDouble(), stored);
    QCOMPARE(w->MainTable->isEditing(), !sorted);
    QList<double> ids;
    for (int r = 0; r < w->MainTable->recordCount(); ++r)
        ids.append(w->MainTable->valueAt(r, w->MainTable->fieldIndex(u"ID_CARCACA_PESAGEM"_s)).toDouble());
    // When sorted, the order follows PESO1 with weighing 1 at 45 kg; otherwise the load order 1,
    // 2, 3 stays.
    const QList<double> expected = sorted ? QList<double>{3, 1, 2} : QList<double>{1, 2, 3};
    QCOMPARE(ids, expected);
}

// One journey at the keyboard: Enter in "Lote" loads the lot with the cursor on the first
// "Peso 1"; Enter walks the weights and goes on to the next carcass, posting the one left; Tab
// walks every cell; Ctrl+Tab leaves the grid.
void TestCarcacaPesagem::keyboardJourney()
{
    reference();
    lot(1, m_env->today);
    for (int id = 1; id <= 3; ++id)
        weighing({id, 1, 10.0, 10.0});
    auto w = openWindow();
    auto *grid = child<DataGrid>(w.get(), u"DBGrid1"_s);
    // Each step types its keys, then checks the focused widget, the cursor of the grid and of the
    // data set, the current field, and what weighing 1 holds in the database.
    struct Step
    {
        QString keys;
        QString focused;
        int row;           // of the grid's cursor; -1: not in the grid
        QString field;
        QList<double> first; // PESO1, PESO2 of weighing 1 as stored
    };
    // Weighing 1's stored values change only at the third step, when Enter on its last weight
    // moves on and posts 120 and 80.
    const QList<Step> journey{
        {u"1\n"_s, u"DBGrid1"_s, 0, u"PESO1"_s, {10, 10}},
        {u"120\n"_s, u"DBGrid1"_s, 0, u"PESO2"_s, {10, 10}},  // the read-only "Carcaça 2" is skipped
        {u"80\n"_s, u"DBGrid1"_s, 1, u"PESO1"_s, {120, 80}},  // the next carcass; the first one posted
        {u"\t"_s, u"DBGrid1"_s, 1, u"CARCACA2"_s, {120, 80}}, // Tab stops at every cell
        {u"<End>\t"_s, u"DBGrid1"_s, 2, u"DESCRICAO_ESPECIE"_s, {120, 80}},
        {u"<S-Tab>"_s, u"DBGrid1"_s, 1, u"DESCRICAO_CLASSIFICACAO"_s, {120, 80}},
        {u"<Down><Home>\n\n"_s, u"DBGrid1"_s, 2, u"PESO2"_s, {120, 80}},
        {u"\n"_s, u"DBGrid1"_s, 2, u"PESO2"_s, {120, 80}},    // the last carcass: the cursor stays
        {u"<C-Tab>"_s, u"DBLookupComboBox1"_s, -1, {}, {120, 80}},
    };
    // The newly opened window starts with the focus in the lot edit.
    QCOMPARE(Keyboard::focusedName(), u"NumEdit1"_s);
    for (const Step &step : journey) {
        Keyboard::type(step.keys);
        const QString at = step.keys;
        QVERIFY2(m_env->dialogs->shown.isEmpty(), qPrintable(at + m_env->dialogs->texts().join(u'\n')));
        QCOMPARE(Keyboard::focusedName(), step.focused);
        if (step.row >= 0) {
            QCOMPARE(grid->currentIndex().row(), step.row);
            QCOMPARE(w->MainTable->currentRow(), step.row);
            QCOMPARE(grid->currentField(), step.field);
        }
        QCOMPARE((QList<double>{weighingValue(1, u"PESO1"_s).toDouble(), weighingValue(1, u"PESO2"_s).toDouble()}),
                 step.first);
    }
    QVERIFY(!w->MainTable->isEditing());
}

void TestCarcacaPesagem::focusAfterALoad_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focused");
    // Lot 1 has two weighings and lot 2 none. A loaded lot sends the focus to the grid whichever
    // key left the edit; an empty lot keeps the focus on Enter and lets Tab move on.
    QTest::newRow("a lot with weighings: the first Peso 1") << u"1\n"_s << u"DBGrid1"_s;
    QTest::newRow("a lot with weighings, left with Tab") << u"1\t"_s << u"DBGrid1"_s;
    QTest::newRow("an empty lot: the lot edit") << u"2\n"_s << u"NumEdit1"_s;
    QTest::newRow("an empty lot left with Tab: the next control") << u"2\t"_s << u"edtHorarioInicio"_s;
}

void TestCarcacaPesagem::focusAfterALoad()
{
    QFETCH(QString, keys);
    QFETCH(QString, focused);
    reference();
    lot(1, m_env->today);
    lot(2, m_env->today);
    weighing({1, 1});
    weighing({2, 1});
    auto w = openWindow();
    Keyboard::type(keys);
    // The lot number is the first typed character.
    QCOMPARE(w->idLoteAbate(), keys.left(1).toDouble());
    QCOMPARE(w->MainTable->recordCount(), keys.startsWith(u'1') ? 2 : 0);
    QCOMPARE(Keyboard::focusedName(), focused);
    if (focused != u"DBGrid1"_s)
        return;
    // On a loaded lot the cursor sits on row 0's PESO1.
    QCOMPARE(w->DBGrid1->currentIndex().row(), 0);
    QCOMPARE(w->DBGrid1->currentField(), u"PESO1"_s);
    // Typing goes straight into the weight.
    Keyboard::type(u"95\n"_s);
    QCOMPARE(w->MainTable->asDouble(u"PESO1"_s), 95.0);
}

// A correction refused as the operator leaves its row: the cursor, the highlight and the data
// set stay on that row, whether the keyboard or the mouse tried to leave, and after Esc too.
void TestCarcacaPesagem::refusedCorrectionKeepsTheCursorOnItsRow()
{
    // Four weighings; the refusal concerns weighing 3, carcass 005, on row 2.
    auto w = openLot({{1, 1, 10.0, 10.0}, {2, 1, 10.0, 10.0}, {3, 1, 10.0, 10.0}, {4, 1, 10.0, 10.0}});
    auto *grid = child<DataGrid>(w.get(), u"DBGrid1"_s);
    // True only when the grid's current row, the data set's row and every selected index are on
    // the given row, and the selection is not empty.
    const auto onRow = [&](int row) {
        const QModelIndexList selected = grid->selectionModel()->selectedIndexes();
        return grid->currentIndex().row() == row && w->MainTable->currentRow() == row && !selected.isEmpty()
               && std::all_of(selected.cbegin(), selected.cend(), [row](const QModelIndex &i) { return i.row() == row; });
    };
    const QString refused = u"Classificação Pesagem não cadastrada para a empresa selecionada: Peso 1 + Peso 2 = 610,00 kg, carcaça 005."_s;
    QCOMPARE(Keyboard::focusedName(), u"DBGrid1"_s);
    // Two Downs from the first Peso 1 reach row 2. 600 and Enter are typed into it, and the last
    // Down tries to leave, which is refused because 600 + 10 = 610 kg has no class.
    Keyboard::type(u"<Down><Down>600\n<Down>"_s);
    QCOMPARE(m_env->dialogs->texts(), QStringList{refused});
    QVERIFY(onRow(2));
    QVERIFY(w->MainTable->isEditing());
    // A click on another row is refused the same way.
    const QRect other = grid->visualRect(grid->model()->index(0, columnOf(grid, u"PESO1"_s)));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, other.center());
    QCOMPARE(m_env->dialogs->texts(), (QStringList{refused, refused}));
    QVERIFY(onRow(2));
    // Esc drops the correction, but the cursor stays on row 2.
    Keyboard::type(u"<Esc>"_s);
    QVERIFY(!w->MainTable->isEditing());
    QVERIFY(onRow(2));
    // The next weight lands on the row the operator sees.
    Keyboard::type(u"<Home>\n50\n<Down>"_s);
    QCOMPARE(m_env->dialogs->texts(), (QStringList{refused, refused}));
    QVERIFY(onRow(3));
    QCOMPARE(weighingValue(3, u"PESO1"_s).toDouble(), 50.0);
    for (int id : {1, 2, 4})
        QCOMPARE(weighingValue(id, u"PESO1"_s).toDouble(), 10.0);
}

// A toolbar button takes no focus: pressed while a weight is still being typed, it writes it.
void TestCarcacaPesagem::toolbarButtonWritesTheCellBeingTyped()
{
    auto w = openLot({{1, 1, 10.0, 10.0}, {2, 1, 10.0, 10.0}});
    // After openLot the focus is on the first Peso 1, so 150 goes into weighing 1's cell editor.
    Keyboard::type(u"150"_s);
    QVERIFY(QApplication::focusWidget() != w->DBGrid1); // the cell editor is open
    // A real mouse click, not click(), so the button's focus policy takes part.
    QTest::mouseClick(button(w.get(), u"B_Sair"_s), Qt::LeftButton);
    // Sair writes the 150 and closes the window with no question.
    QVERIFY(!w->isVisible());
    QVERIFY2(m_env->dialogs->shown.isEmpty(), qPrintable(m_env->dialogs->texts().join(u'\n')));
    QCOMPARE(weighingValue(1, u"PESO1"_s).toDouble(), 150.0);
}

// The header in screen order, then the grid; in the grid Tab walks the cells and Ctrl+Tab leaves.
void TestCarcacaPesagem::focusOrder()
{
    reference();
    auto w = openWindow();
    const QStringList order{u"DBLookupComboBox1"_s, u"edtDataAbate"_s, u"NumEdit1"_s, u"edtHorarioInicio"_s,
                            u"edtHorarioTermino"_s, u"DBGrid1"_s};
    // Five Returns from the combo box visit the header controls in screen order and reach the
    // grid.
    QCOMPARE(Keyboard::focusWalk(w->DBLookupComboBox1, Qt::Key_Return, 5), order);
    // Tab goes through the sections of a date (3) and of a date and time (6) before it leaves.
    QStringList byTab = Keyboard::focusWalk(w->DBLookupComboBox1, Qt::Key_Tab, 17);
    // Consecutive repeats from the date and time sections are collapsed, leaving one entry per
    // control to compare with order.
    byTab.erase(std::unique(byTab.begin(), byTab.end()), byTab.end());
    QCOMPARE(byTab, order);
    // The Tab walk ended on the grid; Ctrl+Tab from there goes back to the first header control.
    Keyboard::type(u"<C-Tab>"_s);
    QCOMPARE(Keyboard::focusedName(), order.first());
    // The focus is put back on the grid before Ctrl+Shift+Tab goes back to the last header
    // control.
    w->DBGrid1->setFocus(Qt::TabFocusReason);
    Keyboard::type(u"<C-S-Tab>"_s);
    QCOMPARE(Keyboard::focusedName(), u"edtHorarioTermino"_s);
}

void TestCarcacaPesagem::acceleratorsAreUnique_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("state");
    // Each language is checked with the open lot 1 and with lot 3, which is imported and closed
    // and whose captions differ.
    for (const auto &[language, name] : {std::pair{1, "Portuguese"}, std::pair{2, "Spanish"}, std::pair{3, "English"}}) {
        QTest::newRow(qPrintable(QString::fromLatin1(name) + u", open lot"_s)) << language << u"open"_s;
        QTest::newRow(qPrintable(QString::fromLatin1(name) + u", imported and closed lot"_s)) << language << u"closed"_s;
    }
}

// The captions change with the lot ("Li&berar", "&Desfazer Importação"): each state is read.
void TestCarcacaPesagem::acceleratorsAreUnique()
{
    QFETCH(int, language);
    QFETCH(QString, state);
    reference();
    lot(1, m_env->today);
    lot(3, m_env->today, 10, QDateTime(m_env->today, QTime(6, 0)), 1);
    weighing({1, 1});
    weighing({2, 3});
    auto w = openWindow();
    // The language goes back to Portuguese when the test leaves, even when a check fails.
    const auto restore = qScopeGuard([] { DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1); });
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(language);
    // The title equals the Portuguese one only in language 1, which shows that the switch took
    // effect.
    QTRY_COMPARE(w->windowTitle() == u"Carcaça Pesagem"_s, language == 1);
    typeLot(*w, state == u"open"_s ? 1 : 3);
    // There are some accelerators, so an empty duplicate list means something.
    QVERIFY(!Keyboard::accelerators(w.get()).isEmpty());
    QCOMPARE(Keyboard::duplicateAccelerators(w.get()).join(u"; "_s), QString());
}

void TestCarcacaPesagem::statementsToLoadALot()
{
    reference();
    lot(1, m_env->today);
    for (int id = 1; id <= 8; ++id)
        weighing({id, 1});
    auto w = openWindow();

    auto *edit = child<TNumEdit>(w.get(), u"NumEdit1"_s);
    // The counter is reset around each action, so typed and reloaded count only that action's
    // statements.
    StatementCounter::reset(m_env->db);
    typeLot(*w, 1);
    const qint64 typed = StatementCounter::count(m_env->db);
    QCOMPARE(child<DataGrid>(w.get(), u"DBGrid1"_s)->model()->rowCount(), 8);

    StatementCounter::reset(m_env->db);
    button(w.get(), u"B_Localiza"_s)->click();
    const qint64 reloaded = StatementCounter::count(m_env->db);
    QCOMPARE(edit->value(), 1.0);
    // The counts are printed with qInfo before the exact comparisons, so a failure still shows
    // them.
    qInfo("statements: typing a lot %lld (schedule check + load), reloading it %lld", typed, reloaded);
    // The weighings, the totals, the lot row and the import configuration; the schedule check.
    QCOMPARE(reloaded, 4);
    // Typing costs one statement more than clicking B_Localiza on the same lot: the schedule
    // check.
    QCOMPARE(typed, 5);
}

void TestCarcacaPesagem::closingTheWindowWritesAPendingWeight()
{
    auto w = openLot({{1, 1}});
    // 100 + 150 = 250 kg falls in MÉDIO, class 102, which the stored row must show once Sair has
    // posted it.
    typeIntoCell(child<DataGrid>(w.get(), u"DBGrid1"_s), 0, u"PESO2"_s, u"150"_s);
    QVERIFY(w->MainTable->isEditing());
    button(w.get(), u"B_Sair"_s)->click();
    QVERIFY(!w->isVisible());
    QCOMPARE(weighingValue(1, u"PESO2"_s).toDouble(), 150.0);
    QCOMPARE(weighingValue(1, u"ID_CLASSIFICACAO_PESAGEM"_s).toInt(), 102);
}

void TestCarcacaPesagem::lostServerDoesNotTrapTheOperator()
{
    if (!TestDatabase::isPostgres())
        QSKIP("SQLite runs in the process: there is no server to lose");
    auto w = openLot({{1, 1}});
    typeIntoCell(child<DataGrid>(w.get(), u"DBGrid1"_s), 0, u"PESO2"_s, u"150"_s);
    QVERIFY(w->MainTable->isEditing());

    // The server ends the session under the window.
    const QVariant pid = scalar(u"SELECT pg_backend_pid()"_s);
    // The backend pid of the test's connection is read, and the other station ends that backend
    // with a 5000 ms timeout.
    atOtherStation(u"SELECT pg_terminate_backend(%1, 5000)"_s.arg(pid.toInt()));

    // The correction cannot be written: the operator is told, asked, and leaves.
    m_env->dialogs->answers = {Dialogs::Yes};
    // One Yes is queued for the discard question; the failed write itself reaches the error
    // handler with a non-empty text.
    button(w.get(), u"B_Sair"_s)->click();
    QCOMPARE(m_env->errors.size(), 1);
    QVERIFY(!m_env->errors.first().isEmpty());
    QCOMPARE(m_env->dialogs->texts(),
             QStringList{u"A correção de peso não pôde ser gravada. Deseja descartá-la e sair?"_s});
    QVERIFY(!w->isVisible());

    // The next action works on a connection opened again.
    m_env->errors.clear();
    auto again = openWindow();
    typeLot(*again, 1);
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
    QCOMPARE(again->MainTable->recordCount(), 1);
    // The discarded 150 was never stored, so PESO2 keeps 100.
    QCOMPARE(weighingValue(1, u"PESO2"_s).toDouble(), 100.0);
}

void TestCarcacaPesagem::checksForTheGenerationDialog()
{
    reference();
    // Lot 1 has 40 heads in its pen and 38 weighings, which leaves 2. Address 11 is in a chamber,
    // and species 1 is tied to product 1.
    lot(1, m_env->today, 40);
    for (int id = 1; id <= 38; ++id)
        weighing({id, 1});
    insert(u"VELOR_MAT.ALMOXARIFADO"_s, u"CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, DESCRICAO, ATIVO"_s, {1, 1, u"A"_s, 1});
    insert(u"VELOR_MAT.CAMARA"_s, u"ID_CAMARA, DESCRICAO, TIPO_CAMARA, ATIVO, CAPACIDADE, SEQUENCIA_ARMAZENAGEM"_s,
           {1, u"C1"_s, u"C"_s, 1, 100, 1});
    insert(u"VELOR_MAT.ENDERECO_ALMOXARIFADO"_s,
           u"ID_ENDERECO_ALMOXARIFADO, ID_CAMARA, CODIGO_ALMOXARIFADO, DESCRICAO, ALOCADO, TIPO_ENDERECO, "
           "NUMERO_POSICOES, ATIVO"_s,
           {11, 1, 1, u"TRILHO 11"_s, 0, u"U"_s, 1, 1});
    insert(u"VELOR_VEN.PRODUTO"_s, u"SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO"_s, {1, u"1001"_s, u"CARCAÇA"_s});
    TestDatabase::exec(u"UPDATE VELOR_PEC.ESPECIE_GADO SET SEQUENCIAL_PRODUTO = 1 WHERE ID_ESPECIE_GADO = 1"_s);
    auto w = openWindow();

    // Without a lot the address search says so and gives nothing.
    QVERIFY(w->validaEndereco(false, 0).isEmpty());
    QCOMPARE(m_env->dialogs->texts(), QStringList{u"É necessário informar o Lote!"_s});
    typeLot(*w, 1);
    m_env->dialogs->shown.clear();
    // With true and an address id, the search returns that address's description, or an empty text
    // when there is none. With false it returns SQL text over ENDERECO_ALMOXARIFADO.
    QCOMPARE(w->validaEndereco(true, 11), u"TRILHO 11"_s);
    QVERIFY(w->validaEndereco(true, 12).isEmpty());
    QVERIFY(w->validaEndereco(false, 0).contains(u"VELOR_MAT.ENDERECO_ALMOXARIFADO"_s));
    // With a lot loaded, none of these searches shows a message.
    QVERIFY(m_env->dialogs->shown.isEmpty());

    // 40 received, 38 weighed: 2 left.
    QVERIFY(!w->VerificarLoteEsgotado(1, 2));
    // 3 heads exceed the 2 left and show the message; 2 heads were accepted.
    QVERIFY(w->VerificarLoteEsgotado(1, 3));
    QCOMPARE(m_env->dialogs->texts(),
             QStringList{u"Operação não permitida! Quantidade de animais informada(3) ultrapassou a quantidade restante "
                         "do Lote (2), (Recebidas = 40) - (Pesadas = 38)!"_s});

    // Address 11 is accepted for one head while no weighing uses it.
    QVERIFY(w->F_ValidarEndereco(11, 1));
    TestDatabase::exec(u"UPDATE VELOR_PEC.CARCACA_PESAGEM SET ID_ENDERECO_ALMOXARIFADO = 11 WHERE ID_CARCACA_PESAGEM = 1"_s);
    // Once weighing 1 occupies address 11, the same check throws UserError instead of returning.
    QVERIFY_THROWS_EXCEPTION(UserError, w->F_ValidarEndereco(11, 1));
}

void TestCarcacaPesagem::translated_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("release");
    QTest::addColumn<QString>("weight1");
    QTest::addColumn<QString>("lotMissing");
    // Each row gives, in one language, the window title, the close and release captions, the Peso1
    // header and the lot-missing message.
    QTest::newRow("Spanish") << 2 << u"Pesaje de Canales"_s << u"C&errar"_s << u"Li&berar"_s << u"Peso1"_s
                             << u"¡Atención! ¡Lote no seleccionado!"_s;
    QTest::newRow("English") << 3 << u"Carcass Weighing"_s << u"&Close Lot"_s << u"&Release"_s << u"Weight1"_s
                             << u"Attention! No lot selected!"_s;
    QTest::newRow("Portuguese") << 1 << u"Carcaça Pesagem"_s << u"&Encerrar"_s << u"Li&berar"_s << u"Peso1"_s
                                << u"Atenção! Lote não selecionado!"_s;
}

void TestCarcacaPesagem::translated()
{
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QString, close);
    QFETCH(QString, release);
    QFETCH(QString, weight1);
    QFETCH(QString, lotMissing);
    reference();
    lot(1, m_env->today);
    lot(3, m_env->today, 10, QDateTime(m_env->today, QTime(6, 0)));
    weighing({1, 1});
    weighing({2, 3});
    auto w = openWindow();
    const auto restore = qScopeGuard([] { DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1); });
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(language);
    // QTRY waits until the new language reaches the title.
    QTRY_COMPARE(w->windowTitle(), title);
    typeLot(*w, 1);
    QCOMPARE(button(w.get(), u"SpeedButton3"_s)->text(), close);
    auto *grid = child<DataGrid>(w.get(), u"DBGrid1"_s);
    QCOMPARE(grid->model()->headerData(columnOf(grid, u"PESO1"_s), Qt::Horizontal, Qt::DisplayRole).toString(),
             weight1);
    // The state decides the action, whatever the caption reads: closing works in any language.
    button(w.get(), u"SpeedButton3"_s)->click();
    QVERIFY(!scalar(u"SELECT DATA_ENCERRAMENTO FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"_s).isNull());
    QCOMPARE(button(w.get(), u"SpeedButton3"_s)->text(), release);
    // The audit text carries the close caption of the active language.
    QVERIFY(w->Log_Velor.startsWith(u'(' + close + u") - Lote: 1"_s));
    // Every toolbar caption fits its button, and the messages follow the language.
    for (FlatSpeedButton *b : w->findChildren<FlatSpeedButton *>()) {
        // Only visible buttons with a caption are checked.
        if (!b->isHidden() && !b->text().isEmpty())
            QVERIFY2(b->captionFits(), qPrintable(b->objectName() + u": "_s + b->text()));
    }
    // Typing lot 0 leaves no lot loaded, so generation answers with the lot-missing message in
    // that language.
    typeLot(*w, 0);
    m_env->dialogs->shown.clear();
    button(w.get(), u"bGerarCarcacas"_s)->click();
    QCOMPARE(m_env->dialogs->texts(), QStringList{lotMissing});
}

void TestCarcacaPesagem::deadAnimalCountsAtTheKeyboard_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Portuguese") << 1;
    QTest::newRow("Spanish") << 2;
    QTest::newRow("English") << 3;
}

// The sequestration count is the only entry that takes typing: Enter and Tab stay on it.
void TestCarcacaPesagem::deadAnimalCountsAtTheKeyboard()
{
    QFETCH(int, language);
    Reference r;
    r.informarAnimaisMortos = 1;
    reference(r);
    lot(1, m_env->today, 10, {}, 0, 1);
    weighing({1, 1, 80.0, 81.0, 1, 101, 4});
    auto w = openWindow();
    typeLot(*w, 1);
    const auto restore = qScopeGuard([] { DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1); });
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(language);
    // duplicates starts non-empty, so if the dialog never opened the empty check would fail.
    QStringList walk, duplicates{u"not read"_s};
    QString title;
    whenModal(u"F_LoteAbateQuantidadeMortos"_s, [&](QWidget *modal) {
        title = modal->windowTitle();
        QWidget *first = child<QWidget>(modal, u"DBEditMortosSequestro"_s);
        // One Return and one Tab from the sequestration entry; each walk lists its start and its
        // stop, four names in all, and every one must be that entry.
        walk = Keyboard::focusWalk(first, Qt::Key_Return, 1) + Keyboard::focusWalk(first, Qt::Key_Tab, 1);
        duplicates = Keyboard::duplicateAccelerators(modal);
        button(modal, u"B_Sair"_s)->click();
    });
    // Yes to closing, then No to saving on the way out, so the lot stays open.
    m_env->dialogs->answers = {Dialogs::Yes, Dialogs::No};
    button(w.get(), u"SpeedButton3"_s)->click();
    // modalStepsRan fails the test if the dialog never opened.
    QVERIFY(modalStepsRan());
    QCOMPARE(title == u"Quantidade Animais Mortos Lote"_s, language == 1);
    QCOMPARE(walk, QStringList(4, u"DBEditMortosSequestro"_s));
    QCOMPARE(duplicates.join(u"; "_s), QString());
    // The lot stays open because saving was declined.
    QVERIFY(scalar(u"SELECT DATA_ENCERRAMENTO FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"_s).isNull());
}
// QTEST_MAIN builds the QApplication and runs every private slot in declaration order, with init
// before each one.
QTEST_MAIN(TestCarcacaPesagem)
#include "tst_carcacapesagem.moc"
