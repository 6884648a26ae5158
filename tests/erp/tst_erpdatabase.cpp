/*
 * Checks the ERP schema on whichever engine TestDatabase selects, SQLite or PostgreSQL: its
 * routines, the triggers that keep slaughter records in step with weighings, its sequences, text
 * functions, demo data and the opening of connections. Every test starts from
 * TestDatabase::fresh() through init() and works on the shared connection named by
 * TestDatabase::connectionName(), through the helpers in the anonymous namespace. routine() turns
 * a dotted SCHEMA.PACKAGE.ROUTINE name into each engine's spelling and call() runs one as a SELECT
 * with one positional mark per argument. scalar() ends the run on any SQL error, while tryExec()
 * returns the error text so that a test can expect a failure. Where the engines differ, tests
 * branch on TestDatabase::isPostgres() or skip.
 */
#include "TestDatabase.h"

#include "erp/ErpDatabase.h"
#include "platform/db/BulkInsert.h"
#include "platform/db/Transaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// SCHEMA.PACKAGE.ROUTINE in this engine's spelling.
QString routine(const QString &oracleName)
{
    // Splits the lower-cased dotted name. On SQLite the parts are joined with "__", so "A.B.C"
    // becomes "a__b__c". On PostgreSQL a three-part name keeps its schema and joins package and
    // routine, "a.b__c", while shorter names stay dotted, "a.b".
    const QStringList parts = oracleName.toLower().split(u'.');
    if (!TestDatabase::isPostgres())
        return parts.join(u"__"_s);
    if (parts.size() == 3)
        return parts[0] + u'.' + parts[1] + u"__"_s + parts[2];
    return parts.join(u'.');
}

QString sessionUserSql()
{
    // The session user as each engine reports it: PostgreSQL's current role in upper case, or the
    // velor_user() function that the SQLite connection answers.
    return TestDatabase::isPostgres() ? u"SELECT UPPER(CURRENT_USER)"_s : u"SELECT velor_user()"_s;
}

QVariant scalar(const QString &sql, const QVariantList &binds = {})
{
    // Binds the values positionally in list order, ends the whole run with qFatal on any error,
    // and returns the first column of the first row, or an invalid QVariant when there is no row.
    // Tests that expect a failure use tryExec instead.
    QSqlQuery q(QSqlDatabase::database(TestDatabase::connectionName()));
    q.prepare(sql);
    for (const QVariant &v : binds)
        q.addBindValue(v);
    if (!q.exec())
        qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return q.next() ? q.value(0) : QVariant();
}

// Runs a statement that may fail; returns the error text (empty on success).
QString tryExec(const QString &sql, const QVariantList &binds = {})
{
    QSqlQuery q(QSqlDatabase::database(TestDatabase::connectionName()));
    q.prepare(sql);
    for (const QVariant &v : binds)
        q.addBindValue(v);
    // Success gives an empty string and no row is read, so this suits statements run for their
    // effect or expected to fail.
    return q.exec() ? QString() : q.lastError().text();
}

void call(const QString &oracleName, const QVariantList &args)
{
    // One "?" per argument: two arguments give "SELECT r(?, ?)" and none gives "SELECT r()". On an
    // error QFAIL records the statement with the error text and returns from call only, so the
    // calling test goes on.
    QStringList marks;
    for (qsizetype i = 0; i < args.size(); ++i)
        marks << u"?"_s;
    const QString sql = u"SELECT %1(%2)"_s.arg(routine(oracleName), marks.join(u", "_s));
    const QString error = tryExec(sql, args);
    if (!error.isEmpty())
        QFAIL(qPrintable(sql + u": "_s + error));
}

int count(const QString &table, const QString &where = QString())
{
    // An empty condition adds no WHERE clause. The table text goes in as it stands, so a subquery
    // with an alias such as "(SELECT DISTINCT ...) R" counts its rows.
    return scalar(u"SELECT COUNT(*) FROM %1%2"_s.arg(table, where.isEmpty() ? QString() : u" WHERE "_s + where))
        .toInt();
}

// The next n values of a sequence as the module takes them; an empty list for an unknown sequence
// on SQLite, and the database error as an exception on PostgreSQL.
QList<qint64> nextValues(const QString &sequence, int n)
{
    QSqlQuery q(QSqlDatabase::database(TestDatabase::connectionName()));
    // On PostgreSQL nextval runs once per row of generate_series, which takes n values in one
    // statement; a sequence the server does not know makes the statement fail, and that failure is
    // thrown as std::runtime_error below.
    if (TestDatabase::isPostgres()) {
        q.prepare(u"SELECT nextval('%1') FROM generate_series(1, %2)"_s.arg(sequence.toLower()).arg(n));
    } else {
        // On SQLite each sequence is a row of velor_sequence keyed by its upper-cased name. One
        // UPDATE advances it by n and RETURNING hands back only the new last value; an unknown
        // name updates no row, so the list stays empty.
        q.prepare(u"UPDATE velor_sequence SET last_value = last_value + :n WHERE name = :name RETURNING last_value"_s);
        q.bindValue(u":n"_s, n);
        q.bindValue(u":name"_s, sequence.toUpper());
    }
    if (!q.exec())
        throw std::runtime_error(q.lastError().text().toStdString());
    QList<qint64> values;
    while (q.next())
        values << q.value(0).toLongLong();
    // Expands the single returned value into the n values taken: with last_value 2 and n 3 the
    // UPDATE returns 5, and the list becomes 3, 4, 5.
    if (!TestDatabase::isPostgres() && values.size() == 1) {
        const qint64 last = values.first();
        values.clear();
        for (qint64 v = last - n + 1; v <= last; ++v)
            values << v;
    }
    return values;
}

} // namespace

class TestErpDatabase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void schemaIsThereOnce();
    void dualHasOneRow();
    void sessionCompanyIsReadBack();
    void mensagemErroReturnsItsArgument_data();
    void mensagemErroReturnsItsArgument();
    void mensagemErroMakesSentencesOfUserErrors_data();
    void mensagemErroMakesSentencesOfUserErrors();
    void setNlsParametersRuns();
    void rightsFollowTheUserRow_data();
    void rightsFollowTheUserRow();
    void permissaoEmpresaHonoursDenials();
    void somaEspecieGadoCountsHeadsOfTheLot_data();
    void somaEspecieGadoCountsHeadsOfTheLot();
    void closeAndReleaseALot();
    void closingAnUnknownLotFails();
    void quarteringIsRecordedAndReversed();
    void inconsistenciesAreRecordedAndReset();
    void insertingAWeighingCreatesItsSlaughterRecord();
    void deletingAWeighingRemovesItsSlaughterRecord();
    void slaughterNumbersStayUniqueAfterADelete_data();
    void slaughterNumbersStayUniqueAfterADelete();
    void concurrentWeighingsGetTheirOwnSlaughterNumbers();
    void numbersBoundAsDoublesAreStored();
    void warehouseViewServesTheAddressSearch();
    void sequencesGiveConsecutiveValues();
    void everyNamedSequenceExists_data();
    void everyNamedSequenceExists();
    void unknownSequenceGivesNothing();
    void upperAndLowerKnowUnicode_data();
    void upperAndLowerKnowUnicode();
    void emptyTextIsStoredAsNull();
    void likeIsCaseSensitive_data();
    void likeIsCaseSensitive();
    void padsLikeOracle_data();
    void padsLikeOracle();
    void padEdgeCasesGiveNull();
    void databaseUserIsTheOneGivenAtOpening();
    void clearDataEmptiesTablesAndRestartsSequences();
    void demoDataLoads();
    void demoWeightClassesAreContiguous();
    void demoFilesMatchTheirImportConfiguration_data();
    void demoFilesMatchTheirImportConfiguration();
    void sqliteFolderKeepsDataAndSessionsApart();
    void openPostgresReportsWhatWentWrong_data();
    void openPostgresReportsWhatWentWrong();
};

void TestErpDatabase::init()
{
    // QtTest calls init() before every test function, so each one starts on the fresh data
    // TestDatabase gives; tests that call fresh() again partway through check what a new slate
    // resets.
    TestDatabase::fresh();
}

void TestErpDatabase::schemaIsThereOnce()
{
    const QSqlDatabase db = QSqlDatabase::database(TestDatabase::connectionName());
    QVERIFY(erp::hasSchema(db));
    // After fresh() the schema is already there, so creating it a second time throws instead of
    // adding to it.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, erp::createSchema(db));
}

void TestErpDatabase::dualHasOneRow()
{
    QCOMPARE(count(u"DUAL"_s), 1);
    // DUAL holds exactly one row, whose DUMMY column reads X, so a SELECT from DUAL yields one
    // value.
    QCOMPARE(scalar(u"SELECT DUMMY FROM DUAL"_s).toString(), u"X"_s);
}

void TestErpDatabase::sessionCompanyIsReadBack()
{
    const QString get = u"SELECT %1() EMPRESA FROM DUAL"_s.arg(routine(u"VELOR.PKG_VELOR.GET_EMPRESA"_s));
    // A fresh slate has no company set, so the getter gives NULL.
    QVERIFY(scalar(get).isNull());
    // The company is bound as the double 7.0 and reads back as the integer 7; the next call, with
    // an int, replaces it.
    call(u"VELOR.PKG_VELOR.SET_EMPRESA"_s, {7.0});
    QCOMPARE(scalar(get).toInt(), 7);
    call(u"VELOR.PKG_VELOR.SET_EMPRESA"_s, {2});
    QCOMPARE(scalar(get).toInt(), 2);
    // Every fresh slate starts without a company.
    TestDatabase::fresh();
    QVERIFY(scalar(get).isNull());
}

void TestErpDatabase::mensagemErroReturnsItsArgument_data()
{
    QTest::addColumn<QString>("message");
    QTest::newRow("database error") << u"ORA-00001: unique constraint (VELOR_PEC.PK_CARCACA) violated"_s;
    QTest::newRow("module message") << u"Atenção! Lote Encerrado, não é possível desfazer a importação"_s;
    QTest::newRow("several lines") << u"linha 1\nlinha 2"_s;
}

