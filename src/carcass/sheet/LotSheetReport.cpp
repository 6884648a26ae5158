/*
 * Builds the printable lot sheet from a LotSheet that has already been read. The constructor fills
 * the report's bands in order: the page header with the lot's fields, the spread and a histogram
 * image, then the carcass table fed from an in-memory data set, then the summary bands, then the
 * footer. Header items are tagged first-page-only or later-page-only by name, and a handler shared
 * through a page counter switches them and the header height at each page. The histogram is
 * painted into a QImage whose pixel size follows from millimetres times dots per millimetre; the
 * class names over it are stacked into lanes by classLabels.
 */
#include "carcass/sheet/LotSheetReport.h"

#include "carcass/sheet/SheetTotals.h"

#include "platform/SessionLocale.h"
#include "platform/db/DataSet.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Page and band measures are in the units of the item rectangles, which histogramImage treats as
// millimetres when it converts them to pixels.
constexpr double PageWidth = 190;
constexpr double LineHeight = 4;
constexpr double HistogramHeight = 72;
// Each lane of class names takes this height, so the chart's plot area shrinks by one lane height
// for every extra lane the names need.
constexpr double LabelLane = 3.5; // millimetres per lane of class names over the chart

using SheetTotals::weightText;

// Each entry gives the data-set field that buildTable fills, the caption, the left offset and the
// width. The offsets leave a gap after each column (0+13 ends at 13, the next starts at 14), and
// the last one ends at 170+20 = 190, the page width.
const SheetTotals::Column tableColumns[] = {
    // The class names are the longest texts of a line ("NOVILHO 200 A 270 KG").
    {"CARCACA1", QT_TRANSLATE_NOOP("LotSheetReport", "Carcaça 1"), 0, 13, true},
    {"PESO1", QT_TRANSLATE_NOOP("LotSheetReport", "Peso 1"), 14, 14, true},
    {"CARCACA2", QT_TRANSLATE_NOOP("LotSheetReport", "Carcaça 2"), 29, 13, true},
    {"PESO2", QT_TRANSLATE_NOOP("LotSheetReport", "Peso 2"), 43, 14, true},
    {"TOTAL", QT_TRANSLATE_NOOP("LotSheetReport", "Total"), 58, 16, true},
    {"ARROBAS", QT_TRANSLATE_NOOP("LotSheetReport", "@"), 75, 11, true},
    {"ESPECIE", QT_TRANSLATE_NOOP("LotSheetReport", "Espécie"), 89, 17, false},
    {"CLASSE", QT_TRANSLATE_NOOP("LotSheetReport", "Classe"), 107, 35, false},
    {"DESTINO", QT_TRANSLATE_NOOP("LotSheetReport", "Destino"), 143, 26, false},
    {"QUALIDADE", QT_TRANSLATE_NOOP("LotSheetReport", "Qualidade"), 170, 20, false},
};

// Formats the locale's date plus a 24-hour time, for example a date followed by "07:45". An
// invalid value, meaning the time was not written or the lot is open, prints a dash instead.
QString dateTimeText(const QDateTime &at)
{
    return at.isValid() ? SessionLocale::date(at.date()) + QLatin1Char(' ') + at.time().toString(QStringLiteral("HH:mm"))
                        : QStringLiteral("—");
}

} // namespace

