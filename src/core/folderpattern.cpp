#include "core/folderpattern.h"

#include <algorithm>

namespace zev {

namespace {

constexpr std::string_view kAllFiles = "*.*";

qsizetype lastFolderEnd(const QString &path)
{
    qsizetype at = path.lastIndexOf(QLatin1Char(kPathSeparator));
#if defined(_WIN32)
    at = std::max(at, path.lastIndexOf(u':'));
#endif
    return at;
}

} // namespace

QString folderPatternOf(const QString &folder)
{
    return folder + QLatin1Char(kPathSeparator) + QLatin1String(kAllFiles);
}

QString fileNameOf(const QString &path)
{
    return path.mid(lastFolderEnd(path) + 1);
}

QString folderPatternOfFile(const QString &path)
{
    return path.left(lastFolderEnd(path) + 1) + QLatin1String(kAllFiles);
}

std::string storedFolderEntry(std::string_view pattern, std::string_view computer)
{
    std::string entry;
    entry.reserve(pattern.size() + 1 + computer.size());
    entry.append(pattern).append(1, ' ').append(computer);
    return entry;
}

std::string patternOfEntry(std::string_view entry)
{
    const std::size_t at = entry.find(kAllFiles);
    const std::size_t p = at == std::string_view::npos ? 0 : at + 1;
    return std::string(entry.substr(0, p + 2));
}

std::string folderOfPattern(std::string_view pattern)
{
    const std::size_t at = pattern.find(kAllFiles);
    if (at == std::string_view::npos || at < 2)
        return {};
    return std::string(pattern.substr(0, at - 1)); // p - 2 characters, p = at + 1
}

std::string itemPath(std::string_view pattern, std::string_view item)
{
    std::string path = folderOfPattern(pattern);
    path.reserve(path.size() + 1 + item.size());
    path.append(1, kPathSeparator).append(item);
    return path;
}

int indexOfEntry(const LineList &entries, std::string_view entry)
{
    const auto it = std::find(entries.begin(), entries.end(), entry);
    return it == entries.end() ? -1 : static_cast<int>(it - entries.begin());
}

void cutBeforeFirstDot(LineList &names)
{
    for (std::string &name : names) {
        const std::size_t dot = name.find('.');
        name.resize(dot == std::string::npos ? 0 : dot);
    }
}

void applyPaintRule(LineList &names)
{
    for (std::string &name : names) {
        if (name == "Paint")
            name = "Paint.net";
    }
}

} // namespace zev
