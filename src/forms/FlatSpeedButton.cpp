/*
 * Paints a flat toolbar button that never takes focus. It shows a small glyph drawn with QPainter
 * at the top and the caption below it, or the caption alone, centred. The width grows to fit the
 * caption through fitCaption, never below the base width set by setBaseWidth, and the height comes
 * from sizeHint. Hover events set a flag that draws a raised frame, and a press or a shortcut
 * first asks CellEditors to commit the window's open cell editor. When disabled, every glyph
 * colour goes through one grey mapping and the caption is drawn embossed.
 */
#include "forms/FlatSpeedButton.h"

#include "forms/FormLook.h"

#include "platform/CellEditors.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
// The glyph is drawn in a 12 px square, 1 px below the top edge.
constexpr int GlyphSize = 12;
constexpr int TopMargin = 1;

// Strips mnemonic ampersands so the measured width matches the drawn text: "&Save" gives "Save",
// "&&" gives "&", and a trailing "&" is kept.
QString withoutMnemonic(const QString &text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        out.append(text.at(i));
    }
    return out;
}
} // namespace

FlatSpeedButton::FlatSpeedButton(Glyph glyph, QWidget *parent) : QToolButton(parent), m_glyph(glyph)
{
    // NoFocus keeps the keyboard focus in the form's editor; WA_Hover is needed for the HoverEnter
    // and HoverLeave events handled in event.
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setFont(FormLook::buttonFont());
    // Fixes the size at sizeHint: m_baseWidth by 26 px.
    setFixedSize(sizeHint());
    setAttribute(Qt::WA_Hover);
}

// The glyph is read only in paintEvent, so a repaint is all a change needs.
void FlatSpeedButton::setGlyph(Glyph glyph)
{
    m_glyph = glyph;
    update();
}

// Refits the width after every caption change made through this method.
void FlatSpeedButton::setText(const QString &text)
{
    QToolButton::setText(text);
    fitCaption();
}

void FlatSpeedButton::setBaseWidth(int width)
{
    // The base width becomes the minimum; a long caption may still widen the button past it.
    m_baseWidth = width;
    setFixedWidth(width);
    fitCaption();
}

void FlatSpeedButton::fitCaption()
{
    // A glyph-only button keeps the size it was given.
    if (text().isEmpty())
        return;
    // Adds 12 px of padding: a 30 px caption on a 60 px base keeps 60, while a 50 px caption on a
    // 40 px base gives 62.
    const int wanted = QFontMetrics(font()).horizontalAdvance(withoutMnemonic(text())) + 12;
    setFixedWidth(qMax(m_baseWidth, wanted));
}

QSize FlatSpeedButton::sizeHint() const
{
    return {m_baseWidth, 26};
}

bool FlatSpeedButton::captionFits() const
{
    // Leaves 1 px on each side for the frame lines.
    return QFontMetrics(font()).horizontalAdvance(withoutMnemonic(text())) <= width() - 2;
}

bool FlatSpeedButton::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
        m_hover = true;
        update();
        break;
    case QEvent::HoverLeave:
        m_hover = false;
        update();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::Shortcut:
        // A button that took the focus would make an open cell editor write its value as the
        // press began; this one takes none, so it asks for the same before its action runs.
        CellEditors::commit(window());
        break;
    default:
        break;
    }
    // The event always goes on to QToolButton, so clicks, shortcuts and hover handling still work
    // as usual.
    return QToolButton::event(event);
}

void FlatSpeedButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    const bool enabled = isEnabled();
    // A checked button is drawn as pressed, so a toggle stays sunken.
    const bool down = isDown() || isChecked();

    if (enabled && (down || m_hover)) {
        // Flat button: a thin raised frame on hover, sunken while pressed.
        const QColor light(255, 255, 255);
        const QColor dark(128, 128, 128);
        // Pressed: dark top and left edges with light bottom and right edges, which looks sunken.
        // Hover: light grey top and left edges with dark bottom and right edges, which looks
        // raised.
        p.setPen(down ? dark : QColor(210, 210, 210));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(down ? light : dark);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }

    // While pressed, both the glyph and the caption move 1 px down and to the right.
    const int shift = down ? 1 : 0;
    const bool hasGlyph = m_glyph != Glyph::None;
    const QFontMetrics fm(font());
    const int textHeight = fm.height();
    int textTop;
    if (hasGlyph) {
        const QRectF box((r.width() - GlyphSize) / 2.0 + shift, TopMargin + shift, GlyphSize, GlyphSize);
        // Antialiasing is switched on for the glyph only, so captions keep crisp pixel edges.
        p.setRenderHint(QPainter::Antialiasing, true);
        paintGlyph(p, box, m_glyph, enabled);
        p.setRenderHint(QPainter::Antialiasing, false);
        // With a glyph, the caption sits at the bottom: a 26 px button with a 15 px font height
        // starts the text at 11.
        textTop = r.height() - textHeight;
    } else {
        textTop = (r.height() - textHeight) / 2;
    }
    const QRect textRect(shift, textTop + shift, r.width(), textHeight);
    // TextShowMnemonic hides the "&" and underlines the letter that follows it.
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;
    p.setFont(font());
    if (enabled) {
        p.setPen(FormLook::navy());
        p.drawText(textRect, flags, text());
    } else {
        // Embossed grey, as disabled captions look on the ERP's screens.
        p.setPen(Qt::white);
        // A white copy offset by 1 px, with the grey text drawn over it, gives the embossed look.
        p.drawText(textRect.translated(1, 1), flags, text());
        p.setPen(QColor(128, 128, 128));
        p.drawText(textRect, flags, text());
    }
}

