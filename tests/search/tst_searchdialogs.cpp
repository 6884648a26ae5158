/*
 * Drives the three search dialogs, TF_PesquisaGlobal, TF_PesquisaGlobal2 and TF_PesquisaGlobal5,
 * through their widgets, keys and mouse against a seeded entity table, and checks what each one
 * lists, returns and shows. Each test gets a fresh session from init, which inserts seven entity
 * rows with accents, mixed case, NULLs and quote-bearing text, and cleanup ends that session. Most
 * tests call prepareOpen, show the dialog with showActive, act on named children and then call
 * finishOpen; others use whenShown to act while a modal Open is running. Results are read through
 * the dialog's query, with listedCodes and listedColumn turning rows into plain lists, while
 * m_errors and m_dialogs record what the error handler and the message dialogs received.
 */
#include "search/TF_PesquisaGlobal.h"
#include "search/TF_PesquisaGlobal2.h"
#include "search/TF_PesquisaGlobal5.h"

#include "ModalSteps.h"
#include "SearchTestSession.h"
#include "TestDatabase.h"
#include "session/DataModuleLibrary.h"
#include "platform/DataGrid.h"
#include "platform/Dialogs.h"
#include "platform/ErrorGuard.h"
#include "platform/Errors.h"
#include "platform/LanguageDispatcher.h"
#include "platform/db/Query.h"
#include "platform/db/SqlStatement.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Shared three-column statement. Column 0 is the code that listedCodes reads, and the quoted
// aliases are the names the dialogs show in their column lists and use when sorting.
const QString entitySql =
    u"SELECT ID_ENTIDADE AS \"Código\", NOME AS \"Nome\", CIDADE AS \"Cidade\" FROM VELOR_VEN.ENTIDADE"_s;

using ModalSteps::child;

// Reads column 0 of every row as a number. Sorting by default makes comparisons independent of the
// order the engine returns; callers pass false only when the order itself is under test.
QList<double> listedCodes(const ::Query *q, bool sorted = true)
{
    QList<double> codes;
    for (int row = 0; row < q->recordCount(); ++row)
        codes.append(q->valueAt(row, 0).toDouble());
    if (sorted)
        std::sort(codes.begin(), codes.end());
    return codes;
}

// Reads one column as text row by row and keeps the query's order. A NULL becomes an empty string,
// which callers may strip.
QStringList listedColumn(const ::Query *q, int column)
{
    QStringList values;
    for (int row = 0; row < q->recordCount(); ++row)
        values.append(q->valueAt(row, column).toString());
    return values;
}

void clickTitle(DataGrid *grid, int column)
{
    QHeaderView *header = grid->horizontalHeader();
    // The x position is the section's viewport offset plus half its width, so the click lands in
    // the middle of the intended title even after columns are resized or scrolled.
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

// Key clicks and focus checks in the tests need an active window, so this waits for activation. It
// returns false if activation times out.
bool showActive(QDialog *dialog)
{
    dialog->show();
    dialog->activateWindow();
    return QTest::qWaitForWindowActive(dialog);
}

} // namespace

// The three search dialogs, driven through their widgets on the ERP stand-in.
class TestSearchDialogs : public SearchTestSession
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void searchOutcome_data();
    void searchOutcome();
    void okOnEmptyResultIsNull();
    void rowIdIsHidden();
    void laterSearchKeepsTheSort();
    void operatorNumbering_data();
    void operatorNumbering();
    void sameNumberDifferentOperator();
    void caseModes_data();
    void caseModes();
    void variant5PersistsBetweenUses();
    void variant5AtTheKeyboard();
    void singleStyleHidesTheSearch();
    void keyboardMap_data();
    void keyboardMap();
    void variant1KeyboardMap();
    void databaseErrorKeepsTheDialogOpen();
    void openIsModal();
    void variant1Modes_data();
    void variant1Modes();
    void variant1TitleSortToggles();
    void variant1FailedSortRestores();
    void variant1SortIgnoresOtherDataSets();
    void variant1OpenAndResults();
    void globalsFollowTheirInstances();
    void translated();
    void nothingClipped_data();
    void nothingClipped();

private:
    void prepareVariant1(TF_PesquisaGlobal &dialog, const QString &sql);

};

void TestSearchDialogs::init()
{
    // Rows 5 and 6 carry a NULL city and a NULL name. Row 4 stores a single quote through the
    // doubled one. Row 12 has a city whose text reads like a statement, so searches can show that
    // values are bound and not spliced.
    startSession();
    const QStringList rows = {
        u"(1, 'JOSÉ DA SILVA', 'São Paulo')"_s, u"(2, 'josé pereira', 'Curitiba')"_s,
        u"(3, 'José Álvares', 'CAMPO GRANDE')"_s, u"(4, 'MARIA D''ÁVILA', 'Goiânia')"_s,
        u"(5, 'JOAO SOUZA', NULL)"_s,           u"(6, NULL, 'Natal')"_s,
        u"(12, 'ÇÃO', 'x''; DROP TABLE VELOR_VEN.ENTIDADE; --')"_s,
    };
    for (const QString &row : rows)
        TestDatabase::exec(u"INSERT INTO VELOR_VEN.ENTIDADE (ID_ENTIDADE, NOME, CIDADE) VALUES "_s + row);
}

void TestSearchDialogs::cleanup()
{
    // Ends the session started by init, so each test runs in its own session.
    endSession();
}

void TestSearchDialogs::searchOutcome_data()
{
    // Each row gives the word, the default column and operator passed to prepareOpen, the codes
    // expected in the list, and whether a single match closes the dialog as accepted.
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("defaultField");
    QTest::addColumn<int>("defaultOperator");
    QTest::addColumn<QList<double>>("listed");
    QTest::addColumn<bool>("accepted");
    // Variant 5 operators: 1 Iniciado, 2 Finalizado, 3 Contendo, 4 "=".
    QTest::newRow("one row closes") << u"pereira"_s << 2 << 3 << QList<double>{2} << true;
    // Iniciado on Nome with "jos" matches JOSÉ DA SILVA, josé pereira and José Álvares regardless
    // of case, but not JOAO. Three rows keep the dialog open.
    QTest::newRow("two rows stay open") << u"jos"_s << 2 << 1 << QList<double>{1, 2, 3} << false;
    QTest::newRow("no row stays open") << u"zzz"_s << 2 << 1 << QList<double>{} << false;
    // Column 3 is Cidade. An empty word with Iniciado lists every row that has a city, leaving out
    // row 5, whose city is NULL.
    QTest::newRow("empty word Iniciado: not null") << u""_s << 3 << 1 << QList<double>{1, 2, 3, 4, 6, 12} << false;
    QTest::newRow("quote is a character") << u"d'ávila"_s << 2 << 3 << QList<double>{4} << true;
    // Operator 4 "=" on Cidade compares the whole statement-like text as one value and finds only
    // row 12. The count check in searchOutcome then shows the table still has seven rows.
    QTest::newRow("statement text is a value")
        << u"x'; DROP TABLE VELOR_VEN.ENTIDADE; --"_s << 3 << 4 << QList<double>{12} << true;
    // With "=" on Nome this text matches no name, so nothing is listed and the dialog stays open.
    QTest::newRow("injection finds nothing") << u"' OR 1=1 --"_s << 2 << 4 << QList<double>{} << false;
}

