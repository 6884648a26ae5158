// The weighing detail editor on the carcass weighing window's current weighing, on both engines.
#include "WindowFixture.h"

#include "Keyboard.h"

#include "carcass/detail/TF_CarcacaPesagemDetalhe.h"
#include "carcass/window/TF_CarcacaPesagem.h"
#include "forms/FlatSpeedButton.h"
#include "platform/DataGrid.h"
#include "platform/db/Query.h"
#include "platform/LanguageDispatcher.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace WindowFixture;

namespace {

// Reads one column of weighing 1 straight from the database, so a test can see what was saved
// rather than what the editor shows. The column name is put into the SQL as given, so callers pass
// only fixed column names.
QVariant weighingValue(const QString &column)
{
    return scalar(u"SELECT %1 FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_CARCACA_PESAGEM = 1"_s.arg(column));
}

} // namespace

// Each test opens the detail editor over a fresh window showing lot 1. It records what it sees
// inside the modal steps and asserts afterwards, once the editor has returned.
class TestCarcacaPesagemDetalhe : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void showsTheCurrentWeighing();
    void atTheKeyboard_data();
    void atTheKeyboard();
    void inactiveSpecies_data();
    void inactiveSpecies();
    void emptiedSpeciesClearsTheDescription();
    void reclassifiedOnLeavingTheSecondWeight_data();
    void reclassifiedOnLeavingTheSecondWeight();
    void decimalTotalsOnClassBounds_data();
    void decimalTotalsOnClassBounds();
    void firstWeightDoesNotReclassify();
    void savingRunsTheWindowRules();
    void saveAndNewStaysOnTheSavedWeighing();
    void descriptionsFollowTheCodes();
    void classificationSearchListsTheRowsSpecies();
    void classificationSearchWithoutSpeciesListsNothing();
    void speciesSearchAndCancelledSearch();

private:
    // Opens the editor on weighing 1 of lot 1 and runs `steps` while it is up.
    void edit(std::function<void(QWidget *editor)> steps);

    // Built once for the whole run and reset before each test. It holds the dialog stub (the
    // queued answers and the texts shown) and the error log that most tests check is empty.
    std::unique_ptr<Environment> m_env;
    // Rebuilt in init and destroyed in cleanup, so no editing state on the window's table carries
    // over from one test to the next.
    std::unique_ptr<TF_CarcacaPesagem> m_window;
};

void TestCarcacaPesagemDetalhe::initTestCase()
{
    // With the Brazilian locale, decimals are typed and shown with a comma. That is why "100,01"
    // is read as a number and the grid total reads "250,00".
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    m_env = std::make_unique<Environment>();
}

void TestCarcacaPesagemDetalhe::init()
{
    // Every test starts from the same data: lot 1 dated today with two weighings. As
    // showsTheCurrentWeighing reads it back, weighing 1 has weights 100 and 100, species 1 and
    // class 101.
    m_env->reset();
    reference();
    lot(1, m_env->today);
    weighing({1, 1, 100.0, 100.0, 1, 101});
    weighing({2, 1, 90.0, 90.0, 1, 101});
    // The record count check guards the premise of every test: the window's current record is a
    // weighing of lot 1 when the editor opens.
    m_window = openWindow();
    typeLot(*m_window, 1);
    QCOMPARE(m_window->MainTable->recordCount(), 2);
}

void TestCarcacaPesagemDetalhe::cleanup()
{
    m_window.reset();
}

void TestCarcacaPesagemDetalhe::cleanupTestCase()
{
    m_env.reset();
}

// The editor lives on the stack, with the window as parent. The steps must be registered before
// AlteraRegistro, because they run while that call shows the editor. modalStepsRan fails the test
// if no dialog with that object name ever appeared.
void TestCarcacaPesagemDetalhe::edit(std::function<void(QWidget *editor)> steps)
{
    TF_CarcacaPesagemDetalhe editor(m_window.get());
    whenModal(u"F_CarcacaPesagemDetalhe"_s, steps);
    editor.AlteraRegistro(m_window->MainTable);
    QVERIFY(modalStepsRan());
}