// Fills all bands before connecting the page handlers. m_rows must outlive printing because the
// table reads its rows at print time.
LotSheetReport::LotSheetReport(const LotSheet &sheet, QObject *parent) : BandedReport(parent), m_rows(new DataSet)
{
    setObjectName(QStringLiteral("FichaLote"));
    const LotSheet::Header &h = sheet.header();
    setDocumentInfo(tr("Ficha do Lote %1 / %2, %3").arg(h.lotNumber).arg(h.sequence).arg(SessionLocale::date(h.date)),
                    h.company);
    buildFirstPage(sheet);
    buildTable(sheet);
    buildSummary(sheet);
    buildFooter(pageFooter);

    // The header, the spread and the histogram belong to the first page; later pages repeat
    // only the title over the table.
    auto page = std::make_shared<int>(0);
    // The counter is shared by both lambdas and lives as long as they do. Resetting it before each
    // print makes a second print of the same report start again at page one.
    connect(this, &BandedReport::beforePrint, this, [page] { *page = 0; });
    connect(this, &BandedReport::beforePageHeader, this, [this, page] {
        // first is true only for the first header after beforePrint. The names toggled here are
        // exactly those buildFirstPage recorded in the two lists, so they all exist in pageHeader.
        const bool first = ++*page == 1;
        for (const QString &name : std::as_const(m_firstPageOnly))
            pageHeader.item(name)->enabled = first;
        for (const QString &name : std::as_const(m_laterPageOnly))
            pageHeader.item(name)->enabled = !first;
        // The first page reserves room for the fields and the chart, and later pages reserve only
        // the title and the continuation line.
        pageHeader.setHeight(first ? m_firstPageHeight : m_laterPageHeight);
    });
}

LotSheetReport::~LotSheetReport() = default;

// An open lot prints "Aberto". A closed lot prints its closing time, and also who closed it when
// closedBy is not empty.
QString LotSheetReport::stateText(const LotSheet::Header &header)
{
    if (!header.isClosed())
        return tr("Aberto");
    return header.closedBy.isEmpty() ? tr("Encerrado em %1").arg(dateTimeText(header.closedAt))
                                     : tr("Encerrado em %1 por %2").arg(dateTimeText(header.closedAt), header.closedBy);
}

