#include "core/textsearch.h"

#include "core/text8case.h"

#include <algorithm>

namespace zev {

namespace {

// Prefix function of a pattern (Knuth-Morris-Pratt): for each length matched, the longest
// proper prefix that is also a suffix of it.
std::vector<std::uint32_t> prefixFunction(const std::string &pattern)
{
    const std::size_t m = pattern.size();
    std::vector<std::uint32_t> fallback(m, 0);
    for (std::size_t i = 1, k = 0; i < m; ++i) {
        while (k > 0 && pattern[i] != pattern[k])
            k = fallback[k - 1];
        if (pattern[i] == pattern[k])
            ++k;
        fallback[i] = static_cast<std::uint32_t>(k);
    }
    return fallback;
}

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The typed text as the legacy code page writes it, when it holds characters beyond ASCII and
// every one of them is in that code page; else empty.
std::string legacyForm(std::string_view typed)
{
    if constexpr (kLegacyText8Encoding == kPrimaryText8Encoding) {
        return {};
    } else {
        if (isAscii(typed) || text8EncodingOf(typed) != kPrimaryText8Encoding)
            return {};
        return encodeText8(fromText8(typed, kPrimaryText8Encoding), kLegacyText8Encoding).value_or(std::string());
    }
}

} // namespace

TextFinder::TextFinder(std::string_view text, bool matchCase)
    : m_text(matchCase ? std::string(text) : upperText8(text)), m_matchCase(matchCase)
{
    if (m_text.empty())
        return;
    m_legacy = legacyForm(text);
    if (m_matchCase)
        return;
    m_fallback = prefixFunction(m_text);
    const auto first = static_cast<unsigned char>(m_text[0]);
    for (int b = 0; b < 256; ++b)
        m_mayStart[b] = mayUpperTo(static_cast<unsigned char>(b), first);
    if (m_legacy.empty())
        return;
    // The legacy code page has one byte a character, so its upper-casing is a byte table.
    static_assert(kLegacyText8Encoding == Text8Encoding::Windows1252, "a single-byte legacy code page");
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        unsigned char out[kUpperText8Max];
        std::size_t len = 0;
        upperText8Char(&byte, &byte + 1, out, len, kLegacyText8Encoding);
        m_legacyUpper[b] = out[0];
    }
    m_legacy = upperText8(m_legacy, kLegacyText8Encoding);
    m_legacyFallback = prefixFunction(m_legacy);
    const auto legacyFirst = static_cast<unsigned char>(m_legacy[0]);
    for (int b = 0; b < 256; ++b) {
        m_legacyMayStart[b] = m_legacyUpper[b] == legacyFirst;
        m_mayStart[b] = m_mayStart[b] || m_legacyMayStart[b];
    }
}

bool TextFinder::foundUpperCased(std::string_view haystack) const
{
    bool sawHigh = false;
    return foundFrom<false>(haystack.data(), haystack.data() + haystack.size(), sawHigh);
}

template <bool NoteHigh>
bool TextFinder::foundFrom(const char *begin, const char *stop, [[maybe_unused]] bool &sawHigh) const
{
    const auto *p = reinterpret_cast<const unsigned char *>(begin);
    const auto *end = reinterpret_cast<const unsigned char *>(stop);
    const auto *needle = reinterpret_cast<const unsigned char *>(m_text.data());
    const std::size_t m = m_text.size();
    std::size_t q = 0; // bytes of the search text matched so far
    unsigned char upper[kUpperText8Max];
    while (p < end) {
        if (q == 0) {
            // Outside a partial match only a byte that may start one needs upper-casing; ASCII
            // bytes stand for whole characters, so the skip stays on character boundaries.
            while (!m_mayStart[*p])
                if (++p == end)
                    return false;
        }
        // Skipped bytes are ASCII; every other byte is passed here or within its character.
        if constexpr (NoteHigh)
            sawHigh = sawHigh || *p >= 0x80;
        std::size_t len = 0;
        p += upperText8Char(p, end, upper, len);
        for (std::size_t i = 0; i < len; ++i) {
            const unsigned char b = upper[i];
            while (q > 0 && needle[q] != b)
                q = m_fallback[q - 1];
            if (needle[q] == b && ++q == m)
                return true;
        }
    }
    return false;
}

