#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>

// Tells when a file that another system is writing is whole: its size and modification time
// have not changed for the settle time, or its marker (NAME.ok) has appeared. Times are
// milliseconds of a monotonic clock, given by the caller, so that the rule can be tried without
// waiting.
class SettleTracker
{
public:
    // A file as a listing of the folder shows it.
    struct Seen
    {
        QString name;
        qint64 size = 0;
        QDateTime modified;
        bool marker = false; // NAME.ok is there
    };

    // A settle time of 0 takes files on their marker only.
    explicit SettleTracker(qint64 settleMs) : m_settleMs(settleMs) {}

    // Takes a listing of the whole folder made at `now`; files no longer listed are forgotten.
    void update(const QList<Seen> &listing, qint64 now);

    // The files taken to be whole at `now`, in name order.
    QStringList ready(qint64 now) const;

    // Whether any file is being followed (the folder is then looked at often).
    bool isFollowing() const { return !m_files.empty(); }

private:
    struct State
    {
        qint64 size = 0;
        QDateTime modified;
        bool marker = false;
        qint64 changedAt = 0; // when the size or time last differed from the listing before
    };

    qint64 m_settleMs;
    std::map<QString, State> m_files; // ordered: name order
};