void TestSearchDialogs::searchOutcome()
{
    QFETCH(QString, word);
    QFETCH(int, defaultField);
    QFETCH(int, defaultOperator);
    QFETCH(QList<double>, listed);
    QFETCH(bool, accepted);

    TF_PesquisaGlobal5 dialog;
    dialog.prepareOpen(entitySql, 1, defaultField, defaultOperator, pgWordSearch);
    QVERIFY(showActive(&dialog));
    QCOMPARE(dialog.query()->recordCount(), 7);
    auto *wordEdit = child<QLineEdit>(&dialog, u"Word_Search"_s);
    auto *localiza = child<QPushButton>(&dialog, u"B_Localiza"_s);
    wordEdit->setText(word);
    // B_Localiza is enabled only for a non-empty word, so the empty-word case searches through F3
    // instead.
    QCOMPARE(localiza->isEnabled(), !word.isEmpty());
    if (word.isEmpty())
        QTest::keyClick(wordEdit, Qt::Key_F3); // the menu entry works when the button cannot
    else
        localiza->click();

    QVERIFY(m_errors.isEmpty());
    QCOMPARE(listedCodes(dialog.query()), listed);
    // A single match accepts and hides the dialog at once; zero or several rows leave it visible.
    QCOMPARE(dialog.isVisible(), !accepted);
    QCOMPARE(dialog.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
    if (!listed.isEmpty())
        QCOMPARE(dialog.query()->currentRow(), 0);
    // An accepted single match yields its code, for example 2 for "pereira". A rejected dialog
    // yields Null, and in both cases the query is closed afterwards.
    const QVariant value = dialog.finishOpen(dialog.result());
    QCOMPARE(value.isNull(), !accepted);
    if (accepted)
        QCOMPARE(value.toDouble(), listed.first());
    QVERIFY(!dialog.query()->isActive());
    // Still seven rows, so no search text changed the table.
    QCOMPARE(SqlStatement::scalar(TDataModule_Library::database(), u"SELECT COUNT(*) FROM VELOR_VEN.ENTIDADE"_s).toInt(),
             7);
}

// B_OK accepts even when the list is empty. finishOpen then has no current row to read and returns
// Null.
void TestSearchDialogs::okOnEmptyResultIsNull()
{
    TF_PesquisaGlobal5 dialog;
    dialog.prepareOpen(entitySql, 1, 2, 1, pgWordSearch);
    QVERIFY(showActive(&dialog));
    child<QLineEdit>(&dialog, u"Word_Search"_s)->setText(u"nobody"_s);
    child<QPushButton>(&dialog, u"B_Localiza"_s)->click();
    QCOMPARE(dialog.query()->recordCount(), 0);
    child<QPushButton>(&dialog, u"B_OK"_s)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.finishOpen(dialog.result()).isNull());
}

// A column aliased ROWID is loaded but hidden in the grid and left out of ComboBox1. Default field
// 4 is counted over the full select list, so it lands on Cidade.
void TestSearchDialogs::rowIdIsHidden()
{
    TF_PesquisaGlobal5 dialog;
    const QString sql = u"SELECT ID_ENTIDADE AS \"Código\", NOME AS \"Nome\", ID_ENTIDADE AS ROWID, CIDADE AS \"Cidade\" "
                        "FROM VELOR_VEN.ENTIDADE"_s;
    dialog.prepareOpen(sql, 1, 4, 1, pgWordSearch);
    QVERIFY(showActive(&dialog));
    auto *grid = child<DataGrid>(&dialog, u"DBGrid1"_s);
    auto *columns = child<QComboBox>(&dialog, u"ComboBox1"_s);
    QCOMPARE(grid->model()->columnCount(), 4);
    QVERIFY(grid->isColumnHidden(2));
    QVERIFY(!grid->isColumnHidden(0) && !grid->isColumnHidden(1) && !grid->isColumnHidden(3));
    QStringList entries;
    for (int i = 0; i < columns->count(); ++i)
        entries.append(columns->itemText(i));
    QCOMPARE(entries, (QStringList{u"Código"_s, u"Nome"_s, u"Cidade"_s}));
    QCOMPARE(columns->currentText(), u"Cidade"_s); // chosen before ROWID left the list

    child<QLineEdit>(&dialog, u"Word_Search"_s)->setText(u"c"_s);
    child<QPushButton>(&dialog, u"B_Localiza"_s)->click();
    // Iniciado on Cidade with "c" matches Curitiba and CAMPO GRANDE, that is codes 2 and 3.
    QCOMPARE(listedCodes(dialog.query()), (QList<double>{2, 3}));
    QVERIFY(grid->isColumnHidden(2)); // after every opening

    dialog.finishOpen(QDialog::Rejected);
    // Reopening with a statement that has no ROWID shows every column again, so hiding is decided
    // on each open.
    dialog.prepareOpen(entitySql, 1, 2, 1, pgWordSearch);
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        QVERIFY(!grid->isColumnHidden(c));
}

