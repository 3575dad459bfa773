/*
 * Checks how a grid is written as text and read back: a line with the row count, a line with the
 * column count, then one line of comma text for each row. Loads run on grids already filled with
 * marked cells, so a test can see which rows were replaced, added or left alone when a load stops
 * halfway. Saves are compared byte for byte, and a failed save must leave the former file as it
 * was. Random texts then compare loading from a file with loading the same bytes from memory, and
 * whole loads with rows read one line at a time.
 */
#include "core/gridfile.h"
#include "core/commatext.h"
#include "core/linelist.h"
#include "coretestutil.h"
#include "testsupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <random>

using namespace Qt::StringLiterals;
using namespace std::string_literals;
using Cells = std::vector<std::string>;

namespace {

// Copies the texts, since cell() hands out views into the grid, and takes as many cells as the
// grid has columns, so a wrong width fails the comparison too.
Cells rowCells(const zev::GridData &grid, int row)
{
    Cells cells;
    for (int c = 0; c < grid.colCount(); ++c)
        cells.emplace_back(grid.cell(c, row));
    return cells;
}

// A grid whose every cell says where it is, so a test sees which rows a load replaced.
zev::GridData oldGrid(int cols, int rows)
{
    zev::GridData grid(cols, rows, 1);
    // The mark is column, then row: "old2.3" is column 2 of row 3.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            grid.setCell(c, r, "old" + std::to_string(c) + "." + std::to_string(r));
    return grid;
}

class GridFile : public testing::Test
{
protected:
    // The fixture is built anew for each test, so the folder starts empty and no file exists here
    // until the test writes one.
    QString path() const { return m_dir.filePath(u"progrid.txt"_s); }
    QTemporaryDir m_dir;
};

TEST_F(GridFile, WritesTheThirdWorkedExampleExactly)
{
    zev::GridData grid(3, 3, 1);
    const Cells titles = {"Computer", "Software", "Version"};
    const Cells data = {"PC1", "Word 97", "8.0"};
    for (int c = 0; c < 3; ++c) {
        grid.setCell(c, 0, titles[static_cast<std::size_t>(c)]);
        grid.setCell(c, 1, data[static_cast<std::size_t>(c)]);
    }
    // "Word 97" is quoted for its blank, while PC1 and 8.0 go out bare. The unused third row is
    // still written, as the two commas between its three empty cells.
    const QByteArray expected("3\r\n3\r\nComputer,Software,Version\r\nPC1,\"Word 97\",8.0\r\n,,\r\n");
    EXPECT_EQ(zev::gridFileBytes(grid), expected);
    zev::saveGridFile(grid, path());
    EXPECT_EQ(zevtest::readFile(path()), expected);

    zev::GridData back;
    zev::loadGridFile(back, path());
    EXPECT_EQ(back.rowCount(), 3);
    EXPECT_EQ(back.colCount(), 3);
    EXPECT_EQ(back.fixedRows(), 1);
    EXPECT_EQ(rowCells(back, 0), titles);
    EXPECT_EQ(rowCells(back, 1), data);
    // An empty item with a comma after it reads back as one blank, and the empty last item stays
    // empty. So ",," gives blank, blank, empty, and a saved grid does not come back quite the
    // same.
    EXPECT_EQ(rowCells(back, 2), (Cells{" ", " ", ""}));
}

TEST_F(GridFile, InitialWindowGridWritesItsCountsAndEmptyRows)
{
    const QByteArray bytes = zev::gridFileBytes(zev::GridData(8, 50, 1));
    EXPECT_TRUE(bytes.startsWith("50\r\n8\r\n,,,,,,,\r\n"));
    // Two count lines and 50 row lines.
    EXPECT_EQ(bytes.count("\r\n"), 52);
    // The counts take 4 + 3 bytes, and each row takes seven commas and a CR LF, in all 457 bytes.
    EXPECT_EQ(bytes.size(), 7 + 50 * 9);
}

struct CountCase
{
    const char *name;
    // A std::string and not a C string, because one case has a NUL inside.
    std::string file;
    // What the grid must have after the load, which can differ from the numbers in the file.
    int rows, cols, fixedRows;
    std::vector<Cells> content; // the first rows' cells after loading
};

// A count below 1 is taken as 1, for rows and columns alike. A grid with one row cannot keep a
// fixed row, so "-5" ends with 1 row and 0 fixed rows, while "2" keeps the one the grid had.
const CountCase kCountCases[] = {
    {"row count 0", "0\r\n2\r\na,b\r\nignored\r\n", 1, 2, 0, {{"a", "b"}}},
    {"negative row count", "-5\r\n2\r\na,b\r\n", 1, 2, 0, {{"a", "b"}}},
    {"row count 1", "1\r\n2\r\na,b\r\nc,d\r\n", 1, 2, 0, {{"a", "b"}}},
    {"row count 2 keeps the title row", "2\r\n1\r\nT\r\nd\r\n", 2, 1, 1, {{"T"}, {"d"}}},
    {"leading blanks", "   2\r\n  1\r\nT\r\nd\r\n", 2, 1, 1, {{"T"}, {"d"}}},
    {"hex and signs", "$2\r\n+0x2\r\na,b\r\nc,d\r\n", 2, 2, 1, {{"a", "b"}, {"c", "d"}}},
    {"x forms", "x2\r\nX1\r\na\r\nb\r\n", 2, 1, 1, {{"a"}, {"b"}}},
    {"column count 0 counts as 1", "1\r\n0\r\na,b\r\n", 1, 1, 0, {{"a"}}},
    {"column count 5 drops later items", "2\r\n5\r\n1,2,3,4,5,6,7,8\r\na,b,c,d,e,f\r\n", 2, 5, 1,
     {{"1", "2", "3", "4", "5"}, {"a", "b", "c", "d", "e"}}},
    {"column count 10 leaves columns 8 and 9 empty", "1\r\n10\r\n1,2,3,4,5,6,7,8\r\n", 1, 10, 0,
     {{"1", "2", "3", "4", "5", "6", "7", "8", "", ""}}},
    {"extra lines ignored", "1\r\n1\r\nonly\r\nextra\r\nmore", 1, 1, 0, {{"only"}}},
    {"LF line ends, no last line end", "2\n2\na,b\nc,d", 2, 2, 1, {{"a", "b"}, {"c", "d"}}},
    {"CR line ends", "2\r2\ra,b\rc,d\r", 2, 2, 1, {{"a", "b"}, {"c", "d"}}},
    {"NUL ends the text after the last row", "1\r\n1\r\nx\r\n\0garbage"s, 1, 1, 0, {{"x"}}},
};

TEST_F(GridFile, CountLinesFollowTheCountRules)
{
    for (const CountCase &c : kCountCases) {
        // Has more rows than any case asks for, so each load must also take rows away; the case of
        // 10 columns has to widen it.
        zev::GridData grid = oldGrid(8, 50);
        // The size is passed along so that bytes after a NUL reach the loader, which has to stop
        // there by itself.
        zev::loadGridFromBytes(grid, QByteArrayView(c.file.data(), static_cast<qsizetype>(c.file.size())));
        EXPECT_EQ(grid.rowCount(), c.rows) << c.name;
        EXPECT_EQ(grid.colCount(), c.cols) << c.name;
        EXPECT_EQ(grid.fixedRows(), c.fixedRows) << c.name;
        for (std::size_t r = 0; r < c.content.size(); ++r)
            EXPECT_EQ(rowCells(grid, static_cast<int>(r)), c.content[r]) << c.name << ", row " << r;
    }
}

// A load can lower the fixed rows but does not restore them: once a file with one row has brought
// them to 0, a later file with three rows leaves them at 0.
TEST_F(GridFile, LoadingNeverRaisesTheFixedRowsAgain)
{
    zev::GridData grid(2, 5, 0);
    zev::loadGridFromBytes(grid, "3\r\n2\r\na,b\r\nc,d\r\ne,f\r\n");
    EXPECT_EQ(grid.fixedRows(), 0);
    EXPECT_EQ(grid.rowCount(), 3);
}

struct FailureCase
{
    const char *name;
    std::string file;
    QString message;
    // Rows come first here but second in oldGrid(), so an untouched grid is 4, 3.
    int rows, cols;           // the grid's counts afterwards (it starts as oldGrid(3, 4))
    std::vector<Cells> rowsAfter; // every row afterwards
};

const Cells kOld0 = {"old0.0", "old1.0", "old2.0"};
const Cells kOld1 = {"old0.1", "old1.1", "old2.1"};
const Cells kOld2 = {"old0.2", "old1.2", "old2.2"};
const Cells kOld3 = {"old0.3", "old1.3", "old2.3"};
// A row that the new row count added and no line has filled yet.
const Cells kEmpty3 = {"", "", ""};

const std::vector<FailureCase> kFailureCases = {
    {"empty file", "", u"List index out of bounds (0)"_s, 4, 3, {kOld0, kOld1, kOld2, kOld3}},
    {"only a NUL", std::string(1, '\0'), u"List index out of bounds (0)"_s, 4, 3, {kOld0, kOld1, kOld2, kOld3}},
    {"line 1 not an integer", "abc\r\n3\r\n", u"'abc' is not a valid integer value"_s, 4, 3,
     {kOld0, kOld1, kOld2, kOld3}},
    {"line 1 with a trailing blank", "5 \r\n3\r\n", u"'5 ' is not a valid integer value"_s, 4, 3,
     {kOld0, kOld1, kOld2, kOld3}},
    {"line 1 empty", "\r\n3\r\n", u"'' is not a valid integer value"_s, 4, 3, {kOld0, kOld1, kOld2, kOld3}},
    {"line 2 missing", "6", u"List index out of bounds (1)"_s, 6, 3,
     {kOld0, kOld1, kOld2, kOld3, kEmpty3, kEmpty3}},
    {"line 2 not an integer", "2\r\nthree\r\na,b,c\r\n", u"'three' is not a valid integer value"_s, 2, 3,
     {kOld0, kOld1}},
    {"line 2 empty", "5\r\n\r\n", u"'' is not a valid integer value"_s, 5, 3,
     {kOld0, kOld1, kOld2, kOld3, kEmpty3}},
    {"row lines missing", "4\r\n2\r\nA,B\r\nc,d\r\n", u"List index out of bounds (4)"_s, 4, 2,
     {{"A", "B"}, {"c", "d"}, {"old0.2", "old1.2"}, {"old0.3", "old1.3"}}},
    {"no row line at all", "5\r\n4\r\n", u"List index out of bounds (2)"_s, 5, 4,
     {{"old0.0", "old1.0", "old2.0", ""}, {"old0.1", "old1.1", "old2.1", ""}, {"old0.2", "old1.2", "old2.2", ""},
      {"old0.3", "old1.3", "old2.3", ""}, {"", "", "", ""}}},
    {"a NUL cuts the rows short", "2\r\n3\r\nx\r\n\0y\r\n"s, u"List index out of bounds (3)"_s, 2, 3,
     {{"x", "", ""}, kOld1}},
    // The bound: over it, nothing changes.
    {"too many cells", "5000000\r\n3\r\n", u"Grid too large: 5000000 rows x 3 columns (limit 10000000 cells)"_s, 4, 3,
     {kOld0, kOld1, kOld2, kOld3}},
    {"too many columns", "1\r\n$7FFFFFFF\r\n",
     u"Grid too large: 1 rows x 2147483647 columns (limit 10000000 cells)"_s, 4, 3, {kOld0, kOld1, kOld2, kOld3}},
    // A bad or missing column line is that line's failure, whatever the row count; the row count
    // is set when the present columns could hold it.
    {"many rows and a bad column line", "3000000\r\nzz\r\n", u"'zz' is not a valid integer value"_s, 3000000, 3,
     {kOld0, kOld1, kOld2, kOld3, kEmpty3}},
    {"many rows and no column line", "3000000", u"List index out of bounds (1)"_s, 3000000, 3,
     {kOld0, kOld1, kOld2, kOld3, kEmpty3}},
    {"too many rows and a bad column line", "4000000\r\nzz\r\n", u"'zz' is not a valid integer value"_s, 4, 3,
     {kOld0, kOld1, kOld2, kOld3}},
    {"too many rows and a column line over the range", "4000000\r\n99999999999\r\n",
     u"'99999999999' is not a valid integer value"_s, 4, 3, {kOld0, kOld1, kOld2, kOld3}},
    {"too many rows and no column line", "2147483647", u"List index out of bounds (1)"_s, 4, 3,
     {kOld0, kOld1, kOld2, kOld3}},
    {"too many rows and an empty column line", "2147483647\r\n\r\n", u"'' is not a valid integer value"_s, 4, 3,
     {kOld0, kOld1, kOld2, kOld3}},
};

TEST_F(GridFile, EachFailureHasItsMessageAndLeavesItsState)
{
    for (const FailureCase &c : kFailureCases) {
        // Made afresh for each case, because a failed load may leave the grid changed.
        zev::GridData grid = oldGrid(3, 4);
        EXPECT_EQ(zevtest::errorOf([&] {
                      zev::loadGridFromBytes(grid, QByteArrayView(c.file.data(), static_cast<qsizetype>(c.file.size())));
                  }),
                  c.message)
            << c.name;
        EXPECT_EQ(grid.rowCount(), c.rows) << c.name;
        EXPECT_EQ(grid.colCount(), c.cols) << c.name;
        // Compares as many rows as the case lists; the cases with 3000000 rows list the first
        // five.
        for (std::size_t r = 0; r < c.rowsAfter.size(); ++r)
            EXPECT_EQ(rowCells(grid, static_cast<int>(r)), c.rowsAfter[r]) << c.name << ", row " << r;
    }
}

TEST_F(GridFile, MissingFileLeavesTheGridUnchanged)
{
    zev::GridData grid = oldGrid(3, 4);
    // Nothing has written the file in this test, so the load fails on opening, before any count
    // can touch the grid.
    EXPECT_EQ(zevtest::errorOf([&] { zev::loadGridFile(grid, path()); }), u"Cannot open file "_s + path());
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(rowCells(grid, 3), kOld3);
}

TEST_F(GridFile, GridExactlyAtTheBoundIsTaken)
{
    zev::GridData grid = oldGrid(3, 4);
    EXPECT_EQ(zevtest::errorOf([&] { zev::loadGridFromBytes(grid, "2500000\r\n4\r\n"); }),
              u"List index out of bounds (2)"_s);
    EXPECT_EQ(static_cast<qint64>(grid.rowCount()) * grid.colCount(), zev::kMaxGridCells);
}

TEST_F(GridFile, BoundHoldsForAModelWithoutColumns)
{
    // With no columns, rows times columns is 0 for any row count, so a plain product would let
    // 2147483647 rows through. The check has to count at least one column, both for the present
    // grid and for a column line of 0.
    zev::GridData grid(0, 2, 1);
    EXPECT_EQ(zevtest::errorOf([&] { zev::loadGridFromBytes(grid, "2147483647\r\n"); }),
              u"List index out of bounds (1)"_s);
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(zevtest::errorOf([&] { zev::loadGridFromBytes(grid, "2147483647\r\n0\r\n"); }),
              u"Grid too large: 2147483647 rows x 1 columns (limit 10000000 cells)"_s);
    EXPECT_EQ(grid.rowCount(), 2);
}

TEST_F(GridFile, SaveThatCannotCreateOrWriteKeepsTheFormerFile)
{
    const zev::GridData grid = oldGrid(3, 4);
    const QString folderInTheWay = m_dir.filePath(u"dir.txt"_s);
    // A folder with the target's name makes the save fail before it writes anything, which gives a
    // different message from a failed write.
    ASSERT_TRUE(QDir().mkdir(folderInTheWay));
    EXPECT_EQ(zevtest::errorOf([&] { zev::saveGridFile(grid, folderInTheWay); }),
              u"Cannot create file "_s + folderInTheWay);

    const QByteArray former = "1\r\n1\r\nformer\r\n";
    ASSERT_TRUE(zevtest::writeFile(path(), former));
    {
        // This grid's text is 94 bytes, so a budget of 10 runs out in the first row line.
        zevtest::WriteFailure failure(10);
        EXPECT_EQ(zevtest::errorOf([&] { zev::saveGridFile(grid, path()); }), u"Stream write error"_s);
    }
    EXPECT_EQ(zevtest::readFile(path()), former);
}

// CR and LF are each written as a blank, so "two\r\nlines" comes back with two blanks. Written as
// they are, they would add a line to the file and push each later row down by one.
TEST_F(GridFile, CellWithLineBreaksMovesNoOtherRow)
{
    zev::GridData grid(2, 3, 1);
    grid.setCell(0, 1, "two\r\nlines");
    grid.setCell(1, 1, "lf\nonly");
    grid.setCell(0, 2, "next");
    grid.setCell(1, 2, "row");
    zev::GridData back;
    zev::loadGridFromBytes(back, zev::gridFileBytes(grid));
    EXPECT_EQ(back.rowCount(), 3);
    EXPECT_EQ(rowCells(back, 1), (Cells{"two  lines", "lf only"}));
    EXPECT_EQ(rowCells(back, 2), (Cells{"next", "row"}));
}

// What a saved cell reads back as: its text, except that an empty cell becomes the placeholder
// blank unless it is the last cell of a row of two or more columns.
std::string readBackAs(std::string_view text, int col, int cols)
{
    if (!text.empty())
        return std::string(text);
    // With 3 columns, an empty cell in column 0 gives a blank and one in column 2 stays empty. A
    // single column is both first and last, and there the blank wins.
    return cols >= 2 && col == cols - 1 ? std::string() : std::string(1, ' ');
}

std::string randomCell(std::mt19937 &rng)
{
    // Texts that strain the quoting: separators, single and doubled quotes, blanks at either end,
    // a tab, and bytes outside ASCII.
    static const std::string pieces[] = {"", " ", ",", "\"", "\"\"", "  lead", "trail  ", "a b", "x,y", "Word",
                                         "8.0", "\t", "\xC3\xA9", "\x7f", "\xff"};
    std::string text;
    const int n = std::uniform_int_distribution<int>(0, 4)(rng);
    for (int i = 0; i < n; ++i) {
        if (std::uniform_int_distribution<int>(0, 2)(rng) == 0) {
            char c;
            // Draws again on CR and LF, which are saved as blanks, and starts from 1 because a NUL
            // ends the text on loading. None of these would read back as itself.
            do
                c = static_cast<char>(std::uniform_int_distribution<int>(1, 255)(rng));
            while (c == '\r' || c == '\n');
            text += c;
        } else {
            text += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(rng)];
        }
    }
    return text;
}

