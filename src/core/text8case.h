#pragma once
// Upper-casing of 8-bit text in the code page it is shown in (core/text8.h), as a search with match
// case off compares texts. In UTF-8 each well-formed character is upper-cased on its own (the
// simple one-to-one mapping, so "é" becomes "É" and "ß" stays), and every byte that is not part of
// a well-formed character is kept as it is. In Windows-1252 each byte is a character, upper-cased
// when its capital is in the code page too. The search text and every text it is compared with go
// through upperText8Char, so the code page decides in this one place.

#include "core/text8.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace zev {

namespace detail {
// Upper-cases one non-ASCII UTF-8 character starting at p; see upperText8Char.
std::size_t upperUtf8Wide(const unsigned char *p, const unsigned char *end, unsigned char *out,
                          std::size_t &outLen) noexcept;
// The capital of a Windows-1252 byte from 0x80 on, or the byte itself.
unsigned char upperCp1252High(unsigned char b) noexcept;
} // namespace detail

/// The longest upper-cased character, in bytes.
constexpr std::size_t kUpperText8Max = 4;

/// Upper-cases the character that starts at p (p < end) into out (room for kUpperText8Max
/// bytes), sets outLen to the bytes written and returns the bytes of input it took (one for a
/// byte that starts no well-formed character). Nothing is allocated.
inline std::size_t upperText8Char(const unsigned char *p, const unsigned char *end, unsigned char *out,
                                  std::size_t &outLen,
                                  Text8Encoding codePage = kPrimaryText8Encoding) noexcept
{
    const unsigned char b = *p;
    if (b < 0x80) {
        out[0] = (b >= 'a' && b <= 'z') ? static_cast<unsigned char>(b - 32) : b;
        outLen = 1;
        return 1;
    }
    if (codePage == Text8Encoding::Utf8)
        return detail::upperUtf8Wide(p, end, out, outLen);
    out[0] = detail::upperCp1252High(b);
    outLen = 1;
    return 1;
}

/// Whether a byte that starts a character can begin an upper-cased text that starts with
/// `first`, without decoding, in either code page: an ASCII byte only when it upper-cases to
/// `first`; every other byte may (a non-ASCII character can upper-case to ASCII, "ı" to "I").
inline bool mayUpperTo(unsigned char b, unsigned char first) noexcept
{
    if (b >= 0x80)
        return true;
    return ((b >= 'a' && b <= 'z') ? b - 32 : b) == first;
}

/// The whole text upper-cased.
std::string upperText8(std::string_view text, Text8Encoding codePage = kPrimaryText8Encoding);

} // namespace zev
