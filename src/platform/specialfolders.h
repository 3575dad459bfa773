#pragma once
// The five special folders the window lists, and their readers.

#include <QString>

#include <optional>

namespace zev {

/// The special folders by their shell numbers.
enum class SpecialFolder { Desktop = 0, Personal = 5, Favorites = 6, Startup = 7, Fonts = 20 };

class SpecialFolders
{
public:
    virtual ~SpecialFolders();
    /// The folder's file-system path without a trailing separator; nullopt when the folder has
    /// no file-system path on this computer.
    virtual std::optional<QString> folderPath(SpecialFolder folder) = 0;
};

/// The folder readers: `path` gets the folder's path; a folder without a file-system path
/// raises zev::Error "SHGetPathFromIDList failed : invalid pidl" and leaves `path` as it was.
void GetDesktopFolder(SpecialFolders &folders, QString &path);
void GetDocumentsFolder(SpecialFolders &folders, QString &path);
void GetFontsFolder(SpecialFolders &folders, QString &path);
void GetFavoritesFolder(SpecialFolders &folders, QString &path);
void GetStartupFolder(SpecialFolders &folders, QString &path);

} // namespace zev
