// The lot sheet on both engines: the header and the lot's state, the payable totals by weight
// class, species, destination, quality, typification and age, the dead animals and the heads not
// weighed apart, the spread and the histogram agree with the database's own sums, and the sheet
// prints to a PDF of several pages.
#include "CarcassFixture.h"
#include "TestDatabase.h"

#include "carcass/sheet/LotSheet.h"
#include "carcass/sheet/LotSheetReport.h"
#include "platform/db/SqlStatement.h"
#include "platform/Errors.h"
#include "platform/report/ReportBand.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <cmath>

using namespace Fixture;
using namespace Qt::StringLiterals;

namespace {

// The lot under test. kLot + 1 holds a weighing that must never count; kLot + 2 is built only by
// unweighedHeadsLeaveTheMean.
constexpr int kLot = 100;
constexpr int kCarcasses = 70; // payable: weighed and alive
constexpr int kDeadInTransport = 2;
constexpr int kDeadInSequestration = 1;
constexpr int kUnweighed = 3;
// 70 + 2 + 1 + 3 = 76 rows. header() expects this many weighed heads and this many carcasses, so
// both count every row of the lot, dead and unweighed included.
constexpr int kHeads = kCarcasses + kDeadInTransport + kDeadInSequestration + kUnweighed;

// What the sheet pays for, in the test's own words: weighed, and its destination none of the
// company's dead-animal typifications.
const QString kPayable = QStringLiteral(
    "(C.PESO1 <> 0 OR C.PESO2 <> 0) AND C.ID_TIPIFICACAO_GADO NOT IN "
    "(SELECT TIPIFICACAO_MORTOS FROM VELOR_PEC.PARAMETROS WHERE CODIGO_EMPRESA = 1 "
    " UNION SELECT TIPIFICACAO_SEQUESTRO FROM VELOR_PEC.PARAMETROS WHERE CODIGO_EMPRESA = 1)");

// Two species, three classes plus carcasses without one, weights with three decimals whose
// binary doubles do not sum exactly.
void lotFixture()
{
    company(1);
    species(1, QStringLiteral("Boi"));
    species(2, QStringLiteral("Vaca"));
    typification(1, QStringLiteral("Normal"));
    typification(2, QStringLiteral("Desossa"));
    typification(8, QStringLiteral("Morto em viagem"));
    typification(9, QStringLiteral("Morto em sequestro"));
    parameters({.codigoEmpresa = 1, .tipificacaoMortos = 8, .tipificacaoSequestro = 9});
    weightClass(1, 1, 1, QStringLiteral("Leve"), 0, 200);
    weightClass(2, 1, 1, QStringLiteral("Médio"), 200, 260);
    weightClass(3, 1, 1, QStringLiteral("Pesado"), 260, 999);
    order(1, 1);
    // Entity 7 becomes the owner on the purchase order; header() expects its name as the cattle
    // owner.
    TestDatabase::exec(QStringLiteral("INSERT INTO VELOR_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (7, 'Fazenda Boa Vista')"));
    TestDatabase::exec(QStringLiteral("UPDATE VELOR_PEC.ORDEM_COMPRA_GADO SET ID_ENTIDADE_PROPRIETARIO = 7"));
    receiptItem(11, 1, 50);
    receiptItem(12, 1, 40);
    // Built with a closing timestamp, so the lot is closed; header() expects that time back as
    // closedAt.
    lot(kLot, 1, QDate(2025, 3, 14), QStringLiteral("2025-03-14 17:45:00"));
    // The closing user and the weighing start and end that header() and stateText read back.
    TestDatabase::exec(QStringLiteral("UPDATE VELOR_PEC.LOTE_ABATE SET USUARIO_ENCERRAMENTO = 'MARIA', "
                                      "DATA_INICIO = '2025-03-14 06:10:00', DATA_FIM = '2025-03-14 11:05:00' "
                                      "WHERE ID_LOTE_ABATE = %1").arg(kLot));
    // Pens of 40 and 35 heads; header() expects 75 received, their sum.
    pen(1, kLot, 11, 40, 2);
    pen(2, kLot, 12, 35, 1);
    // In SQL, || concatenates strings, so the pens are named C-01 and C-02, as header() expects.
    TestDatabase::exec(QStringLiteral("UPDATE VELOR_PEC.LOTE_ABATE_CURRAL SET CURRAL = 'C-0' || ID_LOTE_ABATE_CURRAL"));
    for (int i = 1; i <= kCarcasses; ++i) {
        // For i = 1: 80 + 37 + 0.1 + 0.005 = 117.105 and 82 + 23 + 0.2 = 105.2, a total of
        // 222.305, which is class 2. The 0.005 steps give third decimals that a double cannot hold
        // exactly.
        const double peso1 = 80 + (i * 37 % 61) + (i % 10) * 0.1 + (i % 3) * 0.005;
        const double peso2 = 82 + (i * 23 % 53) + (i % 7) * 0.2;
        const double total = peso1 + peso2;
        // The class uses the same bounds as the fixture's weight classes. Every eleventh carcass
        // (11, 22, ..., 66, six in all) gets no class and falls into the nameless group.
        const QVariant classe = i % 11 == 0 ? QVariant() : QVariant(total < 200 ? 1 : total < 260 ? 2 : 3);
        // Species alternates by parity: odd ids get 2, even ids get 1.
        weighing({.id = i, .lote = kLot, .peso1 = peso1, .peso2 = peso2, .especie = 1 + i % 2, .classe = classe,
                  .tipificacao = 1});
    }
    // Ids 71 and 72 die in transport (8) and id 73 in sequestration (9). They weigh 51.5 to 53.5
    // plus 49.25, yet are never payable.
    for (int i = 1; i <= kDeadInTransport + kDeadInSequestration; ++i)
        weighing({.id = kCarcasses + i, .lote = kLot, .peso1 = 50.5 + i, .peso2 = 49.25, .classe = 1,
                  .tipificacao = i <= kDeadInTransport ? 8 : 9});
    // Ids 91 to 93 have both halves at 0. Their destination is payable, but they are left out
    // because they have no weight.
    for (int i = 1; i <= kUnweighed; ++i)
        weighing({.id = 90 + i, .lote = kLot, .peso1 = 0, .peso2 = 0, .especie = 1 + i % 2, .classe = 1,
                  .tipificacao = 1});
    // Destinations, side B, qualities and ages vary over the carcasses.
    TestDatabase::exec(QStringLiteral("UPDATE VELOR_PEC.CARCACA_PESAGEM SET ID_TIPIFICACAO_GADO = 2 "
                                      "WHERE ID_CARCACA_PESAGEM % 5 = 0 AND ID_CARCACA_PESAGEM <= %1").arg(kCarcasses));
    // The multiples of 3 up to 70 get side-B destination 2. Wherever side B is null, the
    // destination-B query's COALESCE falls back to destination A.
    TestDatabase::exec(QStringLiteral("UPDATE VELOR_PEC.CARCACA_PESAGEM SET ID_TIPIFICACAO_GADO_B = 2 "
                                      "WHERE ID_CARCACA_PESAGEM % 3 = 0 AND ID_CARCACA_PESAGEM <= %1").arg(kCarcasses));
    TestDatabase::exec(QStringLiteral("INSERT INTO VELOR_PEC.QUALIDADE_CARCACA (ID_QUALIDADE_CARCACA, DESCRICAO, ATIVO) "
                                      "VALUES (1, 'Boa', 1), (2, 'Contusão', 1)"));
    // Ids with remainder 1 modulo 4 get quality 2. The update has no upper bound, so dead and
    // unweighed rows change too; the payable filter drops them afterwards.
    TestDatabase::exec(QStringLiteral("UPDATE VELOR_PEC.CARCACA_PESAGEM SET ID_QUALIDADE_CARCACA = 2 "
                                      "WHERE ID_CARCACA_PESAGEM % 4 = 1"));
    TestDatabase::exec(QStringLiteral("INSERT INTO VELOR_PEC.IDADE (ID_IDADE, DESCRICAO, ATIVO) "
                                      "VALUES (1, 'Até 24 meses', 1), (2, 'Mais de 36 meses', 1)"));
    // Ages 1 and 2 alternate by parity. Multiples of 7 are skipped, and the age row in totals_data
    // uses a LEFT JOIN so those carcasses still count.
    TestDatabase::exec(QStringLiteral("UPDATE VELOR_PEC.CARCACA_PESAGEM SET ID_IDADE = 1 + ID_CARCACA_PESAGEM % 2 "
                                      "WHERE ID_CARCACA_PESAGEM % 7 <> 0"));
    // The carcass typification of every other carcass.
    TestDatabase::exec(QStringLiteral("INSERT INTO VELOR_PEC.TIPIFICACAO_CARCACA (ID_TIPIFICACAO_CARCACA, DESCRICAO, ATIVO) "
                                      "VALUES (3, 'Macho Castrado', 1)"));
    // Only even ids are updated; header() expects the first carcass to have no carcass
    // typification and the second to have one.
    TestDatabase::exec(QStringLiteral("UPDATE VELOR_PEC.CARCACA_PESAGEM SET ID_TIPIFICACAO_CARCACA = 3 "
                                      "WHERE ID_CARCACA_PESAGEM % 2 = 0"));
    // Another lot's weighing must not count.
    lot(kLot + 1, 1, QDate(2025, 3, 14));
    weighing({.id = 500, .lote = kLot + 1, .peso1 = 1000, .peso2 = 1000, .classe = 1, .tipificacao = 1});
}

// Count and weight of one group, from the database or from the sheet.
struct SqlGroup
{
    int count = 0;
    Decimal weight;
};

QSqlDatabase db()
{
    return QSqlDatabase::database(TestDatabase::connectionName());
}

// The payable carcasses of the lot by `nameColumn`, weighing `weight`.
QMap<QString, SqlGroup> sqlGroups(const QString &nameColumn, const QString &join,
                                  const QString &weight = QStringLiteral("C.PESO1 + C.PESO2"))
{
    QMap<QString, SqlGroup> groups;
    // Chained arg calls fill the lowest markers first. nameColumn fills both places of %1 and join
    // fills %2; kLot then fills %3; finally weight and kPayable fill %4 and %5.
    QSqlQuery q = SqlStatement::exec(
        db(), QStringLiteral("SELECT %1, COUNT(*), SUM(%4) FROM VELOR_PEC.CARCACA_PESAGEM C %2 "
                             "WHERE C.ID_LOTE_ABATE = %3 AND %5 GROUP BY %1")
                  .arg(nameColumn, join)
                  .arg(kLot)
                  .arg(weight, kPayable));
    while (q.next())
        groups.insert(q.value(0).toString(), {q.value(1).toInt(), Decimal::fromVariant(q.value(2), LotSheet::WeightScale)});
    return groups;
}

// Keyed by name, so the order of the sheet's list plays no part in the comparison.
QMap<QString, SqlGroup> sheetGroups(const QList<LotSheet::Group> &list)
{
    QMap<QString, SqlGroup> groups;
    for (const LotSheet::Group &g : list)
        groups.insert(g.name, {g.count, g.weight});
    return groups;
}

} // namespace

class TstLotSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // init runs before each test function, so each test gets a new database, the fixture and a
        // freshly read m_sheet.
        TestDatabase::fresh();
        lotFixture();
        m_sheet.read(QSqlDatabase::database(TestDatabase::connectionName()), kLot);
    }

    void header()
    {
        const LotSheet::Header &h = m_sheet.header();
        // A two-digit company code, a dash and the company's name.
        QCOMPARE(h.company, QStringLiteral("01 - Frigorífico 1"));
        QCOMPARE(h.date, QDate(2025, 3, 14));
        QCOMPARE(h.lotNumber, qint64(kLot));
        QCOMPARE(h.cattleOwner, QStringLiteral("Fazenda Boa Vista"));
        QCOMPARE(h.received, 75);
        // Counts every row of the lot, dead and unweighed included, but not the other lot's
        // weighing.
        QCOMPARE(h.weighed, kHeads);
        // Two dead in transport plus one dead in sequestration.
        QCOMPARE(h.dead, 3);
        QCOMPARE(h.purchaseOrder, qint64(1));
        QCOMPARE(h.pens, (QStringList{QStringLiteral("C-01"), QStringLiteral("C-02")}));
        QCOMPARE(h.weighingStart, QDateTime(QDate(2025, 3, 14), QTime(6, 10)));
        QCOMPARE(h.weighingEnd, QDateTime(QDate(2025, 3, 14), QTime(11, 5)));
        QVERIFY(h.isClosed());
        QCOMPARE(h.closedAt, QDateTime(QDate(2025, 3, 14), QTime(17, 45)));
        QCOMPARE(LotSheetReport::stateText(h), QStringLiteral("Encerrado em 14/03/2025 17:45 por MARIA"));
        QCOMPARE(m_sheet.carcasses().size(), kHeads);
        // Its "Tipificação" column holds the carcass typification, not the destination.
        QCOMPARE(m_sheet.carcasses().at(0).typification, QString());
        QCOMPARE(m_sheet.carcasses().at(1).typification, QStringLiteral("Macho Castrado"));
    }

    void totals_data()
    {
        // The grouping value indexes the list array in totals(), so the rows must follow that
        // array's order.
        QTest::addColumn<int>("grouping");
        QTest::addColumn<QString>("nameColumn");
        QTest::addColumn<QString>("join");
        QTest::addColumn<QString>("weight");
        const QString both = QStringLiteral("C.PESO1 + C.PESO2");
        // Carcasses without a class stay in through the LEFT JOIN. Their null name reads as an
        // empty string, which is the name of the sheet's classless group.
        QTest::newRow("weight class") << 0 << u"CL.DESCRICAO"_s
                                      << u"LEFT JOIN VELOR_PEC.CLASSIFICACAO_PESAGEM CL ON CL.ID_CLASSIFICACAO_PESAGEM = C.ID_CLASSIFICACAO_PESAGEM"_s
                                      << both;
        QTest::newRow("species") << 1 << u"E.DESCRICAO"_s
                                 << u"JOIN VELOR_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO"_s << both;
        // Destination A weighs only the first half and destination B only the second. B's join
        // uses A's destination wherever B is null.
        QTest::newRow("destination A")
            << 2 << u"D.DESCRICAO"_s << u"JOIN VELOR_PEC.TIPIFICACAO_GADO D ON D.ID_TIPIFICACAO_GADO = C.ID_TIPIFICACAO_GADO"_s
            << u"C.PESO1"_s;
        QTest::newRow("destination B")
            << 3 << u"D.DESCRICAO"_s
            << u"JOIN VELOR_PEC.TIPIFICACAO_GADO D ON D.ID_TIPIFICACAO_GADO = COALESCE(C.ID_TIPIFICACAO_GADO_B, C.ID_TIPIFICACAO_GADO)"_s
            << u"C.PESO2"_s;
        QTest::newRow("quality") << 4 << u"Q.DESCRICAO"_s
                                 << u"JOIN VELOR_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = C.ID_QUALIDADE_CARCACA"_s
                                 << both;
        // A LEFT JOIN, as for age below, because odd ids were not given a carcass typification.
        QTest::newRow("carcass typification")
            << 5 << u"T.DESCRICAO"_s
            << u"LEFT JOIN VELOR_PEC.TIPIFICACAO_CARCACA T ON T.ID_TIPIFICACAO_CARCACA = C.ID_TIPIFICACAO_CARCACA"_s << both;
        QTest::newRow("age") << 6 << u"I.DESCRICAO"_s << u"LEFT JOIN VELOR_PEC.IDADE I ON I.ID_IDADE = C.ID_IDADE"_s << both;
    }

    void totals()
    {
        QFETCH(int, grouping);
        QFETCH(QString, nameColumn);
        QFETCH(QString, join);
        QFETCH(QString, weight);
        // Same order as the rows of totals_data.
        const QList<LotSheet::Group> *lists[] = {&m_sheet.byClass(), &m_sheet.bySpecies(), &m_sheet.byDestinationA(),
                                                 &m_sheet.byDestinationB(), &m_sheet.byQuality(),
                                                 &m_sheet.byTypification(), &m_sheet.byAge()};
        const QMap<QString, SqlGroup> expected = sqlGroups(nameColumn, join, weight);
        const QMap<QString, SqlGroup> actual = sheetGroups(*lists[grouping]);
        QCOMPARE(actual.keys(), expected.keys());
        // Each grouping must split the lot into at least two groups; otherwise matching a single
        // group would prove little.
        QVERIFY(expected.size() >= 2);
        int heads = 0;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            QCOMPARE(actual.value(it.key()).count, it.value().count);
            QCOMPARE(actual.value(it.key()).weight, it.value().weight);
            heads += it.value().count;
        }
        // The groups' counts add up to the 70 payable carcasses, so each carcass lands in exactly
        // one group of every grouping.
        QCOMPARE(heads, kCarcasses);
        // Each group's arrobas must come from its own weight through the same function.
        for (const LotSheet::Group &g : *lists[grouping])
            QCOMPARE(g.arrobas(), LotSheet::arrobas(g.weight));
    }

    // The payable weight in arrobas of 15 kg, the dead and the unweighed apart, against the
    // database's sums.
    void payableDeadAndUnweighed()
    {
        // The database's own payable kilograms, read at the weight scale.
        const Decimal kg = Decimal::fromVariant(
            SqlStatement::scalar(db(), u"SELECT SUM(C.PESO1 + C.PESO2) FROM VELOR_PEC.CARCACA_PESAGEM C "
                                       "WHERE C.ID_LOTE_ABATE = %1 AND %2"_s.arg(kLot).arg(kPayable)),
            LotSheet::WeightScale);
        const LotSheet::Group payable = m_sheet.payable();
        QCOMPARE(payable.count, kCarcasses);
        QCOMPARE(payable.weight, kg);
        // Within half a hundredth of an arroba of the kilograms over 15.
        const Decimal fifteen = Decimal::fromUnits(15, 0);
        // Arrobas are rounded at their scale, so the error can reach half a last digit: 0.005
        // arroba × 15 = 0.075 kg. Both signs are checked.
        const Decimal error = payable.arrobas() * fifteen - kg;
        QVERIFY2(error <= Decimal::fromUnits(75, 3) && -error <= Decimal::fromUnits(75, 3), qPrintable(error.toString()));
        QCOMPARE(payable.arrobas().scale(), LotSheet::ArrobaScale);

        // One entry per dead typification, in the order 8 then 9 that kinds and counts follow.
        QCOMPARE(m_sheet.dead().size(), 2);
        const int kinds[] = {8, 9};
        const int counts[] = {kDeadInTransport, kDeadInSequestration};
        for (int i = 0; i < 2; ++i) {
            // No weight filter is needed, because all three dead rows are weighed.
            QSqlQuery q = SqlStatement::exec(db(), u"SELECT COUNT(*), SUM(PESO1 + PESO2) FROM VELOR_PEC.CARCACA_PESAGEM "
                                                   "WHERE ID_LOTE_ABATE = %1 AND ID_TIPIFICACAO_GADO = %2"_s
                                                       .arg(kLot)
                                                       .arg(kinds[i]));
            QVERIFY(q.next());
            QCOMPARE(m_sheet.dead().at(i).count, counts[i]);
            QCOMPARE(m_sheet.dead().at(i).count, q.value(0).toInt());
            QCOMPARE(m_sheet.dead().at(i).weight, Decimal::fromVariant(q.value(1), LotSheet::WeightScale));
        }
        // Rows with both halves at 0 in this lot: ids 91 to 93.
        const int unweighed = SqlStatement::scalar(db(), u"SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM "
                                                         "WHERE ID_LOTE_ABATE = %1 AND PESO1 = 0 AND PESO2 = 0"_s.arg(kLot))
                                  .toInt();
        QCOMPARE(m_sheet.unweighed(), kUnweighed);
        QCOMPARE(m_sheet.unweighed(), unweighed);
        // Nothing dead or unweighed reaches a payable table.
        for (const LotSheet::Group &g : m_sheet.byDestinationA())
            QVERIFY(!g.name.startsWith(u"Morto"_s));
    }

    // Minimum, maximum, mean and sample deviation of the payable carcasses, and the differences
    // between the halves, against the database.
    void spread()
    {
        // All figures are over payable rows: the weight range, count, sum and sum of squares for
        // the deviation, the mean, and the largest and mean gaps between the halves.
        QSqlQuery q = SqlStatement::exec(
            db(), u"SELECT MIN(C.PESO1 + C.PESO2), MAX(C.PESO1 + C.PESO2), COUNT(*), SUM(C.PESO1 + C.PESO2), "
                  "SUM((C.PESO1 + C.PESO2) * (C.PESO1 + C.PESO2)), AVG(C.PESO1 + C.PESO2), "
                  "MAX(ABS(C.PESO1 - C.PESO2)), AVG(ABS(C.PESO1 - C.PESO2)) "
                  "FROM VELOR_PEC.CARCACA_PESAGEM C WHERE C.ID_LOTE_ABATE = %1 AND %2"_s.arg(kLot).arg(kPayable));
        QVERIFY(q.next());
        const LotSheet::Spread &sp = m_sheet.spread();
        QCOMPARE(sp.weighed, kCarcasses);
        QCOMPARE(sp.minimum, Decimal::fromVariant(q.value(0), LotSheet::WeightScale));
        QCOMPARE(sp.maximum, Decimal::fromVariant(q.value(1), LotSheet::WeightScale));
        const double n = q.value(2).toDouble();
        const double sum = q.value(3).toDouble();
        // Sample deviation, sqrt((Σx² − (Σx)²/n) / (n − 1)), computed in doubles from the
        // database's sums.
        const double deviation = std::sqrt((q.value(4).toDouble() - sum * sum / n) / (n - 1));
        // 0.005 allows for a result rounded to hundredths; the extra 1e-9 absorbs double error.
        QVERIFY2(std::abs(sp.deviation.toDouble() - deviation) <= 0.005 + 1e-9,
                 qPrintable(u"%1 %2"_s.arg(sp.deviation.toString()).arg(deviation)));
        // A deviation above 1 kg shows that the fixture spreads its weights.
        QVERIFY(deviation > 1);
        QVERIFY(std::abs(sp.mean.toDouble() - q.value(5).toDouble()) <= 0.005 + 1e-9);
        // Extremes compare exactly at the weight scale; means compare only within the tolerance.
        QCOMPARE(sp.largestDifference, Decimal::fromVariant(q.value(6), LotSheet::WeightScale));
        QVERIFY(std::abs(sp.meanDifference.toDouble() - q.value(7).toDouble()) <= 0.005 + 1e-9);
    }

    // Unweighed heads are in no mean: a lot of two weighed heads and two still at 0.
    void unweighedHeadsLeaveTheMean()
    {
        // Lot 102 stands apart from kLot. 601 weighs 130 + 131.5 = 261.5 kg, 602 has only its
        // first half, and 603 and 604 are unweighed.
        lot(kLot + 2, 1, QDate(2025, 3, 14));
        weighing({.id = 601, .lote = kLot + 2, .peso1 = 130, .peso2 = 131.5, .classe = 3, .tipificacao = 1});
        weighing({.id = 602, .lote = kLot + 2, .peso1 = 128, .peso2 = 0, .classe = 2, .tipificacao = 1});
        weighing({.id = 603, .lote = kLot + 2, .peso1 = 0, .peso2 = 0, .classe = 1, .tipificacao = 1});
        weighing({.id = 604, .lote = kLot + 2, .peso1 = 0, .peso2 = 0, .classe = 1, .tipificacao = 1});
        LotSheet sheet;
        sheet.read(db(), kLot + 2);
        QCOMPARE(sheet.unweighed(), 2);
        // 602 pays on one half, so it counts among the payable heads.
        QCOMPARE(sheet.payable().count, 2);
        QCOMPARE(sheet.spread().mean, Decimal::fromUnits(19475, 2)); // (261.5 + 128) / 2
        QCOMPARE(sheet.payable().meanWeight(), Decimal::fromUnits(19475, 2));
        // The head with one half at 0 has no difference between its halves.
        QCOMPARE(sheet.spread().paired, 1);
        // |130 − 131.5| = 1.5 kg, from 601, the only head with both halves. 602's 128 kg is still
        // the lowest total.
        QCOMPARE(sheet.spread().largestDifference, Decimal::fromUnits(1500, 3));
        QCOMPARE(sheet.spread().minimum, Decimal::fromUnits(128, 0));
        // Side B's table: the half at 0 is a half, not a weighed one.
        QCOMPARE(sheet.byDestinationB().size(), 1);
        // One group holds both payable heads, but only 601 has a second half, so the mean is 131.5
        // / 1, taken over weighed halves.
        QCOMPARE(sheet.byDestinationB().at(0).count, 2);
        QCOMPARE(sheet.byDestinationB().at(0).weighed, 1);
        QCOMPARE(sheet.byDestinationB().at(0).meanWeight(), Decimal::fromUnits(13150, 2));
        // Lot 102 is built without a closing timestamp.
        QCOMPARE(LotSheetReport::stateText(sheet.header()), u"Aberto"_s);
        // The head with a half at 0 is one to look at; the heads not weighed are not.
        QCOMPARE(sheet.toLookAt().size(), 1);
        // toLookAt holds indexes into carcasses(), and reasons is a set of flags tested with &.
        QCOMPARE(sheet.carcasses().at(sheet.toLookAt().first().carcass).id, qint64(602));
        QVERIFY(sheet.toLookAt().first().reasons & CarcassChecks::OneHalfZero);
    }

    void classesInWeightOrder()
    {
        QStringList names;
        for (const LotSheet::Group &g : m_sheet.byClass())
            names << g.name;
        // The classless group, named by an empty string, comes after the named classes.
        QCOMPARE(names, (QStringList{QStringLiteral("Leve"), QStringLiteral("Médio"), QStringLiteral("Pesado"), QString()}));
        // Each class group carries its class's bounds, here 200 to 260.
        QCOMPARE(m_sheet.byClass().at(1).lower, Decimal::fromUnits(200, 0));
        QCOMPARE(m_sheet.byClass().at(1).upper, Decimal::fromUnits(260, 0));
    }

    // Means are divided at the weights' scale and rounded as the database rounds, not taken
    // from a binary double (100.005 is 100.00499... as a double).
    void meanRoundsAtTheScale_data()
    {
        // Each row gives a total in thousandths, a count, the result's scale and the expected mean
        // in units of that scale.
        QTest::addColumn<qint64>("totalUnits"); // at scale 3
        QTest::addColumn<qint64>("count");
        QTest::addColumn<int>("scale");
        QTest::addColumn<qint64>("meanUnits");
        // 100.005 / 1 at two decimals rounds half up to 100.01.
        QTest::newRow("half up at 2 decimals") << qint64(100005) << qint64(1) << 2 << qint64(10001);
        // 100 / 3 = 33.333..., cut to three decimals.
        QTest::newRow("thirds") << qint64(100000) << qint64(3) << 3 << qint64(33333);
        // 200 / 3 = 66.666..., rounded up to 66.67.
        QTest::newRow("two thirds up") << qint64(200000) << qint64(3) << 2 << qint64(6667);
        // A count of 0 is expected to yield 0 rather than a division by zero.
        QTest::newRow("no carcass") << qint64(0) << qint64(0) << 2 << qint64(0);
    }

    void meanRoundsAtTheScale()
    {
        QFETCH(qint64, totalUnits);
        QFETCH(qint64, count);
        QFETCH(int, scale);
        QFETCH(qint64, meanUnits);
        QCOMPARE(LotSheet::mean(Decimal::fromUnits(totalUnits, 3), count, scale), Decimal::fromUnits(meanUnits, scale));
    }

    void histogramHoldsEveryCarcassOnce()
    {
        const QList<LotSheet::Bin> bins = m_sheet.histogram();
        QVERIFY(bins.size() >= 5);
        QVERIFY(bins.size() <= 20);
        const Decimal width = bins.first().upper - bins.first().lower;
        // The width in units at the weight scale must be 1, 2 or 5 followed by zeros; for example,
        // 10 kg is 10000 thousandths.
        const QString digits = QString::number(width.rounded(LotSheet::WeightScale).units());
        QVERIFY2(QRegularExpression(QStringLiteral("^[125]0*$")).match(digits).hasMatch(), qPrintable(width.toString()));
        int held = 0;
        for (int i = 0; i < bins.size(); ++i) {
            QCOMPARE(bins.at(i).upper - bins.at(i).lower, width);
            // Each bin starts where the previous one ends, leaving no gap.
            if (i > 0)
                QCOMPARE(bins.at(i).lower, bins.at(i - 1).upper);
            int inside = 0;
            for (const LotSheet::Carcass &c : m_sheet.carcasses())
                inside += c.isPayable() && c.total >= bins.at(i).lower && c.total < bins.at(i).upper;
            QCOMPARE(bins.at(i).count, inside);
            held += inside;
        }
        // All 70 payable carcasses land in some bin, so the bins cover the whole weight range.
        QCOMPARE(held, kCarcasses);
    }

    // The chart's bars are the classes' own ranges, holding each class's heads.
    void classHistogramFollowsTheClasses()
    {
        // One bar per weight class, three in all; the classless carcasses get no bar.
        const QList<LotSheet::Bin> bins = m_sheet.classHistogram();
        QCOMPARE(bins.size(), 3);
        const int bounds[][2] = {{0, 200}, {200, 260}, {260, 999}};
        for (int i = 0; i < bins.size(); ++i) {
            QCOMPARE(bins.at(i).lower, Decimal::fromUnits(bounds[i][0], 0));
            QCOMPARE(bins.at(i).upper, Decimal::fromUnits(bounds[i][1], 0));
            // The class group found by the bar's lower bound must hold the bar's count.
            const auto group = std::find_if(m_sheet.byClass().cbegin(), m_sheet.byClass().cend(),
                                            [&](const LotSheet::Group &g) { return g.lower == bins.at(i).lower; });
            QVERIFY(group != m_sheet.byClass().cend());
            QCOMPARE(bins.at(i).count, group->count);
        }
    }

    // Every page says whose sheet it is and which page of how many.
    void everyPageNamesTheLot()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // pdftotext is optional; without it the test is skipped.
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        LotSheetReport report(m_sheet);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("lot.pdf"));
        QVERIFY(report.savePdf(file));
        QProcess text;
        // -layout keeps the page arrangement, and - sends the text to standard output.
        text.start(pdftotext, {QStringLiteral("-layout"), file, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        // pdftotext ends each page with a form feed.
        const QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
        for (int i = 0; i < pages.size(); ++i) {
            const QString &page = pages.at(i);
            QVERIFY2(page.contains(QStringLiteral("Pág. %1 de %2").arg(i + 1).arg(pages.size())), qPrintable(page));
            QVERIFY2(page.contains(QStringLiteral("14/03/2025")), qPrintable(page));
            QVERIFY2(page.contains(QStringLiteral("01 - Frigorífico 1")), qPrintable(page));
            // The lot number may appear in either of two forms.
            QVERIFY2(page.contains(QStringLiteral("Lote %1").arg(kLot)) || page.contains(QStringLiteral("%1 (lote de compra").arg(kLot)),
                     qPrintable(page));
        }
    }

    // Classes of two species sharing a range get one label; labels that would print over each
    // other are stacked; none is cut at the chart's edge.
    void classLabelsShareAndStack()
    {
        const auto group = [](const char *name, int lower, int upper) {
            // A group of one head with its bounds in thousandths of a kilogram; the third member
            // is left at its default.
            return LotSheet::Group{QString::fromUtf8(name), 1, {}, Decimal::fromUnits(lower * 1000, 3),
                                   Decimal::fromUnits(upper * 1000, 3)};
        };
        const QFontMetricsF metrics(reportFont(7));
        const double minX = 0;
        const double maxX = 1000;
        // Maps the chart's range, 150 to 320 kg, linearly onto 0 to 1000.
        const auto xOf = [&](double kg) { return (kg - 150) / (320 - 150) * maxX; };
        // Five classes: two share 200 to 260, one overlaps them at 240 to 260, one starts at 300,
        // and one lies wholly past 320.
        const QList<LotSheetReport::ClassLabel> labels = LotSheetReport::classLabels(
            {group("NOVILHA MÉDIA", 200, 260), group("VACA LEVE", 200, 260), group("NOVILHO PESADO 240 A 260 KG", 240, 260),
             group("BOI SUPER PESADO ACIMA DE 300 KG", 300, 999), group("FORA", 400, 500)},
            150, 320, metrics, xOf, minX, maxX, 1);
        // The two classes with the same range share one label, and three labels remain in all.
        QCOMPARE(labels.size(), 3);
        QCOMPARE(labels.at(0).text, QStringLiteral("NOVILHA MÉDIA / VACA LEVE"));
        QCOMPARE(labels.at(0).lane, 0);
        // The second label is stacked on another lane.
        QCOMPARE(labels.at(1).lane, 1);
        QCOMPARE(labels.at(2).text, QStringLiteral("BOI SUPER PESADO ACIMA DE 300 KG"));
        for (int i = 0; i < labels.size(); ++i) {
            const LotSheetReport::ClassLabel &a = labels.at(i);
            // Each label must stay inside the chart, be wider than its text, and overlap no other
            // label on the same lane.
            QVERIFY2(a.left >= minX && a.right <= maxX, qPrintable(a.text));
            QVERIFY(a.right - a.left > metrics.horizontalAdvance(a.text));
            for (int j = i + 1; j < labels.size(); ++j) {
                const LotSheetReport::ClassLabel &b = labels.at(j);
                QVERIFY2(a.lane != b.lane || a.right <= b.left || b.right <= a.left, qPrintable(a.text + b.text));
            }
        }
    }

    void unknownLotIsRefused()
    {
        LotSheet sheet;
        // Lot 999 is not in the fixture, so read must throw UserError.
        QVERIFY_THROWS_EXCEPTION(UserError, sheet.read(QSqlDatabase::database(TestDatabase::connectionName()), 999));
    }

    void printsPdfWithPages()
    {
        LotSheetReport report(m_sheet);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        int pages = 0;
        {
            QPdfWriter writer(&buffer);
            // Renders at 300 dots per inch.
            writer.setResolution(300);
            pages = report.render(writer);
        }
        // The fixture's lot must fill at least two pages.
        QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
        const QByteArray pdf = buffer.data();
        QVERIFY(pdf.startsWith("%PDF"));
        int pageObjects = 0;
        // Counts page objects; [^s] keeps the /Pages tree node out of the count.
        auto matches = QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]")).globalMatch(QString::fromLatin1(pdf));
        while (matches.hasNext()) {
            matches.next();
            ++pageObjects;
        }
        QCOMPARE(pageObjects, pages);

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("lot.pdf"));
        QVERIFY(report.savePdf(file));
        // The saved file must be larger than 1000 bytes.
        QVERIFY(QFileInfo(file).size() > 1000);
        // A reader sees the sheet's title and the company as its author, and subset fonts.
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        const QString pdffonts = QStandardPaths::findExecutable(QStringLiteral("pdffonts"));
        if (pdfinfo.isEmpty() || pdffonts.isEmpty())
            QSKIP("poppler-utils (pdfinfo, pdffonts) are not installed");
        // Runs a poppler tool with UTF-8 output. A timeout or a non-zero exit yields (failed),
        // which makes the checks below fail and show it.
        const auto run = [&file](const QString &program) {
            QProcess p;
            p.start(program, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file});
            return p.waitForFinished(30000) && p.exitCode() == 0 ? QString::fromUtf8(p.readAllStandardOutput())
                                                                 : QStringLiteral("(failed)");
        };
        const QString info = run(pdfinfo);
        const LotSheet::Header &h = m_sheet.header();
        // The title must name the lot number and its sequence, and the author must be the header's
        // company.
        QVERIFY2(info.contains(QStringLiteral("Title:           Ficha do Lote %1 / %2, ").arg(h.lotNumber).arg(h.sequence))
                     && info.contains(QStringLiteral("Author:          ") + h.company),
                 qPrintable(info));
        QProcess fonts;
        fonts.start(pdffonts, {file});
        QVERIFY(fonts.waitForFinished(30000) && fonts.exitCode() == 0);
        // The first two lines of pdffonts output are its column headings.
        const QStringList fontLines = QString::fromUtf8(fonts.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fontLines.isEmpty());
        // Each font name must carry the six capital letters and + of a subset prefix, with yes in
        // both the embedded and subset columns.
        static const QRegularExpression subset(QStringLiteral("^[A-Z]{6}\\+\\S+ .* yes yes "));
        for (const QString &line : fontLines)
            QVERIFY2(subset.match(line).hasMatch(), qPrintable(line));
        // When the variable names a path, the report is also saved there; the saved file is not
        // checked.
        if (const QByteArray out = qgetenv("VELOR_LOTSHEET_PDF"); !out.isEmpty())
            report.savePdf(QString::fromLocal8Bit(out));
    }

private:
    // Read again by init before each test function.
    LotSheet m_sheet;
};

QTEST_MAIN(TstLotSheet)
#include "tst_lotsheet.moc"
