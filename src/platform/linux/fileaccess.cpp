/*
 * Opens regular files for reading without getting stuck on special files, and pushes written data
 * towards the disk in two strengths: a hint that starts the writing and a call that waits for it.
 */
#include "platform/fileaccess.h"

#include <QFile>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zev {

bool openRegularFile(QFile &file, const QString &path)
{
    // O_NONBLOCK: opening a FIFO without a writer would otherwise wait for one.
    int fd;
    do
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    struct stat st;
    // Testing the open descriptor instead of the path ensures that the file checked is the file
    // read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // On success the QFile owns the descriptor and closes it; on failure it is still ours to
    // close.
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

void startWriteBack(int handle, qint64 offset, qint64 length)
{
    if (handle >= 0)
        ::sync_file_range(handle, offset, length, SYNC_FILE_RANGE_WRITE);
}

bool syncFileData(int handle)
{
    if (handle < 0)
        return true;
    int rc;
    do
        rc = ::fdatasync(handle);
    while (rc != 0 && errno == EINTR);
    return rc == 0 || errno == EINVAL; // EINVAL: this file system keeps nothing to sync
}

} // namespace zev
