// The base form family driven through its widgets, on the ERP stand-in database: the record
// cycle of the record editor, rights and the read-only lock, title sorting, the list window's
// filter and print buttons, the Enter key, translations and the toolbar's look.
#include "FormsFixture.h"
#include "SampleWindows.h"

#include "forms/CriteriaTable.h"
#include "forms/FieldLink.h"
#include "forms/FlatSpeedButton.h"
#include "forms/TF_Single_Form5.h"
#include "forms/UserRights.h"

#include "session/DatabaseHelpers.h"
#include "platform/DataGrid.h"
#include "platform/Errors.h"
#include "platform/RecordChangedError.h"
#include "platform/LanguageDispatcher.h"
#include "platform/db/Query.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/StatementCounter.h"
#include "platform/db/Transaction.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Returns whether the list became the active window; the clicks and keys that follow need it.
bool showList(SampleList &list)
{
    list.show();
    return QTest::qWaitForWindowActive(&list);
}

// OtherFocusReason moves the focus without a Tab, so typing begins without first leaving another
// field.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus(Qt::OtherFocusReason);
    // Selecting everything makes the new text replace the old one; an empty text is typed as
    // Delete, which clears the field.
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

void clickTitle(DataGrid *grid, int column)
{
    QHeaderView *header = grid->horizontalHeader();
    // Clicks the middle of the section: a section at x 100 that is 80 wide is clicked at x 140,
    // half the header's height down.
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

// Reads ID_ESPECIE_GADO row by row, giving the record order in the data set.
QList<int> ids(const DataSet &set)
{
    QList<int> out;
    const int col = set.fieldIndex(u"ID_ESPECIE_GADO"_s);
    for (int r = 0; r < set.recordCount(); ++r)
        out.append(set.valueAt(r, col).toInt());
    return out;
}

// A filter dialog stand-in: it sees the criteria it was handed and may change them.
class FakeFilterDialog : public CriteriaFilterDialog
{
public:
    // The criteria table is created and opened at once, so the form can copy its kept criteria
    // into the dialog before calling Filtro.
    explicit FakeFilterDialog(bool *destroyed) : m_destroyed(destroyed)
    {
        m_criteria = CriteriaTable::create(&m_owner, u"Q_Criterio"_s);
        m_criteria->open();
    }
    // Sets the caller's flag when the dialog is destroyed, so a test can tell that the form
    // released it.
    ~FakeFilterDialog() override { *m_destroyed = true; }

    DataSet *criteria() override { return m_criteria; }
    // Stores the query it was given and the number of criteria it received, then runs the scripted
    // behaviour, which may add criteria or throw.
    void Filtro(Query *MTable) override
    {
        filtered = MTable;
        received = m_criteria->recordCount();
        if (run)
            run(*this);
    }
    // The form reads this after Filtro to decide whether the dialog's criteria are kept.
    bool isOk() const override { return ok; }

    std::function<void(FakeFilterDialog &)> run;
    bool ok = false;
    Query *filtered = nullptr;
    int received = -1;

private:
    // m_owner is the parent of m_criteria, so the criteria table is destroyed together with the
    // dialog.
    QObject m_owner;
    DataSet *m_criteria = nullptr;
    bool *m_destroyed;
};

// Appends and posts one full criterion row on the given field, with the connector "E", the
// operator "IGUAL" and the value "1".
void addCriterion(DataSet &set, const QString &campo)
{
    set.append();
    set.setValue(u"conector"_s, u"E"_s);
    set.setValue(u"campo"_s, campo);
    set.setValue(u"operador"_s, u"IGUAL"_s);
    set.setValue(u"valor1"_s, u"1"_s);
    set.post();
}

} // namespace

// Each test gets its own FormsFixture and database through init() and cleanup().
class TestForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void listWindowAllowsAudit();
    void saveWritesTheCallersRecord();
    void failedSaveStaysInEdit();
    void saveAndNew();
    void deleteRecord_data();
    void deleteRecord();
    void failedDeleteIsRolledBack();
    void saveOverAnotherStationsChange_data();
    void saveOverAnotherStationsChange();
    void deleteOfARecordDeletedElsewhere();
    void failedNewRecordLeavesNothingCached();
    void closeEditor_data();
    void closeEditor();
    void exitHandlerRunsOnceBeforeSave();
    void exitHandlerAbortStopsSave();
    void exitHandlerOnLeavingField();
    void consultaRegistro();
    void rightsFlags_data();
    void rightsFlags();
    void listRights_data();
    void listRights();
    void readOnlyLockAndUndo();
    void titleSort_data();
    void titleSort();
    void titleSortFailureRestoresCursor();
    void headerSortToggles();
    void printButton_data();
    void printButton();
    void filterButton();
    void enterKeyInEditor();
    void enterKeyInList();
    void singleForm();
    void translations();
    void toolbarLook();

private:
    // Gives access to the database, the scripted dialogs, the collected errors, the whenModal hook
    // and the rights settings.
    std::unique_ptr<FormsFixture> f;
};

void TestForms::init()
{
    f = std::make_unique<FormsFixture>();
}

void TestForms::cleanup()
{
    // The filter dialog factory and the listing printer are static hooks that tests set with
    // lambdas capturing their own locals, so both are cleared before the fixture goes.
    TF_EntryGrid5::setFilterDialogFactory({});
    TF_EntryGrid5::setListingPrinter({});
    f.reset();
}

void TestForms::listWindowAllowsAudit()
{
    // The flag is cleared first, so that only building a SampleList can set it again.
    setListWindowCreated(false);
    QVERIFY(!listWindowCreated());
    SampleList list;
    QVERIFY(listWindowCreated());
}

void TestForms::saveWritesTheCallersRecord()
{
    f->seedSpecies();
    SampleList list;
    QVERIFY(showList(list));
    QCOMPARE(list.MainTable->recordCount(), 3);
    // locate makes record 2 (VACA) current, and that record is the one AlteraRegistro opens.
    QVERIFY(list.MainTable->locate(u"ID_ESPECIE_GADO"_s, 2));

    SampleEditor editor(&list);
    bool ran = false;
    // whenModal runs the lambda while the editor is shown modally; the lambda drives the editor
    // and closes it.
    f->whenModal([&](QWidget *modal) {
        QCOMPARE(modal, &editor);
        // While the editor is open, the caller's query is in Edit, and DBEdit2 is filled and has
        // the focus.
        QCOMPARE(list.MainTable->state(), DataSetState::Edit);
        QCOMPARE(editor.DBEdit2->text(), u"VACA"_s);
        QCOMPARE(QApplication::focusWidget(), editor.DBEdit2); // FirstTabField
        typeInto(editor.DBEdit2, u"VACA LEITEIRA"_s);
        QTest::mouseClick(editor.B_Grava, Qt::LeftButton);
        ran = true;
    });
    // Returns only after the editor has closed, which is why `ran` can be checked right after.
    editor.AlteraRegistro(list.MainTable);
    QVERIFY(ran);
    QVERIFY(!editor.isVisible());
    QCOMPARE(f->errors, QStringList());
    QCOMPARE(f->dialogs->shown.size(), 0);
    QCOMPARE(f->descricao(2), u"VACA LEITEIRA"_s);
    // The caller's query holds the saved row, nothing pending, and its grid shows it.
    QCOMPARE(list.MainTable->state(), DataSetState::Browse);
    QVERIFY(!list.MainTable->updatesPending());
    QCOMPARE(list.MainTable->value(u"DESCRICAO"_s).toString(), u"VACA LEITEIRA"_s);
    // Grid column 1 at the current row shows the saved DESCRICAO, so the grid shows the saved row
    // without a reload.
    QCOMPARE(list.DBGrid1->model()->index(list.MainTable->currentRow(), 1).data().toString(), u"VACA LEITEIRA"_s);
    // OnCommit ran once, with false, meaning a save rather than a delete.
    QCOMPARE(editor.commits, QList<bool>{false});
    // No transaction is left open after the save.
    QVERIFY(!Transactions::inTransaction(f->db));
}

