#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>

// Tells when a file that another system is writing is whole: its marker (NAME.ok) has appeared,
// or, unless markers are required, its size and modification time have not changed for the
// settle time (the watcher then still asks whether a writer holds it open). Times are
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

    // A settle time of 0 takes files on their marker only, as `markerRequired` does.
    explicit SettleTracker(qint64 settleMs, bool markerRequired = false)
        : m_settleMs(settleMs), m_markerRequired(markerRequired)
    {
    }

    // Takes a listing of the whole folder made at `now`; files no longer listed are forgotten.
    void update(const QList<Seen> &listing, qint64 now);

    // The files taken to be whole at `now`, in name order.
    QStringList ready(qint64 now) const;

    // Files that kept still for the settle time but wait for a required marker.
    QStringList waitingForMarker(qint64 now) const;

    // Whether the file is taken on its marker (rather than on its stillness).
    bool hasMarker(const QString &name) const;

    // The file is not whole although it kept still (a writer holds it open): its settle time
    // starts again at `now`.
    void holdBack(const QString &name, qint64 now);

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

    bool isStill(const State &state, qint64 now) const;

    qint64 m_settleMs;
    bool m_markerRequired;
    std::map<QString, State> m_files; // ordered: name order
};
