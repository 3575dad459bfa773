#pragma once
// The file calls Qt does not make the way the data files need them: opening without waiting on
// what is not a regular file, and getting written bytes onto the device. One implementation per
// OS (linux/, win32/), in a library of its own that the core's readers and writers link.

#include <QtGlobal>

class QFile;
class QString;

namespace zev {

/// Opens a file for reading, unbuffered, without waiting on it, and keeps it only when it is a
/// regular file: a FIFO or a device could block the open or a read for ever. Every file the
/// program reads is opened through here; where the system can (Windows), others are denied
/// writing to it while it is open. False (the file closed) when it cannot be so opened.
bool openRegularFile(QFile &file, const QString &path);

/// Starts the device writing `length` bytes from `offset` of the open file `handle`, without
/// waiting; a hint, where the system has none it does nothing.
void startWriteBack(int handle, qint64 offset, qint64 length);

/// Waits until the data written to the open file `handle` is on the device. False when it
/// cannot be; a file system that keeps nothing to sync counts as done. Where the system's own
/// replace of a saved file syncs it (Windows), it does nothing.
bool syncFileData(int handle);

} // namespace zev