TEST_F(GridFile, SaveAndLoadGiveBackEveryCellByThePlaceholderRule)
{
    struct Shape
    {
        int cols, rows;
    };
    // Covers one column, where the placeholder rule differs, and one row, where no row can be
    // fixed.
    const Shape shapes[] = {{1, 1}, {1, 7}, {6, 1}, {2, 3}, {8, 50}, {10, 12}, {3, 200}};
    std::mt19937 rng(20240515);
    for (const Shape &s : shapes) {
        zev::GridData grid(s.cols, s.rows, s.rows > 1 ? 1 : 0);
        for (int r = 0; r < s.rows; ++r)
            for (int c = 0; c < s.cols; ++c)
                grid.setCell(c, r, randomCell(rng));
        zev::saveGridFile(grid, path());
        // Starts with another shape than any but one of the saved grids, so the counts must come
        // from the file and not from what was there.
        zev::GridData back(8, 50, 1);
        zev::loadGridFile(back, path());
        ASSERT_EQ(back.rowCount(), s.rows);
        ASSERT_EQ(back.colCount(), s.cols);
        EXPECT_EQ(back.fixedRows(), s.rows > 1 ? 1 : 0);
        for (int r = 0; r < s.rows; ++r)
            for (int c = 0; c < s.cols; ++c)
                ASSERT_EQ(back.cell(c, r), readBackAs(grid.cell(c, r), c, s.cols))
                    << s.cols << "x" << s.rows << " cell " << c << "," << r;
    }
}

