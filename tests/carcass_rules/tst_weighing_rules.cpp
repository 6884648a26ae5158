// Posting, inserting and deleting weighings of the carcass weighing window, and the lot
// exhaustion check.
#include "CarcassFixture.h"
#include "TestDatabase.h"

#include "carcass/common/WeighingWeight.h"
#include "carcass/detail/WeighingDetailLookups.h"
#include "carcass/window/LotExhaustionCheck.h"
#include "carcass/window/WeighingDeleteRules.h"
#include "carcass/window/WeighingPostRules.h"
#include "carcass/window/WeighingStatements.h"
#include "carcass/window/WeightClassLookup.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/StatementCounter.h"
#include "platform/db/Transaction.h"
#include "platform/Decimal.h"
#include "platform/Errors.h"
#include "platform/LanguageDispatcher.h"

#include <QScopeGuard>
#include <QSqlQuery>
#include <QtTest>

using namespace Fixture;

namespace {

// Slaughter day shared by every lot these tests create. The closed lot in the record-button tests
// is given a closing time on this same day.
const QDate kSlaughterDay(2025, 3, 14);

// The window's record cycle around the rules: post rules on MainTable's events.
struct PostWiring
{
    // Declared before classQuery and rules, so it is built first from the same database handle.
    Weighings weighings;
    // Must stay declared before rules, because rules is built holding this query and members are
    // built in declaration order.
    Query classQuery;
    WeighingPostRules rules;

    PostWiring(const QSqlDatabase &db, const WeighingPostRules::Parameters &p)
        : weighings(db), classQuery(db), rules(classQuery, p)
    {
        classQuery.setObjectName(QStringLiteral("Q_ClassificacaoPesagem"));
        weighings.query.beforeInsert = WeighingPostRules::beforeInsert;
        // The lambdas capture this, so a PostWiring must stay where it was built for as long as
        // the query can fire its events.
        weighings.query.beforePost = [this](DataSet &ds) { rules.beforePost(ds, 1); };
        // After a successful post the rules act on the weighings query itself, not on the data set
        // passed to the event.
        weighings.query.afterPost = [this](DataSet &) { WeighingPostRules::afterPost(weighings.query); };
    }
};

// The base window's delete sequence (ExcluiRegistro after its question) with the delete rule
// as MainTable's before-delete event.
void deleteCurrent(Weighings &w, const QSqlDatabase &db)
{
    // The guard is committed only after applyUpdates succeeds. The dataset's cached updates are
    // committed only after the database commit, so a failure at any step leaves the rows and the
    // cache as they were. The catch discards the cached delete and rethrows, and
    // reversalStaysWhenDeleteFails checks this.
    TransactionGuard transaction(db);
    try {
        w.query.remove();
        w.query.applyUpdates();
        transaction.commit();
        w.query.commitUpdates();
    } catch (...) {
        w.query.cancelUpdates();
        throw;
    }
}

// Reads through the named test connection, not through the window's query. Ordering by id keeps
// the list comparable with literal QLists.
QList<double> weighingIds(int lote)
{
    QList<double> ids;
    QSqlQuery q = SqlStatement::exec(QSqlDatabase::database(TestDatabase::connectionName()),
                                     QStringLiteral("SELECT ID_CARCACA_PESAGEM FROM VELOR_PEC.CARCACA_PESAGEM "
                                                    "WHERE ID_LOTE_ABATE = :l ORDER BY 1"),
                                     {{QStringLiteral("l"), lote}});
    while (q.next())
        ids.append(q.value(0).toDouble());
    return ids;
}

// Lists quartering rows of every lot, because the delete tests check which weighings' quarterings
// survive.
QList<double> quarteredIds()
{
    QList<double> ids;
    QSqlQuery q = SqlStatement::exec(QSqlDatabase::database(TestDatabase::connectionName()),
                                     QStringLiteral("SELECT ID_CARCACA_PESAGEM FROM VELOR_PCP.QUARTEIO_PESAGEM ORDER BY 1"));
    while (q.next())
        ids.append(q.value(0).toDouble());
    return ids;
}

// Parses at the weighing scale and dereferences the optional unchecked, so only well-formed
// literals may be passed.
Decimal weight(const char *digits)
{
    return *Decimal::fromString(QString::fromLatin1(digits), WeighingWeight::scale);
}

// Brings a SQL result to the weighing scale, so sums computed by the database compare exactly with
// Decimal sums.
Decimal storedWeight(const QString &sql)
{
    return WeighingWeight::of(scalar(sql));
}

// Company 2 exists only so a class of another company can be set up. Lot 100 is given no closing
// time and stays open.
void baseLot()
{
    company(1);
    company(2);
    species(1, QStringLiteral("Boi"));
    order(1, 1);
    lot(100, 1, kSlaughterDay);
}

} // namespace