// Lays out the header from the top down, advancing top by 5 per printed line. The title and its
// rule are on every page, and every field goes into m_firstPageOnly. The final top sets
// m_firstPageHeight.
void LotSheetReport::buildFirstPage(const LotSheet &sheet)
{
    const LotSheet::Header &h = sheet.header();
    ReportItem &title =
        pageHeader.add(ReportItem::label(QStringLiteral("lbTitulo"), tr("Ficha do Lote"), {0, 2, 0, 0}, 14, true));
    title.bandAlign = ReportItem::BandAlign::Left;
    pageHeader.add(ReportItem::rule(QStringLiteral("rlTitulo"), 10));
    // Every later page says whose sheet it is, in one line under the title.
    pageHeader.add(ReportItem::label(
        QStringLiteral("lbContinuacao"),
        tr("Lote %1 – %2 – %3").arg(h.idLoteAbate).arg(SessionLocale::date(h.date), h.company), {0, 11, PageWidth, 0}, 8));
    // Only the continuation line is later-page-only, and it sits under the title rule, which is
    // why later pages need just 16.
    m_laterPageOnly << QStringLiteral("lbContinuacao");
    m_laterPageHeight = 16;

    // Adds a bold caption called name+"Caption" and a value label to its right, starting at
    // left+captionWidth. Both are registered as first-page-only so that the page handler can hide
    // them.
    const auto field = [&](const QString &name, const QString &caption, const QString &value, double left, double top,
                           double captionWidth, double valueWidth = 60) {
        pageHeader.add(
            ReportItem::label(name + QStringLiteral("Caption"), caption, {left, top, captionWidth, 0}, 9, true));
        pageHeader.add(ReportItem::label(name, value, {left + captionWidth, top, valueWidth, 0}, 9));
        m_firstPageOnly << name + QStringLiteral("Caption") << name;
    };
    double top = 12;
    field(QStringLiteral("lbEmpresa"), tr("Empresa:"), h.company, 0, top, 25, 160);
    top += 5;
    field(QStringLiteral("lbData"), tr("Data:"), SessionLocale::date(h.date), 0, top, 25, 40);
    // The lot as the operator typed it in the window; its purchase lot and sequence follow.
    field(QStringLiteral("lbLote"), tr("Lote:"),
          tr("%1 (lote de compra %2, sequência %3)").arg(h.idLoteAbate).arg(h.lotNumber).arg(h.sequence), 50, top, 12, 80);
    // A purchase order of 0 means there is none, so its field is left out instead of printing 0.
    if (h.purchaseOrder != 0)
        field(QStringLiteral("lbOrdem"), tr("Ordem de compra:"), QString::number(h.purchaseOrder), 145, top, 30, 15);
    top += 5;
    field(QStringLiteral("lbPecuarista"), tr("Pecuarista:"), h.cattleOwner, 0, top, 25, 160);
    top += 5;
    field(QStringLiteral("lbRecebidas"), tr("Cabeças recebidas:"), QString::number(h.received), 0, top, 38, 30);
    field(QStringLiteral("lbPesadas"), tr("Pesadas:"), QString::number(h.weighed), 70, top, 17, 30);
    field(QStringLiteral("lbMortas"), tr("Mortas:"), QString::number(h.dead), 125, top, 15, 30);
    top += 5;
    field(QStringLiteral("lbSituacao"), tr("Situação:"), stateText(h), 0, top, 25, 160);
    top += 5;
    field(QStringLiteral("lbInicio"), tr("Início da pesagem:"), dateTimeText(h.weighingStart), 0, top, 38, 40);
    field(QStringLiteral("lbFim"), tr("Fim da pesagem:"), dateTimeText(h.weighingEnd), 95, top, 32, 40);
    top += 5;
    // The pens line and its 5 units of height are added only when the lot has pens. Every item
    // below it moves down by 5 when they are present.
    if (!h.pens.isEmpty()) {
        field(QStringLiteral("lbCurrais"), tr("Currais:"), h.pens.join(QStringLiteral(", ")), 0, top, 25, 160);
        top += 5;
    }
    // The rule sits 1 below the last field line. The following 3-unit step leaves a gap before the
    // spread block.
    pageHeader.add(ReportItem::rule(QStringLiteral("rlCabecalho"), top + 1));
    m_firstPageOnly << QStringLiteral("rlCabecalho");
    top += 3;

    // The spread of the payable weighed carcasses.
    const LotSheet::Spread &sp = sheet.spread();
    // Only payable carcasses (weighed and not dead) count here. The unweighed heads are shown
    // beside them as a separate number.
    const LotSheet::Group payable = sheet.payable();
    field(QStringLiteral("lbPagaveis"), tr("Cabeças a pagar:"), QString::number(payable.count), 0, top, 32, 20);
    field(QStringLiteral("lbPesoPagavel"), tr("Peso:"), weightText(payable.weight) + QStringLiteral(" kg"), 55, top, 12, 35);
    field(QStringLiteral("lbArrobas"), tr("Arrobas:"), weightText(payable.arrobas()) + QStringLiteral(" @"), 105, top, 16, 30);
    field(QStringLiteral("lbNaoPesadas"), tr("Não pesadas:"), QString::number(sheet.unweighed()), 152, top, 24, 14);
    top += 5;
    // The mean is shown both in kilograms and in arrobas of 15 kg. For example, a 255 kg mean
    // prints as 255 kg / 17.00 @.
    field(QStringLiteral("lbMedia"), tr("Média:"),
          weightText(sp.mean) + QStringLiteral(" kg / ") + weightText(LotSheet::arrobas(sp.mean)) + QStringLiteral(" @"), 0,
          top, 32, 45);
    field(QStringLiteral("lbMinimo"), tr("Mínimo:"), weightText(sp.minimum) + QStringLiteral(" kg"), 80, top, 16, 28);
    field(QStringLiteral("lbMaximo"), tr("Máximo:"), weightText(sp.maximum) + QStringLiteral(" kg"), 130, top, 16, 28);
    top += 5;
    field(QStringLiteral("lbDesvio"), tr("Desvio padrão:"), weightText(sp.deviation) + QStringLiteral(" kg"), 0, top, 32, 25);
    field(QStringLiteral("lbDiferenca"), tr("Diferença A−B média:"), weightText(sp.meanDifference) + QStringLiteral(" kg"),
          60, top, 40, 22);
    field(QStringLiteral("lbMaiorDiferenca"), tr("maior:"), weightText(sp.largestDifference) + QStringLiteral(" kg"), 125,
          top, 14, 25);
    top += 5;

    pageHeader.add(ReportItem::label(QStringLiteral("lbHistograma"), tr("Histograma dos pesos das carcaças (kg)"),
                                     {0, top + 1, 150, 0}, 9, true));
    ReportItem chart;
    chart.name = QStringLiteral("imHistograma");
    chart.kind = ReportItem::Kind::Image;
    chart.rect = QRectF(0, top + 6, PageWidth, HistogramHeight);
    chart.image = histogramImage(sheet, PageWidth, HistogramHeight);
    pageHeader.add(chart);
    m_firstPageOnly << QStringLiteral("lbHistograma") << chart.name;
    // Without pens top reaches 60 here, so the chart starts at 66 and the first page header is
    // 60+6+72+3 = 141 high. With pens it is 146.
    m_firstPageHeight = top + 6 + HistogramHeight + 3;
    pageHeader.setHeight(m_firstPageHeight);
}