// A sort chosen by clicking titles lives in the last line of the query's line list. It must
// survive a later search but not a new prepareOpen.
void TestSearchDialogs::laterSearchKeepsTheSort()
{
    TF_PesquisaGlobal5 dialog;
    dialog.prepareOpen(entitySql, 1, 2, 3, pgWordSearch, u"Código"_s);
    QVERIFY(showActive(&dialog));
    auto *grid = child<DataGrid>(&dialog, u"DBGrid1"_s);
    // The last prepareOpen argument names Código, and the unsorted read shows the rows in code
    // order.
    QCOMPARE(listedCodes(dialog.query(), false), (QList<double>{1, 2, 3, 4, 5, 6, 12}));

    clickTitle(grid, 1); // "Nome"
    QCOMPARE(dialog.query()->sql().constLast(), u"ORDER BY \"Nome\""_s);
    clickTitle(grid, 2); // "Cidade": still ascending, only the sort line replaced
    // Five lines from prepareOpen plus one sort line: the second click replaced the sort line
    // instead of appending another.
    QCOMPARE(dialog.query()->sql().size(), 6);
    QCOMPARE(dialog.query()->sql().constLast(), u"ORDER BY \"Cidade\""_s);

    child<QLineEdit>(&dialog, u"Word_Search"_s)->setText(u"o"_s);
    // Contendo on Nome with "o" matches rows 1, 2, 3, 5 and 12. Several rows keep the dialog
    // visible, and they come back ordered by city.
    child<QPushButton>(&dialog, u"B_Localiza"_s)->click();
    QVERIFY(m_errors.isEmpty());
    QCOMPARE(dialog.query()->sql().constLast(), u"ORDER BY \"Cidade\""_s);
    QStringList cities = listedColumn(dialog.query(), 2);
    cities.removeAll(QString()); // where Null sorts differs per engine
    QCOMPARE(cities, (QStringList{u"CAMPO GRANDE"_s, u"Curitiba"_s, u"São Paulo"_s,
                                  u"x'; DROP TABLE VELOR_VEN.ENTIDADE; --"_s}));
    QVERIFY(dialog.isVisible());

    dialog.finishOpen(QDialog::Rejected);
    dialog.prepareOpen(entitySql, 1, 2, 3, pgWordSearch);
    QCOMPARE(dialog.query()->sql().size(), 5); // a new Open forgets sort and condition
    QVERIFY(!dialog.query()->sqlText().contains(u"\nWHERE "_s));
}

void TestSearchDialogs::operatorNumbering_data()
{
    // Builds nine rows, one per operator number, each pairing the text the two variants show for
    // it. The lists differ only in the order of their first three entries.
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("variant2");
    QTest::addColumn<QString>("variant5");
    const QStringList v2 = {u"Contendo"_s, u"Iniciado"_s, u"Finalizado"_s, u"="_s, u"<"_s, u"<="_s, u">"_s, u">="_s, u"<>"_s};
    const QStringList v5 = {u"Iniciado"_s, u"Finalizado"_s, u"Contendo"_s, u"="_s, u"<"_s, u"<="_s, u">"_s, u">="_s, u"<>"_s};
    for (int n = 1; n <= 9; ++n)
        QTest::addRow("%d", n) << n << v2.at(n - 1) << v5.at(n - 1);
}

// Passes the same number as the default operator to both variants and checks which text ComboBox2
// shows, and that both offer nine operators.
void TestSearchDialogs::operatorNumbering()
{
    QFETCH(int, number);
    QFETCH(QString, variant2);
    QFETCH(QString, variant5);
    TF_PesquisaGlobal2 dialog2;
    dialog2.prepareOpen(entitySql, 1, 2, number, pgWordSearch);
    QCOMPARE(child<QComboBox>(&dialog2, u"ComboBox2"_s)->currentText(), variant2);
    QCOMPARE(child<QComboBox>(&dialog2, u"ComboBox2"_s)->count(), 9);
    TF_PesquisaGlobal5 dialog5;
    dialog5.prepareOpen(entitySql, 1, 2, number, pgWordSearch);
    QCOMPARE(child<QComboBox>(&dialog5, u"ComboBox2"_s)->currentText(), variant5);
    QCOMPARE(child<QComboBox>(&dialog5, u"ComboBox2"_s)->count(), 9);
}

void TestSearchDialogs::sameNumberDifferentOperator()
{
    // DefaultOperator 1 searches "contains" in variant 2 and "starts with" in variant 5.
    TF_PesquisaGlobal2 dialog2;
    // In variant 2 number 1 is Contendo, so "silva" finds row 1.
    dialog2.prepareOpen(entitySql, 1, 2, 1, pgWordSearch);
    QVERIFY(showActive(&dialog2));
    child<QLineEdit>(&dialog2, u"Word_Search"_s)->setText(u"silva"_s);
    child<QPushButton>(&dialog2, u"B_Pesquisa"_s)->click();
    QCOMPARE(listedCodes(dialog2.query()), QList<double>{1});
    QVERIFY(dialog2.isVisible()); // no automatic acceptance in variant 2
    dialog2.finishOpen(QDialog::Rejected);

    TF_PesquisaGlobal5 dialog5;
    dialog5.prepareOpen(entitySql, 1, 2, 1, pgWordSearch);
    QVERIFY(showActive(&dialog5));
    child<QLineEdit>(&dialog5, u"Word_Search"_s)->setText(u"silva"_s);
    child<QPushButton>(&dialog5, u"B_Localiza"_s)->click();
    // In variant 5 number 1 is Iniciado. No name starts with "silva", so the list is empty and the
    // dialog stays open.
    QCOMPARE(listedCodes(dialog5.query()), QList<double>{});
    QVERIFY(dialog5.isVisible());
}

void TestSearchDialogs::caseModes_data()
{
    // The radio buttons choose the case mode. Upper and lower match regardless of case, accented
    // letters included. RadioIdentico matches the exact case, so josé, JOSÉ and José each find a
    // different single row.
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QList<double>>("listed");
    QTest::newRow("upper, josé") << u"RadioMaiuscula"_s << u"josé"_s << QList<double>{1, 2, 3};
    QTest::newRow("upper, JOSÉ") << u"RadioMaiuscula"_s << u"JOSÉ"_s << QList<double>{1, 2, 3};
    QTest::newRow("lower, JOSÉ") << u"RadioMinuscula"_s << u"JOSÉ"_s << QList<double>{1, 2, 3};
    QTest::newRow("lower, çÃo") << u"RadioMinuscula"_s << u"çÃo"_s << QList<double>{12};
    QTest::newRow("identical, josé") << u"RadioIdentico"_s << u"josé"_s << QList<double>{2};
    QTest::newRow("identical, JOSÉ") << u"RadioIdentico"_s << u"JOSÉ"_s << QList<double>{1};
    QTest::newRow("identical, José") << u"RadioIdentico"_s << u"José"_s << QList<double>{3};
}

void TestSearchDialogs::caseModes()
{
    QFETCH(QString, radio);
    QFETCH(QString, word);
    QFETCH(QList<double>, listed);
    TF_PesquisaGlobal2 dialog; // variant 2 keeps single rows listed
    // Operator 2 is Iniciado in variant 2, so each word is matched at the start of Nome.
    dialog.prepareOpen(entitySql, 1, 2, 2, pgWordSearch);
    QVERIFY(showActive(&dialog));
    child<QRadioButton>(&dialog, radio)->click();
    child<QLineEdit>(&dialog, u"Word_Search"_s)->setText(word);
    child<QPushButton>(&dialog, u"B_Pesquisa"_s)->click();
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u'\n')));
    QCOMPARE(listedCodes(dialog.query()), listed);
    QVERIFY(!dialog.query()->sqlText().contains(word)); // bound, never in the text
}

