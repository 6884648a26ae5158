#include "forms/FocusRefusal.h"

#include "platform/Errors.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTabBar>
#include <QWidget>

namespace {

bool canTakeFocus(const QWidget *w)
{
    return w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

bool holdsFocus(const QWidget *w, const QWidget *focused)
{
    return focused && (focused == w || w->isAncestorOf(focused) || focused == w->focusProxy());
}

} // namespace

FocusRefusal::FocusRefusal(QWidget *window) : QObject(window), m_window(window)
{
    qApp->installEventFilter(this);
}

void FocusRefusal::moveFocusTo(QWidget *target)
{
    if (!canTakeFocus(target))
        return;
    target->setFocus(Qt::OtherFocusReason);
    if (!holdsFocus(target, target->window()->focusWidget()))
        throw Abort();
}

bool FocusRefusal::inWindow(const QObject *object) const
{
    return m_window && object->isWidgetType() && static_cast<const QWidget *>(object)->window() == m_window;
}

bool FocusRefusal::refusedByTabs(QTabBar *tabs)
{
    // A tab bar takes no focus from a click, and the page it turns to may hide the control being
    // left before that control's check ran: the check runs first, as if the tabs took the focus.
    QWidget *focused = m_window->focusWidget();
    if (!focused || holdsFocus(tabs, focused))
        return false;
    tabs->setFocus(Qt::MouseFocusReason);
    m_leftByMouse = nullptr;
    if (holdsFocus(tabs, m_window->focusWidget()))
        return false;
    m_droppedPress = tabs;
    return true;
}

bool FocusRefusal::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusOut:
        if (static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason && inWindow(watched))
            m_leftByMouse = static_cast<QWidget *>(watched);
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (!inWindow(watched))
            return false;
        // The press gave the focus away before it reached its control; the focus is back on
        // the control it left: that control refused, and the press is not the user's any more.
        const QPointer<QWidget> left = std::exchange(m_leftByMouse, nullptr);
        auto *target = static_cast<QWidget *>(watched);
        if (auto *tabs = qobject_cast<QTabBar *>(target); tabs && event->type() == QEvent::MouseButtonPress)
            return refusedByTabs(tabs);
        if (!left || left == target || left->isAncestorOf(target) || m_window->focusWidget() != left)
            return false;
        m_droppedPress = target;
        return true;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        if (m_droppedPress && watched == m_droppedPress) {
            if (event->type() == QEvent::MouseButtonRelease)
                m_droppedPress = nullptr;
            return true;
        }
        return false;
    case QEvent::Shortcut: {
        // A mnemonic acts on its control at once: the focus goes there first, and a refusal
        // ends it.
        if (!inWindow(watched))
            return false;
        auto *target = static_cast<QWidget *>(watched);
        QWidget *focused = m_window->focusWidget();
        if (!canTakeFocus(target) || !focused || holdsFocus(target, focused))
            return false;
        target->setFocus(Qt::ShortcutFocusReason);
        return !holdsFocus(target, m_window->focusWidget());
    }
    default:
        return false;
    }
}
