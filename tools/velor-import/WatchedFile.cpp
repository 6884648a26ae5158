/*
 * Opens one file of the watched folder and reads it whole, then keeps the descriptor so that later
 * questions go to that same file, whatever its name now points to. `read` records the size and the
 * nanosecond modification time it saw. `changedSinceRead` and `sizeNow` run fstat on the kept
 * descriptor and compare against that record. The destructor closes the descriptor.
 */
#include "WatchedFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

qint64 modifiedNs(const struct stat &info)
{
    // Nanoseconds since the epoch: a time of 1 s and 5 ns gives 1000000005.
    return qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

WatchedFile::~WatchedFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

WatchedFile::Result WatchedFile::read(const QString &path, qint64 maxBytes, QByteArray &bytes, QString &error)
{
    // With O_NOFOLLOW, the open fails with ELOOP when the last part of the path is a symbolic
    // link, which is how the link case below is told apart from other failures.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP) {
            error = tr("é um link simbólico; só arquivos comuns são importados");
            return NotRegular;
        }
        error = tr("não foi possível abrir: %1").arg(systemError(errno));
        return Unreadable;
    }
    // The descriptor is stored before any later check can return, so the destructor closes it on
    // every path out.
    m_fd = fd;
    struct stat info = {};
    if (::fstat(fd, &info) != 0) {
        error = tr("não foi possível abrir: %1").arg(systemError(errno));
        return Unreadable;
    }
    if (!S_ISREG(info.st_mode)) {
        error = tr("não é um arquivo comum; só arquivos comuns são importados");
        return NotRegular;
    }
    // The size comes from fstat on the opened descriptor, so nothing is read from a file over the
    // limit.
    if (info.st_size > maxBytes) {
        error = tr("tem %1 bytes, mais que o limite de %2 bytes; não foi lido")
                    .arg(qint64(info.st_size))
                    .arg(maxBytes);
        return TooLarge;
    }
    m_size = qint64(info.st_size);
    m_modifiedNs = modifiedNs(info);
    // Read what the size said, and one byte more to see a file still growing past it.
    bytes.resize(m_size + 1);
    qint64 got = 0;
    // The loop keeps reading until the buffer is full or read returns 0, retrying after EINTR. If
    // stat said 100 bytes, the buffer holds 101: getting 101 means the file grew, getting 80 means
    // it shrank, and both end as Changing.
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = tr("não foi possível ler: %1").arg(systemError(errno));
            return Unreadable;
        }
        if (n == 0)
            break;
        got += n;
    }
    bytes.resize(got);
    if (got != m_size) {
        error = tr("mudou enquanto era lido");
        return Changing;
    }
    // Only a whole, matching read sets this flag, and `changedSinceRead` answers false until it is
    // set.
    m_read = true;
    return Read;
}

qint64 WatchedFile::sizeNow() const
{
    struct stat info = {};
    // Gives -1 when nothing was opened or fstat fails.
    return m_fd >= 0 && ::fstat(m_fd, &info) == 0 ? qint64(info.st_size) : -1;
}

bool WatchedFile::changedSinceRead() const
{
    struct stat info = {};
    if (!m_read || ::fstat(m_fd, &info) != 0)
        return false;
    return qint64(info.st_size) != m_size || modifiedNs(info) != m_modifiedNs;
}
