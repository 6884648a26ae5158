#pragma once

#include "forms/NumEditKeyFilter.h"

#include <QLineEdit>

// Single-line edit for numbers. While focused it shows the raw text and filters every key
// through NumEditKeyFilter; unfocused it paints the value formatted (fixed decimals, optional
// thousands separators). Leaving it runs the range check: exited() is the exit notification
// windows connect their exit handlers to, and it is not emitted while the value is out of range.
class TNumEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(Qt::Alignment Alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(int Decimals READ decimals WRITE setDecimals)
    Q_PROPERTY(double MaxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(double MinValue READ minValue WRITE setMinValue)
    Q_PROPERTY(bool ShowSeparator READ showSeparator WRITE setShowSeparator)
    Q_PROPERTY(double Value READ value WRITE setValue)

public:
    explicit TNumEdit(QWidget *parent = nullptr);

    double value() const;
    void setValue(double value);

    int decimals() const { return m_decimals; }
    void setDecimals(int decimals);

    double maxValue() const { return m_maxValue; }
    void setMaxValue(double maxValue) { m_maxValue = maxValue; }
    double minValue() const { return m_minValue; }
    void setMinValue(double minValue) { m_minValue = minValue; }
    bool isInRange() const;

    bool showSeparator() const { return m_showSeparator; }
    void setShowSeparator(bool show);

    // What the control shows while it does not have the focus.
    QString formattedValue() const;

    // The session's separators, whatever the desktop's.
    NumEditKeyFilter keyFilter() const;

Q_SIGNALS:
    // Focus left with the value in range.
    void exited();
    // Focus left with the value out of range; the control has taken the focus back. Without a
    // connected receiver the control beeps instead.
    void outOfRange(TNumEdit *edit);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textArea() const;
    bool fitsWidth(const QString &text) const;

    int m_decimals = 2;
    double m_maxValue = 0;
    double m_minValue = 0;
    bool m_showSeparator = true;
    // Set on a real enter, cleared on a real exit; focus that comes and goes with window
    // activation or popups is no enter or exit.
    bool m_entered = false;
    // The left click that focused the control selects all; the rest of that click must not
    // move the selection again.
    bool m_clickSelectsAll = false;
    bool m_swallowClick = false;
};