void TestErpDatabase::mensagemErroReturnsItsArgument()
{
    QFETCH(QString, message);
    // Texts that the routine does not turn into a sentence come back unchanged, including text
    // over several lines.
    const QString sql = u"SELECT %1(?) mensagem FROM DUAL"_s.arg(routine(u"velor.pkg_erro.mensagem_erro"_s));
    QCOMPARE(scalar(sql, {message}).toString(), message);
}

// Errors a user can cause, raised by this engine: the function makes a sentence of the driver's text.
void TestErpDatabase::mensagemErroMakesSentencesOfUserErrors_data()
{
    QTest::addColumn<QString>("statement"); // fails on this engine; empty: `raw` is the text
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("expected");
    // Rows with a statement run it and take the server's error text; rows without one pass raw as
    // that text. The duplicate-key row fails because the test inserts lot 1 before running the
    // statement.
    const QString duplicate = u"INSERT INTO VELOR_PEC.LOTE_ABATE (ID_LOTE_ABATE) VALUES (1)"_s;
    QTest::newRow("duplicate key") << duplicate << QString()
                                   << u"Este registro já existe: a chave informada já está cadastrada."_s;
    QTest::newRow("lost connection") << QString()
                                     << u"server closed the connection unexpectedly\n\tThis probably means ..."_s
                                     << u"A conexão com o banco de dados foi perdida."_s;
    // The rows below depend on PostgreSQL refusing bound text for a number or date column, or a
    // value wider than its column, so on SQLite the data function stops here.
    if (!TestDatabase::isPostgres())
        return;
    QTest::newRow("word for a number") << u"SELECT COUNT(*) FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE >= ?"_s
                                       << u"abc"_s << u"O valor \"abc\" não é um número válido."_s;
    QTest::newRow("word for a decimal") << u"SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM WHERE PESO1 < ?"_s
                                        << u"doze"_s << u"O valor \"doze\" não é um número válido."_s;
    QTest::newRow("word for a date") << u"SELECT COUNT(*) FROM VELOR_PEC.LOTE_ABATE WHERE DATA > ?"_s << u"ontem"_s
                                     << u"O valor \"ontem\" não é uma data válida."_s;
    QTest::newRow("day out of range") << u"SELECT COUNT(*) FROM VELOR_PEC.LOTE_ABATE WHERE DATA > ?"_s
                                      << u"2025-02-30"_s << u"O valor \"2025-02-30\" não é uma data válida."_s;
    QTest::newRow("text too long") << u"INSERT INTO VELOR.LOG_VELOR (USUARIO) VALUES (?)"_s << QString(40, u'x')
                                   << u"O texto informado é longo demais: o máximo é de 30 caracteres."_s;
}

void TestErpDatabase::mensagemErroMakesSentencesOfUserErrors()
{
    QFETCH(QString, statement);
    QFETCH(QString, raw);
    QFETCH(QString, expected);
    QString message = raw;
    if (!statement.isEmpty()) {
        // Lot 1 is inserted for every row so that the duplicate-key statement collides; the other
        // statements only filter on other values or write another table, so the extra row leaves
        // their errors as they are.
        TestDatabase::exec(u"INSERT INTO VELOR_PEC.LOTE_ABATE (ID_LOTE_ABATE) VALUES (1)"_s);
        QSqlQuery q(QSqlDatabase::database(TestDatabase::connectionName()));
        q.prepare(statement);
        // A value is bound only when raw is not empty; the duplicate-key statement has no marks.
        if (!raw.isEmpty())
            q.addBindValue(raw);
        QVERIFY(!q.exec());
        // databaseText is the server's own message, without the driver's part that text() adds.
        message = q.lastError().databaseText();
    }
    const QString sql = u"SELECT %1(?) mensagem FROM DUAL"_s.arg(routine(u"velor.pkg_erro.mensagem_erro"_s));
    QCOMPARE(scalar(sql, {message}).toString(), expected);
}

void TestErpDatabase::setNlsParametersRuns()
{
    // Only checks that the routine runs with no arguments and raises no error.
    call(u"VELOR.SET_NLS_PARAMETERS"_s, {});
}

void TestErpDatabase::rightsFollowTheUserRow_data()
{
    QTest::addColumn<bool>("forSessionUser");
    QTest::addColumn<QVariant>("noInsert");
    QTest::addColumn<QVariant>("noUpdate");
    QTest::addColumn<QVariant>("noDelete");
    // In the "row of the user" case update is denied as 0 and delete is left NULL, so the
    // read-back must keep NULL and 0 apart.
    QTest::newRow("row of the user") << true << QVariant(1) << QVariant(0) << QVariant();
    QTest::newRow("all denied") << true << QVariant(1) << QVariant(1) << QVariant(1);
    QTest::newRow("row of another user only") << false << QVariant(1) << QVariant(1) << QVariant(1);
}

void TestErpDatabase::rightsFollowTheUserRow()
{
    QFETCH(bool, forSessionUser);
    QFETCH(QVariant, noInsert);
    QFETCH(QVariant, noUpdate);
    QFETCH(QVariant, noDelete);
    const QString rights = u"SELECT %1() NO_INSERT, %2() NO_UPDATE, %3() NO_DELETE FROM DUAL"_s.arg(
        routine(u"velor.pkg_velor.get_NO_INSERT"_s), routine(u"velor.pkg_velor.get_NO_UPDATE"_s),
        routine(u"velor.pkg_velor.get_NO_DELETE"_s));
    // Reads the three rights in one row; any error, or a missing row, ends the run.
    auto read = [&rights] {
        QSqlQuery q(QSqlDatabase::database(TestDatabase::connectionName()));
        if (!q.exec(rights) || !q.next())
            qFatal("%s", qPrintable(q.lastError().text()));
        return QVariantList{q.value(0), q.value(1), q.value(2)};
    };
    // While no row exists for the user, every right reads NULL.
    for (const QVariant &v : read())
        QVERIFY2(v.isNull(), "no row: every right is granted");

    // The other-user row names a user other than the session's, so its denials must not reach the
    // session and all three rights stay NULL.
    const QString user = forSessionUser ? scalar(sessionUserSql()).toString() : u"OUTRO"_s;
    QCOMPARE(tryExec(u"INSERT INTO VELOR.USUARIO_DIREITO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES (?, ?, ?, ?)"_s,
                     {user, noInsert, noUpdate, noDelete}),
             QString());
    const QVariantList got = read();
    const QVariantList expected = forSessionUser ? QVariantList{noInsert, noUpdate, noDelete}
                                                 : QVariantList{QVariant(), QVariant(), QVariant()};
    for (int i = 0; i < 3; ++i) {
        // NULL is compared first and the value only when one is expected, so 0 and NULL stay
        // distinct.
        QCOMPARE(got[i].isNull(), expected[i].isNull());
        if (!expected[i].isNull())
            QCOMPARE(got[i].toInt(), expected[i].toInt());
    }
}

void TestErpDatabase::permissaoEmpresaHonoursDenials()
{
    const QString sql = u"SELECT %1(?) FROM DUAL"_s.arg(routine(u"VELOR.PERMISSAO_EMPRESA"_s));
    // With no denial rows, company 2 is permitted (1).
    QCOMPARE(scalar(sql, {2}).toInt(), 1);
    const QString user = scalar(sessionUserSql()).toString();
    TestDatabase::exec(u"INSERT INTO VELOR.USUARIO_EMPRESA_NEGADA (USUARIO, CODIGO_EMPRESA) VALUES ('%1', 2)"_s.arg(user));
    TestDatabase::exec(u"INSERT INTO VELOR.USUARIO_EMPRESA_NEGADA (USUARIO, CODIGO_EMPRESA) VALUES ('OUTRO', 1)"_s);
    // The session user is denied company 2, and the 2.0 bound as a double still matches that
    // denial; the other user's denial of company 1 leaves the session with company 1.
    QCOMPARE(scalar(sql, {2.0}).toInt(), 0);
    QCOMPARE(scalar(sql, {1}).toInt(), 1);
    // The same test filters a company list, as the weighing window does.
    TestDatabase::exec(u"INSERT INTO VELOR_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'A'), (2, 'B'), (3, 'C')"_s);
    // Of companies 1, 2 and 3 filtered through the routine, two remain, because company 2 is
    // denied.
    QCOMPARE(count(u"VELOR_FIS.EMPRESA"_s, u"%1(CODIGO_EMPRESA) = 1"_s.arg(routine(u"VELOR.PERMISSAO_EMPRESA"_s))), 2);
}

void TestErpDatabase::somaEspecieGadoCountsHeadsOfTheLot_data()
{
    QTest::addColumn<QVariant>("order");
    QTest::addColumn<QVariant>("species");
    QTest::addColumn<QVariant>("lot");
    QTest::addColumn<int>("heads");
    // Lot 100's pens hold 25 heads from item 30 and 5 from item 31, so 30; lot 101 holds 15;
    // species 1 alone in lot 100 is 25; the whole order (NULL lot) sums 25 + 5 + 15 = 45. The pen
    // quantities are what is counted, not the 40 received on item 30, and the 2 dead animals are
    // not subtracted.
    QTest::newRow("lot with two items") << QVariant(10) << QVariant() << QVariant(100) << 30;
    QTest::newRow("other lot of the order") << QVariant(10) << QVariant() << QVariant(101) << 15;
    QTest::newRow("one species of the lot") << QVariant(10.0) << QVariant(1.0) << QVariant(100.0) << 25;
    QTest::newRow("whole order") << QVariant(10) << QVariant() << QVariant() << 45;
    // Lot 100's pens draw on reception 20, which belongs to order 10, so order 11 counts none;
    // item 32 of order 11 has no pen at all.
    QTest::newRow("lot of another order") << QVariant(11) << QVariant() << QVariant(100) << 0;
    QTest::newRow("lot without pens") << QVariant(10) << QVariant() << QVariant(999) << 0;
}