// Between two uses of one variant 5 dialog, the word and the case mode are kept, while prepareOpen
// resets the column and operator combos.
void TestSearchDialogs::variant5PersistsBetweenUses()
{
    TF_PesquisaGlobal5 dialog;
    auto *wordEdit = child<QLineEdit>(&dialog, u"Word_Search"_s);
    auto *localiza = child<QPushButton>(&dialog, u"B_Localiza"_s);
    auto *columns = child<QComboBox>(&dialog, u"ComboBox1"_s);
    auto *operators = child<QComboBox>(&dialog, u"ComboBox2"_s);
    QVERIFY(!localiza->isEnabled()); // disabled until a word is typed

    dialog.prepareOpen(entitySql, 1, 2, 1, pgWordSearch);
    QVERIFY(showActive(&dialog));
    // tag() is 1 after a word-search open; the single style checked later gives 0.
    QCOMPARE(dialog.tag(), 1);
    QCOMPARE(QApplication::focusWidget(), wordEdit);
    QTest::keyClicks(wordEdit, u"JOS"_s);
    QVERIFY(localiza->isEnabled());
    child<QRadioButton>(&dialog, u"RadioMinuscula"_s)->click();
    // Index 2 is Cidade in ComboBox1 and Contendo in ComboBox2. No city contains JOS, so the list
    // comes back empty.
    columns->setCurrentIndex(2);
    operators->setCurrentIndex(2);
    localiza->click();
    QCOMPARE(listedCodes(dialog.query()), (QList<double>{}));
    dialog.reject();
    QVERIFY(dialog.finishOpen(dialog.result()).isNull());
    QCoreApplication::processEvents(); // the caller's event loop runs between two uses

    dialog.prepareOpen(entitySql, 1, 2, 1, pgWordSearch);
    QVERIFY(showActive(&dialog));
    QCOMPARE(wordEdit->text(), u"JOS"_s);
    QCOMPARE(wordEdit->selectedText(), u"JOS"_s); // typing replaces it
    QCOMPARE(QApplication::focusWidget(), wordEdit);
    QVERIFY(child<QRadioButton>(&dialog, u"RadioMinuscula"_s)->isChecked());
    QVERIFY(localiza->isEnabled());
    QCOMPARE(columns->currentText(), u"Nome"_s); // rebuilt by Open
    QCOMPARE(operators->currentText(), u"Iniciado"_s);
    // The reopen lists all seven rows again; the kept word is not applied until a new search.
    QCOMPARE(dialog.query()->recordCount(), 7);
    wordEdit->clear();
    QVERIFY(!localiza->isEnabled());
}

// Three searches in a row from one window, as an operator types them: the dialog comes up over
// the window each time (the window moved in between), the last word is selected so that typing
// replaces it, an empty result says so and keeps the word for another try, and Down goes from
// the word into the list.
void TestSearchDialogs::variant5AtTheKeyboard()
{
    QWidget application; // the module's hidden owner of the search dialogs
    TF_PesquisaGlobal5 dialog(&application);
    QWidget window;
    window.setGeometry(20, 30, 760, 520);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *wordEdit = child<QLineEdit>(&dialog, u"Word_Search"_s);
    auto *grid = child<DataGrid>(&dialog, u"DBGrid1"_s);
    // Manhattan distance between the dialog's and the window's frame centres. The checks below
    // allow up to 4 pixels.
    const auto offCentre = [&] {
        return (dialog.frameGeometry().center() - window.frameGeometry().center()).manhattanLength();
    };
    const auto type = [](const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); };
    const auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };

    int distance = -1;
    // whenShown runs the lambda once the dialog appears inside the modal Open. Open returns only
    // after the lambda has closed the dialog.
    whenShown(&dialog, [&] {
        distance = offCentre();
        QCOMPARE(QApplication::focusWidget(), wordEdit);
        type(u"jos"_s);
        key(Qt::Key_Return); // three rows: the list takes the focus
        QCOMPARE(QApplication::focusWidget(), grid);
        // The list shows codes 1, 2 and 3 in code order. Down moves from the first row to the
        // second, so Return accepts code 2.
        key(Qt::Key_Down);
        key(Qt::Key_Return);
    });
    QCOMPARE(dialog.Open(entitySql, 1, 2, 1, pgWordSearch, u"Código"_s).toDouble(), 2.0);
    QVERIFY2(distance >= 0 && distance <= 4, qPrintable(QString::number(distance)));

    window.move(40, 60);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QString selected;
    QString focusAfterNothing;
    QString selectedAfterNothing;
    whenShown(&dialog, [&] {
        distance = offCentre();
        selected = wordEdit->selectedText();
        type(u"zzz"_s);
        QCOMPARE(wordEdit->text(), u"zzz"_s);
        key(Qt::Key_Return);
        QCOMPARE(dialog.query()->recordCount(), 0);
        focusAfterNothing = QApplication::focusWidget()->objectName();
        selectedAfterNothing = wordEdit->selectedText();
        // "maria" matches only row 4, so Return accepts it without passing through the list.
        type(u"maria"_s);
        key(Qt::Key_Return); // one row: accepted at once
    });
    QCOMPARE(dialog.Open(entitySql, 1, 2, 1, pgWordSearch, u"Código"_s).toDouble(), 4.0);
    QVERIFY2(distance >= 0 && distance <= 4, qPrintable(QString::number(distance)));
    QCOMPARE(selected, u"jos"_s);
    // The empty result produced exactly one message, of the Information kind.
    QCOMPARE(m_dialogs->texts(), QStringList{u"Nenhum registro encontrado."_s});
    QCOMPARE(m_dialogs->shown.first().kind, Dialogs::Kind::Information);
    QCOMPARE(focusAfterNothing, u"Word_Search"_s);
    QCOMPARE(selectedAfterNothing, u"zzz"_s);

    QString focusAfterDown;
    whenShown(&dialog, [&] {
        // The word is still "maria", but prepareOpen lists all rows. The first Down only moves the
        // focus into the list and the second moves to the second row, so Return yields code 2.
        key(Qt::Key_Down);
        focusAfterDown = QApplication::focusWidget()->objectName();
        key(Qt::Key_Down);
        key(Qt::Key_Return);
    });
    QCOMPARE(dialog.Open(entitySql, 1, 2, 1, pgWordSearch, u"Código"_s).toDouble(), 2.0);
    QCOMPARE(focusAfterDown, u"DBGrid1"_s);
    QVERIFY(m_errors.isEmpty());
}

