/*
 * Tests FilterStatement, which turns filter criteria into SQL lines, bound values and a test
 * statement, and QueryFilter::apply, which applies criteria to an open Query and reports Applied,
 * Rejected or InvalidDate. init seeds five weighings before each test: four in lot 7 and one in
 * lot 8. openList opens listSql for lot 7, so every expected ID list is drawn from 4, 3, 2, 1, in
 * descending order. The refusal tests require that a refused apply leaves the query's SQL,
 * parameters and rows as they were.
 */
#include "forms/FilterStatement.h"
#include "forms/QueryFilter.h"

#include "TestDatabase.h"
#include "platform/db/Query.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlStatement.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// These declarations let the outcome and criterion types serve as QTest data columns.
Q_DECLARE_METATYPE(QueryFilter::Outcome)
Q_DECLARE_METATYPE(FilterCriterion)

namespace {

// A list window's query: the lot is the query's own parameter, the sort a title click's tail.
const QStringList listSql = {
    u"SELECT * FROM ("_s,
    u"SELECT ID_CARCACA_PESAGEM AS \"ID\", PESO1 AS \"PESO1\", PESO2 AS \"PESO2\", DATA_BAIXA AS \"DATA_BAIXA\","_s,
    u"NOME_TERMINAL AS \"TERMINAL\" FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = :ID_LOTE"_s,
    u") T"_s,
    u"/* Clausula WHERE */"_s,
    u"/* Clausula ORDER BY */"_s,
    u"ORDER BY \"ID\" DESC"_s,
};

// The order is connector, field, operator, value1, value2; value2 defaults to empty for
// single-value operators.
FilterCriterion criterion(const QString &conector, const QString &campo, const QString &operador,
                          const QString &valor1, const QString &valor2 = {})
{
    return {conector, campo, operador, valor1, valor2};
}

// Column 0 of the list is "ID", so this gives the shown IDs in the query's order.
QList<int> ids(const Query &q)
{
    QList<int> result;
    for (int row = 0; row < q.recordCount(); ++row)
        result.append(q.valueAt(row, 0).toInt());
    return result;
}

} // namespace

// The filter of the list windows: the statement it builds, and its application to a query on
// the engine.
class TestFilterStatement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt calls init before each test function, so each one starts on a fresh database with the
    // same rows.
    void init();
    void operatorsAreListedSorted();
    void criterionLines();
    void markerOnTheFirstLineIsNoMarker();
    void applies_data();
    void applies();
    void dateAfterAnEmptyList();
    void refused_data();
    void refused();
    void removingTheFilterKeepsTheSort();

private:
    std::unique_ptr<Query> openList();
    QSqlDatabase m_db;
};

void TestFilterStatement::init()
{
    m_db = TestDatabase::fresh();
    // Columns: ID, lot, PESO1, PESO2, DATA_BAIXA, NOME_TERMINAL. Row 3 has no DATA_BAIXA and a
    // terminal name containing a quote, row 4 has no terminal, and row 5 is the only one in lot 8.
    const QList<QVariantList> rows = {
        {1, 7, 90.5, 95.0, QDateTime(QDate(2024, 3, 1), QTime(10, 30)), u"BALANCA 1"_s},
        {2, 7, 120.0, 80.0, QDateTime(QDate(2024, 3, 5), QTime(0, 0)), u"BALANCA 2"_s},
        {3, 7, 80.0, 130.25, QVariant(), u"O'BRIEN"_s},
        {4, 7, 101.0, 99.0, QDateTime(QDate(2024, 3, 10), QTime(23, 59)), QVariant()},
        {5, 8, 150.0, 150.0, QDateTime(QDate(2024, 3, 2), QTime(0, 0)), u"BALANCA 1"_s},
    };
    for (const QVariantList &r : rows)
        TestDatabase::exec(u"INSERT INTO VELOR_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, PESO1, "
                           u"PESO2, DATA_BAIXA, NOME_TERMINAL) VALUES ("_s + TestDatabase::literals(r) + u")"_s);
}

std::unique_ptr<Query> TestFilterStatement::openList()
{
    auto q = std::make_unique<Query>(m_db);
    q->setSql(listSql);
    q->setParam(u"ID_LOTE"_s, 7);
    q->open();
    return q;
}

// Twelve operator texts in sorted order, each mapping to a non-empty SQL operator, while an
// unlisted word such as DROP maps to empty.
void TestFilterStatement::operatorsAreListedSorted()
{
    const QStringList &ops = FilterStatement::operatorTexts();
    QCOMPARE(ops.size(), 12);
    QVERIFY(std::is_sorted(ops.begin(), ops.end()));
    for (const QString &op : ops)
        QVERIFY2(!FilterStatement::sqlOperator(op).isEmpty(), qPrintable(op));
    QVERIFY(FilterStatement::sqlOperator(u"DROP"_s).isEmpty());
}

