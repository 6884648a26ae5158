/*
 * Replaces Qt's quit-on-last-window rule with its own. The constructor turns Qt's rule off and
 * filters every event of the application. The Hide event of any window queues one check, which
 * quits the event loop when no top-level widget other than popups, tooltips and splash screens is
 * still visible.
 */
#include "LastWindowWatcher.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

LastWindowWatcher::LastWindowWatcher(QObject *parent) : QObject(parent)
{
    QApplication::setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(this);
}

bool LastWindowWatcher::anyWindowVisible()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        // Popups, tooltips and splash screens do not count, so an open menu or tooltip alone does
        // not keep the event loop running.
        if (w->isVisible() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen)
            return true;
    }
    return false;
}

bool LastWindowWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && !m_checkQueued && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->isWindow()) {
        m_checkQueued = true;
        // The check runs on a later pass of the event loop, after the hide has completed.
        // m_checkQueued merges several hides from the same pass into one check.
        QTimer::singleShot(0, this, [this] {
            m_checkQueued = false;
            if (!anyWindowVisible())
                QCoreApplication::quit();
        });
    }
    return QObject::eventFilter(watched, event);
}
