/*
 * Decides whether some process holds a file open for writing. It first tries a read lease on the
 * file's canonical path; a lease granted and dropped at once means there is no writer, and EAGAIN
 * means there is one. When no lease answer can be had, it falls back to scanning /proc for another
 * process's descriptor on that path whose flags show write access.
 */
#include "WriterCheck.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

enum class Lease { NoWriter, Writer, Unavailable };

Lease tryLease(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Lease::Unavailable;
    Lease answer = Lease::Unavailable;
    // A lease that is granted is released at once, since only its grant matters. Any error other
    // than EAGAIN, such as missing permission or a file system without leases, counts as
    // Unavailable, so the caller goes on to /proc.
    if (::fcntl(fd, F_SETLEASE, F_RDLCK) == 0) {
        ::fcntl(fd, F_SETLEASE, F_UNLCK);
        answer = Lease::NoWriter;
    } else if (errno == EAGAIN) {
        answer = Lease::Writer;
    }
    ::close(fd);
    return answer;
}

// The access mode in /proc/PID/fdinfo/N ("flags:\t0100001").
bool writesThrough(const QString &fdinfo)
{
    QFile file(fdinfo);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("flags:")) {
            bool ok = false;
            // The flags are octal: "0100001" gives 0100001, whose access bits are 1, O_WRONLY, so
            // the result is true.
            const int flags = line.mid(6).trimmed().toInt(&ok, 8);
            return ok && (flags & O_ACCMODE) != O_RDONLY;
        }
    }
    return false;
}

bool openedForWritingInProc(const QString &path)
{
    const QString self = QString::number(::getpid());
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (pid == self || !pid.front().isDigit())
            continue;
        const QDir fds(proc.filePath(pid + QStringLiteral("/fd")));
        // QDir::System is needed to list fd entries, because they are links that may point to no
        // file in the tree. Directories this process may not read simply list nothing.
        for (const QString &fd : fds.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
            if (QFile::symLinkTarget(fds.filePath(fd)) == path
                && writesThrough(proc.filePath(pid + QStringLiteral("/fdinfo/") + fd)))
                return true;
        }
    }
    return false;
}

} // namespace

namespace WriterCheck {

bool isOpenForWriting(const QString &path)
{
    // The path is made canonical so that it can equal the link targets seen in /proc. A file that
    // no longer exists gives an empty path and counts as not written.
    const QString absolute = QFileInfo(path).canonicalFilePath();
    if (absolute.isEmpty())
        return false;
    switch (tryLease(QFile::encodeName(absolute))) {
    case Lease::NoWriter:
        return false;
    case Lease::Writer:
        return true;
    case Lease::Unavailable:
        break;
    }
    return openedForWritingInProc(absolute);
}

} // namespace WriterCheck
