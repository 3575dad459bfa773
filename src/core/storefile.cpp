/*
 * Passes loading and saving straight to the line list functions, unchanged.
 */
#include "core/storefile.h"

namespace zev {

LineList loadStoreFile(const QString &path)
{
    return loadLineList(path);
}

void saveStoreFile(const LineList &entries, const QString &path)
{
    saveLineList(entries, path);
}

} // namespace zev
