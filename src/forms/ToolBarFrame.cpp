/*
 * Builds the toolbar strip as a vertical stack of three fixed-height children of 5, 29 and 3
 * pixels, which add up to Height, 37. Buttons, spacers and dividers are created as children of
 * ToolBar1, and each goes through addWidget, which keeps it before the layout's trailing stretch.
 * install gives a window its outer column layout, with the strip at the top and a client widget
 * that takes all the remaining height.
 */
#include "forms/ToolBarFrame.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
// Sets the Window role to white and turns on auto-fill; without auto-fill the palette colour is
// not painted behind the widget.
void whiteBackground(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}
} // namespace

ToolBarFrame::ToolBarFrame(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel_ToolBar"));
    whiteBackground(this);
    setFixedHeight(Height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    Panel_TopToolBar = new QWidget(this);
    Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    whiteBackground(Panel_TopToolBar);
    Panel_TopToolBar->setFixedHeight(5);
    column->addWidget(Panel_TopToolBar);

    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    whiteBackground(ToolBar1);
    // Whatever the top strip and the bevel leave: 37 - 5 - 3 = 29 pixels.
    ToolBar1->setFixedHeight(Height - 5 - 3);
    m_layout = new QHBoxLayout(ToolBar1);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // From here on the stretch is the layout's last item; addWidget relies on this when it inserts
    // at count() - 1.
    m_layout->addStretch(1);
    column->addWidget(ToolBar1);

    Bevel_Panel = new QFrame(this);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    Bevel_Panel->setFixedHeight(3);
    column->addWidget(Bevel_Panel);
}

void ToolBarFrame::addWidget(QWidget *widget)
{
    // Before the trailing stretch, so buttons stay packed to the left.
    m_layout->insertWidget(m_layout->count() - 1, widget, 0, Qt::AlignVCenter);
}

FlatSpeedButton *ToolBarFrame::addButton(const QString &name, FlatSpeedButton::Glyph glyph, int width)
{
    auto *b = new FlatSpeedButton(glyph, ToolBar1);
    b->setObjectName(name);
    // A width of 0 or less keeps the button's default width.
    if (width > 0)
        b->setBaseWidth(width);
    addWidget(b);
    return b;
}

QWidget *ToolBarFrame::addSpacer(const QString &name, int width)
{
    auto *w = new QWidget(ToolBar1);
    w->setObjectName(name);
    // Its 26-pixel height matches the buttons' default height.
    w->setFixedSize(width, 26);
    addWidget(w);
    return w;
}

QFrame *ToolBarFrame::addDivider(const QString &name)
{
    auto *f = new QFrame(ToolBar1);
    f->setObjectName(name);
    f->setFrameShape(QFrame::VLine);
    f->setFrameShadow(QFrame::Sunken);
    f->setFixedSize(8, 22);
    addWidget(f);
    return f;
}

ToolBarFrame::WindowFrame ToolBarFrame::install(QWidget *window, QWidget *holder)
{
    auto *column = new QVBoxLayout(window);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // With a holder, the strip goes inside it above a stretch, so any extra holder height stays
    // blank below the strip. The holder, not the strip, goes into the window's column.
    auto *frame = new ToolBarFrame(holder ? holder : window);
    if (holder) {
        auto *inner = new QVBoxLayout(holder);
        inner->setContentsMargins(0, 0, 0, 0);
        inner->setSpacing(0);
        inner->addWidget(frame);
        inner->addStretch(1);
        column->addWidget(holder);
    } else {
        column->addWidget(frame);
    }
    auto *client = new QWidget(window);
    client->setObjectName(QStringLiteral("ClientArea"));
    // Stretch 1 gives the client all the height the strip does not use.
    column->addWidget(client, 1);
    return {frame, client};
}
