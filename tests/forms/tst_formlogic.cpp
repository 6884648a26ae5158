// The form family's rules that need no window: title-click statement rewriting, the saved
// states of the read-only lock, the criteria table, the rights statement.
#include "forms/CriteriaTable.h"
#include "forms/RecordTransaction.h"
#include "forms/SavedObjectList.h"
#include "forms/TitleClickSort.h"
#include "forms/UserRights.h"

#include "platform/Errors.h"
#include "platform/db/DataSet.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/UpdateSql.h"

#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

// These tests build no window, which is why the file ends with QTEST_GUILESS_MAIN.
class TestFormLogic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void titleSort_data();
    void titleSort();
    void titleSortTwoClicks_data();
    void titleSortTwoClicks();
    void titleSortDirection();
    void savedObjects();
    void savedObjectsSkipDeleted();
    void criteriaTableShape();
    void copiaCriterios_data();
    void copiaCriterios();
    void updatesPendingIgnoresTheOpenEdit();
    void rightsStatement_data();
    void rightsStatement();
};

using Window = TitleClickSort::Window;

namespace {
// Marker lines that TitleClickSort looks for; each test compares whole line lists, so the exact
// text of each marker matters.
const QString Where = u"/* Clausula WHERE */"_s;
const QString OrderBy = u"/* Clausula ORDER BY */"_s;
// Plain contains neither marker. Filtered ends with a WHERE marker followed by a condition line.
const QStringList Plain{u"SELECT * FROM("_s, u"SELECT A, B FROM T"_s, u") X"_s};
const QStringList Filtered{u"SELECT * FROM("_s, u"SELECT A, B FROM T"_s, u") X"_s, Where, u"WHERE \"A\" = :p0"_s};
} // namespace

// Each row gives the statement lines, the window kind as an int, the clicked field, and the full
// list of lines expected back.
void TestFormLogic::titleSort_data()
{
    QTest::addColumn<QStringList>("sql");
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("expected");

    // A list window without markers gets a WHERE marker, an ORDER BY marker and the quoted clause
    // appended.
    QTest::newRow("list, no markers") << Plain << int(Window::List) << u"B"_s
                                      << (Plain + QStringList{Where, OrderBy, u"ORDER BY \"B\""_s});
    // When the list window's statement already has a WHERE marker, only the ORDER BY marker and
    // the clause are appended.
    QTest::newRow("list, WHERE marker kept") << Filtered << int(Window::List) << u"A"_s
                                             << (Filtered + QStringList{OrderBy, u"ORDER BY \"A\""_s});
    // For an editor with no markers, the result is the same as for the list window.
    QTest::newRow("editor, no markers") << Plain << int(Window::Editor) << u"B"_s
                                        << (Plain + QStringList{Where, OrderBy, u"ORDER BY \"B\""_s});
    // The editor adds its WHERE marker whenever nothing was cut, even when the text has one.
    QTest::newRow("editor, WHERE marker present") << Filtered << int(Window::Editor) << u"A"_s
                                                  << (Filtered + QStringList{Where, OrderBy, u"ORDER BY \"A\""_s});
    // A marker on the first line is no tail: nothing is cut.
    QTest::newRow("marker on line 0") << QStringList{OrderBy + u" SELECT A FROM T"_s} << int(Window::List) << u"A"_s
                                      << QStringList{OrderBy + u" SELECT A FROM T"_s, Where, OrderBy,
                                                     u"ORDER BY \"A\""_s};
    // A double quote inside the field name is doubled inside the quoted name, so A"B becomes
    // "A""B".
    QTest::newRow("quote in the name") << Plain << int(Window::List) << u"A\"B"_s
                                       << (Plain + QStringList{Where, OrderBy, u"ORDER BY \"A\"\"B\""_s});
    // Only the last ORDER BY marker starts the tail.
    QTest::newRow("two markers") << QStringList{u"SELECT 1"_s, OrderBy, u"-- x"_s, OrderBy, u"ORDER BY \"Z\""_s}
                                 << int(Window::List) << u"A"_s
                                 << QStringList{u"SELECT 1"_s, OrderBy, u"-- x"_s, Where, OrderBy, u"ORDER BY \"A\""_s};
}

