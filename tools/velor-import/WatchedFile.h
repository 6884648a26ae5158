#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QString>

// One file of the watched folder, opened for its import. Only a regular file that is not a link
// is read: it is opened with O_NOFOLLOW and O_NONBLOCK (a FIFO put in its place cannot hold the
// service) and its type is asked of the opened descriptor, so a name swapped between the listing
// and the open is caught too. A file above the size limit is refused before a byte is read. The
// descriptor stays open until the file is settled, so that whether it changed after it was read
// is asked of that very file, wherever its name then points.
class WatchedFile
{
    Q_DECLARE_TR_FUNCTIONS(WatchedFile)
public:
    WatchedFile() = default;
    ~WatchedFile();
    WatchedFile(const WatchedFile &) = delete;
    WatchedFile &operator=(const WatchedFile &) = delete;

    enum Result {
        Read,
        NotRegular, // a link, FIFO, folder or device: left where it is
        TooLarge,   // above the limit: refused unread
        Changing,   // it changed while it was read: not whole yet
        Unreadable,
    };

    // Opens and reads the whole file; anything but Read comes with `error`.
    Result read(const QString &path, qint64 maxBytes, QByteArray &bytes, QString &error);

    // The file grew, shrank or was written since it was read (false when it was not read).
    bool changedSinceRead() const;
    bool wasRead() const { return m_read; }
    qint64 sizeRead() const { return m_size; }
    // The modification time when it was read, to the millisecond as a listing gives it.
    QDateTime modifiedRead() const { return QDateTime::fromMSecsSinceEpoch(m_modifiedNs / 1000000); }
    qint64 sizeNow() const;

private:
    int m_fd = -1;
    bool m_read = false;
    qint64 m_size = 0;
    qint64 m_modifiedNs = 0;
};
