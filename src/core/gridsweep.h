#pragma once
// The grid sweep's rules: which cell texts count as blank, and the position text.

#include "core/griddata.h"

#include <QString>
#include <string_view>

namespace zev {

/// A text is blank when it sorts at or below a single blank, byte by byte as unsigned codes:
/// the empty text, " ", and every text whose first byte is below 32 (a tab first, say).
inline bool isBlankText(std::string_view text)
{
    return text.empty() || static_cast<unsigned char>(text[0]) < 32 || text == " ";
}

/// Empties every blank cell of the data rows (row 1 on); row 0, the titles, is never touched.
inline void emptyBlankDataCells(GridData &grid)
{
    grid.emptyStoredCellsIf(1, [](int, int, std::string_view text) { return isBlankText(text); });
}

/// " Column " + (col + 1) + ", Row " + row + " ".
inline QString positionText(int col, int row)
{
    return QStringLiteral(" Column %1, Row %2 ").arg(col + 1).arg(row);
}

} // namespace zev
