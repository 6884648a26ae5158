#include "carcass/sheet/LotSheetReport.h"

#include "platform/SessionLocale.h"
#include "platform/db/DataSet.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double PageWidth = 190;
constexpr double LineHeight = 4;
constexpr double HistogramHeight = 72;
constexpr double LabelLane = 3.5; // millimetres per lane of class names over the chart

QString weightText(const Decimal &value)
{
    return SessionLocale::number(value.rounded(2).toDouble(), 2);
}

struct TableColumn
{
    const char *field;
    const char *title;
    double left;
    double width;
    bool right;
};

const TableColumn tableColumns[] = {
    // The class names are the longest texts of a line ("NOVILHO 200 A 270 KG").
    {"CARCACA1", QT_TRANSLATE_NOOP("LotSheetReport", "Carcaça 1"), 0, 16, true},
    {"PESO1", QT_TRANSLATE_NOOP("LotSheetReport", "Peso 1"), 17, 18, true},
    {"CARCACA2", QT_TRANSLATE_NOOP("LotSheetReport", "Carcaça 2"), 37, 16, true},
    {"PESO2", QT_TRANSLATE_NOOP("LotSheetReport", "Peso 2"), 54, 18, true},
    {"TOTAL", QT_TRANSLATE_NOOP("LotSheetReport", "Total"), 73, 20, true},
    {"ESPECIE", QT_TRANSLATE_NOOP("LotSheetReport", "Espécie"), 97, 22, false},
    {"CLASSE", QT_TRANSLATE_NOOP("LotSheetReport", "Classe"), 120, 42, false},
    {"TIPIFICACAO", QT_TRANSLATE_NOOP("LotSheetReport", "Tipificação"), 163, 27, false},
};

} // namespace

LotSheetReport::LotSheetReport(const LotSheet &sheet, QObject *parent) : BandedReport(parent), m_rows(new DataSet)
{
    setObjectName(QStringLiteral("FichaLote"));
    buildFirstPage(sheet);
    buildTable(sheet);
    buildFooter();

    // The header, the totals and the histogram belong to the first page; later pages repeat
    // only the title over the table.
    auto page = std::make_shared<int>(0);
    connect(this, &BandedReport::beforePrint, this, [page] { *page = 0; });
    connect(this, &BandedReport::beforePageHeader, this, [this, page] {
        const bool first = ++*page == 1;
        for (const QString &name : std::as_const(m_firstPageOnly))
            pageHeader.item(name)->enabled = first;
        for (const QString &name : std::as_const(m_laterPageOnly))
            pageHeader.item(name)->enabled = !first;
        pageHeader.setHeight(first ? m_firstPageHeight : m_laterPageHeight);
    });
}