void TestFormLogic::titleSort()
{
    QFETCH(QStringList, sql);
    QFETCH(int, window);
    QFETCH(QString, field);
    QFETCH(QStringList, expected);
    // The window kind travels through the data table as an int and is cast back to Window here.
    QCOMPARE(TitleClickSort::rewrite(sql, field, Window(window)), expected);
}

// Two clicks in a row on columns A and B must give the same result as a single click on B.
void TestFormLogic::titleSortTwoClicks_data()
{
    QTest::addColumn<QStringList>("sql");
    QTest::addColumn<int>("window");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("list, no markers") << Plain << int(Window::List)
                                      << (Plain + QStringList{Where, OrderBy, u"ORDER BY \"B\""_s});
    QTest::newRow("list, filtered") << Filtered << int(Window::List)
                                    << (Filtered + QStringList{OrderBy, u"ORDER BY \"B\""_s});
    QTest::newRow("editor, no markers") << Plain << int(Window::Editor)
                                        << (Plain + QStringList{Where, OrderBy, u"ORDER BY \"B\""_s});
}

void TestFormLogic::titleSortTwoClicks()
{
    QFETCH(QStringList, sql);
    QFETCH(int, window);
    QFETCH(QStringList, expected);
    // The second rewrite cuts the tail that the first one added and appends a new one, so no
    // marker is repeated.
    const QStringList once = TitleClickSort::rewrite(sql, u"A"_s, Window(window));
    const QStringList twice = TitleClickSort::rewrite(once, u"B"_s, Window(window));
    QCOMPARE(twice, expected);
    // Only the last two lines differ between the clicks.
    QCOMPARE(twice.size(), once.size());
    // Every line but the last is the same after both clicks, so the second click changes only the
    // ORDER BY clause.
    QCOMPARE(twice.mid(0, twice.size() - 1), once.mid(0, once.size() - 1));
    // The same column twice gives the same statement.
    QCOMPARE(TitleClickSort::rewrite(twice, u"B"_s, Window(window)), twice);
}

void TestFormLogic::titleSortDirection()
{
    // A direction is appended after the quoted name with one space: DESC gives ORDER BY "A" DESC.
    QCOMPARE(TitleClickSort::rewrite(Plain, u"A"_s, Window::List, u"DESC"_s).last(), u"ORDER BY \"A\" DESC"_s);
    QCOMPARE(TitleClickSort::rewrite(Plain, u"A"_s, Window::List, u"ASC"_s).last(), u"ORDER BY \"A\" ASC"_s);
    // A direction carrying any other text is refused with Error instead of being appended.
    QVERIFY_THROWS_EXCEPTION(Error, TitleClickSort::rewrite(Plain, u"A"_s, Window::List, u"ASC; DROP"_s));
}

// begin() adds one entry of its own holding the show handler, so the count is 1 before any object
// is added.
void TestFormLogic::savedObjects()
{
    SavedObjectList list;
    QCOMPARE(list.count(), 0);
    int shown = 0;
    // The handler given to begin() is the one that savedOnShow() returns; calling it runs the
    // lambda once.
    list.begin([&] { ++shown; });
    QCOMPARE(list.count(), 1);
    QObject a, b;
    list.add(&a, SavedObjectList::Kind::SpeedButton, u"QToolButton"_s, true, false);
    list.add(&b, SavedObjectList::Kind::Grid, u"DataGrid"_s, true, true);
    QCOMPARE(list.count(), 3);
    list.savedOnShow()();
    QCOMPARE(shown, 1);

    // More controls than the old fixed table held.
    std::vector<std::unique_ptr<QObject>> many;
    // 600 objects enabled in turn: even indices are enabled and odd ones are not.
    for (int i = 0; i < 600; ++i) {
        many.push_back(std::make_unique<QObject>());
        list.add(many.back().get(), SavedObjectList::Kind::MenuItem, u"QAction"_s, i % 2 == 0, false);
    }
    // 603 entries = 1 from begin() + 2 + 600.
    QCOMPARE(list.count(), 603);
    QList<bool> enabled;
    list.forEachAlive([&](const SavedObjectList::Entry &e) { enabled.append(e.enabled); });
    // forEachAlive visits 602 entries, one fewer than count(), so the entry from begin() is not
    // visited.
    QCOMPARE(enabled.size(), 602);
    // The first four visited are a and b (both enabled), then object 0 (enabled) and object 1 (not
    // enabled).
    QCOMPARE(enabled.mid(0, 4), (QList<bool>{true, true, true, false}));

    // A new lock forgets the old entries.
    list.begin({});
    QCOMPARE(list.count(), 1);
    QVERIFY(!list.savedOnShow());
    list.clear();
    QCOMPARE(list.count(), 0);
}