void TestCarcacaPesagemDetalhe::showsTheCurrentWeighing()
{
    QStringList texts;
    edit([&](QWidget *editor) {
        QCOMPARE(editor->windowTitle(), u"Detalhes Carcaça Pesagem"_s);
        // The focus starts on the species code, the first entry in the keyboard order.
        QCOMPARE(QApplication::focusWidget(), lineEdit(editor, u"DBEdit1"_s));
        for (const QString &name : {u"DBEdit1"_s, u"DBText1"_s, u"DBEdit2"_s, u"DBText2"_s, u"DBEdit3"_s,
                                    u"DBText3"_s, u"DBEdit4"_s, u"DBEdit5"_s, u"DBEdit6"_s, u"DBEdit7"_s,
                                    u"DBEdit8"_s, u"DBText4"_s})
            texts.append(lineEdit(editor, name)->text());
        // DBEdit4 and DBEdit6 show "001" and "002" but take no typing, so the keyboard walk in
        // atTheKeyboard skips them.
        QVERIFY(lineEdit(editor, u"DBEdit4"_s)->isReadOnly());
        QVERIFY(lineEdit(editor, u"DBEdit6"_s)->isReadOnly());
        editor->close();
    });
    QCOMPARE(texts, (QStringList{u"1"_s, u"BOI"_s, u"1"_s, u"ABATE NORMAL"_s, u"1"_s, u"PRIMEIRA"_s, u"001"_s,
                                 u"100"_s, u"002"_s, u"100"_s, u"101"_s, u"LEVE"_s}));
    // Closing an editor that was not changed asks nothing: no save question appears.
    QVERIFY(m_env->dialogs->shown.isEmpty());
    // Released, the editor leaves the window's record as it was.
    QVERIFY(!m_window->MainTable->isEditing());
    QCOMPARE(m_window->MainTable->asDouble(u"ID_TIPIFICACAO_GADO"_s), 1.0);
}

void TestCarcacaPesagemDetalhe::inactiveSpecies_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    // Species 2 exists but is inactive, so its name appears in the warning.
    QTest::newRow("inactive") << u"2"_s << u"Atenção! Esta espécie BÚFALO está inativado no sistema!"_s;
    // Species 9 does not exist, so the name is empty and the message keeps a double space where
    // the name would be.
    QTest::newRow("unknown") << u"9"_s << u"Atenção! Esta espécie  está inativado no sistema!"_s;
}

void TestCarcacaPesagemDetalhe::inactiveSpecies()
{
    QFETCH(QString, code);
    QFETCH(QString, message);
    bool focusBack = false;
    bool openAfterSave = false;
    QString description = u"?"_s;
    edit([&](QWidget *editor) {
        retype(editor, u"DBEdit1"_s, code);
        // The focus is read only after pending events have run, so a focus return made through the
        // event queue is seen.
        QTest::qWait(0);
        focusBack = QApplication::focusWidget() == lineEdit(editor, u"DBEdit1"_s);
        description = lineEdit(editor, u"DBText1"_s)->text();
        // Saving checks the species again and stops.
        editor->findChild<FlatSpeedButton *>(u"B_Grava"_s)->click();
        openAfterSave = editor->isVisible();
        // Neither can the editor be left with the species as it is: it must be corrected.
        editor->findChild<FlatSpeedButton *>(u"B_Sair"_s)->click();
        QVERIFY(editor->isVisible());
        // Once species 1 is typed back, leaving asks whether to save. The queued No discards the
        // change, so the database still holds species 1.
        retype(editor, u"DBEdit1"_s, u"1"_s);
        m_env->dialogs->answers = {Dialogs::No};
        editor->findChild<FlatSpeedButton *>(u"B_Sair"_s)->click();
    });
    // The same warning appears three times: on leaving the edit, on B_Grava and on the first
    // B_Sair. Any dialog after those is the save question.
    QCOMPARE(m_env->dialogs->texts().mid(0, 3), (QStringList{message, message, message}));
    QCOMPARE(m_env->dialogs->shown.first().kind, Dialogs::Kind::Information);
    QVERIFY(focusBack);
    QVERIFY(description.isEmpty());
    QVERIFY(openAfterSave);
    QCOMPARE(weighingValue(u"ID_ESPECIE_GADO"_s).toInt(), 1);
    QVERIFY(m_env->errors.isEmpty());
}

