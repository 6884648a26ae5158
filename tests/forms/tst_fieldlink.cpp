// FieldLink: plain widgets bound to fields of a data set, as the record editors use them.
#include "forms/FieldLink.h"
#include "forms/TNumEdit.h"

#include "platform/ErrorGuard.h"
#include "platform/Errors.h"
#include "platform/db/DataSet.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A window with a bound widget and a plain edit to move the focus to; the data set holds two
// records.
struct Bench
{
    // The window owns every widget that add() creates, so destroying the bench destroys the bound
    // widgets together with their links.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // Members are destroyed in reverse order, so this data set goes before the window and its
    // widgets.
    DataSet set;
    // Created before any bound widget; the tests expect a Tab from the bound widget to land here,
    // which is how they make the bound widget lose the focus.
    QLineEdit *other = nullptr;

    Bench()
    {
        // DATA is a date-time field while the tests think in dates, so addRecord stores each date
        // as its start of day. CODIGO is a double so that the combo tests can match item data 1.0
        // and 2.0 against it.
        set.addField(u"NOME"_s, QMetaType::QString);
        set.addField(u"PESO"_s, QMetaType::Double);
        set.addField(u"DATA"_s, QMetaType::QDateTime);
        set.addField(u"CODIGO"_s, QMetaType::Double);
        // The set is opened before the first append, because records are added only to an open
        // set.
        set.open();
        addRecord(u"BOI"_s, 250.5, QDate(2025, 3, 14), 1);
        // The second record's PESO is null, which lets showsCurrentRecord check that a null number
        // is shown as empty text.
        addRecord(u"VACA"_s, QVariant(), QDate(2025, 3, 15), 2);
        // Binding reads the current record, so the first record (BOI, 250.5) is current when a
        // test binds a widget.
        set.first();
        // The layout is parented to the window, and add() reaches it through window->layout(), so
        // it must exist before the first add().
        new QVBoxLayout(window.get());
        other = add<QLineEdit>(u"Other"_s);
    }

    // Each record goes through a full append, setValue, post cycle, which leaves the set in Browse
    // between records.
    void addRecord(const QString &nome, const QVariant &peso, const QDate &data, double codigo)
    {
        set.append();
        set.setValue(u"NOME"_s, nome);
        set.setValue(u"PESO"_s, peso);
        set.setValue(u"DATA"_s, data.startOfDay());
        set.setValue(u"CODIGO"_s, codigo);
        set.post();
    }

    // Parents the new widget to the window and appends it to the layout, below `other`.
    template<typename W>
    W *add(const QString &name)
    {
        auto *w = new W(window.get());
        w->setObjectName(name);
        window->layout()->addWidget(w);
        return w;
    }

    // Returns whether the window became active. The keyboard tests need an active window, because
    // their focus changes and key clicks depend on it.
    bool show()
    {
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }
};

} // namespace

// Every test builds its own Bench, so no data set or widget carries over from one test to the
// next.
class TestFieldLink : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void lineEditText_data();
    void lineEditText();
    void showsCurrentRecord();
    void invalidNumberIsRefused();
    void numericEdit();
    void dateEdit();
    void comboWithData();
    void comboWithText();
    void otherFieldsKeepTyping();
    void exitHandler();
    void readOnlyField();
    void followsEditorTable();
    void destroyingFocusedEditWritesNothing();

private:
    // Messages caught by the ErrorGuard handler that init() installs; the tests compare against it
    // to prove that an error was reported, or that none was.
    QStringList m_errors;
};

void TestFieldLink::initTestCase()
{
    // With the Brazilian Portuguese default locale, the first record shows PESO as "250,5" and
    // DATA in day/month/year order, which is what the data rows below expect.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

void TestFieldLink::init()
{
    m_errors.clear();
    // Errors raised while the focus leaves an edit do not reach the test as exceptions; they pass
    // through ErrorGuard, and this handler records their text.
    ErrorGuard::setHandler([this](const std::exception &e) { m_errors.append(QString::fromUtf8(e.what())); });
}

void TestFieldLink::cleanup()
{
    // Removes the handler so that nothing raised after the test function is collected into
    // m_errors.
    ErrorGuard::setHandler({});
}

// Each row gives the bound field, the text shown for the first record, the text typed over it, and
// the value expected in the field after the Tab.
void TestFieldLink::lineEditText_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariant>("stored");

    QTest::newRow("text") << u"NOME"_s << u"BOI"_s << u"TOURO"_s << QVariant(u"TOURO"_s);
    // Clearing a text field stores a null, not an empty string.
    QTest::newRow("text emptied is Null") << u"NOME"_s << u"BOI"_s << QString() << QVariant();
    // With the decimal comma, "1234,75" is read as 1234.75.
    QTest::newRow("number, decimal comma") << u"PESO"_s << u"250,5"_s << u"1234,75"_s << QVariant(1234.75);
    // Either key types the session's separator, as in the numeric edit: no group separators.
    QTest::newRow("number, full stop key") << u"PESO"_s << u"250,5"_s << u"1234.75"_s << QVariant(1234.75);
    // A whole number typed into a double field is stored as the double 300.0.
    QTest::newRow("number, plain") << u"PESO"_s << u"250,5"_s << u"300"_s << QVariant(300.0);
    QTest::newRow("number emptied is Null") << u"PESO"_s << u"250,5"_s << QString() << QVariant();
    // A typed date without a time is stored as the start of that day.
    QTest::newRow("date") << u"DATA"_s << u"14/03/2025"_s << u"01/02/2026"_s
                          << QVariant(QDate(2026, 2, 1).startOfDay());
    QTest::newRow("date and time") << u"DATA"_s << u"14/03/2025"_s << u"01/02/2026 10:15:00"_s
                                   << QVariant(QDateTime(QDate(2026, 2, 1), QTime(10, 15)));
}

