#pragma once
// The listing of a folder pattern ("folder/NAME-PATTERN") into the file list.

#include <QString>
#include <QStringList>

#include <memory>

namespace zev {

class FolderListing
{
public:
    virtual ~FolderListing();
    /// The names (without folder) of the ordinary files of the pattern's folder that match the
    /// pattern's last part, in the order the system lists the folder. Ordinary files are regular
    /// files and symbolic links to regular files whose names do not begin with "." (hidden);
    /// read-only files count. Folders, links to folders, broken links, devices, pipes and
    /// sockets are not listed. A folder that is missing or cannot be read gives no names.
    virtual QStringList listFiles(const QString &pattern) = 0;
};

/// The host's listing of the file system.
std::unique_ptr<FolderListing> createHostFolderListing();

struct FolderPattern
{
    QString folder;   ///< "" for a pattern without a folder (the current folder)
    QString wildcard; ///< the part after the last separator
};

/// Splits at the last "/" (on Windows also "\", or the ":" of a drive). "/x" gives the folder
/// "/", and on Windows "C:\x" the folder "C:\" and "C:x" the folder "C:".
FolderPattern splitFolderPattern(const QString &pattern);

/// Whether a file name matches a DOS-style wildcard, ignoring case as Windows does: "*" matches
/// any run of characters, "?" exactly one. As on Windows, a wildcard ending in ".*" also matches
/// the names that its part before ".*" matches ("*.*" matches every name, "a.*" matches "a",
/// "*.txt.*" matches "x.txt"), and one ending in a single "." matches only names without a dot
/// ("*." matches "README", not "a.txt"). The empty wildcard matches nothing.
bool matchesDosWildcard(QStringView name, QStringView wildcard);

} // namespace zev
