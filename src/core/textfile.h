#pragma once
// Whole-file reading and atomic replacing, with the failure messages every data file reports.

#include "platform/fileaccess.h" // openRegularFile, which every reader here opens through

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <string_view>

class QFile;
class QSaveFile;

namespace zev {

/// Reads the whole file in one go, never more than its size at opening.
/// Throws zev::Error "Cannot open file %s" (%s: path as passed) when it cannot be opened, is not
/// a regular file, or cannot be read.
QByteArray readFileBytes(const QString &path);

/// At most `maxBytes` of a regular file; nullopt when openRegularFile refuses it or a read fails.
std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes);

/// Writes a new version of a file beside it and puts it in place only when complete, so a failed
/// save leaves the former file byte for byte.
class AtomicFileWriter
{
public:
    /// Throws zev::Error "Cannot create file %s" when the file cannot be created or replaced.
    explicit AtomicFileWriter(const QString &path);
    /// Discards the new version unless commit() succeeded.
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter &) = delete;
    AtomicFileWriter &operator=(const AtomicFileWriter &) = delete;

    /// Throws zev::Error "Stream write error" when the bytes cannot be written in full.
    void write(std::string_view bytes);
    /// Replaces the file with what was written. Throws "Stream write error" when the data cannot
    /// be flushed or synced to the device, "Cannot create file %s" when the file cannot be
    /// replaced; the former file then stays as it was.
    void commit();

private:
    static constexpr qint64 kWriteBackPiece = 1 << 20;
    void startWriteBack(qint64 size);
    [[noreturn]] void failWrite();

    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
    qint64 m_synced = 0;   // bytes handed to the device so far
    qint64 m_unsynced = 0; // bytes written since
};

/// Removes the new versions that an interrupted save left in `folder` beside the named files.
/// Where the file system has no anonymous temporary files (FAT), a save writes "<name>.XXXXXX"
/// (six random letters) first; a crash before the rename leaves it there. Only
/// regular files of exactly that form, untouched for a minute, are removed; a suffix that reads
/// like a word or a number ("backup", "Backup", "BACKUP", "202612") is not that form. Returns the
/// names removed.
QStringList removeStaleSaveFiles(const QString &folder, const QStringList &names);

/// Writes `bytes` as the whole new content of the file, atomically (see AtomicFileWriter).
void writeFileBytes(const QString &path, std::string_view bytes);

/// Test seam: with n >= 0, every later AtomicFileWriter writes at most n bytes in all and then
/// fails as a short write would; a negative n (the default) turns the fault off.
void setWriteFailureAfter(qint64 n);

} // namespace zev
