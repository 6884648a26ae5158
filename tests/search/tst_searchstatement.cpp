/*
 * Tests the builders that turn a caller's SELECT into a statement a search dialog can filter and
 * sort. The flow is wrap first, then withCondition and withOrder. wrap puts the caller's SQL
 * inside an inline view T and follows it with a WHERE marker line and an ORDER BY marker line.
 * withCondition and withOrder then replace only the line after their marker. condition,
 * columnExpression and predicado produce that WHERE line and the value bound to the fixed
 * placeholder, and TitleSortStatement rewrites a plain SQL string to sort by a clicked column.
 * Text-only tests compare the strings, while the engine tests open the statements on a fresh
 * TestDatabase and compare the codes that come back.
 */
#include "search/SearchStatement.h"
#include "search/TitleSortStatement.h"

#include "TestDatabase.h"
#include "platform/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlMarkers.h"
#include "platform/db/SqlStatement.h"

#include <QtTest>

#include <tuple>

using namespace Qt::StringLiterals;

// Registering these enums lets QTest::addColumn and QFETCH carry them as columns of the
// data-driven rows.
Q_DECLARE_METATYPE(SearchOperator)
Q_DECLARE_METATYPE(SearchCase)
Q_DECLARE_METATYPE(SqlDialect::Engine)
Q_DECLARE_METATYPE(QMetaType::Type)

namespace {

// Gives the text-only condition tests a PostgreSQL dialect without opening any database.
const SqlDialect &pg()
{
    return SqlDialect::of(SqlDialect::Engine::PostgreSQL);
}

// The quoted aliases become the column names of the inline view T, so searches and sorts name
// "Código", "Nome" or "Cidade" and never the table's own columns. The code sits at index 0, which
// is where codes() reads it.
const QString callerSql = u"SELECT ID_ENTIDADE AS \"Código\", NOME AS \"Nome\", CIDADE AS \"Cidade\" FROM VELOR_VEN.ENTIDADE"_s;

// The condition as a dialog builds it: over the caller's statement opened on the engine.
SearchStatement::Condition conditionOn(const QSqlDatabase &db, const QString &sql, const QString &column,
                                       SearchCase mode, SearchOperator op, const QString &word)
{
    // Builds a query over the wrapped statement and opens it, so the query-based overload of
    // condition works on an open result rather than being given the dialect and column type as the
    // text overload is.
    Query q(db);
    q.setSql(SearchStatement::wrap(sql));
    q.open();
    return SearchStatement::condition(q, column, mode, op, word);
}

QList<double> codes(Query &q)
{
    // Reads column 0 of each fetched row in the order the statement returned them, so the
    // comparisons also check sorting.
    QList<double> result;
    for (int row = 0; row < q.recordCount(); ++row)
        result.append(q.valueAt(row, 0).toDouble());
    return result;
}

} // namespace

// The statement builders of the search dialogs, as text and run on the engine.
class TestSearchStatement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs each slot once per row added in the _data function of the same name.
    void wrapLayout_data();
    void wrapLayout();
    void predicado_data();
    void predicado();
    void predicadoRejectsUnknownOperator();
    void columnExpression_data();
    void columnExpression();
    void conditionReplacesOnlyTheConditionLine();
    void conditionUsesTheLastMarkers();
    void conditionWithoutMarkersFails();
    void orderReplacesOnlyTheSort();
    void titleSort_data();
    void titleSort();
    void titleSortToggles();

    // On the database.
    void caseModesOnTheEngine_data();
    // Each engine test refills the tables through fillEntities, so no row depends on an earlier
    // test.
    void caseModesOnTheEngine();
    void typedTextIsData_data();
    void typedTextIsData();
    void numberColumnsCompareAsText();
    void decimalsAndDatesCompareInFixedFormats();
    void searchKeepsTheSort();

private:
    void fillEntities();
    // Reassigned by fillEntities and by the decimals test to a fresh database each time.
    QSqlDatabase m_db;
};

