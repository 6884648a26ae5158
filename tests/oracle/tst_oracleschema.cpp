// The Oracle DDL of the stand-in's tables follows the tables the tests run on, and the bind-shape
// check that holds every bound value against it tells each kind of misfit.
#include "BindShapeCheck.h"
#include "OracleSchema.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

QString read(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened ends the whole run through qFatal, so no comparison below ever
    // runs against an empty script; the bytes are decoded as UTF-8.
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return QString::fromUtf8(f.readAll());
}

// The stand-in's column type (PostgreSQL's spelling) as the ERP's Oracle declares it.
QString oracleTypeOf(const QString &standIn)
{
    // Anchored at both ends, so only a whole type matches: "varchar(60)" becomes "VARCHAR2(60)".
    static const QRegularExpression varchar(u"^varchar\\((\\d+)\\)$"_s);
    // Precision and an optional scale carry over unchanged, so "numeric(12,3)" becomes
    // "NUMBER(12,3)". The caller strips spaces first, so "numeric(12, 3)" maps the same way.
    static const QRegularExpression numeric(u"^numeric\\((\\d+(?:,\\d+)?)\\)$"_s);
    if (const auto m = varchar.match(standIn); m.hasMatch())
        return u"VARCHAR2(%1)"_s.arg(m.captured(1));
    if (const auto m = numeric.match(standIn); m.hasMatch())
        return u"NUMBER(%1)"_s.arg(m.captured(1));
    static const QHash<QString, QString> plain = {{u"bigint"_s, u"NUMBER(18)"_s}, {u"integer"_s, u"NUMBER(10)"_s},
                                                  {u"numeric"_s, u"NUMBER"_s},     {u"timestamp(0)"_s, u"DATE"_s},
                                                  {u"text"_s, u"CLOB"_s},          {u"bytea"_s, u"BLOB"_s}};
    // An unknown type yields a message in place of a type. It then appears inside the QCOMPARE
    // diff of followsTheStandIn instead of being dropped.
    return plain.value(standIn, u"no Oracle type for "_s + standIn);
}

// Table -> "COLUMN TYPE" lines of the stand-in's script, in order.
QList<std::pair<QString, QStringList>> standInTables(const QString &script)
{
    QList<std::pair<QString, QStringList>> tables;
    // The lazy body stops at the first newline followed by ");", so each table ends at its own
    // closing line. DotMatchesEverythingOption lets that body span many lines.
    static const QRegularExpression table(u"CREATE TABLE ([A-Z_][A-Z0-9_.]*) \\((.*?)\\n\\);"_s,
                                          QRegularExpression::DotMatchesEverythingOption);
    // A line counts as a column only if it starts with an upper-case name followed by a lower-case
    // type, with an optional parenthesised size. Blank lines and most constraint lines fail this
    // match.
    static const QRegularExpression column(u"^([A-Z_][A-Z0-9_]*) ([a-z]+(?:\\([0-9, ]+\\))?)"_s);
    auto it = table.globalMatch(script);
    while (it.hasNext()) {
        const auto t = it.next();
        QStringList columns;
        for (const QString &line : t.captured(2).split(u'\n')) {
            const auto c = column.match(line.trimmed());
            // A line starting with PRIMARY could still fit the pattern, so it is excluded here.
            if (c.hasMatch() && c.captured(1) != u"PRIMARY"_s)
                columns.append(c.captured(1) + u' ' + oracleTypeOf(c.captured(2).remove(u' ')));
        }
        tables.append({t.captured(1), columns});
    }
    return tables;
}

} // namespace

class TestOracleSchema : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsTheStandIn();
    void bindShapes_data();
    void bindShapes();
};

void TestOracleSchema::followsTheStandIn()
{
    const auto standIn = standInTables(read(QStringLiteral(VELOR_STAND_IN_TABLES_FILE)));
    const OracleSchema oracle = OracleSchema::parse(read(QStringLiteral(VELOR_ORACLE_SCHEMA_FILE)));
    // More than 40 tables are required, so a script the pattern fails to split cannot pass with
    // nothing compared.
    QVERIFY(standIn.size() > 40);
    QStringList standInNames;
    for (const auto &[name, columns] : standIn) {
        standInNames.append(name);
        QStringList declared;
        for (const OracleSchema::Column &c : oracle.columns(name))
            declared.append(c.name + u' ' + c.type);
        // The table name prefixes both sides, so a failing compare names the table. Column order
        // counts as well as names and types.
        QCOMPARE(name + u": "_s + declared.join(u", "_s), name + u": "_s + columns.join(u", "_s));
    }
    // Beyond each table's columns, both scripts must list the same tables in the same order.
    QCOMPARE(oracle.tables(), standInNames);
    // The imported file's text is a large object there.
    QCOMPARE(oracle.column(u"VELOR_PEC.LOTE_ABATE_ARQUIVO"_s, u"ARQUIVO"_s)->kind, OracleSchema::Column::Kind::Clob);
}

