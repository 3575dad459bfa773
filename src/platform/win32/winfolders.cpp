#include "platform/win32/winfolders.h"

#include "platform/win32/winapi.h"

#include <shlobj.h>

namespace zev {

std::optional<QString> WinSpecialFolders::folderPath(SpecialFolder folder)
{
    IMalloc *malloc = nullptr;
    if (SHGetMalloc(&malloc) != S_OK || !malloc)
        return std::nullopt;
    // The success of the call is told by the item list it gives, not by its result code.
    LPITEMIDLIST items = nullptr;
    (void)SHGetSpecialFolderLocation(win32::ownerWindow(), int(folder), &items);
    std::optional<QString> path;
    if (items) {
        char buffer[MAX_PATH] = {};
        if (SHGetPathFromIDListA(items, buffer)) {
            buffer[MAX_PATH - 1] = '\0';
            int length = lstrlenA(buffer);
            // Callers add "\*.*" themselves; only a drive's root keeps its separator.
            if (length > 3 && buffer[length - 1] == '\\')
                --length;
            path = win32::fromAnsi(buffer, length);
        }
        malloc->Free(items);
    }
    malloc->Release();
    return path;
}

} // namespace zev