// Each slot with a _data twin runs once per row that twin adds. Every test builds its own
// Environment and fixture rows.
class TestWeighingRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A statement run outside a transaction, or with a null of no type, fails the test rather than
    // passing unnoticed.
    void initTestCase()
    {
        TestDatabase::refuseUntypedNulls();
        TestDatabase::refuseStatementsOutsideTheirTransaction();
    }
    void classBounds_data();
    void classBounds();
    void decimalWeightsOnClassBounds_data();
    void decimalWeightsOnClassBounds();
    void weightsOnEveryClassBound_data();
    void weightsOnEveryClassBound();
    void discount_data();
    void discount();
    void parametersFromQuery();
    void correctedAfterMissingClass();
    void insertsRefused();
    void postWritesAtOnce();
    void recordButtonChecks_data();
    void recordButtonChecks();
    void closedLotCaptionTranslated_data();
    void closedLotCaptionTranslated();
    void importedLotCannotDeleteOneByOne();
    void deleteReversal_data();
    void deleteReversal();
    void reversalStaysWhenDeleteFails();
    void reversalErrorShownAndDeleteGoesOn();
    void lotExhaustion_data();
    void lotExhaustion();
};

// Classes in classBounds run 150 to 250 (10) and 250.5 to 300 (11), and the sum peso1 + peso2 is
// what gets classified. For example, 125.1 + 125.1 = 250.2 falls in the gap between them, 175 +
// 175 = 350 only meets inactive class 12, and 225 + 225 = 450 only meets company 2's class 13.
void TestWeighingRules::classBounds_data()
{
    QTest::addColumn<double>("peso1");
    QTest::addColumn<double>("peso2");
    QTest::addColumn<int>("expectedClass"); // 0: none fits
    QTest::newRow("lower bound of the first class") << 75.0 << 75.0 << 10;
    QTest::newRow("upper bound of the first class") << 125.0 << 125.0 << 10;
    QTest::newRow("lower bound of the second class") << 125.25 << 125.25 << 11;
    QTest::newRow("upper bound of the second class") << 150.0 << 150.0 << 11;
    QTest::newRow("between two classes") << 125.1 << 125.1 << 0;
    QTest::newRow("only an inactive class") << 175.0 << 175.0 << 0;
    QTest::newRow("only another company's class") << 225.0 << 225.0 << 0;
    QTest::newRow("one side empty counts as 0") << 150.0 << 0.0 << 10;
}

// Edits the first row (weighing 1) and posts. A weight with no class must abort the post and leave
// the database untouched. A classified weight must set the class, its description and TOTAL in the
// record and in the row.
void TestWeighingRules::classBounds()
{
    QFETCH(double, peso1);
    QFETCH(double, peso2);
    QFETCH(int, expectedClass);

    Environment env;
    baseLot();
    weightClass(10, 1, 1, QStringLiteral("Leve"), 150, 250);
    weightClass(11, 1, 1, QStringLiteral("Médio"), 250.5, 300);
    // The trailing 0 marks this class inactive, which the "only an inactive class" row relies on.
    weightClass(12, 1, 1, QStringLiteral("Inativa"), 300.5, 400, 0);
    weightClass(13, 2, 1, QStringLiteral("Outra empresa"), 400.5, 500);
    // Each weighing starts in the class its stored sum fits: 200 in class 10 and 280 in class 11.
    // Weighing 2 only shows that a post touches one row.
    weighing({.id = 1, .lote = 100, .peso1 = 100, .peso2 = 100, .classe = 10});
    weighing({.id = 2, .lote = 100, .peso1 = 140, .peso2 = 140, .classe = 11});

    PostWiring wiring(env.db, {});
    wiring.weighings.open(100);
    Query &t = wiring.weighings.query;
    t.edit();
    t.setValue(QStringLiteral("PESO1"), peso1);
    t.setValue(QStringLiteral("PESO2"), peso2);

    // Failure path: the record stays in Edit so the user can correct it, and a single error dialog
    // is shown.
    if (expectedClass == 0) {
        QVERIFY_THROWS_EXCEPTION(Abort, t.post());
        QCOMPARE(t.state(), DataSetState::Edit);
        QCOMPARE(env.dialogs->shown.size(), 1);
        QCOMPARE(env.dialogs->shown.at(0).kind, Dialogs::Kind::Error);
        // The refusal names the weight looked up and the head it belongs to.
        QCOMPARE(env.dialogs->shown.at(0).text,
                 QStringLiteral("Classificação Pesagem não cadastrada para a empresa selecionada: "
                                "Peso 1 + Peso 2 = %1 kg, carcaça 001.")
                     .arg(QLocale(QStringLiteral("pt_BR")).toString(peso1 + peso2, 'f', 2)));
        // The class query is left closed after a failed look-up.
        QVERIFY(!wiring.classQuery.isActive());
        QCOMPARE(number(QStringLiteral("SELECT PESO1 FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_CARCACA_PESAGEM = 1")),
                 100.0);
        QCOMPARE(number(QStringLiteral("SELECT ID_CLASSIFICACAO_PESAGEM FROM VELOR_PEC.CARCACA_PESAGEM "
                                       "WHERE ID_CARCACA_PESAGEM = 1")),
                 10.0);
        return;
    }

    // Success path: no dialog, the record is back in Browse, and TOTAL equals the Decimal sum of
    // both sides.
    t.post();
    QVERIFY(env.dialogs->shown.isEmpty());
    QCOMPARE(t.state(), DataSetState::Browse);
    QCOMPARE(t.asDouble(QStringLiteral("ID_CLASSIFICACAO_PESAGEM")), double(expectedClass));
    QCOMPARE(t.asString(QStringLiteral("DESCRICAO_CLASSIFICACAO")),
             expectedClass == 10 ? QStringLiteral("Leve") : QStringLiteral("Médio"));
    QCOMPARE(WeighingWeight::of(t, QStringLiteral("TOTAL")),
             WeighingWeight::of(peso1) + WeighingWeight::of(peso2));
    QCOMPARE(number(QStringLiteral("SELECT ID_CLASSIFICACAO_PESAGEM FROM VELOR_PEC.CARCACA_PESAGEM "
                                   "WHERE ID_CARCACA_PESAGEM = 1")),
             double(expectedClass));
    QCOMPARE(storedWeight(
                 QStringLiteral("SELECT PESO1 + PESO2 FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_CARCACA_PESAGEM = 1")),
             WeighingWeight::of(peso1) + WeighingWeight::of(peso2));
    // The other weighing is untouched.
    QCOMPARE(number(QStringLiteral("SELECT PESO1 FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_CARCACA_PESAGEM = 2")), 140.0);
}

