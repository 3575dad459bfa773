#include "core/commatext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace std::string_literals;
using Cells = std::vector<std::string>;

namespace {

zev::GridData rowGrid(const Cells &cells)
{
    zev::GridData grid(static_cast<int>(cells.size()), 2, 1);
    for (std::size_t c = 0; c < cells.size(); ++c)
        grid.setCell(static_cast<int>(c), 1, cells[c]);
    return grid;
}

Cells rowCells(const zev::GridData &grid, int row)
{
    Cells cells;
    for (int c = 0; c < grid.colCount(); ++c)
        cells.emplace_back(grid.cell(c, row));
    return cells;
}

struct WriteCase
{
    Cells cells;
    std::string line;
};

const WriteCase kWriteCases[] = {
    // The eight-column row of the first worked example.
    {{"Word", "", "My Docs", "a,b", "say \"hi\"", "", "", ""}, R"(Word,,"My Docs","a,b","say ""hi""",,,)"},
    {{"PC1", "Word 97", "8.0"}, R"(PC1,"Word 97",8.0)"},
    {{"", "", ""}, ",,"},
    {{""}, R"("")"},          // one column, empty: a quoted empty field, not an empty line
    {{"x"}, "x"},
    {{" "}, R"(" ")"},
    {{"", ""}, ","},
    {{" lead", "trail "}, R"(" lead","trail ")"},
    {{"\""}, R"("""")"},
    {{"a\"b"}, R"("a""b")"},
    {{","}, R"(",")"},
    {{"tab\there"}, "\"tab\there\""},
    {{"\x01"}, "\"\x01\""},
    {{"\x1f" "x"}, "\"\x1f" "x\""},
    {{"\x21!#"}, "!!#"},
    {{"\x7f", "\xC3\xA9t\xC3\xA9", "\xff\x80"}, "\x7f,\xC3\xA9t\xC3\xA9,\xff\x80"}, // 127 up are bare
    {{"x,y", "", "z"}, R"("x,y",,z)"},
    // CR, LF and NUL cannot live in a line: written quoted as blanks, so no row moves.
    {{"a\r\nb", "c"}, R"("a  b",c)"},
    {{"x\ny"}, R"("x y")"},
    {{"one\rtwo\"q\""}, R"("one two""q""")"},
    {{"a\0b"s}, R"("a b")"},
    {{}, ""},
};

TEST(CommaTextWriter, WritesEachCellByTheQuotingRules)
{
    for (const WriteCase &c : kWriteCases)
        EXPECT_EQ(zev::rowCommaText(rowGrid(c.cells), 1), c.line) << testing::PrintToString(c.cells);
}

struct ReadCase
{
    int cols;
    std::string line;
    Cells cells;
};

const ReadCase kReadCases[] = {
    // First worked example read back: placeholder blanks, the last cell empty.
    {8, R"(Word,,"My Docs","a,b","say ""hi""",,,)", {"Word", " ", "My Docs", "a,b", "say \"hi\"", " ", " ", ""}},
    // Second worked example, a line edited by hand.
    {8, R"(  alpha beta , "x""y" ,,)", {"alpha", "beta", "x\"y", " ", "", "", "", ""}},
    {3, R"(PC1,"Word 97",8.0)", {"PC1", "Word 97", "8.0"}},
    {3, ",,", {" ", " ", ""}},
    {1, R"("")", {" "}},
    {2, R"("","")", {" ", " "}},
    {3, "", {"", "", ""}},
    {3, "   \t ", {"", "", ""}},
    {3, "a,b,c,d,e", {"a", "b", "c"}},          // past the column count: dropped
    {5, "a,b", {"a", "b", "", "", ""}},
    {3, "a,", {"a", "", ""}},                   // an empty last field yields no item
    {3, "a,  \t", {"a", "", ""}},
    {3, "a,,b", {"a", " ", "b"}},
    {3, "a , , b", {"a", " ", "b"}},            // blanks and one comma: one separator
    {4, "a  b", {"a", "b", "", ""}},            // a blank ends an unquoted item
    {3, "  lead trail  ", {"lead", "trail", ""}},
    {3, "a\"b,c", {"a\"b", "c", ""}},           // a quote inside an unquoted item is ordinary
    {3, "\"a\"b", {"a", "b", ""}},              // after a closing quote the next item starts at once
    {3, "\"a\",\"\",b", {"a", " ", "b"}},
    {3, "\"a\"\"\"\"b\"", {"a\"\"b", "", ""}},
    {3, "\" a \",\"b , c\"", {" a ", "b , c", ""}},
    {3, "\"open item, rest", {"open item, rest", "", ""}}, // no closing quote: the rest of the line
    {3, "x,\"ab\"\"", {"x", "ab\"", ""}},
    {3, "a\x01\x1f,\x02" "b", {"a", "b", ""}},  // control characters separate like blanks
    {3, "\xC3\xA9,\x7f\xff,\x80 \x81", {"\xC3\xA9", "\x7f\xff", "\x80"}},
    {3, "a,b\0,c"s, {"a", "b", ""}},            // the line ends at its first NUL
    {0, "a,b", {}},
};

TEST(CommaTextReader, FillsTheRowByTheReaderRules)
{
    for (const ReadCase &c : kReadCases) {
        zev::GridData grid(c.cols, 2, 1);
        zev::setRowCommaText(grid, 1, c.line);
        EXPECT_EQ(rowCells(grid, 1), c.cells) << "line: " << testing::PrintToString(c.line);
    }
}

