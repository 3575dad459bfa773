#pragma once
// The special folders of this computer: the XDG user folders of user-dirs.dirs for the desktop
// and the documents (~/Desktop and ~/Documents where the file names none), the user's fonts
// folder, ~/.config/autostart for the start-up programs, and for the favourites ~/Favorites or
// ~/Favourites where such a folder exists (there is no XDG favourites folder; elsewhere the
// favourites have no file-system path).

#include "platform/specialfolders.h"

namespace zev {

class HostSpecialFolders : public SpecialFolders
{
public:
    struct Roots
    {
        QString home;
        QString configHome; ///< XDG_CONFIG_HOME or ~/.config
        QString dataHome;   ///< XDG_DATA_HOME or ~/.local/share
    };
    static Roots defaultRoots();

    explicit HostSpecialFolders(Roots roots = defaultRoots());
    /// Paths come without a trailing "/". With no home folder no folder has a path.
    std::optional<QString> folderPath(SpecialFolder folder) override;

private:
    std::optional<QString> userDir(const char *key, const QString &fallback) const;
    Roots m_roots;
};

/// The value of `key` (such as "XDG_DESKTOP_DIR") in a user-dirs.dirs text: "$HOME/..." with
/// the home folder put in, or an absolute path; quotes removed, backslash escapes resolved.
/// nullopt when the key is missing or its value has another form.
std::optional<QString> parseUserDirsValue(QByteArrayView text, const char *key, const QString &home);

} // namespace zev
