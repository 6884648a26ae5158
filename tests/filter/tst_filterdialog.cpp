/*
 * Tests TF_FiltroGlobal2 against a fresh test database, each on an open list query. Every test
 * calls prepare with the list before it touches the criteria rows in Q_Criterio, which it adds
 * through B_Insere or edits directly. It then either reads a row's values and editability back, or
 * applies the criteria with applyTo or Filtro and checks isOk and the rows left in the list. Where
 * a message box could appear, ScriptedDialogs records its text instead, and a scope guard puts the
 * default back when the test ends.
 */
#include "forms/FlatSpeedButton.h"
#include "forms/CriteriaRowDelegate.h"
#include "forms/TF_FiltroGlobal2.h"

#include "Keyboard.h"
#include "TestDatabase.h"
#include "platform/Dialogs.h"
#include "platform/LanguageDispatcher.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"

#include <QScopeGuard>
#include <QTableView>
#include <QtTest>

using namespace Qt::StringLiterals;

// The filter dialog's editing rules and its OK step on a list query.
class TestFilterDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newRowDefaults();
    void operatorRules_data();
    void operatorRules();
    void okAppliesAndRefusalKeepsTheList();
    void okWritesTheValueBeingTyped();
    void datesInTheModuleFormatWhateverTheLocale();
    void translated_data();
    void translated();
};

namespace {

std::unique_ptr<Query> listQuery(const QSqlDatabase &db)
{
    auto q = std::make_unique<Query>(db);
    q->setSql(QStringList{u"SELECT * FROM ("_s,
                          u"SELECT ID_ENTIDADE AS \"ID\", NOME AS \"NOME\" FROM VELOR_VEN.ENTIDADE"_s, u") T"_s,
                          u"/* Clausula WHERE */"_s, u"/* Clausula ORDER BY */"_s, u"ORDER BY \"ID\""_s});
    // Opened here, so each test hands prepare a list that already holds its rows, ordered by ID.
    q->open();
    return q;
}

} // namespace

// A row added with B_Insere starts with connector E, operator IGUAL and the query's first column,
// ID, as its field; B_Exclui removes it again.
void TestFilterDialog::newRowDefaults()
{
    const QSqlDatabase db = TestDatabase::fresh();
    auto list = listQuery(db);
    TF_FiltroGlobal2 dialog;
    dialog.prepare(*list);
    dialog.B_Insere->click();
    QCOMPARE(dialog.Q_Criterio->recordCount(), 1);
    QCOMPARE(dialog.Q_Criterio->asString(u"conector"_s), u"E"_s);
    QCOMPARE(dialog.Q_Criterio->asString(u"operador"_s), u"IGUAL"_s);
    QCOMPARE(dialog.Q_Criterio->asString(u"campo"_s), u"ID"_s);
    dialog.B_Exclui->click();
    QCOMPARE(dialog.Q_Criterio->recordCount(), 0);
}

// Each row names the operator set last and what the two values and their editability must then be.
// ENTRE keeps both values, NULO clears both, and single-value operators keep value1 and clear
// value2.
void TestFilterDialog::operatorRules_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("value1");
    QTest::addColumn<QString>("value2");
    QTest::addColumn<bool>("editable1");
    QTest::addColumn<bool>("editable2");
    QTest::newRow("between") << u"ENTRE"_s << u"a"_s << u"b"_s << true << true;
    QTest::newRow("null") << u"NULO"_s << QString() << QString() << false << false;
    QTest::newRow("equal") << u"IGUAL"_s << u"a"_s << QString() << true << false;
    QTest::newRow("contains") << u"CONTENDO"_s << u"a"_s << QString() << true << false;
    QTest::newRow("in") << u"DENTRO"_s << u"a"_s << QString() << true << false;
}

