// The folder listing through the system's own file search, so that the pattern is matched and
// the names come in the order the system lists them, as a list box's directory listing does.
#include "platform/folderlisting.h"

#include "platform/win32/winapi.h"

namespace zev {

namespace {

class WinFolderListing : public FolderListing
{
public:
    QStringList listFiles(const QString &pattern) override
    {
        QStringList names;
        if (splitFolderPattern(pattern).wildcard.isEmpty())
            return names;
        const QByteArray search = win32::ansi(pattern);
        WIN32_FIND_DATAA found;
        HANDLE find = FindFirstFileExA(search.constData(), FindExInfoBasic, &found, FindExSearchNameMatch,
                                       nullptr, 0);
        if (find == INVALID_HANDLE_VALUE)
            return names;
        // Ordinary files only: neither folders nor hidden nor system files; read-only and
        // archive files count.
        constexpr DWORD excluded = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
        do {
            if ((found.dwFileAttributes & excluded) == 0) {
                found.cFileName[MAX_PATH - 1] = '\0';
                names.append(win32::fromAnsi(found.cFileName));
            }
        } while (FindNextFileA(find, &found));
        FindClose(find);
        return names;
    }
};

} // namespace

std::unique_ptr<FolderListing> createHostFolderListing()
{
    return std::make_unique<WinFolderListing>();
}

} // namespace zev