void TestSearchStatement::wrapLayout_data()
{
    QTest::addColumn<QString>("orderField");
    QTest::addColumn<QStringList>("tail");
    QTest::newRow("no order") << QString() << QStringList{};
    QTest::newRow("blank order") << u"   "_s << QStringList{};
    QTest::newRow("order trimmed") << u" Nome "_s << QStringList{u"ORDER BY \"Nome\""_s};
    QTest::newRow("quote doubled") << u"Na\"me"_s << QStringList{u"ORDER BY \"Na\"\"me\""_s};
}

// The expected layout is five fixed lines: the opening of the inline view, the caller's SQL, the
// alias T, the WHERE marker and the ORDER BY marker. One ORDER BY line follows only when the field
// is non-blank after trimming; for example, "Na\"me" gives ORDER BY "Na""me" with the quote
// doubled.
void TestSearchStatement::wrapLayout()
{
    QFETCH(QString, orderField);
    QFETCH(QStringList, tail);
    // The newline checks that the caller's statement stays one list element and is not split into
    // lines.
    const QString multiLine = u"SELECT 1 AS \"A\"\nFROM DUAL"_s;
    const QStringList expected = QStringList{u"SELECT * FROM ("_s, multiLine, u") T"_s, u"/* Clausula WHERE */"_s,
                                             u"/* Clausula ORDER BY */"_s}
                                 + tail;
    QCOMPARE(SearchStatement::wrap(multiLine, orderField), expected);
}

void TestSearchStatement::predicado_data()
{
    QTest::addColumn<QString>("operador");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("comparison");
    QTest::addColumn<QString>("bound");
    // Every operator puts only the placeholder :PESQUISA_VALOR into the comparison text, and the
    // typed word goes into the bound value.
    const QString like = u" LIKE :PESQUISA_VALOR"_s;
    // The value is trimmed at both ends but inner spaces stay: "  ab c " becomes "%ab c%".
    QTest::newRow("Contendo") << u"Contendo"_s << u"  ab c "_s << like << u"%ab c%"_s;
    QTest::newRow("Iniciado") << u"Iniciado"_s << u"ab"_s << like << u"ab%"_s;
    QTest::newRow("Finalizado") << u"Finalizado"_s << u"ab "_s << like << u"%ab"_s;
    // An empty word with Iniciado binds just "%", which LIKE matches against any non-null text.
    QTest::newRow("Iniciado empty") << u"Iniciado"_s << u""_s << like << u"%"_s;
    // The symbolic operators bind the trimmed word with no wildcards: " 12 " becomes "12".
    QTest::newRow("=") << u"="_s << u" 12 "_s << u" = :PESQUISA_VALOR"_s << u"12"_s;
    QTest::newRow("<") << u"<"_s << u"b"_s << u" < :PESQUISA_VALOR"_s << u"b"_s;
    QTest::newRow("<=") << u"<="_s << u"b"_s << u" <= :PESQUISA_VALOR"_s << u"b"_s;
    QTest::newRow(">") << u">"_s << u"b"_s << u" > :PESQUISA_VALOR"_s << u"b"_s;
    QTest::newRow(">=") << u">="_s << u"b"_s << u" >= :PESQUISA_VALOR"_s << u"b"_s;
    QTest::newRow("<>") << u"<>"_s << u"b"_s << u" <> :PESQUISA_VALOR"_s << u"b"_s;
    // Quotes and SQL text remain inside the bound value unchanged, and the comparison text is the
    // same as for any other word.
    QTest::newRow("quote is data") << u"Contendo"_s << u"D'ÁVILA"_s << like << u"%D'ÁVILA%"_s;
    QTest::newRow("sql is data") << u"="_s << u"x'; DROP TABLE t; --"_s << u" = :PESQUISA_VALOR"_s
                                 << u"x'; DROP TABLE t; --"_s;
}

void TestSearchStatement::predicado()
{
    QFETCH(QString, operador);
    QFETCH(QString, valor);
    QFETCH(QString, comparison);
    QFETCH(QString, bound);
    const SearchStatement::Predicate p = SearchStatement::predicado(operador, valor);
    QCOMPARE(p.comparison, comparison);
    QCOMPARE(p.value, bound);
}

