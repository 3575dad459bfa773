#pragma once
// The record grid's cells: one model of byte strings, row-major, title row 0 included.

#include <string>
#include <vector>

namespace zev {

/// Cells are 8-bit byte strings kept exactly as read or written; a cell never written reads as
/// empty. Rows are stored lazily: a row holds only as many cells as up to its last written one,
/// so an empty row costs one small vector and nothing per cell.
class GridData
{
public:
    GridData(int colCount = 8, int rowCount = 50, int fixedRows = 1);

    int colCount() const { return m_colCount; }
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    /// Number of fixed title rows, 0 or 1.
    int fixedRows() const { return m_fixedRows; }

    /// Cells of columns or rows that go away are dropped; new ones start empty.
    void setColCount(int count);
    void setRowCount(int count);
    void setFixedRows(int count) { m_fixedRows = count; }

    /// The cell's bytes; empty for a cell never written or outside the grid.
    const std::string &cell(int col, int row) const;
    /// Writes a cell inside the grid; a cell outside it is ignored.
    void setCell(int col, int row, std::string text);
    /// Empties every cell of a row.
    void clearRow(int row);
    /// Replaces every cell of a row by `cells`, column 0 first; cells past the column count are
    /// dropped, missing ones are empty. A row outside the grid is ignored.
    void setRow(int row, std::vector<std::string> cells);

    /// Copies every cell of row `from` onto row `to` (reusing the target cells' storage).
    void copyRow(int from, int to);
    /// Moves row `from` to index `to`, shifting the rows between (as a drag of a row does).
    void moveRow(int from, int to);
    /// Moves column `from` to index `to`, shifting the columns between, title included.
    void moveColumn(int from, int to);

    /// Calls f(col, row, text) for every stored cell of the rows from `firstRow` on, row by row;
    /// cells never written are skipped (they read as empty). f may change the text in place,
    /// which is what a pass over every data cell needs without a lookup per cell.
    template <typename F>
    void forEachStoredCell(int firstRow, F &&f)
    {
        for (std::size_t r = static_cast<std::size_t>(firstRow < 0 ? 0 : firstRow); r < m_rows.size(); ++r) {
            Row &row = m_rows[r];
            for (std::size_t c = 0; c < row.size(); ++c)
                f(static_cast<int>(c), static_cast<int>(r), row[c]);
        }
    }

    /// Bytes held by cells, for memory accounting in benchmarks.
    std::size_t cellBytes() const;

private:
    using Row = std::vector<std::string>;
    std::vector<Row> m_rows;
    int m_colCount = 0;
    int m_fixedRows = 0;
};

} // namespace zev
