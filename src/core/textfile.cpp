#include "core/textfile.h"

#include "core/error.h"

#include <QFile>
#include <QSaveFile>

#if defined(__linux__)
#include <fcntl.h>
#endif

namespace zev {

namespace {
qint64 g_writeBudget = -1; // bytes left before the injected fault; negative: no fault

[[noreturn]] void throwCannotCreate(const QString &path)
{
    throw Error(QStringLiteral("Cannot create file %1").arg(path));
}

[[noreturn]] void throwWriteError()
{
    throw Error(QStringLiteral("Stream write error"));
}
} // namespace

QByteArray readFileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Cannot open file %1").arg(path));
    // The size taken at opening bounds the read: a file that grows meanwhile, or a device that
    // never ends, cannot make us allocate more than that.
    const qint64 size = file.size();
    QByteArray bytes;
    if (size > 0) {
        bytes.resize(size);
        qint64 got = 0;
        while (got < size) {
            const qint64 n = file.read(bytes.data() + got, size - got);
            if (n < 0)
                throw Error(QStringLiteral("Cannot open file %1").arg(path));
            if (n == 0)
                break; // shrank while we read: keep what is there
            got += n;
        }
        bytes.truncate(got);
    }
    return bytes;
}

AtomicFileWriter::AtomicFileWriter(const QString &path) : m_path(path), m_file(std::make_unique<QSaveFile>(path))
{
    // Writing in place would lose the former file on a failure part-way; refuse that mode.
    m_file->setDirectWriteFallback(false);
    if (!m_file->open(QIODevice::WriteOnly))
        throwCannotCreate(m_path);
}

AtomicFileWriter::~AtomicFileWriter()
{
    if (m_file->isOpen())
        m_file->cancelWriting();
}

void AtomicFileWriter::write(std::string_view bytes)
{
    auto size = static_cast<qint64>(bytes.size());
    bool injected = false;
    if (g_writeBudget >= 0 && size > g_writeBudget) {
        size = g_writeBudget;
        injected = true;
    }
    if (g_writeBudget >= 0)
        g_writeBudget -= size;
    if (size > 0 && m_file->write(bytes.data(), size) != size)
        injected = true;
    if (injected) {
        m_file->cancelWriting();
        throwWriteError();
    }
    startWriteBack(size);
}

// The new version is synced to disk before it replaces the file. Starting the device on each
// large piece as it is written lets that sync overlap the making of the next pieces, so the
// final wait is for the last piece only. A hint: where it is not to be had, the sync does it all.
void AtomicFileWriter::startWriteBack(qint64 size)
{
#if defined(__linux__)
    m_unsynced += size;
    if (m_unsynced < kWriteBackPiece || !m_file->flush())
        return;
    const int fd = m_file->handle();
    if (fd >= 0)
        ::sync_file_range(fd, m_synced, m_unsynced, SYNC_FILE_RANGE_WRITE);
    m_synced += m_unsynced;
    m_unsynced = 0;
#else
    (void)size;
#endif
}

void AtomicFileWriter::commit()
{
    if (m_file->commit())
        return;
    // commit() flushes first; a flush failure is a write error, anything after it a failed replace.
    if (m_file->error() == QFileDevice::WriteError)
        throwWriteError();
    throwCannotCreate(m_path);
}

void writeFileBytes(const QString &path, std::string_view bytes)
{
    AtomicFileWriter writer(path);
    writer.write(bytes);
    writer.commit();
}

void setWriteFailureAfter(qint64 n)
{
    g_writeBudget = n;
}

} // namespace zev
