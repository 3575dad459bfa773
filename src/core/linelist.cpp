#include "core/linelist.h"

#include "core/textfile.h"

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

void saveLineList(const LineList &lines, const QString &path)
{
    writeFileBytes(path, joinLines(lines));
}

} // namespace zev
