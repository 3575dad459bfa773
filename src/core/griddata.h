#pragma once
// The record grid's cells: one model of byte strings, row-major, title row 0 included.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace zev {

namespace detail {
// A row's block: plain memory from malloc, which spares operator new's own layer on every row.
struct FreeRowBlock
{
    void operator()(std::uint32_t *block) const noexcept { std::free(block); }
};
using RowBlock = std::unique_ptr<std::uint32_t[], FreeRowBlock>;
} // namespace detail

/// Cells are 8-bit byte strings kept exactly as read or written; a cell never written reads as
/// empty. Rows are stored lazily and packed: a row holds its cells up to its last non-empty one
/// in one heap block, [cell count][block size][end offset of each cell][the cells' bytes], so a
/// row never written costs one null pointer and a stored cell its bytes plus four.
///
/// Views handed out (cell, storedCells) stay valid until their row is changed or dropped;
/// changes of other rows, and row count changes that keep the row, leave them valid.
class GridData
{
public:
    GridData(int colCount = 8, int rowCount = 50, int fixedRows = 1);
    GridData(const GridData &other);
    GridData &operator=(const GridData &other);
    GridData(GridData &&) noexcept = default;
    GridData &operator=(GridData &&) noexcept = default;
    ~GridData() = default;

    int colCount() const { return m_colCount; }
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    /// Number of fixed title rows, 0 or 1.
    int fixedRows() const { return m_fixedRows; }

    /// Cells of columns or rows that go away are dropped; new ones start empty.
    void setColCount(int count);
    void setRowCount(int count);
    void setFixedRows(int count) { m_fixedRows = count; }

    /// The stored cells of one row, column 0 first; columns past size() are empty.
    class RowCells
    {
    public:
        std::size_t size() const { return m_count; }
        std::string_view operator[](std::size_t i) const
        {
            const std::uint32_t begin = i == 0 ? 0 : m_ends[i - 1];
            return {m_text + begin, m_ends[i] - begin};
        }
        /// The bytes of every stored cell together.
        std::size_t textBytes() const { return m_count == 0 ? 0 : m_ends[m_count - 1]; }

    private:
        friend class GridData;
        const std::uint32_t *m_ends = nullptr;
        const char *m_text = nullptr;
        std::uint32_t m_count = 0;
    };

    /// The cell's bytes; empty for a cell never written or outside the grid.
    std::string_view cell(int col, int row) const
    {
        if (col < 0)
            return {};
        const RowCells cells = storedCells(row);
        return static_cast<std::size_t>(col) < cells.size() ? cells[static_cast<std::size_t>(col)] : std::string_view();
    }
    /// The row's stored cells; none for a row never written or outside the grid.
    RowCells storedCells(int row) const
    {
        if (row < 0 || row >= rowCount())
            return {};
        return m_rows[static_cast<std::size_t>(row)].cells();
    }
    /// Writes a cell inside the grid; a cell outside it is ignored.
    void setCell(int col, int row, std::string_view text);
    /// Empties every cell of a row.
    void clearRow(int row);
    /// Replaces every cell of a row by `cells`, column 0 first; cells past the column count are
    /// dropped, missing ones are empty. A row outside the grid is ignored. The texts may be views
    /// into this grid, that row included.
    void setRow(int row, std::span<const std::string_view> cells);
    void setRow(int row, std::initializer_list<std::string_view> cells)
    {
        setRow(row, std::span<const std::string_view>(cells.begin(), cells.size()));
    }

    /// Writes one row cell after cell, each cell from one or more pieces of bytes; commit()
    /// then replaces every cell of the row as setRow does (a row outside the grid is ignored).
    /// The row is laid out in a scratch block the grid keeps and copied once into a block of its
    /// size (its former block when that fits), so neither the cell count nor the sizes need be
    /// known up front; `cells` and `textBytes` only size the scratch block. The pieces may be
    /// views into this grid, that row included. While a builder is open the grid must not be
    /// changed otherwise, nor a second builder opened on it.
    class RowBuilder
    {
    public:
        RowBuilder(GridData &grid, int row, std::size_t cells = 0, std::size_t textBytes = 0) : m_grid(grid)
        {
            if (row < 0 || row >= grid.rowCount())
                return; // every cell is dropped
            m_row = static_cast<std::size_t>(row);
            m_limit = static_cast<std::uint32_t>(grid.colCount());
            // Room for the cells a row is said to have, or for as many as a usual row has.
            const std::size_t room = std::min<std::size_t>(std::max<std::size_t>(cells, std::min<std::uint32_t>(m_limit, 64)), m_limit);
            if (2 + room + (textBytes + 3) / 4 > grid.m_scratchWords) [[unlikely]] {
                reserve(room, textBytes);
                return;
            }
            m_block = grid.m_scratch.get();
            m_cellRoom = static_cast<std::uint32_t>(room);
            m_text = reinterpret_cast<char *>(m_block + 2 + room);
            m_textRoom = (grid.m_scratchWords - 2 - room) * 4;
        }
        RowBuilder(const RowBuilder &) = delete;
        RowBuilder &operator=(const RowBuilder &) = delete;

        /// Adds bytes to the cell being built.
        void append(std::string_view bytes)
        {
            const std::size_t n = bytes.size();
            if (m_count >= m_limit)
                return;
            if (n > m_textRoom - m_textSize)
                grow(0, n);
            copyBytes(m_text + m_textSize, bytes.data(), n);
            m_textSize += n;
        }
        /// Ends the cell being built; the next append starts the next column.
        void endCell()
        {
            if (m_count >= m_limit)
                return;
            if (m_count == m_cellRoom)
                grow(1, 0);
            m_block[2 + m_count] = static_cast<std::uint32_t>(m_textSize);
            ++m_count;
            if (m_textSize != m_cellStart)
                m_kept = m_count;
            m_cellStart = m_textSize;
        }
        /// Cells ended so far (at most the column count).
        std::size_t cellCount() const { return m_count; }
        /// Stores the row; a cell begun and not ended counts as ended. The builder is spent.
        void commit();