void TestErpDatabase::somaEspecieGadoCountsHeadsOfTheLot()
{
    QFETCH(QVariant, order);
    QFETCH(QVariant, species);
    QFETCH(QVariant, lot);
    QFETCH(int, heads);
    TestDatabase::exec(u"INSERT INTO VELOR_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO) VALUES (20, 10), (21, 11)"_s);
    TestDatabase::exec(u"INSERT INTO VELOR_PEC.ITEM_RECEBIMENTO_GADO (ID_ITEM_RECEBIMENTO_GADO, ID_RECEBIMENTO_GADO, ID_ESPECIE_GADO, QUANTIDADE) "
                       "VALUES (30, 20, 1, 40), (31, 20, 2, 5), (32, 21, 1, 99)"_s);
    TestDatabase::exec(u"INSERT INTO VELOR_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE, ID_ITEM_RECEBIMENTO_GADO, QUANTIDADE, QUANTIDADE_MORTO) "
                       "VALUES (1, 100, 30, 25, 2), (2, 100, 31, 5, 0), (3, 101, 30, 15, 0)"_s);
    const QString sql = u"SELECT %1(?, ?, ?) FROM DUAL"_s.arg(routine(u"velor_pec.pkg_especie_gado.soma_especie_gado"_s));
    QCOMPARE(scalar(sql, {order, species, lot}).toInt(), heads);
}

void TestErpDatabase::closeAndReleaseALot()
{
    TestDatabase::exec(u"INSERT INTO VELOR_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA) VALUES (5, '2025-03-14 00:00:00'), (6, '2025-03-14 00:00:00')"_s);
    const QString state = u"SELECT DATA_ENCERRAMENTO, USUARIO_ENCERRAMENTO FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = ?"_s;
    auto read = [&state](int lot) {
        QSqlQuery q(QSqlDatabase::database(TestDatabase::connectionName()));
        q.prepare(state);
        q.addBindValue(lot);
        if (!q.exec() || !q.next())
            qFatal("%s", qPrintable(q.lastError().text()));
        return std::pair{q.value(0), q.value(1)};
    };
    // Closing stamps a closing date and the session user on lot 5 only; releasing clears both back
    // to NULL.
    call(u"velor_pec.pkg_lote_abate.encerrar_pesagem"_s, {5.0, 1.0});
    const auto closed = read(5);
    QVERIFY(!closed.first.isNull());
    QCOMPARE(closed.second.toString(), scalar(sessionUserSql()).toString());
    QVERIFY2(read(6).first.isNull(), "only the given lot closes");

    // The arguments are bound as ints here and as doubles at closing, so both forms reach the
    // routine.
    call(u"velor_pec.pkg_lote_abate.liberar_pesagem"_s, {5, 1});
    const auto released = read(5);
    QVERIFY(released.first.isNull());
    QVERIFY(released.second.isNull());
}

void TestErpDatabase::closingAnUnknownLotFails()
{
    for (const QString &name : {u"velor_pec.pkg_lote_abate.encerrar_pesagem"_s, u"velor_pec.pkg_lote_abate.liberar_pesagem"_s}) {
        // Both routines refuse a lot that does not exist, here 404, with an error naming it.
        const QString error = tryExec(u"SELECT %1(?, ?)"_s.arg(routine(name)), {404, 1});
        QVERIFY2(error.contains(u"Lote de abate 404 não encontrado"_s), qPrintable(name + u": "_s + error));
    }
}

void TestErpDatabase::quarteringIsRecordedAndReversed()
{
    TestDatabase::exec(u"INSERT INTO VELOR_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, ORIGEM) VALUES (1, 5, 'M'), (2, 5, 'M')"_s);
    const QString gera = u"velor_pcp.pkg_quarteio.gera_quarteio_pesagem_carcaca"_s;
    const QString estorna = u"velor_pcp.pkg_quarteio.estorna_quart_pesagem_carcaca"_s;
    // gera records one quartering row for weighing 1; calling it again for the same weighing adds
    // none, as the total of 1 shows.
    call(gera, {1.0, 0});
    QCOMPARE(count(u"VELOR_PCP.QUARTEIO_PESAGEM"_s, u"ID_CARCACA_PESAGEM = 1"_s), 1);
    call(gera, {1, 0});
    QCOMPARE(count(u"VELOR_PCP.QUARTEIO_PESAGEM"_s), 1);
    call(gera, {2, 0});
    QCOMPARE(count(u"VELOR_PCP.QUARTEIO_PESAGEM"_s), 2);
    // The reversal removes only weighing 1's row and leaves weighing 2's.
    call(estorna, {1.0, 0});
    QCOMPARE(count(u"VELOR_PCP.QUARTEIO_PESAGEM"_s, u"ID_CARCACA_PESAGEM = 1"_s), 0);
    QCOMPARE(count(u"VELOR_PCP.QUARTEIO_PESAGEM"_s), 1);
    call(estorna, {1, 0}); // nothing left to reverse: no error
    // An unknown weighing, 77, fails with an error naming it, unlike a reversal with nothing left
    // to undo.
    const QString error = tryExec(u"SELECT %1(?, 0)"_s.arg(routine(gera)), {77});
    QVERIFY2(error.contains(u"Pesagem de carcaça 77 não encontrada"_s), qPrintable(error));
}

void TestErpDatabase::inconsistenciesAreRecordedAndReset()
{
    TestDatabase::exec(u"INSERT INTO VELOR_FIS.INCONSISTENCIA_CONTABIL_PENDENTE (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
                       "VALUES (1, '2025-03-14 00:00:00', 10, 'NF', '123', 'Conta contábil não parametrizada'), "
                       "(1, '2025-03-14 00:00:00', 11, 'NF', '124', 'Centro de custo inválido')"_s);
    // grava copies the two pending rows into the list with their descriptions; zera then empties
    // only the pending table.
    call(u"VELOR_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia"_s, {});
    QCOMPARE(count(u"VELOR_FIS.INCONSISTENCIA_CONTABILIZACAO"_s), 2);
    QCOMPARE(scalar(u"SELECT DESCRICAO_ERRO FROM VELOR_FIS.INCONSISTENCIA_CONTABILIZACAO WHERE CHAVE = 10"_s).toString(),
             u"Conta contábil não parametrizada"_s);
    call(u"VELOR_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia"_s, {});
    QCOMPARE(count(u"VELOR_FIS.INCONSISTENCIA_CONTABIL_PENDENTE"_s), 0);
    // Emptying the list itself is the caller's DELETE.
    QCOMPARE(count(u"VELOR_FIS.INCONSISTENCIA_CONTABILIZACAO"_s), 2);
    // With nothing pending, a second grava adds nothing, so the list stays at two.
    call(u"VELOR_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia"_s, {});
    QCOMPARE(count(u"VELOR_FIS.INCONSISTENCIA_CONTABILIZACAO"_s), 2);
}

void TestErpDatabase::insertingAWeighingCreatesItsSlaughterRecord()
{
    // Inserting a weighing fires a trigger that creates its slaughter record. The first weighing
    // fills every copied code, the other two only the species.
    TestDatabase::exec(u"INSERT INTO VELOR_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA) VALUES (5, '2025-03-14 00:00:00'), (6, '2025-03-15 00:00:00')"_s);
    TestDatabase::exec(u"INSERT INTO VELOR_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, CARCACA1, CARCACA2, ID_ESPECIE_GADO, "
                       "ID_QUALIDADE_CARCACA, ID_TIPIFICACAO_GADO, ID_TIPIFICACAO_GADO_B, ID_ENDERECO_ALMOXARIFADO, ID_ENDERECO_ALMOXARIFADO_B, ORIGEM) "
                       "VALUES (41, 5, 1, 2, 3, 4, 5, 6, 101, 102, 'M')"_s);
    TestDatabase::exec(u"INSERT INTO VELOR_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, ID_ESPECIE_GADO, ORIGEM) VALUES (42, 5, 3, 'M')"_s);
    TestDatabase::exec(u"INSERT INTO VELOR_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, ID_ESPECIE_GADO, ORIGEM) VALUES (43, 6, 3, 'M')"_s);
    QCOMPARE(count(u"VELOR_PEC.REGISTRO_ABATE"_s), 3);

    QSqlQuery q(QSqlDatabase::database(TestDatabase::connectionName()));
    // The record keeps the weighing's lot and the lot's DATA, takes number 1 as the first weighing
    // of lot 5, and copies species, quality, both classifications and both warehouse addresses, in
    // that column order.
    QVERIFY(q.exec(u"SELECT ID_REGISTRO_ABATE, ID_LOTE_ABATE, DATA_ABATE, SEQUENCIA_ABATE, ID_ESPECIE, ID_QUALIDADE, ID_TIPIFICACAO, "
                   "ID_TIPIFICACAO_B, ID_ENDERECO_ALMOXARIFADO, ID_ENDERECO_ALMOXARIFADO_B "
                   "FROM VELOR_PEC.REGISTRO_ABATE WHERE ID_CARCACA_PESAGEM = 41"_s));
    QVERIFY(q.next());
    QVERIFY(!q.value(0).isNull());
    QCOMPARE(q.value(1).toInt(), 5);
    QCOMPARE(q.value(2).toDateTime(), QDateTime(QDate(2025, 3, 14), QTime(0, 0)));
    QCOMPARE(q.value(3).toInt(), 1);
    // Expected values for columns 4 to 9 of the query above, in order: the codes given to weighing
    // 41.
    const QList<int> copied = {3, 4, 5, 6, 101, 102};
    for (int i = 0; i < copied.size(); ++i)
        QCOMPARE(q.value(4 + i).toInt(), copied[i]);
    QVERIFY(!q.next());

    // Numbers are counted per lot: weighing 42 is the second of lot 5 and weighing 43 the first of
    // lot 6.
    QCOMPARE(scalar(u"SELECT SEQUENCIA_ABATE FROM VELOR_PEC.REGISTRO_ABATE WHERE ID_CARCACA_PESAGEM = 42"_s).toInt(), 2);
    QCOMPARE(scalar(u"SELECT SEQUENCIA_ABATE FROM VELOR_PEC.REGISTRO_ABATE WHERE ID_CARCACA_PESAGEM = 43"_s).toInt(), 1);
    // Three weighings give three distinct record keys.
    QCOMPARE(count(u"(SELECT DISTINCT ID_REGISTRO_ABATE FROM VELOR_PEC.REGISTRO_ABATE) R"_s), 3);

    // The generation completes the record created for the new weighing.
    QCOMPARE(tryExec(u"UPDATE VELOR_PEC.REGISTRO_ABATE SET ID_QUALIDADE = ?, DATA_PESAGEM_BANDA_A = ? WHERE ID_CARCACA_PESAGEM = ?"_s,
                     {9, u"2025-03-14 10:15:00"_s, 42}),
             QString());
    // The UPDATE above, with its timestamp bound as text, succeeded, and the quality reads back.
    QCOMPARE(scalar(u"SELECT ID_QUALIDADE FROM VELOR_PEC.REGISTRO_ABATE WHERE ID_CARCACA_PESAGEM = 42"_s).toInt(), 9);
}

