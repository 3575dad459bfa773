#pragma once
// The special folders of this computer, as QStandardPaths finds them: the desktop and the
// documents folders (the XDG user folders), the user's own fonts folder, the autostart folder
// of the user's configuration for the start-up programs, and for the favourites ~/Favorites or
// ~/Favourites where such a folder exists (there is no XDG favourites folder; elsewhere the
// favourites have no file-system path).

#include "platform/specialfolders.h"

namespace zev {

class HostSpecialFolders : public SpecialFolders
{
public:
    /// Paths come without a trailing "/"; the environment (HOME, XDG_CONFIG_HOME, XDG_DATA_HOME
    /// and the user-dirs.dirs file) is read at every call.
    std::optional<QString> folderPath(SpecialFolder folder) override;
};

} // namespace zev
