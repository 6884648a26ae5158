/*
 * Tests the search dialog against a four-row scratch table whose rows carry a code, a name and an
 * active flag. Each test builds a dialog, fills its parametrosPesquisa, and registers scripted
 * steps with whenShown before calling Open, because Open runs the modal loop and only returns once
 * the dialog closes. Afterwards it checks the optional list Open returned, the errors that reached
 * the handler, the scripted message boxes and that the parameters went back to their defaults.
 * init recreates the table after startSession, and cleanup's endSession fails the test if expected
 * steps never ran or a wait cursor remains.
 */
#include "search/TF_PesquisaGlobal5Report.h"

#include "ModalSteps.h"
#include "SearchTestSession.h"
#include "TestDatabase.h"
#include "session/DataModuleLibrary.h"
#include "platform/DataGrid.h"
#include "platform/Dialogs.h"
#include "platform/ErrorGuard.h"
#include "platform/LanguageDispatcher.h"
#include "platform/db/Query.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Single-selection statement: there is no SEL column, and no ATIVO column, so the active filter
// stays off.
const QString plainSql = u"SELECT codigo AS \"Código\", nome AS \"Nome\" FROM pesq_scratch"_s;
// A leading SEL column is required for multi-selection; the "multi-selection without SEL" case
// shows that plainSql fails to open when multi is set.
const QString multiSql = u"SELECT 0 AS SEL, codigo AS \"Código\", nome AS \"Nome\" FROM pesq_scratch"_s;
// Exposing an ATIVO column turns on the active filter panel, which starts out listing active rows
// only.
const QString activeSql = u"SELECT 0 AS SEL, codigo AS \"Código\", nome AS \"Nome\", ativo AS \"ATIVO\" FROM pesq_scratch"_s;
// Names ativo only in the WHERE clause, so the filter turns on while the result has no ATIVO
// column to filter on.
const QString activeInConditionSql =
    u"SELECT codigo AS \"Código\", nome AS \"Nome\" FROM pesq_scratch WHERE ativo IN (0, 1)"_s;

using ModalSteps::child;

// After every Open, whether accepted, cancelled or failed to open, the tests expect the parameters
// to equal this state.
bool isDefault(const TParametrosPesquisa &p)
{
    return p.Sql.isEmpty() && p.ResultField.toInt() == 1 && p.DefaultField.toInt() == 2
           && p.DefaultOperator.toInt() == 3 && p.nomeCampoAtivo.isEmpty() && p.Style == pgWordSearch
           && !p.utilizaMultiplasSelecao;
}

// Reads the Código column of each row in row order, so the tests can compare what the dialog is
// listing at that moment.
QStringList listedCodes(const ::Query *q)
{
    QStringList codes;
    const int column = q->fieldIndex(u"Código"_s);
    for (int row = 0; row < q->recordCount(); ++row)
        codes.append(q->valueAt(row, column).toString());
    return codes;
}

} // namespace

// The multi-selection search on a small table with an active flag, driven through its widgets.
class TestPesquisaGlobal5Report : public SearchTestSession
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void results_data();
    void results();
    void valuesAsListed();
    void activeFilter();
    void activeInConditionOnly();
    void openFailureGivesNothing_data();
    void openFailureGivesNothing();
    void defaultsAfterEveryUse();
    void translated_data();
    void translated();

private:

};

// startSession must come first: it attaches a fresh database, and only then can the scratch table
// be recreated in it.
void TestPesquisaGlobal5Report::init()
{
    startSession();
    TestDatabase::exec(u"DROP TABLE IF EXISTS pesq_scratch"_s);
    TestDatabase::exec(u"CREATE TABLE pesq_scratch (codigo integer, nome varchar(40), ativo integer)"_s);
    // Row 3 is the only inactive one. "alfa" finds ALFA and ALFABETO, while "beto" and "d'água"
    // find one row each; the doubled quote stores a single apostrophe.
    for (const QString &row : {u"(1, 'ALFA', 1)"_s, u"(2, 'ALFABETO', 1)"_s, u"(3, 'BETA', 0)"_s,
                               u"(4, 'GAMA D''ÁGUA', 1)"_s})
        TestDatabase::exec(u"INSERT INTO pesq_scratch (codigo, nome, ativo) VALUES "_s + row);
}

void TestPesquisaGlobal5Report::cleanup()
{
    endSession();
}

