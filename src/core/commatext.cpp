#include "core/commatext.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zev {

namespace {

// Per byte: what a writer must do about it.
enum : unsigned char { Plain = 0, NeedsQuotes = 1, IsQuote = 2, NotCarried = 4 };

constexpr std::array<unsigned char, 256> makeClasses()
{
    std::array<unsigned char, 256> t{};
    for (int c = 1; c <= 32; ++c)
        t[c] = NeedsQuotes;
    t[0] = NeedsQuotes | NotCarried;
    t['\r'] = NeedsQuotes | NotCarried;
    t['\n'] = NeedsQuotes | NotCarried;
    t['"'] = NeedsQuotes | IsQuote;
    t[','] = NeedsQuotes;
    return t;
}
constexpr std::array<unsigned char, 256> kClasses = makeClasses();

// True when the text holds a byte 0..32, a '"' or a ','; eight bytes at a time, since most
// cells need no quotes and this scan runs over every byte the writer writes.
bool needsQuotes(const char *p, std::size_t n)
{
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t highs = 0x8080808080808080u;
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t x;
        std::memcpy(&x, p, 8);
        const std::uint64_t below33 = (x - ones * 33) & ~x & highs;
        const std::uint64_t q = x ^ (ones * '"');
        const std::uint64_t c = x ^ (ones * ',');
        if (below33 | ((q - ones) & ~q & highs) | ((c - ones) & ~c & highs))
            return true;
    }
    for (; n > 0; ++p, --n)
        if (kClasses[static_cast<unsigned char>(*p)])
            return true;
    return false;
}

void appendField(std::string &out, std::string_view text)
{
    if (!needsQuotes(text.data(), text.size())) {
        out += text;
        return;
    }
    unsigned char found = 0;
    for (const char c : text)
        found |= kClasses[static_cast<unsigned char>(c)];
    out += '"';
    if (!(found & (IsQuote | NotCarried))) {
        out += text;
    } else {
        for (const char c : text) {
            const unsigned char k = kClasses[static_cast<unsigned char>(c)];
            if (k & IsQuote)
                out += "\"\"";
            else if (k & NotCarried)
                out += ' ';
            else
                out += c;
        }
    }
    out += '"';
}

// ---- reading -------------------------------------------------------------------------------

// The reader looks at a line through windows of 64 bytes, each turned into bit masks of the
// bytes that matter (bit i for byte i), so that finding the end of an item, of a run of blanks
// or of the line is a bit search rather than a loop over bytes whose exit the processor cannot
// predict. Past the end of the text a window reads NUL bytes, which end every search there.
template <bool InText>
class Scanner
{
public:
    Scanner(const char *begin, const char *end) : m_end(end) { load(begin); }

    // The first byte at or after p that ends an unquoted item: 0..32 or ','.
    const char *itemEnd(const char *p) { return find(p, &Scanner::m_itemEnd); }
    // The first byte at or after p that is no blank (a line end is none).
    const char *nonBlank(const char *p) { return find(p, &Scanner::m_nonBlank); }
    // The first '"' or line end at or after p.
    const char *quoteOrStop(const char *p) { return find(p, &Scanner::m_quoteOrStop); }
    // The line end at or after p.
    const char *stop(const char *p) { return find(p, &Scanner::m_stop); }

private:
    static constexpr std::size_t kWindow = 64;

    // How a reader sees the bytes: a line given on its own ends at its first NUL and takes CR
    // and LF as blanks; a line read out of a whole text ends at CR or LF too.
    static constexpr bool endsLine(unsigned char c) { return c == 0 || (InText && (c == '\r' || c == '\n')); }

    const char *find(const char *p, std::uint64_t Scanner::*mask)
    {
        for (;;) {
            const auto offset = static_cast<std::size_t>(p - m_base);
            if (offset >= kWindow) {
                load(p);
                continue;
            }
            const std::uint64_t hits = (this->*mask) >> offset;
            if (hits != 0)
                return p + std::countr_zero(hits);
            p = m_base + kWindow;
        }
    }

    void load(const char *base)
    {
        m_base = base;
        const char *bytes = base;
        char padded[kWindow];
        if (m_end - base < static_cast<std::ptrdiff_t>(kWindow)) {
            const auto n = static_cast<std::size_t>(m_end - base);
            std::memcpy(padded, base, n);
            std::memset(padded + n, 0, kWindow - n);
            bytes = padded;
        }
        std::uint64_t le32 = 0, comma = 0, quote = 0, stops = 0;
#if defined(__SSE2__)
        for (std::size_t i = 0; i < kWindow; i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + i));
            const auto bits = [](__m128i m) {
                return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(m)));
            };
            __m128i ends = _mm_cmpeq_epi8(v, _mm_setzero_si128());
            if constexpr (InText)
                ends = _mm_or_si128(ends, _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')),
                                                       _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))));
            le32 |= bits(_mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(32)), v)) << i;
            comma |= bits(_mm_cmpeq_epi8(v, _mm_set1_epi8(','))) << i;
            quote |= bits(_mm_cmpeq_epi8(v, _mm_set1_epi8('"'))) << i;
            stops |= bits(ends) << i;
        }
#else
        for (std::size_t i = 0; i < kWindow; ++i) {
            const auto c = static_cast<unsigned char>(bytes[i]);
            le32 |= std::uint64_t(c <= 32) << i;
            comma |= std::uint64_t(c == ',') << i;
            quote |= std::uint64_t(c == '"') << i;
            stops |= std::uint64_t(endsLine(c)) << i;
        }
