/*
 * Records what a lock changed. begin resets the entries and keeps the show handler, add appends an
 * entry and first starts a lock with no handler when none was begun, and clear sets count back to
 * 0.
 */
#include "forms/SavedObjectList.h"

void SavedObjectList::begin(ShowHandler onShow)
{
    m_entries.clear();
    m_onShow = std::move(onShow);
    m_started = true;
}

void SavedObjectList::add(QObject *object, Kind kind, const QString &savedClass, bool enabled, bool readOnly)
{
    if (!m_started)
        begin({});
    Entry e;
    e.object = object;
    e.kind = kind;
    e.savedClass = savedClass;
    e.enabled = enabled;
    e.readOnly = readOnly;
    m_entries.append(e);
}

void SavedObjectList::forEachAlive(const std::function<void(const Entry &)> &restore) const
{
    for (const Entry &e : m_entries) {
        // An entry whose control was destroyed has a null QPointer and is skipped.
        if (e.object)
            restore(e);
    }
}

void SavedObjectList::clear()
{
    m_entries.clear();
    m_onShow = {};
    m_started = false;
}
