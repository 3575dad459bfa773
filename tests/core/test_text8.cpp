#include "core/text8.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace Qt::StringLiterals;
using zev::Text8Encoding;

namespace {

struct ShownCase
{
    const char *name;
    std::string bytes;
    QString shown;
    Text8Encoding readIn;
};

void PrintTo(const ShownCase &c, std::ostream *os)
{
    *os << c.name;
}

class Text8Shown : public ::testing::TestWithParam<ShownCase>
{
};

TEST_P(Text8Shown, ReadsAsTheRuleSaysAndGivesTheSameBytesBack)
{
    const ShownCase &c = GetParam();
    EXPECT_EQ(zev::text8EncodingOf(c.bytes), c.readIn);
    EXPECT_EQ(zev::fromText8(c.bytes), c.shown);
    EXPECT_EQ(zev::toText8(zev::fromText8(c.bytes), zev::text8EncodingOf(c.bytes)), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Text8Shown,
    ::testing::Values(
        ShownCase{"Empty", "", QString(), Text8Encoding::Utf8},
        ShownCase{"Ascii", "Word 97", u"Word 97"_s, Text8Encoding::Utf8},
        ShownCase{"Utf8", "Caf\xC3\xA9", u"Café"_s, Text8Encoding::Utf8},
        ShownCase{"Utf8FourBytes", "\xF0\x9F\x98\x80!", u"\U0001F600!"_s, Text8Encoding::Utf8},
        ShownCase{"Cp1252Cafe", "Caf\xE9", u"Café"_s, Text8Encoding::Windows1252},
        ShownCase{"Cp1252Senor", "Se\xF1or", u"Señor"_s, Text8Encoding::Windows1252},
        ShownCase{"Cp1252Euro", "\x80 Euro", u"€ Euro"_s, Text8Encoding::Windows1252},
        ShownCase{"Cp1252Quotes", "\x93quoted\x94 \x85", u"“quoted” …"_s, Text8Encoding::Windows1252},
        // The five bytes Windows-1252 leaves undefined read as the C1 controls of Latin-1.
        ShownCase{"Cp1252Undefined", "\x81\x8D\x8F\x90\x9D", u"\u0081\u008D\u008F\u0090\u009D"_s,
                  Text8Encoding::Windows1252},
        ShownCase{"Utf8Cut", "Caf\xC3", u"CafÃ"_s, Text8Encoding::Windows1252},
        ShownCase{"Overlong", "\xC0\xAF", u"À¯"_s, Text8Encoding::Windows1252},
        ShownCase{"Surrogate", "\xED\xA0\x80", u"í\u00A0€"_s, Text8Encoding::Windows1252},
        ShownCase{"PastU10FFFF", "\xF4\x90\x80\x80", u"ô\u0090€€"_s, Text8Encoding::Windows1252}),
    [](const ::testing::TestParamInfo<ShownCase> &info) { return std::string(info.param.name); });

TEST(Text8, EveryByteStringComesBackFromItsText)
{
    std::mt19937 random(9);
    std::uniform_int_distribution<int> byte(0, 255), length(0, 12);
    for (int i = 0; i < 20000; ++i) {
        std::string bytes(static_cast<std::size_t>(length(random)), '\0');
        for (char &b : bytes)
            b = static_cast<char>(byte(random) | (i % 3 == 0 ? 0x80 : 0));
        ASSERT_EQ(zev::toText8(zev::fromText8(bytes), zev::text8EncodingOf(bytes)), bytes) << i;
    }
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(zev::toText8(zev::fromText8(one), zev::text8EncodingOf(one)), one) << b;
    }
}

struct EditCase
{
    const char *name;
    std::string readFrom; ///< the bytes the text was read from
    QString edited;
    std::string written;
};

void PrintTo(const EditCase &c, std::ostream *os)
{
    *os << c.name;
}

class Text8Edited : public ::testing::TestWithParam<EditCase>
{
};

TEST_P(Text8Edited, GoesBackInTheEncodingItWasReadInWhenItFits)
{
    const EditCase &c = GetParam();
    const std::string written = zev::toText8(c.edited, zev::text8EncodingOf(c.readFrom));
    EXPECT_EQ(written, c.written);
    EXPECT_EQ(zev::fromText8(written), c.edited) << "reads back as the text edited";
}

INSTANTIATE_TEST_SUITE_P(
    Edits, Text8Edited,
    ::testing::Values(
        EditCase{"Cp1252Kept", "Caf\xE9", u"Cafés"_s, "Caf\xE9s"},
        EditCase{"Cp1252Euro", "Caf\xE9", u"Café €5"_s, "Caf\xE9 \x80" "5"},
        EditCase{"Cp1252Undefined", "\x81", u"\u0081x"_s, "\x81x"},
        EditCase{"Cp1252DoesNotFit", "Caf\xE9", u"Café 日本"_s, "Caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC"},
        // In Windows-1252 these would be C3 A9, which is UTF-8 for another text.
        EditCase{"Cp1252WouldReadAsUtf8", "Caf\xE9", u"Ã©"_s, "\xC3\x83\xC2\xA9"},
        EditCase{"Cp1252ToAscii", "Caf\xE9", u"Cafe"_s, "Cafe"},
        EditCase{"Utf8StaysUtf8", "Caf\xC3\xA9", u"Señor"_s, "Se\xC3\xB1or"},
        EditCase{"NewTextIsUtf8", "", u"€"_s, "\xE2\x82\xAC"}),
    [](const ::testing::TestParamInfo<EditCase> &info) { return std::string(info.param.name); });

// New text in each encoding a system may use for it.
struct NewCase
{
    const char *name;
    QString text;
    std::string inUtf8;
    std::string inCp1252;
};

void PrintTo(const NewCase &c, std::ostream *os)
{
    *os << c.name;
}

class Text8New : public ::testing::TestWithParam<NewCase>
{
};

TEST_P(Text8New, WrittenInTheNewTextEncodingWhenItFitsElseUtf8)
{
    const NewCase &c = GetParam();
    EXPECT_EQ(zev::toText8(c.text, Text8Encoding::Utf8), c.inUtf8);
    EXPECT_EQ(zev::toText8(c.text, Text8Encoding::Windows1252), c.inCp1252);
    EXPECT_EQ(zev::fromText8(c.inUtf8), c.text);
    EXPECT_EQ(zev::fromText8(c.inCp1252), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    NewTexts, Text8New,
    ::testing::Values(NewCase{"Ascii", u"Setup 2"_s, "Setup 2", "Setup 2"},
                      NewCase{"Accented", u"Café"_s, "Caf\xC3\xA9", "Caf\xE9"},
                      NewCase{"Euro", u"€5"_s, "\xE2\x82\xAC" "5", "\x80" "5"},
                      NewCase{"DoesNotFit", u"Café 日本"_s, "Caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC",
                              "Caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC"},
                      // In Windows-1252 these would be C3 A9, which is UTF-8 for another text.
                      NewCase{"WouldReadAsUtf8", u"Ã©"_s, "\xC3\x83\xC2\xA9", "\xC3\x83\xC2\xA9"}),
    [](const ::testing::TestParamInfo<NewCase> &info) { return std::string(info.param.name); });

TEST(Text8, NewTextIsInTheSystemCodePageTheReadingIsTheSameEverywhere)
{
#ifdef _WIN32 // the ANSI code page
    EXPECT_EQ(zev::kNewText8Encoding, Text8Encoding::Windows1252);
    EXPECT_EQ(zev::toText8(u"Señor"_s), "Se\xF1or");
#else
    EXPECT_EQ(zev::kNewText8Encoding, Text8Encoding::Utf8);
    EXPECT_EQ(zev::toText8(u"Señor"_s), "Se\xC3\xB1or");
#endif
    EXPECT_EQ(zev::toText8(u"日本"_s), "\xE6\x97\xA5\xE6\x9C\xAC");
    EXPECT_EQ(zev::kPrimaryText8Encoding, Text8Encoding::Utf8);
    EXPECT_EQ(zev::text8EncodingOf("Caf\xC3\xA9"), Text8Encoding::Utf8);
    EXPECT_EQ(zev::text8EncodingOf("Caf\xE9"), Text8Encoding::Windows1252);
    // An edit keeps the encoding the text was read in; typed where there was none, it is new text.
    EXPECT_EQ(zev::editEncodingOf(""), zev::kNewText8Encoding);
    EXPECT_EQ(zev::editEncodingOf("Cafe"), zev::kNewText8Encoding) << "ASCII reads the same in both";
    EXPECT_EQ(zev::editEncodingOf("Caf\xE9"), Text8Encoding::Windows1252);
    EXPECT_EQ(zev::editEncodingOf("Caf\xC3\xA9"), Text8Encoding::Utf8);
}

} // namespace
