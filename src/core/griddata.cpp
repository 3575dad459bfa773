#include "core/griddata.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <new>
#include <stdexcept>

namespace zev {

namespace {

// Block layout, in 32-bit words: [0] cell count, [1] block size in words, [2 .. 2 + count) each
// cell's end offset into the text, then the text bytes.
constexpr std::size_t kHeaderWords = 2;

std::size_t wordsFor(std::size_t cells, std::size_t textBytes)
{
    return kHeaderWords + cells + (textBytes + 3) / 4;
}

// Rounds a block up to what the allocator hands out for it anyway (16-byte steps less its
// 8-byte header with glibc), so the rounding costs no memory and leaves a little room to edit.
std::size_t roundWords(std::size_t words)
{
    const std::size_t bytes = words * 4;
    const std::size_t usable = std::max<std::size_t>(((bytes + 8 + 15) & ~std::size_t(15)) - 8, 24);
    return usable / 4;
}

detail::RowBlock allocateWords(std::size_t words)
{
    // Offsets and the block size are 32-bit; a row beyond that cannot be represented.
    if (words > std::numeric_limits<std::uint32_t>::max() / 4)
        throw std::length_error("grid row too long");
    void *bytes = std::malloc(words * 4); // left uninitialised
    if (!bytes)
        throw std::bad_alloc();
    return detail::RowBlock(static_cast<std::uint32_t *>(bytes));
}

char *textOf(std::uint32_t *block, std::size_t cells)
{
    return reinterpret_cast<char *>(block + kHeaderWords + cells);
}

// The words a stored block actually uses.
std::size_t usedWords(const std::uint32_t *block)
{
    const std::uint32_t count = block[0];
    return wordsFor(count, count == 0 ? 0 : block[kHeaderWords + count - 1]);
}

// A copy of the block at its used size.
detail::RowBlock copyBlock(const std::uint32_t *block)
{
    const std::size_t used = usedWords(block);
    const std::size_t words = roundWords(used);
    auto copy = allocateWords(words);
    std::memcpy(copy.get(), block, used * 4);
    copy[1] = static_cast<std::uint32_t>(words);
    return copy;
}

} // namespace

// ---- rows ----------------------------------------------------------------------------------

void GridData::Row::truncate(std::uint32_t count)
{
    if (count == 0) {
        m_block.reset();
        return;
    }
    std::uint32_t *b = m_block.get();
    const std::uint32_t was = b[0];
    if (count >= was)
        return;
    const std::uint32_t textBytes = b[kHeaderWords + count - 1];
    std::memmove(textOf(b, count), textOf(b, was), textBytes);
    b[0] = count;
}

void GridData::Row::fit()
{
    if (!m_block)
        return;
    if (roundWords(usedWords(m_block.get())) * 2 <= capacityWords())
        m_block = copyBlock(m_block.get());
}

// ---- row builder ---------------------------------------------------------------------------

namespace {
// A scratch block beyond this is given back after the row, so one huge row does not keep its
// size for the life of the grid.
constexpr std::size_t kKeptScratchWords = 1 << 14;
} // namespace

void GridData::RowBuilder::reserve(std::size_t cells, std::size_t textBytes)
{
    const std::size_t words = wordsFor(cells, textBytes);
    if (m_grid.m_scratchWords < words) {
        const std::size_t rounded = roundWords(words);
        m_grid.m_scratch = allocateWords(rounded);
        m_grid.m_scratchWords = rounded;
    }
    m_block = m_grid.m_scratch.get();
    m_cellRoom = static_cast<std::uint32_t>(cells);
    m_text = textOf(m_block, cells);
    m_textRoom = (m_grid.m_scratchWords - kHeaderWords - cells) * 4;
}

void GridData::RowBuilder::grow(std::size_t moreCells, std::size_t moreBytes)
{
    std::size_t cells = m_cellRoom;
    if (m_count + moreCells > cells)
        cells = std::min<std::size_t>(std::max<std::size_t>(cells * 2, m_count + moreCells), m_limit);
    std::size_t textBytes = m_textRoom;
    if (m_textSize + moreBytes > textBytes)
        textBytes = std::max(m_textSize + moreBytes, textBytes * 2);
    if (textBytes > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("grid row too long");

    const std::size_t words = roundWords(wordsFor(cells, textBytes));
    auto bigger = allocateWords(words);
    std::memcpy(bigger.get() + kHeaderWords, m_block + kHeaderWords, m_count * 4);
    std::memcpy(textOf(bigger.get(), cells), m_text, m_textSize);
    m_grid.m_scratch = std::move(bigger);
    m_grid.m_scratchWords = words;
    m_block = m_grid.m_scratch.get();
    m_cellRoom = static_cast<std::uint32_t>(cells);
    m_text = textOf(m_block, cells);
    m_textRoom = (words - kHeaderWords - cells) * 4;
}

void GridData::RowBuilder::commit()
{
    if (m_row == kNoRow)
        return;
    if (m_textSize != m_cellStart)
        endCell();
    Row &target = m_grid.m_rows[m_row];
    m_row = kNoRow; // spent
    const std::uint32_t count = m_kept;
    if (count == 0) {
        target.reset();
    } else {
        // Cells after the last non-empty one hold no text, so all of it belongs to the kept ones.
        const std::size_t textBytes = m_textSize;
        const std::size_t needed = wordsFor(count, textBytes);
        // The former block is reused when it fits without wasting most of itself; the pieces
        // may have come from it, but are all in the scratch block by now.
        std::uint32_t *dst = target.block();
        std::size_t words = target.capacityWords();
        detail::RowBlock fresh;
        if (words < needed || words > 2 * roundWords(needed)) {
            words = roundWords(m_roomToGrow ? needed + needed / 8 : needed);
            fresh = allocateWords(words);
            dst = fresh.get();
        }
        dst[0] = count;
        dst[1] = static_cast<std::uint32_t>(words);
        if (m_cellRoom == count) {
            std::memcpy(dst + kHeaderWords, m_block + kHeaderWords, count * 4 + textBytes);
        } else {
            std::memcpy(dst + kHeaderWords, m_block + kHeaderWords, count * 4);
            std::memcpy(textOf(dst, count), m_text, textBytes);
        }
        if (fresh)
            target.reset(std::move(fresh));
    }
    if (m_grid.m_scratchWords > kKeptScratchWords) {
        m_grid.m_scratch.reset();
        m_grid.m_scratchWords = 0;
    }
}

// ---- grid ----------------------------------------------------------------------------------

GridData::GridData(int colCount, int rowCount, int fixedRows)
{
    setColCount(colCount);
    setRowCount(rowCount);
    m_fixedRows = fixedRows;
}

GridData::GridData(const GridData &other)
    : m_rows(other.m_rows.size()), m_colCount(other.m_colCount), m_fixedRows(other.m_fixedRows)
{
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        if (const std::uint32_t *b = other.m_rows[r].block())
            m_rows[r].reset(copyBlock(b));
}

GridData &GridData::operator=(const GridData &other)
{
    if (this != &other) {
        GridData copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void GridData::setColCount(int count)
{
    count = std::max(count, 0);
    if (count < m_colCount) {
        const auto limit = static_cast<std::uint32_t>(count);
        for (Row &row : m_rows) {
            if (row.count() <= limit)
                continue;
            const RowCells cells = row.cells();
            std::uint32_t kept = limit;
            while (kept > 0 && cells[kept - 1].empty())
                --kept;
            row.truncate(kept);
            row.fit();
        }
    }
    m_colCount = count;
}

void GridData::setRowCount(int count)
{
    m_rows.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void GridData::setCell(int col, int row, std::string_view text)
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= m_colCount)
        return;
    Row &target = m_rows[static_cast<std::size_t>(row)];
    const RowCells old = target.cells();
    const auto c = static_cast<std::size_t>(col);
    if (c >= old.size() && text.empty())
        return;
    if (editInPlace(target, c, text))
        return;
    const std::size_t oldSize = c < old.size() ? old[c].size() : 0;
    const std::size_t cells = std::max(old.size(), c + 1);
    RowBuilder builder(*this, row, cells, old.textBytes() - oldSize + text.size());
    builder.m_roomToGrow = true; // a row written cell by cell grows again: then in place
    for (std::size_t i = 0; i < cells; ++i) {
        if (i == c)
            builder.append(text);
        else if (i < old.size())
            builder.append(old[i]);
        builder.endCell();
    }
    builder.commit();
}

bool GridData::editInPlace(Row &row, std::size_t col, std::string_view text)
{
    std::uint32_t *b = row.block();
    if (!b)
        return false;
    const std::uint32_t count = b[0];
    const auto newCount = static_cast<std::uint32_t>(std::max<std::size_t>(count, col + 1));
    if (text.empty() && col + 1 >= count)
        return false; // the row would end in an empty cell: it is laid out anew
    const char *blockBytes = reinterpret_cast<const char *>(b);
    const std::less<const char *> before;
    if (!before(text.data(), blockBytes) && before(text.data(), blockBytes + row.capacityWords() * 4))
        return false; // the text is in this very block
    std::uint32_t *ends = b + kHeaderWords;
    const std::uint32_t total = count == 0 ? 0 : ends[count - 1];
    const std::uint32_t start = col == 0 ? 0 : col <= count ? ends[col - 1] : total;
    const std::uint32_t end = col < count ? ends[col] : total;
    const std::size_t newTotal = std::size_t(total) - (end - start) + text.size();
    if (wordsFor(newCount, newTotal) > row.capacityWords())
        return false;
    char *bytes = textOf(b, count);
    if (newCount != count) { // cells after the last stored one: the text moves for their ends
        char *moved = textOf(b, newCount);
        std::memmove(moved, bytes, total);
        bytes = moved;
        for (std::uint32_t i = count; i < newCount; ++i)
            ends[i] = total;
        b[0] = newCount;
    }
    const auto delta = static_cast<std::int64_t>(text.size()) - static_cast<std::int64_t>(end - start);
    std::memmove(bytes + start + text.size(), bytes + end, total - end);
    if (!text.empty())
        std::memcpy(bytes + start, text.data(), text.size());
    for (std::size_t i = col; i < newCount; ++i)
        ends[i] = static_cast<std::uint32_t>(ends[i] + delta);
    return true;
}

void GridData::clearRow(int row)
{
    if (row >= 0 && row < rowCount())
        m_rows[static_cast<std::size_t>(row)].reset();
}

void GridData::setRow(int row, std::span<const std::string_view> cells)
{
    if (row < 0 || row >= rowCount())
        return;
    const std::size_t count = std::min(cells.size(), static_cast<std::size_t>(m_colCount));
    std::size_t textBytes = 0;
    for (std::size_t i = 0; i < count; ++i)
        textBytes += cells[i].size();
    RowBuilder builder(*this, row, count, textBytes);
    for (std::size_t i = 0; i < count; ++i) {
        builder.append(cells[i]);
        builder.endCell();
    }
    builder.commit();
}

void GridData::copyRow(int from, int to)
{
    const int n = rowCount();
    if (from < 0 || from >= n || to < 0 || to >= n || from == to)
        return;
    const std::uint32_t *src = m_rows[static_cast<std::size_t>(from)].block();
    Row &target = m_rows[static_cast<std::size_t>(to)];
    if (!src) {
        target.reset();
        return;
    }
    const std::uint32_t count = src[0];
    const std::size_t bytes = kHeaderWords * 4 + count * 4 + src[kHeaderWords + count - 1];
    const std::size_t words = target.capacityWords();
    if (words * 4 < bytes) {
        target.reset(copyBlock(src));
        return;
    }
    std::memcpy(target.block(), src, bytes);
    target.block()[1] = static_cast<std::uint32_t>(words);
}

void GridData::moveRow(int from, int to)
{
    const int n = rowCount();
    if (from < 0 || from >= n || to < 0 || to >= n || from == to)
        return;
    auto first = m_rows.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
}

void GridData::moveColumn(int from, int to)
{
    if (from < 0 || from >= m_colCount || to < 0 || to >= m_colCount || from == to)
        return;
    const auto lo = static_cast<std::size_t>(std::min(from, to));
    const auto hi = static_cast<std::size_t>(std::max(from, to));
    const auto source = [&](std::size_t i) {
        if (i < lo || i > hi)
            return i;
        if (i == static_cast<std::size_t>(to))
            return static_cast<std::size_t>(from);
        return from < to ? i + 1 : i - 1;
    };
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        const RowCells old = m_rows[r].cells();
        if (old.size() <= lo)
            continue; // every cell the move touches is beyond the row's stored cells: all empty
        const std::size_t cells = std::max(old.size(), hi + 1);
        RowBuilder builder(*this, static_cast<int>(r), cells, old.textBytes());
        for (std::size_t i = 0; i < cells; ++i) {
            const std::size_t s = source(i);
            if (s < old.size())
                builder.append(old[s]);
            builder.endCell();
        }
        builder.commit();
    }
}

std::size_t GridData::cellBytes() const
{
    std::size_t total = 0;
    for (const Row &r : m_rows)
        total += r.cells().textBytes();
    return total;
}

} // namespace zev
