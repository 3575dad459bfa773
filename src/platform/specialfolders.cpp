/*
 * Reads each special folder's path through one shared helper, which turns a folder without a path
 * into an error. The public functions differ only in the folder they ask for.
 */
#include "platform/specialfolders.h"

#include "core/error.h"

namespace zev {

SpecialFolders::~SpecialFolders() = default;

namespace {

void readFolder(SpecialFolders &folders, SpecialFolder which, QString &path)
{
    const std::optional<QString> found = folders.folderPath(which);
    if (!found)
        throw Error(QStringLiteral("SHGetPathFromIDList failed : invalid pidl"));
    // Assigned only after the check, so the caller's earlier text survives the error.
    path = *found;
}

} // namespace

void GetDesktopFolder(SpecialFolders &folders, QString &path)
{
    readFolder(folders, SpecialFolder::Desktop, path);
}

void GetDocumentsFolder(SpecialFolders &folders, QString &path)
{
    readFolder(folders, SpecialFolder::Personal, path);
}

void GetFontsFolder(SpecialFolders &folders, QString &path)
{
    readFolder(folders, SpecialFolder::Fonts, path);
}

void GetFavoritesFolder(SpecialFolders &folders, QString &path)
{
    readFolder(folders, SpecialFolder::Favorites, path);
}

void GetStartupFolder(SpecialFolders &folders, QString &path)
{
    readFolder(folders, SpecialFolder::Startup, path);
}

} // namespace zev