void TestWeighingRules::decimalWeightsOnClassBounds_data()
{
    // The weights as a data set holds them (doubles from the driver); their sums and discounts
    // land exactly on class bounds, where binary doubles fall just outside.
    QTest::addColumn<double>("peso1");
    // utiliza switches the discount on, and percentual is its size as text. classified is the
    // weight the class query must receive. For example, 97.2 + 102.9 = 200.1 is class 34's upper
    // bound, and 200.1 less 1 % = 198.099 is class 32's upper bound.
    QTest::addColumn<double>("peso2");
    QTest::addColumn<int>("utiliza");
    QTest::addColumn<QString>("percentual");
    QTest::addColumn<QString>("classified");
    QTest::addColumn<int>("expectedClass");
    QTest::newRow("upper bound: 97.2 + 102.9")
        << 97.2 << 102.9 << 0 << QStringLiteral("0") << QStringLiteral("200.1") << 34;
    QTest::newRow("lower bound: 100.1 + 103.3")
        << 100.1 << 103.3 << 0 << QStringLiteral("0") << QStringLiteral("203.4") << 35;
    QTest::newRow("upper bound after 1 % off")
        << 97.2 << 102.9 << 1 << QStringLiteral("1") << QStringLiteral("198.099") << 32;
    // 100.1 + 103.3 = 203.4. Less 2 % (4.068), that is 199.332, class 34's lower bound.
    QTest::newRow("lower bound after 2 % off")
        << 100.1 << 103.3 << 1 << QStringLiteral("2") << QStringLiteral("199.332") << 34;
    // 200.1 less 1.5 % is 197.0985: half a gram, rounded away from zero to the next gram.
    QTest::newRow("half a gram rounds onto a lower bound")
        << 97.2 << 102.9 << 1 << QStringLiteral("1.5") << QStringLiteral("197.099") << 32;
}

