/*
 * Follows a folder's files across listings: update records when each file's size or time last
 * changed and whether its marker is there, and the queries compare that moment with `now` against
 * the settle time.
 */
#include "SettleTracker.h"

#include <QSet>

void SettleTracker::update(const QList<Seen> &listing, qint64 now)
{
    QSet<QString> listed;
    for (const Seen &seen : listing) {
        listed.insert(seen.name);
        auto [it, added] = m_files.try_emplace(seen.name);
        State &state = it->second;
        // A new file, or one whose size or time moved, restarts its settle time; the marker is
        // copied on every listing, so a marker that disappears stops counting.
        if (added || state.size != seen.size || state.modified != seen.modified) {
            state.size = seen.size;
            state.modified = seen.modified;
            state.changedAt = now;
        }
        state.marker = seen.marker;
    }
    // Files missing from this listing are dropped, so one that comes back starts its settle time
    // anew.
    for (auto it = m_files.begin(); it != m_files.end();)
        it = listed.contains(it->first) ? std::next(it) : m_files.erase(it);
}

QStringList SettleTracker::ready(qint64 now) const
{
    QStringList names;
    for (const auto &[name, state] : m_files) {
        if (state.marker || (!m_markerRequired && isStill(state, now)))
            names.append(name);
    }
    return names;
}

bool SettleTracker::hasMarker(const QString &name) const
{
    const auto found = m_files.find(name);
    return found != m_files.end() && found->second.marker;
}

void SettleTracker::holdBack(const QString &name, qint64 now)
{
    const auto found = m_files.find(name);
    if (found != m_files.end())
        found->second.changedAt = now;
}

bool SettleTracker::isStill(const State &state, qint64 now) const
{
    // A settle time of 0 makes no file still, which leaves only markers.
    return m_settleMs > 0 && now - state.changedAt >= m_settleMs;
}

QStringList SettleTracker::waitingForMarker(qint64 now) const
{
    QStringList names;
    for (const auto &[name, state] : m_files) {
        if (m_markerRequired && !state.marker && isStill(state, now))
            names.append(name);
    }
    return names;
}
