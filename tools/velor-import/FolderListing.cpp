/*
 * Lists a folder with opendir and readdir, and classifies each entry with fstatat against the
 * already opened directory without following links. Links are followed a second time only to tell
 * whether they point to anything. Hidden names are skipped and the list is sorted once all entries
 * are read. typeText gives the wording the journal uses for each type.
 */
#include "FolderListing.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

namespace {

FolderListing::Type typeOf(mode_t mode)
{
    if (S_ISREG(mode))
        return FolderListing::Regular;
    if (S_ISLNK(mode))
        return FolderListing::Link;
    if (S_ISFIFO(mode))
        return FolderListing::Fifo;
    if (S_ISDIR(mode))
        return FolderListing::Directory;
    return FolderListing::Other;
}

} // namespace

bool FolderListing::read(const QString &folder, QList<Entry> &entries, QString &error)
{
    entries.clear();
    // The deleter closes the directory on every return from read.
    const std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(QFile::encodeName(folder).constData()), &::closedir);
    if (!dir) {
        error = tr("não foi possível ler a pasta %1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // fstatat against this descriptor resolves each name inside the folder already opened, not
    // through the folder's path again.
    const int dirFd = ::dirfd(dir.get());
    while (const dirent *found = ::readdir(dir.get())) {
        const QByteArray raw(found->d_name);
        if (raw.startsWith('.'))
            continue;
        struct stat info = {};
        // An entry removed between readdir and fstatat is left out and does not count as an error.
        if (::fstatat(dirFd, found->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue; // gone meanwhile
        Entry entry;
        entry.name = QFile::decodeName(raw);
        // Decoding and then encoding gives back the same bytes only when the name is text in the
        // local encoding. Otherwise the QString would name a different file.
        entry.validName = QFile::encodeName(entry.name) == raw;
        entry.type = typeOf(info.st_mode);
        struct stat target = {};
        // The second fstatat follows the link; if it fails, the target is missing and the entry
        // becomes DanglingLink.
        if (entry.type == Link && ::fstatat(dirFd, found->d_name, &target, 0) != 0)
            entry.type = DanglingLink;
        entry.size = qint64(info.st_size);
        // Seconds times 1000 plus nanoseconds divided by 1000000: 12 s and 500000000 ns give 12500
        // ms.
        entry.modified = QDateTime::fromMSecsSinceEpoch(qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000);
        entries.append(entry);
    }
    // The sort is by plain QString comparison, not by locale.
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.name < b.name; });
    return true;
}

QString FolderListing::typeText(Type type)
{
    switch (type) {
    case Regular:
        return tr("um arquivo");
    case Link:
        return tr("um link simbólico");
    case DanglingLink:
        return tr("um link simbólico para nada");
    case Fifo:
        return tr("um FIFO");
    case Directory:
        return tr("uma pasta");
    case Other:
        break;
    }
    // Other ends up here after the switch.
    return tr("um dispositivo ou soquete");
}