void TestForms::failedSaveStaysInEdit()
{
    f->seedSpecies();
    SampleList list;
    QVERIFY(showList(list));
    QVERIFY(list.MainTable->locate(u"ID_ESPECIE_GADO"_s, 1));

    SampleEditor editor(&list);
    f->whenModal([&](QWidget *) {
        // Key 2 exists already: the update fails in the database.
        typeInto(editor.DBEdit1, u"2"_s);
        typeInto(editor.DBEdit2, u"TOURO"_s);
        QTest::mouseClick(editor.B_Grava, Qt::LeftButton);
        // The failure is reported once, and the editor stays open with the caller's query in Edit
        // holding the typed values. The database still has BOI for 1 and VACA for 2.
        QCOMPARE(f->errors.size(), 1);
        QVERIFY(editor.isVisible());
        QCOMPARE(list.MainTable->state(), DataSetState::Edit);
        QCOMPARE(list.MainTable->asInt(u"ID_ESPECIE_GADO"_s), 2);
        QCOMPARE(list.MainTable->asString(u"DESCRICAO"_s), u"TOURO"_s);
        QCOMPARE(editor.DBEdit2->text(), u"TOURO"_s);
        QVERIFY(!Transactions::inTransaction(f->db));
        QCOMPARE(f->descricao(1), u"BOI"_s);
        QCOMPARE(f->descricao(2), u"VACA"_s);

        // Corrected, the same editor saves.
        typeInto(editor.DBEdit1, u"9"_s);
        // Key 9 is free, so the second click saves, and the key changes from 1 to 9.
        QTest::mouseClick(editor.B_Grava, Qt::LeftButton);
    });
    editor.AlteraRegistro(list.MainTable);
    QVERIFY(!editor.isVisible());
    QCOMPARE(f->errors.size(), 1);
    QCOMPARE(f->descricao(9), u"TOURO"_s);
    // descricao gives an empty string for a key with no row, so record 1 is gone.
    QCOMPARE(f->descricao(1), QString());
    QCOMPARE(f->descricao(2), u"VACA"_s);
    QCOMPARE(editor.commits, QList<bool>{false}); // the failed attempt never reached the hook
}

void TestForms::saveAndNew()
{
    f->seedSpecies();
    SampleList list;
    QVERIFY(showList(list));
    SampleEditor editor(&list);
    f->whenModal([&](QWidget *) {
        QCOMPARE(editor.showCount, 1);
        // NovoRegistro opens the editor with the caller's query in Insert, after the show handler
        // has run once.
        QCOMPARE(list.MainTable->state(), DataSetState::Insert);
        typeInto(editor.DBEdit1, u"10"_s);
        typeInto(editor.DBEdit2, u"BEZERRO"_s);
        typeInto(editor.DBEdit3, u"M"_s);
        // B_Novo saves the typed record and then starts a new insert; the show handler runs again,
        // giving showCount 2.
        QTest::mouseClick(editor.B_Novo, Qt::LeftButton);
        QCOMPARE(f->errors, QStringList());
        QCOMPARE(f->descricao(10), u"BEZERRO"_s);
        // A fresh record, prepared again by the show handler.
        QCOMPARE(list.MainTable->state(), DataSetState::Insert);
        QCOMPARE(editor.showCount, 2);
        QCOMPARE(editor.DBEdit2->text(), QString());
        QVERIFY(editor.isVisible());
        // Nothing typed in the fresh record: leaving asks nothing.
        QTest::mouseClick(editor.B_Sair, Qt::LeftButton);
    });
    editor.NovoRegistro(list.MainTable);
    QVERIFY(!editor.isVisible());
    QCOMPARE(f->dialogs->shown.size(), 0);
    QCOMPARE(list.MainTable->state(), DataSetState::Browse);
    // 3 seeded records + BEZERRO: the second, untouched insert was dropped without a question.
    QCOMPARE(list.MainTable->recordCount(), 4);
    QCOMPARE(f->speciesCount(), 4);
}

// pergunta chooses whether a question is asked, retorno is the result used otherwise, and answer
// scripts the reply when there is a question.
void TestForms::deleteRecord_data()
{
    QTest::addColumn<bool>("pergunta");
    QTest::addColumn<int>("retorno");
    QTest::addColumn<int>("answer"); // the scripted answer to the question, when one is asked
    QTest::addColumn<bool>("deleted");

    // When a question is asked, the reply decides, whatever retorno is: Yes deletes even with
    // mrNo.
    QTest::newRow("asked, Yes") << true << int(mrNo) << int(Dialogs::Yes) << true;
    QTest::newRow("asked, No") << true << int(mrYes) << int(Dialogs::No) << false;
    // Without a question, only mrYes deletes; mrNo, mrOk and mrNone keep the record.
    QTest::newRow("not asked, Yes") << false << int(mrYes) << -1 << true;
    QTest::newRow("not asked, No") << false << int(mrNo) << -1 << false;
    QTest::newRow("not asked, OK") << false << int(mrOk) << -1 << false;
    QTest::newRow("not asked, none") << false << int(mrNone) << -1 << false;
}

void TestForms::deleteRecord()
{
    QFETCH(bool, pergunta);
    QFETCH(int, retorno);
    QFETCH(int, answer);
    QFETCH(bool, deleted);

    f->seedSpecies();
    SampleList list;
    QVERIFY(showList(list));
    QVERIFY(list.MainTable->locate(u"ID_ESPECIE_GADO"_s, 2));
    // -1 means no answer is queued, since no question is expected.
    if (answer >= 0)
        f->dialogs->answers.append(Dialogs::Button(answer));

    SampleEditor editor(&list);
    // Deletes without showing the editor; the editor stays hidden throughout.
    editor.ExcluiRegistro(list.MainTable, pergunta, retorno);

    QVERIFY(!editor.isVisible());
    QCOMPARE(f->dialogs->texts(), pergunta ? QStringList{u"Deseja excluir registro?"_s} : QStringList());
    QCOMPARE(f->speciesCount(), deleted ? 2 : 3);
    // On deletion, record 2 leaves the caller's query too, with nothing left pending.
    QCOMPARE(ids(*list.MainTable), deleted ? (QList<int>{1, 3}) : (QList<int>{1, 2, 3}));
    QVERIFY(!list.MainTable->updatesPending());
    // OnCommit runs with true, for a delete, only when the record is deleted.
    QCOMPARE(editor.commits, deleted ? QList<bool>{true} : QList<bool>());
    QVERIFY(!Transactions::inTransaction(f->db));
}

void TestForms::failedDeleteIsRolledBack()
{
    f->seedSpecies();
    SampleList list;
    QVERIFY(showList(list));
    QVERIFY(list.MainTable->locate(u"ID_ESPECIE_GADO"_s, 3));
    SampleEditor editor(&list);
    // The hook throws only for a delete, which makes the deletion fail after it has been sent.
    editor.OnCommit = [](bool deleting) {
        if (deleting)
            throw UserError(u"Atenção! Não pode."_s);
    };
    // The UserError reaches the caller of ExcluiRegistro, and record 3 is still in the database
    // and the query, with no transaction open.
    QVERIFY_THROWS_EXCEPTION(UserError, editor.ExcluiRegistro(list.MainTable, false, mrYes));
    QCOMPARE(f->speciesCount(), 3);
    QCOMPARE(ids(*list.MainTable), (QList<int>{1, 2, 3}));
    QVERIFY(!list.MainTable->updatesPending());
    QVERIFY(!Transactions::inTransaction(f->db));
}

// The other station's writes go straight to the database, behind the list's back (the forms'
// test database has one connection; the data-set tests use a second one).
void TestForms::saveOverAnotherStationsChange_data()
{
    // Each row gives the statement the other station runs, the IDs expected in the query
    // afterwards, the DESCRICAO reloaded for record 2, and whether the editor stays open.
    QTest::addColumn<QString>("other");
    QTest::addColumn<QList<int>>("idsAfter");
    QTest::addColumn<QString>("shownAfter"); // DESCRICAO of record 2 as reloaded; empty: gone
    QTest::addColumn<bool>("editorOpen");

    // Changed elsewhere: the save fails, and the record is reloaded with the other station's SEXO
    // 'M' and the old DESCRICAO VACA, so the typed text is lost.
    QTest::newRow("changed") << u"UPDATE VELOR_PEC.ESPECIE_GADO SET SEXO = 'M' WHERE ID_ESPECIE_GADO = 2"_s
                             << QList<int>{1, 2, 3} << u"VACA"_s << true;
    // Deleted elsewhere: the record leaves the query, and the editor closes.
    QTest::newRow("deleted") << u"DELETE FROM VELOR_PEC.ESPECIE_GADO WHERE ID_ESPECIE_GADO = 2"_s
                             << QList<int>{1, 3} << QString() << false;
}

