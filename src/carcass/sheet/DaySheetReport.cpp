/*
 * Lays out the daily production report on BandedReport. The constructor fills the page header,
 * then the column header and detail band from tableColumns, loading one data-set row per lot, and
 * then appends summary bands for the grand total and for the class and destination totals, reusing
 * the lot sheet report's footer. The rows live in a DataSet owned through m_rows and handed to the
 * report as a raw pointer, so it lasts as long as the report.
 */
#include "carcass/sheet/DaySheetReport.h"

#include "carcass/sheet/LotSheetReport.h"
#include "carcass/sheet/SheetTotals.h"

#include "platform/SessionLocale.h"
#include "platform/db/DataSet.h"

namespace {


using SheetTotals::weightText;

// Each column's third and fourth numbers match the x and width of buildSummary's total cells
// (Cabeças at 79, 13 wide), so moving a column means moving its total cell too. The first total
// cell spans 0 to 78, covering Data, Lote and Pecuarista. Captions are marked for translation in
// the "DaySheetReport" context that addColumns receives.
const SheetTotals::Column tableColumns[] = {
    {"DATA", QT_TRANSLATE_NOOP("DaySheetReport", "Data"), 0, 17, false},
    {"LOTE", QT_TRANSLATE_NOOP("DaySheetReport", "Lote"), 18, 14, true},
    {"PECUARISTA", QT_TRANSLATE_NOOP("DaySheetReport", "Pecuarista"), 34, 44, false},
    {"CABECAS", QT_TRANSLATE_NOOP("DaySheetReport", "Cabeças"), 79, 13, true},
    {"PESADAS", QT_TRANSLATE_NOOP("DaySheetReport", "Pesadas"), 93, 13, true},
    {"MORTOS", QT_TRANSLATE_NOOP("DaySheetReport", "Mortos"), 107, 11, true},
    {"PESO", QT_TRANSLATE_NOOP("DaySheetReport", "Peso (kg)"), 119, 20, true},
    {"ARROBAS", QT_TRANSLATE_NOOP("DaySheetReport", "@"), 140, 15, true},
    {"MEDIA", QT_TRANSLATE_NOOP("DaySheetReport", "Média (kg)"), 156, 16, true},
    {"SITUACAO", QT_TRANSLATE_NOOP("DaySheetReport", "Situação"), 174, 16, false},
};

} // namespace

DaySheetReport::DaySheetReport(const DaySheet &sheet, QObject *parent) : BandedReport(parent), m_rows(new DataSet)
{
    setObjectName(QStringLiteral("ProducaoDia"));
    buildHeader(sheet);
    buildTable(sheet);
    buildSummary(sheet);
    // The lot sheet's footer: both are the same family of paper.
    LotSheetReport::buildFooter(pageFooter);
}

DaySheetReport::~DaySheetReport() = default;

QString DaySheetReport::periodText(const DaySheet &sheet)
{
    // One date when the period is a single day, otherwise both dates joined by an en dash.
    if (sheet.from() == sheet.to())
        return SessionLocale::date(sheet.from());
    return SessionLocale::date(sheet.from()) + QStringLiteral(" – ") + SessionLocale::date(sheet.to());
}

void DaySheetReport::buildHeader(const DaySheet &sheet)
{
    ReportItem &title =
        pageHeader.add(ReportItem::label(QStringLiteral("lbTitulo"), tr("Produção do Dia"), {0, 2, 0, 0}, 14, true));
    title.bandAlign = ReportItem::BandAlign::Left;
    pageHeader.add(ReportItem::rule(QStringLiteral("rlTitulo"), 10));
    pageHeader.add(ReportItem::label(QStringLiteral("lbEmpresaCaption"), tr("Empresa:"), {0, 12, 25, 0}, 9, true));
    pageHeader.add(ReportItem::label(QStringLiteral("lbEmpresa"), sheet.company(), {25, 12, 165, 0}, 9));
    pageHeader.add(ReportItem::label(QStringLiteral("lbDataCaption"), tr("Data do abate:"), {0, 17, 25, 0}, 9, true));
    pageHeader.add(ReportItem::label(QStringLiteral("lbData"), periodText(sheet), {25, 17, 80, 0}, 9));
    // A height of 23 leaves room under the date line, which starts at 17.
    pageHeader.setHeight(23);
}