void TestSearchStatement::predicadoRejectsUnknownOperator()
{
    // Only the listed operator names and symbols are accepted. A raw LIKE, or operator text
    // carrying SQL, throws Error instead of reaching the statement.
    QVERIFY_THROWS_EXCEPTION(Error, SearchStatement::predicado(u"LIKE"_s, u"x"_s));
    QVERIFY_THROWS_EXCEPTION(Error, SearchStatement::predicado(u"= 1 OR 1"_s, u"x"_s));
}

void TestSearchStatement::columnExpression_data()
{
    QTest::addColumn<SqlDialect::Engine>("engine");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QMetaType::Type>("type");
    QTest::addColumn<SearchCase>("mode");
    QTest::addColumn<SearchOperator>("op");
    QTest::addColumn<QString>("expression");
    // These rows show when PostgreSQL casts the column to VARCHAR(4000). It does so whenever UPPER
    // or LOWER is applied or the operator is a LIKE kind, even for a Double with Equal. Only
    // Identical with an ordering operator keeps the bare quoted column, as in the "identical <"
    // row.
    const auto pg = SqlDialect::Engine::PostgreSQL;
    const auto ora = SqlDialect::Engine::Oracle;
    QTest::newRow("upper like") << pg << u"Descrição"_s << QMetaType::QString << SearchCase::Upper
                                << SearchOperator::StartsWith << u"UPPER(CAST(\"Descrição\" AS VARCHAR(4000)))"_s;
    QTest::newRow("upper =") << pg << u"Código"_s << QMetaType::Double << SearchCase::Upper << SearchOperator::Equal
                             << u"UPPER(CAST(\"Código\" AS VARCHAR(4000)))"_s;
    QTest::newRow("lower like") << pg << u"Nome"_s << QMetaType::QString << SearchCase::Lower
                                << SearchOperator::Contains << u"LOWER(CAST(\"Nome\" AS VARCHAR(4000)))"_s;
    QTest::newRow("identical like") << pg << u"Nome"_s << QMetaType::QString << SearchCase::Identical
                                    << SearchOperator::EndsWith << u"CAST(\"Nome\" AS VARCHAR(4000))"_s;
    QTest::newRow("identical <") << pg << u"Código"_s << QMetaType::Double << SearchCase::Identical
                                 << SearchOperator::Less << u"\"Código\""_s;
    // A quote inside an alias is doubled inside the quoted identifier.
    QTest::newRow("quote in name") << pg << u"A\"B"_s << QMetaType::QString << SearchCase::Identical
                                   << SearchOperator::Equal << u"\"A\"\"B\""_s;
    // Oracle's own conversion follows the session's NLS settings: a number gets a decimal comma
    // and loses its leading zero, a date takes the session's format.
    QTest::newRow("oracle number") << ora << u"Peso"_s << QMetaType::Double << SearchCase::Upper
                                   << SearchOperator::Contains
                                   << u"UPPER(RTRIM(TO_CHAR(\"Peso\", 'FM99999999999999999990.999999999', "
                                      "'NLS_NUMERIC_CHARACTERS=''.,'''), '.'))"_s;
    // Dates on Oracle are rendered in one fixed year-month-day format, so typed text like
    // "2025-03" matches regardless of session settings.
    QTest::newRow("oracle date") << ora << u"Data"_s << QMetaType::QDateTime << SearchCase::Identical
                                 << SearchOperator::StartsWith << u"TO_CHAR(\"Data\", 'YYYY-MM-DD HH24:MI:SS')"_s;
    // Text columns on Oracle go through TO_CHAR rather than a cast, with the case function applied
    // around it.
    QTest::newRow("oracle text") << ora << u"Nome"_s << QMetaType::QString << SearchCase::Lower
                                 << SearchOperator::Contains << u"LOWER(TO_CHAR(\"Nome\"))"_s;
}

void TestSearchStatement::columnExpression()
{
    QFETCH(SqlDialect::Engine, engine);
    QFETCH(QString, column);
    QFETCH(QMetaType::Type, type);
    QFETCH(SearchCase, mode);
    QFETCH(SearchOperator, op);
    QFETCH(QString, expression);
    // Each engine picks its dialect through SqlDialect::of, and the expression must match the
    // expected text exactly.
    QCOMPARE(SearchStatement::columnExpression(SqlDialect::of(engine), column, type, mode, op), expression);
}

