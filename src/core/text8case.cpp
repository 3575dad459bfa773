/*
 * Upper-cases 8-bit text character by character, without decoding the whole of it first.
 * upperText8 advances by the number of input bytes upperText8Char reports and appends the bytes it
 * produced, so input and output lengths may differ. Behind it stand a lookup table for single code
 * page bytes and a decode, map and encode step for UTF-8, which copies malformed bytes through.
 */
#include "core/text8case.h"

#include <QChar>
#include <QString>

#include <array>

namespace zev {

namespace {

// Length of the well-formed UTF-8 character at p and its code point; 0 when the bytes there
// form none (a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF, cut off).
std::size_t decodeUtf8(const unsigned char *p, const unsigned char *end, char32_t &cp) noexcept
{
    // p must lie before end, since the first byte is read without a test.
    const unsigned char b = p[0];
    const std::size_t left = static_cast<std::size_t>(end - p);
    // The bounds test comes first, so a character cut off at the end is refused without reading
    // past it.
    const auto cont = [&](std::size_t i) { return i < left && (p[i] & 0xC0) == 0x80; };
    if (b >= 0xC2 && b <= 0xDF) {
        if (!cont(1))
            return 0;
        // C3 A9 gives (3 << 6) | 0x29 = 0xE9.
        cp = (char32_t(b & 0x1F) << 6) | (p[1] & 0x3F);
        return 2;
    }
    if (b >= 0xE0 && b <= 0xEF) {
        if (!cont(1) || !cont(2))
            return 0;
        // E0 9F BF would give 0x7FF, which fits in two bytes; ED A0 80 would give the surrogate
        // U+D800.
        if ((b == 0xE0 && p[1] < 0xA0) || (b == 0xED && p[1] > 0x9F))
            return 0;
        cp = (char32_t(b & 0x0F) << 12) | (char32_t(p[1] & 0x3F) << 6) | (p[2] & 0x3F);
        return 3;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        if (!cont(1) || !cont(2) || !cont(3))
            return 0;
        if ((b == 0xF0 && p[1] < 0x90) || (b == 0xF4 && p[1] > 0x8F))
            return 0;
        cp = (char32_t(b & 0x07) << 18) | (char32_t(p[1] & 0x3F) << 12) | (char32_t(p[2] & 0x3F) << 6) |
             (p[3] & 0x3F);
        return 4;
    }
    return 0;
}

// `out` needs room for four bytes; cp itself is not checked.
std::size_t encodeUtf8(char32_t cp, unsigned char *out) noexcept
{
    if (cp < 0x80) {
        out[0] = static_cast<unsigned char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        out[0] = static_cast<unsigned char>(0xC0 | (cp >> 6));
        out[1] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        out[0] = static_cast<unsigned char>(0xE0 | (cp >> 12));
        out[1] = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
        out[2] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
        return 3;
    }
    out[0] = static_cast<unsigned char>(0xF0 | (cp >> 18));
    out[1] = static_cast<unsigned char>(0x80 | ((cp >> 12) & 0x3F));
    out[2] = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
    out[3] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
    return 4;
}

} // namespace

namespace detail {

unsigned char upperCp1252High(unsigned char b) noexcept
{
    // Built once from the code page's own reading and writing of each byte.
    static const std::array<unsigned char, 128> table = [] {
        std::array<unsigned char, 128> t{};
        for (int i = 0; i < 128; ++i) {
            const char byte = static_cast<char>(0x80 + i);
            const QString upper = fromText8(std::string_view(&byte, 1), Text8Encoding::Windows1252).toUpper();
            const std::string back = toText8(upper, Text8Encoding::Windows1252);
            // A byte stays as it is when its upper case is not a single byte: DF becomes "SS", and
            // B5 becomes a Greek letter outside the code page, which toText8 returns as two UTF-8
            // bytes. FF becomes 9F.
            t[static_cast<std::size_t>(i)] =
                static_cast<unsigned char>(back.size() == 1 ? back[0] : byte);
        }
        return t;
    }();
    return b < 0x80 ? b : table[b - 0x80];
}

std::size_t upperUtf8Wide(const unsigned char *p, const unsigned char *end, unsigned char *out,
                           std::size_t &outLen) noexcept
{
    char32_t cp = 0;
    const std::size_t n = decodeUtf8(p, end, cp);
    // Exactly one malformed byte is copied and consumed, so the scan moves on and can pick up a
    // good character right after it.
    if (n == 0) {
        out[0] = p[0];
        outLen = 1;
        return 1;
    }
    // This mapping is one code point to one, so U+00DF stays itself here. The length can still
    // change: U+0131 takes two bytes, its upper case "I" one.
    outLen = encodeUtf8(QChar::toUpper(cp), out);
    return n;
}

} // namespace detail

std::string upperText8(std::string_view text, Text8Encoding codePage)
{
    std::string result;
    // Only a first estimate; append grows the result if upper case needs more bytes.
    result.reserve(text.size());
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const auto *end = p + text.size();
    unsigned char buf[kUpperText8Max];
    while (p < end) {
        std::size_t len = 0;
        p += upperText8Char(p, end, buf, len, codePage);
        result.append(reinterpret_cast<const char *>(buf), len);
    }
    return result;
}

} // namespace zev
