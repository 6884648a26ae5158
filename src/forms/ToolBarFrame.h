#pragma once

#include "forms/FlatSpeedButton.h"

#include <QFrame>

class QHBoxLayout;

// The white toolbar strip at the top of every window (`Panel_ToolBar`, 37 px): a 5-pixel white
// strip `Panel_TopToolBar`, the tool bar `ToolBar1` holding the buttons from left to right,
// and a 3-pixel bottom line `Bevel_Panel`.
class ToolBarFrame : public QFrame
{
    Q_OBJECT
public:
    static constexpr int Height = 37;

    explicit ToolBarFrame(QWidget *parent = nullptr);

    // Lays `window` out as this strip over a client area named "ClientArea". The strip sits in
    // `holder` when given (a panel of the window's own), else directly in the window.
    struct WindowFrame
    {
        ToolBarFrame *toolBar;
        QWidget *client;
    };
    static WindowFrame install(QWidget *window, QWidget *holder = nullptr);

    QWidget *Panel_TopToolBar = nullptr;
    QWidget *ToolBar1 = nullptr;
    QFrame *Bevel_Panel = nullptr;

    // Appends a button named `name` (65 x 26 unless `width` says otherwise).
    FlatSpeedButton *addButton(const QString &name, FlatSpeedButton::Glyph glyph, int width = 0);
    // Appends an existing widget (a descendant's own button).
    void addWidget(QWidget *widget);
    // A blank gap (`width` pixels) and a vertical divider line between button groups.
    QWidget *addSpacer(const QString &name, int width = 5);
    QFrame *addDivider(const QString &name);

private:
    QHBoxLayout *m_layout = nullptr;
};
