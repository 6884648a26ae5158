/*
 * Builds the module's fonts from one 11-pixel base face list, gives a window that font and a text
 * colour, and centres a window on the available area of its screen, or of the primary screen when
 * it has none.
 */
#include "forms/FormLook.h"

#include "platform/FontFamily.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
QFont baseFont()
{
    QFont f;
    // The ERP's screens are laid out for this 11-pixel face; close relatives stand in for it.
    f.setFamilies({FontFamily::named("MS Sans Serif"), FontFamily::named("Microsoft Sans Serif"),
                   FontFamily::named("Tahoma"), FontFamily::named("Liberation Sans"), FontFamily::named("DejaVu Sans")});
    f.setPixelSize(11);
    return f;
}
} // namespace

QFont FormLook::windowFont()
{
    return baseFont();
}

QFont FormLook::buttonFont()
{
    QFont f = baseFont();
    f.setBold(true);
    return f;
}

void FormLook::applyWindowLook(QWidget *window, const QColor &text)
{
    window->setFont(windowFont());
    QPalette p = window->palette();
    p.setColor(QPalette::WindowText, text);
    window->setPalette(p);
}

void FormLook::centerOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame size includes title bar and borders once known; expandedTo keeps the client size
    // when the frame is still smaller, so a 400 x 300 window lands at the area's centre minus
    // (200, 150).
    const QSize size = window->frameGeometry().size().expandedTo(window->size());
    window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}
