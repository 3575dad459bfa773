/*
 * Presents a GridData store as a Qt table model and announces each change made through it to the
 * views. m_rows and m_cols are the counts the views have been told, and they change between the
 * matching begin and end calls. Row 0 also supplies the horizontal header, so changes to it are
 * announced both as data and as header. After the store is changed directly, endBulkChange brings
 * the counts back into line.
 */
#include "widgets/gridmodel.h"

#include <algorithm>

namespace zev {

GridModel::GridModel(GridData &data, QObject *parent)
    : QAbstractTableModel(parent), m_data(data), m_rows(data.rowCount()), m_cols(data.colCount())
{
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    // Cells of a table have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : m_rows;
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    // Display and edit share one decoded text; other roles get an empty value, which leaves the
    // view's defaults in force.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return decode(m_data.cell(index.column(), index.row()));
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0)
        return {};
    if (orientation == Qt::Horizontal)
        return section < m_cols ? QVariant(decode(m_data.cell(section, 0))) : QVariant();
    // Vertical headers are plain row numbers, counted from the title row as 0.
    return section < m_rows ? QVariant(section) : QVariant();
}

void GridModel::setRowCount(int count)
{
    // A negative count is taken as 0. Growing from 3 rows to 5 announces rows 3 to 4 as inserted,
    // and shrinking back announces the same two as removed.
    count = std::max(count, 0);
    if (count > m_rows) {
        beginInsertRows({}, m_rows, count - 1);
        m_data.setRowCount(count);
        m_rows = count;
        endInsertRows();
    } else if (count < m_rows) {
        beginRemoveRows({}, count, m_rows - 1);
        m_data.setRowCount(count);
        m_rows = count;
        endRemoveRows();
    }
}

void GridModel::setColCount(int count)
{
    count = std::max(count, 0);
    if (count > m_cols) {
        beginInsertColumns({}, m_cols, count - 1);
        m_data.setColCount(count);
        m_cols = count;
        endInsertColumns();
    } else if (count < m_cols) {
        beginRemoveColumns({}, count, m_cols - 1);
        m_data.setColCount(count);
        m_cols = count;
        endRemoveColumns();
    }
}

void GridModel::moveRow(int from, int to)
{
    // A move onto itself must stop here, because beginMoveRows refuses it and endMoveRows would
    // then have no move to finish.
    if (from < 0 || from >= m_rows || to < 0 || to >= m_rows || from == to)
        return;
    // Qt names the destination as the row before which the moved one lands, in old numbers.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    m_data.moveRow(from, to);
    endMoveRows();
    // A move from or to row 0 puts another row's texts in the header.
    if (from == 0 || to == 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
}

void GridModel::moveColumn(int from, int to)
{
    if (from < 0 || from >= m_cols || to < 0 || to >= m_cols || from == to)
        return;
    // Moving column 1 to 3 passes 4 as the destination, while moving 3 to 1 passes 1.
    beginMoveColumns({}, from, from, {}, to > from ? to + 1 : to);
    m_data.moveColumn(from, to);
    endMoveColumns();
    // The columns between the two places shift by one, so their titles change as well.
    Q_EMIT headerDataChanged(Qt::Horizontal, std::min(from, to), std::max(from, to));
}

void GridModel::rowChanged(int row)
{
    // Without columns there is no valid index to name the changed range.
    if (row < 0 || row >= m_rows || m_cols == 0)
        return;
    Q_EMIT dataChanged(index(row, 0), index(row, m_cols - 1), {Qt::DisplayRole, Qt::EditRole});
    if (row == 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
}

void GridModel::setCell(int col, int row, std::string_view text)
{
    if (col < 0 || col >= m_cols || row < 0 || row >= m_rows)
        return;
    m_data.setCell(col, row, text);
    // Qt's index takes the row first, the store the column first.
    const QModelIndex i = index(row, col);
    Q_EMIT dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
    if (row == 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, col, col);
}

void GridModel::endBulkChange()
{
    // The store already holds the new shape; rows and columns are announced at the end, where
    // the store's own count changes add or drop them.
    const int rows = m_data.rowCount();
    const int cols = m_data.colCount();
    // With 2 rows reported and 6 in the store, rows 2 to 5 are announced. m_rows changes after the
    // begin call, so views still see the old count when it is made.
    if (rows > m_rows) {
        beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    } else if (rows < m_rows) {
        beginRemoveRows({}, rows, m_rows - 1);
        m_rows = rows;
        endRemoveRows();
    }
    if (cols > m_cols) {
        beginInsertColumns({}, m_cols, cols - 1);
        m_cols = cols;
        endInsertColumns();
    } else if (cols < m_cols) {
        beginRemoveColumns({}, cols, m_cols - 1);
        m_cols = cols;
        endRemoveColumns();
    }
    // An empty table has no corner cells to name, so the range is announced just when both counts
    // are above 0.
    if (m_rows > 0 && m_cols > 0) {
        Q_EMIT dataChanged(index(0, 0), index(m_rows - 1, m_cols - 1), {Qt::DisplayRole, Qt::EditRole});
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
    }
}

} // namespace zev
