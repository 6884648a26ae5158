#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

// What the read-only lock of a record editor changed, so that it can be undone exactly:
// entry 0 holds the window's show handler, every further entry one locked control with the
// state it had before. Grows as needed.
class SavedObjectList
{
public:
    enum class Kind { SpeedButton, MenuItem, Grid };

    struct Entry
    {
        QPointer<QObject> object;
        Kind kind = Kind::SpeedButton;
        QString savedClass;
        bool enabled = false;
        bool readOnly = false;
    };

    using ShowHandler = std::function<void()>;

    // Starts a new lock: forgets earlier entries and keeps `onShow` as entry 0.
    void begin(ShowHandler onShow);
    void add(QObject *object, Kind kind, const QString &savedClass, bool enabled, bool readOnly);

    // Used entries, entry 0 included; 0 when nothing is saved.
    int count() const { return m_started ? int(m_entries.size()) + 1 : 0; }
    const ShowHandler &savedOnShow() const { return m_onShow; }
    const QList<Entry> &entries() const { return m_entries; }

    // Hands every saved control that still exists to `restore`, in the order they were saved.
    void forEachAlive(const std::function<void(const Entry &)> &restore) const;

    void clear();

private:
    bool m_started = false;
    ShowHandler m_onShow;
    QList<Entry> m_entries;
};
