/*
 * Compares the server's time with the local one against a fixed tolerance, and supplies the local
 * time through a replaceable function held in one function-local static.
 */
#include "ClockCheck.h"

#include <QCoreApplication>

namespace {
ClockCheck::Clock &localClock()
{
    static ClockCheck::Clock clock;
    return clock;
}
} // namespace

bool ClockCheck::agree(const QDateTime &server, const QDateTime &local)
{
    // Positive when the server is ahead of the local clock; e.g. server 14:00 and local 10:30 give
    // 12,600,000 ms, past the 10,800,000 allowed.
    const qint64 serverAhead = local.msecsTo(server);
    return serverAhead <= toleranceMSecs && -serverAhead <= toleranceMSecs;
}

QDateTime ClockCheck::localNow()
{
    // An empty Clock tests false, so the system clock answers.
    return localClock() ? localClock()() : QDateTime::currentDateTime();
}

void ClockCheck::setLocalClock(Clock clock)
{
    localClock() = std::move(clock);
}

QString ClockCheck::warningText()
{
    return QCoreApplication::translate("ClockCheck", "Data/hora do servidor é muito diferente do computador local.");
}