void TestFilterDialog::operatorRules()
{
    QFETCH(QString, op);
    QFETCH(QString, value1);
    QFETCH(QString, value2);
    QFETCH(bool, editable1);
    QFETCH(bool, editable2);
    const QSqlDatabase db = TestDatabase::fresh();
    auto list = listQuery(db);
    TF_FiltroGlobal2 dialog;
    dialog.prepare(*list);
    dialog.B_Insere->click();
    auto *model = dialog.DBCtrlGrid1->model();
    // Columns 2, 3 and 4 of the grid model are operator, value1 and value2. The row first becomes
    // ENTRE with both values filled, so the switch to `op` shows which values that operator
    // clears.
    QVERIFY(model->setData(model->index(0, 2), u"ENTRE"_s));
    QVERIFY(model->setData(model->index(0, 3), u"a"_s));
    QVERIFY(model->setData(model->index(0, 4), u"b"_s));
    QVERIFY(model->setData(model->index(0, 2), op));
    dialog.Q_Criterio->checkBrowseMode();
    // Compared trimmed, so padding in the stored text does not count.
    QCOMPARE(dialog.Q_Criterio->asString(u"valor1"_s).trimmed(), value1);
    QCOMPARE(dialog.Q_Criterio->asString(u"valor2"_s).trimmed(), value2);
    QCOMPARE(dialog.value1Editable(), editable1);
    QCOMPARE(dialog.value2Editable(), editable2);

    // The cursor over a value tells the rule of the row under the mouse, also when another row
    // is the current one.
    dialog.B_Insere->click();
    // A second row makes the hover check meaningful: with rows 0 and 1, ruled = 1 - current picks
    // the other one. For example, current 1 gives ruled 0.
    QCOMPARE(dialog.Q_Criterio->recordCount(), 2);
    const int current = dialog.Q_Criterio->currentRow();
    const int ruled = 1 - current;
    // The current row is given IGUAL, so for NULO and ENTRE its rule differs from that of the
    // hovered row, which keeps `op`.
    QVERIFY(model->setData(model->index(current, 2), u"IGUAL"_s));
    for (const auto &[column, editable] : {std::pair{3, editable1}, std::pair{4, editable2}}) {
        // Emitting entered stands for the mouse moving onto that cell; the viewport cursor must be
        // an I-beam over an editable value and the forbidden sign over one that is not.
        Q_EMIT dialog.DBCtrlGrid1->entered(model->index(ruled, column));
        QCOMPARE(dialog.DBCtrlGrid1->viewport()->cursor().shape(), editable ? Qt::IBeamCursor : Qt::ForbiddenCursor);
    }
}

// The default row (field ID, IGUAL) with value 2 leaves only BRUNO. The second part names the
// table column ID_ENTIDADE, which the query exposes only as "ID". That must raise the selection
// error and leave the one filtered row in place.
void TestFilterDialog::okAppliesAndRefusalKeepsTheList()
{
    const QSqlDatabase db = TestDatabase::fresh();
    TestDatabase::exec(u"INSERT INTO VELOR_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (1, 'ANA'), (2, 'BRUNO')"_s);
    auto list = listQuery(db);
    TF_FiltroGlobal2 dialog;
    dialog.prepare(*list);
    dialog.B_Insere->click();
    // The row is put into editing before setValue writes to it.
    dialog.Q_Criterio->edit();
    dialog.Q_Criterio->setValue(u"valor1"_s, u"2"_s);
    dialog.applyTo(*list);
    QVERIFY(dialog.isOk());
    QCOMPARE(list->recordCount(), 1);
    QCOMPARE(list->asInt(u"ID"_s), 2);

    // A field pasted into the grid that the query does not have is refused; the list stays.
    auto *dialogs = new ScriptedDialogs;
    Dialogs::install(std::unique_ptr<Dialogs>(dialogs));
    const auto restore = qScopeGuard([] { Dialogs::install(nullptr); });
    // No B_Insere here: the edit below works on the row that Q_Criterio holds after this second
    // prepare on the already filtered list.
    dialog.prepare(*list);
    dialog.Q_Criterio->edit();
    dialog.Q_Criterio->setValue(u"campo"_s, u"ID_ENTIDADE"_s);
    dialog.applyTo(*list);
    QCOMPARE(dialogs->texts(), QStringList{u"Erro no Critério de Seleção!"_s});
    QVERIFY(!dialog.isOk());
    QCOMPARE(list->recordCount(), 1);
}

// OK takes no focus: the value still in the cell editor is written before the criteria apply.
void TestFilterDialog::okWritesTheValueBeingTyped()
{
    const QSqlDatabase db = TestDatabase::fresh();
    TestDatabase::exec(u"INSERT INTO VELOR_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (1, 'ANA'), (2, 'BRUNO')"_s);
    auto list = listQuery(db);
    TF_FiltroGlobal2 dialog;
    bool typed = false;
    // What OK finds when it is pressed: hiding the dialog may commit the editor on some platforms
    // and not on others, after the criteria were read.
    QString whenPressed = u"not pressed"_s;
    // pressed fires before clicked, so this captures valor1 as OK is pressed; expecting "2" proves
    // the editor's text was written then, not later when hiding the dialog commits it.
    connect(dialog.B_OK, &QAbstractButton::pressed, &dialog,
            [&] { whenPressed = dialog.Q_Criterio->asString(u"valor1"_s).trimmed(); });
    // Filtro runs the dialog and returns only after OK, so the user's steps are queued to run
    // inside its event loop.
    QTimer::singleShot(0, &dialog, [&] {
        dialog.activateWindow();
        // A failing QVERIFY here returns from the lambda only, not from the test.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::mouseClick(dialog.B_Insere, Qt::LeftButton);
        auto *grid = dialog.DBCtrlGrid1;
        grid->setFocus(Qt::OtherFocusReason);
        const QRect value = grid->visualRect(grid->model()->index(0, CriteriaRowDelegate::Valor1));
        // Clicking the centre of the Valor1 cell of the new row opens its editor.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, value.center());
        Keyboard::type(u"2"_s);
        // Focus away from the grid means the typed "2" still sits in the cell editor and has not
        // been written to the row.
        typed = QApplication::focusWidget() != grid; // still in the cell editor
        QTest::mouseClick(dialog.B_OK, Qt::LeftButton);
    });
    dialog.Filtro(list.get());
    QVERIFY(typed);
    QCOMPARE(whenPressed, u"2"_s);
    QVERIFY(dialog.isOk());
    QCOMPARE(list->recordCount(), 1);
    QCOMPARE(list->asInt(u"ID"_s), 2);
}