bool TextFinder::foundLegacyIn(std::string_view text, const char *from) const
{
    const char *stop = text.data() + text.size();
    bool hit = false;
    if (m_matchCase) {
        hit = std::string_view(from, static_cast<std::size_t>(stop - from)).find(m_legacy) != std::string_view::npos;
    } else {
        const auto *p = reinterpret_cast<const unsigned char *>(from);
        const auto *end = reinterpret_cast<const unsigned char *>(stop);
        const auto *needle = reinterpret_cast<const unsigned char *>(m_legacy.data());
        const std::size_t m = m_legacy.size();
        std::size_t q = 0;
        while (p < end && !hit) {
            if (q == 0) {
                while (!m_legacyMayStart[*p])
                    if (++p == end)
                        return false;
            }
            const unsigned char b = m_legacyUpper[*p++];
            while (q > 0 && needle[q] != b)
                q = m_legacyFallback[q - 1];
            if (needle[q] == b && ++q == m)
                hit = true;
        }
    }
    // Bytes that are valid in the primary code page are shown in it, not as these characters.
    return hit && text8EncodingOf(text) == kLegacyText8Encoding;
}

int TextFinder::firstCellIn(const GridData::RowCells &cells, std::size_t from, std::size_t to) const
{
    return m_legacy.empty() ? scanCells<false>(cells, from, to) : scanCells<true>(cells, from, to);
}

template <bool Legacy>
int TextFinder::scanCells(const GridData::RowCells &cells, std::size_t from, std::size_t to) const
{
    if (m_text.empty() || from >= to)
        return -1;
    if (m_matchCase) {
        for (std::size_t c = from; c < to; ++c) {
            if (cells[c].find(m_text) != std::string_view::npos)
                return static_cast<int>(c);
            if constexpr (Legacy)
                if (foundLegacyIn(cells[c], cells[c].data()))
                    return static_cast<int>(c);
        }
        return -1;
    }
    const std::string_view last = cells[to - 1];
    const char *rowEnd = last.data() + last.size();
    const char *p = cells[from].data();
    std::size_t c = from;
    // A skipped byte is ASCII, a whole character that does not upper-case to the first byte
    // of the search text (in either code page), so no match starts before p; a match never
    // crosses a cell's end.
    while ((p = nextStart(p, rowEnd)) != rowEnd) {
        while (cells[c].data() + cells[c].size() <= p)
            ++c;
        const char *cellEnd = cells[c].data() + cells[c].size();
        bool sawHigh = false;
        if (foundFrom<Legacy>(p, cellEnd, sawHigh))
            return static_cast<int>(c);
        // The legacy bytes hold a byte from 0x80 on, and upper-casing keeps ASCII ASCII: the
        // rest of a cell that has none cannot hold them.
        if constexpr (Legacy)
            if (sawHigh && foundLegacyIn(cells[c], p))
                return static_cast<int>(c);
        p = cellEnd;
    }
    return -1;
}

std::optional<CellPos> findInGrid(const GridData &grid, int col, int row, const TextFinder &finder)
{
    if (finder.text().empty())
        return std::nullopt; // it occurs in no text: the scan would end without a match
    const int cols = grid.colCount();
    const int rows = grid.rowCount();
    for (row = std::max(row, 0); row < rows; ++row, col = 0) {
        // Columns past a row's stored cells are empty and hold no text to find.
        const GridData::RowCells cells = grid.storedCells(row);
        const std::size_t n = std::min<std::size_t>(cells.size(), static_cast<std::size_t>(std::max(cols, 0)));
        const int c = finder.firstCellIn(cells, static_cast<std::size_t>(std::max(col, 0)), n);
        if (c >= 0)
            return CellPos{c, row};
    }
    return std::nullopt;
}

int findInList(const std::vector<std::string> &items, std::int32_t &pos, std::string_view text)
{
    const auto count = static_cast<std::int32_t>(std::min<std::size_t>(items.size(), INT32_MAX));
    return findInList(count, [&items](std::int32_t i) { return std::string_view(items[static_cast<std::size_t>(i)]); },
                      pos, text);
}

} // namespace zev
