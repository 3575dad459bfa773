#pragma once
// Folder patterns ("folder/*.*"), stored folder entries ("pattern computer"), the paths built
// from them, and the rules for the names a folder list shows. Patterns and entries are 8-bit
// text; a character is a byte.

#include "core/linelist.h"

#include <QString>

#include <string>
#include <string_view>

namespace zev {

/// The host's path separator: "/" here, "\" on Windows.
#if defined(_WIN32)
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

/// The pattern of every file of a folder: the folder + separator + "*.*".
QString folderPatternOf(const QString &folder);
/// The name of a file without its folder: the text after the last separator (on Windows also
/// after the last ":").
QString fileNameOf(const QString &path);
/// The pattern of a file's folder: the path up to and including its last separator (or ":" on
/// Windows), then "*.*". "/x.txt" gives "/*.*"; a path without a folder gives "*.*".
QString folderPatternOfFile(const QString &path);

/// A stored folder entry: the pattern, one blank, the computer's name (which may be empty).
std::string storedFolderEntry(std::string_view pattern, std::string_view computer);
/// The pattern a stored entry gives back: its first p + 2 characters, p being the 1-based place
/// of its first "*.*" (0 when there is none, so that an entry without one gives its first two).
std::string patternOfEntry(std::string_view entry);
/// The folder of a pattern: its first p - 2 characters, p being the 1-based place of its first
/// "*.*" (the text before the separator and "*.*" that patterns end with); empty where there is
/// no "*.*" or it begins at place 1 or 2.
std::string folderOfPattern(std::string_view pattern);
/// The file a list item names under a pattern: the pattern's folder + separator + the item.
std::string itemPath(std::string_view pattern, std::string_view item);
/// The index of the first entry equal to `entry` byte for byte (case counts), or -1.
int indexOfEntry(const LineList &entries, std::string_view entry);

/// Cuts every name before its first "." in its place; a name without one, or beginning with one,
/// becomes empty. No name is removed.
void cutBeforeFirstDot(LineList &names);
/// Every name that is exactly "Paint" (case counts) becomes "Paint.net".
void applyPaintRule(LineList &names);

} // namespace zev