// Fills one data-set row per carcass, in the lot's order, with already formatted texts. The field
// names must match those in tableColumns. The data set is attached to the report only after every
// row is posted.
void LotSheetReport::buildTable(const LotSheet &sheet)
{
    SheetTotals::addColumns(tableColumns, "LotSheetReport", columnHeader, detail, *m_rows);

    m_rows->setCachedUpdates(true);
    m_rows->open();
    for (const LotSheet::Carcass &c : sheet.carcasses()) {
        m_rows->append();
        m_rows->setValue(QStringLiteral("CARCACA1"), QString::number(c.carcass1));
        m_rows->setValue(QStringLiteral("PESO1"), weightText(c.weight1));
        m_rows->setValue(QStringLiteral("CARCACA2"), QString::number(c.carcass2));
        m_rows->setValue(QStringLiteral("PESO2"), weightText(c.weight2));
        m_rows->setValue(QStringLiteral("TOTAL"), weightText(c.total));
        m_rows->setValue(QStringLiteral("ARROBAS"), weightText(LotSheet::arrobas(c.total)));
        m_rows->setValue(QStringLiteral("ESPECIE"), c.species);
        m_rows->setValue(QStringLiteral("CLASSE"), c.weightClass);
        // Shows one destination when side B has none or the same one. Otherwise it shows both, as
        // "A / B".
        m_rows->setValue(QStringLiteral("DESTINO"), c.destinationB.isEmpty() || c.destinationB == c.destination
                                                         ? c.destination
                                                         : c.destination + QStringLiteral(" / ") + c.destinationB);
        m_rows->setValue(QStringLiteral("QUALIDADE"), c.quality);
        m_rows->post();
    }
    setDataSet(m_rows.get());
}

// The order of the appends is the order the summary prints in. Both destination tables count
// halves, and the other tables count heads.
void LotSheetReport::buildSummary(const LotSheet &sheet)
{
    summary.append(SheetTotals::band(tr("Totais por classe de peso"), tr("Classe"), sheet.byClass(), SheetTotals::Kind::Classes));
    summary.append(SheetTotals::band(tr("Totais por espécie"), tr("Espécie"), sheet.bySpecies(), SheetTotals::Kind::Heads));
    summary.append(SheetTotals::band(tr("Totais por destino (lado A)"), tr("Destino"), sheet.byDestinationA(), SheetTotals::Kind::Halves));
    summary.append(SheetTotals::band(tr("Totais por destino (lado B)"), tr("Destino"), sheet.byDestinationB(), SheetTotals::Kind::Halves));
    summary.append(SheetTotals::band(tr("Totais por qualidade"), tr("Qualidade"), sheet.byQuality(), SheetTotals::Kind::Heads));
    summary.append(
        SheetTotals::band(tr("Totais por tipificação da carcaça"), tr("Tipificação"), sheet.byTypification(), SheetTotals::Kind::Heads));
    summary.append(SheetTotals::band(tr("Totais por idade"), tr("Idade"), sheet.byAge(), SheetTotals::Kind::Heads));
    addDeadBands(sheet);
    addLookAtBands(sheet);
    summary.append(signatureBand());
}

