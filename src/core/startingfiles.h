#pragma once
// The data files a new program folder starts with.

#include "core/colour.h"

#include <QString>
#include <QStringList>

namespace zev {

/// The window's own grid colours, as a fresh window writes them to colz.txt.
inline constexpr Colour kStartingGridColour = rgbColour(255, 255, 255);
inline constexpr Colour kStartingFontColour = rgbColour(0, 0, 0);
inline constexpr Colour kStartingFixedColour = rgbColour(255, 255, 144);
/// The window's grid: 8 columns, 50 rows, the first a title row.
inline constexpr int kStartingColumns = 8;
inline constexpr int kStartingRows = 50;

/// Writes into `folder`, each by the program's own writer and only where the file is missing
/// (a name taken by anything, a folder or a broken link too, counts as present): store.txt
/// without entries, colz.txt with the starting colours and empty titles, progrid.txt with an
/// empty starting grid. Returns the names written. Throws zev::Error as the writers do.
QStringList writeStartingFiles(const QString &folder);

} // namespace zev