// The discount only changes the weight sent to the class query's PESO parameter. TOTAL, pesoTotal
// and the stored PESO1 + PESO2 keep the undiscounted sum, and the percentage is stored as given.
void TestWeighingRules::decimalWeightsOnClassBounds()
{
    QFETCH(double, peso1);
    QFETCH(double, peso2);
    QFETCH(int, utiliza);
    QFETCH(QString, percentual);
    QFETCH(QString, classified);
    QFETCH(int, expectedClass);

    Environment env;
    baseLot();
    // Adjacent classes one gram apart, so any rounding of the classified weight lands it in a
    // neighbouring class or in none.
    weightClass(31, 1, 1, QStringLiteral("Até 197,098"), 150, 197.098);
    weightClass(32, 1, 1, QStringLiteral("197,099 a 198,099"), 197.099, 198.099);
    weightClass(33, 1, 1, QStringLiteral("198,1 a 199,331"), 198.1, 199.331);
    weightClass(34, 1, 1, QStringLiteral("199,332 a 200,1"), 199.332, 200.1);
    weightClass(35, 1, 1, QStringLiteral("De 203,4"), 203.4, 250);
    weighing({.id = 1, .lote = 100, .peso1 = 100, .peso2 = 100, .classe = 31});

    // Parsed from text at the weight scale, so a percentage such as 1.5 is exact rather than the
    // nearest double.
    const Decimal percent = *Decimal::fromString(percentual, WeighingWeight::scale);
    PostWiring wiring(env.db, {utiliza, percent});
    wiring.weighings.open(100);
    Query &t = wiring.weighings.query;
    t.edit();
    t.setValue(QStringLiteral("PESO1"), peso1);
    t.setValue(QStringLiteral("PESO2"), peso2);
    t.post();

    QVERIFY(env.dialogs->shown.isEmpty());
    QCOMPARE(WeighingWeight::of(wiring.classQuery.param(QStringLiteral("PESO"))),
             *Decimal::fromString(classified, WeighingWeight::scale));
    QCOMPARE(t.asDouble(QStringLiteral("ID_CLASSIFICACAO_PESAGEM")), double(expectedClass));
    QCOMPARE(number(QStringLiteral("SELECT ID_CLASSIFICACAO_PESAGEM FROM VELOR_PEC.CARCACA_PESAGEM")),
             double(expectedClass));
    const Decimal total = WeighingWeight::of(peso1) + WeighingWeight::of(peso2);
    QCOMPARE(WeighingWeight::of(t, QStringLiteral("TOTAL")), total);
    QCOMPARE(wiring.rules.pesoTotal(), total);
    QCOMPARE(storedWeight(QStringLiteral("SELECT PESO1 + PESO2 FROM VELOR_PEC.CARCACA_PESAGEM")), total);
    QCOMPARE(storedWeight(QStringLiteral("SELECT PERCENTUAL_DESCONTO_PESO FROM VELOR_PEC.CARCACA_PESAGEM")), percent);
}

void TestWeighingRules::weightsOnEveryClassBound_data()
{
    // Bounds with one, two and three decimals, none of which a binary double holds exactly: the
    // window's look-up and the detail editor's find the class of a weight on each bound and of
    // the gram beside it.
    QTest::addColumn<QString>("peso");
    QTest::addColumn<int>("expectedClass"); // 0: none fits
    // Each pair is a weight's text and its expected class. For example, 180.001 is class 41's
    // upper bound and 180.002, one gram on, is class 42's lower bound. 99.999 and 250.001 fall
    // outside every class.
    const QList<std::pair<const char *, int>> cases = {
        {"99.999", 0},  {"100", 41},     {"180.001", 41}, {"180.002", 42}, {"180.1", 42},
        {"180.101", 43}, {"200.11", 43}, {"200.111", 44}, {"250", 44},     {"250.001", 0},
    };
    for (const auto &[peso, expected] : cases)
        QTest::newRow(peso) << QString::fromLatin1(peso) << expected;
}

// Both look-ups must agree: an empty optional from WeightClassLookup and the detail editor's
// result both count as 0, meaning no class.
void TestWeighingRules::weightsOnEveryClassBound()
{
    QFETCH(QString, peso);
    QFETCH(int, expectedClass);

    Environment env;
    baseLot();
    weightClass(41, 1, 1, QStringLiteral("100 a 180,001"), 100, 180.001);
    weightClass(42, 1, 1, QStringLiteral("180,002 a 180,1"), 180.002, 180.1);
    weightClass(43, 1, 1, QStringLiteral("180,101 a 200,11"), 180.101, 200.11);
    weightClass(44, 1, 1, QStringLiteral("200,111 a 250"), 200.111, 250);
    const Decimal weight = *Decimal::fromString(peso, WeighingWeight::scale);

    // A fresh query, unwired from the window, so the look-up is checked on its own.
    Query classes(env.db);
    const std::optional<WeightClass> found = WeightClassLookup::find(classes, 1, weight, 1);
    QCOMPARE(found ? int(found->id) : 0, expectedClass);
    QCOMPARE(int(WeighingDetailLookups(env.db).classFor(1, weight)), expectedClass);
}

// The sum is always 250 kg. Class 20 ends at 245 and class 21 starts at 245.5, so only a discount
// that is applied can bring the weight into class 20.
void TestWeighingRules::discount_data()
{
    QTest::addColumn<int>("utiliza");
    QTest::addColumn<double>("percentual");
    QTest::addColumn<int>("expectedClass");
    QTest::addColumn<double>("storedPercentual");
    // 250 kg with 2 % off is classified at 245 kg.
    QTest::newRow("2 % applied") << 1 << 2.0 << 20 << 2.0;
    // With utiliza 0 the 2 % is not subtracted, 250 lands in class 21, yet the row still records 2
    // as its percentage.
    QTest::newRow("2 % not applied, still stored") << 0 << 2.0 << 21 << 2.0;
    QTest::newRow("no percentage") << 1 << 0.0 << 21 << 0.0;
}

