#pragma once
// The table model over the grid's one cell store. Cells stay byte strings in GridData; the model
// decodes a cell only when a view asks for it, so showing a grid costs nothing per cell.

#include "core/griddata.h"
#include "core/text8.h"

#include <QAbstractTableModel>

#include <string>
#include <string_view>

namespace zev {

/// All rows of the grid, title row 0 included; row r of the model is row r of the grid. The
/// horizontal header shows row 0's texts (the fixed title row). The counts the model reports
/// are its own copy of the store's, so a bulk change made directly on the store is announced
/// afterwards in the order the model contract asks for (see endBulkChange).
class GridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit GridModel(GridData &data, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    /// The store's cell decoded as the display shows it.
    static QString decode(std::string_view bytes) { return fromText8(bytes); }

    void setRowCount(int count);
    void setColCount(int count);
    void moveRow(int from, int to);
    void moveColumn(int from, int to);
    /// Tells the views that every cell of a row changed.
    void rowChanged(int row);
    /// Writes a cell and tells the views.
    void setCell(int col, int row, std::string_view text);

    /// Announces what changed in the store since the counts were last reported: rows and
    /// columns added or dropped at the end, then every cell as one changed range.
    void endBulkChange();

private:
    GridData &m_data;
    int m_rows = 0;
    int m_cols = 0;
};

} // namespace zev