// A true "nothing" means Open returned no value. Otherwise "expected" is the list of codes it
// returned.
void TestPesquisaGlobal5Report::results_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("multi");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("nothing");
    QTest::addColumn<QStringList>("expected");
    // steps: "row2" moves to the third row; "tick0", "tick2" tick rows; "all", "none", "invert"
    // press the selection buttons; "ok", "cancel", "dbl" end the dialog.
    QTest::newRow("single selection: current row") << plainSql << false << QString() << u"row2 ok"_s << false
                                                   << QStringList{u"3"_s};
    QTest::newRow("single selection: one row accepts itself")
        << plainSql << false << u"beto"_s << QString() << false << QStringList{u"2"_s};
    QTest::newRow("multi: one row, not ticked, is returned")
        << multiSql << true << u"d'água"_s << QString() << false << QStringList{u"4"_s};
    // Ticking row 2 and then row 0 still returns code 1 before code 3, because the result follows
    // row order and not the order of the ticks.
    QTest::newRow("multi: ticked rows in row order")
        << multiSql << true << QString() << u"tick2 tick0 ok"_s << false << QStringList{u"1"_s, u"3"_s};
    QTest::newRow("multi: nothing ticked is an empty list")
        << multiSql << true << u"alfa"_s << u"ok"_s << false << QStringList{};
    QTest::newRow("multi: select all") << multiSql << true << QString() << u"row2 all ok"_s << false
                                       << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s};
    QTest::newRow("multi: select all then clear") << multiSql << true << QString() << u"all none ok"_s << false
                                                  << QStringList{};
    // tick0 marks code 1 and invert flips every row, which leaves codes 2, 3 and 4.
    QTest::newRow("multi: invert") << multiSql << true << QString() << u"tick0 invert ok"_s << false
                                   << QStringList{u"2"_s, u"3"_s, u"4"_s};
    // "alfa" lists ALFA and ALFABETO. row1 makes ALFABETO current, so the double click ticks it
    // and closes the dialog, and Open returns code 2.
    QTest::newRow("multi: double click ticks the row") << multiSql << true << u"alfa"_s << u"row1 dbl"_s << false
                                                       << QStringList{u"2"_s};
    QTest::newRow("cancel gives nothing") << multiSql << true << QString() << u"tick0 cancel"_s << true
                                          << QStringList{};
    // The word is searched as a value and matches no row. OK in single selection then returns an
    // empty list rather than no value.
    QTest::newRow("a hostile word is only a value")
        << plainSql << false << u"x' OR '1'='1"_s << u"ok"_s << false << QStringList{};
}

void TestPesquisaGlobal5Report::results()
{
    QFETCH(QString, sql);
    QFETCH(bool, multi);
    QFETCH(QString, word);
    QFETCH(QString, steps);
    QFETCH(bool, nothing);
    QFETCH(QStringList, expected);

    // The word and the parameters are set before Open, so the first search, run as the dialog
    // opens, already uses them.
    TF_PesquisaGlobal5Report dialog;
    child<QLineEdit>(&dialog, u"Word_Search"_s)->setText(word);
    dialog.parametrosPesquisa.Sql = sql;
    dialog.parametrosPesquisa.utilizaMultiplasSelecao = multi;
    whenShown(&dialog, [&] {
        auto *grid = child<DataGrid>(&dialog, u"DBGrid1"_s);
        // The multi-selection panel shows only when multi is set. None of these statements has an
        // ATIVO column, so the active panel stays hidden.
        QCOMPARE(child<QFrame>(&dialog, u"pnlMultiplasSelecao"_s)->isVisible(), multi);
        QVERIFY(!child<QFrame>(&dialog, u"pnlAtivo"_s)->isVisible());
        for (const QString &step : steps.split(u' ', Qt::SkipEmptyParts)) {
            if (step.startsWith(u"row"_s)) {
                // "row2" becomes mid(3) = "2", which makes row index 2 the current row.
                dialog.query()->moveTo(step.mid(3).toInt());
            } else if (step.startsWith(u"tick"_s)) {
                // "tick2" becomes mid(4) = 2. Column 0 is the SEL tick column, whose header is
                // blank, and setting it to 1 ticks the row.
                const QModelIndex index = grid->model()->index(step.mid(4).toInt(), 0);
                QCOMPARE(grid->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QString());
                QVERIFY(grid->model()->setData(index, 1, Qt::EditRole));
            } else if (step == u"all"_s) {
                child<QToolButton>(&dialog, u"b_SelecionarTodos"_s)->click();
            } else if (step == u"none"_s) {
                child<QToolButton>(&dialog, u"b_DesmarcarTodos"_s)->click();
            } else if (step == u"invert"_s) {
                child<QToolButton>(&dialog, u"b_InverterSelecao"_s)->click();
            } else if (step == u"dbl"_s) {
                // Emits the signal directly on column 1 of the current row, in place of a real
                // mouse double click.
                Q_EMIT grid->doubleClicked(grid->model()->index(dialog.query()->currentRow(), 1));
            } else if (step == u"ok"_s) {
                child<QPushButton>(&dialog, u"B_OK"_s)->click();
            } else if (step == u"cancel"_s) {
                child<QPushButton>(&dialog, u"B_Cancela"_s)->click();
            }
        }
        // Selection walks end where they started.
        if (steps.contains(u"row2 all"_s))
            QCOMPARE(dialog.query()->currentRow(), 2);
    }, !steps.isEmpty()); // without steps the one row found accepts itself: nothing shows
    // Blocks in the modal loop while the registered steps run inside it.
    const std::optional<QStringList> result = dialog.Open();
    QVERIFY(m_errors.isEmpty());
    QVERIFY(!m_leftOpen);
    QCOMPARE(!result.has_value(), nothing);
    if (result)
        QCOMPARE(*result, expected);
    // Open leaves the query closed however the dialog ended.
    QVERIFY(!dialog.query()->isActive());
    QVERIFY(isDefault(dialog.parametrosPesquisa));
}

