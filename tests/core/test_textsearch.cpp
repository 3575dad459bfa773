// The code page's upper-casing, the search text test, the grid's forward scan and the list scan.
#include "core/text8.h"
#include "core/text8case.h"
#include "core/textsearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using zev::CellPos;

struct UpperCase
{
    const char *text;
    const char *upper;
};

class UpperText8 : public ::testing::TestWithParam<UpperCase>
{
};

TEST_P(UpperText8, EachWellFormedCharacterUpperCasedOtherBytesKept)
{
    EXPECT_EQ(zev::upperText8(GetParam().text), GetParam().upper);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UpperText8,
    ::testing::Values(UpperCase{"Photo Viewer 2", "PHOTO VIEWER 2"}, UpperCase{"a-z{}@[`~", "A-Z{}@[`~"},
                      UpperCase{"caf\xC3\xA9", "CAF\xC3\x89"},             // é -> É
                      UpperCase{"\xC3\xBF", "\xC5\xB8"},                   // ÿ -> Ÿ, another lead byte
                      UpperCase{"\xC4\xB1x", "IX"},                        // ı -> I, shorter
                      UpperCase{"\xC9\x90", "\xE2\xB1\xAF"},               // ɐ -> Ɐ, longer
                      UpperCase{"stra\xC3\x9F" "e", "STRA\xC3\x9F" "E"},   // ß has no single capital
                      UpperCase{"\xD0\xB4\xD0\xB0", "\xD0\x94\xD0\x90"},   // да -> ДА
                      UpperCase{"\xF0\x90\x90\xA8", "\xF0\x90\x90\x80"},   // Deseret, four bytes
                      UpperCase{"caf\xE9", "CAF\xE9"},                     // Windows-1252 é: kept
                      UpperCase{"\xC3", "\xC3"},                           // cut off
                      UpperCase{"\xC3z", "\xC3Z"},                         // lead without continuation
                      UpperCase{"\xA9\xA9", "\xA9\xA9"},                   // stray continuations
                      UpperCase{"\xC0\xA1", "\xC0\xA1"},                   // overlong "!"
                      UpperCase{"\xED\xA0\x80", "\xED\xA0\x80"},           // surrogate
                      UpperCase{"\xF4\x90\x80\x80", "\xF4\x90\x80\x80"},   // beyond U+10FFFF
                      UpperCase{"\xFF\xFEq", "\xFF\xFEQ"}, UpperCase{"", ""}));

struct Cp1252Case
{
    const char *text;
    const char *upper;
};

class UpperCp1252 : public ::testing::TestWithParam<Cp1252Case>
{
};

TEST_P(UpperCp1252, EachByteUpperCasedWhenItsCapitalIsInTheCodePage)
{
    EXPECT_EQ(zev::upperText8(GetParam().text, zev::Text8Encoding::Windows1252), GetParam().upper);
}

INSTANTIATE_TEST_SUITE_P(Texts, UpperCp1252,
                         ::testing::Values(Cp1252Case{"caf\xE9", "CAF\xC9"},      // é -> É
                                           Cp1252Case{"\xFF\x9C", "\x9F\x8C"},  // ÿ -> Ÿ, œ -> Œ
                                           Cp1252Case{"\x9A\x9E", "\x8A\x8E"},  // š -> Š, ž -> Ž
                                           Cp1252Case{"\xB5\xDF", "\xB5\xDF"},  // µ, ß: no capital here
                                           Cp1252Case{"\x81\x8D", "\x81\x8D"},  // undefined bytes kept
                                           Cp1252Case{"\xC3\xA9\xE3", "\xC3\xA9\xC3"}, // Ã © ã: only ã has a capital
                                           Cp1252Case{"x-z", "X-Z"}));

struct FindCase
{
    const char *text;
    bool matchCase;
    const char *haystack;
    bool found;
};

class TextFinderTest : public ::testing::TestWithParam<FindCase>
{
};

