// Generating the weighings of N heads into a lot: numbering, the columns written, the address
// refusals head by head, the missing weight class, a lot closed meanwhile, and two stations
// generating into one lot at once.
#include "tests/carcass_rules/CarcassFixture.h"
#include "TestDatabase.h"

#include "carcass/common/LastHalfCarcass.h"
#include "carcass/common/LotLock.h"
#include "carcass/generation/CarcassGeneration.h"
#include "carcass/window/WeightClassLookup.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/Errors.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

#include <latch>

using namespace Fixture;
using namespace Qt::StringLiterals;

using Numbers = QList<QPair<int, int>>;

namespace {

// The one slaughter day of every test. The lot is created on it, and the request's start and end
// times fall on it.
const QDate kDay(2025, 3, 14);
// The lot every generation writes into. The address test adds lot kLot + 1 for its stored
// weighings, so those fill the address but never appear in numbers().
constexpr int kLot = 100;

// Each id set here names a row that init() seeds: species 1, typifications 1, address 101 and
// company 1. A request therefore passes with any quantidade up to the address's 1000 positions,
// and a test changes only the field it is about.
CarcassGeneration::Request request(int quantidade)
{
    CarcassGeneration::Request r;
    r.idLoteAbate = kLot;
    r.idEspecieGado = 1;
    r.quantidade = quantidade;
    r.idTipificacaoGado = 1;
    r.idTipificacaoCarcaca = 1;
    r.idQualidadeCarcaca = 1;
    r.idEnderecoAlmoxarifado = 101;
    r.codigoEmpresa = 1;
    // Written to each head's NOME_TERMINAL. Station replaces it with its own connection name.
    r.nomeTerminal = u"BALANCA01"_s;
    r.dataInicio = QDateTime(kDay, QTime(6, 0));
    // Written as the lot's DATA_FIM once heads are generated; numbersFollowTheLotsLast reads 18:30
    // back from there.
    r.dataFim = QDateTime(kDay, QTime(18, 30));
    return r;
}

// The lot's weighings in number order: CARCACA1/CARCACA2 pairs.
QList<QPair<int, int>> numbers(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    q.exec(u"SELECT CARCACA1, CARCACA2 FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = %1 ORDER BY CARCACA1"_s
               .arg(kLot));
    QList<QPair<int, int>> result;
    while (q.next())
        result.append({int(q.value(0).toDouble()), int(q.value(1).toDouble())});
    return result;
}

} // namespace

// Every slot runs on the fresh database that init() builds. All generations in a test share the
// prepared weight-class query in m_classes.
class TestCarcassGeneration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void numbersFollowTheLotsLast_data();
    void numbersFollowTheLotsLast();
    void writesTheColumnsOfEveryHead_data();
    void writesTheColumnsOfEveryHead();
    void anAddressRefusesTheHeadBeyondItsRoom_data();
    void anAddressRefusesTheHeadBeyondItsRoom();
    void withoutAWeightClassNothingIsWritten();
    void aLotClosedMeanwhileTakesNoHeads();
    void headsWeighedElsewhereMeanwhileAreCounted();
    void twoStationsNeverShareNumbers();

private:
    std::unique_ptr<Environment> m_env;
    // Prepared on the connection that init() has just created, so it is rebuilt for every test and
    // never reused across databases.
    std::unique_ptr<Query> m_classes;
};

void TestCarcassGeneration::initTestCase()
{
    // Both database settings are made once, before the first fresh() in init(), and stay in force
    // for the whole run.
    TestDatabase::refuseUntypedNulls();
    TestDatabase::refuseStatementsOutsideTheirTransaction();
    m_env = std::make_unique<Environment>();
}

void TestCarcassGeneration::init()
{
    // A new database and an empty dialog record per test, so rows and messages from one data row
    // cannot leak into the next.
    m_env->db = TestDatabase::fresh();
    m_env->dialogs->shown.clear();
    company(1);
    product(1, u"P001"_s, u"Carcaça bovina"_s);
    species(1, u"Boi"_s, 1);
    // Generated heads are classified at 0.01, which falls in class 11 (0 to 200).
    // withoutAWeightClassNothingIsWritten raises this class's lower bound to 0.02 so that no class
    // matches.
    weightClass(11, 1, 1, u"Leve"_s, 0, 200);
    weightClass(12, 1, 1, u"Pesado"_s, 200.001, 999);
    typification(1, u"Normal"_s);
    warehouse(1, 1);
    chamber(1, u"C"_s);
    // The address request() uses. Its 1000 positions keep capacity from refusing any head in the
    // tests that do not aim at it.
    address({.id = 101, .descricao = u"A-101"_s, .posicoes = 1000});
    order(1, 1);
    // The lot's DATA_FIM stays null until a generation writes heads, as the "no heads" row checks.
    lot(kLot, 1, kDay);
    m_classes = std::make_unique<Query>(m_env->db);
    // Prepared once and handed to every CarcassGeneration in the test.
    WeightClassLookup::prepare(*m_classes);
}