void TestFormLogic::savedObjectsSkipDeleted()
{
    SavedObjectList list;
    list.begin({});
    auto gone = std::make_unique<QObject>();
    QObject kept;
    list.add(gone.get(), SavedObjectList::Kind::SpeedButton, u"QToolButton"_s, false, false);
    list.add(&kept, SavedObjectList::Kind::MenuItem, u"QAction"_s, true, false);
    // The object is destroyed after it was added, and forEachAlive must skip it and visit only the
    // one still alive.
    gone.reset();
    QList<QObject *> seen;
    list.forEachAlive([&](const SavedObjectList::Entry &e) { seen.append(e.object); });
    QCOMPARE(seen, QList<QObject *>{&kept});
}

void TestFormLogic::criteriaTableShape()
{
    QObject owner;
    UpdateSql *update = nullptr;
    // create() names the data set and, through the out parameter, creates and names the update
    // object that goes with it.
    DataSet *set = CriteriaTable::create(&owner, u"Q_Criterio_Filtro2"_s, &update, u"Upd_Criterio"_s);
    QCOMPARE(set->objectName(), u"Q_Criterio_Filtro2"_s);
    // Five fields in the order that CriteriaTable::fieldNames() gives; the width lookup ignores
    // case, as "conector" shows.
    QCOMPARE(set->fieldCount(), 5);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(set->fieldName(i), CriteriaTable::fieldNames().at(i));
    QCOMPARE(CriteriaTable::width(u"CAMPO"_s), 30);
    QCOMPARE(CriteriaTable::width(u"conector"_s), 2);
    QVERIFY(set->cachedUpdates());
    QCOMPARE(set->updateObject(), update);
    QCOMPARE(update->objectName(), u"Upd_Criterio"_s);
    // Each of the three update statements is a single comment line, so applying cached rows sends
    // nothing that changes data.
    QCOMPARE(update->modifySql, QStringList{u"/* inserido para permitir alterar */"_s});
    QCOMPARE(update->insertSql, QStringList{u"/* inserido para permitir inserir */"_s});
    QCOMPARE(update->deleteSql, QStringList{u"/* inserido para permitir excluir */"_s});

    // Opens empty; rows live in the cache and applying them writes nothing.
    set->open();
    QVERIFY(set->isEmpty());
    set->append();
    set->setValue(u"campo"_s, u"PESO1"_s);
    set->post();
    // After applyUpdates, the posted row is still in the set; closing and reopening then gives an
    // empty set.
    set->applyUpdates();
    QCOMPARE(set->recordCount(), 1);
    set->close();
    set->open();
    QVERIFY(set->isEmpty());
}

// The cases cover an empty source, an empty target, and a source with more rows than the target.
void TestFormLogic::copiaCriterios_data()
{
    QTest::addColumn<int>("sourceRows");
    QTest::addColumn<int>("targetRows");
    QTest::newRow("empty into filled") << 0 << 2;
    QTest::newRow("two into empty") << 2 << 0;
    QTest::newRow("three into two") << 3 << 2;
}