// Lists each dead carcass, then the bold subtotal lines from sheet.dead(), then the count of
// unweighed heads. These are kept apart from the payable totals above.
void LotSheetReport::addDeadBands(const LotSheet &sheet)
{
    // A band per line, as the carcasses to look at.
    const auto label = [](ReportBand &band, const QString &text, double left, double width, bool bold,
                          Qt::Alignment alignment = Qt::AlignLeft) {
        // The item name is "m" plus the number of items already in the band (m0, m1, …), which
        // keeps names unique within each band.
        band.add(ReportItem::label(QStringLiteral("m%1").arg(band.items().size()), text, {left, 0.2, width, 0}, 8, bold,
                                   alignment));
    };
    ReportBand title(8.5);
    title.add(ReportItem::label(QStringLiteral("lbMortos"), tr("Mortos e condenados (fora dos totais a pagar)"),
                                {0, 3, 150, 0}, 8, true));
    summary.append(title);
    // "Nenhum." is printed only when there are no dead subtotal lines. The per-carcass loop below
    // still runs either way.
    if (sheet.dead().isEmpty()) {
        ReportBand none(LineHeight);
        label(none, tr("Nenhum."), 2, 100, false);
        summary.append(none);
    }
    for (const LotSheet::Carcass &c : sheet.carcasses()) {
        if (c.dead == LotSheet::Dead::No)
            continue;
        ReportBand line(LineHeight);
        label(line, QStringLiteral("%1 / %2").arg(c.carcass1).arg(c.carcass2), 2, 30, false);
        label(line, c.destination, 34, 60, false);
        // The weight and arroba columns sit at the same offsets (118 and 146) in both the carcass
        // lines and the subtotal lines, so they line up as one column.
        label(line, weightText(c.total), 118, 26, false, Qt::AlignRight);
        label(line, weightText(LotSheet::arrobas(c.total)), 146, 20, false, Qt::AlignRight);
        summary.append(line);
    }
    for (const LotSheet::Group &g : sheet.dead()) {
        ReportBand line(LineHeight);
        label(line, g.name, 2, 60, true);
        label(line, QString::number(g.count), 100, 16, true, Qt::AlignRight);
        label(line, weightText(g.weight), 118, 26, true, Qt::AlignRight);
        label(line, weightText(g.arrobas()), 146, 20, true, Qt::AlignRight);
        summary.append(line);
    }
    ReportBand unweighed(LineHeight + 2);
    unweighed.add(ReportItem::label(QStringLiteral("lbNaoPesadasLinha"),
                                    tr("Cabeças não pesadas (fora das médias): %1").arg(sheet.unweighed()),
                                    {0, 1.2, 150, 0}, 8, true));
    summary.append(unweighed);
}

// Each entry's carcass field is an index into sheet.carcasses(). The reasons flags are turned into
// text using the settings' half share.
void LotSheetReport::addLookAtBands(const LotSheet &sheet)
{
    // A band per line, so that a long list goes on over the pages.
    const auto label = [](ReportBand &band, const QString &text, double left, double width, bool bold) {
        band.add(ReportItem::label(QStringLiteral("c%1").arg(band.items().size()), text, {left, 0.2, width, 0}, 8, bold));
    };
    ReportBand title(8.5);
    title.add(ReportItem::label(QStringLiteral("lbConferir"), tr("Carcaças a conferir"), {0, 3, 150, 0}, 8, true));
    summary.append(title);
    if (sheet.toLookAt().isEmpty()) {
        ReportBand none(LineHeight);
        label(none, tr("Nenhuma."), 2, 100, false);
        summary.append(none);
    }
    for (const LotSheet::ToLookAt &l : sheet.toLookAt()) {
        // at() relies on the index having been taken from this same carcass list when the sheet
        // was read.
        const LotSheet::Carcass &c = sheet.carcasses().at(l.carcass);
        ReportBand line(LineHeight);
        label(line, QStringLiteral("%1 / %2").arg(c.carcass1).arg(c.carcass2), 2, 24, false);
        label(line, weightText(c.weight1) + QStringLiteral(" + ") + weightText(c.weight2), 26, 40, false);
        label(line, CarcassChecks::reasonText(l.reasons, sheet.halfShare()), 66, 124, false);
        summary.append(line);
    }
}

