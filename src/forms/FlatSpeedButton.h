#pragma once

#include <QToolButton>

// A flat toolbar button of the module: 65 x 26, a small glyph above a bold navy caption, no
// frame until the mouse is over it, never takes the keyboard focus (the focused edit keeps it,
// so its exit handling runs when the button's action asks for it). A grid cell being typed
// into is committed when the button is pressed, so that its action reads the typed value. A
// caption wider than the button widens it, in every language.
class FlatSpeedButton : public QToolButton
{
    Q_OBJECT
public:
    enum class Glyph { None, New, Edit, Delete, Find, Search, Filter, Print, Exit, Save, Close, Import, Generate, Settings };

    explicit FlatSpeedButton(Glyph glyph = Glyph::None, QWidget *parent = nullptr);

    Glyph glyph() const { return m_glyph; }
    void setGlyph(Glyph glyph);

    // Hides QToolButton::setText so that the width follows every caption set through the
    // button's own type.
    void setText(const QString &text);
    // The width the button has at least (65 unless the toolbar gives another).
    void setBaseWidth(int width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Draws `glyph` into `box` (about 12 x 12 pixels), greyed when disabled.
    static void paintGlyph(QPainter &painter, const QRectF &box, Glyph glyph, bool enabled);

    // Whether the caption fits the button's width in its font.
    bool captionFits() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    void fitCaption();

    Glyph m_glyph;
    bool m_hover = false;
    int m_baseWidth = 65;
};