LotSheetReport::~LotSheetReport() = default;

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
    m_laterPageOnly << QStringLiteral("lbContinuacao");
    m_laterPageHeight = 16;

    const auto field = [&](const QString &name, const QString &caption, const QString &value, double left, double top,
                           double captionWidth) {
        pageHeader.add(
            ReportItem::label(name + QStringLiteral("Caption"), caption, {left, top, captionWidth, 0}, 9, true));
        pageHeader.add(ReportItem::label(name, value, {left + captionWidth, top, 60, 0}, 9));
        m_firstPageOnly << name + QStringLiteral("Caption") << name;
    };
    field(QStringLiteral("lbEmpresa"), tr("Empresa:"), h.company, 0, 12, 25);
    pageHeader.item(QStringLiteral("lbEmpresa"))->rect.setWidth(160);
    field(QStringLiteral("lbData"), tr("Data:"), SessionLocale::date(h.date), 0, 17, 25);
    // The lot as the operator typed it in the window; its purchase lot and sequence follow.
    field(QStringLiteral("lbLote"), tr("Lote:"),
          tr("%1 (lote de compra %2, sequência %3)").arg(h.idLoteAbate).arg(h.lotNumber).arg(h.sequence), 70, 17, 14);
    pageHeader.item(QStringLiteral("lbLote"))->rect.setWidth(100);
    field(QStringLiteral("lbPecuarista"), tr("Pecuarista:"), h.cattleOwner, 0, 22, 25);
    pageHeader.item(QStringLiteral("lbPecuarista"))->rect.setWidth(160);
    field(QStringLiteral("lbRecebidas"), tr("Cabeças recebidas:"), QString::number(h.received), 0, 27, 38);
    field(QStringLiteral("lbPesadas"), tr("Pesadas:"), QString::number(h.weighed), 70, 27, 17);
    field(QStringLiteral("lbMortas"), tr("Mortas:"), QString::number(h.dead), 125, 27, 15);
    pageHeader.add(ReportItem::rule(QStringLiteral("rlCabecalho"), 33));
    m_firstPageOnly << QStringLiteral("rlCabecalho");

    double top = addTotals(35, tr("Totais por classe de peso"), sheet.byClass(), true);
    top = addTotals(top + 2, tr("Totais por espécie"), sheet.bySpecies(), false);

    pageHeader.add(ReportItem::label(QStringLiteral("lbHistograma"), tr("Histograma dos pesos das carcaças (kg)"),
                                     {0, top + 2, 150, 0}, 9, true));
    ReportItem chart;
    chart.name = QStringLiteral("imHistograma");
    chart.kind = ReportItem::Kind::Image;
    chart.rect = QRectF(0, top + 7, PageWidth, HistogramHeight);
    chart.image = histogramImage(sheet, PageWidth, HistogramHeight);
    pageHeader.add(chart);
    m_firstPageOnly << QStringLiteral("lbHistograma") << chart.name;
    m_firstPageHeight = top + 7 + HistogramHeight + 3;
    pageHeader.setHeight(m_firstPageHeight);
}

double LotSheetReport::addTotals(double top, const QString &title, const QList<LotSheet::Group> &groups, bool bounds)
{
    const QString prefix = bounds ? QStringLiteral("tc") : QStringLiteral("te");
    const auto add = [&](const ReportItem &item) {
        pageHeader.add(item);
        m_firstPageOnly << item.name;
    };
    add(ReportItem::label(prefix + QStringLiteral("Titulo"), title, {0, top, 120, 0}, 9, true));
    top += 5;
    const QString names[] = {bounds ? tr("Classe") : tr("Espécie"), tr("Faixa (kg)"), tr("Cabeças"), tr("Peso (kg)"),
                             tr("Média (kg)")};
    const QRectF cells[] = {{2, 0, 50, 0}, {54, 0, 40, 0}, {96, 0, 20, 0}, {118, 0, 30, 0}, {150, 0, 30, 0}};
    const auto row = [&](const QString &name, const QStringList &texts, bool bold) {
        for (int i = 0; i < texts.size(); ++i) {
            if (!bounds && i == 1)
                continue;
            QRectF cell = cells[i];
            cell.moveTop(top);
            add(ReportItem::label(QStringLiteral("%1%2_%3").arg(name).arg(int(top * 10)).arg(i), texts.at(i), cell, 8,
                                  bold, i < 2 ? Qt::AlignLeft : Qt::AlignRight));
        }
        top += LineHeight;
    };
    row(prefix, QStringList(std::begin(names), std::end(names)), true);
    add(ReportItem::rule(prefix + QStringLiteral("Linha"), top - 0.3));
    int heads = 0;
    Decimal weight;
    const auto mean = [](const Decimal &w, int n) {
        return n == 0 ? QString() : weightText(LotSheet::mean(w, n, 2));
    };
    for (const LotSheet::Group &g : groups) {
        const QString range = g.name.isEmpty() ? QString() : weightText(g.lower) + QStringLiteral(" – ") + weightText(g.upper);
        row(prefix, {g.name.isEmpty() ? tr("(sem classe)") : g.name, range, QString::number(g.count), weightText(g.weight),
                     mean(g.weight, g.count)},
            false);
        heads += g.count;
        weight += g.weight;
    }
    row(prefix, {tr("Total"), QString(), QString::number(heads), weightText(weight), mean(weight, heads)}, true);
    return top;
}

