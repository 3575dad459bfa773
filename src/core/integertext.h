#pragma once
// The integer text of the data files' count and colour lines.

#include <cstdint>
#include <string_view>

namespace zev {

/// Parses an integer: leading blanks, an optional "+" or "-", then decimal digits, or hexadecimal
/// digits introduced by "$", "x", "X", "0x" or "0X" (so "-$10" is -16); nothing may follow the
/// digits, not even a blank, and the value must fit a signed 32-bit integer ("-$80000000" does,
/// "$FFFFFFFF" does not). Returns false, leaving `value` alone, for any other text.
bool parseInteger(std::string_view text, std::int32_t &value);

/// parseInteger, throwing zev::Error "'%s' is not a valid integer value" on failure; %s is the
/// text, or of a text longer than 100 characters its first 100 characters followed by "...".
std::int32_t toInteger(std::string_view text);

} // namespace zev