// Checks that the discount moves the class but not pesoTotal, which stays 250.
void TestWeighingRules::discount()
{
    QFETCH(int, utiliza);
    QFETCH(double, percentual);
    QFETCH(int, expectedClass);
    QFETCH(double, storedPercentual);

    Environment env;
    baseLot();
    weightClass(20, 1, 1, QStringLiteral("Até 245"), 200, 245);
    weightClass(21, 1, 1, QStringLiteral("Acima de 245"), 245.5, 300);
    weighing({.id = 1, .lote = 100, .peso1 = 100, .peso2 = 100, .classe = 20});

    PostWiring wiring(env.db, {utiliza, WeighingWeight::of(percentual)});
    wiring.weighings.open(100);
    Query &t = wiring.weighings.query;
    t.edit();
    t.setValue(QStringLiteral("PESO1"), 125.0);
    t.setValue(QStringLiteral("PESO2"), 125.0);
    t.post();

    QCOMPARE(wiring.rules.pesoTotal(), weight("250"));
    QCOMPARE(number(QStringLiteral("SELECT ID_CLASSIFICACAO_PESAGEM FROM VELOR_PEC.CARCACA_PESAGEM")),
             double(expectedClass));
    QCOMPARE(storedWeight(QStringLiteral("SELECT PERCENTUAL_DESCONTO_PESO FROM VELOR_PEC.CARCACA_PESAGEM")),
             WeighingWeight::of(storedPercentual));
    // 2.5 is 250 / 100, so the expected classified weight is 250 less percentual % of 250. For
    // example, 2 gives 250 - 5 = 245.
    QCOMPARE(WeighingWeight::of(wiring.classQuery.param(QStringLiteral("PESO"))),
             utiliza == 1 ? weight("250") - WeighingWeight::of(percentual) * weight("2.5") : weight("250"));
}

// Parameters are read from an open query on PARAMETROS. Company 2 has no row, so the empty result
// must give the no-discount defaults.
void TestWeighingRules::parametersFromQuery()
{
    Environment env;
    company(1);
    parameters({.codigoEmpresa = 1, .utilizaDescontoDefaultPreco = 1, .percDescontoAcertoPreco = 2.5});
    Query q(env.db);
    q.setSql(QStringLiteral("SELECT * FROM VELOR_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa"));
    q.setParam(QStringLiteral("codigo_empresa"), 1.0);
    q.open();
    const WeighingPostRules::Parameters p = WeighingPostRules::parametersFrom(q);
    QCOMPARE(p.utilizaDescontoDefaultPreco, 1);
    QCOMPARE(p.percDescontoAcertoPreco, weight("2.5"));

    // A company without parameters: no discount.
    q.close();
    q.setParam(QStringLiteral("codigo_empresa"), 2.0);
    q.open();
    const WeighingPostRules::Parameters none = WeighingPostRules::parametersFrom(q);
    QCOMPARE(none.utilizaDescontoDefaultPreco, 0);
    QCOMPARE(none.percDescontoAcertoPreco, weight("0"));
}

// Weighing 1 keeps the fixture's PESO2 of 100 (the value postWritesAtOnce reads back for an
// untouched row). A PESO1 of 500 sums to 600, beyond class 10, while 120 sums to 220, inside it.
void TestWeighingRules::correctedAfterMissingClass()
{
    Environment env;
    baseLot();
    weightClass(10, 1, 1, QStringLiteral("Leve"), 150, 250);
    weighing({.id = 1, .lote = 100, .classe = 10});

    PostWiring wiring(env.db, {});
    wiring.weighings.open(100);
    Query &t = wiring.weighings.query;
    t.edit();
    t.setValue(QStringLiteral("PESO1"), 500.0);
    QVERIFY_THROWS_EXCEPTION(Abort, t.post());
    QCOMPARE(t.state(), DataSetState::Edit);
    QCOMPARE(t.asDouble(QStringLiteral("PESO1")), 500.0); // the typed weight stays for correction

    // The second post, in the same edit, must write the corrected value and leave no cached update
    // behind.
    t.setValue(QStringLiteral("PESO1"), 120.0);
    t.post();
    QCOMPARE(t.state(), DataSetState::Browse);
    QCOMPARE(number(QStringLiteral("SELECT PESO1 FROM VELOR_PEC.CARCACA_PESAGEM")), 120.0);
    QVERIFY(!t.updatesPending());
}

// The static beforeInsert rule refuses both append and insert silently, and the dataset stays as
// it was. The update object has no insert statement, and the modify statement keys on the old id.
void TestWeighingRules::insertsRefused()
{
    Environment env;
    baseLot();
    weighing({.id = 1, .lote = 100});
    PostWiring wiring(env.db, {});
    wiring.weighings.open(100);
    Query &t = wiring.weighings.query;
    QVERIFY_THROWS_EXCEPTION(Abort, t.append());
    QVERIFY_THROWS_EXCEPTION(Abort, t.insert());
    QCOMPARE(t.recordCount(), 1);
    QCOMPARE(t.state(), DataSetState::Browse);
    QVERIFY(env.dialogs->shown.isEmpty());
    QVERIFY(WeighingStatements::modifySql().join(QLatin1Char(' ')).contains(QLatin1String(":OLD_ID_CARCACA_PESAGEM")));
    QVERIFY(wiring.weighings.update.insertSql.isEmpty());
}

