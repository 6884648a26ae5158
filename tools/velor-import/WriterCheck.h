#pragma once

#include <QString>

// Whether some process still holds a file open for writing: a writer that pauses longer than
// the settle time has not finished its file. First a read lease (fcntl F_SETLEASE), which the
// kernel grants only while nobody has the file open for writing, whoever they are; where the
// system does not give one (a file of another user without CAP_LEASE, a network file system),
// the open descriptors this process may see in /proc. A writer on another machine (a share)
// is seen by neither: there only the marker tells.
namespace WriterCheck {

bool isOpenForWriting(const QString &path);

} // namespace WriterCheck