void TestErpDatabase::deletingAWeighingRemovesItsSlaughterRecord()
{
    TestDatabase::exec(u"INSERT INTO VELOR_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA) VALUES (5, '2025-03-14 00:00:00')"_s);
    TestDatabase::exec(u"INSERT INTO VELOR_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE) VALUES (1, 5), (2, 5)"_s);
    // Deleting weighing 1 removes its record and leaves weighing 2's.
    TestDatabase::exec(u"DELETE FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_CARCACA_PESAGEM = 1"_s);
    QCOMPARE(count(u"VELOR_PEC.REGISTRO_ABATE"_s), 1);
    QCOMPARE(count(u"VELOR_PEC.REGISTRO_ABATE"_s, u"ID_CARCACA_PESAGEM = 2"_s), 1);
    // The undo of an import deletes the records first, then the weighings.
    TestDatabase::exec(u"DELETE FROM VELOR_PEC.REGISTRO_ABATE WHERE ID_LOTE_ABATE = 5"_s);
    TestDatabase::exec(u"DELETE FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 5"_s);
    // Both tables end empty.
    QCOMPARE(count(u"VELOR_PEC.REGISTRO_ABATE"_s), 0);
    QCOMPARE(count(u"VELOR_PEC.CARCACA_PESAGEM"_s), 0);
}

void TestErpDatabase::slaughterNumbersStayUniqueAfterADelete_data()
{
    QTest::addColumn<int>("deleted"); // the weighing deleted out of 1, 2, 3
    QTest::newRow("first") << 1;
    QTest::newRow("middle") << 2;
    QTest::newRow("last") << 3;
}

void TestErpDatabase::slaughterNumbersStayUniqueAfterADelete()
{
    QFETCH(int, deleted);
    TestDatabase::exec(u"INSERT INTO VELOR_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA) VALUES (5, '2025-03-14 00:00:00')"_s);
    TestDatabase::exec(u"INSERT INTO VELOR_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE) VALUES (1, 5), (2, 5), (3, 5)"_s);
    // One of three weighings is deleted and a fourth inserted. Deleting 2 leaves numbers 1 and 3,
    // and a number taken as the row count plus one would repeat 3; three records with three
    // distinct numbers rule that out for a gap at the start, in the middle or at the end.
    TestDatabase::exec(u"DELETE FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_CARCACA_PESAGEM = %1"_s.arg(deleted));
    TestDatabase::exec(u"INSERT INTO VELOR_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE) VALUES (4, 5)"_s);

    QCOMPARE(count(u"VELOR_PEC.REGISTRO_ABATE"_s, u"ID_LOTE_ABATE = 5"_s), 3);
    QCOMPARE(count(u"(SELECT DISTINCT SEQUENCIA_ABATE FROM VELOR_PEC.REGISTRO_ABATE WHERE ID_LOTE_ABATE = 5) R"_s), 3);
}

// Two stations add a weighing to the same lot at the same time: the second waits for the first
// to commit and takes the next number.
void TestErpDatabase::concurrentWeighingsGetTheirOwnSlaughterNumbers()
{
    // SQLite lets only one connection write at a time, so the race can only be set up on
    // PostgreSQL.
    if (!TestDatabase::isPostgres())
        QSKIP("SQLite has one writer at a time");
    TestDatabase::exec(u"INSERT INTO VELOR_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA) VALUES (5, '2025-03-14 00:00:00')"_s);
    QSqlDatabase a = QSqlDatabase::database(TestDatabase::connectionName());
    // The server address comes from VELOR_TEST_PG; its path is replaced by the test database's
    // name so that the second connection opens the same database.
    QUrl url(qEnvironmentVariable("VELOR_TEST_PG"));
    url.setPath(u'/' + a.databaseName());

    // The open transaction keeps weighing 1 uncommitted, so the second station's insert has to
    // wait for its numbering.
    QVERIFY(a.transaction());
    QCOMPARE(tryExec(u"INSERT INTO VELOR_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE) VALUES (1, 5)"_s), QString());
    QString otherError;
    // The second station runs on its own thread with its own named connection, since a
    // QSqlDatabase connection is used by the thread that made it. Its failures go into otherError,
    // which is checked after the join.
    std::thread other([&url, &otherError] {
        const QString name = u"erp_second_station"_s;
        {
            try {
                QSqlDatabase b = erp::openPostgres(name, url);
                QSqlQuery q(b);
                if (!q.exec(u"INSERT INTO VELOR_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE) VALUES (2, 5)"_s))
                    otherError = q.lastError().text();
            } catch (const std::exception &e) {
                otherError = QString::fromUtf8(e.what());
            }
        }
        // The inner block destroys the connection and its query first; removeDatabase then drops
        // the name with nothing still using it.
        QSqlDatabase::removeDatabase(name);
    });
    // Give the second insert the time to reach the trigger (it waits there once numbering locks).
    const auto waiting = [] {
        return scalar(u"SELECT COUNT(*) FROM pg_locks WHERE NOT granted AND locktype = 'advisory'"_s).toInt() > 0;
    };
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && !waiting())
        QThread::msleep(20);
    // Sampled before the commit, which releases the lock.
    const bool waited = waiting();
    QVERIFY(a.commit());
    // The thread is joined before any check: a failing QVERIFY returns from the function, and
    // destroying a std::thread that is still joinable calls std::terminate.
    other.join();
    QVERIFY2(waited, "the second station never waited for the first one's numbering");
    QCOMPARE(otherError, QString());

    // The waiting insert took number 2 once the first had committed with 1.
    QCOMPARE(scalar(u"SELECT SEQUENCIA_ABATE FROM VELOR_PEC.REGISTRO_ABATE WHERE ID_CARCACA_PESAGEM = 1"_s).toInt(), 1);
    QCOMPARE(scalar(u"SELECT SEQUENCIA_ABATE FROM VELOR_PEC.REGISTRO_ABATE WHERE ID_CARCACA_PESAGEM = 2"_s).toInt(), 2);
}

// The module binds keys, codes and weights as doubles, also when whole.
void TestErpDatabase::numbersBoundAsDoublesAreStored()
{
    TestDatabase::exec(u"INSERT INTO VELOR_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA) VALUES (5, '2025-03-14 00:00:00')"_s);
    QSqlQuery q(QSqlDatabase::database(TestDatabase::connectionName()));
    QVERIFY(q.prepare(u"INSERT INTO VELOR_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, CARCACA1, PESO1, CARCACA2, PESO2, "
                      "ID_ESPECIE_GADO, ID_CLASSIFICACAO_PESAGEM, ID_ENDERECO_ALMOXARIFADO, ORIGEM, TARA, NOME_TERMINAL, ID_IDADE) "
                      "VALUES (:id, :lote, :c1, :p1, :c2, :p2, :especie, :classe, :endereco, 'M', :tara, :terminal, :idade)"_s));
    // Every key, code and weight is bound as a double, whole numbers included, and ID_IDADE gets a
    // NULL typed as double.
    q.bindValue(u":id"_s, 12.0);
    q.bindValue(u":lote"_s, 5.0);
    q.bindValue(u":c1"_s, 1.0);
    q.bindValue(u":p1"_s, 131.4);
    q.bindValue(u":c2"_s, 2.0);
    q.bindValue(u":p2"_s, 130.95);
    q.bindValue(u":especie"_s, 1.0);
    q.bindValue(u":classe"_s, 113.0);
    q.bindValue(u":endereco"_s, 0.0);
    q.bindValue(u":tara"_s, 2.5);
    q.bindValue(u":terminal"_s, u"BALANCA01"_s);
    q.bindValue(u":idade"_s, QVariant(QMetaType::fromType<double>()));
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));

    QVERIFY(q.prepare(u"SELECT ID_CARCACA_PESAGEM, PESO1 + PESO2, ID_IDADE FROM VELOR_PEC.CARCACA_PESAGEM "
                      "WHERE ID_LOTE_ABATE = :lote AND ID_CARCACA_PESAGEM = :id"_s));
    q.bindValue(u":lote"_s, 5.0);
    q.bindValue(u":id"_s, 12.0);
    QVERIFY(q.exec() && q.next());
    QCOMPARE(q.value(0).toLongLong(), 12);
    // 131.4 + 130.95 = 262.35; QCOMPARE on doubles allows for the binary rounding of the sum.
    QCOMPARE(q.value(1).toDouble(), 262.35);
    QVERIFY(q.value(2).isNull());
    // On SQLite, typeof shows that the key bound as 12.0 is stored as an integer.
    if (!TestDatabase::isPostgres())
        QCOMPARE(scalar(u"SELECT typeof(ID_CARCACA_PESAGEM) FROM VELOR_PEC.CARCACA_PESAGEM"_s).toString(), u"integer"_s);
    // The trigger's record is found by binding the key as the double 12.0.
    QCOMPARE(scalar(u"SELECT ID_LOTE_ABATE FROM VELOR_PEC.REGISTRO_ABATE WHERE ID_CARCACA_PESAGEM = ?"_s, {12.0}).toInt(), 5);
}

