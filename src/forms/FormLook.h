#pragma once

#include <QColor>
#include <QFont>

class QWidget;

// The look shared by every window of the module: window font, toolbar button font and colour,
// opening centred on the screen.
class FormLook
{
public:
    static QFont windowFont();
    static QFont buttonFont();
    static QColor navy() { return QColor(0, 0, 128); }

    // Applies the window font and text colour.
    static void applyWindowLook(QWidget *window, const QColor &text = Qt::black);
    static void centerOnScreen(QWidget *window);
};