void TestForms::saveOverAnotherStationsChange()
{
    QFETCH(QString, other);
    QFETCH(QList<int>, idsAfter);
    QFETCH(QString, shownAfter);
    QFETCH(bool, editorOpen);

    f->seedSpecies();
    SampleList list;
    QVERIFY(showList(list));
    QVERIFY(list.MainTable->locate(u"ID_ESPECIE_GADO"_s, 2));
    SampleEditor editor(&list);
    f->whenModal([&](QWidget *) {
        typeInto(editor.DBEdit2, u"VACA LEITEIRA"_s);
        // The other station's statement runs on the same connection, between the typing and the
        // save.
        SqlStatement::exec(f->db, other);
        QTest::mouseClick(editor.B_Grava, Qt::LeftButton);
        QCOMPARE(f->errors.size(), 1);
        QVERIFY(f->errors.first().startsWith(u"Atenção! Este registro foi alterado ou excluído em outra estação."_s));
        QVERIFY(f->errors.first().endsWith(u"Os dados atuais do registro foram recarregados."_s));
        QVERIFY(!Transactions::inTransaction(f->db));
        // After the error the query is reloaded with nothing pending and no transaction open.
        QCOMPARE(ids(*list.MainTable), idsAfter);
        QVERIFY(!list.MainTable->updatesPending());
        if (!shownAfter.isEmpty()) {
            QCOMPARE(list.MainTable->asInt(u"ID_ESPECIE_GADO"_s), 2);
            QCOMPARE(list.MainTable->asString(u"DESCRICAO"_s), shownAfter);
            QCOMPARE(list.MainTable->asString(u"SEXO"_s), u"M"_s);
            QCOMPARE(editor.DBEdit2->text(), shownAfter);
        }
        QTest::qWait(0); // a deleted record closes the editor once the error is shown
        QCOMPARE(editor.isVisible(), editorOpen);
        if (editor.isVisible())
            QTest::mouseClick(editor.B_Sair, Qt::LeftButton);
    });
    editor.AlteraRegistro(list.MainTable);
    QVERIFY(!editor.isVisible());
    QCOMPARE(f->dialogs->shown.size(), 0);
    // The database row is as the other station left it: VACA for a change, and an empty result for
    // a deletion.
    QCOMPARE(f->descricao(2), shownAfter); // the other station's row is as it left it
    // The hook is never reached when the record changed elsewhere.
    QCOMPARE(editor.commits, QList<bool>());
}

void TestForms::deleteOfARecordDeletedElsewhere()
{
    f->seedSpecies();
    SampleList list;
    QVERIFY(showList(list));
    QVERIFY(list.MainTable->locate(u"ID_ESPECIE_GADO"_s, 3));
    SqlStatement::exec(f->db, u"DELETE FROM VELOR_PEC.ESPECIE_GADO WHERE ID_ESPECIE_GADO = 3"_s);
    SampleEditor editor(&list);
    // The delete notices that the record is gone and throws RecordChangedError; the record leaves
    // the caller's query, and OnCommit is not called.
    QVERIFY_THROWS_EXCEPTION(RecordChangedError, editor.ExcluiRegistro(list.MainTable, false, mrYes));
    QCOMPARE(ids(*list.MainTable), (QList<int>{1, 2}));
    QVERIFY(!list.MainTable->updatesPending());
    QCOMPARE(editor.commits, QList<bool>());
    QVERIFY(!Transactions::inTransaction(f->db));
}

// A user who may insert but not update: the new record's save fails, the editor is closed,
// and the caller's next apply must not write that record after all.
void TestForms::failedNewRecordLeavesNothingCached()
{
    f->seedSpecies();
    // The arguments are noInsert, noUpdate and noDelete (compare listRights), so this user lacks
    // only the update right.
    f->setRights(false, true, false);
    SampleList list;
    QVERIFY(showList(list));
    SampleEditor editor(&list);
    // Every save fails in the hook, so the new record is never written.
    editor.OnCommit = [](bool) { throw UserError(u"Atenção! Não pode."_s); };
    f->whenModal([&](QWidget *) {
        typeInto(editor.DBEdit1, u"10"_s);
        typeInto(editor.DBEdit2, u"BEZERRO"_s);
        typeInto(editor.DBEdit3, u"M"_s);
        QTest::mouseClick(editor.B_Grava, Qt::LeftButton);
        // The error is exactly the hook's message, and the editor stays open until B_Sair.
        QCOMPARE(f->errors, QStringList{u"Atenção! Não pode."_s});
        QVERIFY(editor.isVisible());
        QTest::mouseClick(editor.B_Sair, Qt::LeftButton);
    });
    editor.NovoRegistro(list.MainTable);
    QVERIFY(!editor.isVisible());
    // After the editor closes, the failed record is neither in the query nor in its cache, so the
    // applyUpdates below writes nothing and the database still has 3 records.
    QCOMPARE(ids(*list.MainTable), (QList<int>{1, 2, 3}));
    QVERIFY(!list.MainTable->updatesPending());
    list.MainTable->applyUpdates();
    QCOMPARE(f->speciesCount(), 3);
}

void TestForms::closeEditor_data()
{
    // Each row gives the text typed into DESCRICAO, the queued replies to the save question,
    // whether Esc or B_Sair closes, and the DESCRICAO expected to be stored.
    QTest::addColumn<QString>("typed");   // empty: nothing changed
    QTest::addColumn<QList<int>>("answers"); // to the save question, one per close
    QTest::addColumn<bool>("byEsc");
    QTest::addColumn<QString>("stored");

    QTest::newRow("unchanged") << QString() << QList<int>{} << false << u"BOI"_s;
    QTest::newRow("unchanged, Esc") << QString() << QList<int>{} << true << u"BOI"_s;
    QTest::newRow("changed, Yes") << u"TOURO"_s << QList<int>{Dialogs::Yes} << false << u"TOURO"_s;
    QTest::newRow("changed, No") << u"TOURO"_s << QList<int>{Dialogs::No} << false << u"BOI"_s;
    // Cancel keeps the editor open with the edit intact, and the next close asks again.
    QTest::newRow("changed, Cancel then No") << u"TOURO"_s << QList<int>{Dialogs::Cancel, Dialogs::No} << false
                                             << u"BOI"_s;
    QTest::newRow("changed, Cancel then Yes, Esc") << u"TOURO"_s << QList<int>{Dialogs::Cancel, Dialogs::Yes} << true
                                                   << u"TOURO"_s;
    // Typing the stored value again is no change, so closing asks nothing.
    QTest::newRow("retyped same value") << u"BOI"_s << QList<int>{} << false << u"BOI"_s;
}