// An emptied species code raises no warning. It clears the description and moves the focus on, so
// the only dialog is the unsaved-changes question when the editor closes.
void TestCarcacaPesagemDetalhe::emptiedSpeciesClearsTheDescription()
{
    QString description = u"?"_s;
    edit([&](QWidget *editor) {
        retype(editor, u"DBEdit1"_s, QString());
        description = lineEdit(editor, u"DBText1"_s)->text();
        QCOMPARE(QApplication::focusWidget(), lineEdit(editor, u"DBEdit2"_s));
        m_env->dialogs->answers = {Dialogs::No};
        editor->close();
    });
    QVERIFY(description.isEmpty());
    QCOMPARE(m_env->dialogs->texts(), QStringList{u"Dados alterados. Deseja gravar o registro?"_s});
}

void TestCarcacaPesagemDetalhe::reclassifiedOnLeavingTheSecondWeight_data()
{
    QTest::addColumn<QString>("peso2");
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QString>("descricao");
    // The class follows the total of both weights. 100 + 99 = 199 stays in class 101.
    QTest::newRow("same band") << u"99"_s << u"101"_s << u"LEVE"_s;
    // 100 + 100,01 = 200,01, which lands in class 102.
    QTest::newRow("next band, lower bound") << u"100,01"_s << u"102"_s << u"MÉDIO"_s;
    // 100 + 250 = 350, which lands in class 103.
    QTest::newRow("heavy") << u"250"_s << u"103"_s << u"PESADO"_s;
    // No company condition: another company's class fits.
    QTest::newRow("other company's class") << u"450"_s << u"201"_s << u"ÚNICA DOIS"_s;
    // 100 + 9950 = 10050 fits no class, so the class edit shows 0 and the description is empty.
    QTest::newRow("no band") << u"9950"_s << u"0"_s << QString();
}

void TestCarcacaPesagemDetalhe::reclassifiedOnLeavingTheSecondWeight()
{
    QFETCH(QString, peso2);
    QFETCH(QString, classe);
    QFETCH(QString, descricao);
    QString shownClass, shownDescription;
    edit([&](QWidget *editor) {
        // retype leaves the second weight edit, and leaving it is what runs the reclassification.
        retype(editor, u"DBEdit7"_s, peso2);
        shownClass = lineEdit(editor, u"DBEdit8"_s)->text();
        shownDescription = lineEdit(editor, u"DBText4"_s)->text();
        m_env->dialogs->answers = {Dialogs::No};
        editor->close();
    });
    QCOMPARE(shownClass, classe);
    QCOMPARE(shownDescription, descricao);
    // The queued No discards the edit, so the stored class stays 101 whatever the editor showed.
    QCOMPARE(weighingValue(u"ID_CLASSIFICACAO_PESAGEM"_s).toInt(), 101);
}

void TestCarcacaPesagemDetalhe::decimalTotalsOnClassBounds_data()
{
    // Totals that binary doubles miss by a hair (97.2 + 102.9 is 200.10000000000002 there).
    QTest::addColumn<QString>("peso1");
    QTest::addColumn<QString>("peso2");
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QString>("descricao");
    // 97,2 + 102,9 must come to exactly 200,1 to stay inside class 301, whose upper bound is
    // 200,1.
    QTest::newRow("upper bound") << u"97,2"_s << u"102,9"_s << u"301"_s << u"ATÉ 200,1"_s;
    // 100,1 + 103,3 must come to exactly 203,4 to reach class 302, whose lower bound is 203,4.
    QTest::newRow("lower bound") << u"100,1"_s << u"103,3"_s << u"302"_s << u"DE 203,4"_s;
}

void TestCarcacaPesagemDetalhe::decimalTotalsOnClassBounds()
{
    QFETCH(QString, peso1);
    QFETCH(QString, peso2);
    QFETCH(QString, classe);
    QFETCH(QString, descricao);
    // Species 3 gets two classes with a gap between 200,1 and 203,4. A total off by a hair on
    // either bound then finds no class at all instead of a neighbour.
    insert(u"VELOR_PEC.ESPECIE_GADO"_s, u"ID_ESPECIE_GADO, DESCRICAO, ATIVO"_s, {3, u"OVINO"_s, 1});
    const QString classColumns = u"ID_CLASSIFICACAO_PESAGEM, CODIGO_EMPRESA, ID_ESPECIE_GADO, DESCRICAO, "
                                 "PESO_INICIAL, PESO_FINAL, ATIVO"_s;
    insert(u"VELOR_PEC.CLASSIFICACAO_PESAGEM"_s, classColumns, {301, 1, 3, u"ATÉ 200,1"_s, 150, 200.1, 1});
    insert(u"VELOR_PEC.CLASSIFICACAO_PESAGEM"_s, classColumns, {302, 1, 3, u"DE 203,4"_s, 203.4, 250, 1});

    QString shownClass, shownDescription;
    edit([&](QWidget *editor) {
        // The species is changed to 3 first, so the class lookup considers only the two classes
        // inserted here.
        retype(editor, u"DBEdit1"_s, u"3"_s);
        retype(editor, u"DBEdit5"_s, peso1);
        retype(editor, u"DBEdit7"_s, peso2);
        shownClass = lineEdit(editor, u"DBEdit8"_s)->text();
        shownDescription = lineEdit(editor, u"DBText4"_s)->text();
        m_env->dialogs->answers = {Dialogs::No};
        editor->close();
    });
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
    QCOMPARE(shownClass, classe);
    QCOMPARE(shownDescription, descricao);
}

