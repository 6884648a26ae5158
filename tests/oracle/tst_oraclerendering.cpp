#include "carcass/common/CarcacaPesagemQueries.h"
#include "carcass/window/WeightClassLookup.h"
#include "forms/FilterStatement.h"
#include "platform/db/DataSet.h"
#include "platform/db/OracleRendering.h"
#include "platform/db/SqlDialect.h"
#include "platform/Decimal.h"

#include <QRegularExpression>
#include <QtTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Render = std::function<QString(const SqlDialect &)>;

const SqlDialect &oracle()
{
    return SqlDialect::of(SqlDialect::Engine::Oracle);
}

// What the engine itself reads of a text rendered beside Oracle: its own text, the comments
// carrying Oracle's fragments skipped.
QString withoutOracleFragments(QString sql)
{
    static const QRegularExpression marks(u"/\\*ora\\{[A-Za-z0-9_=-]*\\.[0-9]+\\*/|/\\*\\}ora\\*/"_s);
    return sql.remove(marks);
}

} // namespace

Q_DECLARE_METATYPE(Render)

// The statements the tests send on SQLite and PostgreSQL, written down as Oracle would receive
// them, and the Oracle texts the dialect gives where Oracle behaves differently.
class TestOracleRendering : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void besideAnotherEngine_data();
    void besideAnotherEngine();
    void aDamagedMarkIsNoOracleText();
    void lockWaitInWholeSeconds();
    void patternTextOfNumbersAndDates();
    void auditRowCommitsOnItsOwn();
    void dayRangeOfALot();
    void weightsKeepTheirValueInANumberColumn();
    void weightsOnClassBoundsCompareAsDecimals();
};

void TestOracleRendering::besideAnotherEngine_data()
{
    QTest::addColumn<int>("engine");
    QTest::addColumn<Render>("render");
    const QDate day(2026, 12, 5);
    const QList<std::pair<const char *, Render>> texts = {
        {"server time", [](const SqlDialect &d) { return u"SELECT "_s + d.serverNow() + u" AS DATA FROM DUAL"_s; }},
        {"date literal", [day](const SqlDialect &d) { return u"WHERE L.DATA >= "_s + d.dateLiteral(day); }},
        {"routine with a fragment as argument",
         [](const SqlDialect &d) {
             return u"SELECT "_s + d.functionCall(u"velor.pkg_velor.get_no_insert"_s, {d.databaseUser(), u":x"_s})
                    + u" FROM DUAL"_s;
         }},
        {"procedure", [](const SqlDialect &d) { return d.procedureCall(u"velor_pec.pkg_lote_abate.encerrar_pesagem"_s, {u":lote"_s}); }},
        {"sequence, five values", [](const SqlDialect &d) { return d.nextValuesSql(u"VELOR_PEC.SQ_CARCACA_PESAGEM"_s, 5); }},
        {"row lock, bounded",
         [](const SqlDialect &d) { return u"SELECT X FROM T WHERE ID = :id"_s + d.rowLockClause(std::chrono::milliseconds(4500)); }},
        {"lock wait of the session", [](const SqlDialect &d) { return d.lockWaitStatement(std::chrono::seconds(5)); }},
        {"write lock", [](const SqlDialect &d) { return d.writeLockStatement(u"VELOR_PEC.LOTE_ABATE"_s); }},
        {"pattern text", [](const SqlDialect &d) { return d.patternText(u"\"PESO1\""_s, QMetaType::Double) + u" LIKE :v"_s; }},
        {"savepoint end", [](const SqlDialect &d) { return d.releaseSavepoint(u"velor_audit"_s); }},
        {"decimal parameter", [](const SqlDialect &d) { return d.decimalParameter(u"PESO"_s, 3) + u" BETWEEN A AND B"_s; }},
    };
    for (const int engine : {int(SqlDialect::Engine::SQLite), int(SqlDialect::Engine::PostgreSQL)}) {
        for (const auto &[name, render] : texts)
            QTest::addRow("%s, %s", engine == int(SqlDialect::Engine::SQLite) ? "sqlite" : "postgres", name)
                << engine << render;
    }
}