// Two 70-wide signature lines at left 10 and 110 are placed 22 down a 30-high band. Each has its
// caption centred just below, at 23.
ReportBand LotSheetReport::signatureBand()
{
    ReportBand band(30);
    const struct
    {
        const char *name;
        QString caption;
        double left;
    } signers[] = {{"Pesador", tr("Pesador"), 10}, {"Inspetor", tr("Inspetor"), 110}};
    for (const auto &s : signers) {
        ReportItem line = ReportItem::rule(QStringLiteral("rlAssinatura") + QLatin1String(s.name), 22);
        line.rect = QRectF(s.left, 22, 70, 0);
        band.add(line);
        band.add(ReportItem::label(QStringLiteral("lbAssinatura") + QLatin1String(s.name), s.caption,
                                   {s.left, 23, 70, 0}, 9, false, Qt::AlignHCenter));
    }
    return band;
}

// The issue time and the page number are placed with no fixed text of their own. Their kinds tell
// the report to fill them in when it prints.
void LotSheetReport::buildFooter(ReportBand &pageFooter)
{
    pageFooter.setHeight(5);
    pageFooter.add(ReportItem::rule(QStringLiteral("rlRodape"), 0.3));
    pageFooter.add(ReportItem::label(QStringLiteral("lbEmissao"), tr("Emissão:"), {100, 1, 15, 0}, 9));
    ReportItem issued = ReportItem::label(QStringLiteral("svEmissao"), QString(), {117, 1, 40, 0}, 9);
    issued.kind = ReportItem::Kind::DateTime;
    pageFooter.add(issued);
    ReportItem page = ReportItem::label(QStringLiteral("svPagina"), tr("Pág. %1 de %2"), {0, 1, 0, 0}, 9);
    page.kind = ReportItem::Kind::PageOfPages;
    page.bandAlign = ReportItem::BandAlign::Right;
    pageFooter.add(page);
}