TEST_P(TextFinderTest, FoundInTheUpperCasedTextOrAsTyped)
{
    const FindCase &c = GetParam();
    EXPECT_EQ(zev::TextFinder(c.text, c.matchCase).foundIn(c.haystack), c.found);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextFinderTest,
    ::testing::Values(FindCase{"view", false, "Photo Viewer 2", true}, FindCase{"VIEW", true, "Photo Viewer 2", false},
                      FindCase{"view", true, "Review", true}, FindCase{"View", true, "Review", false},
                      FindCase{"ER 2", false, "photo viewer 2", true}, FindCase{"viewer 3", false, "Photo Viewer 2", false},
                      FindCase{"\xC3\xA9", false, "CAF\xC3\x89", true},       // é finds É
                      FindCase{"\xC3\x89", false, "caf\xC3\xA9", true},       // É finds é
                      FindCase{"\xC3\xA9", true, "CAF\xC3\x89", false},
                      FindCase{"\xE9", false, "Caf\xE9 noir", true},          // a stray byte finds itself
                      FindCase{"\xE9", false, "CAF\xC3\x89", false},
                      FindCase{"si", false, "S\xC4\xB1", true},               // ı upper-cases to I
                      FindCase{"aab", false, "aaab", true},                   // a partial match falls back
                      FindCase{"abab", false, "abaabab", true}, FindCase{"abab", false, "abaaba", false},
                      FindCase{"aa\xC3\xA9", false, "A\xC3\x89" "AA\xC3\x89", true},
                      FindCase{"long text", false, "long", false}, FindCase{"x", false, "", false},
                      FindCase{"", false, "anything", false}, FindCase{"", true, "anything", false},
                      FindCase{"", false, "", false}));

// The search text as typed (UTF-8) against cells shown as UTF-8 and cells shown as Windows-1252,
// through all three entry points: one text, a row of the grid, and (match case on) the list.
struct ShownCase
{
    const char *name;
    const char *text;
    bool matchCase;
    const char *cell;
    bool found;
};

void PrintTo(const ShownCase &c, std::ostream *os)
{
    *os << c.name;
}

class FoundAsShown : public ::testing::TestWithParam<ShownCase>
{
};