void TestForms::closeEditor()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, answers);
    QFETCH(bool, byEsc);
    QFETCH(QString, stored);

    f->seedSpecies();
    SampleList list;
    QVERIFY(showList(list));
    QVERIFY(list.MainTable->locate(u"ID_ESPECIE_GADO"_s, 1));
    // Replies are used in order, one per question asked.
    for (int a : answers)
        f->dialogs->answers.append(Dialogs::Button(a));

    SampleEditor editor(&list);
    int closes = 0;
    f->whenModal([&](QWidget *) {
        if (!typed.isEmpty())
            typeInto(editor.DBEdit2, typed);
        // One close per answer (or one when nothing is asked); Cancel keeps the editor open
        // with the edit as it was.
        const int attempts = qMax(1, int(answers.size()));
        // The loop stops once the editor has closed.
        for (int i = 0; i < attempts && editor.isVisible(); ++i) {
            ++closes;
            if (byEsc)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &editor, Qt::Key_Escape);
            else
                QTest::mouseClick(editor.B_Sair, Qt::LeftButton);
            // After each reply but the last (a Cancel), the editor is still open, in Edit, with
            // the typed text in both the field and the edit.
            if (i + 1 < attempts) {
                QVERIFY(editor.isVisible());
                QCOMPARE(list.MainTable->state(), DataSetState::Edit);
                QCOMPARE(list.MainTable->asString(u"DESCRICAO"_s), typed);
                QCOMPARE(editor.DBEdit2->text(), typed);
            }
        }
    });
    editor.AlteraRegistro(list.MainTable);
    QVERIFY(!editor.isVisible());
    QCOMPARE(closes, qMax(1, int(answers.size())));
    QStringList expectedQuestions;
    // One save question is expected per reply, and none when nothing changed.
    for (int i = 0; i < answers.size(); ++i)
        expectedQuestions.append(u"Dados alterados. Deseja gravar o registro?"_s);
    QCOMPARE(f->dialogs->texts(), expectedQuestions);
    QCOMPARE(f->errors, QStringList());
    QCOMPARE(f->descricao(1), stored);
    QCOMPARE(list.MainTable->state(), DataSetState::Browse);
    QCOMPARE(list.MainTable->asString(u"DESCRICAO"_s), stored);
    // Whichever way the editor closed, the caller's query ends in Browse with the stored value and
    // nothing pending.
    QVERIFY(!list.MainTable->updatesPending());
}

void TestForms::exitHandlerRunsOnceBeforeSave()
{
    f->seedSpecies();
    SampleList list;
    QVERIFY(showList(list));
    SampleEditor editor(&list);
    QList<QObject *> senders;
    QStringList seen;
    // SampleEditor's constructor must already have bound DBEdit2, since FieldLink::of is used on
    // it right away.
    FieldLink::of(editor.DBEdit2)->setExitHandler([&](QObject *sender) {
        senders.append(sender);
        // The edit's text is in the field before the handler runs.
        seen.append(list.MainTable->asString(u"DESCRICAO"_s));
    });
    f->whenModal([&](QWidget *) {
        typeInto(editor.DBEdit2, u"BOI GORDO"_s);
        // Ctrl+S saves while the focus is still in DBEdit2. The exit handler runs only once, after
        // the typed text reaches the field.
        QTest::keyClick(editor.DBEdit2, Qt::Key_S, Qt::ControlModifier); // Grava1
    });
    QVERIFY(list.MainTable->locate(u"ID_ESPECIE_GADO"_s, 1));
    editor.AlteraRegistro(list.MainTable);
    QVERIFY(!editor.isVisible());
    QCOMPARE(senders, QList<QObject *>{editor.DBEdit2});
    QCOMPARE(seen, QStringList{u"BOI GORDO"_s});
    QCOMPARE(f->descricao(1), u"BOI GORDO"_s);
    // The handler is still attached to the link after the save.
    QVERIFY(FieldLink::of(editor.DBEdit2)->exitHandler()); // attached again
}

void TestForms::exitHandlerAbortStopsSave()
{
    f->seedSpecies();
    SampleList list;
    QVERIFY(showList(list));
    QVERIFY(list.MainTable->locate(u"ID_ESPECIE_GADO"_s, 1));
    SampleEditor editor(&list);
    int calls = 0;
    FieldLink::of(editor.DBEdit2)->setExitHandler([&](QObject *) {
        ++calls;
        // The handler shows a warning and aborts when DESCRICAO is "RUIM".
        if (list.MainTable->asString(u"DESCRICAO"_s) == u"RUIM"_s) {
            Dialogs::warning(u"Descrição inválida"_s);
            throw Abort();
        }
    });
    f->whenModal([&](QWidget *) {
        typeInto(editor.DBEdit2, u"RUIM"_s);
        QTest::mouseClick(editor.B_Grava, Qt::LeftButton);
        // The abort stops the save: the editor stays open with the focus back in DBEdit2 and the
        // handler still attached, the database is unchanged, and the query is in Edit.
        QCOMPARE(calls, 1);
        QVERIFY(editor.isVisible());
        QCOMPARE(QApplication::focusWidget(), editor.DBEdit2);
        QVERIFY(FieldLink::of(editor.DBEdit2)->exitHandler());
        QCOMPARE(f->descricao(1), u"BOI"_s);
        QCOMPARE(list.MainTable->state(), DataSetState::Edit);

        typeInto(editor.DBEdit2, u"BOM"_s);
        // The second save passes the handler and writes "BOM", so the handler has run twice.
        QTest::mouseClick(editor.B_Grava, Qt::LeftButton);
    });
    editor.AlteraRegistro(list.MainTable);
    QVERIFY(!editor.isVisible());
    QCOMPARE(calls, 2);
    // The only dialog shown is the handler's own warning.
    QCOMPARE(f->dialogs->texts(), QStringList{u"Descrição inválida"_s});
    QCOMPARE(f->errors, QStringList()); // an abort is silent
    QCOMPARE(f->descricao(1), u"BOM"_s);
}

void TestForms::exitHandlerOnLeavingField()
{
    f->seedSpecies();
    SampleList list;
    QVERIFY(showList(list));
    QVERIFY(list.MainTable->locate(u"ID_ESPECIE_GADO"_s, 3));
    SampleEditor editor(&list);
    QStringList seen;
    FieldLink::of(editor.DBEdit2)->setExitHandler(
        [&](QObject *) { seen.append(list.MainTable->asString(u"DESCRICAO"_s)); });
    f->whenModal([&](QWidget *) {
        typeInto(editor.DBEdit2, u"NOVILHA PRENHE"_s);
        QTest::keyClick(editor.DBEdit2, Qt::Key_Tab);
        QCOMPARE(seen, QStringList{u"NOVILHA PRENHE"_s});
        // Back and out again without a change: the handler runs, nothing is written twice.
        editor.DBEdit2->setFocus(Qt::OtherFocusReason);
        // Leaving again without a change still runs the handler, giving 2 entries in seen.
        QTest::keyClick(editor.DBEdit2, Qt::Key_Tab);
        QCOMPARE(seen.size(), 2);
        // A number field refuses a text that is no number; the focus goes back to it.
        typeInto(editor.DBEdit1, u"abc"_s);
        // DBEdit1 is bound to the numeric ID, so "abc" is refused with one error, and the ID stays
        // 3.
        QTest::keyClick(editor.DBEdit1, Qt::Key_Tab);
        QCOMPARE(f->errors.size(), 1);
        QTRY_COMPARE(QApplication::focusWidget(), editor.DBEdit1);
        QCOMPARE(list.MainTable->asInt(u"ID_ESPECIE_GADO"_s), 3);
        typeInto(editor.DBEdit1, u"3"_s);
        QTest::mouseClick(editor.B_Grava, Qt::LeftButton);
    });
    editor.AlteraRegistro(list.MainTable);
    QVERIFY(!editor.isVisible());
    QCOMPARE(f->descricao(3), u"NOVILHA PRENHE"_s);
}

void TestForms::consultaRegistro()
{
    f->seedSpecies();
    SampleList list;
    QVERIFY(showList(list));
    SampleEditor editor(&list);
    editor.Novo1->setEnabled(false); // remembered as it was, whatever that is
    f->whenModal([&](QWidget *) {
        // In consultation, the save and new buttons and menu actions are disabled, and exit stays
        // enabled.
        QVERIFY(!editor.B_Grava->isEnabled());
        QVERIFY(!editor.B_Novo->isEnabled());
        QVERIFY(!editor.Grava1->isEnabled());
        QVERIFY(!editor.Novo1->isEnabled());
        QVERIFY(editor.B_Sair->isEnabled());
        QCOMPARE(editor.DBEdit2->text(), u"BOI"_s);
        QTest::mouseClick(editor.B_Sair, Qt::LeftButton);
    });
    editor.ConsultaRegistro(list.MainTable);
    QVERIFY(!editor.isVisible());
    // After closing, B_Grava and Grava1 are enabled again, while B_Novo and Novo1 are left
    // disabled; Novo1 had been disabled before the call.
    QVERIFY(editor.B_Grava->isEnabled());
    QVERIFY(editor.Grava1->isEnabled());
    QVERIFY(!editor.B_Novo->isEnabled());
    QVERIFY(!editor.Novo1->isEnabled());
    QCOMPARE(list.MainTable->state(), DataSetState::Browse);
}