void TestCarcacaPesagemDetalhe::firstWeightDoesNotReclassify()
{
    QString shownClass;
    edit([&](QWidget *editor) {
        // With class 103 starting somewhere at or below 350, this weight would make a total of 350
        // and reach class 103. The class stays 101 because only leaving the second weight
        // reclassifies.
        retype(editor, u"DBEdit5"_s, u"250"_s);
        shownClass = lineEdit(editor, u"DBEdit8"_s)->text();
        m_env->dialogs->answers = {Dialogs::No};
        editor->close();
    });
    QCOMPARE(shownClass, u"101"_s);
}

// Saving 120 and 130 stores both weights and the class of their total, 250 (class 102). It closes
// the editor without a dialog, and the window's grid row 0 is refreshed with the new total and
// class description.
void TestCarcacaPesagemDetalhe::savingRunsTheWindowRules()
{
    bool closed = false;
    edit([&](QWidget *editor) {
        retype(editor, u"DBEdit5"_s, u"120"_s);
        retype(editor, u"DBEdit7"_s, u"130"_s);
        editor->findChild<FlatSpeedButton *>(u"B_Grava"_s)->click();
        closed = !editor->isVisible();
    });
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
    QVERIFY(m_env->dialogs->shown.isEmpty());
    QVERIFY(closed);
    QCOMPARE(weighingValue(u"PESO1"_s).toDouble(), 120.0);
    QCOMPARE(weighingValue(u"PESO2"_s).toDouble(), 130.0);
    QCOMPARE(weighingValue(u"ID_CLASSIFICACAO_PESAGEM"_s).toInt(), 102);
    auto *grid = m_window->findChild<DataGrid *>(u"DBGrid1"_s);
    QCOMPARE(cell(grid, 0, u"TOTAL"_s), u"250,00"_s);
    QCOMPARE(cell(grid, 0, u"DESCRICAO_CLASSIFICACAO"_s), u"MÉDIO"_s);
}

void TestCarcacaPesagemDetalhe::saveAndNewStaysOnTheSavedWeighing()
{
    bool open = false;
    QString peso2;
    edit([&](QWidget *editor) {
        retype(editor, u"DBEdit7"_s, u"140"_s);
        // Ins saves; the new record that follows is refused by the window.
        editor->findChild<FlatSpeedButton *>(u"B_Novo"_s)->click();
        // B_Novo saves but leaves the editor open, still on the saved weighing.
        open = editor->isVisible();
        peso2 = lineEdit(editor, u"DBEdit7"_s)->text();
        editor->close();
    });
    QVERIFY(open);
    QCOMPARE(peso2, u"140"_s);
    QCOMPARE(weighingValue(u"PESO2"_s).toDouble(), 140.0);
    // 100 + 140 = 240, which lands in class 102, so the save also stored the reclassification.
    QCOMPARE(weighingValue(u"ID_CLASSIFICACAO_PESAGEM"_s).toInt(), 102);
    // The refused new record adds no row to the window's table.
    QCOMPARE(m_window->MainTable->recordCount(), 2);
    QVERIFY(!m_window->MainTable->isEditing());
    QVERIFY(m_env->dialogs->shown.isEmpty());
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
}