    private:
        friend class GridData;
        // Most cells are a few bytes long: copied inline, with no call.
        static void copyBytes(char *dst, const char *src, std::size_t n)
        {
            if (n >= 8 && n <= 16) {
                std::uint64_t a, b;
                std::memcpy(&a, src, 8);
                std::memcpy(&b, src + n - 8, 8);
                std::memcpy(dst, &a, 8);
                std::memcpy(dst + n - 8, &b, 8);
            } else if (n >= 4 && n < 8) {
                std::uint32_t a, b;
                std::memcpy(&a, src, 4);
                std::memcpy(&b, src + n - 4, 4);
                std::memcpy(dst, &a, 4);
                std::memcpy(dst + n - 4, &b, 4);
            } else if (n > 0 && n < 4) {
                dst[0] = src[0];
                dst[n / 2] = src[n / 2];
                dst[n - 1] = src[n - 1];
            } else if (n > 16) {
                std::memcpy(dst, src, n);
            }
        }
        void reserve(std::size_t cells, std::size_t textBytes);
        void grow(std::size_t moreCells, std::size_t moreBytes);

        static constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);
        GridData &m_grid;
        std::size_t m_row = kNoRow;
        std::uint32_t m_limit = 0;   // cells past the column count are dropped
        std::uint32_t *m_block = nullptr; // the grid's scratch block
        char *m_text = nullptr;      // where the text starts in it
        std::uint32_t m_cellRoom = 0;
        std::size_t m_textRoom = 0;
        std::uint32_t m_count = 0;
        std::uint32_t m_kept = 0;    // cells up to the last non-empty one
        std::size_t m_textSize = 0;
        std::size_t m_cellStart = 0;
        bool m_roomToGrow = false;   // a new block gets room for the row to grow a little
    };

    /// Copies every cell of row `from` onto row `to` (reusing the target row's block).
    void copyRow(int from, int to);
    /// Moves row `from` to index `to`, shifting the rows between (as a drag of a row does).
    void moveRow(int from, int to);
    /// Moves column `from` to index `to`, shifting the columns between, title included.
    void moveColumn(int from, int to);

    /// Calls f(col, row, text) for every stored cell of the rows from `firstRow` on, row by row;
    /// cells never written are skipped (they read as empty).
    template <typename F>
    void forEachStoredCell(int firstRow, F &&f) const
    {
        for (std::size_t r = firstIndex(firstRow); r < m_rows.size(); ++r) {
            const RowCells cells = m_rows[r].cells();
            for (std::uint32_t c = 0; c < cells.m_count; ++c)
                f(static_cast<int>(c), static_cast<int>(r), cells[c]);
        }
    }

    /// Empties every non-empty stored cell of the rows from `firstRow` on for which
    /// pred(col, row, text) is true. Each row is compacted inside its own block: nothing is
    /// allocated, and a row left without text gives its block back.
    template <typename Pred>
    void emptyStoredCellsIf(int firstRow, Pred &&pred)
    {
        for (std::size_t r = firstIndex(firstRow); r < m_rows.size(); ++r) {
            std::uint32_t *block = m_rows[r].block();
            if (!block)
                continue;
            const std::uint32_t count = block[0];
            std::uint32_t *ends = block + 2;
            char *text = reinterpret_cast<char *>(ends + count);
            std::uint32_t read = 0;
            std::uint32_t write = 0;
            std::uint32_t kept = 0;
            for (std::uint32_t c = 0; c < count; ++c) {
                const std::uint32_t end = ends[c];
                const std::uint32_t size = end - read;
                if (size != 0 && !pred(static_cast<int>(c), static_cast<int>(r), std::string_view(text + read, size))) {
                    if (write != read)
                        std::memmove(text + write, text + read, size);
                    write += size;
                    kept = c + 1;
                }
                ends[c] = write;
                read = end;
            }
            if (kept != count)
                m_rows[r].truncate(kept);
        }
    }

    /// Bytes held by cells, for memory accounting in benchmarks.
    std::size_t cellBytes() const;

private:
    using Block = detail::RowBlock;

    // One row's block, or none while the row has no non-empty cell.
    class Row
    {
    public:
        std::uint32_t *block() const { return m_block.get(); }
        std::uint32_t count() const { return m_block ? m_block[0] : 0; }
        std::size_t capacityWords() const { return m_block ? m_block[1] : 0; }
        RowCells cells() const
        {
            RowCells v;
            if (m_block) {
                v.m_count = m_block[0];
                v.m_ends = m_block.get() + 2;
                v.m_text = reinterpret_cast<const char *>(m_block.get() + 2 + v.m_count);
            }
            return v;
        }
        void reset(Block block = {}) { m_block = std::move(block); }
        /// Keeps the first `count` cells (all after them empty), in place; none frees the block.
        void truncate(std::uint32_t count);
        /// Gives back the room a shrunk row no longer needs, when that is most of the block.
        void fit();

    private:
        Block m_block;
    };

    static std::size_t firstIndex(int row) { return static_cast<std::size_t>(row < 0 ? 0 : row); }
    // Writes a cell inside the row's own block when it has the room; false when it has not.
    static bool editInPlace(Row &row, std::size_t col, std::string_view text);

    std::vector<Row> m_rows;
    int m_colCount = 0;
    int m_fixedRows = 0;
    // Where a RowBuilder lays a row out before copying it into the row's own block.
    Block m_scratch;
    std::size_t m_scratchWords = 0;
};

} // namespace zev
