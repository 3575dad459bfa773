#pragma once
// The colour value the appearance file stores: red in the low byte, then green, then blue.

#include <cstdint>

namespace zev {

/// A 32-bit colour: red in bits 0-7, green in 8-15, blue in 16-23; negative values name system
/// colours and carry no components of their own.
using Colour = std::int32_t;

/// The colour of the components r, g, b (each 0..255; higher bits are dropped).
constexpr Colour rgbColour(int r, int g, int b)
{
    return static_cast<Colour>(static_cast<std::uint32_t>(r & 0xff)
                               | static_cast<std::uint32_t>(g & 0xff) << 8
                               | static_cast<std::uint32_t>(b & 0xff) << 16);
}

constexpr int colourRed(Colour c) { return static_cast<int>(static_cast<std::uint32_t>(c) & 0xff); }
constexpr int colourGreen(Colour c) { return static_cast<int>(static_cast<std::uint32_t>(c) >> 8 & 0xff); }
constexpr int colourBlue(Colour c) { return static_cast<int>(static_cast<std::uint32_t>(c) >> 16 & 0xff); }

/// True for the negative values that stand for a system colour.
constexpr bool isSystemColour(Colour c) { return c < 0; }

/// The opaque 0xAARRGGBB value (Qt's QRgb layout) of a colour's components.
constexpr std::uint32_t colourToArgb(Colour c)
{
    return 0xff000000u | static_cast<std::uint32_t>(colourRed(c)) << 16
           | static_cast<std::uint32_t>(colourGreen(c)) << 8 | static_cast<std::uint32_t>(colourBlue(c));
}

/// The colour of a 0xAARRGGBB value; alpha is dropped.
constexpr Colour colourFromArgb(std::uint32_t argb)
{
    return rgbColour(static_cast<int>(argb >> 16), static_cast<int>(argb >> 8), static_cast<int>(argb));
}

} // namespace zev