void TestWeighingRules::postWritesAtOnce()
{
    Environment env;
    baseLot();
    weightClass(10, 1, 1, QStringLiteral("Leve"), 150, 250);
    weighing({.id = 1, .lote = 100, .classe = 10});
    weighing({.id = 2, .lote = 100, .classe = 10});

    PostWiring wiring(env.db, {});
    wiring.weighings.open(100);
    Query &t = wiring.weighings.query;
    // Row index 1 is weighing 2, as the checks on both rows show. The counter is reset after open
    // and moveTo, so only the post's statements are counted.
    t.moveTo(1);
    StatementCounter::reset(env.db);
    t.edit();
    t.setValue(QStringLiteral("PESO2"), 110.0);
    t.post();
    // The class look-up, then the modify statement after the read that checks the row is as
    // it was read, both in a transaction of their own that is over when the post returns; the
    // read's wait for a lock is bounded by a statement of its own (the lock clause says it on
    // Oracle only).
    QCOMPARE(StatementCounter::count(env.db), 1 + 4 + 1);
    QVERIFY(!t.updatesPending());
    QVERIFY(!Transactions::inTransaction(env.db));
    QCOMPARE(number(QStringLiteral("SELECT PESO2 FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_CARCACA_PESAGEM = 2")), 110.0);
    QCOMPARE(number(QStringLiteral("SELECT PESO2 FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_CARCACA_PESAGEM = 1")), 100.0);
    // The old value is now the written one: a second edit starts from it.
    QCOMPARE(t.oldValue(QStringLiteral("PESO2")).toDouble(), 110.0);
}

void TestWeighingRules::recordButtonChecks_data()
{
    // 0 stands for no lot chosen. 101 is created with a closing time in recordButtonChecks. Kind
    // is kept as an int column, and 0 is unused for the open lot.
    QTest::addColumn<int>("lote");
    QTest::addColumn<bool>("stops");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("no lot") << 0 << true << int(Dialogs::Kind::Information)
                            << QStringLiteral("É necessário informar o lote!");
    QTest::newRow("closed lot") << 101 << true << int(Dialogs::Kind::Warning)
                                << QStringLiteral("Atenção!\nEste Lote já está encerrado. Portanto não pode ser "
                                                  "alterado.\nPara alterá-lo, clique no botão \"Liberar\".");
    QTest::newRow("open lot") << 100 << false << 0 << QString();
}

// checkLotOpen shows one dialog of the given kind and aborts for a missing or closed lot, and does
// nothing for an open one.
void TestWeighingRules::recordButtonChecks()
{
    QFETCH(int, lote);
    QFETCH(bool, stops);
    QFETCH(int, kind);
    QFETCH(QString, message);

    Environment env;
    baseLot();
    // The closing date-time is what makes lot 101 closed.
    lot(101, 1, kSlaughterDay, QDateTime(kSlaughterDay, QTime(18, 0)));
    const WeighingDeleteRules rules(env.db);
    if (stops) {
        QVERIFY_THROWS_EXCEPTION(Abort, rules.checkLotOpen(lote));
        QCOMPARE(env.dialogs->shown.size(), 1);
        QCOMPARE(int(env.dialogs->shown.at(0).kind), kind);
        QCOMPARE(env.dialogs->shown.at(0).text, message);
    } else {
        rules.checkLotOpen(lote);
        QVERIFY(env.dialogs->shown.isEmpty());
    }
}

void TestWeighingRules::closedLotCaptionTranslated_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Portuguese") << 1 << QStringLiteral("Atenção");
    QTest::newRow("Spanish") << 2 << QStringLiteral("Atención");
    QTest::newRow("English") << 3 << QStringLiteral("Attention");
}

// Only the dialog caption is checked per language. The message text is checked in Portuguese by
// recordButtonChecks.
void TestWeighingRules::closedLotCaptionTranslated()
{
    QFETCH(int, language);
    QFETCH(QString, caption);
    Environment env;
    baseLot();
    lot(101, 1, kSlaughterDay, QDateTime(kSlaughterDay, QTime(18, 0)));
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(language);
    // Restores language 1 when the function returns, including the early return of a failed
    // QCOMPARE, so later tests see Portuguese again.
    const auto portuguese = qScopeGuard([] { DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1); });
    QVERIFY_THROWS_EXCEPTION(Abort, WeighingDeleteRules(env.db).checkLotOpen(101));
    QCOMPARE(env.dialogs->shown.size(), 1);
    QCOMPARE(env.dialogs->shown.at(0).caption, caption);
}