void TestOracleSchema::bindShapes_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<bool>("datesAsText");
    QTest::addColumn<QString>("problem"); // "" when all fit

    // The second placeholder is a weight compared against the class bounds.
    const QString classes = u"SELECT CL.DESCRICAO FROM VELOR_PEC.CLASSIFICACAO_PESAGEM CL WHERE CL.ID_ESPECIE_GADO = ? "
                            "AND ? BETWEEN CL.PESO_INICIAL AND CL.PESO_FINAL"_s;
    // A double with decimals in a comparison is reported as compared. The same weight as the text
    // "180.100" passes, and so does 180.1 being written by the UPDATE in the next rows.
    QTest::newRow("a double with decimals in a condition")
        << classes << QVariantList{1.0, 180.1} << false << u"placeholder 2: the double 180.09999999999999 is compared"_s;
    QTest::newRow("whole doubles and a decimal as text")
        << classes << QVariantList{1.0, u"180.100"_s} << false << QString();
    const QString species = u"UPDATE VELOR_PEC.ESPECIE_GADO SET DESCRICAO = ?, ATIVO = ? WHERE ID_ESPECIE_GADO = ?"_s;
    QTest::newRow("fits") << species << QVariantList{u"Boi"_s, 1, 7.0} << false << QString();
    QTest::newRow("a double with decimals being written")
        << u"UPDATE VELOR_PEC.CARCACA_PESAGEM SET PESO1 = ? WHERE ID_CARCACA_PESAGEM = ?"_s
        << QVariantList{180.1, 3.0} << false << QString();
    QTest::newRow("longer than its column")
        << species << QVariantList{QString(61, u'x'), 1, 7.0} << false << u"longer than the column"_s;
    QTest::newRow("a long text compared")
        << u"SELECT RAZAO_SOCIAL FROM VELOR_FIS.EMPRESA WHERE UF = ?"_s << QVariantList{u"São Paulo"_s} << false
        << QString();
    // Length is measured in UTF-8 bytes: 31 'ç' take 2 bytes each, and 62 is more than 60.
    QTest::newRow("counted in bytes")
        << species << QVariantList{QString(31, u'ç'), 1, 7.0} << false << u"62 bytes"_s;
    QTest::newRow("text into a number")
        << species << QVariantList{u"Boi"_s, u"1,5"_s, 7.0} << false << u"becomes a number"_s;
    // 1e10 has 11 integer digits, one more than ATIVO's NUMBER(10) holds.
    QTest::newRow("a number too large") << species << QVariantList{u"Boi"_s, 1e10, 7.0} << false << u"ORA-01438"_s;
    QTest::newRow("a decimal into text")
        << species << QVariantList{12.5, 1, 7.0} << false << u"becomes text"_s;
    const QString file = u"INSERT INTO VELOR_PEC.LOTE_ABATE_ARQUIVO (ID_LOTE_ABATE_ARQUIVO, ID_LOTE_ABATE, ARQUIVO) "
                         "VALUES (?, ?, ?)"_s;
    // A CLOB takes 70000 characters without complaint, unlike 4001 into VARCHAR2(4000) in the next
    // row.
    QTest::newRow("a long text into a CLOB") << file << QVariantList{1.0, 2.0, QString(70000, u'x')} << false
                                              << QString();
    QTest::newRow("a long text into VARCHAR2(4000)")
        << u"INSERT INTO VELOR.LOG_VELOR (USUARIO, OBSERVACAO) VALUES (?, ?)"_s
        << QVariantList{u"U"_s, QString(4001, u'x')} << false << u"driver sends as a LONG"_s;
    // A function argument has no column to check against, so the report names the placeholder and
    // its byte count.
    QTest::newRow("a long text to no column")
        << u"SELECT velor.pkg_erro__mensagem_erro(?)"_s << QVariantList{QString(5000, u'x')} << false
        << u"placeholder 1: 5000 bytes"_s;
    const QString lot = u"SELECT L.LOTE FROM VELOR_PEC.LOTE_ABATE L WHERE L.DATA = ?"_s;
    QTest::newRow("a date") << lot << QVariantList{QDateTime(QDate(2025, 3, 14), QTime())} << false << QString();
    // With datesAsText, text in this exact layout is accepted for a date column. "14/03/2025" in
    // the next row is flagged.
    QTest::newRow("SQLite's date text") << lot << QVariantList{u"2025-03-14 00:00:00"_s} << true << QString();
    QTest::newRow("text into a date")
        << lot << QVariantList{u"14/03/2025"_s} << true << u"becomes a date"_s;
    // Each placeholder takes a list for array binding, and every element is checked against its
    // column. Only the 61-character description fails.
    QTest::newRow("an array column")
        << u"INSERT INTO VELOR_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO) VALUES (?, ?)"_s
        << QVariantList{QVariantList{1.0, 2.0}, QVariantList{u"Boi"_s, QString(61, u'x')}} << false
        << u"DESCRICAO (VARCHAR2(60)): a text of 61 bytes"_s;
    // The quoted '?' is not counted, so 0.5 goes to the only placeholder, ATIVO.
    QTest::newRow("a question mark in a literal is no placeholder")
        << u"SELECT DESCRICAO FROM VELOR_PEC.ESPECIE_GADO WHERE DESCRICAO = '?' AND ATIVO = ?"_s
        << QVariantList{0.5} << false << u"ATIVO (NUMBER(10)): the double 0.5"_s;
}

void TestOracleSchema::bindShapes()
{
    QFETCH(QString, sql);
    QFETCH(QVariantList, values);
    QFETCH(bool, datesAsText);
    QFETCH(QString, problem);
    // An empty expected problem requires no messages at all. Otherwise the expected text only
    // needs to appear somewhere in the joined messages.
    const QStringList found = BindShapeCheck(OracleSchema::shipped(), datesAsText).problems(sql, values);
    if (problem.isEmpty()) {
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    } else {
        QVERIFY2(found.join(u'\n').contains(problem), qPrintable(found.join(u'\n')));
    }
}

QTEST_GUILESS_MAIN(TestOracleSchema)
#include "tst_oracleschema.moc"