void TestSearchStatement::conditionReplacesOnlyTheConditionLine()
{
    QStringList lines = SearchStatement::wrap(callerSql, u"Nome"_s);
    // With Upper the bound value is folded too, so "jo" with StartsWith binds "JO%" and matches
    // the UPPER of the cast column.
    const auto first = SearchStatement::condition(pg(), u"Nome"_s, QMetaType::QString, SearchCase::Upper, SearchOperator::StartsWith, u"jo"_s);
    QCOMPARE(first.line, u"WHERE UPPER(CAST(\"Nome\" AS VARCHAR(4000))) LIKE :PESQUISA_VALOR"_s);
    QCOMPARE(first.value, u"JO%"_s);
    // The condition takes index 4, right after the WHERE marker, giving seven lines with the sort
    // line still last.
    lines = SearchStatement::withCondition(lines, first.line);
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines.at(3), SqlMarkers::where());
    QCOMPARE(lines.at(4), first.line);
    QCOMPARE(lines.at(5), SqlMarkers::orderBy());
    QCOMPARE(lines.at(6), u"ORDER BY \"Nome\""_s);

    // With Lower the word is folded to lower case: "Ab" binds "ab".
    const auto second = SearchStatement::condition(pg(), u"Cidade"_s, QMetaType::QString, SearchCase::Lower, SearchOperator::Equal, u"Ab"_s);
    QCOMPARE(second.value, u"ab"_s);
    // A second condition replaces index 4 rather than adding a line. The size stays 7, the first
    // three lines still equal a fresh wrap, and the sort line is untouched.
    lines = SearchStatement::withCondition(lines, second.line);
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines.at(4), second.line);
    QCOMPARE(lines.mid(0, 3), SearchStatement::wrap(callerSql).mid(0, 3));
    QCOMPARE(lines.at(6), u"ORDER BY \"Nome\""_s);
}

// The last occurrence of each marker is used. Those are the ones wrap appended, so the inner
// statement at index 1 keeps its own markers as written.
void TestSearchStatement::conditionUsesTheLastMarkers()
{
    // A caller's statement may carry markers of its own; they are inside the inline view.
    const QString inner = u"SELECT * FROM(SELECT 1 AS \"A\" FROM DUAL)\n/* Clausula WHERE */\n/* Clausula ORDER BY */"_s;
    const QStringList lines = SearchStatement::withCondition(SearchStatement::wrap(inner), u"WHERE 1 = 1"_s);
    QCOMPARE(lines.at(1), inner);
    QCOMPARE(lines.at(4), u"WHERE 1 = 1"_s);
    // Six lines, because wrap was given no order field and so no ORDER BY line follows the marker.
    QCOMPARE(lines.size(), 6);
}

void TestSearchStatement::conditionWithoutMarkersFails()
{
    // A list without the markers throws Error instead of getting a condition appended somewhere.
    QVERIFY_THROWS_EXCEPTION(Error, SearchStatement::withCondition({u"SELECT 1"_s}, u"WHERE 1 = 1"_s));
}

void TestSearchStatement::orderReplacesOnlyTheSort()
{
    // withOrder works on a list that already has a condition and leaves index 4 alone.
    QStringList lines = SearchStatement::withCondition(SearchStatement::wrap(callerSql), u"WHERE X"_s);
    lines = SearchStatement::withOrder(lines, u"Cidade"_s);
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines.at(4), u"WHERE X"_s);
    QCOMPARE(lines.at(6), u"ORDER BY \"Cidade\""_s);
    lines = SearchStatement::withOrder(lines, u"Có\"digo"_s);
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines.at(5), SqlMarkers::orderBy());
    QCOMPARE(lines.at(6), u"ORDER BY \"Có\"\"digo\""_s);
}

