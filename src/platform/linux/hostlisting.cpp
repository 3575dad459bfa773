// The folder listing read directly from the file system, in readdir order.
#include "platform/folderlisting.h"

#include <QFile>

#include <dirent.h>
#include <sys/stat.h>

namespace zev {

namespace {

class HostFolderListing : public FolderListing
{
public:
    QStringList listFiles(const QString &pattern) override
    {
        const FolderPattern parts = splitFolderPattern(pattern);
        QStringList names;
        if (parts.wildcard.isEmpty())
            return names;
        const QByteArray folder = QFile::encodeName(parts.folder.isEmpty() ? QStringLiteral(".") : parts.folder);
        DIR *dir = ::opendir(folder.constData());
        if (!dir)
            return names;
        const int fd = ::dirfd(dir);
        while (const dirent *entry = ::readdir(dir)) {
            if (entry->d_name[0] == '.') // hidden, and the "." and ".." entries
                continue;
            bool regular = entry->d_type == DT_REG;
            if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
                struct stat st;
                regular = ::fstatat(fd, entry->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
            }
            if (!regular)
                continue;
            const QString name = QFile::decodeName(entry->d_name);
            if (matchesDosWildcard(name, parts.wildcard))
                names.append(name);
        }
        ::closedir(dir);
        return names;
    }
};

} // namespace

std::unique_ptr<FolderListing> createHostFolderListing()
{
    return std::make_unique<HostFolderListing>();
}

} // namespace zev