// A non-zero import flag must throw UserError with this message, trailing space included. 0 must
// pass without throwing.
void TestWeighingRules::importedLotCannotDeleteOneByOne()
{
    try {
        WeighingDeleteRules::checkNotImported(1);
        QFAIL("an imported lot's weighing was allowed to be deleted");
    } catch (const UserError &e) {
        QCOMPARE(e.message(), QStringLiteral("Atenção! Utilize a opção Desfazer Importação para Lotes com Pesagens "
                                             "de Abate Importadas "));
    }
    WeighingDeleteRules::checkNotImported(0);
}

void TestWeighingRules::deleteReversal_data()
{
    // gerarEstoque is the configuration value, empty meaning null, and liberado is weighing 2's
    // stock-entry flag. Weighing 2 is the one deleted. Only P with a released entry removes
    // quartering rows: those of weighings 1 and 2 go, and weighing 3's, origin I, stays.
    QTest::addColumn<QVariant>("gerarEstoque");
    QTest::addColumn<int>("liberado");
    QTest::addColumn<QList<double>>("quarteredAfter");
    QTest::newRow("P, stock entry released") << QVariant(QStringLiteral("P")) << 1 << QList<double>{3};
    QTest::newRow("P, stock entry not released") << QVariant(QStringLiteral("P")) << 0 << QList<double>{1, 2, 3};
    QTest::newRow("E, stock entry released") << QVariant(QStringLiteral("E")) << 1 << QList<double>{1, 2, 3};
    QTest::newRow("empty, stock entry released") << QVariant() << 1 << QList<double>{1, 2, 3};
}

void TestWeighingRules::deleteReversal()
{
    QFETCH(QVariant, gerarEstoque);
    QFETCH(int, liberado);
    QFETCH(QList<double>, quarteredAfter);

    Environment env;
    // A null QVariant stands for the configuration left empty, not an empty string.
    config(gerarEstoque);
    baseLot();
    weighing({.id = 1, .lote = 100});
    weighing({.id = 2, .lote = 100, .liberadoEntrada = liberado});
    weighing({.id = 3, .lote = 100, .origem = QStringLiteral("I")});
    for (int id : {1, 2, 3})
        quartering(id);

    Weighings w(env.db);
    const WeighingDeleteRules rules(env.db);
    // The rule runs as the before-delete event, so it sees the record being deleted from inside
    // deleteCurrent.
    w.query.beforeDelete = [&](DataSet &ds) { rules.beforeDelete(ds); };
    w.open(100);
    // Index 1 is weighing 2.
    w.query.moveTo(1);
    deleteCurrent(w, env.db);

    QVERIFY(env.dialogs->shown.isEmpty());
    QCOMPARE(weighingIds(100), (QList<double>{1, 3})); // the weighing current when asked, not the last walked
    QCOMPARE(quarteredIds(), quarteredAfter);
    QVERIFY(!Transactions::inTransaction(env.db));
}

// The delete statement points at a missing table, so applyUpdates throws after the before-delete
// rule has already run.
void TestWeighingRules::reversalStaysWhenDeleteFails()
{
    Environment env;
    config(QStringLiteral("P"));
    baseLot();
    weighing({.id = 1, .lote = 100, .liberadoEntrada = 1});
    weighing({.id = 2, .lote = 100});
    quartering(1);
    quartering(2);

    Weighings w(env.db);
    const WeighingDeleteRules rules(env.db);
    w.query.beforeDelete = [&](DataSet &ds) { rules.beforeDelete(ds); };
    w.update.deleteSql = QStringList{QStringLiteral("delete from VELOR_PEC.NO_SUCH_TABLE where ID = :OLD_ID_CARCACA_PESAGEM")};
    w.open(100);
    QVERIFY_THROWS_EXCEPTION(DatabaseError, deleteCurrent(w, env.db));

    // The weighings and the cached dataset are back as before the delete, with no pending update
    // and no open transaction.
    QCOMPARE(weighingIds(100), (QList<double>{1, 2}));
    QCOMPARE(w.query.recordCount(), 2);
    QVERIFY(!w.query.updatesPending());
    QCOMPARE(quarteredIds(), QList<double>{}); // committed on their own before the delete failed
    QVERIFY(!Transactions::inTransaction(env.db));
}