TEST_P(FoundAsShown, InEitherEncodingTheCellIsShownIn)
{
    const ShownCase &c = GetParam();
    const zev::TextFinder f(c.text, c.matchCase);
    EXPECT_EQ(f.foundIn(c.cell), c.found);

    zev::GridData g(4, 2, 1);
    g.setRow(1, {"Ca", c.cell, "", "plain"}); // "Ca" and the cell never match as one
    EXPECT_EQ(zev::findInGrid(g, 0, 0, f), c.found ? std::optional<CellPos>(CellPos{1, 1}) : std::nullopt);

    if (c.matchCase) {
        std::int32_t pos = 0;
        EXPECT_EQ(zev::findInList({"Ca", c.cell, "plain"}, pos, c.text), c.found ? 1 : -1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cells, FoundAsShown,
    ::testing::Values(
        ShownCase{"Utf8Cell", "caf\xC3\xA9", false, "Caf\xC3\xA9", true},
        ShownCase{"Cp1252Cell", "caf\xC3\xA9", false, "Caf\xE9", true},
        ShownCase{"Cp1252CellMidText", "\xC3\xA9t\xC3\xA9", false, "un \xE9t\xE9 chaud", true},
        ShownCase{"LowerFindsUpperUtf8", "\xC3\xA9", false, "CAF\xC3\x89", true},
        ShownCase{"LowerFindsUpperCp1252", "\xC3\xA9", false, "CAF\xC9", true},
        ShownCase{"UpperFindsLowerCp1252", "SE\xC3\x91OR", false, "Se\xF1or", true},
        ShownCase{"MatchCaseCp1252", "Caf\xC3\xA9", true, "Caf\xE9", true},
        ShownCase{"MatchCaseOtherCaseCp1252", "caf\xC3\xA9", true, "CAF\xC9", false},
        ShownCase{"MatchCaseUpperCp1252", "\xC3\x89", true, "CAF\xC9", true},
        ShownCase{"MatchCaseUtf8NotCp1252Case", "\xC3\x89", true, "caf\xE9", false},
        ShownCase{"EuroSignCp1252", "5 \xE2\x82\xAC", true, "5 \x80", true},
        ShownCase{"CapitalOutsideLatin1Cp1252", "\xC5\x93\xC3\xBF", false, "\x8C\x9F", true}, // œÿ -> ŒŸ
        ShownCase{"NoCapitalInCp1252", "\xC2\xB5", false, "1 \xB5m", true},                 // µ stays
        ShownCase{"NoCapitalInCp1252Utf8", "\xC2\xB5", false, "1 \xC2\xB5m", true},
        // E9 80 80 is valid UTF-8 (one CJK character): shown as that, never as "é" and two more.
        ShownCase{"Cp1252BytesThatAreValidUtf8", "\xC3\xA9", false, "\xE9\x80\x80", false},
        ShownCase{"Cp1252BytesThatAreValidUtf8MatchCase", "\xC3\xA9", true, "\xE9\x80\x80", false},
        // "Ã©" in Windows-1252 is C3 A9, the UTF-8 of "é": not found in a cell shown as "é"...
        ShownCase{"MojibakeNotInAUtf8Cell", "\xC3\x83\xC2\xA9", true, "\xC3\xA9", false},
        // ...but found where the cell reads as Windows-1252, "Ã©ÿ".
        ShownCase{"MojibakeInACp1252Cell", "\xC3\x83\xC2\xA9", true, "\xC3\xA9\xFF", true},
        ShownCase{"Utf8BytesInACp1252CellStillMatch", "\xC3\xA9", false, "caf\xC3\xA9 \xFF", true},
        ShownCase{"NotAllInCp1252", "\xC3\xA9\xD0\xB4", false, "\xE9\xE4", false}, // éд
        ShownCase{"AsciiTextCp1252Cell", "caf", false, "CAF\xE9", true},
        ShownCase{"AsciiTextNotFound", "cafe", false, "Caf\xE9", false}),
    [](const ::testing::TestParamInfo<ShownCase> &info) { return std::string(info.param.name); });

TEST(TextFinder, TheLegacyFormIsLookedForOnlyForNonAsciiTextThatFitsTheCodePage)
{
    EXPECT_EQ(zev::TextFinder("caf\xC3\xA9", false).legacyText(), "CAF\xC9");
    EXPECT_EQ(zev::TextFinder("caf\xC3\xA9", false).text(), "CAF\xC3\x89") << "the report's text as before";
    EXPECT_EQ(zev::TextFinder("caf\xC3\xA9", true).legacyText(), "caf\xE9");
    EXPECT_EQ(zev::TextFinder("cafe", false).legacyText(), "");
    EXPECT_EQ(zev::TextFinder("\xC3\xA9\xD0\xB4", false).legacyText(), "");
    EXPECT_EQ(zev::TextFinder("caf\xE9", false).legacyText(), "") << "typed bytes that are no UTF-8 text";
}

// Texts drawn from bytes that make matches, near-matches and broken characters likely: ASCII
// letters of both cases, the pieces of é/É and ı, Windows-1252 é and É, an invalid lead byte.
std::string randomText(std::mt19937 &rng, int maxLen)
{
    static const unsigned char alphabet[] = {'a', 'A', 'b', 'B', 'i', 'I', ' ', 0xC3, 0xA9, 0x89,
                                             0xC4, 0xB1, 0xE9, 0xC9, 0xFF};
    std::uniform_int_distribution<int> len(0, maxLen);
    std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 1);
    std::string t(static_cast<std::size_t>(len(rng)), ' ');
    for (char &ch : t)
        ch = static_cast<char>(alphabet[pick(rng)]);
    return t;
}

// Each character upper-cased where its capital is a character of Windows-1252 too.
QString upperIn1252(const QString &text)
{
    QString out;
    for (const QChar ch : text) {
        const QChar up = ch.toUpper();
        out += zev::encodeText8(QString(up), zev::Text8Encoding::Windows1252) ? up : ch;
    }
    return out;
}

// The rule stated on whole texts: the UTF-8 bytes of the search text found in the text
// (upper-cased as UTF-8), or the text shown as Windows-1252 and the typed characters found in
// what it shows.
bool foundAsShown(const std::string &needle, const std::string &hay, bool matchCase)
{
    if (needle.empty())
        return false;
    const std::string n = matchCase ? needle : zev::upperText8(needle);
    const std::string h = matchCase ? hay : zev::upperText8(hay);
    if (h.find(n) != std::string::npos)
        return true;
    const bool asciiNeedle = std::all_of(needle.begin(), needle.end(), [](char c) { return (c & 0x80) == 0; });
    if (asciiNeedle || !zev::isValidUtf8(needle) || zev::isValidUtf8(hay))
        return false;
    const QString typed = QString::fromUtf8(needle.data(), qsizetype(needle.size()));
    if (!zev::encodeText8(typed, zev::Text8Encoding::Windows1252))
        return false;
    const QString shown = zev::fromText8(hay, zev::Text8Encoding::Windows1252);
    return matchCase ? shown.contains(typed) : upperIn1252(shown).contains(upperIn1252(typed));
}

TEST(TextFinder, AgreesWithTheRuleOnWholeTexts)
{
    std::mt19937 rng(20261231);
    for (int i = 0; i < 200000; ++i) {
        const std::string needle = randomText(rng, 4);
        const std::string hay = randomText(rng, 12);
        const bool matchCase = i % 4 == 0;
        ASSERT_EQ(zev::TextFinder(needle, matchCase).foundIn(hay), foundAsShown(needle, hay, matchCase))
            << testing::PrintToString(needle) << " in " << testing::PrintToString(hay) << " match case " << matchCase;
    }
}

TEST(FindInGrid, AgreesWithTestingEveryCellOnItsOwn)
{
    std::mt19937 rng(31122026);
    for (int round = 0; round < 3000; ++round) {
        zev::GridData g(4, 6, 1);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 4; ++c)
                if (rng() % 3)
                    g.setCell(c, r, randomText(rng, 5));
        const std::string needle = randomText(rng, 3);
        const bool matchCase = rng() % 2;
        const zev::TextFinder f(needle, matchCase);
        const int col = int(rng() % 5), row = int(rng() % 6);
        std::optional<CellPos> expected;
        for (int r = row, c = col; r < 6 && !expected; ++r, c = 0)
            for (; c < 4 && !expected; ++c)
                if (f.foundIn(g.cell(c, r)))
                    expected = CellPos{c, r};
        ASSERT_EQ(zev::findInGrid(g, col, row, f), expected) << testing::PrintToString(needle) << " round " << round;
    }
}

