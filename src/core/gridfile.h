#pragma once
// progrid.txt: the row count, the column count, then one comma-text line per row.

#include "core/griddata.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstddef>

namespace zev {

/// The most cells (rows x columns) a grid file may ask for; a file over it is refused unread.
inline constexpr qint64 kMaxGridCells = 10'000'000;

/// The whole grid as file bytes: counts, then every row, each line ended by CR LF.
QByteArray gridFileBytes(const GridData &grid);
/// Writes the grid to the file, atomically. Throws zev::Error "Cannot create file %s" or
/// "Stream write error"; the file on disk then stays as it was.
void saveGridFile(const GridData &grid, const QString &path);

/// Reads grid file bytes into the grid. Throws zev::Error at the first failure, leaving:
/// - no line 1 ("List index out of bounds (0)"), a bad line 1 ("'%s' is not a valid integer
///   value") or valid counts over kMaxGridCells ("Grid too large: ..."): the grid unchanged;
/// - no line 2 or a bad line 2 (that line's failure): the row count set, unless it is over the
///   bound with the present columns, and the column count unchanged;
/// - a missing row line ("List index out of bounds (%d)", %d its zero-based line index): both
///   counts set, the rows before it read, the rows from it on as they were.
/// A row count below 1 counts as 1, as does a column count; a row count not above the fixed rows
/// lowers the fixed rows to count - 1.
void loadGridFromBytes(GridData &grid, QByteArrayView bytes);
/// Reads the file into the grid as loadGridFromBytes does, a piece at a time, never more than its
/// size at opening. Throws zev::Error "Cannot open file %s" when it cannot be opened (grid
/// unchanged) or read; a read failing part-way leaves the rows before it read, as a missing row
/// line does.
void loadGridFile(GridData &grid, const QString &path);

/// Test seam: with n > 0, loadGridFile reads n bytes at a time; 0 restores the default.
void setGridFileReadPiece(std::size_t n);

} // namespace zev
