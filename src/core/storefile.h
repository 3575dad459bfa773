#pragma once
// store.txt: the stored folder entries, one a line, no header and no count.

#include "core/linelist.h"

namespace zev {

/// Loads store.txt: each line one entry, unchanged, an empty line an empty entry; not sorted.
/// Throws zev::Error "Cannot open file %s".
LineList loadStoreFile(const QString &path);
/// Saves the entries to store.txt, each followed by CR LF; no entries give an empty file.
/// Throws zev::Error "Cannot create file %s" or "Stream write error"; the former file then stays.
void saveStoreFile(const LineList &entries, const QString &path);

} // namespace zev