void TestForms::rightsFlags_data()
{
    QTest::addColumn<QVariant>("insert");
    QTest::addColumn<QVariant>("update");
    QTest::addColumn<QVariant>("remove");
    QTest::addColumn<QList<bool>>("expected");
    // A null of type int, as opposed to the invalid QVariant that marks "no row".
    const QVariant null = QVariant(QMetaType::fromType<int>());
    // When no rights row is written, every flag is false.
    QTest::newRow("no row") << QVariant() << QVariant() << QVariant() << QList<bool>{false, false, false};
    QTest::newRow("ones") << QVariant(1) << QVariant(1) << QVariant(1) << QList<bool>{true, true, true};
    // Only the value 1 sets a flag: 2, 0 and -1 all leave it false.
    QTest::newRow("only 1 denies") << QVariant(2) << QVariant(0) << QVariant(-1) << QList<bool>{false, false, false};
    // A null value also leaves its flag false.
    QTest::newRow("empty allows") << null << QVariant(1) << null << QList<bool>{false, true, false};
}

void TestForms::rightsFlags()
{
    QFETCH(QVariant, insert);
    QFETCH(QVariant, update);
    QFETCH(QVariant, remove);
    QFETCH(QList<bool>, expected);
    // An invalid insert value means the rights row is not written at all.
    if (insert.isValid())
        f->setRightsValues(insert, update, remove);
    StatementCounter::reset(f->db);
    const UserRights rights = UserRights::read(f->db);
    // Reading the rights takes exactly one statement.
    QCOMPARE(StatementCounter::count(f->db), 1);
    QCOMPARE((QList<bool>{rights.noInsert, rights.noUpdate, rights.noDelete}), expected);
}

// Each row gives the rights, whether records are seeded, and whether B_Altera is hidden and
// disabled before the list is shown.
void TestForms::listRights_data()
{
    QTest::addColumn<bool>("noInsert");
    QTest::addColumn<bool>("noDelete");
    QTest::addColumn<bool>("rows");
    QTest::addColumn<bool>("alteraHidden");

    QTest::newRow("all rights, rows") << false << false << true << false;
    QTest::newRow("all rights, empty") << false << false << false << false;
    QTest::newRow("no delete, rows") << false << true << true << false;
    QTest::newRow("no insert, empty") << true << false << false << false;
    QTest::newRow("no insert, no delete, rows") << true << true << true << false;
    QTest::newRow("edit button hidden and disabled") << false << false << true << true;
}

void TestForms::listRights()
{
    QFETCH(bool, noInsert);
    QFETCH(bool, noDelete);
    QFETCH(bool, rows);
    QFETCH(bool, alteraHidden);

    f->setRights(noInsert, false, noDelete);
    if (rows)
        f->seedSpecies();
    SampleList list;
    if (alteraHidden) {
        list.B_Altera->hide();
        list.B_Altera->setEnabled(false);
    }
    QVERIFY(showList(list));
    // Novo follows the insert right alone. Exclui needs records and the delete right, Altera needs
    // records and must not be hidden, Print needs records, and Filtro1 and Sair1 stay enabled.
    QCOMPARE(list.noInsert(), noInsert);
    QCOMPARE(list.noDelete(), noDelete);
    QCOMPARE(list.B_Novo->isEnabled(), !noInsert);
    QCOMPARE(list.Novo1->isEnabled(), !noInsert);
    QCOMPARE(list.B_Exclui->isEnabled(), rows && !noDelete);
    QCOMPARE(list.Exclui1->isEnabled(), rows && !noDelete);
    QCOMPARE(list.B_Altera->isEnabled(), rows && !alteraHidden);
    QCOMPARE(list.Altera1->isEnabled(), rows && !alteraHidden);
    QCOMPARE(list.B_Print->isEnabled(), rows);
    QCOMPARE(list.Imprime1->isEnabled(), rows);
    QVERIFY(list.Filtro1->isEnabled());
    QVERIFY(list.Sair1->isEnabled());

    // The menu's shortcut follows the button.
    QTest::keyClick(list.DBGrid1, Qt::Key_Insert);
    QCOMPARE(list.novoClicks, noInsert ? 0 : 1);
}

void TestForms::readOnlyLockAndUndo()
{
    f->seedSpecies();
    // The user lacks the update right, so AlteraRegistro opens the editor locked as read-only.
    f->setRights(false, true, false);
    SampleList list;
    QVERIFY(showList(list));
    QVERIFY(list.MainTable->locate(u"ID_ESPECIE_GADO"_s, 1));

    SampleEditor editor(&list);
    // States before the lock that are not the defaults: the undo must give back exactly these.
    editor.Adiciona1->setEnabled(false);
    editor.SpeedButton2->setEnabled(false);
    editor.DBGrid2->setReadOnly(false);

    f->whenModal([&](QWidget *) {
        // Under the lock, the show handler ran once and was then removed, and the saved list holds
        // more entries than the one from begin(), meaning controls were saved.
        QVERIFY(editor.NO_Update);
        QCOMPARE(editor.showCount, 1);
        QVERIFY(!editor.OnShow);
        QVERIFY(editor.SavedObjectsCount() > 1);
        for (QAbstractButton *b : {static_cast<QAbstractButton *>(editor.B_Novo), static_cast<QAbstractButton *>(editor.B_Grava),
                                   static_cast<QAbstractButton *>(editor.SpeedButton1),
                                   static_cast<QAbstractButton *>(editor.SpeedButton2)})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        for (QAction *a : {editor.Novo1, editor.Grava1, editor.Adiciona1, editor.Modifica1, editor.Exclui1})
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        QVERIFY(editor.B_Sair->isEnabled());
        QVERIFY(editor.Sair1->isEnabled());
        QVERIFY(editor.DBGrid2->isReadOnly());
        // The inner grid's model reports cell (0,0) as not editable.
        QVERIFY(!(editor.DBGrid2->model()->flags(editor.DBGrid2->model()->index(0, 0)) & Qt::ItemIsEditable));
        // Ctrl+S does nothing; closing with a change asks nothing.
        typeInto(editor.DBEdit2, u"TOURO"_s);
        // Ctrl+S does not save, and the close that follows asks nothing, although DESCRICAO was
        // typed over.
        QTest::keyClick(editor.DBEdit2, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(editor.isVisible());
        QTest::mouseClick(editor.B_Sair, Qt::LeftButton);
    });
    editor.AlteraRegistro(list.MainTable);
    QVERIFY(!editor.isVisible());
    QCOMPARE(f->dialogs->shown.size(), 0);
    QCOMPARE(list.MainTable->state(), DataSetState::Browse); // the pending edit was cancelled
    QCOMPARE(list.MainTable->asString(u"DESCRICAO"_s), u"BOI"_s);
    // The database still has BOI.
    QCOMPARE(f->descricao(1), u"BOI"_s);

    // The same editor, now for a user with every right: the lock is undone exactly.
    f->setRights(false, false, false);
    f->whenModal([&](QWidget *) {
        // With every right, the saved list is emptied and the show handler is back, so it has now
        // run twice.
        QVERIFY(!editor.NO_Update);
        QCOMPARE(editor.SavedObjectsCount(), 0);
        QCOMPARE(editor.showCount, 2); // the show handler is back
        QVERIFY(editor.OnShow);
        QVERIFY(editor.B_Novo->isEnabled());
        QVERIFY(editor.B_Grava->isEnabled());
        QVERIFY(editor.SpeedButton1->isEnabled());
        // The controls get back the states they had before the lock: SpeedButton2 and Adiciona1
        // stay disabled as set beforehand, and the inner grid stays editable.
        QVERIFY(!editor.SpeedButton2->isEnabled());
        QVERIFY(editor.Novo1->isEnabled());
        QVERIFY(editor.Grava1->isEnabled());
        QVERIFY(!editor.Adiciona1->isEnabled());
        QVERIFY(editor.Modifica1->isEnabled());
        QVERIFY(editor.Exclui1->isEnabled());
        QVERIFY(!editor.DBGrid2->isReadOnly());
        QTest::mouseClick(editor.B_Sair, Qt::LeftButton);
    });
    editor.NovoRegistro(list.MainTable);
    QVERIFY(!editor.isVisible());
    // The insert opened by NovoRegistro was left untouched, so the record count stays 3.
    QCOMPARE(list.MainTable->recordCount(), 3);
}

void TestForms::titleSort_data()
{
    QTest::addColumn<bool>("filtered");
    QTest::addColumn<QList<int>>("byDescricao");
    // Sorting by SEXO orders records with equal SEXO in no fixed way, so only when this is not 0
    // is the last ID checked.
    QTest::addColumn<int>("lastBySexo"); // 0: a tie, no fixed last row
    QTest::newRow("no markers") << false << QList<int>{1, 3, 2} << 1;
    QTest::newRow("with WHERE marker") << true << QList<int>{3, 2} << 0;
}

void TestForms::titleSort()
{
    QFETCH(bool, filtered);
    QFETCH(QList<int>, byDescricao);
    QFETCH(int, lastBySexo);

    f->seedSpecies();
    // The filtered list keeps only two records.
    SampleList list(filtered);
    QVERIFY(showList(list));
    const QStringList base = SampleList::statement(filtered);
    // The field name is read back from the data set, because its spelling is the one quoted in the
    // ORDER BY.
    const QString descricao = list.MainTable->fieldName(list.MainTable->fieldIndex(u"DESCRICAO"_s));
    const QString sexo = list.MainTable->fieldName(list.MainTable->fieldIndex(u"SEXO"_s));
    // Only a statement without a WHERE marker gets one added.
    const QStringList whereLine = filtered ? QStringList() : QStringList{u"/* Clausula WHERE */"_s};

    // Column 1 is DESCRICAO and column 2 is SEXO.
    clickTitle(list.DBGrid1, 1);
    QCOMPARE(f->errors, QStringList());
    const QStringList sortedByDescricao =
        base + whereLine + QStringList{u"/* Clausula ORDER BY */"_s, u"ORDER BY \"%1\""_s.arg(descricao)};
    // The query is reopened with the rewritten statement, and its rows come back in DESCRICAO
    // order.
    QCOMPARE(list.MainTable->sql(), sortedByDescricao);
    QVERIFY(list.MainTable->isActive());
    QCOMPARE(ids(*list.MainTable), byDescricao);

    // Another column: only the last two lines change.
    clickTitle(list.DBGrid1, 2);
    QCOMPARE(f->errors, QStringList());
    const QStringList sortedBySexo =
        base + whereLine + QStringList{u"/* Clausula ORDER BY */"_s, u"ORDER BY \"%1\""_s.arg(sexo)};
    QCOMPARE(list.MainTable->sql(), sortedBySexo);
    QCOMPARE(ids(*list.MainTable).size(), byDescricao.size());
    if (lastBySexo)
        QCOMPARE(ids(*list.MainTable).last(), lastBySexo);
    // The override cursor set while sorting is removed again.
    QVERIFY(!QApplication::overrideCursor());
    // The buttons follow the reopened query.
    QVERIFY(list.B_Exclui->isEnabled());
}

void TestForms::titleSortFailureRestoresCursor()
{
    f->seedSpecies();
    SampleList list;
    QVERIFY(showList(list));
    // The query text names a table that does not exist, so reopening after the rewrite fails.
    list.MainTable->setSql(QStringList{u"SELECT * FROM VELOR_PEC.NAO_EXISTE X"_s});
    clickTitle(list.DBGrid1, 1);
    // One error is reported, the cursor is restored, and the query stays closed.
    QCOMPARE(f->errors.size(), 1);
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!list.MainTable->isActive());
}