void TestOracleRendering::besideAnotherEngine()
{
    QFETCH(int, engine);
    QFETCH(Render, render);
    const SqlDialect &real = SqlDialect::of(SqlDialect::Engine(engine));
    const SqlDialect &beside = OracleRendering::beside(real);
    QCOMPARE(beside.engine(), real.engine());
    const QString sent = render(beside);
    // The engine of the run receives its own text; the gate reads Oracle's.
    QCOMPARE(withoutOracleFragments(sent), render(real));
    // The drivers take a colon anywhere, comments too, for a parameter.
    QCOMPARE(sent.count(u':'), render(real).count(u':'));
    QCOMPARE(OracleRendering::resolve(sent), render(oracle()));
}

void TestOracleRendering::aDamagedMarkIsNoOracleText()
{
    const SqlDialect &beside = OracleRendering::beside(SqlDialect::of(SqlDialect::Engine::SQLite));
    const QString sent = u"SELECT "_s + beside.serverNow() + u" FROM DUAL"_s;
    // A text changed after the dialect gave it (cut, or its case changed) must not pass for
    // Oracle's: the gate refuses what does not resolve.
    for (const QString &damaged : {sent.left(sent.indexOf(u"/*}ora*/"_s)), sent.toUpper(), sent.toLower()})
        QVERIFY2(OracleRendering::resolve(damaged).startsWith(u"UNRESOLVED"_s), qPrintable(damaged));
}

void TestOracleRendering::lockWaitInWholeSeconds()
{
    // Oracle waits whole seconds: part of one is the next one, never no wait at all (WAIT 0).
    QCOMPARE(oracle().rowLockClause(std::chrono::milliseconds(5000)), u" FOR UPDATE WAIT 5"_s);
    QCOMPARE(oracle().rowLockClause(std::chrono::milliseconds(500)), u" FOR UPDATE WAIT 1"_s);
    QCOMPARE(oracle().rowLockClause(std::chrono::milliseconds(1001)), u" FOR UPDATE WAIT 2"_s);
}

void TestOracleRendering::patternTextOfNumbersAndDates()
{
    // A plain cast would follow the session's NLS settings (a decimal comma, the ERP's date
    // format) and write ".5" for 0.5; the other engines write "0.5" and "2026-12-05 00:00:00".
    DataSet fields;
    fields.addField(u"NOME"_s, QMetaType::QString);
    fields.addField(u"PESO1"_s, QMetaType::Double);
    fields.addField(u"DATA_BAIXA"_s, QMetaType::QDateTime);
    FilterStatement s({u"SELECT * FROM T"_s, u"/* Clausula WHERE */"_s}, fields, oracle());
    s.add({u"E"_s, u"NOME"_s, u"INICIADO"_s, u"Bo"_s, {}});
    s.add({u"E"_s, u"PESO1"_s, u"CONTENDO"_s, u"0.5"_s, {}});
    s.add({u"E"_s, u"DATA_BAIXA"_s, u"FINALIZADO"_s, u"12-05 00:00:00"_s, {}});
    const QStringList expected{
        u"SELECT * FROM T"_s,
        u"/* Clausula WHERE */"_s,
        u"WHERE "_s,
        u"  \"NOME\" LIKE :FILTRO_VALOR_1"_s,
        u"AND  RTRIM(TO_CHAR(\"PESO1\", 'FM99999999999999999990.999999999', 'NLS_NUMERIC_CHARACTERS=''.,'''), '.')"
        " LIKE :FILTRO_VALOR_2"_s,
        u"AND  TO_CHAR(\"DATA_BAIXA\", 'YYYY-MM-DD HH24:MI:SS') LIKE :FILTRO_VALOR_3"_s,
    };
    QCOMPARE(s.lines(), expected);
    QCOMPARE(s.values().value(u"FILTRO_VALOR_2"_s), QVariant(u"%0.5%"_s));
}