// The expected lines show several rules. The field " peso2 " is trimmed and upper-cased, and E
// becomes AND and OU becomes OR. The first criterion carries no connector. NULO ignores its value
// and emits IS NULL. ENTRE takes two parameters, and DENTRO takes one per list element. Parameters
// are numbered FILTRO_VALOR_n in the order they appear.
void TestFilterStatement::criterionLines()
{
    auto list = openList();
    FilterStatement s(list->sql(), *list, SqlDialect::of(list->database()));
    s.add(criterion(u"E"_s, u"PESO1"_s, u"MAIOR"_s, u"100"_s));
    s.add(criterion(u"OU"_s, u" peso2 "_s, u"MAIOR"_s, u"100"_s));
    s.add(criterion(u"E"_s, u"TERMINAL"_s, u"NULO"_s, u"ignored"_s));
    s.add(criterion(u"E"_s, u"DATA_BAIXA"_s, u"ENTRE"_s, u"1/3/2024"_s, u"05/03/24"_s));
    s.add(criterion(u"E"_s, u"ID"_s, u"DENTRO"_s, u" 1, 3 "_s));
    const QStringList expected = listSql.mid(0, 4) + QStringList{
        u"/* Clausula WHERE */"_s,
        u"WHERE "_s,
        u"  \"PESO1\" > :FILTRO_VALOR_1"_s,
        u"OR  \"PESO2\" > :FILTRO_VALOR_2"_s,
        u"AND  \"TERMINAL\" IS NULL"_s,
        u"AND  \"DATA_BAIXA\" BETWEEN :FILTRO_VALOR_3 AND :FILTRO_VALOR_4"_s,
        u"AND  \"ID\" IN (:FILTRO_VALOR_5, :FILTRO_VALOR_6)"_s,
    };
    QCOMPARE(s.lines(), expected);
    // The tail is everything from the ORDER BY marker on, so the sort survives the filter.
    QCOMPARE(s.tail(), listSql.mid(5));
    // A WHERE already exists, so the test statement appends its false condition with AND.
    QCOMPARE(s.testStatement().last(), u"AND 1 = 0"_s);
    QCOMPARE(s.values().value(u"FILTRO_VALOR_1"_s), QVariant(100.0));
    // "1/3/2024" is read day first as 1 March 2024, and "05/03/24" as 5 March 2024, each at the
    // start of the day; "100" on a numeric column becomes the double 100.0.
    QCOMPARE(s.values().value(u"FILTRO_VALOR_3"_s), QVariant(QDate(2024, 3, 1).startOfDay()));
    QCOMPARE(s.values().value(u"FILTRO_VALOR_4"_s), QVariant(QDate(2024, 3, 5).startOfDay()));
}

// A marker sharing its line with other SQL is not taken as the marker. With no criteria the lines
// come back as they are, and the test statement adds its own WHERE 1 = 0.
void TestFilterStatement::markerOnTheFirstLineIsNoMarker()
{
    auto list = openList();
    const QStringList sql = {u"/* Clausula WHERE */ SELECT 1 AS \"ID\" FROM VELOR_PEC.CARCACA_PESAGEM"_s};
    FilterStatement s(sql, *list, SqlDialect::of(list->database()));
    QCOMPARE(s.lines(), sql);
    QCOMPARE(s.testStatement().last(), u"WHERE 1 = 0"_s);
}

