#include "core/commatext.h"

#include <array>
#include <cstdint>
#include <cstring>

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

void appendField(std::string &out, const std::string &text)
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

// Bytes that end an unquoted item: codes 1..32 and the comma (a NUL has been cut off already).
constexpr std::array<bool, 256> makeEndsUnquoted()
{
    std::array<bool, 256> t{};
    for (int c = 1; c <= 32; ++c)
        t[c] = true;
    t[','] = true;
    return t;
}
constexpr std::array<bool, 256> kEndsUnquoted = makeEndsUnquoted();

inline bool isSeparatorBlank(char c)
{
    // Codes 1..32: the blank and the control characters.
    return static_cast<unsigned char>(static_cast<unsigned char>(c) - 1u) < 32u;
}

struct Item
{
    const char *begin;
    std::size_t size;
    bool hasDoubledQuotes;
};

std::string itemText(const Item &item)
{
    if (item.size == 0)
        return std::string(1, ' '); // the placeholder blank keeps the item's cell filled
    if (!item.hasDoubledQuotes)
        return std::string(item.begin, item.size);
    std::string text;
    text.reserve(item.size);
    const char *p = item.begin;
    const char *end = item.begin + item.size;
    while (p != end) {
        const char c = *p++;
        text += c;
        if (c == '"' && p != end && *p == '"')
            ++p;
    }
    return text;
}

} // namespace

void appendRowCommaText(std::string &out, const GridData &grid, int row)
{
    const int cols = grid.colCount();
    if (cols == 1 && grid.cell(0, row).empty()) {
        out += "\"\"";
        return;
    }
    for (int c = 0; c < cols; ++c) {
        if (c > 0)
            out += ',';
        appendField(out, grid.cell(c, row));
    }
}

std::string rowCommaText(const GridData &grid, int row)
{
    std::string out;
    appendRowCommaText(out, grid, row);
    return out;
}

void setRowCommaText(GridData &grid, int row, std::string_view line)
{
    if (row < 0 || row >= grid.rowCount())
        return;
    if (const void *nul = std::memchr(line.data(), '\0', line.size()))
        line = line.substr(0, static_cast<std::size_t>(static_cast<const char *>(nul) - line.data()));

    // Items are found first as views into the line, so that the row's cells are allocated once
    // at their exact count and each cell string once at its exact size. The first items live on
    // the stack; only a very wide row needs more.
    constexpr std::size_t kLocalItems = 64;
    Item local[kLocalItems];
    std::vector<Item> more;
    std::size_t count = 0;
    auto add = [&](const Item &item) {
        if (count < kLocalItems)
            local[count] = item;
        else
            more.push_back(item);
        ++count;
    };

    const auto cols = static_cast<std::size_t>(grid.colCount());
    const char *p = line.data();
    const char *const end = p + line.size();
    auto skipBlanks = [&] {
        while (p != end && isSeparatorBlank(*p))
            ++p;
    };

    skipBlanks();
    // Items past the column count would be dropped, so reading stops when the row is full.
    while (p != end && count < cols) {
        if (*p == '"') {
            const char *begin = ++p;
            bool doubled = false;
            for (;;) {
                const void *hit = std::memchr(p, '"', static_cast<std::size_t>(end - p));
                if (!hit) { // no closing quote: the rest of the line is the item
                    add({begin, static_cast<std::size_t>(end - begin), doubled});
                    p = end;
                    break;
                }
                const char *q = static_cast<const char *>(hit);
                if (q + 1 != end && q[1] == '"') {
                    doubled = true;
                    p = q + 2;
                    continue;
                }
                add({begin, static_cast<std::size_t>(q - begin), doubled});
                p = q + 1;
                break;
            }
        } else {
            const char *begin = p;
            while (p != end && !kEndsUnquoted[static_cast<unsigned char>(*p)])
                ++p;
            add({begin, static_cast<std::size_t>(p - begin), false});
        }
        skipBlanks();
        if (p != end && *p == ',') {
            ++p;
            skipBlanks();
        }
    }

    std::vector<std::string> cells;
    cells.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Item &item = i < kLocalItems ? local[i] : more[i - kLocalItems];
        if (item.size != 0 && !item.hasDoubledQuotes)
            cells.emplace_back(item.begin, item.size);
        else
            cells.push_back(itemText(item));
    }
    grid.setRow(row, std::move(cells));
}

} // namespace zev
