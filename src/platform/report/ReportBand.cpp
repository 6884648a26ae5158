/*
 * Lays out and paints report bands in millimetres, converting to device units through ReportUnits
 * on whatever device the painter draws on. placed and alignmentOf decide where an item goes and
 * how its text aligns. textOf turns an item into text from the band context: the data set row, the
 * page numbers or the issue time. heightFor measures memos so a band can grow, and paint then
 * draws the background, top line and items at that height.
 */
#include "ReportBand.h"

#include "ReportUnits.h"

#include "platform/FontFamily.h"
#include "platform/SessionLocale.h"
#include "platform/db/DataSet.h"

#include <QPainter>

#include <algorithm>

namespace {

// Memos wrap at word boundaries only: a word longer than the line runs past it rather than
// being cut in two.
constexpr int MemoFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

QRectF placed(const ReportItem &item, double bandWidth)
{
    // Only free items keep their own rectangle. Band-aligned items, and rules of zero width such
    // as the ones rule() makes, span 0 to bandWidth and keep their own top and height.
    if (item.bandAlign == ReportItem::BandAlign::None && item.kind != ReportItem::Kind::Rule)
        return item.rect;
    if (item.kind == ReportItem::Kind::Rule && item.rect.width() > 0)
        return item.rect;
    return {0, item.rect.y(), bandWidth, item.rect.height()};
}

Qt::Alignment alignmentOf(const ReportItem &item)
{
    // A band alignment overrides the item's own; otherwise only its horizontal bits are used,
    // because paint adds AlignTop itself.
    switch (item.bandAlign) {
    case ReportItem::BandAlign::Left:
        return Qt::AlignLeft;
    case ReportItem::BandAlign::Right:
        return Qt::AlignRight;
    case ReportItem::BandAlign::None:
        break;
    }
    return item.alignment & Qt::AlignHorizontal_Mask;
}

} // namespace

ReportItem ReportItem::label(const QString &name, const QString &text, const QRectF &rect, double points, bool bold,
                             Qt::Alignment alignment)
{
    ReportItem item;
    item.name = name;
    item.text = text;
    item.rect = rect;
    item.font = reportFont(points, bold);
    item.alignment = alignment;
    return item;
}

ReportItem ReportItem::rule(const QString &name, double top)
{
    ReportItem item;
    item.name = name;
    item.kind = Kind::Rule;
    item.rect = QRectF(0, top, 0, 0);
    return item;
}

QFont reportFont(double points, bool bold, bool italic)
{
    QFont font(FontFamily::named("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

ReportItem &ReportBand::add(const ReportItem &item)
{
    m_items.append(item);
    return m_items.last();
}

ReportItem *ReportBand::item(const QString &name)
{
    const auto it = std::find_if(m_items.begin(), m_items.end(), [&](const ReportItem &i) { return i.name == name; });
    return it == m_items.end() ? nullptr : &*it;
}

double ReportBand::heightFor(QPainter &painter, double width, const DataSet *dataSet, int row) const
{
    double height = m_height;
    const ReportUnits units(*painter.device());
    Context context;
    context.dataSet = dataSet;
    context.row = row;
    for (const ReportItem &i : m_items) {
        if (!i.enabled || i.kind != ReportItem::Kind::Memo)
            continue;
        // The painter's font is set first because boundingRect measures with it; the font stays
        // changed after the call.
        painter.setFont(i.font);
        const QRectF area = units.toDevice(placed(i, width));
        const QRectF needed =
            painter.boundingRect(QRectF(area.topLeft(), QSizeF(area.width(), 1e6)), MemoFlags, textOf(i, context));
        // The box is practically unbounded in height, so the whole wrapped text is measured.
        // Example: a 5 mm band with a memo 1 mm down that needs 12 mm becomes 13 mm high.
        height = std::max(height, i.rect.y() + units.fromDeviceY(needed.height()));
    }
    return height;
}

QString ReportBand::textOf(const ReportItem &item, const Context &context) const
{
    switch (item.kind) {
    case ReportItem::Kind::Label:
        return item.text;
    case ReportItem::Kind::DataText:
    case ReportItem::Kind::Memo: {
        // Without a data set, with row -1 or with an unknown field name, the text is empty rather
        // than an error.
        if (!context.dataSet || context.row < 0)
            return {};
        const int field = context.dataSet->fieldIndex(item.field);
        return field < 0 ? QString() : context.dataSet->displayText(context.row, field, context.locale);
    }
    case ReportItem::Kind::DateTime:
        return SessionLocale::dateTime(context.issued);
    case ReportItem::Kind::Date:
        return SessionLocale::date(context.issued.date());
    case ReportItem::Kind::PageNumber:
        return QString::number(context.page);
    case ReportItem::Kind::PageOfPages:
        // %1 takes the page and %2 the count, so a text of "%1/%2" on page 3 of 7 prints 3/7.
        return item.text.arg(context.page).arg(context.pages);
    case ReportItem::Kind::Image:
    case ReportItem::Kind::Rule:
        break;
    }
    return {};
}

void ReportBand::paint(QPainter &painter, const Context &context) const
{
    const ReportUnits units(*painter.device());
    // save and restore keep the translation, pen and font from leaking into the next band painted.
    painter.save();
    painter.translate(0, units.toDeviceY(context.top));
    const QRectF band = units.toDevice(QRectF(0, 0, context.width, context.height));
    if (m_background.isValid())
        painter.fillRect(band, m_background);
    QPen pen(Qt::black);
    // Lines are 0.2 mm thick on every device, since the width goes through the same conversion as
    // positions.
    pen.setWidthF(units.toDeviceX(0.2));
    painter.setPen(pen);
    if (m_topLine)
        painter.drawLine(band.topLeft(), band.topRight());
    for (const ReportItem &i : m_items) {
        if (!i.enabled)
            continue;
        QRectF area = units.toDevice(placed(i, context.width));
        switch (i.kind) {
        case ReportItem::Kind::Image:
            if (!i.image.isNull())
                painter.drawImage(area, i.image);
            break;
        case ReportItem::Kind::Rule:
            painter.drawLine(area.topLeft(), area.topRight());
            break;
        case ReportItem::Kind::Memo:
            painter.setFont(i.font);
            // A memo runs to the bottom of the band as grown by heightFor, which paint gets
            // through context.height, so wrapped lines are not clipped at the item's own height.
            area.setBottom(band.bottom());
            painter.drawText(area, MemoFlags, textOf(i, context));
            break;
        default:
            painter.setFont(i.font);
            // Texts keep to one line; an empty height takes the line's own.
            if (area.height() <= 0)
                area.setHeight(painter.fontMetrics().height());
            // A text wider than its place is cut short with "…" rather than written over the next.
            QString text = textOf(i, context);
            // With no width there is nothing to elide against, so the text is drawn whole; the
            // width is truncated to whole device units.
            if (area.width() > 0)
                text = painter.fontMetrics().elidedText(text, Qt::ElideRight, int(area.width()));
            painter.drawText(area, int(alignmentOf(i) | Qt::AlignTop | Qt::TextSingleLine), text);
            break;
        }
    }
    painter.restore();
}
