// SQL text that the data-set layer produces without a database: parameter parsing, the dialects'
// spellings, identifier checks and display masks.
#include "platform/Errors.h"
#include "platform/db/DisplayFormat.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlIdentifier.h"
#include "platform/db/SqlStatement.h"

#include <QtTest>

// Nothing here connects to a database; each dialect is taken by its engine value.
class TstSqlText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("positional");
        QTest::addColumn<QStringList>("names");
        // Each named parameter becomes a ? in order of appearance, and its name is kept as
        // written.
        QTest::newRow("plain") << "SELECT * FROM T WHERE A = :A AND B = :b_2"
                               << "SELECT * FROM T WHERE A = ? AND B = ?" << QStringList{"A", "b_2"};
        // Repeated names keep one ? each, whatever their case. Only parameterNames folds them
        // together.
        QTest::newRow("repeated") << "SELECT :x, :X" << "SELECT ?, ?" << QStringList{"x", "X"};
        QTest::newRow("in literal") << "SELECT ':no' || :yes FROM DUAL" << "SELECT ':no' || ? FROM DUAL"
                                    << QStringList{"yes"};
        // A doubled quote stays inside the literal, so ":no" after it is not a parameter.
        QTest::newRow("doubled quote") << "SELECT 'it''s :no', :p" << "SELECT 'it''s :no', ?" << QStringList{"p"};
        QTest::newRow("comment markers") << "SELECT 1\n/* Clausula WHERE :no */\n-- :none\nWHERE a=:a"
                                         << "SELECT 1\n/* Clausula WHERE :no */\n-- :none\nWHERE a=?"
                                         << QStringList{"a"};
        // A :: cast and a PL/SQL := assignment are not read as parameters.
        QTest::newRow("postgres cast") << "SELECT :v::numeric" << "SELECT ?::numeric" << QStringList{"v"};
        QTest::newRow("plsql assignment") << "BEGIN x := :v; END;" << "BEGIN x := ?; END;" << QStringList{"v"};
        QTest::newRow("quoted name") << "SELECT a \":x\" FROM t" << "SELECT a \":x\" FROM t" << QStringList{};
        // Digits inside a name and the OLD_ prefix stay part of the parameter name.
        QTest::newRow("old values") << "UPDATE t SET p = :PESO1 WHERE id = :OLD_ID"
                                    << "UPDATE t SET p = ? WHERE id = ?" << QStringList{"PESO1", "OLD_ID"};
    }
    void parse()
    {
        QFETCH(QString, sql);
        QFETCH(QString, positional);
        QFETCH(QStringList, names);
        const SqlStatement::Parsed p = SqlStatement::parse(sql);
        QCOMPARE(p.sql, positional);
        QCOMPARE(p.paramNames, names);
    }

    void parameterNamesAreDistinctWithoutRegardToCase()
    {
        // Duplicates are dropped without regard to case, keeping the first spelling, so "a" stands
        // for both :a and :A.
        QCOMPARE(SqlStatement::parameterNames("SELECT :a, :A, :b"), (QStringList{"a", "b"}));
    }

    void emptyStatements()
    {
        // A statement that holds only comments and whitespace counts as empty.
        QVERIFY(SqlStatement::isEmptyStatement("/* inserido para permitir alterar */"));
        QVERIFY(SqlStatement::isEmptyStatement("  \n-- nothing\n"));
        QVERIFY(!SqlStatement::isEmptyStatement("/* x */ DELETE FROM t"));
    }

    void identifiers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        // Surrounding blanks are accepted; checked returns the name trimmed.
        QTest::newRow("qualified") << " VELOR_PEC.SQ_CARCACA_PESAGEM " << true;
        QTest::newRow("three parts") << "velor_pec.pkg_lote_abate.encerrar_pesagem" << true;
        QTest::newRow("dollar and hash") << "A$B#C" << true;
        QTest::newRow("injection") << "SQ_X FROM DUAL; DROP TABLE T" << false;
        QTest::newRow("quote") << "T'X" << false;
        QTest::newRow("leading digit") << "1ABC" << false;
        QTest::newRow("empty") << "" << false;
        // At most three dotted parts are accepted.
        QTest::newRow("four parts") << "a.b.c.d" << false;
    }
    void identifiers()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(SqlIdentifier::isValid(name), valid);
        if (valid)
            QCOMPARE(SqlIdentifier::checked(name), name.trimmed());
        else
            QVERIFY_THROWS_EXCEPTION(Error, SqlIdentifier::checked(name));
    }

    void oracleText()
    {
        const SqlDialect &o = SqlDialect::of(SqlDialect::Engine::Oracle);
        // The name is trimmed. One value needs no CONNECT BY; five add CONNECT BY LEVEL <= 5,
        // which yields five rows.
        QCOMPARE(o.nextValuesSql(" VELOR_PEC.SQ_CARCACA_PESAGEM ", 1),
                 QString("SELECT VELOR_PEC.SQ_CARCACA_PESAGEM.NEXTVAL SEQUENCIAL FROM DUAL"));
        QCOMPARE(o.nextValuesSql("VELOR_PEC.SQ_CARCACA_PESAGEM", 5),
                 QString("SELECT VELOR_PEC.SQ_CARCACA_PESAGEM.NEXTVAL SEQUENCIAL FROM DUAL CONNECT BY LEVEL <= 5"));
        // The day is zero-padded: 5 December gives 05/12/2026.
        QCOMPARE(o.dateLiteral(QDate(2026, 12, 5)), QString("TO_DATE('05/12/2026','DD/MM/YYYY')"));
        QCOMPARE(o.serverNow(), QString("SYSDATE"));
        QCOMPARE(o.databaseUser(), QString("USER"));
        // The routine name comes back in lower case.
        QCOMPARE(o.functionCall("VELOR.PKG_VELOR.GET_EMPRESA"), QString("velor.pkg_velor.get_empresa"));
        QCOMPARE(o.procedureCall("velor_pec.pkg_lote_abate.encerrar_pesagem", {":lote", ":empresa"}),
                 QString("BEGIN velor_pec.pkg_lote_abate.encerrar_pesagem(:lote,:empresa); END;"));
        QVERIFY_THROWS_EXCEPTION(Error, o.nextValuesSql("SQ; DROP TABLE X", 1));
    }

    void routineSpellings_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("procedure");
        // PostgreSQL keeps the schema and joins package and routine with a double underscore.
        // SQLite joins every part that way. Both call a procedure through SELECT.
        QTest::newRow("postgres") << int(SqlDialect::Engine::PostgreSQL) << "velor.pkg_erro__mensagem_erro(:1)"
                                  << "SELECT velor.permissao_empresa(:e)";
        QTest::newRow("sqlite") << int(SqlDialect::Engine::SQLite) << "velor__pkg_erro__mensagem_erro(:1)"
                                << "SELECT velor__permissao_empresa(:e)";
    }
    void routineSpellings()
    {
        QFETCH(int, engine);
        QFETCH(QString, function);
        QFETCH(QString, procedure);
        const SqlDialect &d = SqlDialect::of(SqlDialect::Engine(engine));
        QCOMPARE(d.functionCall("velor.pkg_erro.mensagem_erro", {":1"}), function);
        QCOMPARE(d.procedureCall("VELOR.PERMISSAO_EMPRESA", {":e"}), procedure);
        // With no arguments, the call still ends in empty parentheses.
        QVERIFY(d.functionCall("velor.pkg_velor.get_NO_INSERT").endsWith("()"));
    }

    void displayMasks_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("text");
        // In the Brazilian locale, '.' groups thousands and ',' marks the decimals.
        QTest::newRow("weight") << 1234567.5 << "##,###,##0.00" << "1.234.567,50";
        QTest::newRow("small") << 0.5 << "##,###,##0.00" << "0,50";
        QTest::newRow("zero") << 0.0 << "##,###,##0.00" << "0,00";
        // −1234.456 rounds to two places as −1234,46.
        QTest::newRow("negative") << -1234.456 << "##,###,##0.00" << "-1.234,46";
        QTest::newRow("number padded") << 7.0 << "000" << "007";
        // Zeros in the mask set a minimum width only, so a longer number is not cut.
        QTest::newRow("number wider") << 1234.0 << "000" << "1234";
        // 2.5 rounds up to 3, which is padded to 003.
        QTest::newRow("rounds") << 2.5 << "000" << "003";
    }
    void displayMasks()
    {
        QFETCH(double, value);
        QFETCH(QString, mask);
        QFETCH(QString, text);
        // The default locale is set for the formatting and put back to C after the check.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        QCOMPARE(DisplayFormat::format(value, mask), text);
        QLocale::setDefault(QLocale::c());
    }
};

// The same macro runs these slots without a GUI application.
QTEST_GUILESS_MAIN(TstSqlText)
#include "tst_sqltext.moc"