TEST(TextFinder, TextAsComparedIsUpperCasedOnlyWithMatchCaseOff)
{
    EXPECT_EQ(zev::TextFinder("view", false).text(), "VIEW");
    EXPECT_EQ(zev::TextFinder("view", true).text(), "view");
    EXPECT_EQ(zev::TextFinder("caf\xC3\xA9", false).text(), "CAF\xC3\x89");
}

// The grid of the worked example: 8 x 50, "Photo Viewer 2" at (2,3), "Review Notes" at (0,7),
// titles and other cells without the letters "view".
zev::GridData exampleGrid()
{
    zev::GridData g(8, 50, 1);
    for (int c = 0; c < 8; ++c)
        g.setCell(c, 0, "Title " + std::to_string(c));
    for (int r = 1; r < 50; ++r)
        for (int c = 0; c < 8; ++c)
            g.setCell(c, r, "cell " + std::to_string(c) + "," + std::to_string(r));
    g.setCell(2, 3, "Photo Viewer 2");
    g.setCell(0, 7, "Review Notes");
    return g;
}

TEST(FindInGrid, WorkedExampleScansRowMajorFromTheCellAfterTheCurrentOne)
{
    const zev::GridData g = exampleGrid();
    const zev::TextFinder f("view", false);
    EXPECT_EQ(zev::findInGrid(g, 1, 0, f), (CellPos{2, 3}));
    EXPECT_EQ(zev::findInGrid(g, 3, 3, f), (CellPos{0, 7}));
    EXPECT_EQ(zev::findInGrid(g, 1, 7, f), std::nullopt);
    EXPECT_EQ(zev::findInGrid(g, 1, 0, zev::TextFinder("VIEW", true)), std::nullopt);
}