// The image is width×dotsPerMm by height×dotsPerMm pixels, so at 10 dots per mm a 190×72 chart is
// 1900×720. The dots-per-metre settings map it back to its size in millimetres. Every length below
// goes through px.
QImage LotSheetReport::histogramImage(const LotSheet &sheet, double width, double height, double dotsPerMm)
{
    QImage image(int(width * dotsPerMm), int(height * dotsPerMm), QImage::Format_RGB32);
    image.setDotsPerMeterX(int(dotsPerMm * 1000));
    image.setDotsPerMeterY(int(dotsPerMm * 1000));
    image.fill(Qt::white);
    const auto px = [dotsPerMm](double mm) { return mm * dotsPerMm; };

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(reportFont(7));
    const QList<LotSheet::Bin> bins = sheet.classHistogram();
    const double left = px(12);
    const double plotWidth = px(width - 16);
    // With no bins, low 0 and high 1 keep high−low from being zero in xOf.
    const double low = bins.isEmpty() ? 0 : bins.first().lower.toDouble();
    const double high = bins.isEmpty() ? 1 : bins.last().upper.toDouble();
    // Maps kilograms linearly onto the plot: low falls at its left edge and high at
    // left+plotWidth.
    const auto xOf = [&](double kg) { return left + (kg - low) / (high - low) * plotWidth; };
    const QList<ClassLabel> labels = bins.isEmpty() ? QList<ClassLabel>()
                                                    : classLabels(sheet.byClass(), low, high,
                                                                  QFontMetricsF(painter.font(), &image),
                                                                  xOf, left, left + plotWidth, px(1));
    // Labels are numbered from lane 0, so the number of lanes is the highest lane plus one.
    int lanes = 0;
    for (const ClassLabel &l : labels)
        lanes = std::max(lanes, l.lane + 1);
    // The class names stand in lanes over the chart, as many as they need, above the room the
    // tallest bar's count takes.
    const double countRoom = px(4);
    // At least one lane is always reserved. For example, two lanes give a plot top of 2 + 2×3.5 +
    // 4 = 13 mm.
    const double plotTop = px(2) + std::max(1, lanes) * px(LabelLane) + countRoom;
    // The plot stops 9 mm above the bottom, which leaves room for the tick labels (from +1.2) and
    // the axis caption (+5 to +9).
    const QRectF plot(left, plotTop, plotWidth, px(height - 9) - plotTop);
    QPen axisPen(Qt::black);
    axisPen.setWidthF(px(0.25));
    painter.setPen(axisPen);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    if (bins.isEmpty()) {
        painter.drawText(plot, Qt::AlignCenter, tr("Nenhuma carcaça pesada."));
        return image;
    }

    // Starting at 1 keeps top at 1 or more, so yOf never divides by zero when every bin is empty.
    int most = 1;
    for (const LotSheet::Bin &b : bins)
        most = std::max(most, b.count);
    // Takes the first candidate that leaves at most 8 ticks. For example, with most = 23: 23/1 =
    // 23 and 23/2 = 11 are too many, 23/5 = 4 fits, so step is 5 and top rounds up to 25. Above
    // 40000 the step stays at 5000.
    int step = 1;
    for (const int candidate : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000}) {
        step = candidate;
        if (most / step <= 8)
            break;
    }
    const int top = (most + step - 1) / step * step;
    const auto yOf = [&](double n) { return plot.bottom() - n / top * plot.height(); };

    // Count ticks with light grid lines.
    for (int n = 0; n <= top; n += step) {
        painter.setPen(QPen(QColor(220, 220, 220), px(0.15)));
        if (n > 0)
            painter.drawLine(QPointF(plot.left(), yOf(n)), QPointF(plot.right(), yOf(n)));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, yOf(n) - px(2), plot.left() - px(1), px(4)), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(n));
    }

    const QColor bar(70, 110, 160);
    // Labels every n-th bin so that labels stand about 14 mm apart; the px factors cancel. For
    // example, 20 bins over a 174 mm plot give ceil(20×14/174) = 2.
    const int labelEvery = std::max<int>(1, int(std::ceil(bins.size() * px(14) / plot.width())));
    for (int i = 0; i < bins.size(); ++i) {
        const LotSheet::Bin &b = bins.at(i);
        const QRectF r(QPointF(xOf(b.lower.toDouble()), yOf(b.count)), QPointF(xOf(b.upper.toDouble()), plot.bottom()));
        // Insetting each bar by 0.3 mm on both sides leaves a visible gap between adjacent bins.
        painter.fillRect(r.adjusted(px(0.3), 0, -px(0.3), 0), bar);
        if (b.count > 0) {
            painter.setPen(Qt::black);
            painter.drawText(QRectF(r.left(), r.top() - px(4), r.width(), px(4)), Qt::AlignHCenter | Qt::AlignBottom,
                             QString::number(b.count));
        }
        // The last bin is always labelled, so the top of the range always gets a number.
        if (i % labelEvery == 0 || i == bins.size() - 1) {
            const double edges[] = {b.lower.toDouble(), b.upper.toDouble()};
            for (const double kg : edges) {
                // Neighbouring bins share an edge, so only the lower edge is labelled except on
                // the last bin. Whole kilograms print with no decimals, and other values with one.
                if (kg == b.upper.toDouble() && i != bins.size() - 1)
                    continue;
                painter.setPen(Qt::black);
                painter.drawLine(QPointF(xOf(kg), plot.bottom()), QPointF(xOf(kg), plot.bottom() + px(1)));
                painter.drawText(QRectF(xOf(kg) - px(10), plot.bottom() + px(1.2), px(20), px(4)), Qt::AlignHCenter | Qt::AlignTop,
                                 SessionLocale::number(kg, kg == std::floor(kg) ? 0 : 1));
            }
        }
    }

    // The weight classes' bounds within the range, dashed, one line per bound.
    QPen boundPen(QColor(190, 30, 30));
    boundPen.setWidthF(px(0.3));
    boundPen.setStyle(Qt::DashLine);
    // Classes often share a bound. This list keeps each bound to a single dashed line, and bounds
    // outside [low, high] are skipped.
    QList<double> drawn;
    for (const LotSheet::Group &g : sheet.byClass()) {
        if (g.name.isEmpty())
            continue;
        for (const Decimal &bound : {g.lower, g.upper}) {
            const double kg = bound.toDouble();
            if (kg < low || kg > high || drawn.contains(kg))
                continue;
            drawn << kg;
            painter.setPen(boundPen);
            painter.drawLine(QPointF(xOf(kg), plot.top()), QPointF(xOf(kg), plot.bottom()));
        }
    }
    // One label per range, naming every class of that range.
    painter.setPen(QColor(190, 30, 30));
    for (const ClassLabel &l : labels) {
        // Lane 0 sits just above the room kept for the bar counts, and each higher lane is one
        // LabelLane further up.
        const double y = plot.top() - countRoom - (l.lane + 1) * px(LabelLane);
        painter.drawText(QRectF(l.left, y, l.right - l.left, px(LabelLane)), Qt::AlignCenter, l.text);
    }
    painter.setPen(Qt::black);
    painter.drawText(QRectF(plot.left(), plot.bottom() + px(5), plot.width(), px(4)), Qt::AlignRight | Qt::AlignTop,
                     tr("Peso da carcaça (kg)"));
    return image;
}

