/*
 * Checks the blank rule on single texts, the sweep that empties blank cells below row 0 of a small
 * grid, and the text shown for a cell position.
 */
#include "core/gridsweep.h"

#include <gtest/gtest.h>

namespace {

TEST(GridSweep, BlankRuleComparesBytesAgainstOneBlank)
{
    // A text is blank when it sorts at or before a single blank, byte by byte and unsigned. So
    // 0x01 followed by z is blank, two blanks are not, and neither is 0x80, which a signed char
    // would make negative.
    const struct
    {
        std::string text;
        bool blank;
    } cases[] = {
        {"", true},           {" ", true},        {"\t", true},      {"\tword", true},
        {"\x01z", true},      {"  ", false},      {" a", false},     {"a", false},
        {"!", false},         {"\x80", false},    {"\xff ", false},  {std::string("\0x", 2), true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(zev::isBlankText(c.text), c.blank) << '"' << c.text << '"';
}

TEST(GridSweep, EmptiesBlankDataCellsAndLeavesTitles)
{
    zev::GridData g(3, 3, 1);
    g.setCell(0, 0, " ");   // a placeholder title stays
    g.setCell(1, 0, "\t");
    g.setCell(0, 1, " ");
    g.setCell(1, 1, "  ");
    g.setCell(2, 1, "\tx");
    g.setCell(0, 2, "Word");
    g.setCell(2, 2, " a");
    zev::emptyBlankDataCells(g);
    EXPECT_EQ(g.cell(0, 0), " ");
    EXPECT_EQ(g.cell(1, 0), "\t");
    EXPECT_EQ(g.cell(0, 1), "");
    EXPECT_EQ(g.cell(1, 1), "  ");
    EXPECT_EQ(g.cell(2, 1), "");
    EXPECT_EQ(g.cell(0, 2), "Word");
    EXPECT_EQ(g.cell(2, 2), " a");
}

TEST(GridSweep, PositionText)
{
    // The column is shown one higher, the row as it is.
    EXPECT_EQ(zev::positionText(0, 0), QStringLiteral(" Column 1, Row 0 "));
    EXPECT_EQ(zev::positionText(9, 123), QStringLiteral(" Column 10, Row 123 "));
}

} // namespace
