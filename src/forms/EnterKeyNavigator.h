#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

// The window-level Enter key ("key preview"): seen before the focused control. In a grid
// Enter moves to the next cell that takes typing, from the row's last one to the next row; in a
// multi-line memo it stays a line break when the window allows that; elsewhere it moves the
// focus to the next control.
class EnterKeyNavigator : public QObject
{
    Q_OBJECT
public:
    // `focusNext` moves the window's focus on (QWidget::focusNextChild is protected).
    EnterKeyNavigator(QWidget *window, bool memoKeepsEnter, std::function<void()> focusNext);

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_window;
    bool m_memoKeepsEnter;
    bool m_enabled = false;
    std::function<void()> m_focusNext;
};