// A date is typed dd/mm/yyyy, the module's short date format, also on a host whose locale writes
// dates month first.
void TestFilterDialog::datesInTheModuleFormatWhateverTheLocale()
{
    const QSqlDatabase db = TestDatabase::fresh();
    // Rows 5 and 6 are one day apart, so a date read month first or read wrongly would pick the
    // other row or none.
    TestDatabase::exec(u"INSERT INTO VELOR_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA) VALUES (5, %1), (6, %2)"_s.arg(
        TestDatabase::literal(QDateTime(QDate(2024, 12, 31), QTime())),
        TestDatabase::literal(QDateTime(QDate(2024, 12, 30), QTime()))));
    // With US English as the default locale, the short date format is month first, and
    // "31/12/2024" would have no month 31. The test therefore fails unless the dialog reads the
    // date day first. The guard restores the C locale and removes the scripted dialogs.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    auto *dialogs = new ScriptedDialogs;
    Dialogs::install(std::unique_ptr<Dialogs>(dialogs));
    const auto restore = qScopeGuard([] {
        QLocale::setDefault(QLocale::c());
        Dialogs::install(nullptr);
    });
    Query list(db);
    list.setSql(QStringList{u"SELECT * FROM ("_s, u"SELECT ID_LOTE_ABATE AS \"ID\", DATA AS \"DATA\" FROM VELOR_PEC.LOTE_ABATE"_s,
                            u") T"_s, u"/* Clausula WHERE */"_s, u"/* Clausula ORDER BY */"_s, u"ORDER BY \"ID\""_s});
    list.open();
    TF_FiltroGlobal2 dialog;
    dialog.prepare(list);
    dialog.B_Insere->click();
    dialog.Q_Criterio->edit();
    dialog.Q_Criterio->setValue(u"campo"_s, u"DATA"_s);
    dialog.Q_Criterio->setValue(u"valor1"_s, u"31/12/2024"_s);
    dialog.applyTo(list);
    // No recorded message means the date was accepted and not refused as invalid.
    QCOMPARE(dialogs->texts(), QStringList());
    QVERIFY(dialog.isOk());
    QCOMPARE(list.recordCount(), 1);
    QCOMPARE(list.asInt(u"ID"_s), 5);
}

// Each row gives the language number passed to setActiveLanguage and the texts expected in it.
void TestFilterDialog::translated_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("field");
    QTest::newRow("Português") << 1 << u"Filtro"_s << u"&Cancela"_s << u"Campo"_s;
    QTest::newRow("Español") << 2 << u"Filtro"_s << u"&Cancelar"_s << u"Campo"_s;
    QTest::newRow("English") << 3 << u"Filter"_s << u"&Cancel"_s << u"Field"_s;
}

// The dialog follows the module's language; VELOR_SCREENSHOTS=<folder> keeps a picture of each.
void TestFilterDialog::translated()
{
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QString, cancel);
    QFETCH(QString, field);
    const QSqlDatabase db = TestDatabase::fresh();
    auto list = listQuery(db);
    LanguageDispatcher dispatcher;
    // The guard sets language 1 again, so a later test does not run in the language this row left
    // active.
    const auto restore = qScopeGuard([&dispatcher] { dispatcher.setActiveLanguage(1); });
    dispatcher.setActiveLanguage(language);
    TF_FiltroGlobal2 dialog;
    dialog.prepare(*list);
    dialog.B_Insere->click();
    // QTRY_COMPARE polls until the title matches or its timeout runs out, rather than comparing
    // once.
    QTRY_COMPARE(dialog.windowTitle(), title);
    QCOMPARE(dialog.B_Cancela->text(), cancel);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Joined with "; ", an empty result means no accelerator letter is used twice among the
    // dialog's controls.
    QCOMPARE(Keyboard::duplicateAccelerators(&dialog).join(u"; "_s), QString());
    // The criteria grid is the dialog's only control at the keyboard.
    QCOMPARE(Keyboard::focusWalk(dialog.DBCtrlGrid1, Qt::Key_Tab, 2), QStringList(3, u"DBCtrlGrid1"_s));
    const QString folder = qEnvironmentVariable("VELOR_SCREENSHOTS");
    if (!folder.isEmpty()) {
        // The picture is saved as filter_<language>.png only when VELOR_SCREENSHOTS names a
        // folder.
        QVERIFY(dialog.grab().save(folder + u"/filter_"_s + QString::number(language) + u".png"_s));
    }
    QCOMPARE(dialog.DBCtrlGrid1->model()->headerData(CriteriaRowDelegate::Campo, Qt::Horizontal, Qt::DisplayRole).toString(), field);
}

QTEST_MAIN(TestFilterDialog)
#include "tst_filterdialog.moc"
