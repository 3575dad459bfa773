#include "core/textfile.h"

#include "core/error.h"
#include "platform/fileaccess.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <limits>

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

namespace {
// Reads up to `limit` bytes; nullopt on a read failure.
std::optional<QByteArray> readUpTo(QFile &file, qint64 limit)
{
    // The size taken at opening bounds the read: a file that grows meanwhile cannot make us
    // allocate more than that.
    const qint64 size = std::min(file.size(), limit);
    QByteArray bytes;
    if (size > 0) {
        bytes.resize(size);
        qint64 got = 0;
        while (got < size) {
            const qint64 n = file.read(bytes.data() + got, size - got);
            if (n < 0)
                return std::nullopt;
            if (n == 0)
                break; // shrank while we read: keep what is there
            got += n;
        }
        bytes.truncate(got);
    }
    return bytes;
}
} // namespace

QByteArray readFileBytes(const QString &path)
{
    QFile file;
    std::optional<QByteArray> bytes;
    if (openRegularFile(file, path))
        bytes = readUpTo(file, std::numeric_limits<qint64>::max());
    if (!bytes)
        throw Error(QStringLiteral("Cannot open file %1").arg(path));
    return *std::move(bytes);
}

std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes)
{
    QFile file;
    if (!openRegularFile(file, path))
        return std::nullopt;
    return readUpTo(file, maxBytes);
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
    if (injected || m_file->error() != QFileDevice::NoError)
        failWrite();
    startWriteBack(size);
}

void AtomicFileWriter::failWrite()
{
    m_file->cancelWriting();
    throwWriteError();
}

// The new version is synced to disk before it replaces the file. Starting the device on each
// large piece as it is written lets that sync overlap the making of the next pieces, so the
// final wait is for the last piece only. A hint: where it is not to be had, the sync does it all.
void AtomicFileWriter::startWriteBack(qint64 size)
{
    m_unsynced += size;
    if (m_unsynced < kWriteBackPiece)
        return;
    if (!m_file->flush())
        failWrite();
    zev::startWriteBack(m_file->handle(), m_synced, m_unsynced);
    m_synced += m_unsynced;
    m_unsynced = 0;
}

void AtomicFileWriter::commit()
{
    // QSaveFile::commit() flushes its buffer and syncs, but renames over the file even when the
    // flush failed (a full disk, a file-size limit) and ignores a failed sync. So both are done
    // here first, where a failure still leaves the former file in place.
    if (!m_file->flush() || m_file->error() != QFileDevice::NoError)
        failWrite();
    if (!syncFileData(m_file->handle()))
        failWrite();
    if (m_file->commit())
        return;
    throwCannotCreate(m_path);
}

namespace {
// The random part of a save's temporary name: six letters (Qt draws letters only; digits are
// taken too), not all of one kind and not a capitalised word, which is what a person would name
// a copy.
bool isRandomSuffix(QStringView suffix)
{
    if (suffix.size() != 6)
        return false;
    int lower = 0, upper = 0, digits = 0;
    for (const QChar c : suffix) {
        const char16_t u = c.unicode();
        if (u >= 'a' && u <= 'z')
            ++lower;
        else if (u >= 'A' && u <= 'Z')
            ++upper;
        else if (u >= '0' && u <= '9')
            ++digits;
        else
            return false;
    }
    if (lower == 6 || upper == 6 || digits == 6)
        return false;
    const bool capitalisedWord = lower == 5 && suffix.front().isUpper();
    return !capitalisedWord;
}
} // namespace

QStringList removeStaleSaveFiles(const QString &folder, const QStringList &names)
{
    // A save in progress (another instance in the same folder) keeps its file fresh.
    const QDateTime staleBefore = QDateTime::currentDateTime().addSecs(-60);
    QStringList removed;
    const QDir dir(folder);
    for (const QString &name : names) {
        const QFileInfoList found = dir.entryInfoList({name + QStringLiteral(".??????")},
                                                      QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive);
        for (const QFileInfo &info : found) {
            if (info.isSymLink() || !info.isFile() || !isRandomSuffix(QStringView(info.fileName()).sliced(name.size() + 1)))
                continue;
            if (info.lastModified() >= staleBefore)
                continue;
            if (QFile::remove(info.filePath()))
                removed.append(info.fileName());
        }
    }
    return removed;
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