// pgSingle opens without the search panel. The focus starts in the grid, F3 leaves the statement
// unchanged, the search action is disabled, and Return accepts the first row, code 1.
void TestSearchDialogs::singleStyleHidesTheSearch()
{
    TF_PesquisaGlobal5 dialog5;
    dialog5.prepareOpen(entitySql, 1, 2, 1, pgSingle);
    QVERIFY(showActive(&dialog5));
    QCOMPARE(dialog5.tag(), 0);
    QVERIFY(!child<QWidget>(&dialog5, u"PanelPesquisa"_s)->isVisible());
    QVERIFY(!child<QPushButton>(&dialog5, u"B_Localiza"_s)->isVisible());
    QCOMPARE(QApplication::focusWidget(), child<DataGrid>(&dialog5, u"DBGrid1"_s));
    const QStringList before = dialog5.query()->sql();
    QTest::keyClick(child<DataGrid>(&dialog5, u"DBGrid1"_s), Qt::Key_F3);
    QCOMPARE(dialog5.query()->sql(), before);
    QVERIFY(!dialog5.findChild<QAction *>(u"Localizar1"_s)->isEnabled());
    QTest::keyClick(child<DataGrid>(&dialog5, u"DBGrid1"_s), Qt::Key_Return);
    QCOMPARE(dialog5.result(), int(QDialog::Accepted));
    QCOMPARE(dialog5.finishOpen(dialog5.result()).toDouble(), 1.0);

    TF_PesquisaGlobal2 dialog2;
    // The same checks for variant 2, whose search button and action carry other names.
    dialog2.prepareOpen(entitySql, 2, 2, 1, pgSingle);
    QVERIFY(showActive(&dialog2));
    QVERIFY(!child<QWidget>(&dialog2, u"PanelPesquisa"_s)->isVisible());
    QVERIFY(!child<QPushButton>(&dialog2, u"B_Pesquisa"_s)->isVisible());
    QVERIFY(!dialog2.findChild<QAction *>(u"Pesquisar1"_s)->isEnabled());
}

void TestSearchDialogs::keyboardMap_data()
{
    // Each row names the variant, the widget that gets the focus, the key pressed and the outcome.
    // The same key can mean different things, for example Enter in ComboBox1 accepts in variant 5
    // but searches in variant 2.
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("outcome"); // searched, accepted, rejected
    QTest::newRow("5 word Enter") << 5 << u"Word_Search"_s << int(Qt::Key_Return) << u"searched"_s;
    QTest::newRow("5 word keypad Enter") << 5 << u"Word_Search"_s << int(Qt::Key_Enter) << u"searched"_s;
    QTest::newRow("5 column Enter") << 5 << u"ComboBox1"_s << int(Qt::Key_Return) << u"accepted"_s;
    QTest::newRow("5 grid Enter") << 5 << u"DBGrid1"_s << int(Qt::Key_Return) << u"accepted"_s;
    QTest::newRow("5 grid F3") << 5 << u"DBGrid1"_s << int(Qt::Key_F3) << u"searched"_s;
    QTest::newRow("5 operator F3") << 5 << u"ComboBox2"_s << int(Qt::Key_F3) << u"searched"_s;
    QTest::newRow("5 word Esc") << 5 << u"Word_Search"_s << int(Qt::Key_Escape) << u"rejected"_s;
    QTest::newRow("5 grid Esc") << 5 << u"DBGrid1"_s << int(Qt::Key_Escape) << u"rejected"_s;
    QTest::newRow("2 column Enter") << 2 << u"ComboBox1"_s << int(Qt::Key_Return) << u"searched"_s;
    QTest::newRow("2 mode Enter") << 2 << u"RadioIdentico"_s << int(Qt::Key_Return) << u"searched"_s;
    QTest::newRow("2 word Enter") << 2 << u"Word_Search"_s << int(Qt::Key_Return) << u"searched"_s;
    QTest::newRow("2 grid Enter") << 2 << u"DBGrid1"_s << int(Qt::Key_Return) << u"accepted"_s;
    QTest::newRow("2 word F3") << 2 << u"Word_Search"_s << int(Qt::Key_F3) << u"searched"_s;
    QTest::newRow("2 grid Esc") << 2 << u"DBGrid1"_s << int(Qt::Key_Escape) << u"rejected"_s;
}

void TestSearchDialogs::keyboardMap()
{
    QFETCH(int, variant);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, outcome);
    // Both variants are driven through their common InlineViewSearchDialog base.
    std::unique_ptr<InlineViewSearchDialog> dialog;
    if (variant == 5) {
        auto d = std::make_unique<TF_PesquisaGlobal5>();
        d->prepareOpen(entitySql, 1, 2, 1, pgWordSearch);
        dialog = std::move(d);
    } else {
        auto d = std::make_unique<TF_PesquisaGlobal2>();
        // Operator 2 is Iniciado in variant 2, matching operator 1 in variant 5, so a search in
        // either lists codes 1, 2 and 3.
        d->prepareOpen(entitySql, 1, 2, 2, pgWordSearch);
        dialog = std::move(d);
    }
    QVERIFY(showActive(dialog.get()));
    child<QLineEdit>(dialog.get(), u"Word_Search"_s)->setText(u"jos"_s); // three rows: stays open
    auto *target = child<QWidget>(dialog.get(), focus);
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key(key));

    QVERIFY(m_errors.isEmpty());
    // A search is recognised by a WHERE line in the statement text. Without one, the dialog must
    // be hidden with the expected result.
    const bool searched = dialog->query()->sqlText().contains(u"\nWHERE "_s);
    if (outcome == u"searched"_s) {
        QVERIFY(searched);
        QCOMPARE(listedCodes(dialog->query()), (QList<double>{1, 2, 3}));
        QVERIFY(dialog->isVisible());
        if (key != Qt::Key_F3)
            QCOMPARE(QApplication::focusWidget(), dialog->grid()); // Enter then moves to the list
    } else {
        QVERIFY(!searched);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), outcome == u"accepted"_s ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }
}

