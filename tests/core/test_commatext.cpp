#include "core/commatext.h"

#include <gtest/gtest.h>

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

} // namespace