void TestForms::headerSortToggles()
{
    f->seedSpecies();
    SampleList list;
    QVERIFY(showList(list));
    const QString descricao = list.MainTable->fieldName(list.MainTable->fieldIndex(u"DESCRICAO"_s));
    // Selects a cell in column 1 before calling CliqueTituloCxGrid.
    list.DBGrid1->setCurrentIndex(list.DBGrid1->model()->index(0, 1));

    // Calling on the same column again switches between ASC and DESC, starting with ASC.
    list.CliqueTituloCxGrid(u"DBGrid1"_s, 1);
    QCOMPARE(list.MainTable->sql().last(), u"ORDER BY \"%1\" ASC"_s.arg(descricao));
    QCOMPARE(ids(*list.MainTable), (QList<int>{1, 3, 2}));
    list.CliqueTituloCxGrid(u"DBGrid1"_s, 1);
    QCOMPARE(list.MainTable->sql().last(), u"ORDER BY \"%1\" DESC"_s.arg(descricao));
    // The statement keeps three added lines (the WHERE marker, the ORDER BY marker and the
    // clause), however often the direction switches.
    QCOMPARE(list.MainTable->sql().size(), SampleList::statement(false).size() + 3);
    QCOMPARE(ids(*list.MainTable), (QList<int>{2, 3, 1}));
    list.CliqueTituloCxGrid(u"DBGrid1"_s, 1);
    QCOMPARE(list.MainTable->sql().last(), u"ORDER BY \"%1\" ASC"_s.arg(descricao));
    // Unknown view: nothing happens.
    const QStringList before = list.MainTable->sql();
    // A view name that the list does not know changes nothing.
    list.CliqueTituloCxGrid(u"cxGrid1DBTableView1"_s, 1);
    QCOMPARE(list.MainTable->sql(), before);
    QVERIFY(!QApplication::overrideCursor());
}

void TestForms::printButton_data()
{
    // The letters set Grid, cxGridTV and cxGridBandTV; when several are set, Grid comes before the
    // table view, and the table view before the banded one.
    QTest::addColumn<QString>("set"); // which of Grid (g), cxGridTV (t), cxGridBandTV (b) are set
    QTest::addColumn<int>("kind");    // -1: nothing printed
    QTest::newRow("none") << QString() << -1;
    QTest::newRow("Grid") << u"g"_s << int(TF_EntryGrid5::GridKind::Grid);
    QTest::newRow("table view") << u"t"_s << int(TF_EntryGrid5::GridKind::TableView);
    QTest::newRow("banded view") << u"b"_s << int(TF_EntryGrid5::GridKind::BandedTableView);
    QTest::newRow("Grid first") << u"gtb"_s << int(TF_EntryGrid5::GridKind::Grid);
    QTest::newRow("table view before banded") << u"tb"_s << int(TF_EntryGrid5::GridKind::TableView);
}

void TestForms::printButton()
{
    QFETCH(QString, set);
    QFETCH(int, kind);
    f->seedSpecies();
    struct Call
    {
        DataGrid *grid;
        int kind;
        QString title;
    };
    QList<Call> calls;
    // The printer hook records the grid, the kind and the title of each call; cleanup clears it.
    TF_EntryGrid5::setListingPrinter([&](DataGrid *grid, TF_EntryGrid5::GridKind k, const QString &title) {
        calls.append({grid, int(k), title});
    });
    SampleList list;
    // Two further grids, parented to the list, are the targets for the table view and the banded
    // view.
    DataGrid other(&list), banded(&list);
    if (set.contains(u'g'))
        list.Grid = list.DBGrid1;
    if (set.contains(u't'))
        list.cxGridTV = &other;
    if (set.contains(u'b'))
        list.cxGridBandTV = &banded;
    QVERIFY(showList(list));
    QVERIFY(list.B_Print->isEnabled());
    QTest::mouseClick(list.B_Print, Qt::LeftButton);
    QCOMPARE(f->errors, QStringList());
    if (kind < 0) {
        QCOMPARE(calls.size(), 0);
        return;
    }
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().kind, kind);
    // Maps the kind back to the grid assigned for it, through the enum's int values 0 and 1.
    DataGrid *expected = kind == 0 ? list.DBGrid1 : kind == 1 ? &other : &banded;
    QCOMPARE(calls.first().grid, expected);
    // The title is the translated "Listagem " text followed by the window's own name.
    QCOMPARE(calls.first().title, u"Listagem Espécies de Gado"_s);
}

