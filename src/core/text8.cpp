/*
 * Converts between 8-bit strings and QString in either of two encodings, with a strict UTF-8 check
 * deciding how bytes are read. Decoding takes a short path for ASCII and otherwise follows that
 * check. Encoding to the code page goes unit by unit and gives up at the first one that has no
 * byte. toText8 applies the same check to the bytes it has just made, which keeps writing in step
 * with reading.
 */
#include "core/text8.h"

#include <algorithm>
#include <array>

namespace zev {

namespace {

// Windows-1252 from 0x80 to 0x9F; the five bytes it leaves undefined keep their Latin-1 code
// points (the C1 controls), so the mapping stays one-to-one over all 256 bytes.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool isAscii(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

QString fromAscii(std::string_view bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString fromCp1252(std::string_view bytes)
{
    // Each byte gives exactly one UTF-16 unit, so the loop below fills the whole uninitialised
    // buffer.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

// The Windows-1252 byte of a UTF-16 unit, or -1 when it has none.
int cp1252Byte(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    // The index in the table is the byte's distance from 0x80: U+201A stands at index 2 and gives
    // 0x82. U+0080 is not in the table and gives -1.
    const auto it = std::find(kCp1252High.begin(), kCp1252High.end(), u);
    return it == kCp1252High.end() ? -1 : 0x80 + static_cast<int>(it - kCp1252High.begin());
}

// After false, `bytes` holds only part of the text and must not be used. A character beyond U+FFFF
// arrives as two surrogates, which have no byte, so it fails too.
bool toCp1252(const QString &text, std::string &bytes)
{
    bytes.resize(static_cast<std::size_t>(text.size()));
    std::size_t i = 0;
    for (const QChar ch : text) {
        const int b = cp1252Byte(ch.unicode());
        if (b < 0)
            return false;
        bytes[i++] = static_cast<char>(b);
    }
    return true;
}

std::string toUtf8(const QString &text)
{
    const QByteArray b = text.toUtf8();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

} // namespace

bool isValidUtf8(std::string_view bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = p + bytes.size();
    while (p < end) {
        const unsigned char b = *p;
        if (b < 0x80) {
            ++p;
            continue;
        }
        int more;
        unsigned char lo = 0x80, hi = 0xBF; // range of the first continuation byte
        // C0 and C1 could only start overlong forms, so they fall through to the rejection along
        // with stray continuation bytes.
        if (b >= 0xC2 && b <= 0xDF) {
            more = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            more = 2;
            if (b == 0xE0)
                lo = 0xA0; // overlong
            else if (b == 0xED)
                hi = 0x9F; // surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            more = 3;
            if (b == 0xF0)
                lo = 0x90; // overlong
            else if (b == 0xF4)
                hi = 0x8F; // past U+10FFFF
        } else {
            return false;
        }
        // Must come before p[1] is read. E2 82 at the end of the text has two bytes left and needs
        // two more after the first: 2 <= 2, rejected.
        if (end - p <= more)
            return false;
        if (p[1] < lo || p[1] > hi)
            return false;
        for (int k = 2; k <= more; ++k)
            if (p[k] < 0x80 || p[k] > 0xBF)
                return false;
        p += more + 1;
    }
    return true;
}

Text8Encoding text8EncodingOf(std::string_view bytes)
{
    return isValidUtf8(bytes) ? Text8Encoding::Utf8 : kLegacyText8Encoding;
}

QString fromText8(std::string_view bytes)
{
    if (isAscii(bytes))
        return fromAscii(bytes);
    return fromText8(bytes, text8EncodingOf(bytes));
}

QString fromText8(std::string_view bytes, Text8Encoding encoding)
{
    if (encoding == Text8Encoding::Windows1252)
        return fromCp1252(bytes);
    // For bytes that are not valid UTF-8, Qt puts in replacement characters, and the original
    // bytes can't be recovered from the text.
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::optional<std::string> encodeText8(const QString &text, Text8Encoding encoding)
{
    if (encoding == Text8Encoding::Utf8)
        return toUtf8(text);
    std::string bytes;
    if (!toCp1252(text, bytes))
        return std::nullopt;
    return bytes;
}

std::string toText8(const QString &text, Text8Encoding readIn)
{
    // The two characters C2 A9 in Windows-1252 are also the UTF-8 form of U+00A9, so such a text
    // is written as UTF-8 instead. A lone E9 is not valid UTF-8 and stays one byte.
    if (readIn == Text8Encoding::Windows1252) {
        std::string bytes;
        // Bytes that happen to be valid UTF-8 would read back as another text: only plain
        // ASCII is the same in both.
        if (toCp1252(text, bytes) && (isAscii(bytes) || !isValidUtf8(bytes)))
            return bytes;
    }
    return toUtf8(text);
}

} // namespace zev
