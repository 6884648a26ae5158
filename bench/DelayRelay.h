#pragma once

#include <QThread>

#include <memory>

class RelayServer;

// A TCP relay on the loopback interface that holds every chunk, in each direction, for a fixed
// delay before passing it on: a database server as far away as a central one over a WAN. It
// runs on a thread of its own (the module's client blocks while it waits for an answer), takes
// a few connections only and drops one whose held data outgrows a bound.
class DelayRelay
{
public:
    DelayRelay(quint16 targetPort, int delayMs);
    ~DelayRelay();
    DelayRelay(const DelayRelay &) = delete;
    DelayRelay &operator=(const DelayRelay &) = delete;

    // The loopback port to connect to; 0 when the relay could not listen.
    quint16 port() const { return m_port; }

private:
    QThread m_thread;
    RelayServer *m_server = nullptr; // lives on m_thread, deleted there
    quint16 m_port = 0;
};