TEST_F(GridFile, EveryByteValueSurvivesAlone)
{
    // One cell per byte value 1..255 (CR and LF aside), each alone, then all of them together.
    zev::GridData grid(3, 256, 1);
    // Byte b goes to row b, so a failure names its row and its byte at once. Rows 10 and 13 stay
    // empty in this column.
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n')
            grid.setCell(1, b, std::string(1, static_cast<char>(b)));
    // The 253 bytes in one cell also test the quoting with blanks, commas and quotes next to other
    // bytes.
    std::string all;
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n')
            all += static_cast<char>(b);
    grid.setCell(0, 0, all);
    zev::GridData back;
    zev::loadGridFromBytes(back, zev::gridFileBytes(grid));
    ASSERT_EQ(back.rowCount(), 256);
    EXPECT_EQ(back.cell(0, 0), all);
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n')
            EXPECT_EQ(back.cell(1, b), std::string(1, static_cast<char>(b))) << "byte " << b;
}

TEST_F(GridFile, GridWithoutRowsWritesItsCountsOnly)
{
    // The grid never has fewer than one row; an empty model writes the counts and nothing else,
    // which reads back as one row with its line missing.
    const QByteArray bytes = zev::gridFileBytes(zev::GridData(4, 0, 0));
    // With no rows there is no row line, not even an empty one.
    EXPECT_EQ(bytes, QByteArray("0\r\n4\r\n"));
    zev::GridData back;
    EXPECT_EQ(zevtest::errorOf([&] { zev::loadGridFromBytes(back, bytes); }), u"List index out of bounds (2)"_s);
    EXPECT_EQ(back.rowCount(), 1);
    EXPECT_EQ(back.fixedRows(), 0);
}