void TestSearchDialogs::variant1KeyboardMap()
{
    // Variant 1 binds the word into the :WordSearch parameter of a caller-written statement.
    // Before any search the bound value is "%%", and Return wraps the upper-cased word, so "jos"
    // becomes "%JOS%".
    TF_PesquisaGlobal dialog;
    prepareVariant1(dialog, u"SELECT ID_ENTIDADE AS \"Código\", NOME AS \"Nome\" FROM VELOR_VEN.ENTIDADE "
                            "WHERE UPPER(NOME) LIKE :WordSearch"_s);
    QVERIFY(showActive(&dialog));
    auto *wordEdit = child<QLineEdit>(&dialog, u"Word_Search"_s);
    auto *grid = child<DataGrid>(&dialog, u"DBGrid1"_s);
    QCOMPARE(QApplication::focusWidget(), wordEdit);
    QCOMPARE(dialog.query()->param(u"WordSearch"_s).toString(), u"%%"_s);

    wordEdit->setText(u"jos"_s);
    QTest::keyClick(wordEdit, Qt::Key_F3); // F3 belongs to the list only
    QCOMPARE(dialog.query()->param(u"WordSearch"_s).toString(), u"%%"_s);
    QTest::keyClick(wordEdit, Qt::Key_Return);
    QCOMPARE(dialog.query()->param(u"WordSearch"_s).toString(), u"%JOS%"_s);
    QCOMPARE(listedCodes(dialog.query()), (QList<double>{1, 2, 3}));
    QCOMPARE(QApplication::focusWidget(), grid);
    QVERIFY(dialog.isVisible());

    wordEdit->setText(u"maria"_s);
    // F3 on the list searches with the current word, so "maria" gives row 4.
    QTest::keyClick(grid, Qt::Key_F3);
    QCOMPARE(listedCodes(dialog.query()), QList<double>{4});
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.finishOpen(dialog.result()).toDouble(), 4.0);
}

void TestSearchDialogs::databaseErrorKeepsTheDialogOpen()
{
    TestDatabase::exec(u"DROP TABLE IF EXISTS search_scratch"_s);
    TestDatabase::exec(u"CREATE TABLE search_scratch (codigo integer, nome varchar(20))"_s);
    TestDatabase::exec(u"INSERT INTO search_scratch VALUES (1, 'A')"_s);
    TestDatabase::exec(u"INSERT INTO search_scratch VALUES (2, 'B')"_s);
    TF_PesquisaGlobal5 dialog;
    dialog.prepareOpen(u"SELECT codigo AS \"Código\", nome AS \"Nome\" FROM search_scratch"_s, 1, 2, 1, pgWordSearch);
    QVERIFY(showActive(&dialog));
    QCOMPARE(dialog.query()->recordCount(), 2);
    // Dropping the table after the open makes the next search fail inside the database. The
    // failure must reach the error handler once, leave the dialog visible with a closed query,
    // restore the cursor and show no message dialog, and a later title click must behave the same
    // way.
    TestDatabase::exec(u"DROP TABLE search_scratch"_s);

    child<QLineEdit>(&dialog, u"Word_Search"_s)->setText(u"a"_s);
    child<QPushButton>(&dialog, u"B_Localiza"_s)->click();
    QCOMPARE(m_errors.size(), 1);
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.query()->isActive());
    QVERIFY(!QApplication::overrideCursor());

    clickTitle(child<DataGrid>(&dialog, u"DBGrid1"_s), 0);
    QVERIFY(dialog.isVisible());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(m_dialogs->shown.isEmpty()); // nothing but the error handler speaks
}

void TestSearchDialogs::openIsModal()
{
    TF_PesquisaGlobal5 dialog5;
    whenShown(&dialog5, [&] {
        auto *wordEdit = child<QLineEdit>(&dialog5, u"Word_Search"_s);
        QCOMPARE(QApplication::focusWidget(), wordEdit);
        QTest::keyClicks(wordEdit, u"souza"_s);
        QTest::keyClick(wordEdit, Qt::Key_Return); // one row: closes by itself
    });
    // Open blocks until the dialog closes and returns the value. Contendo with "souza" finds only
    // row 5.
    const QVariant found = dialog5.Open(entitySql, 1, 2, 3, pgWordSearch, QString());
    QVERIFY(!m_leftOpen);
    QCOMPARE(found.toDouble(), 5.0);
    QVERIFY(!dialog5.query()->isActive());

    whenShown(&dialog5, [&] { QTest::keyClick(child<DataGrid>(&dialog5, u"DBGrid1"_s), Qt::Key_Escape); });
    // Escape on the list rejects, and Open returns Null.
    QVERIFY(dialog5.Open(entitySql, 1, 2, 1, pgWordSearch, QString()).isNull());
    QVERIFY(!m_leftOpen);

    TF_PesquisaGlobal2 dialog2;
    whenShown(&dialog2, [&] {
        auto *grid = child<DataGrid>(&dialog2, u"DBGrid1"_s);
        // The row of code 3 is looked up because the list order is not asserted here.
        const int row = int(listedCodes(dialog2.query(), false).indexOf(3.0));
        QVERIFY(row >= 0);
        grid->setCurrentIndex(grid->model()->index(row, 0));
        const QPoint at = grid->visualRect(grid->currentIndex()).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    });
    // Result field 2 makes variant 2 return the Nome of the row that was double-clicked.
    QCOMPARE(dialog2.Open(entitySql, 2, 2, 1, pgWordSearch).toString(), u"José Álvares"_s);
    QVERIFY(!m_leftOpen);
}

void TestSearchDialogs::prepareVariant1(TF_PesquisaGlobal &dialog, const QString &sql)
{
    // Variant 1 is set up through its query and public fields, then the argument-free prepareOpen.
    // The statement must contain the :WordSearch parameter the dialog binds.
    dialog.query()->setSql(sql);
    dialog.ResultField = 1;
    dialog.WordSearch = true;
    dialog.prepareOpen();
}

void TestSearchDialogs::variant1Modes_data()
{
    // Each row gives the radio for the match mode, the typed word, the value expected in
    // :WordSearch and the codes listed. The word is trimmed and upper-cased, so " josé " in
    // content mode becomes "%JOSÉ%".
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("bound");
    QTest::addColumn<QList<double>>("listed");
    QTest::newRow("content") << u"RadioButton1"_s << u" josé "_s << u"%JOSÉ%"_s << QList<double>{1, 2, 3};
    QTest::newRow("starts") << u"RadioButton2"_s << u"maria d'á"_s << u"MARIA D'Á%"_s << QList<double>{4};
    QTest::newRow("ends") << u"RadioButton3"_s << u"ção"_s << u"%ÇÃO"_s << QList<double>{12};
    // Starts-with mode with an empty word binds "%". LIKE matches that on every non-NULL name, so
    // only row 6 is missing.
    QTest::newRow("empty word") << u"RadioButton2"_s << u""_s << u"%"_s << QList<double>{1, 2, 3, 4, 5, 12};
}

