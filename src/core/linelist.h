#pragma once
// The line list: the form of every data file and of an opened text file.

#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace zev {

/// An ordered list of 8-bit text lines, one entry per line of a file.
using LineList = std::vector<std::string>;

/// Walks the lines of a text in place: a line ends at CR, LF or CR LF; the text ends at its first
/// NUL; a last line without a line end is a line; an empty text has no line.
class LineReader
{
public:
    explicit LineReader(std::string_view text);

    /// Sets `line` to the next line (a view into the text) and returns true; false at the end.
    bool next(std::string_view &line);
    /// Number of lines handed out so far.
    int linesRead() const { return m_count; }

private:
    const char *m_pos;
    const char *m_end;
    const char *m_nextCr = nullptr; // cached searches, so a text of one kind of line end stays linear
    const char *m_nextLf = nullptr;
    int m_count = 0;
};

/// The lines of a text (see LineReader).
LineList splitLines(std::string_view text);
/// Every line followed by CR LF, the last one too.
std::string joinLines(const LineList &lines);

/// Loads a file's lines. Throws zev::Error "Cannot open file %s" when it cannot be opened.
LineList loadLineList(const QString &path);
/// Saves the lines atomically. Throws zev::Error "Cannot create file %s" or "Stream write error".
void saveLineList(const LineList &lines, const QString &path);

} // namespace zev