// A trigger makes deleting quartering rows fail. The reversal error is shown as one error dialog
// carrying the database message, yet weighing 1, the current row, is still deleted while the
// quartering rows remain.
void TestWeighingRules::reversalErrorShownAndDeleteGoesOn()
{
    Environment env;
    config(QStringLiteral("P"));
    baseLot();
    weighing({.id = 1, .lote = 100, .liberadoEntrada = 1});
    weighing({.id = 2, .lote = 100});
    quartering(1);
    quartering(2);

    // The quartering package refuses to reverse.
    if (TestDatabase::isPostgres()) {
        TestDatabase::exec(QStringLiteral("CREATE FUNCTION velor_pcp.tst_recusa_estorno() RETURNS trigger "
                                          "LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'estorno recusado'; END $$"));
        TestDatabase::exec(QStringLiteral("CREATE TRIGGER tst_recusa_estorno BEFORE DELETE ON velor_pcp.quarteio_pesagem "
                                          "FOR EACH ROW EXECUTE FUNCTION velor_pcp.tst_recusa_estorno()"));
    } else {
        TestDatabase::exec(QStringLiteral("CREATE TRIGGER velor_pcp.tst_recusa_estorno BEFORE DELETE ON QUARTEIO_PESAGEM "
                                          "BEGIN SELECT RAISE(ABORT, 'estorno recusado'); END"));
    }
    // Drops the trigger however the function returns, so a failed check does not leave the refusal
    // in place.
    const auto dropTrigger = qScopeGuard([] {
        if (TestDatabase::isPostgres()) {
            TestDatabase::exec(QStringLiteral("DROP TRIGGER tst_recusa_estorno ON velor_pcp.quarteio_pesagem"));
            TestDatabase::exec(QStringLiteral("DROP FUNCTION velor_pcp.tst_recusa_estorno()"));
        } else {
            TestDatabase::exec(QStringLiteral("DROP TRIGGER velor_pcp.tst_recusa_estorno"));
        }
    });

    Weighings w(env.db);
    const WeighingDeleteRules rules(env.db);
    w.query.beforeDelete = [&](DataSet &ds) { rules.beforeDelete(ds); };
    w.open(100);
    // Must not throw: the reversal failure is reported through a dialog and the delete goes on.
    deleteCurrent(w, env.db);

    QCOMPARE(env.dialogs->shown.size(), 1);
    QCOMPARE(env.dialogs->shown.at(0).kind, Dialogs::Kind::Error);
    const QString text = env.dialogs->shown.at(0).text;
    QVERIFY2(text.startsWith(QStringLiteral("Erro ao Estornar o Quarteio das Carcaças")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("estorno recusado")), qPrintable(text));
    QCOMPARE(weighingIds(100), QList<double>{2});
    QCOMPARE(quarteredIds(), (QList<double>{1, 2}));
}

void TestWeighingRules::lotExhaustion_data()
{
    // informarMortos 0 is the only value that runs the check. quantidade is the heads asked for.
    // In lotExhaustion, lot 100 has received 25 + 15 = 40 heads and weighed 38, leaving 2. So 3 is
    // refused and exactly 2 is allowed.
    QTest::addColumn<int>("informarMortos");
    QTest::addColumn<double>("quantidade");
    QTest::addColumn<bool>("exhausted");
    QTest::addColumn<QString>("message");
    QTest::newRow("40 received, 38 weighed, 3 asked")
        << 0 << 3.0 << true
        << QStringLiteral("Operação não permitida! Quantidade de animais informada(3) ultrapassou a quantidade "
                          "restante do Lote (2), (Recebidas = 40) - (Pesadas = 38)!");
    QTest::newRow("exactly the heads left") << 0 << 2.0 << false << QString();
    QTest::newRow("dead animals recorded: no check") << 1 << 3.0 << false << QString();
    QTest::newRow("any other value: no check") << 2 << 3.0 << false << QString();
}

void TestWeighingRules::lotExhaustion()
{
    QFETCH(int, informarMortos);
    QFETCH(double, quantidade);
    QFETCH(bool, exhausted);
    QFETCH(QString, message);

    Environment env;
    baseLot();
    // Order 2 and lot 101 exist only to set up rows the count must ignore.
    order(2, 1);
    lot(101, 1, kSlaughterDay);
    receiptItem(11, 1, 30);
    receiptItem(12, 1, 20);
    receiptItem(21, 2, 9);
    pen(1, 100, 11, 25);
    pen(2, 100, 12, 15);
    pen(3, 101, 11, 5); // another lot of the same order
    pen(4, 100, 21, 7); // a receipt item of another order
    // Weighings 1 to 38 make up the 38 weighed. Weighing 39 belongs to lot 101 and must not count.
    for (int id = 1; id <= 38; ++id)
        weighing({.id = id, .lote = 100});
    weighing({.id = 39, .lote = 101});

    // The counter is reset after construction, so only the check's own statements count: one query
    // when it runs, none when it is skipped.
    const LotExhaustionCheck check(env.db, informarMortos);
    StatementCounter::reset(env.db);
    QCOMPARE(check.VerificarLoteEsgotado(100, quantidade), exhausted);
    QCOMPARE(StatementCounter::count(env.db), informarMortos == 0 ? 1 : 0);
    if (message.isEmpty()) {
        QVERIFY(env.dialogs->shown.isEmpty());
    } else {
        // The refusal is a single warning whose text gives the asked, remaining, received and
        // weighed numbers.
        QCOMPARE(env.dialogs->texts(), QStringList{message});
        QCOMPARE(env.dialogs->shown.at(0).kind, Dialogs::Kind::Warning);
    }
}

// Builds the test runner's main. The .moc include supplies the meta-object code for the Q_OBJECT
// class declared in this file.
QTEST_MAIN(TestWeighingRules)
#include "tst_weighing_rules.moc"
