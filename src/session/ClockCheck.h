#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

// Before a carcass weighing window opens modally, the server's and the local clock must agree
// within 0.125 day (3 hours), bounds included.
class ClockCheck
{
public:
    using Clock = std::function<QDateTime()>;

    static constexpr qint64 toleranceMSecs = 3LL * 60 * 60 * 1000;

    // False when server − 3 h is later than local, or server + 3 h earlier than local.
    static bool agree(const QDateTime &server, const QDateTime &local);

    // The local clock; tests replace it (an empty Clock restores the system clock).
    static QDateTime localNow();
    static void setLocalClock(Clock clock);

    static QString warningText();
};
