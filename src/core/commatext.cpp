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

// Room a writer may use past the end of a row's text: a short field is copied 16 bytes at once.
constexpr std::size_t kFieldSlack = 16;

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

// Writes a field that needs quotes, each quote doubled and CR, LF and NUL written as blanks.
char *writeCarefulField(char *out, const char *p, std::size_t n)
{
    *out++ = '"';
    for (std::size_t i = 0; i < n; ++i) {
        const char c = p[i];
        const unsigned char k = kClasses[static_cast<unsigned char>(c)];
        if (k & IsQuote) {
            *out++ = '"';
            *out++ = '"';
        } else {
            *out++ = (k & NotCarried) ? ' ' : c;
        }
    }
    *out++ = '"';
    return out;
}

// Writes one field, looking at its bytes one by one.
char *writeField(char *out, const char *p, std::size_t n)
{
    unsigned char found = 0;
    for (std::size_t i = 0; i < n; ++i)
        found |= kClasses[static_cast<unsigned char>(p[i])];
    if (found & (IsQuote | NotCarried))
        return writeCarefulField(out, p, n);
    if (found)
        *out++ = '"';
    std::memcpy(out, p, n);
    out += n;
    if (found)
        *out++ = '"';
    return out;
}

#if defined(__SSE2__)
// Rows up to this size are classified as a whole.
constexpr std::size_t kWholeRow = 1024;

// True when one of bits [start, start + n) is set; `bits` has a zero word past the last bit.
// A field of up to 64 bytes, nearly every one, is tested without a branch on where it lies.
inline bool anyBit(const std::uint64_t *bits, std::size_t start, std::size_t n)
{
    if (n == 0)
        return false;
    if (n > 64)
        return anyBit(bits, start, 64) || anyBit(bits, start + 64, n - 64);
    const std::size_t w = start >> 6;
    const unsigned shift = static_cast<unsigned>(start & 63);
    // The 64 bits from `start`: the high part shifted in twice so that a shift of 0 adds none.
    const std::uint64_t window = (bits[w] >> shift) | ((bits[w + 1] << 1) << (63 - shift));
    const std::uint64_t mask = (std::uint64_t(2) << (n - 1)) - 1;
    return (window & mask) != 0;
}

inline void copy16(char *out, const char *p)
{
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_loadu_si128(reinterpret_cast<const __m128i *>(p)));
}

// Writes the fields of a row, its whole text classified first, 16 bytes at a time: a bit per
// byte for "needs quotes" and one for "must be changed". Each field is then tested on its bits
// and copied 16 bytes at a time, its quotes written without a branch. Loads stay inside the
// row's text; a text shorter than 16 bytes is classified from a copy.
char *writeShortRow(char *out, const GridData::RowCells &cells, std::size_t count)
{
    std::uint64_t quoted[kWholeRow / 64 + 2] = {};
    std::uint64_t changed[kWholeRow / 64 + 2] = {};
    const char *const first = cells[0].data();
    const std::size_t size = cells.textBytes();
    const char *const last = first + size;
    alignas(16) char shortText[16] = {};
    const auto classify = [&](const char *chunk, std::size_t bit) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(chunk));
        const __m128i quote = _mm_cmpeq_epi8(v, _mm_set1_epi8('"'));
        const __m128i lost = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_setzero_si128()),
                                          _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')),
                                                       _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))));
        const __m128i special = _mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(32)), v),
                                             _mm_or_si128(quote, _mm_cmpeq_epi8(v, _mm_set1_epi8(','))));
        const auto put = [bit](std::uint64_t *bits, unsigned mask) {
            // A chunk's 16 bits may straddle two words.
            const unsigned shift = static_cast<unsigned>(bit & 63);
            bits[bit >> 6] |= std::uint64_t(mask) << shift;
            if (shift > 48)
                bits[(bit >> 6) + 1] |= std::uint64_t(mask) >> (64 - shift);
        };
        put(quoted, static_cast<unsigned>(_mm_movemask_epi8(special)));
        put(changed, static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(quote, lost))));
    };
    if (size < 16) {
        std::memcpy(shortText, first, size);
        classify(shortText, 0);
    } else {
        std::size_t i = 0;
        for (; i + 16 <= size; i += 16)
            classify(first + i, i);
        if (i < size) // the last bytes, as the 16 ending the text; bits set twice do no harm
            classify(last - 16, size - 16);
    }
    for (std::size_t c = 0; c < count; ++c) {
        const std::string_view field = cells[c];
        const char *p = field.data();
        const std::size_t n = field.size();
        const auto start = static_cast<std::size_t>(p - first);
        if (anyBit(changed, start, n)) {
            out = writeCarefulField(out, p, n);
        } else {
            const bool q = anyBit(quoted, start, n);
            *out = '"';
            out += q;
            if (n > 16) {
                for (std::size_t i = 0; i + 16 < n; i += 16)
                    copy16(out + i, p + i);
                copy16(out + n - 16, p + n - 16);
            } else if (last - p >= 16) {
                copy16(out, p);
            } else {
                std::memcpy(out, p, n);
            }
            out += n;
            *out = '"';
            out += q;
        }
        *out++ = ',';
    }
    return out - 1; // no comma after the last field
}
#endif

} // namespace