// TitleSortStatement works on one SQL string. It lowercases the WHERE keyword with a leading space
// and drops the first existing ORDER BY clause. It then appends a lowercase order by on the quoted
// field plus a direction comment, which the toggle reads back later.
void TestSearchStatement::titleSort_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no condition")
        << u"SELECT A, B FROM T"_s << u"B"_s << u"SELECT A, B FROM T order by \"B\" ASC /* ORDER ASC */"_s;
    // The trailing newline is dropped and "\nWHERE" becomes "\n where"; the condition text itself
    // is kept.
    QTest::newRow("condition kept")
        << u"SELECT A FROM T\nWHERE A LIKE :WordSearch\n"_s << u"A"_s
        << u"SELECT A FROM T\n where A LIKE :WordSearch order by \"A\" ASC /* ORDER ASC */"_s;
    // The replaced WHERE keeps the space before it and gains one more, giving two spaces; the old
    // ORDER BY B DESC is removed.
    QTest::newRow("old order replaced")
        << u"SELECT A FROM T WHERE A > 1 ORDER BY B DESC"_s << u"A"_s
        << u"SELECT A FROM T  where A > 1 order by \"A\" ASC /* ORDER ASC */"_s;
    QTest::newRow("order without condition")
        << u"SELECT A FROM T ORDER BY B"_s << u"A"_s << u"SELECT A FROM T  order by \"A\" ASC /* ORDER ASC */"_s;
    // When the existing order is already on that quoted column and has no direction comment, the
    // clause is removed and nothing is appended.
    QTest::newRow("already ordered by that column")
        << u"SELECT A FROM T ORDER BY \"A\""_s << u"A"_s << u"SELECT A FROM T "_s;
    // An ORDER BY inside OVER (...) before the WHERE is left in place; only the sort after the
    // condition is affected.
    QTest::newRow("window order before the condition")
        << u"SELECT ROW_NUMBER() OVER (ORDER BY A) N FROM T WHERE A > 1"_s << u"N"_s
        << u"SELECT ROW_NUMBER() OVER (ORDER BY A) N FROM T  where A > 1 order by \"N\" ASC /* ORDER ASC */"_s;
    QTest::newRow("quote in name doubled")
        << u"SELECT A AS \"x\"\"y\" FROM T"_s << u"x\"y"_s
        << u"SELECT A AS \"x\"\"y\" FROM T order by \"x\"\"y\" ASC /* ORDER ASC */"_s;
}

void TestSearchStatement::titleSort()
{
    QFETCH(QString, sql);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    QCOMPARE(TitleSortStatement::sorted(sql, field), expected);
}

void TestSearchStatement::titleSortToggles()
{
    // Sorting the same column again flips ASC to DESC and back, read from the direction comment of
    // the previous result. A different column always starts at ASC.
    const QString base = u"SELECT A, B FROM T WHERE A LIKE :WordSearch"_s;
    const QString once = TitleSortStatement::sorted(base, u"A"_s);
    QVERIFY(once.endsWith(u"order by \"A\" ASC /* ORDER ASC */"_s));
    const QString twice = TitleSortStatement::sorted(once, u"A"_s);
    QVERIFY2(twice.endsWith(u"order by \"A\" DESC /* ORDER DESC */"_s), qPrintable(twice));
    const QString thrice = TitleSortStatement::sorted(twice, u"A"_s);
    QVERIFY2(thrice.endsWith(u"order by \"A\" ASC /* ORDER ASC */"_s), qPrintable(thrice));
    const QString other = TitleSortStatement::sorted(twice, u"B"_s);
    QVERIFY2(other.endsWith(u"order by \"B\" ASC /* ORDER ASC */"_s), qPrintable(other));
    // Across all results the WHERE appears exactly once, lowercased, with the new order by
    // directly after the condition.
    for (const QString &s : {once, twice, thrice, other}) {
        QCOMPARE(s.count(u"where"_s, Qt::CaseInsensitive), 1);
        QVERIFY(s.contains(u"where A LIKE :WordSearch order by"_s));
    }
}

