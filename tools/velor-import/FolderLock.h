#pragma once

#include <QCoreApplication>
#include <QString>

// One watcher per folder: a hidden lock file in the watched folder, locked with flock(2) for as
// long as this object lives. The kernel drops the lock when the process ends, however it ends,
// so a watcher killed mid-import never leaves a folder locked; the file keeps the holder's
// process id for the message of the one refused.
class FolderLock
{
    Q_DECLARE_TR_FUNCTIONS(FolderLock)
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // False with `error` (who holds it, or why the file cannot be made).
    bool acquire(const QString &folder, QString &error);

    static QString fileName();

private:
    int m_fd = -1;
};