std::size_t rowCommaTextRoom(const GridData &grid, int row)
{
    const auto cols = static_cast<std::size_t>(grid.colCount());
    const GridData::RowCells cells = grid.storedCells(row);
    // Every byte may be a doubled quote; each field has its two quotes and a comma.
    return 2 * cells.textBytes() + 3 * cells.size() + cols + 2 + kFieldSlack;
}

char *writeRowCommaText(char *out, const GridData &grid, int row)
{
    const auto cols = static_cast<std::size_t>(grid.colCount());
    const GridData::RowCells cells = grid.storedCells(row);
    if (cols == 0)
        return out;
    if (cols == 1 && (cells.size() == 0 || cells[0].empty())) {
        *out++ = '"';
        *out++ = '"';
        return out;
    }
    const std::size_t stored = std::min(cells.size(), cols);
    if (stored != 0) {
#if defined(__SSE2__)
        if (cells.textBytes() <= kWholeRow) {
            out = writeShortRow(out, cells, stored);
        } else
#endif
        {
            for (std::size_t c = 0; c < stored; ++c) {
                const std::string_view text = cells[c];
                out = writeField(out, text.data(), text.size());
                *out++ = ',';
            }
            --out; // no comma after the last stored field
        }
    }
    // Columns past the stored cells are empty: only their separators remain.
    const std::size_t commas = cols - std::max<std::size_t>(stored, 1);
    std::memset(out, ',', commas);
    return out + commas;
}

void appendRowCommaText(std::string &out, const GridData &grid, int row)
{
    const std::size_t size = out.size();
    out.resize(size + rowCommaTextRoom(grid, row));
    char *end = writeRowCommaText(out.data() + size, grid, row);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

namespace {

// ---- reading -------------------------------------------------------------------------------

// Items are scanned eight bytes at a time where the byte order allows it. Each mask below flags
// the bytes of a word that match; borrows can flag false bytes only above a true match, so the
// lowest flag is always exact.
constexpr bool kWordScan = std::endian::native == std::endian::little;
constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kHighs = 0x8080808080808080u;

inline std::uint64_t load8(const char *p)
{
    std::uint64_t x;
    std::memcpy(&x, p, 8);
    return x;
}
// Bytes below n (n <= 128).
inline std::uint64_t bytesBelow(std::uint64_t x, unsigned n)
{
    return (x - kOnes * n) & ~x & kHighs;
}
inline std::uint64_t bytesEqual(std::uint64_t x, unsigned char c)
{
    return bytesBelow(x ^ (kOnes * c), 1);
}
inline std::size_t firstFlagged(std::uint64_t mask)
{
    return static_cast<std::size_t>(std::countr_zero(mask)) / 8;
}

template <bool InText>
class Scanner
{
public:
    Scanner(const char *, const char *end) : m_end(end) {}

    // How a reader sees the bytes: a line given on its own ends at its first NUL and takes CR
    // and LF as blanks; a line read out of a whole text ends at CR or LF too.
    static bool endsLine(char c) { return c == '\0' || (InText && (c == '\r' || c == '\n')); }

    const char *nonBlank(const char *p) const
    {
        while (p != m_end && static_cast<unsigned char>(static_cast<unsigned char>(*p) - 1u) < 32u && !endsLine(*p))
            ++p;
        return p;
    }

    // The end of an unquoted item: its first byte 0..32 or ','.
    const char *itemEnd(const char *p) const
    {
#if defined(__SSE2__)
        for (; m_end - p >= 16; p += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
            const __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(32)), v),
                                              _mm_cmpeq_epi8(v, _mm_set1_epi8(',')));
            if (const int m = _mm_movemask_epi8(hits))
                return p + std::countr_zero(static_cast<unsigned>(m));
        }
#endif
        if constexpr (kWordScan) {
            for (; m_end - p >= 8; p += 8) {
                const std::uint64_t x = load8(p);
                if (const std::uint64_t m = bytesBelow(x, 33) | bytesEqual(x, ','))
                    return p + firstFlagged(m);
            }
        }
        while (p != m_end && static_cast<unsigned char>(*p) > 32 && *p != ',')
            ++p;
        return p;
    }

    // The first '"' or line end inside a quoted item.
    const char *quoteOrStop(const char *p) const
    {
#if defined(__SSE2__)
        for (; m_end - p >= 16; p += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
            __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')), _mm_cmpeq_epi8(v, _mm_setzero_si128()));
            if constexpr (InText)
                hits = _mm_or_si128(hits, _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')),
                                                       _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))));
            if (const int m = _mm_movemask_epi8(hits))
                return p + std::countr_zero(static_cast<unsigned>(m));
        }
