#pragma once
// colz.txt: the grid's three colours and the first eight column titles, carried as a line list.

#include "core/colour.h"
#include "core/linelist.h"

#include <array>
#include <functional>
#include <string>

namespace zev {

/// Lines the program interprets: three colours, then eight titles.
inline constexpr int kAppearanceLines = 11;
inline constexpr int kAppearanceTitles = 8;

/// Where the appearance lines go, one call per line, in line order.
struct AppearanceSink
{
    std::function<void(Colour)> gridColour;            ///< line 1
    std::function<void(Colour)> fontColour;            ///< line 2
    std::function<void(Colour)> fixedColour;           ///< line 3
    std::function<void(int, const std::string &)> title; ///< lines 4..11: column 0..7, its title
};

/// Applies the carrier's lines 1..11 to the sink in order. Stops at the first missing line with
/// zev::Error "List index out of bounds (%d)" (%d: its zero-based index) and at the first colour
/// line that is not an integer with "'%s' is not a valid integer value"; every line before it has
/// been applied by then. Lines 12 onward are not read.
void applyAppearance(const LineList &carrier, const AppearanceSink &sink);

/// The values the exit writes back.
struct Appearance
{
    Colour gridColour = 0;
    Colour fontColour = 0;
    Colour fixedColour = 0;
    std::array<std::string, kAppearanceTitles> titles;
};

/// Replaces the carrier's lines 1..11 by the values (colours as signed decimal text), appending
/// the lines it does not have yet; lines 12 onward stay as they are.
void rewriteAppearance(LineList &carrier, const Appearance &appearance);

/// Loads colz.txt as a line list. Throws zev::Error "Cannot open file %s".
LineList loadAppearanceFile(const QString &path);
/// Saves the carrier to colz.txt as a line list, atomically.
void saveAppearanceFile(const LineList &carrier, const QString &path);

} // namespace zev
