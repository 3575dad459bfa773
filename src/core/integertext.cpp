#include "core/integertext.h"

#include "core/error.h"
#include "core/text8.h"

#include <QString>

namespace zev {

namespace {

// A line of a data file may be megabytes long; the message quotes its start only, so that the
// error box shows at once.
constexpr std::size_t kQuotedCharacters = 100;

QString quotedValue(std::string_view text)
{
    const Text8Encoding encoding = text8EncodingOf(text);
    // Cut after kQuotedCharacters characters, never inside one (a UTF-8 character starts at
    // every byte that is no continuation byte).
    std::size_t end = 0, characters = 0;
    while (end < text.size()) {
        const bool starts = encoding != Text8Encoding::Utf8 || (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80;
        if (starts && characters++ == kQuotedCharacters)
            break;
        ++end;
    }
    QString quoted = fromText8(text.substr(0, end), encoding);
    if (end < text.size())
        quoted += QStringLiteral("...");
    return quoted;
}

} // namespace

bool parseInteger(std::string_view text, std::int32_t &value)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i == n)
        return false; // no digits
    // The magnitude may reach 2^31 only for a negative value.
    const std::uint32_t limit = negative ? 0x80000000u : 0x7fffffffu;
    std::uint32_t magnitude = 0;
    for (; i < n; ++i) {
        const char c = text[i];
        std::uint32_t digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<std::uint32_t>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = static_cast<std::uint32_t>(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = static_cast<std::uint32_t>(c - 'A' + 10);
        else
            return false;
        const auto b = static_cast<std::uint32_t>(base);
        if (magnitude > (limit - digit) / b)
            return false;
        magnitude = magnitude * b + digit;
    }
    value = negative ? static_cast<std::int32_t>(0u - magnitude) : static_cast<std::int32_t>(magnitude);
    return true;
}

std::int32_t toInteger(std::string_view text)
{
    std::int32_t value = 0;
    if (!parseInteger(text, value))
        throw Error(QStringLiteral("'%1' is not a valid integer value").arg(quotedValue(text)));
    return value;
}

} // namespace zev
