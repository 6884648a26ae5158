/*
 * Opens or creates a hidden lock file in the folder and takes an exclusive, non-blocking flock on
 * it. The descriptor stays open in m_fd until the destructor closes it, which releases the lock.
 * On success, this process's id is written into the file. A refused caller reads that id back to
 * name the holder in its error.
 */
#include "FolderLock.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

QString FolderLock::fileName()
{
    return QStringLiteral(".velor-import.lock");
}

FolderLock::~FolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool FolderLock::acquire(const QString &folder, QString &error)
{
    const QString path = QDir(folder).filePath(fileName());
    const QByteArray encoded = QFile::encodeName(path);
    // O_NOFOLLOW refuses a symbolic link standing in for the lock file. O_CLOEXEC keeps a program
    // started with exec from inheriting the descriptor.
    const int fd = ::open(encoded.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0640);
    if (fd < 0) {
        error = tr("não foi possível abrir %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        char holder[32] = {};
        // At most 31 bytes are read, so the buffer stays zero-terminated. A failed read gives -1,
        // which becomes an empty id below.
        const ssize_t got = ::pread(fd, holder, sizeof holder - 1, 0);
        ::close(fd);
        // Any other errno is reported as a failure to lock, not as another watcher.
        if (why != EWOULDBLOCK) {
            error = tr("não foi possível travar %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(why)));
            return false;
        }
        const QString pid = QString::fromLatin1(holder, got > 0 ? got : 0).trimmed();
        error = tr("a pasta %1 já é vigiada por outro velor-import (processo %2, trava %3)")
                    .arg(folder, pid.isEmpty() ? tr("desconhecido") : pid, path);
        return false;
    }
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    // Truncating first keeps a shorter id from leaving digits of a longer earlier one behind.
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.constData(), size_t(pid.size()), 0) != pid.size()) {
        error = tr("não foi possível gravar %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}