// The grid's whole state, for comparing two loads.
std::string gridState(const zev::GridData &grid)
{
    // A grid of two rows and one column with one fixed row gives "2x1/1|T|d". The texts from
    // randomGridText() hold no bar, so cells cannot run into each other unseen.
    std::string state = std::to_string(grid.rowCount()) + "x" + std::to_string(grid.colCount()) + "/" +
                        std::to_string(grid.fixedRows());
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.colCount(); ++c)
            state += "|" + std::string(grid.cell(c, r));
    return state;
}

// A loader's outcome: the grid's state and the message of its failure, if any.
template<typename Load>
std::string outcome(Load &&load)
{
    // Both loads start from the same marked grid, so rows that a failed load did not reach are
    // compared as well.
    zev::GridData grid = oldGrid(3, 4);
    std::string message;
    try {
        load(grid);
    } catch (const zev::Error &e) {
        message = e.message().toStdString();
    }
    // After a load without failure the part before the arrow is empty, so a success never equals a
    // failure that left the same cells.
    return message + " => " + gridState(grid);
}

std::string randomGridText(std::mt19937 &rng)
{
    static const char *const pieces[] = {"a", "bc", " ", ",", "\"", "\"\"", "x y", "\t", "\r", "\n", "\r\n",
                                         "\xff", "word,", "\"q,r\"", "  "};
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    static const char *const lineEnds[] = {"\r\n", "\n", "\r"};
    // Used for the whole text, except that about one row line in six draws its own end below,
    // which mixes the kinds.
    const char *const end = lineEnds[pick(3)];
    const int rows = 1 + pick(9);
    std::string text = std::to_string(rows) + end + std::to_string(1 + pick(5)) + end;
    // The bound is drawn again before each line, so a text gets from rows - 1 to rows + 1 row
    // lines. Some loads therefore fail for a missing line and others have a line to spare; pieces
    // with line breaks in them add more.
    for (int r = 0; r < rows + pick(3) - 1; ++r) {
        for (int k = pick(8); k > 0; --k)
            text += pieces[pick(static_cast<int>(std::size(pieces)))];
        text += pick(6) == 0 ? lineEnds[pick(3)] : end;
    }
    // The NUL can land anywhere, the count lines and the very end included, so it may cut a number
    // short or change nothing.
    if (pick(8) == 0)
        text.insert(static_cast<std::size_t>(pick(static_cast<int>(text.size()) + 1)), 1, '\0');
    if (pick(4) == 0)
        text.pop_back(); // a last line without its end, or half of a CR LF
    return text;
}