void TestSearchStatement::fillEntities()
{
    // Each call starts from a fresh database. m_db is replaced, so queries must be built after
    // this call.
    m_db = TestDatabase::fresh();
    // The rows mix upper, lower and accented names, a name with a doubled apostrophe, a NULL name,
    // a NULL city and a city holding SQL text. Id 12 makes text searches on "1" and "2" match two
    // codes each.
    const QStringList rows = {
        u"(1, 'JOSÉ DA SILVA', 'São Paulo')"_s, u"(2, 'josé pereira', 'Curitiba')"_s,
        u"(3, 'José Álvares', 'CAMPO GRANDE')"_s, u"(4, 'MARIA D''ÁVILA', 'Goiânia')"_s,
        u"(5, 'JOAO SOUZA', NULL)"_s,           u"(6, NULL, 'Natal')"_s,
        u"(12, 'ÇÃO', 'x''; DROP TABLE VELOR_VEN.ENTIDADE; --')"_s,
    };
    for (const QString &row : rows)
        TestDatabase::exec(u"INSERT INTO VELOR_VEN.ENTIDADE (ID_ENTIDADE, NOME, CIDADE) VALUES "_s + row);
}

void TestSearchStatement::caseModesOnTheEngine_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<SearchCase>("mode");
    QTest::addColumn<SearchOperator>("op");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QList<double>>("expected");
    // Upper folds both the column and the word, so "josé" also matches "JOSÉ DA SILVA" and "José
    // Álvares": codes 1, 2, 3.
    QTest::newRow("upper, lower-case accented word") << u"Nome"_s << SearchCase::Upper << SearchOperator::StartsWith
                                                     << u"josé"_s << QList<double>{1, 2, 3};
    QTest::newRow("upper, upper-case accented word") << u"Nome"_s << SearchCase::Upper << SearchOperator::StartsWith
                                                     << u"JOSÉ"_s << QList<double>{1, 2, 3};
    QTest::newRow("lower, upper-case word") << u"Nome"_s << SearchCase::Lower << SearchOperator::Contains
                                            << u"ÁLVARES"_s << QList<double>{3};
    QTest::newRow("lower, cedilla") << u"Nome"_s << SearchCase::Lower << SearchOperator::Equal << u"ção"_s
                                    << QList<double>{12};
    // Identical compares without folding, so "josé" matches only code 2 and "JOSÉ" only code 1.
    QTest::newRow("identical, exact") << u"Nome"_s << SearchCase::Identical << SearchOperator::StartsWith
                                      << u"josé"_s << QList<double>{2};
    QTest::newRow("identical, other case") << u"Nome"_s << SearchCase::Identical << SearchOperator::StartsWith
                                           << u"JOSÉ"_s << QList<double>{1};
    QTest::newRow("ends with, accented city") << u"Cidade"_s << SearchCase::Upper << SearchOperator::EndsWith
                                              << u"nia"_s << QList<double>{4};
    // An empty word binds "%", which matches every non-null city, so code 5 with a NULL city is
    // missing.
    QTest::newRow("empty word starts: not null only") << u"Cidade"_s << SearchCase::Upper
                                                      << SearchOperator::StartsWith << u""_s
                                                      << QList<double>{1, 2, 3, 4, 6, 12};
    // Three spaces trim to nothing, so Contains matches every non-null name and leaves out code 6.
    QTest::newRow("blank word trimmed") << u"Nome"_s << SearchCase::Upper << SearchOperator::Contains << u"   "_s
                                        << QList<double>{1, 2, 3, 4, 5, 12};
    // NotEqual drops the equal name, code 5, and also the NULL name, code 6, since a comparison
    // with NULL is not true.
    QTest::newRow("<> compares as text") << u"Nome"_s << SearchCase::Upper << SearchOperator::NotEqual
                                         << u"joao souza"_s << QList<double>{1, 2, 3, 4, 12};
}