void TestFormLogic::copiaCriterios()
{
    QFETCH(int, sourceRows);
    QFETCH(int, targetRows);
    QObject owner;
    DataSet *source = CriteriaTable::create(&owner, u"source"_s);
    DataSet *target = CriteriaTable::create(&owner, u"target"_s);
    source->open();
    target->open();
    for (int r = 0; r < sourceRows; ++r) {
        source->append();
        // The first source row has a null connector and the later ones have "OU", so the copy of a
        // null is compared too.
        source->setValue(u"conector"_s, r == 0 ? QVariant() : QVariant(u"OU"_s));
        source->setValue(u"campo"_s, u"CAMPO%1"_s.arg(r));
        source->setValue(u"operador"_s, u"IGUAL"_s);
        source->setValue(u"valor1"_s, QString::number(r * 10));
        source->setValue(u"valor2"_s, QVariant());
        source->post();
    }
    for (int r = 0; r < targetRows; ++r) {
        target->append();
        target->setValue(u"campo"_s, u"OLD"_s);
        target->post();
    }
    // After the copy, the target holds exactly the source's rows in order; its own "OLD" rows are
    // gone, it is not left editing, and the source keeps its count.
    CriteriaTable::CopiaCriterios(*source, *target);
    QCOMPARE(target->recordCount(), sourceRows);
    QVERIFY(!target->isEditing());
    for (int r = 0; r < sourceRows; ++r) {
        for (int c = 0; c < 5; ++c)
            QCOMPARE(target->valueAt(r, c), source->valueAt(r, c));
    }
    QCOMPARE(source->recordCount(), sourceRows);
}

// updatesPending counts only posted changes in the cache. A closed set has none.
void TestFormLogic::updatesPendingIgnoresTheOpenEdit()
{
    DataSet set;
    set.addField(u"A"_s, QMetaType::QString);
    QVERIFY(!set.updatesPending()); // closed
    set.setCachedUpdates(true);
    set.open();
    set.append();
    set.setValue(u"A"_s, u"x"_s);
    // The record being typed is no cached change yet.
    QVERIFY(!set.updatesPending());
    set.post();
    QVERIFY(set.updatesPending());
    // commitUpdates empties the cache, so nothing is pending afterwards.
    set.commitUpdates();
    QVERIFY(!set.updatesPending());
    set.edit();
    set.setValue(u"A"_s, u"y"_s);
    // An edit that has not been posted is not counted either.
    QVERIFY(!set.updatesPending());
    set.post();
    set.edit(); // a posted change stays pending while the record is edited again
    QVERIFY(set.updatesPending());
    set.cancel();
    set.commitUpdates();
    // After cancel and commitUpdates, remove() adds a pending deletion.
    set.remove();
    QVERIFY(set.updatesPending());
}

// Each engine spells the insert-right call its own way. Each row gives the engine as an int and
// the call expected at the head of the statement.
void TestFormLogic::rightsStatement_data()
{
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("insertCall");
    QTest::newRow("oracle") << int(SqlDialect::Engine::Oracle) << u"velor.pkg_velor.get_no_insert"_s;
    QTest::newRow("postgres") << int(SqlDialect::Engine::PostgreSQL) << u"velor.pkg_velor__get_no_insert()"_s;
    QTest::newRow("sqlite") << int(SqlDialect::Engine::SQLite) << u"velor__pkg_velor__get_no_insert()"_s;
}

void TestFormLogic::rightsStatement()
{
    QFETCH(int, engine);
    QFETCH(QString, insertCall);
    // The statement is built for the dialect of the given engine, so its text can be checked
    // without a database.
    const QString sql = UserRights::statement(SqlDialect::of(SqlDialect::Engine(engine)));
    // Each of the three flags is wrapped as COALESCE(call,0), so a null result reads as 0. The
    // statement starts with the insert flag and ends with the delete flag.
    QVERIFY2(sql.startsWith(u"SELECT COALESCE("_s + insertCall), qPrintable(sql));
    QVERIFY2(sql.contains(u",0) NO_INSERT,"_s), qPrintable(sql));
    QVERIFY2(sql.contains(u",0) NO_UPDATE,"_s), qPrintable(sql));
    // Every dialect ends the statement with FROM DUAL, and none uses NVL.
    QVERIFY2(sql.endsWith(u",0) NO_DELETE FROM DUAL"_s), qPrintable(sql));
    QVERIFY(!sql.contains(u"NVL"_s));
}

// No QApplication is created, since these tests use no widgets.
QTEST_GUILESS_MAIN(TestFormLogic)
#include "tst_formlogic.moc"