void TestCarcassGeneration::numbersFollowTheLotsLast_data()
{
    QTest::addColumn<int>("existing"); // weighings already in the lot: number n has n*2-1 / n*2
    QTest::addColumn<int>("heads");
    QTest::addColumn<Numbers>("expected");
    // Four existing weighings end at 7/8. Three heads continue from the last number with 9/10,
    // 11/12 and 13/14.
    QTest::newRow("after 7/8") << 4 << 3 << Numbers{{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}};
    QTest::newRow("empty lot") << 0 << 1 << Numbers{{1, 2}};
    // Zero heads return 0 and leave the lot as it was: still one pair, with the last half-carcass
    // 2.
    QTest::newRow("no heads") << 1 << 0 << Numbers{{1, 2}};
}

void TestCarcassGeneration::numbersFollowTheLotsLast()
{
    QFETCH(int, existing);
    QFETCH(int, heads);
    QFETCH(Numbers, expected);
    // Keys far from the sequence's; the half-carcass numbers n*2-1 and n*2.
    for (int n = 1; n <= existing; ++n)
        TestDatabase::exec(u"INSERT INTO VELOR_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, CARCACA1, "
                           "CARCACA2, PESO1, PESO2, ORIGEM) VALUES (%1, %2, %3, %4, 100, 100, 'M')"_s
                               .arg(1000 + n)
                               .arg(kLot)
                               .arg(n * 2 - 1)
                               .arg(n * 2));

    // generate returns the count of heads written. LastHalfCarcass::of must then agree with the
    // highest CARCACA2, e.g. 14 for the "after 7/8" row.
    QCOMPARE(CarcassGeneration(m_env->db, *m_classes).generate(request(heads)), heads);
    QCOMPARE(numbers(m_env->db), expected);
    QCOMPARE(LastHalfCarcass::of(m_env->db, kLot), expected.last().second);
    // The lot's times go with its heads: a generation of none writes nothing.
    const QVariant fim = scalar(u"SELECT DATA_FIM FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = %1"_s.arg(kLot));
    if (heads > 0)
        QCOMPARE(fim.toDateTime().time(), QTime(18, 30));
    else
        QVERIFY(fim.isNull());
}

void TestCarcassGeneration::writesTheColumnsOfEveryHead_data()
{
    QTest::addColumn<QVariant>("tara");
    QTest::addColumn<double>("ocorrencia");
    QTest::addColumn<double>("enderecoB");
    QTest::addColumn<double>("tipificacaoB");
    // Zero means "not given" for the three double columns. The first row expects NULL in both
    // tables, and the second expects 3, 102 and 1.
    QTest::newRow("band B off, no occurrence, no tare") << QVariant() << 0.0 << 0.0 << 0.0;
    QTest::newRow("band B on, occurrence, tare") << QVariant(1.25) << 3.0 << 102.0 << 1.0;
}

