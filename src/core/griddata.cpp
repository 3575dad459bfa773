#include "core/griddata.h"

#include <algorithm>

namespace zev {

namespace {
const std::string kEmpty;
}

GridData::GridData(int colCount, int rowCount, int fixedRows)
{
    setColCount(colCount);
    setRowCount(rowCount);
    m_fixedRows = fixedRows;
}

void GridData::setColCount(int count)
{
    count = std::max(count, 0);
    if (count < m_colCount) {
        for (Row &row : m_rows) {
            if (static_cast<int>(row.size()) > count) {
                row.resize(static_cast<std::size_t>(count));
                row.shrink_to_fit();
            }
        }
    }
    m_colCount = count;
}

void GridData::setRowCount(int count)
{
    m_rows.resize(static_cast<std::size_t>(std::max(count, 0)));
}

const std::string &GridData::cell(int col, int row) const
{
    if (row < 0 || row >= rowCount() || col < 0)
        return kEmpty;
    const Row &r = m_rows[static_cast<std::size_t>(row)];
    return static_cast<std::size_t>(col) < r.size() ? r[static_cast<std::size_t>(col)] : kEmpty;
}

void GridData::setCell(int col, int row, std::string text)
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= m_colCount)
        return;
    Row &r = m_rows[static_cast<std::size_t>(row)];
    const auto c = static_cast<std::size_t>(col);
    if (c >= r.size()) {
        if (text.empty())
            return;
        // Reserve the full row once, so filling a row cell by cell allocates one block.
        if (r.capacity() < static_cast<std::size_t>(m_colCount))
            r.reserve(static_cast<std::size_t>(m_colCount));
        r.resize(c + 1);
    }
    r[c] = std::move(text);
}

void GridData::clearRow(int row)
{
    if (row >= 0 && row < rowCount())
        Row().swap(m_rows[static_cast<std::size_t>(row)]);
}

void GridData::setRow(int row, std::vector<std::string> cells)
{
    if (row < 0 || row >= rowCount())
        return;
    if (cells.size() > static_cast<std::size_t>(m_colCount))
        cells.resize(static_cast<std::size_t>(m_colCount));
    // Keep the lazy form: a row stores cells only up to its last non-empty one.
    while (!cells.empty() && cells.back().empty())
        cells.pop_back();
    m_rows[static_cast<std::size_t>(row)] = std::move(cells);
}

void GridData::copyRow(int from, int to)
{
    const int n = rowCount();
    if (from < 0 || from >= n || to < 0 || to >= n || from == to)
        return;
    m_rows[static_cast<std::size_t>(to)] = m_rows[static_cast<std::size_t>(from)];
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
    const auto needed = static_cast<std::size_t>(std::max(from, to) + 1);
    for (Row &r : m_rows) {
        if (r.size() <= static_cast<std::size_t>(std::min(from, to)))
            continue; // every cell the move touches is beyond the row's stored cells: all empty
        if (r.size() < needed)
            r.resize(needed);
        auto first = r.begin();
        if (from < to)
            std::rotate(first + from, first + from + 1, first + to + 1);
        else
            std::rotate(first + to, first + from, first + from + 1);
    }
}

std::size_t GridData::cellBytes() const
{
    std::size_t total = 0;
    for (const Row &r : m_rows)
        for (const std::string &s : r)
            total += s.size();
    return total;
}

} // namespace zev
