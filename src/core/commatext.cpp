#include "core/commatext.h"

#include <array>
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

void appendField(std::string &out, const std::string &text)
{
    unsigned char found = 0;
    for (const char c : text)
        found |= kClasses[static_cast<unsigned char>(c)];
    if (!found) {
        out += text;
        return;
    }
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
    // at their exact count and each cell string once at its exact size.
    thread_local std::vector<Item> items;
    items.clear();
    const auto cols = static_cast<std::size_t>(grid.colCount());
    const char *p = line.data();
    const char *const end = p + line.size();
    auto skipBlanks = [&] {
        while (p != end && isSeparatorBlank(*p))
            ++p;
    };

    skipBlanks();
    // Items past the column count would be dropped, so reading stops when the row is full.
    while (p != end && items.size() < cols) {
        if (*p == '"') {
            const char *begin = ++p;
            bool doubled = false;
            for (;;) {
                const void *hit = std::memchr(p, '"', static_cast<std::size_t>(end - p));
                if (!hit) { // no closing quote: the rest of the line is the item
                    items.push_back({begin, static_cast<std::size_t>(end - begin), doubled});
                    p = end;
                    break;
                }
                const char *q = static_cast<const char *>(hit);
                if (q + 1 != end && q[1] == '"') {
                    doubled = true;
                    p = q + 2;
                    continue;
                }
                items.push_back({begin, static_cast<std::size_t>(q - begin), doubled});
                p = q + 1;
                break;
            }
        } else {
            const char *begin = p;
            while (p != end && *p != ',' && !isSeparatorBlank(*p))
                ++p;
            items.push_back({begin, static_cast<std::size_t>(p - begin), false});
        }
        skipBlanks();
        if (p != end && *p == ',') {
            ++p;
            skipBlanks();
        }
    }

    std::vector<std::string> cells;
    cells.reserve(items.size());
    for (const Item &item : items)
        cells.push_back(itemText(item));
    grid.setRow(row, std::move(cells));

    if (items.capacity() > 4096) // a very wide row once must not keep its buffer for good
        std::vector<Item>().swap(items);
}

} // namespace zev
