/*
 * Draws the error form's two pictures with QPainter into premultiplied ARGB images, so no image
 * files are needed. background paints a gradient title band with an accent strip, a side panel for
 * the icon, a white rounded frame for the message, a plate under the OK button and a one-pixel
 * outline. icon paints a shadowed red disc with a white exclamation mark on a transparent ground.
 * All coordinates are image pixels and fit the fixed sizes given in each function.
 */
#include "ErrorFormPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {
const QColor navy(0, 0, 128);
const QColor steel(214, 224, 240);
const QColor paleBlue(236, 242, 250);
} // namespace

QImage ErrorFormPictures::background()
{
    QImage image(479, 209, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Title band.
    QLinearGradient band(0, 0, 479, 0);
    band.setColorAt(0.0, navy);
    band.setColorAt(1.0, QColor(58, 92, 168));
    p.fillRect(QRectF(0, 0, 479, 44), band);
    // The 3 px strip runs from y 44 to 47, where the side panel begins.
    p.fillRect(QRectF(0, 44, 479, 3), QColor(240, 170, 40));

    // Side panel behind the icon.
    QLinearGradient side(0, 47, 0, 209);
    side.setColorAt(0.0, steel);
    side.setColorAt(1.0, paleBlue);
    // The panel is 146 px wide and 162 px tall, which is 209 less 47, so it reaches the bottom
    // edge.
    p.fillRect(QRectF(0, 47, 146, 162), side);
    p.setPen(QPen(QColor(190, 202, 222), 1));
    // The .5 offsets centre the one-pixel lines on a pixel column or row, so they stay sharp under
    // antialiasing.
    p.drawLine(QPointF(146.5, 47), QPointF(146.5, 209));

    // Frame around the message area.
    p.setPen(QPen(QColor(170, 184, 210), 1));
    p.setBrush(Qt::white);
    // The frame starts 6 px right of the divider and ends at y 167.5, just above the button plate.
    p.drawRoundedRect(QRectF(152.5, 64.5, 318, 103), 5, 5);

    // Button plate under the OK button.
    QLinearGradient plate(0, 169, 0, 194);
    plate.setColorAt(0.0, QColor(246, 248, 252));
    plate.setColorAt(1.0, QColor(220, 228, 242));
    p.setBrush(plate);
    p.setPen(QPen(QColor(120, 140, 185), 1));
    p.drawRoundedRect(QRectF(270.5, 169.5, 99, 24), 4, 4);

    // Outline of the borderless form.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Antialiasing is off here so the outline lands on whole pixels.
    p.setPen(QPen(navy, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, 478, 207);
    return image;
}

QImage ErrorFormPictures::icon()
{
    QImage image(48, 49, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Shadow, then a red disc lit from the upper left.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    // The shadow is the same 42 px disc shifted 2 px right and 4 px down.
    p.drawEllipse(QRectF(4, 6, 42, 42));
    // The highlight centre (17, 15) lies up and left of the disc's centre (23, 23), which gives
    // the lit-from-upper-left look.
    QRadialGradient disc(QPointF(17, 15), 30);
    disc.setColorAt(0.0, QColor(250, 110, 90));
    disc.setColorAt(1.0, QColor(176, 24, 24));
    p.setBrush(disc);
    p.setPen(QPen(QColor(128, 16, 16), 1.2));
    p.drawEllipse(QRectF(2, 2, 42, 42));

    // Exclamation mark.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPainterPath stroke;
    // The stroke narrows from 7 px at y 10 to 4 px at y 29; the 7 px dot starts 2.5 px below it.
    stroke.moveTo(19.5, 10);
    stroke.lineTo(26.5, 10);
    stroke.lineTo(25, 29);
    stroke.lineTo(21, 29);
    stroke.closeSubpath();
    p.drawPath(stroke);
    p.drawEllipse(QRectF(19.5, 31.5, 7, 7));
    return image;
}
