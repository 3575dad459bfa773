#pragma once
// Colours of the toolkit are 32-bit values with red in the low byte, then green, then blue.
// These helpers convert them for painting.

#include <QColor>

namespace zev {

/// The QColor of a toolkit colour value (red in the low byte).
inline QColor qColorOf(int colour)
{
    return QColor(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff);
}

/// The toolkit colour value of a QColor.
inline int colourOf(const QColor &c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

/// Each channel moved by delta and kept within 0..255: the bevel edges of a face colour.
inline QColor shiftChannels(const QColor &c, int delta)
{
    auto clamp = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
    return QColor(clamp(c.red() + delta), clamp(c.green() + delta), clamp(c.blue() + delta));
}

} // namespace zev
