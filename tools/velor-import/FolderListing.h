#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

// A watched folder's entries as the system has them: each name as its bytes, and what the entry
// is by lstat(2), never through a link. Names beginning with "." are other programs' work in
// progress (and the watch's own lock) and are not listed.
class FolderListing
{
    Q_DECLARE_TR_FUNCTIONS(FolderListing)
public:
    enum Type { Regular, Link, DanglingLink, Fifo, Directory, Other };

    struct Entry
    {
        QString name;
        bool validName = true; // its bytes are text in the system's encoding
        Type type = Regular;
        qint64 size = 0;
        QDateTime modified;
    };

    // In name order; false with `error` when the folder cannot be read.
    static bool read(const QString &folder, QList<Entry> &entries, QString &error);

    // "um FIFO", "uma pasta"...: what the journal calls an entry that is not taken.
    static QString typeText(Type type);
};