void TestForms::filterButton()
{
    f->seedSpecies();
    SampleList list;
    QVERIFY(showList(list));
    // The kept-criteria table is open and empty once the list is shown.
    QVERIFY(list.Q_Criterio_Filtro2->isActive());
    QVERIFY(list.Q_Criterio_Filtro2->isEmpty());

    // Without the dialog nothing happens.
    QTest::mouseClick(list.B_Filtro, Qt::LeftButton);
    QCOMPARE(f->errors, QStringList());

    bool destroyed = false;
    FakeFilterDialog *last = nullptr;
    std::function<void(FakeFilterDialog &)> behaviour;
    bool ok = false;
    TF_EntryGrid5::setFilterDialogFactory([&](QWidget *owner) -> std::unique_ptr<CriteriaFilterDialog> {
        // QCOMPARE returns from its function on failure, so it sits in its own void lambda inside
        // this one, which returns a pointer.
        [&] { QCOMPARE(owner, &list); }();
        destroyed = false;
        auto d = std::make_unique<FakeFilterDialog>(&destroyed);
        // The behaviour and ok are read when a dialog is created, so setting them before each
        // click changes what that dialog does.
        d->run = behaviour;
        d->ok = ok;
        last = d.get();
        return d;
    });

    // Applied: the dialog's criteria are kept for the next use.
    behaviour = [](FakeFilterDialog &d) { addCriterion(*d.criteria(), u"DESCRICAO"_s); };
    ok = true;
    // Ctrl+F triggers Filtro1. The dialog adds one criterion and reports OK, so its criteria are
    // copied into the kept table and the dialog is destroyed.
    QTest::keyClick(list.DBGrid1, Qt::Key_F, Qt::ControlModifier); // Filtro1
    QVERIFY(destroyed);
    QCOMPARE(list.Q_Criterio_Filtro2->recordCount(), 1);
    // Column 1 holds the field name that addCriterion wrote.
    QCOMPARE(list.Q_Criterio_Filtro2->valueAt(0, 1).toString(), u"DESCRICAO"_s);

    // Cancelled: the dialog saw the kept criteria, and they stay as they were.
    behaviour = [](FakeFilterDialog &d) { addCriterion(*d.criteria(), u"SEXO"_s); };
    ok = false;
    // This dialog's result is not OK, so its added SEXO criterion is thrown away.
    QTest::mouseClick(list.B_Filtro, Qt::LeftButton);
    QVERIFY(destroyed);
    QCOMPARE(list.Q_Criterio_Filtro2->recordCount(), 1);
    QCOMPARE(list.Q_Criterio_Filtro2->valueAt(0, 1).toString(), u"DESCRICAO"_s);

    // Applied again: two criteria now; the dialog started from the one kept.
    ok = true;
    int received = -1;
    behaviour = [&](FakeFilterDialog &d) {
        received = d.received;
        QCOMPARE(d.filtered, list.MainTable);
        addCriterion(*d.criteria(), u"SEXO"_s);
    };
    QTest::mouseClick(list.B_Filtro, Qt::LeftButton);
    // The new dialog received the one kept criterion before Filtro ran, and the list's query was
    // passed to it.
    QCOMPARE(received, 1);
    QCOMPARE(list.Q_Criterio_Filtro2->recordCount(), 2);

    // An error inside the dialog: released, reported, criteria untouched.
    behaviour = [](FakeFilterDialog &) { throw UserError(u"Erro no Critério de Seleção!"_s); };
    // An error thrown inside Filtro still destroys the dialog, is reported once, and leaves the
    // kept criteria as they were.
    QTest::mouseClick(list.B_Filtro, Qt::LeftButton);
    QVERIFY(destroyed);
    QCOMPARE(f->errors, QStringList{u"Erro no Critério de Seleção!"_s});
    QCOMPARE(list.Q_Criterio_Filtro2->recordCount(), 2);

    // Closing the window discards the kept criteria; the next show starts with none.
    list.close();
    // Closing the window closes the kept table, so the next show starts without criteria.
    QVERIFY(!list.Q_Criterio_Filtro2->isActive());
    QVERIFY(showList(list));
    QVERIFY(list.Q_Criterio_Filtro2->isEmpty());
    // `last` is set by the factory but not read.
    Q_UNUSED(last);
}

void TestForms::enterKeyInEditor()
{
    f->seedSpecies();
    SampleList list;
    QVERIFY(showList(list));
    SampleEditor editor(&list);
    f->whenModal([&](QWidget *) {
        editor.DBEdit1->setFocus(Qt::OtherFocusReason);
        // Return and keypad Enter each move to the next field in the tab order.
        QTest::keyClick(editor.DBEdit1, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), editor.DBEdit2);
        QTest::keyClick(editor.DBEdit2, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(QApplication::focusWidget(), editor.DBEdit3);

        // The memo keeps its line breaks.
        editor.Memo1->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(editor.Memo1, u"a"_s);
        // In the memo, Return makes a line break and the focus stays there.
        QTest::keyClick(editor.Memo1, Qt::Key_Return);
        QTest::keyClicks(editor.Memo1, u"b"_s);
        QCOMPARE(QApplication::focusWidget(), editor.Memo1);
        QCOMPARE(editor.Memo1->toPlainText(), u"a\nb"_s);

        // In a grid Enter moves to the next column and wraps from the last.
        editor.DBGrid2->setFocus(Qt::OtherFocusReason);
        editor.DBGrid2->setCurrentIndex(editor.DBGrid2->model()->index(0, 1));
        // In the inner grid, Enter moves to the next column, and from the last column it wraps to
        // column 0 without leaving the grid.
        QTest::keyClick(editor.DBGrid2, Qt::Key_Return);
        QCOMPARE(editor.DBGrid2->currentIndex().column(), 2);
        QTest::keyClick(editor.DBGrid2, Qt::Key_Return);
        QCOMPARE(editor.DBGrid2->currentIndex().column(), 0);
        QCOMPARE(QApplication::focusWidget(), editor.DBGrid2);
        QTest::mouseClick(editor.B_Sair, Qt::LeftButton);
    });
    // ConsultaRegistro opens the record without saving, so B_Sair asks nothing.
    editor.ConsultaRegistro(list.MainTable);
    QVERIFY(!editor.isVisible());
}

void TestForms::enterKeyInList()
{
    f->seedSpecies();
    SampleList list;
    QVERIFY(showList(list));
    // keyPreview is off by default, so Return in Edit1 does not move the focus.
    QVERIFY(!list.keyPreview());
    list.Edit1->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(list.Edit1, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), list.Edit1);

    list.setKeyPreview(true);
    QTest::keyClick(list.Edit1, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), list.Edit2);
    list.DBGrid1->setFocus(Qt::OtherFocusReason);
    // From row 1's last column, Enter moves to row 2, column 0, and the data set's current row
    // follows the grid.
    list.DBGrid1->setCurrentIndex(list.DBGrid1->model()->index(1, 2));
    // From the row's last column Enter goes on to the next row.
    QTest::keyClick(list.DBGrid1, Qt::Key_Return);
    QCOMPARE(list.DBGrid1->currentIndex().column(), 0);
    QCOMPARE(list.DBGrid1->currentIndex().row(), 2);
    QCOMPARE(list.MainTable->currentRow(), 2);

    // Esc does not close a list window.
    QTest::keyClick(list.DBGrid1, Qt::Key_Escape);
    QVERIFY(list.isVisible());
}

void TestForms::singleForm()
{
    TF_Single_Form5 single;
    auto *layout = new QVBoxLayout(single.clientArea());
    auto *first = new QLineEdit(single.clientArea());
    auto *second = new QLineEdit(single.clientArea());
    auto *memo = new QPlainTextEdit(single.clientArea());
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(memo);
    // The single form has a minimize button but no maximize button, has keyPreview on, and has a
    // default title.
    QVERIFY(single.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(single.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(single.keyPreview());
    QCOMPARE(single.windowTitle(), u"<Inserir um Título>"_s);

    single.show();
    single.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&single));
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), second);
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), memo);
    QCOMPARE(memo->toPlainText(), u"\n"_s);

    // Esc triggers Sair1 and hides the form, and B_Sair hides it again after it is reshown.
    QTest::keyClick(memo, Qt::Key_Escape); // Sair1
    QVERIFY(!single.isVisible());
    single.show();
    QVERIFY(QTest::qWaitForWindowExposed(&single));
    QTest::mouseClick(single.B_Sair, Qt::LeftButton);
    QVERIFY(!single.isVisible());
}