// Traces against the lot 7 rows. "two with OU": PESO1 > 100 matches 4 (101) and 2 (120), and PESO2
// > 100 adds 3 (130.25). "two with E": only 2 has PESO1 120 and PESO2 80. "dates between": row 2
// stands at exactly 00:00 on 5 March, the upper bound, so it is included; row 4, on 10 March, is
// not. "in list": row 5 is in lot 8, so 1, 3, 5 gives 3, 1.
void TestFilterStatement::applies_data()
{
    QTest::addColumn<QList<FilterCriterion>>("criteria");
    QTest::addColumn<QList<int>>("expected");
    // Lot 7 only (the query's own parameter), sorted by ID descending (the kept tail).
    QTest::newRow("no criteria") << QList<FilterCriterion>{} << QList<int>{4, 3, 2, 1};
    QTest::newRow("two with OU") << QList<FilterCriterion>{criterion(u"E"_s, u"PESO1"_s, u"MAIOR"_s, u"100"_s),
                                                           criterion(u"OU"_s, u"PESO2"_s, u"MAIOR"_s, u"100"_s)}
                                 << QList<int>{4, 3, 2};
    QTest::newRow("two with E") << QList<FilterCriterion>{criterion(u"E"_s, u"PESO1"_s, u"MAIOR"_s, u"100"_s),
                                                          criterion(u"E"_s, u"PESO2"_s, u"MENOR"_s, u"90"_s)}
                                << QList<int>{2};
    QTest::newRow("dates between") << QList<FilterCriterion>{criterion(u"E"_s, u"DATA_BAIXA"_s, u"ENTRE"_s,
                                                                       u"01/03/2024"_s, u"05/03/2024"_s)}
                                   << QList<int>{2, 1};
    QTest::newRow("decimal") << QList<FilterCriterion>{criterion(u"E"_s, u"PESO2"_s, u"IGUAL"_s, u"130.25"_s)}
                                   << QList<int>{3};
    QTest::newRow("in list") << QList<FilterCriterion>{criterion(u"E"_s, u"ID"_s, u"DENTRO"_s, u"1, 3,5"_s)}
                             << QList<int>{3, 1};
    // The doubled quote in 'O''BRIEN' stands for one quote, so it matches O'BRIEN.
    QTest::newRow("quoted in list") << QList<FilterCriterion>{criterion(u"E"_s, u"TERMINAL"_s, u"DENTRO"_s,
                                                                        u"'O''BRIEN', 'BALANCA 2'"_s)}
                                    << QList<int>{3, 2};
    QTest::newRow("starts") << QList<FilterCriterion>{criterion(u"E"_s, u"TERMINAL"_s, u"INICIADO"_s, u"BAL"_s)}
                            << QList<int>{2, 1};
    QTest::newRow("ends") << QList<FilterCriterion>{criterion(u"E"_s, u"TERMINAL"_s, u"FINALIZADO"_s, u" 2"_s)}
                          << QList<int>{2};
    QTest::newRow("contains quote") << QList<FilterCriterion>{criterion(u"E"_s, u"TERMINAL"_s, u"CONTENDO"_s,
                                                                        u"'"_s)}
                                    << QList<int>{3};
    QTest::newRow("number as pattern") << QList<FilterCriterion>{criterion(u"E"_s, u"ID"_s, u"INICIADO"_s, u"2"_s)}
                                       << QList<int>{2};
    // The value is empty because NULO uses none; only row 3 lacks a DATA_BAIXA.
    QTest::newRow("null") << QList<FilterCriterion>{criterion(u"E"_s, u"DATA_BAIXA"_s, u"NULO"_s, {})}
                          << QList<int>{3};
    // ≠ 2, ≤ 3 and ≥ 1 on IDs 1 to 4 leave 3 and 1.
    QTest::newRow("different") << QList<FilterCriterion>{criterion(u"E"_s, u"ID"_s, u"DIFERENTE"_s, u"2"_s),
                                                         criterion(u"E"_s, u"ID"_s, u"MENOR IGUAL"_s, u"3"_s),
                                                         criterion(u"E"_s, u"ID"_s, u"MAIOR IGUAL"_s, u"1"_s)}
                               << QList<int>{3, 1};
    // The text must match no terminal and change nothing; applies also checks that the table still
    // has all five rows.
    QTest::newRow("hostile value") << QList<FilterCriterion>{criterion(
                                          u"E"_s, u"TERMINAL"_s, u"IGUAL"_s,
                                          u"x' OR '1'='1'; DELETE FROM VELOR_PEC.CARCACA_PESAGEM; --"_s)}
                                   << QList<int>{};
}

void TestFilterStatement::applies()
{
    QFETCH(QList<FilterCriterion>, criteria);
    QFETCH(QList<int>, expected);
    auto list = openList();
    QCOMPARE(QueryFilter::apply(*list, criteria), QueryFilter::Outcome::Applied);
    QVERIFY(list->isActive());
    QCOMPARE(ids(*list), expected);
    // The query's own lot parameter and its last sort line must survive the filter.
    QCOMPARE(list->param(u"ID_LOTE"_s).toInt(), 7);
    QCOMPARE(list->sql().last(), u"ORDER BY \"ID\" DESC"_s);
    // Neither DELETE nor BAL may appear in the SQL text, so typed values reach the engine only as
    // bound parameters.
    QVERIFY2(!list->sqlText().contains(u"DELETE"_s) && !list->sqlText().contains(u"BAL"_s), qPrintable(list->sqlText()));
    QCOMPARE(SqlStatement::scalar(m_db, u"SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM"_s).toInt(), 5);
}