void FlatSpeedButton::paintGlyph(QPainter &p, const QRectF &b, Glyph glyph, bool enabled)
{
    // Disabled: the same drawing in greys, light fills staying light so the shape still reads.
    const auto c = [enabled](const QColor &color) {
        if (enabled)
            return color;
        // Lightness 0 maps to grey 120 and lightness 255 to grey 245. The ink (40, 40, 40) has
        // lightness 40, so it maps to 120 + 5000/255 = 139.
        const int grey = 120 + color.lightness() * 125 / 255;
        return QColor(grey, grey, grey);
    };
    const QColor ink = c(QColor(40, 40, 40));
    const double x = b.left(), y = b.top(), w = b.width(), h = b.height();
    // Maps fractions of the box to points, so every glyph is written in 0..1 units and scales with
    // GlyphSize.
    const auto pt = [&](double fx, double fy) { return QPointF(x + fx * w, y + fy * h); };
    // Saved and restored so the glyph's pens and brushes do not carry over into the caption
    // drawing.
    p.save();
    p.setBrush(Qt::NoBrush);
    switch (glyph) {
    case Glyph::None:
        break;
    case Glyph::New: {
        // A sheet with a folded corner and a green plus.
        QPainterPath sheet;
        sheet.moveTo(pt(0.15, 0.0));
        sheet.lineTo(pt(0.62, 0.0));
        sheet.lineTo(pt(0.85, 0.25));
        sheet.lineTo(pt(0.85, 1.0));
        sheet.lineTo(pt(0.15, 1.0));
        sheet.closeSubpath();
        p.setPen(QPen(ink, 1));
        p.setBrush(c(Qt::white));
        p.drawPath(sheet);
        p.setPen(QPen(c(QColor(0, 140, 0)), 2));
        p.drawLine(pt(0.5, 0.4), pt(0.5, 0.85));
        p.drawLine(pt(0.28, 0.62), pt(0.72, 0.62));
        break;
    }
    case Glyph::Edit: {
        // A pencil across a sheet.
        p.setPen(QPen(ink, 1));
        p.setBrush(c(Qt::white));
        p.drawRect(QRectF(pt(0.05, 0.1), pt(0.7, 1.0)));
        p.setPen(QPen(c(QColor(200, 140, 0)), 2.6, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(pt(0.35, 0.75), pt(0.95, 0.12));
        p.setPen(QPen(ink, 1.2));
        p.drawLine(pt(0.3, 0.82), pt(0.38, 0.72));
        break;
    }
    case Glyph::Delete:
        // Two red round-capped diagonals form a cross.
        p.setPen(QPen(c(QColor(200, 0, 0)), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(pt(0.15, 0.15), pt(0.85, 0.85));
        p.drawLine(pt(0.85, 0.15), pt(0.15, 0.85));
        break;
    case Glyph::Find:
    case Glyph::Search:
        // A magnifier; the search variant has a blue lens.
        p.setPen(QPen(ink, 1.4));
        p.setBrush(glyph == Glyph::Search ? c(QColor(170, 200, 255)) : c(Qt::white));
        p.drawEllipse(QRectF(pt(0.05, 0.05), pt(0.68, 0.68)));
        p.setPen(QPen(c(QColor(120, 70, 20)), 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(pt(0.66, 0.66), pt(0.95, 0.95));
        break;
    case Glyph::Filter: {
        // A funnel: a wide top edge narrowing to a short stem.
        QPainterPath funnel;
        funnel.moveTo(pt(0.0, 0.05));
        funnel.lineTo(pt(1.0, 0.05));
        funnel.lineTo(pt(0.6, 0.5));
        funnel.lineTo(pt(0.6, 0.95));
        funnel.lineTo(pt(0.4, 0.8));
        funnel.lineTo(pt(0.4, 0.5));
        funnel.closeSubpath();
        p.setPen(QPen(ink, 1));
        p.setBrush(c(QColor(230, 190, 60)));
        p.drawPath(funnel);
        break;
    }
    case Glyph::Print:
        // A white sheet above, a grey printer body, and a white sheet coming out at the bottom.
        p.setPen(QPen(ink, 1));
        p.setBrush(c(Qt::white));
        p.drawRect(QRectF(pt(0.22, 0.0), pt(0.78, 0.35)));
        p.setBrush(c(QColor(150, 150, 150)));
        p.drawRect(QRectF(pt(0.0, 0.35), pt(1.0, 0.75)));
        p.setBrush(c(Qt::white));
        p.drawRect(QRectF(pt(0.22, 0.6), pt(0.78, 1.0)));
        break;
    case Glyph::Exit: {
        // A door with an arrow leaving it.
        p.setPen(QPen(ink, 1));
        p.setBrush(c(QColor(160, 100, 40)));
        p.drawRect(QRectF(pt(0.05, 0.0), pt(0.5, 1.0)));
        p.setPen(QPen(c(QColor(0, 120, 0)), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(pt(0.45, 0.5), pt(0.98, 0.5));
        p.drawLine(pt(0.75, 0.28), pt(0.98, 0.5));
        p.drawLine(pt(0.75, 0.72), pt(0.98, 0.5));
        break;
    }
    case Glyph::Save:
        // A diskette.
        p.setPen(QPen(ink, 1));
        p.setBrush(c(QColor(40, 70, 160)));
        p.drawRect(QRectF(pt(0.0, 0.0), pt(1.0, 1.0)));
        p.setBrush(c(Qt::white));
        p.drawRect(QRectF(pt(0.2, 0.0), pt(0.8, 0.4)));
        p.setBrush(c(QColor(200, 200, 200)));
        p.drawRect(QRectF(pt(0.25, 0.62), pt(0.75, 1.0)));
        break;
    case Glyph::Close:
        p.setPen(QPen(ink, 1));
        p.setBrush(c(QColor(60, 120, 200)));
        p.drawEllipse(QRectF(pt(0.02, 0.02), pt(0.98, 0.98)));
        p.setPen(QPen(c(Qt::white), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(pt(0.3, 0.3), pt(0.7, 0.7));
        p.drawLine(pt(0.7, 0.3), pt(0.3, 0.7));
        break;
    case Glyph::Import:
        // A tray in the lower half, with a blue arrow pointing down into it.
        p.setPen(QPen(ink, 1));
        p.setBrush(c(QColor(250, 220, 120)));
        p.drawRect(QRectF(pt(0.0, 0.45), pt(1.0, 1.0)));
        p.setPen(QPen(c(QColor(0, 90, 200)), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(pt(0.5, 0.0), pt(0.5, 0.75));
        p.drawLine(pt(0.28, 0.5), pt(0.5, 0.75));
        p.drawLine(pt(0.72, 0.5), pt(0.5, 0.75));
        break;
    case Glyph::Generate:
        // Two overlapping squares, green and blue.
        p.setPen(QPen(ink, 1));
        p.setBrush(c(QColor(120, 200, 120)));
        p.drawRect(QRectF(pt(0.0, 0.0), pt(0.6, 0.6)));
        p.setBrush(c(QColor(120, 170, 230)));
        p.drawRect(QRectF(pt(0.4, 0.4), pt(1.0, 1.0)));
        break;
    case Glyph::Settings: {
        // A grey disc with a white hole, plus four short strokes at the compass points as gear
        // teeth.
        p.setPen(QPen(ink, 1));
        p.setBrush(c(QColor(170, 170, 170)));
        p.drawEllipse(QRectF(pt(0.12, 0.12), pt(0.88, 0.88)));
        p.setBrush(c(Qt::white));
        p.drawEllipse(QRectF(pt(0.36, 0.36), pt(0.64, 0.64)));
        p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(pt(0.5, 0.0), pt(0.5, 0.14));
        p.drawLine(pt(0.5, 0.86), pt(0.5, 1.0));
        p.drawLine(pt(0.0, 0.5), pt(0.14, 0.5));
        p.drawLine(pt(0.86, 0.5), pt(1.0, 0.5));
        break;
    }
    }
    p.restore();
}