void TestCarcassGeneration::writesTheColumnsOfEveryHead()
{
    QFETCH(QVariant, tara);
    QFETCH(double, ocorrencia);
    QFETCH(double, enderecoB);
    QFETCH(double, tipificacaoB);
    // Exists only so the second row has a valid half-B address.
    address({.id = 102, .descricao = u"B-102"_s, .posicoes = 1000});
    CarcassGeneration::Request r = request(2);
    r.taraPesagemCarcaca = tara;
    r.idOcorrenciaAbate = ocorrencia;
    r.idEnderecoAlmoxarifadoB = enderecoB;
    r.idTipificacaoGadoB = tipificacaoB;
    CarcassGeneration(m_env->db, *m_classes).generate(r);

    QSqlQuery q(m_env->db);
    // The inner join drops any head whose slaughter record is missing, so such a head would bring
    // the row count below 2.
    QVERIFY(q.exec(u"SELECT CP.PESO1, CP.PESO2, CP.ORIGEM, CP.MODIFICADO, CP.TARA, CP.ID_OCORRENCIA_ABATE, "
                   "CP.ID_ENDERECO_ALMOXARIFADO_B, CP.ID_TIPIFICACAO_GADO_B, CP.ID_CLASSIFICACAO_PESAGEM, "
                   "CP.NOME_TERMINAL, CP.ID_ENDERECO_ALMOXARIFADO, RA.ID_QUALIDADE, RA.ID_ENDERECO_ALMOXARIFADO_B, "
                   "RA.ID_TIPIFICACAO_B, RA.DATA_PESAGEM_BANDA_A, RA.DATA_PESAGEM_BANDA_B "
                   "FROM VELOR_PEC.CARCACA_PESAGEM CP "
                   "JOIN VELOR_PEC.REGISTRO_ABATE RA ON RA.ID_CARCACA_PESAGEM = CP.ID_CARCACA_PESAGEM "
                   "WHERE CP.ID_LOTE_ABATE = 100 ORDER BY CP.CARCACA1"_s));
    int rows = 0;
    // nullOr gives what a column should hold for a data value (0 becomes NULL). number turns what
    // was read into a double or null, so an id stored as an integer still compares equal to 102.0.
    const auto nullOr = [](double v) { return v == 0 ? QVariant() : QVariant(v); };
    const auto number = [](const QVariant &v) { return v.isNull() ? QVariant() : QVariant(v.toDouble()); };
    while (q.next()) {
        ++rows;
        // Generated heads are unweighed: both weights 0, origin 'M' and MODIFICADO 0.
        QCOMPARE(q.value(0).toDouble(), 0.0);
        QCOMPARE(q.value(1).toDouble(), 0.0);
        QCOMPARE(q.value(2).toString(), u"M"_s);
        QCOMPARE(q.value(3).toDouble(), 0.0);
        // Read through its string form, so a NULL tare becomes 0.0 and matches the row without
        // tare.
        QCOMPARE(q.value(4).toString().toDouble(), tara.isNull() ? 0.0 : tara.toDouble());
        QCOMPARE(number(q.value(5)), nullOr(ocorrencia));
        QCOMPARE(number(q.value(6)), nullOr(enderecoB));
        QCOMPARE(number(q.value(7)), nullOr(tipificacaoB));
        QCOMPARE(q.value(8).toDouble(), 11.0); // classified at 0.01: the lowest class
        QCOMPARE(q.value(9).toString(), u"BALANCA01"_s);
        QCOMPARE(q.value(10).toDouble(), 101.0);
        QCOMPARE(q.value(11).toDouble(), 1.0);
        QCOMPARE(number(q.value(12)), nullOr(enderecoB));
        QCOMPARE(number(q.value(13)), nullOr(tipificacaoB));
        // Both band dates are set on every record, even with band B off.
        QVERIFY(!q.value(14).isNull());
        QVERIFY(!q.value(15).isNull());
    }
    QCOMPARE(rows, 2);
}

void TestCarcassGeneration::anAddressRefusesTheHeadBeyondItsRoom_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<int>("posicoes");
    QTest::addColumn<int>("stored"); // weighings of another lot already at the address
    QTest::addColumn<bool>("onBothSides");
    QTest::addColumn<int>("written");
    QTest::addColumn<QString>("message");
    const QString single = u"Operação não permitida! O Endereço (U-1) é do tipo Único e já existe uma Carcaça endereçada!"_s;
    // A single address with room for one and nothing stored: the first head takes it and the
    // second is refused, so one head is written.
    QTest::newRow("single: the second head") << u"U"_s << 1 << 0 << false << 1 << single;
    // The same address also on band B still lets the first head through; the second is refused
    // with the same message.
    QTest::newRow("single on both sides: the second head") << u"U"_s << 1 << 0 << true << 1 << single;
    // One weighing of lot 101 already occupies address 7, so the first head is refused and nothing
    // is written.
    QTest::newRow("single taken: the first head") << u"U"_s << 1 << 1 << false << 0 << single;
    // Room for 4 with 1 stored: heads 1 to 3 bring it to 4, and the fourth head is refused.
    QTest::newRow("collective: beyond its room")
        << u"C"_s << 4 << 1 << false << 3
        << u"Operação não permitida! O Endereço (U-1) é do tipo Coletivo com Capacidade para 4 Peças, e já existem 4 "
           "Peças endereçadas!"_s;
    // Room for 6 with 1 stored holds all 5 heads, so there is no refusal and the message stays
    // empty.
    QTest::newRow("collective: room for all") << u"C"_s << 6 << 1 << false << 5 << QString();
}