// A date and a decimal come back as the list shows them, not as the driver hands them over.
void TestPesquisaGlobal5Report::valuesAsListed()
{
    // Captures the desktop default before switching to Brazilian Portuguese. The guard restores it
    // even when a QCOMPARE returns early.
    const QLocale desktop;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(desktop); });
    TestDatabase::exec(u"CREATE TABLE pesq_values (codigo integer, peso numeric(12,3), abate date)"_s);
    // Declared after restore, so the table is dropped before the locale is put back.
    const auto drop = qScopeGuard([] { TestDatabase::exec(u"DROP TABLE pesq_values"_s); });
    TestDatabase::exec(u"INSERT INTO pesq_values (codigo, peso, abate) VALUES (1, 1234.5, '2026-03-15')"_s);
    TestDatabase::exec(u"INSERT INTO pesq_values (codigo, peso, abate) VALUES (2, 98.125, '2026-03-01')"_s);
    // ResultField counts the columns after SEL from 1, so 2 picks Peso and 3 picks Abate; likewise
    // the default 1 picks Código in both plainSql and multiSql.
    for (const int resultField : {2, 3}) {
        TF_PesquisaGlobal5Report dialog;
        dialog.parametrosPesquisa.Sql =
            u"SELECT 0 AS SEL, codigo AS \"Código\", peso AS \"Peso\", abate AS \"Abate\" FROM pesq_values"_s;
        dialog.parametrosPesquisa.utilizaMultiplasSelecao = true;
        dialog.parametrosPesquisa.ResultField = resultField;
        whenShown(&dialog, [&] {
            child<QToolButton>(&dialog, u"b_SelecionarTodos"_s)->click();
            child<QPushButton>(&dialog, u"B_OK"_s)->click();
        });
        const std::optional<QStringList> result = dialog.Open();
        QVERIFY(m_errors.isEmpty());
        QVERIFY(result);
        // In pt-BR, 1234.5 is listed as "1.234,5" and 98.125 as "98,125", and dates are written
        // day/month/year with slashes.
        const QStringList expected = resultField == 2 ? QStringList{u"1.234,5"_s, u"98,125"_s}
                                                      : QStringList{u"15/03/2026"_s, u"01/03/2026"_s};
        QCOMPARE(*result, expected);
    }
}

