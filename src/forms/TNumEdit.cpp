/*
 * Implements the numeric line edit. Every value read or write goes through a NumEditKeyFilter
 * built from the current decimals and the session locale. Key presses become a filter state (text,
 * selection start and length), and the filter's outcome is applied, refused with a beep, or left
 * to QLineEdit. Focus-in, focus-out and hide events drive m_entered, which decides when the range
 * check runs. The mouse handlers use m_clickSelectsAll and m_swallowClick so that the click that
 * gave the focus leaves the whole text selected.
 */
#include "forms/TNumEdit.h"

#include "platform/SessionLocale.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

// QLineEdit's own inner margins around its text.
constexpr int HorizontalMargin = 2;
constexpr int VerticalMargin = 1;

// These keys go straight to QLineEdit without filtering: Enter, Esc and Tab so the window can
// handle them, and Delete so it edits as QLineEdit does.
bool isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return true;
    default:
        return false;
    }
}

} // namespace

TNumEdit::TNumEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

NumEditKeyFilter TNumEdit::keyFilter() const
{
    // Built on each call, so a change of decimals or of the session locale takes effect on the
    // next read or write.
    return NumEditKeyFilter(m_decimals, SessionLocale::locale());
}

double TNumEdit::value() const
{
    return keyFilter().parse(text());
}

void TNumEdit::setValue(double value)
{
    // While focused the text is selected again, as after focusInEvent, so the next key replaces
    // the whole value.
    setText(keyFilter().formatFixed(value));
    if (hasFocus())
        selectAll();
    update();
}

void TNumEdit::setDecimals(int decimals)
{
    // The value is parsed with the old decimals before they change and then written back through
    // formatFixed with the new ones, so the text always matches the current decimals.
    const double current = value();
    m_decimals = std::clamp(decimals, 0, 255);
    setValue(current);
}

bool TNumEdit::isInRange() const
{
    return NumEditKeyFilter::inRange(value(), m_minValue, m_maxValue);
}

void TNumEdit::setShowSeparator(bool show)
{
    m_showSeparator = show;
    update();
}

QString TNumEdit::formattedValue() const
{
    return keyFilter().formatDisplay(value(), m_showSeparator);
}

void TNumEdit::keyPressEvent(QKeyEvent *event)
{
    // Any key ends the select-all state left by a mouse focus, so a later click places the caret
    // normally.
    m_clickSelectsAll = false;

    QChar key;
    if (event->matches(QKeySequence::Copy))
        key = NumEditKeyFilter::CtrlC;
    else if (event->matches(QKeySequence::Paste))
        key = NumEditKeyFilter::CtrlV;
    else if (event->matches(QKeySequence::Cut))
        key = NumEditKeyFilter::CtrlX;
    else if (event->key() == Qt::Key_Backspace)
        key = NumEditKeyFilter::Backspace;
    else if (event->text().isEmpty() || isNavigationKey(event->key())) {
        // Caret movement, Delete, and the keys the window handles (Enter, Esc, Tab).
        QLineEdit::keyPressEvent(event);
        return;
    } else {
        key = event->text().at(0);
    }

    // With a selection the filter sees its start and length; without one it sees the caret
    // position and a length of zero.
    const NumEditKeyFilter::State state{text(),
                                        hasSelectedText() ? selectionStart() : cursorPosition(),
                                        hasSelectedText() ? selectionLength() : 0};
    const NumEditKeyFilter::Outcome outcome = keyFilter().filter(state, key);
    switch (outcome.action) {
    case NumEditKeyFilter::Action::Default:
        QLineEdit::keyPressEvent(event);
        return;
    case NumEditKeyFilter::Action::Refuse:
        QApplication::beep();
        event->accept();
        return;
    case NumEditKeyFilter::Action::Apply:
        break;
    }

    // No horizontal scrolling: typing stops once the text fills the visible width.
    if (outcome.state.text.size() > state.text.size() && isVisible()
        && !fitsWidth(outcome.state.text)) {
        QApplication::beep();
        event->accept();
        return;
    }

    if (outcome.state.text != state.text) {
        // One edit step through the line edit, so undo and textEdited() behave as for typing.
        selectAll();
        insert(outcome.state.text);
    }
    // The filter's selection or caret is applied after the text, because insert leaves the caret
    // at the end of the inserted text.
    if (outcome.state.selLength > 0)
        setSelection(outcome.state.selStart, outcome.state.selLength);
    else
        setCursorPosition(outcome.state.selStart);
    event->accept();
}

