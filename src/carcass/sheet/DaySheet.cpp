/*
 * Gathers a company's lots over a date range by reading each lot's LotSheet in turn. Each sheet's
 * header figures and counts are copied into a Lot row. Its class and destination groups are merged
 * into running totals, which are sorted only once every lot has been read. The head, weighed and
 * dead totals are summed from the rows on demand.
 */
#include "carcass/sheet/DaySheet.h"

#include "platform/db/SqlStatement.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

void DaySheet::read(const QSqlDatabase &db, qint64 company, const QDate &from, const QDate &to)
{
    // Every member is reset first, so reading again replaces the previous period instead of adding
    // to it.
    m_company.clear();
    m_from = from;
    m_to = to;
    m_lots.clear();
    m_byClass.clear();
    m_byDestinationA.clear();
    m_byDestinationB.clear();
    m_company = SqlStatement::scalar(db, QStringLiteral("SELECT RAZAO_SOCIAL FROM VELOR_FIS.EMPRESA WHERE CODIGO_EMPRESA = :empresa"),
                                     {{QStringLiteral("empresa"), company}})
                    .toString();
    // The code is padded to two digits: company 7 named X reads "07 - X".
    m_company = QStringLiteral("%1 - %2").arg(company, 2, 10, QLatin1Char('0')).arg(m_company);

    // The slaughter date holds no time of day, but a day is taken whole in case it does.
    QSqlQuery query = SqlStatement::exec(
        db,
        QStringLiteral("SELECT L.ID_LOTE_ABATE FROM VELOR_PEC.LOTE_ABATE L\n"
                       "  JOIN VELOR_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO\n"
                       " WHERE O.CODIGO_EMPRESA = :empresa AND L.DATA >= :desde AND L.DATA < :ate\n"
                       " ORDER BY L.DATA, L.NUMERO_LOTE, L.SEQUENCIA, L.ID_LOTE_ABATE"),
        {{QStringLiteral("empresa"), company},
         {QStringLiteral("desde"), from.startOfDay()},
         {QStringLiteral("ate"), to.addDays(1).startOfDay()}});
    // The ids are read to the end before any lot sheet runs its own statements on the same
    // connection.
    QList<qint64> ids;
    while (query.next())
        ids.append(query.value(0).toLongLong());

    for (const qint64 id : std::as_const(ids)) {
        LotSheet sheet;
        sheet.read(db, id);
        const LotSheet::Header &h = sheet.header();
        Lot lot;
        lot.id = id;
        lot.date = h.date;
        lot.lotNumber = h.lotNumber;
        lot.sequence = h.sequence;
        lot.cattleOwner = h.cattleOwner;
        lot.heads = int(sheet.carcasses().size());
        // heads counts every weighing, dead ones included; weighed counts only those with a
        // weight.
        lot.weighed = int(std::count_if(sheet.carcasses().cbegin(), sheet.carcasses().cend(),
                                        [](const LotSheet::Carcass &c) { return c.isWeighed(); }));
        for (const LotSheet::Group &g : sheet.dead())
            lot.dead += g.count;
        lot.payable = sheet.payable();
        lot.closed = h.isClosed();
        m_lots.append(lot);
        // Groups are merged by name: the same class in two lots adds counts, weighed and weight
        // into one line, and a new name is appended at the end.
        LotSheet::merge(m_byClass, sheet.byClass());
        LotSheet::merge(m_byDestinationA, sheet.byDestinationA());
        LotSheet::merge(m_byDestinationB, sheet.byDestinationB());
    }
    // Sorted after all merges because merge appends unseen names; classes go by lower bound with
    // unnamed last, destinations by name with blanks last.
    LotSheet::sortClasses(m_byClass);
    LotSheet::sortByName(m_byDestinationA);
    LotSheet::sortByName(m_byDestinationB);
}

int DaySheet::heads() const
{
    int n = 0;
    for (const Lot &l : m_lots)
        n += l.heads;
    return n;
}

int DaySheet::weighed() const
{
    int n = 0;
    for (const Lot &l : m_lots)
        n += l.weighed;
    return n;
}

int DaySheet::dead() const
{
    int n = 0;
    for (const Lot &l : m_lots)
        n += l.dead;
    return n;
}