void TestErpDatabase::warehouseViewServesTheAddressSearch()
{
    TestDatabase::exec(u"INSERT INTO VELOR_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, DESCRICAO, ATIVO) VALUES (1, 1, 'A1', 1), (2, 2, 'A2', 1)"_s);
    TestDatabase::exec(u"INSERT INTO VELOR_MAT.CAMARA (ID_CAMARA, DESCRICAO, TIPO_CAMARA, ATIVO, CAPACIDADE, SEQUENCIA_ARMAZENAGEM) "
                       "VALUES (1, 'C1', 'C', 1, 10, 2), (2, 'S1', 'S', 1, 10, 1), (3, 'M1', 'M', 1, 10, 3)"_s);
    TestDatabase::exec(u"INSERT INTO VELOR_MAT.ENDERECO_ALMOXARIFADO (ID_ENDERECO_ALMOXARIFADO, ID_CAMARA, CODIGO_ALMOXARIFADO, DESCRICAO, ATIVO) "
                       "VALUES (10, 1, 1, 'TRILHO 1', 1), (11, 2, 1, 'SEQUESTRO 1', 1), (12, 3, 1, 'MIUDOS', 1), "
                       "(13, 1, 1, 'INATIVO', 0), (20, 1, 2, 'OUTRA EMPRESA', 1)"_s);
    // Only company 1's active addresses in active chambers of type C or S qualify, which are 10
    // and 11: address 12 is in a type M chamber, 13 is inactive and 20 belongs to company 2's
    // warehouse. Ordered by storage sequence, chamber S1 (1) comes before C1 (2), hence 11 and
    // then 10.
    QSqlQuery q(QSqlDatabase::database(TestDatabase::connectionName()));
    QVERIFY2(q.exec(u"SELECT E.ID_ENDERECO_ALMOXARIFADO \"Código\", E.DESCRICAO \"Descrição\" "
                    "FROM VELOR_MAT.ENDERECO_ALMOXARIFADO E, VELOR_MAT.V_ALMOXARIFADO A, VELOR_MAT.CAMARA CAMARA "
                    "WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO AND CAMARA.ID_CAMARA = E.ID_CAMARA "
                    "AND CAMARA.TIPO_CAMARA IN ('C', 'S') AND A.CODIGO_EMPRESA = '1' AND E.ATIVO = 1 AND CAMARA.ATIVO = 1 "
                    "ORDER BY CAMARA.SEQUENCIA_ARMAZENAGEM"_s),
             qPrintable(q.lastError().text()));
    QList<int> found;
    while (q.next())
        found << q.value(0).toInt();
    QCOMPARE(found, (QList<int>{11, 10}));
}

void TestErpDatabase::sequencesGiveConsecutiveValues()
{
    // Each call takes the next values, and a call for three returns 3, 4, 5 in one go.
    QCOMPARE(nextValues(u"VELOR_PEC.SQ_CARCACA_PESAGEM"_s, 1), QList<qint64>{1});
    QCOMPARE(nextValues(u"VELOR_PEC.SQ_CARCACA_PESAGEM"_s, 1), QList<qint64>{2});
    QCOMPARE(nextValues(u"VELOR_PEC.SQ_CARCACA_PESAGEM"_s, 3), (QList<qint64>{3, 4, 5}));
    // Sequences are independent of each other, and the name is not case-sensitive.
    QCOMPARE(nextValues(u"velor_pec.sq_lote_abate_arquivo"_s, 1), QList<qint64>{1});
    // fresh() restarts every sequence at 1.
    TestDatabase::fresh();
    QCOMPARE(nextValues(u"VELOR_PEC.SQ_CARCACA_PESAGEM"_s, 1), QList<qint64>{1});
}

void TestErpDatabase::everyNamedSequenceExists_data()
{
    QTest::addColumn<QString>("sequence");
    for (const char *name : {"VELOR_PEC.SQ_CARCACA_PESAGEM", "VELOR_PEC.SQ_CARCACA_PESAGEM_IMPORTACAO",
                             "VELOR_PEC.SQ_LOTE_ABATE_ARQUIVO", "VELOR_PEC.SQ_REGISTRO_ABATE", "VELOR_PEC.SQ_LOTE_ABATE",
                             "VELOR_MAT.SQ_ENDERECO_ALMOXARIFADO", "VELOR_VEN.SQ_ENTIDADE", "VELOR_PCP.SQ_PARAMETRO_BALANCA"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestErpDatabase::everyNamedSequenceExists()
{
    QFETCH(QString, sequence);
    // Each named sequence exists and starts at 1, so two values are 1 and 2.
    QCOMPARE(nextValues(sequence, 2), (QList<qint64>{1, 2}));
}

void TestErpDatabase::unknownSequenceGivesNothing()
{
    if (TestDatabase::isPostgres()) {
        // PostgreSQL fails on an unknown sequence; on SQLite the UPDATE matches nothing, so no
        // values come back and no row is created for the name.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, nextValues(u"VELOR_PEC.SQ_NAO_EXISTE"_s, 1));
    } else {
        QVERIFY(nextValues(u"VELOR_PEC.SQ_NAO_EXISTE"_s, 1).isEmpty());
        QCOMPARE(count(u"velor_sequence"_s, u"name = 'VELOR_PEC.SQ_NAO_EXISTE'"_s), 0);
    }
}

void TestErpDatabase::upperAndLowerKnowUnicode_data()
{
    QTest::addColumn<QString>("mixed");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::newRow("ascii") << u"Boi Gordo"_s << u"BOI GORDO"_s << u"boi gordo"_s;
    QTest::newRow("accents") << u"Carcaça Fêmea Ágil"_s << u"CARCAÇA FÊMEA ÁGIL"_s << u"carcaça fêmea ágil"_s;
    QTest::newRow("tilde and diaeresis") << u"Função ünica"_s << u"FUNÇÃO ÜNICA"_s << u"função ünica"_s;
    QTest::newRow("empty") << u""_s << u""_s << u""_s;
}

void TestErpDatabase::upperAndLowerKnowUnicode()
{
    QFETCH(QString, mixed);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    // Accented letters must change case too: Ç, Ê, Á, Ã and Ü in the rows above.
    QCOMPARE(scalar(u"SELECT UPPER(?) FROM DUAL"_s, {mixed}).toString(), upper);
    QCOMPARE(scalar(u"SELECT LOWER(?) FROM DUAL"_s, {mixed}).toString(), lower);
    QVERIFY(scalar(u"SELECT UPPER(NULL) FROM DUAL"_s).isNull());
    // Applied to a column, as the search dialogs do.
    if (mixed.isEmpty())
        return; // stored as NULL on PostgreSQL, as on Oracle (emptyTextIsStoredAsNull)
    TestDatabase::exec(u"INSERT INTO VELOR_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO) VALUES (1, '%1')"_s.arg(mixed));
    // UPPER applied to the stored column matches the expected upper-case text exactly once.
    QCOMPARE(count(u"VELOR_PEC.ESPECIE_GADO"_s, u"UPPER(DESCRICAO) = '%1'"_s.arg(upper)), 1);
}

// Oracle holds an empty text as NULL; the PostgreSQL stand-in does the same on every write, in
// every text column of the ERP's tables, so that the suite meets what the plants' engine gives.
void TestErpDatabase::emptyTextIsStoredAsNull()
{
    if (!TestDatabase::isPostgres())
        QSKIP("SQLite keeps an empty text: the PostgreSQL stand-in is the one that behaves as Oracle");
    // Counts the text columns of base tables in schemas matching velor% whose table has no trigger
    // with a name ending in vazio_nulo; zero means every such table has one. The check is per
    // table, so one such trigger covers all of that table's text columns.
    QCOMPARE(scalar(u"SELECT COUNT(*) FROM information_schema.columns c "
                    "JOIN information_schema.tables t ON t.table_schema = c.table_schema AND t.table_name = c.table_name "
                    "WHERE c.table_schema LIKE 'velor%' AND t.table_type = 'BASE TABLE' "
                    "AND c.data_type IN ('character varying', 'character', 'text') "
                    "AND NOT EXISTS (SELECT 1 FROM information_schema.triggers g WHERE g.event_object_schema = "
                    "c.table_schema AND g.event_object_table = c.table_name AND g.trigger_name LIKE '%vazio_nulo')"_s)
                 .toInt(),
             0);
    const QSqlDatabase db = QSqlDatabase::database(TestDatabase::connectionName());
    // An empty text reaches the table in four ways: a literal, a bound value, an UPDATE, and
    // BulkInsert inside a committed transaction.
    TestDatabase::exec(u"INSERT INTO VELOR_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO, SEXO) VALUES (1, '', 'M')"_s);
    QVERIFY(tryExec(u"INSERT INTO VELOR_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO) VALUES (2, ?)"_s, {u""_s})
                .isEmpty());
    TestDatabase::exec(u"UPDATE VELOR_PEC.ESPECIE_GADO SET SEXO = '' WHERE ID_ESPECIE_GADO = 1"_s);
    {
        TransactionGuard transaction(db);
        BulkInsert copy(db, u"VELOR_PEC.ESPECIE_GADO"_s,
                        {{u"ID_ESPECIE_GADO"_s, QMetaType::fromType<double>()},
                         {u"DESCRICAO"_s, QMetaType::fromType<QString>()}});
        copy.add({3.0, u""_s});
        copy.flush();
        transaction.commit();
    }
    // All three rows hold a NULL DESCRICAO; SEXO is NULL in row 1 after the update and in rows 2
    // and 3, which never set it.
    QCOMPARE(count(u"VELOR_PEC.ESPECIE_GADO"_s, u"DESCRICAO IS NULL"_s), 3);
    QCOMPARE(count(u"VELOR_PEC.ESPECIE_GADO"_s, u"SEXO IS NULL"_s), 3);
    // A text that is not empty stays as written, blanks included.
    TestDatabase::exec(u"UPDATE VELOR_PEC.ESPECIE_GADO SET DESCRICAO = ' ' WHERE ID_ESPECIE_GADO = 1"_s);
    QCOMPARE(scalar(u"SELECT DESCRICAO FROM VELOR_PEC.ESPECIE_GADO WHERE ID_ESPECIE_GADO = 1"_s).toString(), u" "_s);
}

void TestErpDatabase::likeIsCaseSensitive_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("matches");
    QTest::newRow("same case") << u"Boi"_s << u"B%"_s << true;
    QTest::newRow("other case") << u"boi"_s << u"B%"_s << false;
    QTest::newRow("upper pattern on mixed text") << u"Vaca"_s << u"%ACA"_s << false;
    QTest::newRow("accented, same case") << u"FÊMEA"_s << u"%ÊM%"_s << true;
    QTest::newRow("accented, other case") << u"FÊMEA"_s << u"%êm%"_s << false;
}

void TestErpDatabase::likeIsCaseSensitive()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(bool, matches);
    // Text and pattern are both bound, and the match must respect case, accented letters included,
    // so %êm% misses FÊMEA.
    QCOMPARE(scalar(u"SELECT CASE WHEN ? LIKE ? THEN 1 ELSE 0 END FROM DUAL"_s, {text, pattern}).toInt() == 1, matches);
}

void TestErpDatabase::padsLikeOracle_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("filler");
    QTest::addColumn<QString>("expected");
    // lpad pads on the left up to the width, repeating the filler and cutting it: "x" to 6 with
    // "ab" gives "ababa" + "x". A value longer than the width keeps its leading characters in both
    // functions, so "abcdef" to 3 is "abc". Widths count characters, so "ção" takes 2 fillers to
    // reach 5.
    QTest::newRow("lpad zeros") << u"LPAD"_s << QVariant(u"7"_s) << 3 << u"0"_s << u"007"_s;
    QTest::newRow("lpad blanks") << u"LPAD"_s << QVariant(u"ab"_s) << 5 << u" "_s << u"   ab"_s;
    QTest::newRow("lpad cuts") << u"LPAD"_s << QVariant(u"abcdef"_s) << 3 << u"*"_s << u"abc"_s;
    QTest::newRow("lpad repeats filler") << u"LPAD"_s << QVariant(u"x"_s) << 6 << u"ab"_s << u"ababax"_s;
    QTest::newRow("lpad accented") << u"LPAD"_s << QVariant(u"ção"_s) << 5 << u"·"_s << u"··ção"_s;
    QTest::newRow("rpad blanks") << u"RPAD"_s << QVariant(u"ab"_s) << 4 << u" "_s << u"ab  "_s;
    QTest::newRow("rpad cuts") << u"RPAD"_s << QVariant(u"abcdef"_s) << 2 << u"-"_s << u"ab"_s;
    QTest::newRow("rpad accented") << u"RPAD"_s << QVariant(u"Fêmea"_s) << 7 << u"."_s << u"Fêmea.."_s;
}

