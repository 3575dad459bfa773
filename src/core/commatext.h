#pragma once
// One grid row as one line of comma-separated fields.

#include "core/griddata.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace zev {

/// The comma text of a row: one field per column, joined by ",". A cell holding a character
/// 1..32, a '"' or a ',' is quoted with inner quotes doubled; a row of one column whose cell is
/// empty is written "\"\"". A file line cannot carry CR, LF or NUL: such a cell is quoted with
/// each of them written as a blank, so no other row moves.
std::string rowCommaText(const GridData &grid, int row);
/// Appends rowCommaText(grid, row) to `out` (no line end).
void appendRowCommaText(std::string &out, const GridData &grid, int row);
/// Writes rowCommaText(grid, row) at `out` (no line end) and returns the end of what it wrote.
/// It may use up to rowCommaTextRoom(grid, row) bytes from `out`, a little more than it writes.
char *writeRowCommaText(char *out, const GridData &grid, int row);
std::size_t rowCommaTextRoom(const GridData &grid, int row);

/// Reads a line of comma text into a row: the row is emptied, then the n-th item goes to column
/// n-1; an empty item is stored as the placeholder blank " "; items past the column count are
/// dropped. A quoted item without its closing quote takes the rest of the line. The line ends at
/// its first NUL. A row outside the grid is ignored.
void setRowCommaText(GridData &grid, int row, std::string_view line);
/// Reads the first line of a longer text into a row as setRowCommaText reads a line, where the
/// line ends at the text's first CR, LF or NUL (CR and LF end it here rather than count as
/// blanks). Returns the line's length, its line end not included.
std::size_t readRowLine(GridData &grid, int row, std::string_view text);

} // namespace zev