#endif
        if constexpr (kWordScan) {
            while (m_end - p >= 8) {
                const std::uint64_t x = load8(p);
                // Codes below 14 take in CR, LF and NUL; the few others are passed over.
                const std::uint64_t m = bytesEqual(x, '"') | (InText ? bytesBelow(x, 14) : bytesBelow(x, 1));
                if (!m) {
                    p += 8;
                    continue;
                }
                const char *hit = p + firstFlagged(m);
                if (*hit == '"' || endsLine(*hit))
                    return hit;
                p = hit + 1;
            }
        }
        while (p != m_end && *p != '"' && !endsLine(*p))
            ++p;
        return p;
    }

    // The line end at or after p.
    const char *stop(const char *p) const
    {
        if constexpr (kWordScan) {
            while (m_end - p >= 8) {
                const std::uint64_t m = bytesBelow(load8(p), 14);
                if (!m) {
                    p += 8;
                    continue;
                }
                const char *hit = p + firstFlagged(m);
                if (endsLine(*hit))
                    return hit;
                p = hit + 1;
            }
        }
        while (p != m_end && !endsLine(*p))
            ++p;
        return p;
    }

private:
    const char *const m_end;
};

// Reads the line at the start of `text` into the row; returns the line's length. Each item is
// copied into the row as it is found, its doubled quotes read as one in passing; an empty item
// becomes the placeholder blank, which keeps its cell filled.
template <bool InText>
std::size_t readRow(GridData &grid, int row, std::string_view text)
{
    const char *p = text.data();
    const char *const end = p + text.size();
    Scanner<InText> scan(p, end);
    if (row < 0 || row >= grid.rowCount())
        return static_cast<std::size_t>(scan.stop(p) - text.data());

    GridData::RowBuilder cells(grid, row);
    const auto limit = static_cast<std::size_t>(grid.colCount());
    p = scan.nonBlank(p);
    while (p != end) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (Scanner<InText>::endsLine(static_cast<char>(c)))
            break;
        // Items past the column count would be dropped, so reading stops when the row is full.
        if (cells.cellCount() == limit) {
            p = scan.stop(p);
            break;
        }
        if (c == ',') { // an empty item
            cells.append(" ");
            cells.endCell();
            p = scan.nonBlank(p + 1);
            continue;
        }
        if (c == '"') {
            const char *const begin = ++p;
            const char *piece = begin;
            for (;;) {
                const char *q = scan.quoteOrStop(p);
                if (q != end && *q == '"' && q + 1 != end && q[1] == '"') { // a doubled quote
                    cells.append(std::string_view(piece, static_cast<std::size_t>(q + 1 - piece)));
                    p = piece = q + 2;
                    continue;
                }
                // The closing quote, or none: then the rest of the line is the item.
                if (q == begin)
                    cells.append(" ");
                else
                    cells.append(std::string_view(piece, static_cast<std::size_t>(q - piece)));
                p = q != end && *q == '"' ? q + 1 : q;
                break;
            }
        } else {
            const char *const begin = p;
            p = scan.itemEnd(p);
            cells.append(std::string_view(begin, static_cast<std::size_t>(p - begin)));
        }
        cells.endCell();
        // Blanks, at most one comma, blanks.
        if (p != end && *p != ',')
            p = scan.nonBlank(p);
        if (p != end && *p == ',')
            p = scan.nonBlank(p + 1);
    }
    cells.commit();
    return static_cast<std::size_t>(p - text.data());
}

} // namespace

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