void TestErpDatabase::padsLikeOracle()
{
    QFETCH(QString, function);
    QFETCH(QVariant, value);
    QFETCH(int, width);
    QFETCH(QString, filler);
    QFETCH(QString, expected);
    QCOMPARE(scalar(u"SELECT %1(?, ?, ?) FROM DUAL"_s.arg(function), {value, width, filler}).toString(), expected);
}

void TestErpDatabase::padEdgeCasesGiveNull()
{
    if (TestDatabase::isPostgres())
        QSKIP("PostgreSQL's own lpad/rpad answer these with an empty text");
    // Without a filler the padding is blanks. Numbers are turned into text, 5 and 5.0 both as "5",
    // before they are padded to "005".
    QCOMPARE(scalar(u"SELECT LPAD('ab', 4) FROM DUAL"_s).toString(), u"  ab"_s);
    QCOMPARE(scalar(u"SELECT LPAD(5, 3, 0) FROM DUAL"_s).toString(), u"005"_s);
    QCOMPARE(scalar(u"SELECT LPAD(5.0, 3, '0') FROM DUAL"_s).toString(), u"005"_s);
    // A NULL value, a zero width or an empty filler give NULL rather than an empty text; a single
    // argument is an error.
    QVERIFY(scalar(u"SELECT LPAD(NULL, 3, '0') FROM DUAL"_s).isNull());
    QVERIFY(scalar(u"SELECT LPAD('ab', 0, '0') FROM DUAL"_s).isNull());
    QVERIFY(scalar(u"SELECT RPAD('ab', 3, '') FROM DUAL"_s).isNull());
    QVERIFY(!tryExec(u"SELECT LPAD('ab') FROM DUAL"_s).isEmpty());
}

void TestErpDatabase::databaseUserIsTheOneGivenAtOpening()
{
    if (TestDatabase::isPostgres())
        QSKIP("PostgreSQL reports its own session user");
    // The test connection's user reads back in upper case, and a second connection opened with
    // another user name reports that name in upper case.
    QCOMPARE(scalar(u"SELECT velor_user() FROM DUAL"_s).toString(), u"OPERADOR"_s);
    {
        QSqlDatabase other = erp::openSqlite(u"erp_test_user"_s, QString(), u"maria"_s);
        QSqlQuery q(other);
        QVERIFY(q.exec(u"SELECT velor_user()"_s) && q.next());
        QCOMPARE(q.value(0).toString(), u"MARIA"_s);
    }
    // Dropped after the block, so the connection and its query are already gone.
    QSqlDatabase::removeDatabase(u"erp_test_user"_s);
}

void TestErpDatabase::clearDataEmptiesTablesAndRestartsSequences()
{
    TestDatabase::exec(u"INSERT INTO VELOR_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA) VALUES (5, '2025-03-14 00:00:00')"_s);
    TestDatabase::exec(u"INSERT INTO VELOR_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE) VALUES (1, 5)"_s);
    // Rows in several schemas, a session row, an advanced sequence and a session company, so
    // clearData has to reset each kind.
    TestDatabase::exec(u"INSERT INTO VELOR.VELOR_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*LANGUAGE', '2', 1)"_s);
    TestDatabase::exec(u"INSERT INTO VELOR_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'A')"_s);
    nextValues(u"VELOR_PEC.SQ_CARCACA_PESAGEM"_s, 5);
    call(u"VELOR.PKG_VELOR.SET_EMPRESA"_s, {1});

    QElapsedTimer timer;
    timer.start();
    erp::clearData(QSqlDatabase::database(TestDatabase::connectionName()));
    // The time is logged, not checked.
    qInfo("clearData took %lld ms", timer.elapsed());

    for (const QString &table : {u"VELOR_PEC.LOTE_ABATE"_s, u"VELOR_PEC.CARCACA_PESAGEM"_s, u"VELOR_PEC.REGISTRO_ABATE"_s,
                                 u"VELOR.VELOR_SESSION"_s, u"VELOR_FIS.EMPRESA"_s})
        QVERIFY2(count(table) == 0, qPrintable(table));
    // DUAL keeps its single row.
    QCOMPARE(count(u"DUAL"_s), 1);
    QCOMPARE(nextValues(u"VELOR_PEC.SQ_CARCACA_PESAGEM"_s, 1), QList<qint64>{1});
    QVERIFY(scalar(u"SELECT %1() FROM DUAL"_s.arg(routine(u"VELOR.PKG_VELOR.GET_EMPRESA"_s))).isNull());
    // The slaughter record keys start over too.
    TestDatabase::exec(u"INSERT INTO VELOR_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE) VALUES (1, 5)"_s);
    QCOMPARE(scalar(u"SELECT ID_REGISTRO_ABATE FROM VELOR_PEC.REGISTRO_ABATE"_s).toInt(), 1);
}

