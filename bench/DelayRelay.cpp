/*
 * Relays loopback TCP connections to a target port on a thread of its own, holding each chunk for
 * a fixed delay. DelayRelay moves a RelayServer onto that thread and has it listen there. Each
 * accepted client gets a new socket to the target and one DelayedPipe per direction. A pipe stamps
 * what it reads with a due time and queues it; a single-shot timer writes out every chunk that is
 * due and rearms for the next.
 */
#include "DelayRelay.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QPointer>
#include <QQueue>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// A lifetime total, not a count of open connections: accept compares it with m_accepted, which
// only grows, so the ninth and every later connection is aborted at once.
constexpr int maxConnections = 8;
constexpr qint64 maxHeldBytes = 64 * 1024 * 1024;

// One direction of one connection: what `from` sent, handed to `to` once it is due.
class DelayedPipe : public QObject
{
public:
    DelayedPipe(QTcpSocket *from, QTcpSocket *to, int delayMs, QObject *parent)
        : QObject(parent), m_from(from), m_to(to), m_delayMs(delayMs)
    {
        m_clock.start();
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &DelayedPipe::deliver);
        connect(from, &QTcpSocket::readyRead, this, &DelayedPipe::hold);
    }
    bool overflowed() const { return m_held > maxHeldBytes; }

private:
    struct Chunk
    {
        qint64 due;
        QByteArray bytes;
    };

    void hold()
    {
        const QByteArray bytes = m_from->readAll();
        m_held += bytes.size();
        if (overflowed()) {
            m_from->abort();
            m_to->abort();
            return;
        }
        // One fixed delay and arrival order mean due times never decrease, so the head is always
        // the next chunk to send; at a delay of 15, bytes read at 100 ms are due at 115 ms.
        m_chunks.enqueue({m_clock.elapsed() + m_delayMs, bytes});
        schedule();
    }
    void deliver()
    {
        while (!m_chunks.isEmpty() && m_chunks.head().due <= m_clock.elapsed()) {
            const Chunk chunk = m_chunks.dequeue();
            m_held -= chunk.bytes.size();
            m_to->write(chunk.bytes);
        }
        schedule();
    }
    void schedule()
    {
        // Only an idle timer is armed, since the head is due no later than any chunk behind it; a
        // head already overdue gives an interval of 0 rather than a negative one.
        if (!m_chunks.isEmpty() && !m_timer.isActive())
            m_timer.start(int(qMax<qint64>(0, m_chunks.head().due - m_clock.elapsed())));
    }

    QTcpSocket *m_from;
    QTcpSocket *m_to;
    int m_delayMs;
    QElapsedTimer m_clock;
    QTimer m_timer;
    QQueue<Chunk> m_chunks;
    qint64 m_held = 0;
};

} // namespace

class RelayServer : public QObject
{
public:
    // The server is a child so that it moves to the relay's thread with its owner.
    RelayServer(quint16 targetPort, int delayMs) : m_server(this), m_targetPort(targetPort), m_delayMs(delayMs)
    {
        connect(&m_server, &QTcpServer::newConnection, this, &RelayServer::accept);
    }
    quint16 listen()
    {
        m_server.setMaxPendingConnections(maxConnections);
        return m_server.listen(QHostAddress::LocalHost, 0) ? m_server.serverPort() : 0;
    }

private:
    void accept()
    {
        while (QTcpSocket *client = m_server.nextPendingConnection()) {
            if (m_accepted++ >= maxConnections) {
                client->abort();
                client->deleteLater();
                continue;
            }
            auto *server = new QTcpSocket(client);
            client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            server->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            new DelayedPipe(client, server, m_delayMs, client);
            new DelayedPipe(server, client, m_delayMs, client);
            // Either end closing closes the other; the client socket owns the pair.
            connect(client, &QTcpSocket::disconnected, server, &QTcpSocket::disconnectFromHost);
            connect(server, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
            connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
            connect(server, &QTcpSocket::errorOccurred, client, &QTcpSocket::abort);
            server->connectToHost(QHostAddress::LocalHost, m_targetPort);
        }
    }

    QTcpServer m_server;
    quint16 m_targetPort;
    int m_delayMs;
    int m_accepted = 0;
};

DelayRelay::DelayRelay(quint16 targetPort, int delayMs)
{
    m_thread.setObjectName(QStringLiteral("DelayRelay"));
    m_thread.start();
    m_server = new RelayServer(targetPort, delayMs);
    m_server->moveToThread(&m_thread);
    // Blocks until listen has run on the relay thread, so port() is set when the constructor
    // returns.
    QMetaObject::invokeMethod(m_server, [this] { m_port = m_server->listen(); }, Qt::BlockingQueuedConnection);
}

DelayRelay::~DelayRelay()
{
    // The server is deleted on its own thread before that thread stops, taking its QTcpServer and
    // the client sockets created as its children.
    QMetaObject::invokeMethod(m_server, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}