#endif
        m_itemEnd = le32 | comma;
        m_nonBlank = ~(le32 & ~stops);
        m_quoteOrStop = quote | stops;
        m_stop = stops;
    }

    const char *m_base = nullptr;
    const char *const m_end;
    std::uint64_t m_itemEnd = 0;
    std::uint64_t m_nonBlank = 0;
    std::uint64_t m_quoteOrStop = 0;
    std::uint64_t m_stop = 0;
};


struct Item
{
    const char *begin;
    std::size_t size;
    std::size_t doubledQuotes; // pairs "" inside, each read as one quote
};

// The item's cell text: its bytes with each doubled quote read as one, or the placeholder blank
// for an empty item, which keeps the item's cell filled.
void appendItem(GridData::RowBuilder &row, const Item &item)
{
    if (item.size == 0) {
        row.append(" ");
        return;
    }
    std::string_view rest(item.begin, item.size);
    if (item.doubledQuotes != 0) {
        for (;;) {
            const std::size_t q = rest.find('"');
            if (q == std::string_view::npos)
                break;
            row.append(rest.substr(0, q + 1));
            rest.remove_prefix(q + 2); // inside a quoted item every quote is one of a pair
        }
    }
    row.append(rest);
}

// The items of one line as views into it. The first ones live on the stack; only a very wide
// row needs more.
class Items
{
public:
    void add(const char *begin, std::size_t size, std::size_t doubledQuotes)
    {
        if (m_count < kLocal) {
            Item &item = m_local[m_count];
            item.begin = begin;
            item.size = size;
            item.doubledQuotes = doubledQuotes;
        } else {
            m_more.push_back({begin, size, doubledQuotes});
        }
        ++m_count;
    }
    std::size_t size() const { return m_count; }
    const Item &operator[](std::size_t i) const { return i < kLocal ? m_local[i] : m_more[i - kLocal]; }

private:
    static constexpr std::size_t kLocal = 64;
    Item m_local[kLocal];
    std::vector<Item> m_more;
    std::size_t m_count = 0;
};

// Reads the items of the line starting at p, at most `limit` of them (items past the column
// count would be dropped, so reading stops when the row is full); returns where the line ends.
template <bool InText>
const char *readItems(const char *p, const char *const end, std::size_t limit, Items &items)
{
    Scanner<InText> scan(p, end);
    p = scan.nonBlank(p);
    // The scanner stops at `end` at the latest; NUL, and CR and LF in a text, end the line.
    auto atLineEnd = [&] { return p == end || *p == '\0' || (InText && (*p == '\r' || *p == '\n')); };
    while (!atLineEnd()) {
        if (items.size() == limit)
            return scan.stop(p);
        if (*p == '"') {
            const char *begin = ++p;
            std::size_t doubled = 0;
            for (;;) {
                const char *q = scan.quoteOrStop(p);
                if (q == end || *q != '"') { // no closing quote: the rest of the line is the item
                    items.add(begin, static_cast<std::size_t>(q - begin), doubled);
                    p = q;
                    break;
                }
                if (q + 1 != end && q[1] == '"') {
                    ++doubled;
                    p = q + 2;
                    continue;
                }
                items.add(begin, static_cast<std::size_t>(q - begin), doubled);
                p = q + 1;
                break;
            }
        } else {
            const char *begin = p;
            p = scan.itemEnd(p);
            items.add(begin, static_cast<std::size_t>(p - begin), 0);
        }
        p = scan.nonBlank(p);
        if (p != end && *p == ',')
            p = scan.nonBlank(p + 1);
    }
    return p;
}

// Reads the line at the start of `text` into the row; returns the line's length.
template <bool InText>
std::size_t readRow(GridData &grid, int row, std::string_view text)
{
    const char *const begin = text.data();
    const char *const end = begin + text.size();
    if (row < 0 || row >= grid.rowCount())
        return static_cast<std::size_t>(Scanner<InText>(begin, end).stop(begin) - begin);

    // All items are found before the row is built, so that its block is allocated once, at its
    // exact cell count and text size.
    Items items;
    const char *stop = readItems<InText>(begin, end, static_cast<std::size_t>(grid.colCount()), items);
    std::size_t textBytes = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item &item = items[i];
        textBytes += item.size == 0 ? 1 : item.size - item.doubledQuotes;
    }
    GridData::RowBuilder cells(grid, row, items.size(), textBytes);
    for (std::size_t i = 0; i < items.size(); ++i) {
        appendItem(cells, items[i]);
        cells.endCell();
    }
    cells.commit();
    return static_cast<std::size_t>(stop - begin);
}

} // namespace

void appendRowCommaText(std::string &out, const GridData &grid, int row)
{
    const int cols = grid.colCount();
    const GridData::RowCells cells = grid.storedCells(row);
    if (cols == 1 && (cells.size() == 0 || cells[0].empty())) {
        out += "\"\"";
        return;
    }
    const std::size_t stored = std::min(cells.size(), static_cast<std::size_t>(cols));
    for (std::size_t c = 0; c < stored; ++c) {
        if (c > 0)
            out += ',';
        appendField(out, cells[c]);
    }
    // Columns past the stored cells are empty: only their separators remain.
    if (static_cast<std::size_t>(cols) > stored)
        out.append(static_cast<std::size_t>(cols) - std::max<std::size_t>(stored, 1), ',');
}

std::string rowCommaText(const GridData &grid, int row)
{
    std::string out;
    appendRowCommaText(out, grid, row);
    return out;
}

void setRowCommaText(GridData &grid, int row, std::string_view line)
{
    readRow<false>(grid, row, line);
}

std::size_t readRowLine(GridData &grid, int row, std::string_view text)
{
    return readRow<true>(grid, row, text);
}

} // namespace zev
