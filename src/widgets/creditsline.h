#pragma once
// The per-line format codes of the scrolling text box. A code applies to its whole line,
// wherever it stands, and is not drawn; code letters may be upper or lower case:
//   "&&" one "&";  "&b", "&i", "&u" bold, italic, underlined;
//   "&c r,g,b;" the line's colour (decimal parts);  "&s n;" the line's size in points.
// An "&" that starts no code, and a "&c" or "&s" without its closing ";", are drawn as they
// stand. A "&c"/"&s" whose value is not a number (or not three numbers) is removed but has
// no effect; colour parts are kept within 0..255 and a size must be above 0.

#include <QColor>
#include <QString>

#include <optional>

namespace zev {

struct CreditsLine
{
    QString text; ///< what is drawn
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<QColor> colour;
    std::optional<double> pointSize;
};

CreditsLine parseCreditsLine(const QString &line);

} // namespace zev