void TestCarcacaPesagemDetalhe::descriptionsFollowTheCodes()
{
    QStringList shown;
    edit([&](QWidget *editor) {
        // Each code edit looks its description up when left. Code 4 gives "MORTO EM VIAGEM".
        retype(editor, u"DBEdit2"_s, u"4"_s);
        shown.append(lineEdit(editor, u"DBText2"_s)->text());
        retype(editor, u"DBEdit2"_s, u"77"_s); // unknown: empty description, code kept
        shown.append(lineEdit(editor, u"DBText2"_s)->text());
        shown.append(lineEdit(editor, u"DBEdit2"_s)->text());
        // Code 8 shows no description.
        retype(editor, u"DBEdit3"_s, u"8"_s);
        shown.append(lineEdit(editor, u"DBText3"_s)->text());
        // A class code typed directly takes its description with no check against the weights.
        retype(editor, u"DBEdit8"_s, u"103"_s);
        shown.append(lineEdit(editor, u"DBText4"_s)->text());
        m_env->dialogs->answers = {Dialogs::No};
        editor->close();
    });
    QCOMPARE(shown, (QStringList{u"MORTO EM VIAGEM"_s, QString(), u"77"_s, QString(), u"PESADO"_s}));
    QVERIFY(m_env->errors.isEmpty());
}

void TestCarcacaPesagemDetalhe::classificationSearchListsTheRowsSpecies()
{
    // Species 3 and its class 301 are inserted so the search can show it filters by the row's
    // species. Class 301 must not be listed for species 1.
    insert(u"VELOR_PEC.ESPECIE_GADO"_s, u"ID_ESPECIE_GADO, DESCRICAO, ATIVO"_s, {3, u"VACA"_s, 1});
    insert(u"VELOR_PEC.CLASSIFICACAO_PESAGEM"_s,
           u"ID_CLASSIFICACAO_PESAGEM, CODIGO_EMPRESA, ID_ESPECIE_GADO, DESCRICAO, PESO_INICIAL, PESO_FINAL, ATIVO"_s,
           {301, 1, 3, u"VACA ÚNICA"_s, 0.01, 999.0, 1});
    QList<double> listed;
    QString chosenText, chosenDescription;
    edit([&](QWidget *editor) {
        // Registered before F3, because F3 opens the search modally.
        whenModal(u"F_PesquisaGlobal5"_s, [&](QWidget *search) {
            auto *grid = search->findChild<DataGrid *>(u"DBGrid1"_s);
            for (int r = 0; r < grid->model()->rowCount(); ++r)
                listed.append(grid->dataModel()->dataSet()->valueAt(r, 0).toDouble());
            // The row is found by class id, not by position, since the search's sort order is not
            // part of the test.
            const int row = int(listed.indexOf(103));
            grid->setCurrentIndex(grid->model()->index(row, 0));
            QTest::mouseClick(search->findChild<QWidget *>(u"B_OK"_s), Qt::LeftButton);
        });
        QLineEdit *classe = lineEdit(editor, u"DBEdit8"_s);
        // F3 opens the search only from the focused class edit, so the focus is set first.
        classe->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(classe, Qt::Key_F3);
        chosenText = classe->text();
        chosenDescription = lineEdit(editor, u"DBText4"_s)->text();
        m_env->dialogs->answers = {Dialogs::No};
        editor->close();
    });
    // Sorted because only the set of classes matters. Class 201 is listed because the search has
    // no company condition.
    std::sort(listed.begin(), listed.end());
    QCOMPARE(listed, (QList<double>{101, 102, 103, 201}));
    QCOMPARE(chosenText, u"103"_s);
    QCOMPARE(chosenDescription, u"PESADO"_s);
}

void TestCarcacaPesagemDetalhe::classificationSearchWithoutSpeciesListsNothing()
{
    int rows = -1;
    QString classAfter;
    edit([&](QWidget *editor) {
        // With the species emptied, the class search has no species to filter by and lists
        // nothing.
        retype(editor, u"DBEdit1"_s, QString());
        whenModal(u"F_PesquisaGlobal5"_s, [&](QWidget *search) {
            rows = search->findChild<DataGrid *>(u"DBGrid1"_s)->model()->rowCount();
            QTest::mouseClick(search->findChild<QWidget *>(u"B_Cancela"_s), Qt::LeftButton);
        });
        // SpeedButton4 opens the same class search as F3 on the class edit.
        editor->findChild<FlatSpeedButton *>(u"SpeedButton4"_s)->click();
        classAfter = lineEdit(editor, u"DBEdit8"_s)->text();
        m_env->dialogs->answers = {Dialogs::No};
        editor->close();
    });
    QCOMPARE(rows, 0);
    // Cancelling keeps the class that was there before, 101.
    QCOMPARE(classAfter, u"101"_s);
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
}