void TestSearchStatement::caseModesOnTheEngine()
{
    QFETCH(QString, column);
    QFETCH(SearchCase, mode);
    QFETCH(SearchOperator, op);
    QFETCH(QString, word);
    QFETCH(QList<double>, expected);
    fillEntities();
    Query q(m_db);
    const auto condition = conditionOn(m_db, callerSql, column, mode, op, word);
    // Sorting by "Código" makes the codes come back ascending, so the expected lists can be
    // compared in order.
    QStringList lines = SearchStatement::withCondition(SearchStatement::wrap(callerSql, u"Código"_s), condition.line);
    q.setSql(lines);
    // The value is bound under the name the condition line uses; opening without binding it would
    // leave the placeholder unset.
    q.setParam(SearchStatement::parameterName(), condition.value);
    q.open();
    QCOMPARE(codes(q), expected);
}

void TestSearchStatement::typedTextIsData_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<SearchOperator>("op");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QList<double>>("expected");
    // The word is only ever bound, so quotes and SQL in it are compared as plain text.
    QTest::newRow("quote inside a name") << u"Nome"_s << SearchOperator::Contains << u"D'Á"_s << QList<double>{4};
    // A lone apostrophe matches the one name containing it, code 4.
    QTest::newRow("lone quote") << u"Nome"_s << SearchOperator::Contains << u"'"_s << QList<double>{4};
    QTest::newRow("injection finds nothing") << u"Nome"_s << SearchOperator::Equal << u"x' OR '1'='1"_s
                                             << QList<double>{};
    QTest::newRow("statement text is a value") << u"Cidade"_s << SearchOperator::Equal
                                               << u"x'; DROP TABLE VELOR_VEN.ENTIDADE; --"_s << QList<double>{12};
    // A comment and a colon in the word create no new parameter, and no name contains them.
    QTest::newRow("comment and colon") << u"Nome"_s << SearchOperator::Contains << u"/* :X */ --"_s
                                       << QList<double>{};
}

void TestSearchStatement::typedTextIsData()
{
    QFETCH(QString, column);
    QFETCH(SearchOperator, op);
    QFETCH(QString, word);
    QFETCH(QList<double>, expected);
    fillEntities();
    Query q(m_db);
    const auto condition = conditionOn(m_db, callerSql, column, SearchCase::Upper, op, word);
    // The folded, trimmed word must not appear in the condition line, which shows it travels only
    // as the bound value.
    QVERIFY(!condition.line.contains(word.trimmed().toUpper()));
    q.setSql(SearchStatement::withCondition(SearchStatement::wrap(callerSql, u"Código"_s), condition.line));
    q.setParam(SearchStatement::parameterName(), condition.value);
    q.open();
    QCOMPARE(codes(q), expected);
    // All seven inserted rows must still be there after running the search.
    QCOMPARE(SqlStatement::scalar(m_db, u"SELECT COUNT(*) FROM VELOR_VEN.ENTIDADE"_s).toInt(), 7);
}

void TestSearchStatement::numberColumnsCompareAsText()
{
    // Oracle turns numbers into text for UPPER and LIKE by itself; the other engines need it said.
    fillEntities();
    Query q(m_db);
    // The first three cases compare text: StartsWith "1" gives 1 and 12, EndsWith "2" gives 2 and
    // 12, and Equal "12" gives only 12. The Greater case uses Identical, so the column stays a
    // bare number and compares numerically: 5, 6 and 12 exceed 4.
    for (const auto &[mode, op, word, expected] :
         {std::tuple{SearchCase::Upper, SearchOperator::StartsWith, u"1"_s, QList<double>{1, 12}},
          std::tuple{SearchCase::Identical, SearchOperator::EndsWith, u"2"_s, QList<double>{2, 12}},
          std::tuple{SearchCase::Identical, SearchOperator::Equal, u"12"_s, QList<double>{12}},
          std::tuple{SearchCase::Identical, SearchOperator::Greater, u"4"_s, QList<double>{5, 6, 12}}}) {
        const auto condition = conditionOn(m_db, callerSql, u"Código"_s, mode, op, word);
        q.setSql(SearchStatement::withCondition(SearchStatement::wrap(callerSql, u"Código"_s), condition.line));
        q.setParam(SearchStatement::parameterName(), condition.value);
        q.open();
        QCOMPARE(codes(q), expected);
    }
}

