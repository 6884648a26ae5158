#pragma once

#include "FileImport.h"
#include "FolderLock.h"
#include "OutcomeFolder.h"
#include "SettleTracker.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QTextStream>
#include <QTimer>

#include <functional>
#include <map>

// Takes in the weighing files that arrive in a folder, one at a time: first those already there
// in name order, then each new one once it is whole. The file system's notification says when
// to look; a periodic look catches what a network share does not notify. Every file ends in
// importados/ or recusados/, except while the database is away: then the files wait, and the
// next attempt comes after a delay that grows up to a cap. One line per event goes to `log`.
class FolderWatcher : public QObject
{
    Q_OBJECT
public:
    struct Settings
    {
        QString folder;
        qint64 settleMs = 5000;
        qint64 retryMaxMs = 60000;
        qint64 rescanMs = 15000;
        bool markerRequired = false; // a file is taken on its NAME.ok only
        qint64 maxBytes = 64 * 1024 * 1024;
        QString instance; // named in each NAME.log
    };

    FolderWatcher(const Settings &settings, FileImport import, QTextStream &log, QObject *parent = nullptr);

    // Starts watching; false with `error` when the folder cannot be used or another watcher has it.
    bool start(QString &error);

    // Asked before each file: true stops the watcher instead (a termination signal waiting).
    std::function<bool()> stopRequested;

    // Stops between files: a file being imported is finished first.
    void stop();

Q_SIGNALS:
    void finished(int exitCode);

private:
    void scan();
    void takeNext();
    void schedule();
    void event(const QString &text);
    // Says `text` of `name` once, until the name leaves the folder.
    void tellOnce(const QString &name, const QString &text);
    // The lines NAME.log begins with: when, by which watcher, which file.
    QString logHeader(const QString &path) const;
    void settle(const QString &name, const FileImport::Outcome &outcome, const class WatchedFile &file);

    Settings m_settings;
    FolderLock m_lock;
    FileImport m_import;
    OutcomeFolder m_outcomes;
    SettleTracker m_tracker;
    QTextStream &m_log;
    QFileSystemWatcher m_watcher;
    QElapsedTimer m_clock;
    QTimer m_poll;    // while files are followed, until they are whole
    QTimer m_rescan;  // for shares that do not notify
    QTimer m_retry;   // the database's next attempt
    QTimer m_next;    // the next file, from the event loop
    int m_attempt = 0;
    bool m_stopping = false;
    // Files that could not be moved, with the size and time they had: left alone until they change.
    std::map<QString, std::pair<qint64, QDateTime>> m_stuck;
    // What was said of entries that stay (a FIFO, a link, a file held open): said once.
    std::map<QString, QString> m_told;
};
