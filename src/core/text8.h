#pragma once
// Cells, titles, list items and stored entries are 8-bit text. Files made here hold UTF-8, or on
// Windows the ANSI code page; files carried over from Windows computers hold Windows-1252. Both are
// shown right and neither is ever rewritten unless the user edits the text: the bytes stay the
// program's data, and these functions only convert them for display and convert an edit back.
//
// The rule, in one place: bytes that are valid UTF-8 (plain ASCII included) read as UTF-8, any
// other bytes as the legacy code page, Windows-1252, whose five undefined bytes (81 8D 8F 90 9D)
// read as their Latin-1 code points, so every byte string has a text and comes back from it.
// An edited text is written in the encoding it was read in when every character fits and the
// bytes read back as the same text, else in UTF-8. The reading is the same on every system; only
// new text follows the system's code page.

#include <QString>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zev {

/// How the bytes of an 8-bit text are read.
enum class Text8Encoding : std::uint8_t { Utf8, Windows1252 };

/// The primary reading: bytes valid in it are shown (and searched) in it, on every system.
inline constexpr Text8Encoding kPrimaryText8Encoding = Text8Encoding::Utf8;
/// The encoding of text that is not valid in the primary one.
inline constexpr Text8Encoding kLegacyText8Encoding = Text8Encoding::Windows1252;

/// The system's code page: the encoding of text the program makes itself (names the system
/// gives, text typed where there was none), so the files stay readable by the system's own tools.
#ifdef _WIN32
// The ANSI code page of the Western Windows computers the files come from (and wine's).
inline constexpr Text8Encoding kNewText8Encoding = Text8Encoding::Windows1252;
#else
inline constexpr Text8Encoding kNewText8Encoding = Text8Encoding::Utf8;
#endif

/// True when `bytes` are well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool isValidUtf8(std::string_view bytes);

/// The encoding `bytes` are read in: UTF-8 when they are valid UTF-8, else the legacy code page.
Text8Encoding text8EncodingOf(std::string_view bytes);

/// The text of `bytes`, read in the encoding text8EncodingOf gives them. Never lossy:
/// toText8(fromText8(b), text8EncodingOf(b)) == b for every b.
QString fromText8(std::string_view bytes);
/// The text of `bytes` read in `encoding` (every byte string decodes in both encodings).
QString fromText8(std::string_view bytes, Text8Encoding encoding);

/// An edited text written back: in `readIn` when every character fits it and the bytes read back
/// as `text`, else in UTF-8.
std::string toText8(const QString &text, Text8Encoding readIn);
/// The bytes of `text` in `encoding`, each character as itself; none when a character is not in
/// the code page. Unlike toText8 it does not ask whether the bytes would read back as `text`.
std::optional<std::string> encodeText8(const QString &text, Text8Encoding encoding);

/// What an edit of `bytes` is written back in (toText8): the encoding they are read in, or for
/// no text at all or plain ASCII (the same bytes in either encoding), the encoding of new text.
inline Text8Encoding editEncodingOf(std::string_view bytes)
{
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii ? kNewText8Encoding : text8EncodingOf(bytes);
}

/// A new text, in the system's code page where it fits, else in UTF-8.
inline std::string toText8(const QString &text)
{
    return toText8(text, kNewText8Encoding);
}

} // namespace zev