void DaySheetReport::buildTable(const DaySheet &sheet)
{
    // addColumns creates the fields whose names the setValue calls below use, so a name changed
    // here must change there as well.
    SheetTotals::addColumns(tableColumns, "DaySheetReport", columnHeader, detail, *m_rows);

    m_rows->setCachedUpdates(true);
    m_rows->open();
    for (const DaySheet::Lot &l : sheet.lots()) {
        m_rows->append();
        // Every value is stored as text already formatted in the session locale, so the band
        // prints it as given.
        m_rows->setValue(QStringLiteral("DATA"), SessionLocale::date(l.date));
        // The Lote column shows the lot's id, not its lot number.
        m_rows->setValue(QStringLiteral("LOTE"), QString::number(l.id));
        m_rows->setValue(QStringLiteral("PECUARISTA"), l.cattleOwner);
        m_rows->setValue(QStringLiteral("CABECAS"), QString::number(l.heads));
        m_rows->setValue(QStringLiteral("PESADAS"), QString::number(l.weighed));
        m_rows->setValue(QStringLiteral("MORTOS"), QString::number(l.dead));
        m_rows->setValue(QStringLiteral("PESO"), weightText(l.payable.weight));
        m_rows->setValue(QStringLiteral("ARROBAS"), weightText(l.payable.arrobas()));
        // Left empty when no head of the lot was weighed.
        m_rows->setValue(QStringLiteral("MEDIA"), l.payable.weighed == 0 ? QString() : weightText(l.payable.meanWeight()));
        m_rows->setValue(QStringLiteral("SITUACAO"), l.closed ? tr("Encerrado") : tr("Aberto"));
        m_rows->post();
    }
    // The data set is attached only after it has been filled.
    setDataSet(m_rows.get());
}

void DaySheetReport::buildSummary(const DaySheet &sheet)
{
    ReportBand total(7);
    total.add(ReportItem::rule(QStringLiteral("rlTotal"), 0.5));
    const LotSheet::Group payable = sheet.payable();
    // Seven texts for the seven cells below; the state column has no total.
    const QString texts[] = {tr("Total (lotes: %1)").arg(sheet.lots().size()),
                             QString::number(sheet.heads()),
                             QString::number(sheet.weighed()),
                             QString::number(sheet.dead()),
                             weightText(payable.weight),
                             weightText(payable.arrobas()),
                             weightText(payable.meanWeight())};
    const QRectF cells[] = {{0, 1.5, 78, 0}, {79, 1.5, 13, 0}, {93, 1.5, 13, 0}, {107, 1.5, 11, 0},
                            {119, 1.5, 20, 0}, {140, 1.5, 15, 0}, {156, 1.5, 16, 0}};
    // The caption cell is left-aligned and the figures right-aligned, under their columns.
    for (int i = 0; i < 7; ++i)
        total.add(ReportItem::label(QStringLiteral("lbTotal%1").arg(i), texts[i], cells[i], 8, true,
                                    i == 0 ? Qt::AlignLeft : Qt::AlignRight));
    // Bands print in the order appended: the grand total, then classes, then side A and side B
    // destinations.
    summary.append(total);
    summary.append(SheetTotals::band(tr("Totais por classe de peso"), tr("Classe"), sheet.byClass(),
                                     SheetTotals::Kind::Classes));
    summary.append(SheetTotals::band(tr("Totais por destino (lado A)"), tr("Destino"), sheet.byDestinationA(),
                                     SheetTotals::Kind::Halves));
    summary.append(SheetTotals::band(tr("Totais por destino (lado B)"), tr("Destino"), sheet.byDestinationB(),
                                     SheetTotals::Kind::Halves));
}