void TestCarcassGeneration::anAddressRefusesTheHeadBeyondItsRoom()
{
    QFETCH(QString, tipo);
    QFETCH(int, posicoes);
    QFETCH(int, stored);
    QFETCH(bool, onBothSides);
    QFETCH(int, written);
    QFETCH(QString, message);
    address({.id = 7, .descricao = u"U-1"_s, .tipo = tipo, .posicoes = posicoes});
    // A second lot holds the stored weighings, so they fill address 7 without counting among
    // kLot's numbers.
    lot(kLot + 1, 1, kDay);
    for (int id = 1; id <= stored; ++id)
        weighing({.id = 50 + id, .lote = kLot + 1, .classe = 11, .tipificacao = 1, .endereco = 7});
    CarcassGeneration::Request r = request(5);
    r.idEnderecoAlmoxarifado = 7;
    // 0 leaves band B without an address.
    r.idEnderecoAlmoxarifadoB = onBothSides ? 7 : 0;

    QString refusal;
    // A refusal arrives as UserError. The heads written before it stay, which the count below
    // checks. refusal stays empty when all five heads fit.
    try {
        CarcassGeneration(m_env->db, *m_classes).generate(r);
    } catch (const UserError &e) {
        refusal = e.message();
    }
    QCOMPARE(refusal, message);
    QCOMPARE(numbers(m_env->db).size(), written);
    // Each head written has its slaughter record completed.
    QCOMPARE(number(u"SELECT COUNT(*) FROM VELOR_PEC.REGISTRO_ABATE WHERE ID_LOTE_ABATE = 100 "
                    "AND DATA_PESAGEM_BANDA_A IS NOT NULL"_s),
             double(written));
}

void TestCarcassGeneration::withoutAWeightClassNothingIsWritten()
{
    // 0.02 lies above the 0.01 at which heads are classified, so no weight class matches.
    TestDatabase::exec(u"UPDATE VELOR_PEC.CLASSIFICACAO_PESAGEM SET PESO_INICIAL = 0.02 WHERE ID_CLASSIFICACAO_PESAGEM = 11"_s);
    // Abort is thrown and the message is shown as an error dialog. Afterwards no weighing of the
    // lot remains.
    QVERIFY_THROWS_EXCEPTION(Abort, CarcassGeneration(m_env->db, *m_classes).generate(request(3)));
    QCOMPARE(m_env->dialogs->texts(), QStringList{u"Classificação Pesagem não cadastrada para a empresa selecionada."_s});
    QCOMPARE(m_env->dialogs->shown.first().kind, Dialogs::Kind::Error);
    QVERIFY(numbers(m_env->db).isEmpty());
}

void TestCarcassGeneration::aLotClosedMeanwhileTakesNoHeads()
{
    // Sets the closing date before generate runs. Generation must notice it, throw
    // LotChangedElsewhere, and write neither heads nor the lot's DATA_FIM.
    TestDatabase::exec(u"UPDATE VELOR_PEC.LOTE_ABATE SET DATA_ENCERRAMENTO = '2025-03-14 20:00:00'"_s);
    QVERIFY_THROWS_EXCEPTION(LotChangedElsewhere, CarcassGeneration(m_env->db, *m_classes).generate(request(2)));
    QVERIFY(numbers(m_env->db).isEmpty());
    QVERIFY(scalar(u"SELECT DATA_FIM FROM VELOR_PEC.LOTE_ABATE"_s).isNull());
}