void LotSheetReport::buildTable(const LotSheet &sheet)
{
    columnHeader.setHeight(6);
    detail.setHeight(LineHeight);
    for (const TableColumn &c : tableColumns) {
        const QString field = QLatin1String(c.field);
        m_rows->addField(field);
        const Qt::Alignment alignment = c.right ? Qt::AlignRight : Qt::AlignLeft;
        columnHeader.add(
            ReportItem::label(QStringLiteral("h") + field, tr(c.title), {c.left, 1, c.width, 0}, 8, true, alignment));
        ReportItem item;
        item.name = field;
        item.kind = ReportItem::Kind::DataText;
        item.field = field;
        item.rect = QRectF(c.left, 0.2, c.width, 0);
        item.font = reportFont(8);
        item.alignment = alignment;
        detail.add(item);
    }
    columnHeader.add(ReportItem::rule(QStringLiteral("rlColunas"), 5.5));

    m_rows->setCachedUpdates(true);
    m_rows->open();
    for (const LotSheet::Carcass &c : sheet.carcasses()) {
        m_rows->append();
        m_rows->setValue(QStringLiteral("CARCACA1"), QString::number(c.carcass1));
        m_rows->setValue(QStringLiteral("PESO1"), weightText(c.weight1));
        m_rows->setValue(QStringLiteral("CARCACA2"), QString::number(c.carcass2));
        m_rows->setValue(QStringLiteral("PESO2"), weightText(c.weight2));
        m_rows->setValue(QStringLiteral("TOTAL"), weightText(c.total));
        m_rows->setValue(QStringLiteral("ESPECIE"), c.species);
        m_rows->setValue(QStringLiteral("CLASSE"), c.weightClass);
        m_rows->setValue(QStringLiteral("TIPIFICACAO"), c.typification);
        m_rows->post();
    }
    setDataSet(m_rows.get());
}

void LotSheetReport::buildFooter()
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
    const double low = bins.isEmpty() ? 0 : bins.first().lower.toDouble();
    const double high = bins.isEmpty() ? 1 : bins.last().upper.toDouble();
    const auto xOf = [&](double kg) { return left + (kg - low) / (high - low) * plotWidth; };
    const QList<ClassLabel> labels = bins.isEmpty() ? QList<ClassLabel>()
                                                    : classLabels(sheet.byClass(), low, high,
                                                                  QFontMetricsF(painter.font(), &image),
                                                                  xOf, left, left + plotWidth, px(1));
    int lanes = 0;
    for (const ClassLabel &l : labels)
        lanes = std::max(lanes, l.lane + 1);
    // The class names stand in lanes over the chart, as many as they need, above the room the
    // tallest bar's count takes.
    const double countRoom = px(4);
    const double plotTop = px(2) + std::max(1, lanes) * px(LabelLane) + countRoom;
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

    int most = 1;
    for (const LotSheet::Bin &b : bins)
        most = std::max(most, b.count);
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
    const int labelEvery = std::max<int>(1, int(std::ceil(bins.size() * px(14) / plot.width())));
    for (int i = 0; i < bins.size(); ++i) {
        const LotSheet::Bin &b = bins.at(i);
        const QRectF r(QPointF(xOf(b.lower.toDouble()), yOf(b.count)), QPointF(xOf(b.upper.toDouble()), plot.bottom()));
        painter.fillRect(r.adjusted(px(0.3), 0, -px(0.3), 0), bar);
        if (b.count > 0) {
            painter.setPen(Qt::black);
            painter.drawText(QRectF(r.left(), r.top() - px(4), r.width(), px(4)), Qt::AlignHCenter | Qt::AlignBottom,
                             QString::number(b.count));
        }
        if (i % labelEvery == 0 || i == bins.size() - 1) {
            const double edges[] = {b.lower.toDouble(), b.upper.toDouble()};
            for (const double kg : edges) {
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
        const double y = plot.top() - countRoom - (l.lane + 1) * px(LabelLane);
        painter.drawText(QRectF(l.left, y, l.right - l.left, px(LabelLane)), Qt::AlignCenter, l.text);
    }
    painter.setPen(Qt::black);
    painter.drawText(QRectF(plot.left(), plot.bottom() + px(5), plot.width(), px(4)), Qt::AlignRight | Qt::AlignTop,
                     tr("Peso da carcaça (kg)"));
    return image;
}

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
        label.left = std::clamp(centre - textWidth / 2, minX, std::max(minX, maxX - textWidth));
        label.right = label.left + textWidth;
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
