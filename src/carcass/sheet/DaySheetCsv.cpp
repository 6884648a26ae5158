/*
 * Builds the day's production file as four CSV tables in one byte array. The lot table comes from
 * CsvExport::write with its byte-order mark. The class table and the two destination tables are
 * written the same way, with the mark cut off. Each table follows the one before it after an empty
 * line.
 */
#include "carcass/sheet/DaySheetCsv.h"

#include "carcass/sheet/CsvExport.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("DaySheetCsv", text);
}

// Passes the decimal as a variant so that CsvExport can take its scale path for columns marked
// with a scale.
QVariant decimal(const Decimal &value)
{
    return value.toVariant();
}

// Empty where nothing was weighed.
QVariant mean(const LotSheet::Group &g)
{
    // An empty field rather than a mean of zero when no head of the group has a weight.
    return g.weighed == 0 ? QVariant() : decimal(g.meanWeight());
}

// A totals table: the groups under `caption`, then their total.
QByteArray groups(const QString &caption, const QString &counted, const QList<LotSheet::Group> &list,
                  const QLocale &locale)
{
    const QStringList header{caption, counted, tr("Peso (kg)"), tr("Arrobas"), tr("Média (kg)")};
    QList<QVariantList> rows;
    QList<LotSheet::Group> all = list;
    // The table's last row is the sum of its groups, named "Total" by sumOf.
    all.append(LotSheet::sumOf(list));
    for (const LotSheet::Group &g : std::as_const(all))
        rows.append({g.name, g.count, decimal(g.weight), decimal(g.arrobas()), mean(g)});
    // Without the byte-order mark: the file has one, at its start.
    return CsvExport::write(header, rows, locale, {-1, -1, LotSheet::WeightScale, 2, 2}).mid(3);
}

} // namespace

namespace DaySheetCsv {

QByteArray file(const DaySheet &sheet, const QLocale &locale)
{
    const QStringList header{tr("Data"),      tr("Lote"),   tr("Lote de compra"), tr("Sequência"), tr("Pecuarista"),
                             tr("Cabeças"),   tr("Pesadas"), tr("Mortos"),        tr("Peso (kg)"), tr("Arrobas"),
                             tr("Média (kg)"), tr("Situação")};
    QList<QVariantList> rows;
    for (const DaySheet::Lot &l : sheet.lots()) {
        rows.append({l.date, l.id, l.lotNumber, l.sequence, l.cattleOwner, l.heads, l.weighed, l.dead,
                     decimal(l.payable.weight), decimal(l.payable.arrobas()), mean(l.payable),
                     l.closed ? tr("Encerrado") : tr("Aberto")});
    }
    const LotSheet::Group payable = sheet.payable();
    // The total row puts its caption in the date column; the empty variants write as empty fields.
    rows.append({tr("Total"), QVariant(), QVariant(), QVariant(), QVariant(), sheet.heads(), sheet.weighed(),
                 sheet.dead(), decimal(payable.weight), decimal(payable.arrobas()), mean(payable), QVariant()});
    // Positions match the twelve header captions: 8, 9 and 10 are weight, arrobas and mean.
    const QList<int> scales{-1, -1, -1, -1, -1, -1, -1, -1, LotSheet::WeightScale, 2, 2, -1};
    QByteArray out = CsvExport::write(header, rows, locale, scales);
    // The previous table already ends with CR LF, so this bare CR LF leaves exactly one empty line
    // between tables.
    const QByteArray gap("\r\n");
    out += gap + groups(tr("Classe"), tr("Cabeças"), sheet.byClass(), locale);
    out += gap + groups(tr("Destino (lado A)"), tr("Meias"), sheet.byDestinationA(), locale);
    out += gap + groups(tr("Destino (lado B)"), tr("Meias"), sheet.byDestinationB(), locale);
    return out;
}

} // namespace DaySheetCsv