void TestCarcassGeneration::headsWeighedElsewhereMeanwhileAreCounted()
{
    // Ten heads for the lot, eight weighed: the check under the lot's lock counts them, and the
    // refusal waits for the operator only once the lock is let go.
    receiptItem(1, 1, 10);
    // Ten received and ten in the pen, with eight weighed below, leaves 10 - 8 = 2 heads.
    pen(1, kLot, 1, 10);
    for (int n = 1; n <= 8; ++n)
        weighing({.id = 1000 + n, .lote = kLot, .classe = 11, .tipificacao = 1});
    CarcassGeneration::Request r = request(3);
    // Turns on the remaining-heads check that the refusal below comes from.
    r.checkHeadsLeft = true;
    bool shownUnderLock = false;
    // Runs as each dialog is shown. A transaction still open at that moment would mean the refusal
    // waits for the operator while the lot stays locked.
    m_env->dialogs->whileShown = [&](const ScriptedDialogs::Shown &) {
        shownUnderLock = shownUnderLock || Transactions::inTransaction(m_env->db);
    };
    // 3 requested against 2 left: Abort, with the message quoting Recebidas 10 and Pesadas 8.
    QVERIFY_THROWS_EXCEPTION(Abort, CarcassGeneration(m_env->db, *m_classes).generate(r));
    m_env->dialogs->whileShown = nullptr;
    QCOMPARE(m_env->dialogs->texts(),
             QStringList{u"Operação não permitida! Quantidade de animais informada(3) ultrapassou a quantidade restante "
                         "do Lote (2), (Recebidas = 10) - (Pesadas = 8)!"_s});
    QVERIFY(!shownUnderLock);
    QCOMPARE(numbers(m_env->db).size(), 8);

    // Exactly the two heads left are accepted, which brings the lot to 10 weighings.
    r.quantidade = 2;
    QCOMPARE(CarcassGeneration(m_env->db, *m_classes).generate(r), 2);
    QCOMPARE(numbers(m_env->db).size(), 10);
}

namespace {

// A station of its own: a connection opened in its thread, generating `heads` into the lot.
class Station : public QThread
{
public:
    // Holds the latch by reference, so the test must keep it alive until both threads have
    // finished.
    Station(QString name, int heads, std::latch &ready) : m_name(std::move(name)), m_heads(heads), m_ready(ready) {}
    // Written inside run() and empty on success. It is read only after wait() has returned.
    QString failure;

protected:
    void run() override
    {
        {
            // A connection cloned under the station's name and opened in this thread. The inner
            // block destroys db before removeDatabase is called, so no handle to the connection is
            // left when it is removed.
            QSqlDatabase db = QSqlDatabase::cloneDatabase(TestDatabase::connectionName(), m_name);
            const bool opened = db.open();
            // Both stations start generating at the same moment.
            m_ready.arrive_and_wait();
            if (!opened) {
                failure = db.lastError().text();
                return;
            }
            try {
                // Prepared on this thread's own connection, not on the test's m_classes.
                Query classes(db);
                WeightClassLookup::prepare(classes);
                CarcassGeneration::Request r = request(m_heads);
                r.nomeTerminal = m_name;
                // Any exception, UserError included, ends up in failure, and the test requires
                // failure to stay empty.
                CarcassGeneration(db, classes).generate(r);
            } catch (const std::exception &e) {
                failure = QString::fromUtf8(e.what());
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }

private:
    QString m_name;
    int m_heads;
    std::latch &m_ready;
};

} // namespace

void TestCarcassGeneration::twoStationsNeverShareNumbers()
{
    if (!TestDatabase::isPostgres())
        QSKIP("Two stations need a server: the in-memory database has one connection.");
    // Heads beyond one transaction's chunk, so the stations can interleave between chunks.
    const int heads = CarcassGeneration::chunkSize * 2 + 30;
    // Counts two arrivals, so neither thread starts generating before the other is ready.
    std::latch ready(2);
    Station first(u"STATION_A"_s, heads, ready);
    Station second(u"STATION_B"_s, heads, ready);
    first.start();
    second.start();
    QVERIFY(first.wait(60000));
    QVERIFY(second.wait(60000));
    QCOMPARE(first.failure, QString());
    QCOMPARE(second.failure, QString());

    const QList<QPair<int, int>> all = numbers(m_env->db);
    // Both stations together must write heads * 2 pairs.
    QCOMPARE(all.size(), heads * 2);
    // Every half-carcass number once, without gaps.
    for (int i = 0; i < all.size(); ++i)
        QCOMPARE(all.at(i), qMakePair(i * 2 + 1, i * 2 + 2));
}

// Generates main(), which runs every slot of the class.
QTEST_MAIN(TestCarcassGeneration)
#include "tst_carcass_generation.moc"