void TNumEdit::focusInEvent(QFocusEvent *event)
{
    if (m_entered) {
        // Back from another window or a popup, or the focus taken back after a range error.
        QLineEdit::focusInEvent(event);
        return;
    }
    m_entered = true;
    // On a real enter the text is rewritten in fixed format, so what the user edits is what
    // value() parses.
    setText(keyFilter().formatFixed(value()));
    QLineEdit::focusInEvent(event);
    selectAll();
    // Only a mouse focus keeps the select-all, because the press of that same click arrives after
    // this focus-in and is swallowed by mousePressEvent.
    m_clickSelectsAll = event->reason() == Qt::MouseFocusReason;
}

void TNumEdit::focusOutEvent(QFocusEvent *event)
{
    m_clickSelectsAll = false;
    const Qt::FocusReason reason = event->reason();
    // Window activation and popup focus changes are no exit, and a control that was never entered
    // has nothing to check.
    if (!m_entered || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    if (!isVisible() || !isEnabled()) {
        // Hidden or disabled while focused: the focus cannot stay, so there is no check.
        m_entered = false;
        QLineEdit::focusOutEvent(event);
        return;
    }

    // Only an in-range value ends the edit, clears m_entered and emits exited.
    if (isInRange()) {
        m_entered = false;
        QLineEdit::focusOutEvent(event);
        update();
        Q_EMIT exited();
        return;
    }

    QLineEdit::focusOutEvent(event);
    // Taken back before the new focus widget receives its focus-in, so that widget neither
    // enters nor leaves.
    setFocus(Qt::OtherFocusReason);
    // A receiver of outOfRange could delete the control, so the guard confirms it still exists
    // before selecting.
    QPointer<TNumEdit> self(this);
    if (isSignalConnected(QMetaMethod::fromSignal(&TNumEdit::outOfRange)))
        Q_EMIT outOfRange(this);
    else
        QApplication::beep();
    if (self)
        selectAll();
}

void TNumEdit::hideEvent(QHideEvent *event)
{
    // A window shown again starts a new edit.
    if (!event->spontaneous())
        m_entered = false;
    QLineEdit::hideEvent(event);
}

void TNumEdit::mousePressEvent(QMouseEvent *event)
{
    // The rest of the focusing click is eaten: the press selects all, and moves are ignored until
    // the release clears m_swallowClick.
    if (m_clickSelectsAll && event->button() == Qt::LeftButton) {
        m_clickSelectsAll = false;
        m_swallowClick = true;
        selectAll();
        event->accept();
        return;
    }
    m_clickSelectsAll = false;
    QLineEdit::mousePressEvent(event);
}

void TNumEdit::mouseMoveEvent(QMouseEvent *event)
{
    if (m_swallowClick) {
        event->accept();
        return;
    }
    QLineEdit::mouseMoveEvent(event);
}

void TNumEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_swallowClick) {
        m_swallowClick = false;
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TNumEdit::paintEvent(QPaintEvent *event)
{
    // When focused, standard painting shows the raw text being edited; otherwise the style draws
    // the panel and the formatted value is drawn over it.
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }

    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    const QRect area = textArea();
    painter.setClipRect(area);
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::Text));
    // Only the horizontal part of the alignment is kept; vertically the text is always centred.
    painter.drawText(area, Qt::AlignVCenter | (alignment() & Qt::AlignHorizontal_Mask),
                     formattedValue());
}

// The style's contents rect minus textMargins and QLineEdit's own inner margins, so painting and
// the width check use the same width.
QRect TNumEdit::textArea() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
        .marginsRemoved(textMargins())
        .adjusted(HorizontalMargin, VerticalMargin, -HorizontalMargin, -VerticalMargin);
}

bool TNumEdit::fitsWidth(const QString &candidate) const
{
    // Called only when the text grows, so an edit that shortens the text or keeps its length is
    // never refused for width.
    return fontMetrics().horizontalAdvance(candidate) <= textArea().width();
}
