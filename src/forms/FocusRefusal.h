#pragma once

#include <QObject>
#include <QPointer>

class QTabBar;
class QWidget;

// A control whose exit check refuses takes the focus back; what moved the focus away must then
// not happen either. Installed on a window, this drops the click (and its release) or the
// mnemonic that tried to take the focus to another control of the window when the control being
// left kept it; a search or any other action that moves the focus itself asks moveFocusTo.
class FocusRefusal : public QObject
{
    Q_OBJECT
public:
    explicit FocusRefusal(QWidget *window);

    // Gives `target` the focus as the user would; throws Abort when the control being left
    // refused to let it go (a control that cannot take the focus is left as it is).
    static void moveFocusTo(QWidget *target);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool inWindow(const QObject *object) const;
    bool refusedByTabs(QTabBar *tabs);

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_leftByMouse;    // the control a press took the focus from
    QPointer<QWidget> m_droppedPress;   // its release is dropped too
};
