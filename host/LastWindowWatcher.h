#pragma once

#include <QObject>

// Ends the event loop once no window of the application is visible any more. The module's
// windows belong to its hidden application object, so Qt's own last-window rule does not see
// them as primary windows.
class LastWindowWatcher : public QObject
{
    Q_OBJECT
public:
    explicit LastWindowWatcher(QObject *parent = nullptr);

    static bool anyWindowVisible();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_checkQueued = false;
};
