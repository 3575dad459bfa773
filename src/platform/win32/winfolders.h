#pragma once
// The special folders as the Windows shell gives them: the folder's item list from
// SHGetSpecialFolderLocation, its file-system path from SHGetPathFromIDListA, the list freed
// with the shell's allocator.

#include "platform/specialfolders.h"

namespace zev {

class WinSpecialFolders : public SpecialFolders
{
public:
    /// The path as the shell writes it ("\" separators, ANSI code page, at most 259 characters),
    /// without a trailing "\" but for a drive's root; nullopt when the shell has no allocator, no
    /// item list or no file-system path for it.
    std::optional<QString> folderPath(SpecialFolder folder) override;
};

} // namespace zev