void TestOracleRendering::auditRowCommitsOnItsOwn()
{
    const QString insert = u"INSERT INTO VELOR.LOG_VELOR (USUARIO, DATA) VALUES (USER, SYSDATE)"_s;
    // A COMMIT in a plain block would also commit the caller's open transaction; the pragma
    // keeps the block's own, and a failing insert is dropped without an error.
    QCOMPARE(oracle().autonomousStatement(insert),
             u"DECLARE PRAGMA AUTONOMOUS_TRANSACTION; BEGIN "_s + insert
                 + u"; COMMIT; EXCEPTION WHEN OTHERS THEN ROLLBACK; END;"_s);
    // Oracle has no statement that ends a savepoint; the others guard the insert with one.
    QVERIFY(oracle().releaseSavepoint(u"velor_audit"_s).isEmpty());
    for (const auto engine : {SqlDialect::Engine::SQLite, SqlDialect::Engine::PostgreSQL}) {
        QVERIFY(SqlDialect::of(engine).autonomousStatement(insert).isEmpty());
        QCOMPARE(SqlDialect::of(engine).releaseSavepoint(u"velor_audit"_s), u"RELEASE SAVEPOINT velor_audit"_s);
    }
}

void TestOracleRendering::dayRangeOfALot()
{
    // A DATE holds a time of day: the lots of a day are those from its midnight to the next.
    const QString sql = CarcacaPesagemQueries::lotSearch(oracle(), QDate(2026, 12, 31), 1);
    QVERIFY2(sql.contains(u"WHERE L.DATA >= TO_DATE('31/12/2026','DD/MM/YYYY') "
                          "AND L.DATA < TO_DATE('01/01/2027','DD/MM/YYYY')"_s),
             qPrintable(sql));
}

void TestOracleRendering::weightsKeepTheirValueInANumberColumn()
{
    // A weight is bound as the double nearest to its Decimal. Oracle turns the binary double
    // into a NUMBER and rounds it half away from zero to the column's scale (NUMBER(12,3)):
    // whether it reads the double's 17 significant digits or its exact binary value, the
    // result must be the Decimal itself, from grams to the column's largest values.
    // The first weight that does not come back, with the digits Oracle would have read.
    const auto firstChanged = [](qint64 from, qint64 to) -> QString {
        for (qint64 units = from; units <= to; ++units) {
            const Decimal weight = Decimal::fromUnits(units, 3);
            const QVariant bound = weight.toVariant();
            if (bound.typeId() != QMetaType::Double)
                return weight.toString() + u" is not bound as a number"_s;
            for (const QString &digits : {QString::number(bound.toDouble(), 'g', 17),
                                          QString::number(bound.toDouble(), 'f', 40)}) {
                const std::optional<Decimal> stored = Decimal::fromString(digits, 3);
                if (!stored || *stored != weight)
                    return weight.toString() + u" bound as "_s + digits;
            }
        }
        return {};
    };
    QCOMPARE(firstChanged(-10'000, 300'000), QString());
    QCOMPARE(firstChanged(999'999'999'999 - 50'000, 999'999'999'999), QString());
}

void TestOracleRendering::weightsOnClassBoundsCompareAsDecimals()
{
    // A bound double meets a NUMBER column as a binary double on Oracle (180.1 is
    // 180.0999999999999943 there): the weight goes as its digits, read with a fixed decimal point.
    const QString sql = WeightClassLookup::sql(oracle()).join(u'\n');
    QVERIFY2(sql.contains(u"AND TO_NUMBER(:PESO, '99999999999999990D999', 'NLS_NUMERIC_CHARACTERS=''.,''') "
                          "BETWEEN CL.PESO_INICIAL AND CL.PESO_FINAL"_s),
             qPrintable(sql));
    for (const auto &[digits, bound] : {std::pair{"180.1", "180.100"}, {"180.001", "180.001"}, {"200.11", "200.110"}}) {
        const Decimal weight = *Decimal::fromString(QString::fromLatin1(digits), 3);
        QCOMPARE(SqlDialect::decimalValue(weight), QVariant(QString::fromLatin1(bound)));
    }
}

QTEST_MAIN(TestOracleRendering)
#include "tst_oraclerendering.moc"
