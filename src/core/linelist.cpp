#include "core/linelist.h"

#include "core/error.h"
#include "core/lineblock.h"
#include "core/textfile.h"

#include <QFile>

#include <algorithm>
#include <cstring>

namespace zev {

namespace {
const char *findByte(const char *from, const char *end, char c)
{
    const void *hit = std::memchr(from, c, static_cast<std::size_t>(end - from));
    return hit ? static_cast<const char *>(hit) : end;
}
} // namespace

LineReader::LineReader(std::string_view text) : m_pos(text.data()), m_end(text.data() + text.size())
{
    if (text.empty()) {
        m_pos = m_end = nullptr;
        return;
    }
    m_end = findByte(m_pos, m_end, '\0');
    m_nextCr = findByte(m_pos, m_end, '\r');
    m_nextLf = findByte(m_pos, m_end, '\n');
}

bool LineReader::next(std::string_view &line)
{
    if (m_pos == m_end)
        return false;
    if (m_nextCr < m_pos)
        m_nextCr = findByte(m_pos, m_end, '\r');
    if (m_nextLf < m_pos)
        m_nextLf = findByte(m_pos, m_end, '\n');
    const char *stop = m_nextCr < m_nextLf ? m_nextCr : m_nextLf;
    line = std::string_view(m_pos, static_cast<std::size_t>(stop - m_pos));
    m_pos = stop;
    if (m_pos != m_end) {
        if (*m_pos == '\r' && m_pos + 1 != m_end && m_pos[1] == '\n')
            ++m_pos;
        ++m_pos;
    }
    ++m_count;
    return true;
}

LineList splitLines(std::string_view text)
{
    LineList lines;
    LineReader reader(text);
    std::string_view line;
    while (reader.next(line))
        lines.emplace_back(line);
    return lines;
}

std::string joinLines(const LineList &lines)
{
    std::size_t size = 0;
    for (const std::string &line : lines)
        size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string &line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

LineList loadLineList(const QString &path)
{
    const QByteArray bytes = readFileBytes(path);
    return splitLines(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

namespace {

// Cuts a text given in pieces into lines by the same rules as LineReader: a line end that falls
// on a piece boundary (CR | LF) and a line that spans pieces come out as in one text.
class PieceLines
{
public:
    explicit PieceLines(LineBlock &out) : m_out(out) {}

    /// False once the text has ended at a NUL: nothing further counts.
    bool feed(const char *p, std::size_t n)
    {
        const char *end = findByte(p, p + n, '\0');
        const bool ended = end != p + n;
        if (m_skipLf && p != end) {
            m_skipLf = false;
            if (*p == '\n')
                ++p;
        }
        const char *nextCr = findByte(p, end, '\r');
        const char *nextLf = findByte(p, end, '\n');
        while (p != end) {
            if (nextCr < p)
                nextCr = findByte(p, end, '\r');
            if (nextLf < p)
                nextLf = findByte(p, end, '\n');
            const char *stop = nextCr < nextLf ? nextCr : nextLf;
            m_out.appendBytes(p, stop);
            if (stop == end)
                break;
            m_out.endLine();
            if (*stop == '\r') {
                if (stop + 1 == end)
                    m_skipLf = !ended; // the LF of a CR LF may open the next piece
                else if (stop[1] == '\n')
                    ++stop;
            }
            p = stop + 1;
        }
        return !ended;
    }

    /// A last line without a line end is a line too.
    void finish()
    {
        if (m_out.lineOpen())
            m_out.endLine();
    }

private:
    LineBlock &m_out;
    bool m_skipLf = false;
};

} // namespace

LineBlock loadTextFileLines(const QString &path, qsizetype pieceSize)
{
    QFile file;
    if (!openRegularFile(file, path))
        throw Error(QStringLiteral("Cannot open file %1").arg(path));
    LineBlock lines;
    try {
        // The lines' bytes never exceed the file's: one allocation, no doubling on the way.
        lines.reserveBytes(static_cast<std::size_t>(std::max<qint64>(file.size(), 0)));
        PieceLines cutter(lines);
        std::string piece(static_cast<std::size_t>(std::max<qsizetype>(pieceSize, 1)), '\0');
        for (;;) {
            const qint64 n = file.read(piece.data(), static_cast<qint64>(piece.size()));
            if (n < 0)
                throw Error(QStringLiteral("Cannot open file %1").arg(path));
            if (n == 0 || !cutter.feed(piece.data(), static_cast<std::size_t>(n)))
                break;
        }
        cutter.finish();
    } catch (const std::bad_alloc &) {
        throw Error(QStringLiteral("Out of memory"));
    }
    return lines;
}

void saveLineList(const LineList &lines, const QString &path)
{
    writeFileBytes(path, joinLines(lines));
}

} // namespace zev