void TestSearchStatement::decimalsAndDatesCompareInFixedFormats()
{
    // A decimal keeps its point and its leading zero, a date reads yyyy-mm-dd, on every engine
    // and whatever the session's conventions (Oracle's own conversion follows them).
    m_db = TestDatabase::fresh();
    TestDatabase::exec(u"INSERT INTO VELOR_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, CODIGO_EMPRESA, "
                       "ID_ESPECIE_GADO, DESCRICAO, PESO_INICIAL, PESO_FINAL, ATIVO) VALUES "
                       "(1, 1, 1, 'A', 0.5, 180.1, 1), (2, 1, 1, 'B', 180.101, 200.11, 1), (3, 1, 1, 'C', 7, 8, 1)"_s);
    TestDatabase::exec(u"INSERT INTO VELOR_PEC.LOTE_ABATE (ID_LOTE_ABATE, SEQUENCIA, DATA) VALUES "
                       "(1, 1, '2025-03-14 00:00:00'), (2, 2, '2025-04-01 00:00:00'), (3, 3, '2024-03-14 00:00:00')"_s);
    const QString classes = u"SELECT ID_CLASSIFICACAO_PESAGEM AS \"Código\", PESO_INICIAL AS \"De\", "
                            "PESO_FINAL AS \"Até\" FROM VELOR_PEC.CLASSIFICACAO_PESAGEM"_s;
    const QString lots = u"SELECT ID_LOTE_ABATE AS \"Código\", DATA AS \"Data\" FROM VELOR_PEC.LOTE_ABATE"_s;
    Query q(m_db);
    // "0.1" is contained in both 180.1 and 200.11, giving codes 1 and 2, while ".11" is only in
    // 200.11. "-03-14" matches both 14 March dates, codes 1 and 3.
    for (const auto &[sql, column, op, word, expected] :
         {std::tuple{classes, u"De"_s, SearchOperator::StartsWith, u"0.5"_s, QList<double>{1}},
          std::tuple{classes, u"Até"_s, SearchOperator::Contains, u"0.1"_s, QList<double>{1, 2}},
          std::tuple{classes, u"Até"_s, SearchOperator::Contains, u".11"_s, QList<double>{2}},
          std::tuple{lots, u"Data"_s, SearchOperator::StartsWith, u"2025-03"_s, QList<double>{1}},
          std::tuple{lots, u"Data"_s, SearchOperator::Contains, u"-03-14"_s, QList<double>{1, 3}}}) {
        const auto condition = conditionOn(m_db, sql, column, SearchCase::Upper, op, word);
        q.setSql(SearchStatement::withCondition(SearchStatement::wrap(sql, u"Código"_s), condition.line));
        q.setParam(SearchStatement::parameterName(), condition.value);
        q.open();
        QCOMPARE(codes(q), expected);
    }
}

void TestSearchStatement::searchKeepsTheSort()
{
    fillEntities();
    Query q(m_db);
    // withOrder is applied before withCondition here, and the sort on "Cidade" must survive the
    // condition being added.
    QStringList lines = SearchStatement::withOrder(SearchStatement::wrap(callerSql), u"Cidade"_s);
    // Upper Contains "j" binds "%J%" and matches names 1, 2, 3 and JOAO SOUZA, code 5.
    const auto condition = conditionOn(m_db, callerSql, u"Nome"_s, SearchCase::Upper, SearchOperator::Contains, u"j"_s);
    lines = SearchStatement::withCondition(lines, condition.line);
    q.setSql(lines);
    q.setParam(SearchStatement::parameterName(), condition.value);
    q.open();
    // Cities: CAMPO GRANDE (3), Curitiba (2), São Paulo (1), NULL (5) sorts per engine.
    QList<double> withCity = codes(q);
    // Code 5 has a NULL city, whose place in the sort differs per engine, so it is removed before
    // the order is compared. recordCount still confirms four rows came back.
    withCity.removeAll(5);
    QCOMPARE(withCity, (QList<double>{3, 2, 1}));
    QCOMPARE(q.recordCount(), 4);
}

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this file.
QTEST_GUILESS_MAIN(TestSearchStatement)
#include "tst_searchstatement.moc"