void TestSearchDialogs::variant1Modes()
{
    QFETCH(QString, radio);
    QFETCH(QString, word);
    QFETCH(QString, bound);
    QFETCH(QList<double>, listed);
    TF_PesquisaGlobal dialog;
    prepareVariant1(dialog, u"SELECT ID_ENTIDADE AS \"Código\", NOME AS \"Nome\" FROM VELOR_VEN.ENTIDADE "
                            "WHERE UPPER(NOME) LIKE :WordSearch"_s);
    QVERIFY(showActive(&dialog));
    // The initial "%%" likewise lists the six rows that have a name.
    QCOMPARE(dialog.query()->recordCount(), 6);
    child<QRadioButton>(&dialog, radio)->click();
    child<QLineEdit>(&dialog, u"Word_Search"_s)->setText(word);
    child<QPushButton>(&dialog, u"B_Pesquisa"_s)->click();
    QVERIFY(m_errors.isEmpty());
    QCOMPARE(dialog.query()->param(u"WordSearch"_s).toString(), bound);
    QCOMPARE(listedCodes(dialog.query()), listed);
}

void TestSearchDialogs::variant1TitleSortToggles()
{
    TF_PesquisaGlobal dialog;
    // Clicking the same title repeatedly alternates ASC and DESC, and a new column starts at ASC.
    // The order clause is appended inside the single statement line, and the bound word survives.
    // With ids below 6 and "o", the rows are 1, 2, 3 and 5.
    prepareVariant1(dialog, u"SELECT ID_ENTIDADE AS \"Código\", NOME AS \"Nome\" FROM VELOR_VEN.ENTIDADE\n"
                            "WHERE ID_ENTIDADE < 6 AND UPPER(NOME) LIKE :WordSearch"_s);
    QVERIFY(showActive(&dialog));
    auto *grid = child<DataGrid>(&dialog, u"DBGrid1"_s);
    child<QLineEdit>(&dialog, u"Word_Search"_s)->setText(u"o"_s);
    child<QPushButton>(&dialog, u"B_Pesquisa"_s)->click();
    const QList<double> ascending{1, 2, 3, 5};
    const QList<double> descending{5, 3, 2, 1};

    clickTitle(grid, 0);
    QVERIFY(dialog.query()->sqlText().endsWith(u"order by \"Código\" ASC /* ORDER ASC */"_s));
    QCOMPARE(listedCodes(dialog.query(), false), ascending);
    clickTitle(grid, 0);
    QVERIFY(dialog.query()->sqlText().endsWith(u"order by \"Código\" DESC /* ORDER DESC */"_s));
    QCOMPARE(listedCodes(dialog.query(), false), descending);
    clickTitle(grid, 0);
    QVERIFY(dialog.query()->sqlText().endsWith(u"order by \"Código\" ASC /* ORDER ASC */"_s));
    QCOMPARE(listedCodes(dialog.query(), false), ascending);
    clickTitle(grid, 1);
    QVERIFY(dialog.query()->sqlText().endsWith(u"order by \"Nome\" ASC /* ORDER ASC */"_s));
    QCOMPARE(listedColumn(dialog.query(), 1).size(), 4);
    QCOMPARE(dialog.query()->param(u"WordSearch"_s).toString(), u"%O%"_s); // the search survives the sort
    QCOMPARE(dialog.query()->sql().size(), 1);
    QVERIFY(m_errors.isEmpty());
    QVERIFY(m_dialogs->shown.isEmpty());
}

void TestSearchDialogs::variant1FailedSortRestores()
{
    TF_PesquisaGlobal dialog;
    // An order cannot follow LIMIT: the rewritten statement is refused.
    const QString sql = u"SELECT ID_ENTIDADE AS \"Código\", NOME AS \"Nome\" FROM VELOR_VEN.ENTIDADE "
                        "WHERE UPPER(NOME) LIKE :WordSearch LIMIT 3"_s;
    // When the reordered statement is refused, the dialog shows one error message and reports
    // nothing to the error handler. It then reopens the original text with its bound word, giving
    // the same three rows.
    prepareVariant1(dialog, sql);
    QVERIFY(showActive(&dialog));
    child<QLineEdit>(&dialog, u"Word_Search"_s)->setText(u"o"_s);
    child<QPushButton>(&dialog, u"B_Pesquisa"_s)->click();
    QCOMPARE(dialog.query()->recordCount(), 3);

    clickTitle(child<DataGrid>(&dialog, u"DBGrid1"_s), 1);
    QCOMPARE(m_dialogs->texts(), QStringList{u"Erro no filtro!"_s});
    QCOMPARE(m_dialogs->shown.first().kind, Dialogs::Kind::Error);
    QVERIFY(m_errors.isEmpty()); // ends silently
    QCOMPARE(dialog.query()->sqlText(), sql);
    QCOMPARE(dialog.query()->param(u"WordSearch"_s).toString(), u"%O%"_s);
    QVERIFY(dialog.query()->isActive());
    QCOMPARE(dialog.query()->recordCount(), 3);
    QVERIFY(!QApplication::overrideCursor());
}

void TestSearchDialogs::variant1SortIgnoresOtherDataSets()
{
    TF_PesquisaGlobal dialog;
    DataSet rows;
    rows.addField(u"A"_s);
    rows.open();
    rows.append();
    rows.setValue(u"A"_s, u"x"_s);
    rows.post();
    DataGrid grid;
    grid.setDataSet(&rows);
    // OrdenarPorColuna must leave alone a grid bound to another data set, and a null grid. The row
    // stays, the set stays open and nothing is shown.
    dialog.OrdenarPorColuna(&grid, 0);
    dialog.OrdenarPorColuna(nullptr, 0);
    QCOMPARE(rows.recordCount(), 1);
    QVERIFY(rows.isActive());
    QVERIFY(m_dialogs->shown.isEmpty());
    QVERIFY(!QApplication::overrideCursor());
}

void TestSearchDialogs::variant1OpenAndResults()
{
    TF_PesquisaGlobal dialog;
    dialog.query()->setSql(u"SELECT ID_ENTIDADE AS \"Código\", NOME AS \"Nome\", CIDADE AS \"Cidade\" "
                           "FROM VELOR_VEN.ENTIDADE WHERE UPPER(NOME) LIKE :WordSearch"_s);
    // ResultField 2 makes Open return the Nome of the accepted row. GetResults reads any column of
    // that row by one-based number, and a number past the three columns gives Null.
    dialog.ResultField = 2;
    dialog.WordSearch = true;
    whenShown(&dialog, [&] {
        auto *wordEdit = child<QLineEdit>(&dialog, u"Word_Search"_s);
        QVERIFY(wordEdit->text().isEmpty());
        wordEdit->setText(u"maria"_s);
        QTest::keyClick(wordEdit, Qt::Key_Return);
        QCOMPARE(dialog.query()->recordCount(), 1);
        QTest::keyClick(child<DataGrid>(&dialog, u"DBGrid1"_s), Qt::Key_Return);
    });
    QCOMPARE(dialog.Open().toString(), u"MARIA D'ÁVILA"_s);
    QVERIFY(!m_leftOpen);
    QVERIFY(!dialog.query()->isActive());
    QCOMPARE(dialog.GetResults(1).toDouble(), 4.0);
    QCOMPARE(dialog.GetResults(3).toString(), u"Goiânia"_s);
    QVERIFY(dialog.GetResults(4).isNull());

    // Cancel: Null, and the results of the last accepted row stay; the word starts empty again.
    dialog.WordSearch = false;
    // With WordSearch off, the search panel is hidden.
    whenShown(&dialog, [&] {
        QVERIFY(!child<QWidget>(&dialog, u"PanelPesquisa"_s)->isVisible());
        QVERIFY(child<QLineEdit>(&dialog, u"Word_Search"_s)->text().isEmpty());
        child<QPushButton>(&dialog, u"B_Cancela"_s)->click();
    });
    QVERIFY(dialog.Open().isNull());
    QVERIFY(!m_leftOpen);
    QCOMPARE(dialog.GetResults(2).toString(), u"MARIA D'ÁVILA"_s);
}