void TestErpDatabase::demoDataLoads()
{
    const QSqlDatabase db = QSqlDatabase::database(TestDatabase::connectionName());
    erp::loadDemoData(db);
    // Lot dates are compared with this text: the current day at midnight.
    const QString today = QDate::currentDate().toString(Qt::ISODate) + u" 00:00:00"_s;

    QCOMPARE(count(u"VELOR_FIS.EMPRESA"_s), 2);
    QCOMPARE(count(u"VELOR_FIS.EMPRESA"_s, u"LOGOTIPO IS NOT NULL"_s), 2);
    QCOMPARE(count(u"VELOR.CONFIG_VELOR"_s), 1);
    QCOMPARE(count(u"VELOR_PEC.PARAMETROS"_s), 2);
    QCOMPARE(count(u"VELOR_PEC.ESPECIE_GADO"_s, u"ATIVO = 0"_s), 1);
    QCOMPARE(count(u"VELOR_PEC.ESPECIE_GADO"_s, u"SEXO = 'F' AND ATIVO = 1"_s) > 0, true);
    QCOMPARE(count(u"VELOR_PEC.ESPECIE_GADO"_s, u"SEXO = 'M' AND ATIVO = 1"_s) > 0, true);
    // The dead-animal destinations named by the parameters exist.
    QCOMPARE(count(u"VELOR_PEC.PARAMETROS P"_s,
                   u"EXISTS (SELECT 1 FROM VELOR_PEC.TIPIFICACAO_GADO T WHERE T.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_MORTOS) "
                   "AND EXISTS (SELECT 1 FROM VELOR_PEC.TIPIFICACAO_GADO T WHERE T.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_SEQUESTRO)"_s),
             2);

    // Lots of today: one with weighings, one without, one closed (at least).
    const QString lotsToday = u"VELOR_PEC.LOTE_ABATE L"_s;
    const QString onToday = u"L.DATA = '%1'"_s.arg(today);
    const QString weighed = u"EXISTS (SELECT 1 FROM VELOR_PEC.CARCACA_PESAGEM C WHERE C.ID_LOTE_ABATE = L.ID_LOTE_ABATE)"_s;
    // Only lots of the current day, in three states, and each query requires at least one lot.
    QVERIFY(count(lotsToday, onToday + u" AND DATA_ENCERRAMENTO IS NULL AND "_s + weighed) >= 1);
    QVERIFY(count(lotsToday, onToday + u" AND DATA_ENCERRAMENTO IS NULL AND NOT "_s + weighed) >= 1);
    QVERIFY(count(lotsToday, onToday + u" AND DATA_ENCERRAMENTO IS NOT NULL AND "_s + weighed) >= 1);
    // Every lot is scheduled: it has pen assignments and a purchase order of a demo company.
    QCOMPARE(count(lotsToday, u"NOT EXISTS (SELECT 1 FROM VELOR_PEC.LOTE_ABATE_CURRAL LC WHERE LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE)"_s), 0);
    QCOMPARE(count(lotsToday, u"NOT EXISTS (SELECT 1 FROM VELOR_PEC.ORDEM_COMPRA_GADO O JOIN VELOR_FIS.EMPRESA E "
                              "ON E.CODIGO_EMPRESA = O.CODIGO_EMPRESA WHERE O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO)"_s),
             0);
    // No lot holds more weighings than heads received.
    const QString heads = u"%1(L.ID_ORDEM_COMPRA_GADO, NULL, L.ID_LOTE_ABATE)"_s.arg(
        routine(u"velor_pec.pkg_especie_gado.soma_especie_gado"_s));
    // For each lot, its weighings are counted against the heads that soma_especie_gado gives with
    // no species filter, and no lot may exceed them.
    QCOMPARE(count(lotsToday, u"(SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM C WHERE C.ID_LOTE_ABATE = L.ID_LOTE_ABATE) > "_s
                                  + heads),
             0);

    // The trigger made one slaughter record per weighing.
    QCOMPARE(count(u"VELOR_PEC.REGISTRO_ABATE"_s), count(u"VELOR_PEC.CARCACA_PESAGEM"_s));
    // Every weighing is in the class of its weight (a weighing still at 0 kg in the lowest one),
    // of its lot's company, and its other codes resolve, so the window lists all of them.
    QCOMPARE(count(u"VELOR_PEC.CARCACA_PESAGEM C"_s,
                   u"NOT EXISTS (SELECT 1 FROM VELOR_PEC.CLASSIFICACAO_PESAGEM CL "
                   "JOIN VELOR_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = C.ID_LOTE_ABATE "
                   "JOIN VELOR_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO "
                   "WHERE CL.ID_CLASSIFICACAO_PESAGEM = C.ID_CLASSIFICACAO_PESAGEM AND CL.CODIGO_EMPRESA = O.CODIGO_EMPRESA "
                   "AND CL.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO AND CL.ATIVO = 1 "
                   "AND CASE WHEN C.PESO1 + C.PESO2 < 0.01 THEN 0.01 ELSE C.PESO1 + C.PESO2 END "
                   "BETWEEN CL.PESO_INICIAL AND CL.PESO_FINAL)"_s),
             0);
    QCOMPARE(count(u"VELOR_PEC.CARCACA_PESAGEM C"_s,
                   u"NOT EXISTS (SELECT 1 FROM VELOR_PEC.ESPECIE_GADO E WHERE E.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO AND E.ATIVO = 1) "
                   "OR NOT EXISTS (SELECT 1 FROM VELOR_PEC.QUALIDADE_CARCACA Q WHERE Q.ID_QUALIDADE_CARCACA = C.ID_QUALIDADE_CARCACA) "
                   "OR NOT EXISTS (SELECT 1 FROM VELOR_PEC.TIPIFICACAO_GADO T WHERE T.ID_TIPIFICACAO_GADO = C.ID_TIPIFICACAO_GADO) "
                   "OR NOT EXISTS (SELECT 1 FROM VELOR_MAT.ENDERECO_ALMOXARIFADO A WHERE A.ID_ENDERECO_ALMOXARIFADO = C.ID_ENDERECO_ALMOXARIFADO)"_s),
             0);

    // Import configuration: one per company with its eleven fields.
    QCOMPARE(count(u"VELOR_PEC.IMPORTACAO_CARCACA"_s), 2);
    // Two configurations of eleven fields each make 22.
    QCOMPARE(count(u"VELOR_PEC.IMPORTACAO_CARCACA_CAMPOS"_s), 22);

    // Sequences continue after the demo keys.
    const qint64 maxWeighing = scalar(u"SELECT MAX(ID_CARCACA_PESAGEM) FROM VELOR_PEC.CARCACA_PESAGEM"_s).toLongLong();
    // The next key follows the largest demo key, so a new row does not collide with demo data.
    QCOMPARE(nextValues(u"VELOR_PEC.SQ_CARCACA_PESAGEM"_s, 1), QList<qint64>{maxWeighing + 1});
    const qint64 maxLot = scalar(u"SELECT MAX(ID_LOTE_ABATE) FROM VELOR_PEC.LOTE_ABATE"_s).toLongLong();
    QCOMPARE(nextValues(u"VELOR_PEC.SQ_LOTE_ABATE"_s, 1), QList<qint64>{maxLot + 1});
}

void TestErpDatabase::demoWeightClassesAreContiguous()
{
    erp::loadDemoData(QSqlDatabase::database(TestDatabase::connectionName()));
    QSqlQuery q(QSqlDatabase::database(TestDatabase::connectionName()));
    // Every active species is paired with every company, and the left join leaves PESO_INICIAL
    // NULL where a pair has no active class, which the loop reports. Rows come grouped by company
    // and species, lightest class first.
    QVERIFY(q.exec(u"SELECT E.CODIGO_EMPRESA, G.ID_ESPECIE_GADO, C.PESO_INICIAL, C.PESO_FINAL "
                   "FROM VELOR_FIS.EMPRESA E CROSS JOIN VELOR_PEC.ESPECIE_GADO G "
                   "LEFT JOIN VELOR_PEC.CLASSIFICACAO_PESAGEM C ON C.CODIGO_EMPRESA = E.CODIGO_EMPRESA "
                   "AND C.ID_ESPECIE_GADO = G.ID_ESPECIE_GADO AND C.ATIVO = 1 "
                   "WHERE G.ATIVO = 1 ORDER BY E.CODIGO_EMPRESA, G.ID_ESPECIE_GADO, C.PESO_INICIAL"_s));
    QString group;
    double previousEnd = 0;
    int groups = 0;
    while (q.next()) {
        // A group is one company/species pair.
        const QString key = q.value(0).toString() + u'/' + q.value(1).toString();
        QVERIFY2(!q.value(2).isNull(), qPrintable(u"no weight class for company/species "_s + key));
        const double start = q.value(2).toDouble();
        const double end = q.value(3).toDouble();
        if (key != group) {
            // The last class of a group ends at a weight a carcass can have, so that a weight
            // the scale cannot give (99999 kg typed by mistake) finds no class and is refused.
            QVERIFY2(group.isEmpty() || (previousEnd >= 400 && previousEnd <= 1000), qPrintable(group));
            group = key;
            ++groups;
            // The first class of each group starts at 0.01, and each next class starts 0.01 above
            // the previous end, so a class ending at 150.00 is followed by one starting at 150.01.
            QVERIFY2(qFuzzyCompare(start, 0.01), qPrintable(key));
        } else {
            QVERIFY2(qFuzzyCompare(start, previousEnd + 0.01), qPrintable(key));
        }
        QVERIFY(end > start);
        previousEnd = end;
    }
    // The check at each group change covers every group but the last, which is checked here after
    // the loop.
    QVERIFY2(previousEnd >= 400 && previousEnd <= 1000, qPrintable(group));
    QVERIFY(groups >= 4);
}

void TestErpDatabase::demoFilesMatchTheirImportConfiguration_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("company");
    QTest::addColumn<int>("lot");
    QTest::newRow("fixed width") << u"pesagem_fixa_lote2.txt"_s << 1 << 2;
    QTest::newRow("semicolons") << u"pesagem_csv_lote6.txt"_s << 2 << 6;
}