void TestPesquisaGlobal5Report::activeFilter()
{
    TF_PesquisaGlobal5Report dialog;
    dialog.parametrosPesquisa.Sql = activeSql;
    dialog.parametrosPesquisa.utilizaMultiplasSelecao = true;
    whenShown(&dialog, [&] {
        auto *ativos = child<QCheckBox>(&dialog, u"chkAtivos"_s);
        auto *inativos = child<QCheckBox>(&dialog, u"chkInativos"_s);
        // Shown because activeSql exposes an ATIVO column.
        QVERIFY(child<QFrame>(&dialog, u"pnlAtivo"_s)->isVisible());
        // The first list, searched as the dialog opens, holds the active rows only.
        QCOMPARE(listedCodes(dialog.query()), (QStringList{u"1"_s, u"2"_s, u"4"_s}));
        QCOMPARE(child<QComboBox>(&dialog, u"ComboBox1"_s)->count(), 2); // neither SEL nor the flag
        // SEL, Código and Nome: the flag column is used for filtering and colouring but is not
        // displayed.
        QCOMPARE(dialog.grid()->model()->columnCount(), 3);

        // Ticking Inativos as well lists all four rows.
        QTest::mouseClick(inativos, Qt::LeftButton);
        QCOMPARE(listedCodes(dialog.query()), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
        // Row index 2 holds code 3, the inactive row, which is drawn red while the active rows
        // stay black.
        QCOMPARE(dialog.rowTextColour(0), QColor(Qt::black));
        QCOMPARE(dialog.rowTextColour(2), QColor(Qt::red));
        // Masks to the RGB bits, so the alpha channel does not affect the comparison.
        QCOMPARE(dialog.selectedRowColour().rgb() & 0xFFFFFF, 0x0A246Au);
        QCOMPARE(dialog.grid()->palette().color(QPalette::Highlight), dialog.selectedRowColour());

        QTest::mouseClick(inativos, Qt::LeftButton);
        QCOMPARE(listedCodes(dialog.query()), (QStringList{u"1"_s, u"2"_s, u"4"_s}));
        QTest::mouseClick(ativos, Qt::LeftButton); // neither: refused, the list stays
        QVERIFY(!ativos->isChecked());
        // The refusal goes through the scripted message boxes as an information box, not through
        // the error handler.
        QCOMPARE(m_dialogs->texts(), QStringList{u"Informe uma das situações, \"Ativo\" ou \"Inativo\" !"_s});
        QCOMPARE(m_dialogs->shown.first().kind, Dialogs::Kind::Information);
        QCOMPARE(dialog.query()->recordCount(), 3);

        // The search then finds code 3 alone, and as in results' step-less cases a lone row ends
        // the dialog, so Open returns it without OK.
        QTest::mouseClick(inativos, Qt::LeftButton); // only the inactive one: accepted at once
    });
    const std::optional<QStringList> result = dialog.Open();
    QVERIFY(m_errors.isEmpty());
    QVERIFY(!m_leftOpen);
    QVERIFY(result);
    QCOMPARE(*result, QStringList{u"3"_s});
}

void TestPesquisaGlobal5Report::activeInConditionOnly()
{
    TF_PesquisaGlobal5Report dialog;
    dialog.parametrosPesquisa.Sql = activeInConditionSql;
    whenShown(&dialog, [&] {
        // ATIVO in the condition switches the filter on, but the result has no such column: the
        // database refuses the search, the error reaches the handler and the list keeps its rows.
        QVERIFY(child<QFrame>(&dialog, u"pnlAtivo"_s)->isVisible());
        // The refused search raised exactly one error, and the dialog stays up rather than
        // closing.
        QCOMPARE(m_errors.size(), 1);
        QVERIFY(dialog.isVisible());
        QCOMPARE(listedCodes(dialog.query()), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
        // After the refusal the query's text carries no added AND condition.
        QVERIFY(!dialog.query()->sqlText().contains(u"AND"_s));
        // The wait cursor is restored even though the search failed.
        QVERIFY(!QApplication::overrideCursor());
        child<QPushButton>(&dialog, u"B_Cancela"_s)->click();
    });
    QVERIFY(!dialog.Open());
    QVERIFY(!m_leftOpen);
    // Database errors go to the handler only; no message box was shown.
    QVERIFY(m_dialogs->shown.isEmpty());
    QVERIFY(isDefault(dialog.parametrosPesquisa));

    // A flag name that is no plain identifier never reaches the statement.
    dialog.parametrosPesquisa.Sql = plainSql;
    // The same dialog object is reused. m_errors is cleared only per test, so a size of 2 at the
    // next step means one new error.
    dialog.parametrosPesquisa.nomeCampoAtivo = u"ATIVO = 1 OR 1"_s;
    whenShown(&dialog, [&] {
        QCOMPARE(m_errors.size(), 2);
        QCOMPARE(dialog.query()->recordCount(), 4);
        QVERIFY(!dialog.query()->sqlText().contains(u"OR 1"_s));
    });
    // These steps leave the dialog open, so the helper rejects it; Open gives nothing and sets
    // m_leftOpen, which this test does not check.
    QVERIFY(!dialog.Open());
    QVERIFY(isDefault(dialog.parametrosPesquisa));
}

void TestPesquisaGlobal5Report::openFailureGivesNothing_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("multi");
    // The failure cases are a missing table, a second statement after a semicolon, too many
    // columns with SEL left out of the count, and multi-selection without SEL.
    QTest::newRow("statement rejected") << u"SELECT codigo FROM no_such_table"_s << false;
    QTest::newRow("injected statement rejected") << u"SELECT codigo FROM pesq_scratch; DELETE FROM pesq_scratch"_s
                                                 << false;
    QTest::newRow("eleven columns without multi-selection")
        << u"SELECT 1 AS a, 2 AS b, 3 AS c, 4 AS d, 5 AS e, 6 AS f, 7 AS g, 8 AS h, 9 AS i, 10 AS j, 11 AS k FROM pesq_scratch"_s
        << false;
    QTest::newRow("twelve columns with multi-selection")
        << u"SELECT 0 AS SEL, 1 AS a, 2 AS b, 3 AS c, 4 AS d, 5 AS e, 6 AS f, 7 AS g, 8 AS h, 9 AS i, 10 AS j, 11 AS k FROM pesq_scratch"_s
        << true;
    QTest::newRow("multi-selection without SEL") << plainSql << true;
}

void TestPesquisaGlobal5Report::openFailureGivesNothing()
{
    QFETCH(QString, sql);
    QFETCH(bool, multi);
    TF_PesquisaGlobal5Report dialog;
    dialog.parametrosPesquisa.Sql = sql;
    dialog.parametrosPesquisa.utilizaMultiplasSelecao = multi;
    dialog.parametrosPesquisa.ResultField = 2;
    // Registered with mustShow false: the dialog never appears, so the steps are not counted as
    // expected.
    whenShown(&dialog, [] {}, false);
    // A failure to open yields no value without showing a message box and without reaching the
    // error handler.
    QVERIFY(!dialog.Open());
    QVERIFY(!m_leftOpen); // never shown
    QVERIFY(m_errors.isEmpty());
    QVERIFY(m_dialogs->shown.isEmpty());
    QVERIFY(isDefault(dialog.parametrosPesquisa));
    // Counts through a separate query on the test connection, confirming that the DELETE after the
    // semicolon never ran.
    QSqlQuery count(QSqlDatabase::database(TestDatabase::connectionName()));
    QVERIFY(count.exec(u"SELECT COUNT(*) FROM pesq_scratch"_s) && count.next());
    QCOMPARE(count.value(0).toInt(), 4);
}

void TestPesquisaGlobal5Report::defaultsAfterEveryUse()
{
    TF_PesquisaGlobal5Report dialog;
    QVERIFY(isDefault(dialog.parametrosPesquisa));
    // Moves every parameter away from its default so that each way Open can end can be checked for
    // the reset.
    const auto setUp = [&dialog] {
        dialog.parametrosPesquisa.Sql = multiSql;
        dialog.parametrosPesquisa.utilizaMultiplasSelecao = true;
        dialog.parametrosPesquisa.ResultField = 2;
        dialog.parametrosPesquisa.DefaultField = 1;
        dialog.parametrosPesquisa.DefaultOperator = 1;
        dialog.parametrosPesquisa.nomeCampoAtivo = u"NOME"_s;
    };

    setUp();
    whenShown(&dialog, [&] {
        // The caller's choices are in place while the dialog is up.
        QCOMPARE(child<QComboBox>(&dialog, u"ComboBox1"_s)->currentText(), u"Código"_s);
        QCOMPARE(child<QComboBox>(&dialog, u"ComboBox2"_s)->currentIndex(), 0);
        child<QPushButton>(&dialog, u"B_OK"_s)->click();
    });
    QVERIFY(dialog.Open());
    QVERIFY(isDefault(dialog.parametrosPesquisa));

    setUp();
    // Closing without OK or Cancel still ends the modal loop without a result.
    whenShown(&dialog, [&] { dialog.close(); });
    QVERIFY(!dialog.Open());
    QVERIFY(isDefault(dialog.parametrosPesquisa));

    setUp();
    // Fails to open, so no steps are registered, and the defaults must come back on this path too.
    dialog.parametrosPesquisa.Sql = u"SELECT nothing FROM nowhere"_s;
    QVERIFY(!dialog.Open());
    QVERIFY(isDefault(dialog.parametrosPesquisa));

    // With the defaults the operator is "Contendo" on the second column.
    dialog.parametrosPesquisa.Sql = plainSql;
    whenShown(&dialog, [&] {
        // The default DefaultField 2 selects Nome, and DefaultOperator 3 selects ComboBox2 index
        // 2.
        QCOMPARE(child<QComboBox>(&dialog, u"ComboBox1"_s)->currentText(), u"Nome"_s);
        QCOMPARE(child<QComboBox>(&dialog, u"ComboBox2"_s)->currentIndex(), 2);
    });
    // The steps only inspect, so the helper rejects the dialog and Open returns nothing.
    QVERIFY(!dialog.Open());
}

void TestPesquisaGlobal5Report::translated_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("ativos");
    QTest::addColumn<QString>("invert");
    QTest::addColumn<QString>("message");
    QTest::newRow("pt") << 1 << u"Ativos"_s << u"Inverter Seleção"_s
                        << u"Informe uma das situações, \"Ativo\" ou \"Inativo\" !"_s;
    QTest::newRow("es") << 2 << u"Activos"_s << u"Invertir Selección"_s
                        << u"¡Informe una de las situaciones, \"Activo\" o \"Inactivo\"!"_s;
    QTest::newRow("en") << 3 << u"Active"_s << u"Invert Selection"_s
                        << u"Choose one of the situations, \"Active\" or \"Inactive\"!"_s;
}