TEST_F(GridFile, FileReadInPiecesLoadsAsTheSameBytesInMemory)
{
    // Whatever the size of the pieces, lines split across them, a CR LF cut in two, a NUL in a
    // later piece: the file loads exactly as its bytes do, failures included.
    std::mt19937 rng(90210);
    // Puts the piece size back when it goes out of scope, also when a failed ASSERT leaves the
    // test early; the setting would otherwise carry over into later loads.
    struct PieceSize
    {
        explicit PieceSize(std::size_t n) { zev::setGridFileReadPiece(n); }
        ~PieceSize() { zev::setGridFileReadPiece(0); }
    };
    for (int round = 0; round < 300; ++round) {
        const std::string text = randomGridText(rng);
        ASSERT_TRUE(zevtest::writeFile(path(), QByteArray::fromStdString(text)));
        // The outcome from memory is the reference for each piece size below.
        const std::string fromBytes = outcome([&](zev::GridData &g) {
            zev::loadGridFromBytes(g, QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
        });
        // A piece of 1 cuts every CR LF in two and splits every line; the larger ones move the
        // cuts elsewhere. 0 is the value the guard puts back.
        for (const std::size_t piece : {1, 2, 3, 5, 16, 0}) {
            // Needs its name: an unnamed object would be destroyed at the end of this statement,
            // before the load.
            const PieceSize size(piece);
            ASSERT_EQ(outcome([&](zev::GridData &g) { zev::loadGridFile(g, path()); }), fromBytes)
                << "piece " << piece << ", text " << testing::PrintToString(text);
        }
    }
}

TEST_F(GridFile, RowsReadAsTheirLinesReadAlone)
{
    // Rows are read out of the whole text; each must come out as its line read on its own.
    std::mt19937 rng(4242);
    for (int round = 0; round < 300; ++round) {
        const std::string text = randomGridText(rng);
        zev::GridData grid = oldGrid(3, 4);
        try {
            zev::loadGridFromBytes(grid, QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
        } catch (const zev::Error &) {
            continue; // the failures have their own test
        }
        const zev::LineList lines = zev::splitLines(text);
        // Guards the indexing below: a load that succeeded must have had two count lines and a
        // line for each row.
        ASSERT_GE(lines.size(), static_cast<std::size_t>(grid.rowCount()) + 2);
        zev::GridData alone(grid.colCount(), grid.rowCount(), 0);
        // Each line goes through the reader by itself, so a quote left open cannot reach into the
        // next row. The whole load must keep its rows apart in the same way.
        for (int r = 0; r < grid.rowCount(); ++r)
            zev::setRowCommaText(alone, r, lines[static_cast<std::size_t>(r) + 2]);
        for (int r = 0; r < grid.rowCount(); ++r)
            ASSERT_EQ(rowCells(grid, r), rowCells(alone, r)) << "row " << r << " of " << testing::PrintToString(text);
    }
}

// A grid whose file text runs to several chunks of a save.
zev::GridData largeGrid()
{
    zev::GridData grid(6, 30000, 1);
    // Odd columns hold a comma and quotes, even ones only a blank, so both kinds of quoted cell
    // fall across the chunk borders.
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.colCount(); ++c)
            grid.setCell(c, r, "row " + std::to_string(r) + (c % 2 ? ", \"quoted\"" : "-plain") + std::to_string(c));
    return grid;
}

TEST_F(GridFile, LargeSaveWritesEveryChunkInOrder)
{
    const zev::GridData grid = largeGrid();
    const QByteArray bytes = zev::gridFileBytes(grid);
    // Ensures that the save takes several chunks, and that the budgets of the next test, the
    // largest being 3 << 20, all run out before the end of the text.
    ASSERT_GT(bytes.size(), 3 << 20);
    zev::saveGridFile(grid, path());
    // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of text.
    EXPECT_TRUE(zevtest::readFile(path()) == bytes);
}

TEST_F(GridFile, LargeSaveFailingInALaterChunkKeepsTheFormerFile)
{
    const zev::GridData grid = largeGrid();
    const QByteArray former = "1\r\n1\r\nformer\r\n";
    ASSERT_TRUE(zevtest::writeFile(path(), former));
    // Budgets of 1, 2.5 and 3 MiB, so the save fails at different depths. The former file must
    // survive each time, which it could not if the save wrote straight into it.
    for (const qint64 budget : {qint64(1) << 20, qint64(5) << 19, qint64(3) << 20}) {
        zevtest::WriteFailure failure(budget);
        EXPECT_EQ(zevtest::errorOf([&] { zev::saveGridFile(grid, path()); }), u"Stream write error"_s) << budget;
        EXPECT_EQ(zevtest::readFile(path()), former) << budget;
    }
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{u"progrid.txt"_s}); // no new version left
}

} // namespace