void TestCarcacaPesagemDetalhe::speciesSearchAndCancelledSearch()
{
    QList<double> species;
    QStringList after;
    edit([&](QWidget *editor) {
        // A cancelled search leaves code and description as they were.
        whenModal(u"F_PesquisaGlobal5"_s, [&](QWidget *search) {
            QTest::mouseClick(search->findChild<QWidget *>(u"B_Cancela"_s), Qt::LeftButton);
        });
        // F3 on the second code edit opens its search. The cancel registered just above closes it.
        QTest::keyClick(lineEdit(editor, u"DBEdit2"_s), Qt::Key_F3);
        after << lineEdit(editor, u"DBEdit2"_s)->text() << lineEdit(editor, u"DBText2"_s)->text();
        // The species search offers active species only.
        whenModal(u"F_PesquisaGlobal5"_s, [&](QWidget *search) {
            auto *grid = search->findChild<DataGrid *>(u"DBGrid1"_s);
            for (int r = 0; r < grid->model()->rowCount(); ++r)
                species.append(grid->dataModel()->dataSet()->valueAt(r, 0).toDouble());
            // Row 0 is chosen. Species 1 is the only row, since species 2 is inactive.
            grid->setCurrentIndex(grid->model()->index(0, 0));
            QTest::mouseClick(search->findChild<QWidget *>(u"B_OK"_s), Qt::LeftButton);
        });
        // SpeedButton1 opens the species search.
        editor->findChild<FlatSpeedButton *>(u"SpeedButton1"_s)->click();
        after << lineEdit(editor, u"DBEdit1"_s)->text() << lineEdit(editor, u"DBText1"_s)->text();
        // The search button put the focus on its code edit first.
        QCOMPARE(editor->focusWidget(), lineEdit(editor, u"DBEdit1"_s));
        editor->close();
    });
    QCOMPARE(species, QList<double>{1});
    QCOMPARE(after, (QStringList{u"1"_s, u"ABATE NORMAL"_s, u"1"_s, u"BOI"_s}));
    QVERIFY(m_env->dialogs->shown.isEmpty());
}

void TestCarcacaPesagemDetalhe::atTheKeyboard_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Portuguese") << 1;
    QTest::newRow("Spanish") << 2;
    QTest::newRow("English") << 3;
}

// Enter and Tab walk the entries that take typing in screen order; the accelerators differ.
void TestCarcacaPesagemDetalhe::atTheKeyboard()
{
    QFETCH(int, language);
    // The guard restores language 1 even when a comparison returns early, so later tests see
    // Portuguese text.
    const auto restore = qScopeGuard([] { DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1); });
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(language);
    // The marker makes the final check fail if the editor never opened and the list was never
    // read.
    QStringList byEnter, byTab, duplicates{u"not read"_s};
    QString title;
    edit([&](QWidget *editor) {
        title = editor->windowTitle();
        // Six presses from DBEdit1 give seven entries: the start and six moves, wrapping back to
        // DBEdit1 after DBEdit8.
        byEnter = Keyboard::focusWalk(lineEdit(editor, u"DBEdit1"_s), Qt::Key_Return, 6);
        byTab = Keyboard::focusWalk(lineEdit(editor, u"DBEdit1"_s), Qt::Key_Tab, 6);
        duplicates = Keyboard::duplicateAccelerators(editor);
        m_env->dialogs->answers = {Dialogs::No};
        editor->close();
    });
    const QStringList order{u"DBEdit1"_s, u"DBEdit2"_s, u"DBEdit3"_s, u"DBEdit5"_s,
                            u"DBEdit7"_s, u"DBEdit8"_s, u"DBEdit1"_s};
    // Only Portuguese keeps the Portuguese title; the other languages must show a translated one.
    QCOMPARE(title == u"Detalhes Carcaça Pesagem"_s, language == 1);
    QCOMPARE(byEnter, order);
    QCOMPARE(byTab, order);
    // Joined into one string, so a failure prints the clashing accelerators.
    QCOMPARE(duplicates.join(u"; "_s), QString());
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
}
QTEST_MAIN(TestCarcacaPesagemDetalhe)
#include "tst_carcacapesagemdetalhe.moc"
