#pragma once
// Colours of the toolkit are 32-bit values with red in the low byte, then green, then blue;
// a negative value names a system colour by its index in the low byte (0x80000000 or 0xFF000000
// with the Windows COLOR_xxx index, -2147483633 the button face). These helpers convert them for
// painting; the values themselves are kept and written back as they are.

#include <QColor>

namespace zev {

/// The platform palette's colour for a Windows system colour index (COLOR_xxx); black for an
/// index that names none, as the system answers.
QColor systemColour(int index);

/// The QColor of a toolkit colour value (red in the low byte; a system colour from the palette).
inline QColor qColorOf(int colour)
{
    if (colour < 0)
        return systemColour(colour & 0xff);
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