// Reads the demo file with the demo configuration, as the import does, and checks that every
// line fits the layout, names the lot, and that every code has its "de para" mapping.
void TestErpDatabase::demoFilesMatchTheirImportConfiguration()
{
    QFETCH(QString, file);
    QFETCH(int, company);
    QFETCH(int, lot);
    erp::loadDemoData(QSqlDatabase::database(TestDatabase::connectionName()));

    // ERP_DEMO_DIR is a macro holding the folder of the demo files.
    QFile f(QStringLiteral(ERP_DEMO_DIR) + u'/' + file);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    // The file is read as Latin-1 and split on any of the three line endings, so CR LF, LF and CR
    // files give the same lines.
    const QStringList lines = QString::fromLatin1(f.readAll()).split(QRegularExpression(u"\r\n|\n|\r"_s));

    QSqlQuery cfg(QSqlDatabase::database(TestDatabase::connectionName()));
    // Only the fields that the company's configuration marks for import. Every row repeats the
    // configuration's format, supplier and heads flag, and the loop keeps the last one.
    QVERIFY(cfg.exec(u"SELECT I.FORMATO_ARQUIVO, I.CODIGO_FORNECEDOR, I.VALIDAR_QUANTIDADE_CABECAS, C.NOME_CAMPO, C.POSICAO_CSV, "
                     "C.POSICAO_INICIAL, C.POSICAO_FINAL FROM VELOR_PEC.IMPORTACAO_CARCACA I "
                     "JOIN VELOR_PEC.IMPORTACAO_CARCACA_CAMPOS C ON C.ID_IMPORTACAO_CARCACA = I.ID_IMPORTACAO_CARCACA "
                     "WHERE I.CODIGO_EMPRESA = %1 AND C.IMPORTAR = 1"_s.arg(company)));
    bool csv = false;
    int supplier = 0;
    bool validateHeads = false;
    // csv is the 1-based column in a semicolon-separated line; first and last are 1-based
    // inclusive positions in a fixed-width line.
    struct Field { QString name; int csv, first, last; };
    QList<Field> fields;
    while (cfg.next()) {
        csv = cfg.value(0).toString() == u"C"_s;
        supplier = cfg.value(1).toInt();
        validateHeads = cfg.value(2).toInt() == 1;
        fields.append({cfg.value(3).toString(), cfg.value(4).toInt(), cfg.value(5).toInt(), cfg.value(6).toInt()});
    }
    QVERIFY(!fields.isEmpty());
    // The file names the lot by its SEQUENCIA, not by its key.
    const int lotNumber = scalar(u"SELECT SEQUENCIA FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = ?"_s, {lot}).toInt();

    // Fields whose codes go through a mapping table, keyed by field name, each with its table and
    // the column that holds the code as the supplier sends it.
    const QHash<QString, std::pair<QString, QString>> mappings = {
        {u"Gênero"_s, {u"ESPECIE_GADO_INTEGRA"_s, u"ID_ESPECIE_GADO_ORIGEM"_s}},
        {u"Destino"_s, {u"TIPIFICACAO_GADO_INTEGRA"_s, u"ID_TIPIFICACAO_GADO_ORIGEM"_s}},
        {u"Tipificação"_s, {u"TIPIFICACAO_CARCACA_INTEGRA"_s, u"ID_TIPIFICACAO_CARCACA_ORIGEM"_s}},
        {u"Qualidade"_s, {u"QUALIDADE_CARCACA_INTEGRA"_s, u"ID_QUALIDADE_CARCACA_ORIGEM"_s}},
        {u"Idade"_s, {u"IDADE_INTEGRA"_s, u"ID_IDADE_ORIGEM"_s}}};
    QSet<int> animals;
    int weighingLines = 0;
    for (const QString &line : lines) {
        // Blank lines are skipped and not counted.
        if (line.trimmed().isEmpty())
            continue;
        ++weighingLines;
        for (const Field &field : fields) {
            QString text;
            if (csv) {
                const QStringList parts = line.split(u';');
                QVERIFY2(parts.size() >= field.csv, qPrintable(line));
                text = parts.at(field.csv - 1);
            } else {
                QVERIFY2(line.size() >= field.last, qPrintable(line));
                // 1-based inclusive positions 5 to 8 become mid(4, 4).
                text = line.mid(field.first - 1, field.last - field.first + 1);
            }
            if (field.name == u"Sequência Abate"_s) {
                animals.insert(text.toInt());
            } else if (field.name == u"Lote Abate"_s) {
                QCOMPARE(text.toInt(), lotNumber);
            } else if (field.name.startsWith(u"Peso"_s)) {
                bool ok = false;
                // Commas and points both end up as points: "131,4" becomes "131.4", and "131.4"
                // passes through "131,4" back to "131.4". The weight must parse and be positive.
                QVERIFY(QString(text).replace(u'.', u',').replace(u',', u'.').toDouble(&ok) > 0 && ok);
            } else if (mappings.contains(field.name)) {
                const auto &[table, column] = mappings[field.name];
                // Tipificação codes are compared as numbers, the other mapped codes as text.
                const QVariant code = field.name == u"Tipificação"_s ? QVariant(text.toDouble()) : QVariant(text);
                // A code counts as mapped when its table has a row for it from an integration
                // supplier whose CNPJ belongs to the configured supplier code.
                const int found = scalar(u"SELECT COUNT(*) FROM VELOR_PEC.%1 T JOIN VELOR_VEN.FORNECEDOR_INTEGRACAO FI "
                                         "ON FI.ID_FORNECEDOR_INTEGRACAO = T.ID_FORNECEDOR_INTEGRACAO "
                                         "JOIN VELOR_MAT.FORNECEDOR F ON F.CGC = FI.CNPJ "
                                         "WHERE T.%2 = ? AND F.CODIGO_FORNECEDOR = ?"_s.arg(table, column),
                                         {code, supplier})
                                      .toInt();
                QVERIFY2(found >= 1, qPrintable(field.name + u" code '"_s + text + u"' has no mapping"_s));
            }
        }
    }
    QVERIFY(weighingLines > 0);
    const int heads = scalar(u"SELECT %1(L.ID_ORDEM_COMPRA_GADO, NULL, L.ID_LOTE_ABATE) FROM VELOR_PEC.LOTE_ABATE L "
                             "WHERE L.ID_LOTE_ABATE = ?"_s.arg(routine(u"velor_pec.pkg_especie_gado.soma_especie_gado"_s)),
                             {lot})
                          .toInt();
    // The file's lot still has no weighings in the demo data.
    QCOMPARE(count(u"VELOR_PEC.CARCACA_PESAGEM"_s, u"ID_LOTE_ABATE = %1"_s.arg(lot)), 0);
    // The distinct slaughter numbers in the file are its animals. They may not exceed the lot's
    // heads, and they must equal them when the configuration asks for heads to be validated.
    QVERIFY2(animals.size() <= heads, "the file fits the lot's heads");
    if (validateHeads)
        QCOMPARE(animals.size(), heads);
}

void TestErpDatabase::sqliteFolderKeepsDataAndSessionsApart()
{
    if (TestDatabase::isPostgres())
        QSKIP("SQLite files only");
    // QTemporaryDir removes the folder and its files when dir goes out of scope.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(u"erp"_s);
    {
        // Opening a folder without a schema succeeds, and hasSchema reports none until
        // createSchema runs.
        QSqlDatabase db = erp::openSqlite(u"erp_folder_1"_s, folder);
        QVERIFY(!erp::hasSchema(db));
        erp::createSchema(db);
        QSqlQuery q(db);
        QVERIFY(q.exec(u"INSERT INTO VELOR_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico')"_s));
        QVERIFY(q.exec(u"SELECT velor__pkg_velor__set_empresa(1)"_s));
        db.close();
    }
    QSqlDatabase::removeDatabase(u"erp_folder_1"_s);
    // One file per schema, plus main.db, is expected under the folder.
    for (const QString &name : {u"main.db"_s, u"velor.db"_s, u"velor_pec.db"_s, u"velor_mat.db"_s, u"velor_ven.db"_s,
                                u"velor_fis.db"_s, u"velor_pcp.db"_s})
        QVERIFY2(QFile::exists(folder + u'/' + name), qPrintable(name));
    {
        // Two connections on the same folder share the tables, but each keeps its own session
        // company: a new one starts at NULL, and b's 4 leaves a's 3 as it was.
        QSqlDatabase a = erp::openSqlite(u"erp_folder_2"_s, folder);
        QSqlDatabase b = erp::openSqlite(u"erp_folder_3"_s, folder);
        QVERIFY(erp::hasSchema(a));
        QSqlQuery qa(a);
        QSqlQuery qb(b);
        QVERIFY(qa.exec(u"SELECT RAZAO_SOCIAL FROM VELOR_FIS.EMPRESA"_s) && qa.next());
        QCOMPARE(qa.value(0).toString(), u"Frigorífico"_s);
        QVERIFY(qa.exec(u"SELECT velor__pkg_velor__get_empresa()"_s) && qa.next());
        QVERIFY2(qa.value(0).isNull(), "a new connection starts without a company");
        QVERIFY(qa.exec(u"SELECT velor__pkg_velor__set_empresa(3)"_s));
        QVERIFY(qb.exec(u"SELECT velor__pkg_velor__set_empresa(4)"_s));
        QVERIFY(qa.exec(u"SELECT velor__pkg_velor__get_empresa()"_s) && qa.next());
        QCOMPARE(qa.value(0).toInt(), 3);
        // A routine's write is seen by the other connection once its statement is done.
        QVERIFY(qa.exec(u"INSERT INTO VELOR_PEC.LOTE_ABATE (ID_LOTE_ABATE) VALUES (1)"_s));
        QVERIFY(qa.exec(u"SELECT velor_pec__pkg_lote_abate__encerrar_pesagem(1, 3)"_s));
        // finish() ends qa's statement before b reads.
        qa.finish();
        QVERIFY(qb.exec(u"SELECT COUNT(*) FROM VELOR_PEC.LOTE_ABATE WHERE DATA_ENCERRAMENTO IS NOT NULL"_s) && qb.next());
        QCOMPARE(qb.value(0).toInt(), 1);
    }
    QSqlDatabase::removeDatabase(u"erp_folder_2"_s);
    QSqlDatabase::removeDatabase(u"erp_folder_3"_s);
}

void TestErpDatabase::openPostgresReportsWhatWentWrong_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");
    // Nothing listens on port 1, so the connection is refused.
    QTest::newRow("no server") << u"postgresql://postgres@127.0.0.1:1/postgres"_s << u"recusou a conexão"_s;
    QTest::newRow("not a postgres url") << u"mysql://root@localhost/x"_s << u"não é uma URL PostgreSQL"_s;
    QTest::newRow("option with a separator") << u"postgresql://postgres@127.0.0.1:1/postgres?sslmode=disable;x=1"_s
                                             << u"opção de URL PostgreSQL não suportada"_s;
    // The database is taken from the URL's path, so a dbname option is refused and named in the
    // message.
    QTest::newRow("option naming the database") << u"postgresql://postgres@127.0.0.1:1/postgres?dbname=other"_s
                                                << u"opção de URL PostgreSQL não suportada: dbname"_s;
    if (TestDatabase::isPostgres()) {
        // Built from VELOR_TEST_PG: one URL points at a database that does not exist and another
        // at a role the server does not know, and each expects its own message.
        QUrl missing(qEnvironmentVariable("VELOR_TEST_PG"));
        missing.setPath(u"/velor_nao_existe"_s);
        QTest::newRow("missing database") << missing.toString() << u"o banco de dados PostgreSQL \"velor_nao_existe\" não existe"_s;
        QUrl stranger(qEnvironmentVariable("VELOR_TEST_PG"));
        stranger.setUserName(u"velor_ninguem"_s);
        QTest::newRow("unknown role") << stranger.toString() << u"a autenticação PostgreSQL falhou"_s;
        // A value is one value: its blank does not start another setting.
        missing.setQuery(u"application_name=velor dbname=postgres"_s);
        // The query holds one item, application_name, whose value carries a blank and
        // "dbname=postgres"; the error must still report the database in the path as missing.
        QTest::newRow("setting hidden in a value") << missing.toString() << u"não existe"_s;
    }
}

void TestErpDatabase::openPostgresReportsWhatWentWrong()
{
    QFETCH(QString, url);
    QFETCH(QString, expected);
    const QString name = u"erp_test_bad_pg"_s;
    QString message;
    try {
        // The returned connection is ignored because every row expects a throw; without one,
        // message stays empty and the check below fails.
        erp::openPostgres(name, QUrl(url));
    } catch (const std::runtime_error &e) {
        message = QString::fromUtf8(e.what());
    }
    QVERIFY2(message.contains(expected), qPrintable(message));
    // After the failure, no connection may remain registered under name.
    QVERIFY2(!QSqlDatabase::contains(name), "a failed opening leaves no connection behind");
}

QTEST_GUILESS_MAIN(TestErpDatabase)
#include "tst_erpdatabase.moc"