void TestSearchDialogs::globalsFollowTheirInstances()
{
    QWidget owner;
    // Each create function stores its new dialog in the matching global pointer. Deleting one
    // dialog clears only its own pointer, and each dialog is a top-level window that still has the
    // owner as parent.
    TF_PesquisaGlobal *g1 = createF_PesquisaGlobal(&owner);
    TF_PesquisaGlobal2 *g2 = createF_PesquisaGlobal2(&owner);
    TF_PesquisaGlobal5 *g5 = createF_PesquisaGlobal5(&owner);
    QCOMPARE(F_PesquisaGlobal, g1);
    QCOMPARE(F_PesquisaGlobal2, g2);
    QCOMPARE(F_PesquisaGlobal5, g5);
    QCOMPARE(g5->parentWidget(), &owner);
    QVERIFY(g5->isWindow());
    QCOMPARE(g5->windowTitle(), u"Pesquisa "_s);
    delete g5;
    QVERIFY(!F_PesquisaGlobal5);
    QCOMPARE(F_PesquisaGlobal, g1);
}

void TestSearchDialogs::translated()
{
    // Switching the active language retranslates the texts and operator entries of dialogs already
    // built, variant 1 included, while ComboBox2 keeps its index. Language 3 gives English, 2
    // Spanish and 1 Portuguese, as the tags in nothingClipped_data show.
    TF_PesquisaGlobal5 dialog5;
    TF_PesquisaGlobal dialog1;
    auto *cancel = child<QPushButton>(&dialog5, u"B_Cancela"_s);
    auto *operators = child<QComboBox>(&dialog5, u"ComboBox2"_s);
    operators->setCurrentIndex(2);
    m_dm->siLangDispatcher_Main->setActiveLanguage(3);
    QTRY_COMPARE(cancel->text(), u"&Cancel"_s); // the change reaches the windows as a posted event
    QCOMPARE(operators->itemText(0), u"Starting with"_s);
    QCOMPARE(operators->currentIndex(), 2);
    QCOMPARE(child<QPushButton>(&dialog5, u"B_Localiza"_s)->toolTip(), u"Finds a record"_s);
    QCOMPARE(child<QRadioButton>(&dialog1, u"RadioButton1"_s)->text(), u"Content"_s);
    m_dm->siLangDispatcher_Main->setActiveLanguage(2);
    QTRY_COMPARE(cancel->text(), u"&Cancelar"_s);
    QCOMPARE(dialog5.windowTitle(), u"Búsqueda "_s);
    QCOMPARE(child<QRadioButton>(&dialog5, u"RadioIdentico"_s)->text(), u"&Idéntico"_s);
    m_dm->siLangDispatcher_Main->setActiveLanguage(1);
    QTRY_COMPARE(cancel->text(), u"&Cancela"_s);
    QCOMPARE(operators->itemText(0), u"Iniciado"_s);
}

void TestSearchDialogs::nothingClipped_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("pt") << 1;
    QTest::newRow("es") << 2;
    QTest::newRow("en") << 3;
}

// For each language, shows all three dialogs and checks that every visible button, label, combo
// and line edit is at least its minimum size hint. Buttons must also be as wide as their size
// hint, so no translated text is cut.
void TestSearchDialogs::nothingClipped()
{
    QFETCH(int, language);
    m_dm->siLangDispatcher_Main->setActiveLanguage(language);
    TF_PesquisaGlobal dialog1;
    prepareVariant1(dialog1, u"SELECT ID_ENTIDADE AS \"Código\", NOME AS \"Nome\", CIDADE AS \"Cidade\" "
                             "FROM VELOR_VEN.ENTIDADE WHERE UPPER(NOME) LIKE :WordSearch"_s);
    TF_PesquisaGlobal2 dialog2;
    dialog2.prepareOpen(entitySql, 1, 2, 1, pgWordSearch);
    TF_PesquisaGlobal5 dialog5;
    dialog5.prepareOpen(entitySql, 1, 2, 1, pgWordSearch);
    // When the screenshot folder variable is set, each dialog is also saved as a PNG named after
    // the dialog and the language tag.
    const QString folder = qEnvironmentVariable("VELOR_SCREENSHOT_DIR");
    for (const auto &[dialog, name] : {std::pair<QDialog *, QString>{&dialog1, u"search_variant1"_s},
                                       {&dialog2, u"search_variant2"_s},
                                       {&dialog5, u"search_variant5"_s}}) {
        QVERIFY(showActive(dialog));
        if (!folder.isEmpty())
            QVERIFY(dialog->grab().save(folder + u'/' + name + u'_' + QString::fromLatin1(QTest::currentDataTag())
                                        + u".png"_s));
        for (QWidget *w : dialog->findChildren<QWidget *>()) {
            if (!w->isVisible() || !(qobject_cast<QAbstractButton *>(w) || qobject_cast<QLabel *>(w)
                                     || qobject_cast<QComboBox *>(w) || qobject_cast<QLineEdit *>(w)))
                continue;
            QVERIFY2(w->width() >= w->minimumSizeHint().width() && w->height() >= w->minimumSizeHint().height(),
                     qPrintable(name + u": "_s + w->objectName()));
            if (auto *b = qobject_cast<QAbstractButton *>(w))
                QVERIFY2(w->width() >= b->sizeHint().width(), qPrintable(name + u": "_s + w->objectName()));
        }
        dialog->hide();
    }
    // Restores language 1, the one whose texts the other tests compare against.
    m_dm->siLangDispatcher_Main->setActiveLanguage(1);
}

// Generates main() for the test class with a full QApplication, which the widget tests require.
QTEST_MAIN(TestSearchDialogs)
#include "tst_searchdialogs.moc"