// Groups the named classes by their exact (lower, upper) bounds, listing each name once. It then
// places one label per range, in the order the ranges were first met. Ranges are clipped to [low,
// high] only to skip classes outside the chart and to find the label's centre.
QList<LotSheetReport::ClassLabel> LotSheetReport::classLabels(const QList<LotSheet::Group> &classes, double low,
                                                              double high, const QFontMetricsF &metrics,
                                                              const std::function<double(double)> &xOf,
                                                              double minX, double maxX, double gap)
{
    // Classes of different species often share a range ("NOVILHA MÉDIA" and "VACA LEVE"): one
    // label names them all.
    QList<std::pair<std::pair<double, double>, QStringList>> ranges;
    for (const LotSheet::Group &g : classes) {
        if (g.name.isEmpty())
            continue;
        const double from = std::max(low, g.lower.toDouble());
        const double to = std::min(high, g.upper.toDouble());
        if (from >= to)
            continue;
        auto it = std::find_if(ranges.begin(), ranges.end(), [&](const auto &r) {
            return r.first == std::pair{g.lower.toDouble(), g.upper.toDouble()};
        });
        if (it == ranges.end()) {
            ranges.append({{g.lower.toDouble(), g.upper.toDouble()}, {}});
            it = ranges.end() - 1;
        }
        if (!it->second.contains(g.name))
            it->second.append(g.name);
    }
    // Centred over its range, kept inside the chart, and put in the lowest lane where it
    // overlaps no other label: names that would print over each other are stacked.
    QList<ClassLabel> labels;
    const double room = maxX - minX;
    for (const auto &[range, names] : std::as_const(ranges)) {
        ClassLabel label;
        label.text = names.join(QStringLiteral(" / "));
        // Only a name wider than the whole chart is shortened.
        label.text = metrics.elidedText(label.text, Qt::ElideRight, room);
        const double textWidth = metrics.horizontalAdvance(label.text) + gap;
        const double centre = (xOf(std::max(low, range.first)) + xOf(std::min(high, range.second))) / 2;
        // The upper limit is at least minX, so clamp never gets a high below its low. That can
        // happen when the text plus the gap is wider than the chart, and the label then starts at
        // minX.
        label.left = std::clamp(centre - textWidth / 2, minX, std::max(minX, maxX - textWidth));
        label.right = label.left + textWidth;
        // Picks the first lane in which no label already placed overlaps this one. For example,
        // with A at [10,40] in lane 0, B at [30,60] goes to lane 1, while C at [45,70] still fits
        // in lane 0.
        for (label.lane = 0;; ++label.lane) {
            const bool free = std::none_of(labels.cbegin(), labels.cend(), [&](const ClassLabel &other) {
                return other.lane == label.lane && other.left < label.right && label.left < other.right;
            });
            if (free)
                break;
        }
        labels.append(label);
    }
    return labels;
}
