// The day's production on both engines: the lots of one company on a date or a range of dates,
// each lot's heads, weighed heads, payable kilograms and arrobas and state, and the totals by
// weight class and by destination, against the database's own sums; its spreadsheet file and
// its printed pages.
#include "CarcassFixture.h"
#include "TestDatabase.h"

#include "carcass/sheet/DaySheet.h"
#include "carcass/sheet/DaySheetCsv.h"
#include "carcass/sheet/DaySheetReport.h"
#include "platform/db/SqlStatement.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QSqlQuery>
#include <QtTest>

using namespace Fixture;
using namespace Qt::StringLiterals;

namespace {

// The day of every fixture lot except lot 12, which is one day later, so a range ending on this
// day leaves lot 12 out.
const QDate kDay(2025, 3, 14);

QSqlDatabase db()
{
    // The connection TestDatabase opened under its own name; the sheet and the test's own queries
    // both read through it.
    return QSqlDatabase::database(TestDatabase::connectionName());
}

// Company 1: lots 10 and 11 on the day (11 closed), lot 12 the next day; company 2: lot 20 on
// the day. A dead animal (destination 8) and an unweighed head in lot 10.
void dayFixture()
{
    company(1);
    company(2);
    species(1, u"Boi"_s);
    typification(1, u"Normal"_s);
    typification(2, u"Desossa"_s);
    typification(8, u"Morto em viagem"_s);
    parameters({.codigoEmpresa = 1, .tipificacaoMortos = 8, .tipificacaoSequestro = 9});
    weightClass(1, 1, 1, u"Leve"_s, 0, 200);
    weightClass(2, 1, 1, u"Pesado"_s, 200, 999);
    order(1, 1);
    order(2, 2);
    lot(10, 1, kDay);
    lot(11, 1, kDay, u"2025-03-14 18:00:00"_s);
    lot(12, 1, kDay.addDays(1));
    lot(20, 2, kDay);
    int id = 0;
    // The counter is shared, so each call takes the next id and the eight weighings get ids 1 to
    // 8. A default destinoB is a null QVariant: a head with no side-B destination.
    const auto head = [&id](int lote, double peso1, double peso2, int classe, int destino, QVariant destinoB = {}) {
        weighing({.id = ++id, .lote = lote, .peso1 = peso1, .peso2 = peso2, .classe = classe, .tipificacao = destino,
                  .tipificacaoB = destinoB});
    };
    // Lot 10 pays its first two heads only: 95.125 + 96.5 + 120.3 + 118.75 = 430.675 kg. Its third
    // head is dead (destination 8) and its fourth has both halves at 0.
    head(10, 95.125, 96.5, 1, 1);
    head(10, 120.3, 118.75, 2, 2, 1);
    head(10, 60, 61.2, 1, 8);
    head(10, 0, 0, 1, 1);
    // Lot 11 pays 130.005 + 129.1 + 88.8 + 90.45 = 438.355 kg. This head sends side B to
    // destination 2 while side A stays at 1.
    head(11, 130.005, 129.1, 2, 1, 2);
    head(11, 88.8, 90.45, 1, 2);
    head(12, 101.1, 99.9, 2, 1);
    head(20, 500, 500, 2, 1);
}

// Count and weight of one group, whether summed by the database or read from the sheet.
struct Sum
{
    int count = 0;
    Decimal weight;
};

// The payable weighings of company 1's lots in [from, to] by `nameColumn`, weighing `weight`.
QMap<QString, Sum> sqlGroups(const QDate &to, const QString &nameColumn, const QString &join, const QString &weight)
{
    QMap<QString, Sum> groups;
    // %1 is the grouping column, %2 the weight summed and %3 the extra join. The dates form a
    // half-open range from the start of kDay to the start of the day after `to`, so all of the
    // last day counts. Rows with both halves at 0 and rows with destination 8 are dropped.
    QSqlQuery q = SqlStatement::exec(
        db(), u"SELECT %1, COUNT(*), SUM(%2) FROM VELOR_PEC.CARCACA_PESAGEM C %3 "
              "JOIN VELOR_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = C.ID_LOTE_ABATE "
              "JOIN VELOR_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO "
              "WHERE O.CODIGO_EMPRESA = 1 AND L.DATA >= :desde AND L.DATA < :ate "
              "AND (C.PESO1 <> 0 OR C.PESO2 <> 0) AND C.ID_TIPIFICACAO_GADO <> 8 GROUP BY %1"_s.arg(nameColumn, weight, join),
        {{u"desde"_s, kDay.startOfDay()}, {u"ate"_s, to.addDays(1).startOfDay()}});
    // Weights are read at three decimals so they compare exactly with the sheet's Decimals.
    while (q.next())
        groups.insert(q.value(0).toString(), {q.value(1).toInt(), Decimal::fromVariant(q.value(2), 3)});
    return groups;
}

// Keyed by name, so the order of the sheet's list plays no part in the comparison.
QMap<QString, Sum> sheetGroups(const QList<LotSheet::Group> &list)
{
    QMap<QString, Sum> groups;
    for (const LotSheet::Group &g : list)
        groups.insert(g.name, {g.count, g.weight});
    return groups;
}

} // namespace

class TstDaySheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Qt Test calls init before each test function, so each test starts from a new database
        // holding the same fixture.
        TestDatabase::fresh();
        dayFixture();
    }

    void lotsOfTheCompanyOnTheDates_data()
    {
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QList<qint64>>("lots");
        // Lot 20 belongs to company 2 and never appears; lot 12 appears only when the range
        // reaches the next day.
        QTest::newRow("one day") << kDay << QList<qint64>{10, 11};
        QTest::newRow("two days") << kDay.addDays(1) << QList<qint64>{10, 11, 12};
    }

    void lotsOfTheCompanyOnTheDates()
    {
        QFETCH(QDate, to);
        QFETCH(QList<qint64>, lots);
        DaySheet sheet;
        sheet.read(db(), 1, kDay, to);
        QList<qint64> ids;
        for (const DaySheet::Lot &l : sheet.lots()) {
            ids << l.id;
            // The database's own figures for one lot: all rows, rows with a weight, rows with
            // destination 8, and both halves of every row that is not dead. Unweighed rows add 0
            // to the sum, so the sum needs no weight filter.
            QSqlQuery q = SqlStatement::exec(
                db(), u"SELECT COUNT(*), SUM(CASE WHEN PESO1 <> 0 OR PESO2 <> 0 THEN 1 ELSE 0 END), "
                      "SUM(CASE WHEN ID_TIPIFICACAO_GADO = 8 THEN 1 ELSE 0 END), "
                      "SUM(CASE WHEN ID_TIPIFICACAO_GADO <> 8 THEN PESO1 + PESO2 ELSE 0 END) "
                      "FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = %1"_s.arg(l.id));
            QVERIFY(q.next());
            QCOMPARE(l.heads, q.value(0).toInt());
            QCOMPARE(l.weighed, q.value(1).toInt());
            QCOMPARE(l.dead, q.value(2).toInt());
            QCOMPARE(l.payable.weight, Decimal::fromVariant(q.value(3), 3));
            QCOMPARE(l.payable.arrobas(), LotSheet::arrobas(l.payable.weight));
            // Of the lots read here, only lot 11 is built with a closing timestamp.
            QCOMPARE(l.closed, l.id == 11);
        }
        QCOMPARE(ids, lots);
        // Lot 10: four heads, three weighed, one of them dead; its mean over the two payable.
        QCOMPARE(sheet.lots().at(0).payable.count, 2);
        // The mean 215.3375 rounds half up to 215.34 at two decimals.
        QCOMPARE(sheet.lots().at(0).payable.meanWeight(), Decimal::fromUnits(21534, 2)); // 430.675 / 2

        const QString both = u"C.PESO1 + C.PESO2"_s;
        const QMap<QString, Sum> byClass = sqlGroups(
            to, u"CL.DESCRICAO"_s,
            u"JOIN VELOR_PEC.CLASSIFICACAO_PESAGEM CL ON CL.ID_CLASSIFICACAO_PESAGEM = C.ID_CLASSIFICACAO_PESAGEM"_s, both);
        // Destination A weighs only the first half and destination B only the second. B falls back
        // to A's destination wherever the row has no side-B destination.
        const QMap<QString, Sum> byA = sqlGroups(
            to, u"D.DESCRICAO"_s, u"JOIN VELOR_PEC.TIPIFICACAO_GADO D ON D.ID_TIPIFICACAO_GADO = C.ID_TIPIFICACAO_GADO"_s,
            u"C.PESO1"_s);
        const QMap<QString, Sum> byB = sqlGroups(
            to, u"D.DESCRICAO"_s,
            u"JOIN VELOR_PEC.TIPIFICACAO_GADO D ON D.ID_TIPIFICACAO_GADO = COALESCE(C.ID_TIPIFICACAO_GADO_B, C.ID_TIPIFICACAO_GADO)"_s,
            u"C.PESO2"_s);
        const std::pair<QMap<QString, Sum>, QList<LotSheet::Group>> tables[] = {
            {byClass, sheet.byClass()}, {byA, sheet.byDestinationA()}, {byB, sheet.byDestinationB()}};
        // Both sides must hold the same names, then the same count and weight for each name.
        for (const auto &[expected, groups] : tables) {
            const QMap<QString, Sum> actual = sheetGroups(groups);
            QCOMPARE(actual.keys(), expected.keys());
            for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
                QCOMPARE(actual.value(it.key()).count, it.value().count);
                QCOMPARE(actual.value(it.key()).weight, it.value().weight);
            }
        }
        // Every payable head in this fixture has a weight class, so the classes add up to the
        // whole payable weight.
        QCOMPARE(sheet.payable().weight, LotSheet::sumOf(sheet.byClass()).weight);
    }

    // The spreadsheet holds a row per lot, the total, and each totals table with its total.
    void spreadsheetFile()
    {
        DaySheet sheet;
        sheet.read(db(), 1, kDay, kDay);
        const QByteArray bytes = DaySheetCsv::file(sheet, QLocale(u"pt_BR"_s));
        // The file starts with the UTF-8 byte order mark, which is stripped before decoding.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QString text = QString::fromUtf8(bytes.mid(3));
        // Index 0 is the heading, then come lots 10 and 11 in that order, then the total row.
        const QStringList lines = text.split(u"\r\n"_s);
        QCOMPARE(lines.at(1).section(u';', 0, 1), u"14/03/2025;10"_s);
        QCOMPARE(lines.at(2).section(u';', 1, 1), u"11"_s);
        // Lot 10 pays 430,675 kg; lot 11, 438,355 kg.
        QCOMPARE(lines.at(1).section(u';', 8, 9), u"430,675;28,71"_s);
        QCOMPARE(lines.at(3).section(u';', 0, 0), u"Total"_s);
        // Heads 4 + 2 = 6, weighed 3 + 2 = 5, one dead, 430.675 + 438.355 = 869.03 kg, and 869.03
        // / 15 = 57.935..., shown as 57,94.
        QCOMPARE(lines.at(3).section(u';', 5, 9), u"6;5;1;869,03;57,94"_s);
        // Exactly three empty lines separate the file's sections.
        QCOMPARE(text.count(u"\r\n\r\n"_s), 3);
        QVERIFY(!text.contains(u"500"_s)); // company 2's lot
    }

    void printsPdf()
    {
        DaySheet sheet;
        sheet.read(db(), 1, kDay, kDay.addDays(1));
        DaySheetReport report(sheet);
        // The period runs from the first date to the last in day/month/year form, joined by an en
        // dash.
        QCOMPARE(DaySheetReport::periodText(sheet), u"14/03/2025 – 15/03/2025"_s);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        int pages = 0;
        {
            QPdfWriter writer(&buffer);
            pages = report.render(writer);
        }
        // Lots 10, 11 and 12 fit on a single page.
        QCOMPARE(pages, 1);
        QVERIFY(buffer.data().startsWith("%PDF"));
        // When the variable names a path, the report is also saved there; the saved file is not
        // checked.
        if (const QByteArray out = qgetenv("VELOR_DAYSHEET_PDF"); !out.isEmpty())
            report.savePdf(QString::fromLocal8Bit(out));
    }
};

QTEST_MAIN(TstDaySheet)
#include "tst_daysheet.moc"
