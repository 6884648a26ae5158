/*
 * Turns SIGTERM and SIGINT into `received` through a self-pipe: the handler writes a byte to one
 * end of a socket pair, and a QSocketNotifier on the other end reads it in the event loop. The
 * ends are file-level, so only one instance works at a time.
 */
#include "TerminationSignal.h"

#include <QSocketNotifier>

#include <csignal>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler may only write to a descriptor; the loop reads the other end.
int pipeEnds[2] = {-1, -1};

void handler(int)
{
    const char byte = 1;
    // Only write, which a signal handler may call; its result is ignored.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &byte, 1);
}

} // namespace

TerminationSignal::TerminationSignal(QObject *parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pipeEnds) != 0)
        qFatal("socketpair failed");
    m_notifier = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(pipeEnds[1], &byte, 1);
        Q_EMIT received();
    });
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

bool TerminationSignal::isPending() const
{
    pollfd descriptor{pipeEnds[1], POLLIN, 0};
    // A zero timeout that only looks whether a byte waits, without reading it, so the notifier
    // still delivers it.
    return ::poll(&descriptor, 1, 0) > 0;
}

TerminationSignal::~TerminationSignal()
{
    // Default handlers come back before the ends close, so a late signal never writes to a closed
    // descriptor.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    delete m_notifier;
    m_notifier = nullptr;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}