void TestFieldLink::lineEditText()
{
    QFETCH(QString, field);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QVariant, stored);

    Bench b;
    auto *edit = b.add<QLineEdit>(u"DBEdit1"_s);
    // Passing a data set binds to it directly, so the link does not follow the editor's table;
    // FieldLink::of finds the link again from the widget alone.
    FieldLink *link = FieldLink::bind(edit, field, &b.set);
    QCOMPARE(FieldLink::of(edit), link);
    QVERIFY(!link->followsEditorTable());
    // The text is already filled from the current record before the window is shown.
    QCOMPARE(edit->text(), shown);
    QVERIFY(b.show());

    edit->setFocus();
    // Selecting everything first makes the typed text replace the shown value; for an empty row,
    // Delete clears the selection.
    edit->selectAll();
    if (typed.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, typed);
    // Nothing is written while typing.
    QCOMPARE(b.set.state(), DataSetState::Browse);
    // The value is written only when the focus leaves, and the write puts the set into Edit.
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), b.other);
    QCOMPARE(m_errors, QStringList());
    QCOMPARE(b.set.state(), DataSetState::Edit);
    QCOMPARE(b.set.value(field), stored);
    // Nullness is checked separately from the value, so the result does not depend on how QVariant
    // compares a null with an empty value.
    QCOMPARE(b.set.value(field).isNull(), stored.isNull());
}

void TestFieldLink::showsCurrentRecord()
{
    Bench b;
    auto *nome = b.add<QLineEdit>(u"DBEdit1"_s);
    auto *peso = b.add<QLineEdit>(u"DBEdit2"_s);
    // Binding with "nome" still finds NOME.
    FieldLink::bind(nome, u"nome"_s, &b.set); // names without regard to case
    FieldLink::bind(peso, u"PESO"_s, &b.set);
    QCOMPARE(nome->text(), u"BOI"_s);
    // The second record has a null PESO, so its edit becomes empty.
    b.set.next();
    QCOMPARE(nome->text(), u"VACA"_s);
    QCOMPARE(peso->text(), QString());
    b.set.edit();
    // A value set on the set while it is in Edit is shown at once, and cancel() brings back the
    // stored text.
    b.set.setValue(u"NOME"_s, u"VACA MOCHA"_s);
    QCOMPARE(nome->text(), u"VACA MOCHA"_s);
    b.set.cancel();
    QCOMPARE(nome->text(), u"VACA"_s);
    // Closing the set empties the widget, and reopening this set without query text gives no
    // records.
    b.set.close();
    QCOMPARE(nome->text(), QString());
    b.set.open();
    QCOMPARE(nome->text(), QString()); // reopened empty
    // Leaving without a change does not put the set into edit.
    b.set.append();
    b.set.setValue(u"NOME"_s, u"NOVILHA"_s);
    b.set.post();
    // The appended NOVILHA record is current; focusing the edit and leaving it unchanged must
    // leave the set in Browse.
    QVERIFY(b.show());
    nome->setFocus();
    QTest::keyClick(nome, Qt::Key_Tab);
    QCOMPARE(b.set.state(), DataSetState::Browse);
}