void TestForms::translations()
{
    SampleList list;
    SampleEditor editor;
    TF_Single_Form5 single;
    LanguageDispatcher *languages = f->dataModule->siLangDispatcher_Main;
    // The scope guard sets language 1 again when the test ends, including an early return from a
    // failed QCOMPARE.
    const auto restore = qScopeGuard([&] { languages->setActiveLanguage(1); });

    struct Expected
    {
        int language;
        QString localiza, altera, sair, exclui, listagem, editorSair, singleSair, sim, cancela, grava, pesquisa;
    };
    // One row per language index (1 Portuguese, 2 Spanish, 3 English) with the caption expected
    // for each checked control or text.
    const Expected table[] = {
        {1, u"&Localiza"_s, u"&Altera"_s, u"&Sair"_s, u"Deseja excluir registro?"_s, u"Listagem "_s, u"&Sair"_s,
         u"&Sair"_s, u"&Sim"_s, u"Cancela"_s, u"&Grava"_s, u"&Pesquisa"_s},
        {2, u"En&contra"_s, u"&Edita"_s, u"&Salir"_s, u"¿Desea borrar el registro?"_s, u"Listado"_s, u"&Salir"_s,
         u"&Salir"_s, u"&Sí"_s, u"Cancelar"_s, u"&Graba"_s, u"&Busca"_s},
        {3, u"&Find"_s, u"&Edit"_s, u"E&xit"_s, u"Delete the record?"_s, u"Report"_s, u"E&xit"_s, u"E&xit"_s,
         u"&Yes"_s, u"Cancel"_s, u"&Save"_s, u"&Search"_s},
    };
    for (const Expected &e : table) {
        languages->setActiveLanguage(e.language);
        // Pending events are processed so that the captions are read after the language change has
        // been applied.
        QCoreApplication::processEvents();
        QCOMPARE(list.B_Localiza->text(), e.localiza);
        QCOMPARE(list.Altera1->text(), e.altera);
        QCOMPARE(list.B_Sair->text(), e.sair);
        // IDS_0 and IDS_1 are static, so their texts depend only on the active language.
        QCOMPARE(TF_DetailGrid5::IDS_0(), e.exclui);
        QCOMPARE(TF_EntryGrid5::IDS_0(), e.listagem);
        QCOMPARE(editor.Sair1->text(), e.editorSair);
        QCOMPARE(single.B_Sair->text(), e.singleSair);
        { const QString sim = QCoreApplication::translate("Dialogs", "&Sim"); QCOMPARE(sim, e.sim); }
        { const QString cancela = QCoreApplication::translate("Dialogs", "Cancela"); QCOMPARE(cancela, e.cancela); }
        // No Portuguese word left in another language.
        QCOMPARE(editor.B_Grava->text(), e.grava);
        QCOMPARE(list.B_Pesquisa_Principal->text(), e.pesquisa);
    }
    languages->setActiveLanguage(2);
    QCOMPARE(TF_DetailGrid5::IDS_1(), u"Datos modificados. ¿Desea grabar el registro?"_s);
    languages->setActiveLanguage(3);
    QCOMPARE(TF_DetailGrid5::IDS_1(), u"The data has changed. Save the record?"_s);
}

void TestForms::toolbarLook()
{
    f->seedSpecies();
    SampleList list;
    SampleEditor editor(&list);
    TF_Single_Form5 single;
    single.setWindowTitle(u"Gerar Carcaças"_s);
    LanguageDispatcher *languages = f->dataModule->siLangDispatcher_Main;
    const auto restore = qScopeGuard([&] { languages->setActiveLanguage(1); });

    QVERIFY(showList(list));
    editor.show();
    single.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QVERIFY(QTest::qWaitForWindowExposed(&single));

    for (QWidget *w : {static_cast<QWidget *>(&list), static_cast<QWidget *>(&editor), static_cast<QWidget *>(&single)}) {
        auto *panel = w->findChild<QWidget *>(u"Panel_ToolBar"_s);
        QVERIFY(panel);
        // On each window the toolbar panel is 37 high, the top strip 5, the bevel 3, and the
        // toolbar background white.
        QCOMPARE(panel->height(), 37);
        QCOMPARE(panel->findChild<QWidget *>(u"Panel_TopToolBar"_s)->height(), 5);
        QCOMPARE(panel->findChild<QWidget *>(u"Bevel_Panel"_s)->height(), 3);
        QCOMPARE(panel->findChild<QWidget *>(u"ToolBar1"_s)->palette().color(QPalette::Window), QColor(Qt::white));
        for (FlatSpeedButton *b : w->findChildren<FlatSpeedButton *>()) {
            // Every flat button is 65×26, bold and without focus, and lies inside its parent
            // strip.
            QCOMPARE(b->size(), QSize(65, 26)); // every caption of the base buttons fits 65 pixels
            QVERIFY(b->font().bold());
            QCOMPARE(b->focusPolicy(), Qt::NoFocus);
            // Inside the strip, not clipped by it.
            QVERIFY(b->parentWidget()->rect().contains(b->geometry()));
        }
    }
    // Left to right as the toolbar lists them; the hidden search button takes no room.
    const QList<QWidget *> order{list.B_Novo, list.B_Altera, list.B_Exclui, list.B_Localiza, list.B_Filtro,
                                 list.B_Print, list.B_Sair};
    // Each button ends before the next begins, so none overlaps, and the hidden search button
    // leaves no gap.
    for (int i = 1; i < order.size(); ++i)
        QVERIFY(order.at(i - 1)->geometry().right() < order.at(i)->geometry().left());
    QVERIFY(!list.B_Pesquisa_Principal->isVisible());
    QVERIFY(editor.B_Novo->x() < editor.B_Grava->x() && editor.B_Grava->x() < editor.B_Sair->x());

    // captionFits is checked on every flat button in each of the three languages, and a failure
    // names the caption and the language.
    for (int language : {1, 2, 3}) {
        languages->setActiveLanguage(language);
        QCoreApplication::processEvents();
        for (QWidget *w : {static_cast<QWidget *>(&list), static_cast<QWidget *>(&editor), static_cast<QWidget *>(&single)}) {
            for (FlatSpeedButton *b : w->findChildren<FlatSpeedButton *>())
                QVERIFY2(b->captionFits(), qPrintable(u"%1 in language %2"_s.arg(b->text()).arg(language)));
        }
    }

    // Pictures to look at, when asked for.
    const QString dir = qEnvironmentVariable("VELOR_FORMS_SCREENSHOTS");
    if (!dir.isEmpty()) {
        languages->setActiveLanguage(1);
        QCoreApplication::processEvents();
        QVERIFY(list.MainTable->locate(u"ID_ESPECIE_GADO"_s, 2));
        list.B_Novo->setEnabled(false); // a disabled button, as users without the right see it
        QVERIFY(list.grab().save(QDir(dir).filePath(u"forms_list.png"_s)));
        QVERIFY(single.grab().save(QDir(dir).filePath(u"forms_single.png"_s)));
        // The editor shown without a modal loop is closed first, and a second editor is opened
        // through AlteraRegistro.
        editor.close();
        SampleEditor shown(&list);
        f->whenModal([&](QWidget *) {
            typeInto(shown.DBEdit3, u"F"_s);
            QVERIFY(shown.grab().save(QDir(dir).filePath(u"forms_editor.png"_s)));
            // Typing "F" changed the record, so closing asks the save question, and No is queued
            // as its reply.
            f->dialogs->answers.append(Dialogs::No);
            QTest::mouseClick(shown.B_Sair, Qt::LeftButton);
        });
        shown.AlteraRegistro(list.MainTable);
    }
}

// QTEST_MAIN builds a QApplication, since these tests show windows.
QTEST_MAIN(TestForms)
#include "tst_forms.moc"