TEST(CommaTextReader, EmptiesTheRowFirstAndTouchesNoOtherRow)
{
    zev::GridData grid(4, 3, 1);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            grid.setCell(c, r, "old");
    zev::setRowCommaText(grid, 1, "new");
    EXPECT_EQ(rowCells(grid, 1), (Cells{"new", "", "", ""}));
    EXPECT_EQ(rowCells(grid, 0), (Cells{"old", "old", "old", "old"}));
    EXPECT_EQ(rowCells(grid, 2), (Cells{"old", "old", "old", "old"}));
    zev::setRowCommaText(grid, 3, "outside");   // a row outside the grid is ignored
    zev::setRowCommaText(grid, -1, "outside");
    EXPECT_EQ(grid.rowCount(), 3);
}

TEST(CommaText, WrittenCellWithLineBreaksReadsBackWithBlanks)
{
    const zev::GridData grid = rowGrid({"first\r\nsecond", "x\ny", "plain"});
    zev::GridData back(3, 2, 1);
    zev::setRowCommaText(back, 1, zev::rowCommaText(grid, 1));
    EXPECT_EQ(rowCells(back, 1), (Cells{"first  second", "x y", "plain"}));
}

// The writing rules applied byte by byte, to hold the writer's fast paths against.
std::string plainRowText(const Cells &cells)
{
    if (cells.size() == 1 && cells[0].empty())
        return "\"\"";
    std::string line;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        if (c > 0)
            line += ',';
        const std::string &t = cells[c];
        const bool quoted = std::any_of(t.begin(), t.end(), [](char ch) {
            return static_cast<unsigned char>(ch) <= 32 || ch == '"' || ch == ',';
        });
        if (!quoted) {
            line += t;
            continue;
        }
        line += '"';
        for (const char ch : t)
            line += ch == '"' ? "\"\""s : ch == '\r' || ch == '\n' || ch == '\0' ? " "s : std::string(1, ch);
        line += '"';
    }
    return line;
}

TEST(CommaTextWriter, AnyRowComesOutAsTheRulesSayWhateverItsLength)
{
    // Fields around the 16-byte and 64-bit word sizes the writer works in, rows short and past
    // the size it classifies at once, each special byte at every place now and then.
    std::mt19937 rng(551);
    static const char special[] = {' ', '"', ',', '\r', '\n', '\0', '\t', '\x1f', '!', '\xff'};
    static const int lengths[] = {0, 1, 7, 15, 16, 17, 31, 32, 33, 63, 64, 65, 130, 700};
    for (int round = 0; round < 3000; ++round) {
        const int cols = std::uniform_int_distribution<int>(1, round % 50 == 0 ? 40 : 9)(rng);
        zev::GridData grid(cols, 1, 0);
        Cells cells(static_cast<std::size_t>(cols));
        for (std::string &t : cells) {
            const int n = lengths[std::uniform_int_distribution<std::size_t>(0, std::size(lengths) - 1)(rng)];
            for (int i = 0; i < n; ++i)
                t += static_cast<char>('a' + i % 26);
            for (int k = std::uniform_int_distribution<int>(-3, 2)(rng); k > 0 && n > 0; --k)
                t[std::uniform_int_distribution<std::size_t>(0, t.size() - 1)(rng)] =
                    special[std::uniform_int_distribution<std::size_t>(0, std::size(special) - 1)(rng)];
        }
        for (int c = 0; c < cols; ++c)
            grid.setCell(c, 0, cells[static_cast<std::size_t>(c)]);
        ASSERT_EQ(zev::rowCommaText(grid, 0), plainRowText(cells)) << "round " << round;
        // The direct form writes the same within the room it asks for.
        std::string room(zev::rowCommaTextRoom(grid, 0), '\x55');
        const char *end = zev::writeRowCommaText(room.data(), grid, 0);
        ASSERT_EQ(std::string_view(room.data(), static_cast<std::size_t>(end - room.data())), plainRowText(cells));
    }
}

TEST(CommaTextReader, LineOfATextEndsAtItsFirstLineBreak)
{
    // Inside a text CR and LF end the line, where a line read on its own takes them as blanks;
    // otherwise the two read alike.
    const struct
    {
        std::string text;
        std::size_t length;
        Cells cells;
    } cases[] = {
        {"a,b\r\nc,d", 3, {"a", "b", ""}},
        {"a,b\rc", 3, {"a", "b", ""}},
        {"a ,\nb", 3, {"a", "", ""}},
        {"\"open, quote\r\nnext", 12, {"open, quote", "", ""}},
        {"\"q\"\"\n\"", 4, {"q\"", "", ""}},
        {"x,y,z,w\r\n", 7, {"x", "y", "z"}}, // past the columns, still to the line end
        {"\tx\0y\r\n"s, 2, {"x", "", ""}},
        {"", 0, {"", "", ""}},
        {"\r\n", 0, {"", "", ""}},
        {",,\n", 2, {" ", " ", ""}},
    };
    for (const auto &c : cases) {
        zev::GridData grid(3, 1, 0);
        EXPECT_EQ(zev::readRowLine(grid, 0, c.text), c.length) << testing::PrintToString(c.text);
        EXPECT_EQ(rowCells(grid, 0), c.cells) << testing::PrintToString(c.text);
        zev::GridData alone(3, 1, 0);
        zev::setRowCommaText(alone, 0, std::string_view(c.text).substr(0, c.length));
        EXPECT_EQ(rowCells(alone, 0), c.cells) << testing::PrintToString(c.text);
        zev::GridData outside(3, 1, 0);
        EXPECT_EQ(zev::readRowLine(outside, 4, c.text), c.length) << "row outside the grid";
    }
}

} // namespace