// An empty list has no row to show that a field holds dates: the declared type tells it, and the
// typed date is compared as a date.
void TestFilterStatement::dateAfterAnEmptyList()
{
    auto list = openList();
    QCOMPARE(QueryFilter::apply(*list, {criterion(u"E"_s, u"ID"_s, u"IGUAL"_s, u"99"_s)}),
             QueryFilter::Outcome::Applied);
    QCOMPARE(list->recordCount(), 0);
    QCOMPARE(QueryFilter::apply(*list, {criterion(u"E"_s, u"DATA_BAIXA"_s, u"ENTRE"_s, u"01/03/2024"_s, u"05/03/2024"_s)}),
             QueryFilter::Outcome::Applied);
    QCOMPARE(ids(*list), (QList<int>{2, 1}));
}

// ID_LOTE_ABATE is a table column that the query does not output. The ISO date in the second value
// is refused, just as 31 February is, since dates must be typed day first. A blank list and a list
// with an empty element between commas are also refused.
void TestFilterStatement::refused_data()
{
    QTest::addColumn<FilterCriterion>("bad");
    QTest::addColumn<QueryFilter::Outcome>("outcome");
    QTest::newRow("field not in the query")
        << criterion(u"E"_s, u"ID_LOTE_ABATE"_s, u"IGUAL"_s, u"8"_s) << QueryFilter::Outcome::Rejected;
    QTest::newRow("field name with SQL")
        << criterion(u"E"_s, u"PESO1\" > 0 OR \"ID"_s, u"MAIOR"_s, u"0"_s) << QueryFilter::Outcome::Rejected;
    QTest::newRow("operator not listed")
        << criterion(u"E"_s, u"ID"_s, u"= 1 OR 1 ="_s, u"1"_s) << QueryFilter::Outcome::Rejected;
    QTest::newRow("invalid date")
        << criterion(u"E"_s, u"DATA_BAIXA"_s, u"IGUAL"_s, u"31/02/2024"_s) << QueryFilter::Outcome::InvalidDate;
    QTest::newRow("invalid second date")
        << criterion(u"E"_s, u"DATA_BAIXA"_s, u"ENTRE"_s, u"01/02/2024"_s, u"2024-03-01"_s)
        << QueryFilter::Outcome::InvalidDate;
    QTest::newRow("empty list") << criterion(u"E"_s, u"ID"_s, u"DENTRO"_s, u"  "_s) << QueryFilter::Outcome::Rejected;
    QTest::newRow("empty list element")
        << criterion(u"E"_s, u"ID"_s, u"DENTRO"_s, u"1,,2"_s) << QueryFilter::Outcome::Rejected;
}

// The first filter, PESO1 > 100, leaves IDs 4 and 2. The second apply pairs a valid criterion with
// the bad one, so it is refused as a whole, and the SQL and the rows of the first filter must
// stay.
void TestFilterStatement::refused()
{
    QFETCH(FilterCriterion, bad);
    QFETCH(QueryFilter::Outcome, outcome);
    auto list = openList();
    QVERIFY(QueryFilter::apply(*list, {criterion(u"E"_s, u"PESO1"_s, u"MAIOR"_s, u"100"_s)})
            == QueryFilter::Outcome::Applied);
    const QStringList filtered = list->sql();
    QCOMPARE(QueryFilter::apply(*list, {criterion(u"E"_s, u"ID"_s, u"MAIOR"_s, u"0"_s), bad}), outcome);
    QCOMPARE(list->sql(), filtered);
    QVERIFY(list->isActive());
    QCOMPARE(ids(*list), (QList<int>{4, 2}));
}

// Applying no criteria drops the WHERE lines and the WHERE marker line itself, but keeps the ORDER
// BY marker and the sort, so all four lot 7 rows come back.
void TestFilterStatement::removingTheFilterKeepsTheSort()
{
    auto list = openList();
    QVERIFY(QueryFilter::apply(*list, {criterion(u"E"_s, u"PESO1"_s, u"MAIOR"_s, u"100"_s)})
            == QueryFilter::Outcome::Applied);
    QCOMPARE(QueryFilter::apply(*list, {}), QueryFilter::Outcome::Applied);
    QCOMPARE(list->sql(), listSql.mid(0, 4) + listSql.mid(5));
    QCOMPARE(ids(*list), (QList<int>{4, 3, 2, 1}));
}

QTEST_MAIN(TestFilterStatement)
#include "tst_filterstatement.moc"