TEST(FindInGrid, RowsAboveAndCellsUpToTheStartAreNotExamined)
{
    zev::GridData g = exampleGrid();
    g.setCell(0, 0, "view");
    g.setCell(5, 10, "view");
    const zev::TextFinder f("view", false);
    EXPECT_EQ(zev::findInGrid(g, 6, 10, f), std::nullopt) << "the start row's earlier cells";
    EXPECT_EQ(zev::findInGrid(g, 5, 10, f), (CellPos{5, 10}));
    EXPECT_EQ(zev::findInGrid(g, 8, 9, f), (CellPos{5, 10})) << "past the last column: the next row";
    EXPECT_EQ(zev::findInGrid(g, 8, 49, f), std::nullopt) << "after the last cell";
    EXPECT_EQ(zev::findInGrid(g, 0, 50, f), std::nullopt);
}

TEST(FindInGrid, ShortRowsEmptyRowsAndColumnsBeyondTheCountHoldNothing)
{
    zev::GridData g(3, 6, 1);
    g.setCell(0, 2, "abc");
    g.setCell(2, 4, "xabcx");
    const zev::TextFinder f("ABC", false);
    EXPECT_EQ(zev::findInGrid(g, 1, 2, f), (CellPos{2, 4}));
    g.setColCount(2);
    EXPECT_EQ(zev::findInGrid(g, 1, 2, f), std::nullopt);
    EXPECT_EQ(zev::findInGrid(g, 0, 0, zev::TextFinder("", false)), std::nullopt);
}

TEST(FindInGrid, AMatchNeverSpansTwoCellsOfARow)
{
    zev::GridData g(6, 3, 1);
    g.setRow(1, {"xxab", "", "cd", "vi", "ew", "Preview"});
    g.setRow(2, {"ab", "abcd"});
    for (const bool matchCase : {false, true}) {
        EXPECT_EQ(zev::findInGrid(g, 0, 1, zev::TextFinder("bc", matchCase)), (CellPos{1, 2})) << matchCase;
        EXPECT_EQ(zev::findInGrid(g, 0, 1, zev::TextFinder("view", matchCase)), (CellPos{5, 1})) << matchCase;
        EXPECT_EQ(zev::findInGrid(g, 0, 1, zev::TextFinder("abc", matchCase)), (CellPos{1, 2})) << matchCase;
    }
    EXPECT_EQ(zev::findInGrid(g, 0, 1, zev::TextFinder("VIEW", false)), (CellPos{5, 1}));
    EXPECT_EQ(zev::findInGrid(g, 0, 1, zev::TextFinder("VIEW", true)), std::nullopt);
}

TEST(FindInList, WorkedExampleFromTheSavedPosition)
{
    const std::vector<std::string> items{"Archive Tool", "Media Centre", "Media Player", "Text Editor"};
    std::int32_t pos = 0;
    EXPECT_EQ(zev::findInList(items, pos, "Media"), 1);
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(zev::findInList(items, pos, "Media"), 2);
    EXPECT_EQ(pos, 3);
    EXPECT_EQ(zev::findInList(items, pos, "Media"), -1);
    EXPECT_EQ(pos, 4);
    pos = 0;
    EXPECT_EQ(zev::findInList(items, pos, "media"), -1) << "case-sensitive";
    EXPECT_EQ(pos, 4);
}

TEST(FindInList, TwiceInAnItemCountsOnceEmptyTextFindsNothingPositionBeyondStays)
{
    const std::vector<std::string> items{"ab ab", "b", "ab"};
    std::int32_t pos = 0;
    EXPECT_EQ(zev::findInList(items, pos, "ab"), 0);
    EXPECT_EQ(zev::findInList(items, pos, "ab"), 2);
    pos = 0;
    EXPECT_EQ(zev::findInList(items, pos, ""), -1);
    EXPECT_EQ(pos, 3) << "every item tested";
    pos = 7;
    EXPECT_EQ(zev::findInList(items, pos, "b"), -1);
    EXPECT_EQ(pos, 7);
    pos = 0;
    EXPECT_EQ(zev::findInList({}, pos, "b"), -1);
    EXPECT_EQ(pos, 0);
}

} // namespace
