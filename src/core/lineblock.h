#pragma once
// Lines packed in one block: their bytes one after another, and where each ends. A million lines
// of an opened file take their own bytes and eight more each, not a string object and a heap
// block each.

#include "core/linelist.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace zev {

class LineBlock
{
public:
    int size() const { return static_cast<int>(m_ends.size()); }
    bool empty() const { return m_ends.empty(); }
    /// Line i; i must be the index of a line.
    std::string_view line(int i) const
    {
        const std::size_t begin = i == 0 ? 0 : m_ends[static_cast<std::size_t>(i) - 1];
        return std::string_view(m_text).substr(begin, m_ends[static_cast<std::size_t>(i)] - begin);
    }

    /// Adds bytes to the line being built.
    void appendBytes(const char *from, const char *to) { m_text.append(from, to); }
    /// Ends the line being built (an empty one when no bytes were added since the last end).
    void endLine() { m_ends.push_back(m_text.size()); }
    /// Whether bytes were added since the last line end.
    bool lineOpen() const { return m_text.size() != (m_ends.empty() ? 0 : m_ends.back()); }
    void reserveBytes(std::size_t n) { m_text.reserve(n); }

    LineList toList() const;

private:
    std::string m_text;
    std::vector<std::size_t> m_ends;
};

/// Loads any file the user names as lines, reading it in pieces into one block, so that memory
/// holds the lines and never a second copy of the file; `pieceSize` is for tests. Lines are cut
/// as LineReader cuts a text. Throws zev::Error "Cannot open file %s" when the file cannot be
/// opened, is not a regular file (a folder, a FIFO, a device) or cannot be read, and "Out of
/// memory" when its lines do not fit; nothing is returned then.
LineBlock loadTextFileLines(const QString &path, qsizetype pieceSize = 1 << 20);

} // namespace zev