void TestFieldLink::invalidNumberIsRefused()
{
    Bench b;
    auto *edit = b.add<QLineEdit>(u"DBEdit1"_s);
    FieldLink *link = FieldLink::bind(edit, u"PESO"_s, &b.set);
    edit->setText(u"12kg"_s);
    // A direct commit() throws the UserError to its caller, and the set and PESO stay untouched.
    QVERIFY_THROWS_EXCEPTION(UserError, link->commit());
    QCOMPARE(b.set.state(), DataSetState::Browse);
    QCOMPARE(b.set.asDouble(u"PESO"_s), 250.5);

    // Leaving the edit reports it and brings the focus back.
    QVERIFY(b.show());
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Tab);
    // Through a focus change the same error goes to ErrorGuard instead, and the message contains
    // the rejected text.
    QCOMPARE(m_errors.size(), 1);
    QVERIFY(m_errors.first().contains(u"12kg"_s));
    // QTRY_COMPARE keeps processing events until it passes, so the focus may return after the Tab
    // itself has been handled.
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    // The rejected text stays in the edit so that the user can correct it.
    QCOMPARE(edit->text(), u"12kg"_s);
}

void TestFieldLink::numericEdit()
{
    Bench b;
    auto *edit = b.add<TNumEdit>(u"NumEdit1"_s);
    edit->setDecimals(2);
    FieldLink *link = FieldLink::bind(edit, u"PESO"_s, &b.set);
    // TNumEdit is read and written through value() rather than text; commit() returns true when it
    // wrote something.
    QCOMPARE(edit->value(), 250.5);
    edit->setValue(99.25);
    QVERIFY(link->commit());
    QCOMPARE(b.set.value(u"PESO"_s), QVariant(99.25));
    // An empty numeric edit commits a null. After post and first(), the same record is shown
    // again, and the null is shown as empty text.
    edit->clear();
    QVERIFY(link->commit());
    QVERIFY(b.set.isNull(u"PESO"_s));
    b.set.post();
    b.set.first();
    QVERIFY(edit->text().isEmpty());
}

void TestFieldLink::dateEdit()
{
    Bench b;
    auto *edit = b.add<QDateEdit>(u"DateEdit1"_s);
    FieldLink *link = FieldLink::bind(edit, u"DATA"_s, &b.set);
    // The date edit shows only the date part of the date-time field.
    QCOMPARE(edit->date(), QDate(2025, 3, 14));
    edit->setDate(QDate(2025, 4, 1));
    QVERIFY(link->commit());
    QCOMPARE(b.set.value(u"DATA"_s), QVariant(QDate(2025, 4, 1).startOfDay()));
    // A second commit with nothing changed writes nothing and returns false.
    QVERIFY(!link->commit()); // unchanged now
    b.set.post();
    b.set.next();
    QCOMPARE(edit->date(), QDate(2025, 3, 15));
}

void TestFieldLink::comboWithData()
{
    Bench b;
    auto *combo = b.add<QComboBox>(u"DBLookupComboBox1"_s);
    combo->addItem(u"01 - Matriz"_s, 1.0);
    combo->addItem(u"02 - Filial"_s, 2.0);
    // A combo with item data is matched by data: CODIGO 1.0 selects index 0, and the second
    // record's 2.0 selects index 1.
    FieldLink::bind(combo, u"CODIGO"_s, &b.set);
    QCOMPARE(combo->currentIndex(), 0);
    b.set.next();
    QCOMPARE(combo->currentIndex(), 1);
    // Choosing an item writes at once.
    QVERIFY(b.show());
    combo->setFocus();
    // Key Up moves from index 1 to index 0, and that choice is written to CODIGO at once, without
    // the focus leaving.
    QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(b.set.state(), DataSetState::Edit);
    QCOMPARE(b.set.asDouble(u"CODIGO"_s), 1.0);
}

void TestFieldLink::comboWithText()
{
    Bench b;
    auto *combo = b.add<QComboBox>(u"DBComboBox1"_s);
    combo->addItems({u"BOI"_s, u"VACA"_s, u"NOVILHA"_s});
    // A combo without item data is matched by its text.
    FieldLink *link = FieldLink::bind(combo, u"NOME"_s, &b.set);
    QCOMPARE(combo->currentText(), u"BOI"_s);
    combo->setCurrentIndex(2);
    QVERIFY(link->commit());
    QCOMPARE(b.set.asString(u"NOME"_s), u"NOVILHA"_s);
    // A value with no matching item leaves the combo with no current item.
    b.set.setValue(u"NOME"_s, u"OUTRO"_s);
    QCOMPARE(combo->currentIndex(), -1); // no such item
}

void TestFieldLink::otherFieldsKeepTyping()
{
    Bench b;
    auto *nome = b.add<QLineEdit>(u"DBEdit1"_s);
    FieldLink::bind(nome, u"NOME"_s, &b.set);
    // The typed text is not committed. A change to another field (PESO) must not overwrite it, but
    // a change to NOME replaces it.
    nome->setText(u"TOURO"_s); // typed, not yet committed
    b.set.edit();
    b.set.setValue(u"PESO"_s, 300.0);
    QCOMPARE(nome->text(), u"TOURO"_s);
    b.set.setValue(u"NOME"_s, u"BOI GORDO"_s); // its own field changed: shown
    QCOMPARE(nome->text(), u"BOI GORDO"_s);
}

