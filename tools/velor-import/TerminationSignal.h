#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM and SIGINT turned into a Qt signal delivered by the event loop, so that the service
// stops where the loop is (between two files), never inside a write. One at a time per process:
// the signal handler has nowhere else to write to.
class TerminationSignal : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignal(QObject *parent = nullptr);
    ~TerminationSignal() override;

    // Whether a signal came that the event loop has not delivered yet.
    bool isPending() const;

Q_SIGNALS:
    void received();

private:
    QSocketNotifier *m_notifier = nullptr;
};
