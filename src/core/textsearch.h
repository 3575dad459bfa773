#pragma once
// The searches of the find dialogs: a search text tested against cell texts and list items, the
// grid's forward scan and the list's scan from a saved position.

#include "core/griddata.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zev {

/// A search text ready to be tested against many texts. With match case off both sides are
/// upper-cased by the code page's rule (core/text8case.h) and then compared byte for byte; the
/// texts searched are upper-cased as they are read, so a test allocates and converts nothing.
/// An empty search text occurs in no text.
///
/// A text that is not valid in the primary code page is shown in the legacy one (core/text8.h),
/// so a search text with characters beyond ASCII is also looked for as the legacy code page
/// writes it, when it can: such a text matches when those bytes occur in it (upper-cased in the
/// legacy code page with match case off) and it is one shown in that code page. Its validity is
/// checked only after such a hit. An ASCII search text is the same bytes in both and is only
/// compared once.
class TextFinder
{
public:
    /// `text` as typed, in the primary code page (UTF-8 bytes).
    TextFinder(std::string_view text, bool matchCase);

    /// The search text as compared: upper-cased when match case is off, else as typed.
    const std::string &text() const { return m_text; }
    bool matchCase() const { return m_matchCase; }
    /// The search text in the legacy code page as compared; empty when it is not looked for so.
    const std::string &legacyText() const { return m_legacy; }

    /// Whether the search text occurs in `haystack`.
    bool foundIn(std::string_view haystack) const
    {
        if (m_text.empty())
            return false;
        if (m_matchCase ? haystack.find(m_text) != std::string_view::npos : foundUpperCased(haystack))
            return true;
        return !m_legacy.empty() && foundLegacyIn(haystack, haystack.data());
    }

    /// The first of the cells [from, to) of a row whose text contains the search text; -1 when
    /// none. The row's cells lie end to end, so with match case off one pass over the row's bytes
    /// skips to the places where a match may start, whatever cell they are in.
    int firstCellIn(const GridData::RowCells &cells, std::size_t from, std::size_t to) const;

private:
    template <bool Legacy>
    int scanCells(const GridData::RowCells &cells, std::size_t from, std::size_t to) const;
    bool foundUpperCased(std::string_view haystack) const;
    // Skips the bytes at which no match can start: end when there is none.
    const char *nextStart(const char *p, const char *end) const
    {
        while (p != end && !m_mayStart[static_cast<unsigned char>(*p)])
            ++p;
        return p;
    }
    // Whether the upper-cased search text occurs in [begin, end); with NoteHigh, sawHigh tells
    // whether a byte from 0x80 on was passed (the legacy bytes cannot occur without one).
    template <bool NoteHigh>
    bool foundFrom(const char *begin, const char *end, bool &sawHigh) const;
    // Whether the legacy bytes occur in `text` from `from` on, and `text` is shown in the legacy
    // code page.
    bool foundLegacyIn(std::string_view text, const char *from) const;

    std::string m_text;
    bool m_matchCase;
    // The next state of a partial match that fails at each length: the search text matched
    // against the upper-cased stream in one pass, however the upper-casing changes lengths.
    std::vector<std::uint32_t> m_fallback;
    // Bytes at which a match can start, of either form of the search text.
    bool m_mayStart[256] = {};

    std::string m_legacy;
    // With match case off: the same for the legacy bytes, each byte a character there.
    std::vector<std::uint32_t> m_legacyFallback;
    bool m_legacyMayStart[256] = {};
    unsigned char m_legacyUpper[256] = {};
};

struct CellPos
{
    int col = 0;
    int row = 0;
    friend bool operator==(const CellPos &, const CellPos &) = default;
};

/// The first cell, in row-major order from (col, row) on without wrap, whose text contains the
/// search text: the rest of row `row` from column `col`, then every later row from column 0.
std::optional<CellPos> findInGrid(const GridData &grid, int col, int row, const TextFinder &finder);

/// Scans the items from index `pos` on for one that contains `text` with match case on (byte for
/// byte, or in the legacy code page for an item shown in it: TextFinder; an empty text occurs in
/// none). Returns its index, with `pos` just after it; -1 when no
/// further item matches, with `pos` at the item count (or where it was, when it was beyond).
int findInList(const std::vector<std::string> &items, std::int32_t &pos, std::string_view text);

/// The same over `count` items read one at a time by `itemAt(i)` (a std::string_view), so that
/// a list kept packed is searched as it is.
template <typename ItemAt>
int findInList(std::int32_t count, ItemAt &&itemAt, std::int32_t &pos, std::string_view text)
{
    const TextFinder finder(text, true);
    if (finder.legacyText().empty()) {
        // The same bytes in every text: a plain byte search.
        while (pos < count) {
            const std::string_view item = itemAt(pos);
            ++pos;
            if (!text.empty() && item.find(text) != std::string_view::npos)
                return pos - 1;
        }
        return -1;
    }
    while (pos < count) {
        const std::string_view item = itemAt(pos);
        ++pos;
        if (finder.foundIn(item))
            return pos - 1;
    }
    return -1;
}

} // namespace zev