void TestFieldLink::exitHandler()
{
    Bench b;
    auto *edit = b.add<QLineEdit>(u"DBEdit1"_s);
    FieldLink *link = FieldLink::bind(edit, u"NOME"_s, &b.set);
    QList<QObject *> senders;
    QStringList values;
    // The handler records the sender and reads NOME from the set, which proves the typed text was
    // committed before the handler ran.
    link->setExitHandler([&](QObject *sender) {
        senders.append(sender);
        values.append(b.set.asString(u"NOME"_s));
    });
    QVERIFY(b.show());

    edit->setFocus();
    // End, then X, appends to "BOI", giving "BOIX".
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, u"X"_s);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(senders, QList<QObject *>{edit});
    QCOMPARE(values, QStringList{u"BOIX"_s});

    // Another window taking the focus is no exit.
    edit->setFocus();
    QWidget popup;
    popup.show();
    popup.activateWindow();
    // The focus moving to another window is not an exit, so the handler count stays at 1, and the
    // edit has the focus again once the bench window is active.
    QVERIFY(QTest::qWaitForWindowActive(&popup));
    QCOMPARE(senders.size(), 1);
    popup.close();
    b.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(b.window.get()));
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(senders.size(), 1);

    // Taken away, the handler does not run; put back, it does.
    FieldLink::ExitHandler taken = link->takeExitHandler();
    QVERIFY(taken);
    QVERIFY(!link->exitHandler());
    // With no handler attached, leaving the edit runs nothing.
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(senders.size(), 1);
    link->setExitHandler(taken);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Tab);
    // Once the handler is put back, the next exit runs it again, giving 2 calls.
    QCOMPARE(senders.size(), 2);

    // A handler that aborts stays silent.
    link->setExitHandler([](QObject *) { throw Abort(); });
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(m_errors, QStringList());
}

void TestFieldLink::readOnlyField()
{
    Bench b;
    auto *edit = b.add<QLineEdit>(u"DBEdit1"_s);
    FieldLink *link = FieldLink::bind(edit, u"NOME"_s, &b.set);
    b.set.setFieldReadOnly(u"NOME"_s, true);
    edit->setText(u"OUTRO"_s);
    // A read-only field refuses the commit: commit() returns false, the set stays in Browse, and
    // the edit shows the stored BOI again.
    QVERIFY(!link->commit());
    QCOMPARE(b.set.state(), DataSetState::Browse);
    QCOMPARE(edit->text(), u"BOI"_s);
}

void TestFieldLink::followsEditorTable()
{
    Bench b;
    auto *edit = b.add<QLineEdit>(u"DBEdit1"_s);
    // Bound without a data set, the link follows the editor's table. Until it has one, commit()
    // returns false and the edit is empty.
    FieldLink *link = FieldLink::bind(edit, u"NOME"_s);
    QVERIFY(link->followsEditorTable());
    QVERIFY(!link->commit()); // no data set yet
    QCOMPARE(edit->text(), QString());
    // setDataSet fills the edit from the current record at once.
    link->setDataSet(&b.set);
    QCOMPARE(edit->text(), u"BOI"_s);
    // Binding again replaces the link.
    FieldLink *again = FieldLink::bind(edit, u"PESO"_s, &b.set);
    QCOMPARE(FieldLink::of(edit), again);
    QCOMPARE(edit->findChildren<FieldLink *>().size(), 1);
    QCOMPARE(edit->text(), u"250,5"_s);
}

// QTEST_MAIN builds a QApplication, which these widget tests need.
QTEST_MAIN(TestFieldLink)
#include "tst_fieldlink.moc"

void TestFieldLink::destroyingFocusedEditWritesNothing()
{
    // A numeric edit reads its value through its own class: destroyed while focused, it loses
    // the focus after that class is gone and must not write an empty value into the record.
    Bench b;
    auto *edit = b.add<TNumEdit>(u"NumEdit1"_s);
    // CODIGO of the first record is 1.0; the test checks that deleting the focused edit leaves it
    // as it was.
    FieldLink::bind(edit, u"CODIGO"_s, &b.set);
    QVERIFY(b.show());
    edit->setFocus();
    // setFocus on a shown window can take effect only through events, so the test waits until the
    // edit reports the focus before deleting it.
    QVERIFY(QTest::qWaitFor([edit] { return edit->hasFocus(); }));
    delete edit;
    // No error, still in Browse, and CODIGO unchanged: the focus loss caused by the deletion wrote
    // nothing.
    QCOMPARE(m_errors, QStringList());
    QCOMPARE(b.set.state(), DataSetState::Browse);
    QCOMPARE(b.set.value(u"CODIGO"_s), QVariant(1.0));
}