void TestPesquisaGlobal5Report::translated()
{
    QFETCH(int, language);
    QFETCH(QString, ativos);
    QFETCH(QString, invert);
    QFETCH(QString, message);
    TF_PesquisaGlobal5Report dialog;
    // QTRY_COMPARE keeps processing events until the text matches or times out, so the
    // retranslation need not take effect at once.
    m_dm->siLangDispatcher_Main->setActiveLanguage(language);
    auto *chkAtivos = child<QCheckBox>(&dialog, u"chkAtivos"_s);
    QTRY_COMPARE(chkAtivos->text(), ativos);
    QCOMPARE(child<QToolButton>(&dialog, u"b_InverterSelecao"_s)->toolTip(), invert);
    dialog.parametrosPesquisa.Sql = activeSql;
    dialog.parametrosPesquisa.utilizaMultiplasSelecao = true;
    whenShown(&dialog, [&] {
        // Selecting a row and listing the inactive one puts both the highlight and the red row
        // into the optional screenshot.
        dialog.grid()->selectRow(1);
        QTest::mouseClick(child<QCheckBox>(&dialog, u"chkInativos"_s), Qt::LeftButton);
        // Screenshots are saved only when the variable names a directory, with one file per
        // language number.
        if (const QByteArray dir = qgetenv("VELOR_SCREENSHOTS"); !dir.isEmpty())
            dialog.grab().save(QString::fromLocal8Bit(dir) + u"/pesquisa5report_"_s + QString::number(language)
                               + u".png"_s);
        // Back to active rows only; unticking Ativos then triggers the refusal, whose text must be
        // in the active language.
        QTest::mouseClick(child<QCheckBox>(&dialog, u"chkInativos"_s), Qt::LeftButton);
        QTest::mouseClick(chkAtivos, Qt::LeftButton);
        QCOMPARE(m_dialogs->texts(), QStringList{message});
    });
    // The refusal keeps the dialog open, so the helper rejects it and Open returns nothing.
    QVERIFY(!dialog.Open());
    // Checks that the same dialog also follows a later switch back to language 1.
    m_dm->siLangDispatcher_Main->setActiveLanguage(1);
    QTRY_COMPARE(chkAtivos->text(), u"Ativos"_s);
}

// Creates the application object and runs every private slot above as a test, with init and
// cleanup around each one.
QTEST_MAIN(TestPesquisaGlobal5Report)
#include "tst_pesquisaglobal5report.moc"
