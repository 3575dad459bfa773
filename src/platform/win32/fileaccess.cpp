#include "platform/fileaccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <fcntl.h>
#include <io.h>
#include <string>
#include <windows.h>

namespace zev {

bool openRegularFile(QFile &file, const QString &path)
{
    // Others may go on reading but not writing while we read, so that no half-written version
    // is taken; a file another program holds open for writing is refused. QFile shares write
    // access, hence the handle of our own.
    if (!QFileInfo(path).isFile())
        return false;
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    const HANDLE handle = ::CreateFileW(native.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    if (::GetFileType(handle) != FILE_TYPE_DISK) {
        ::CloseHandle(handle);
        return false;
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        ::CloseHandle(handle);
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::_close(fd);
        return false;
    }
    return true;
}

void startWriteBack(int, qint64, qint64) {}

bool syncFileData(int)
{
    return true; // QSaveFile's commit flushes the file's buffers to the device itself here
}

} // namespace zev
