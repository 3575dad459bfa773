/*
 * Checks zev::GridData by making thousands of random changes both to a grid and to a plain table
 * of strings, and comparing the two after each step. The comparison covers the stored cell count
 * of each row and the total of text bytes as well as the texts, so wasted storage fails as surely
 * as a wrong cell. The later tests fix single promises by hand: how long a view into a cell stays
 * valid, what writes outside the grid do, how a row builder grows, and when a row gives its cells
 * back.
 */
#include "core/griddata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// What the grid must hold, kept the plain way: every cell of every row as a string.
struct Model
{
    // Kept apart from the rows because a model with no rows still has a width, which rows added
    // later must get.
    int cols = 0;
    std::vector<std::vector<std::string>> rows;

    Model(int c, int r) : cols(c), rows(static_cast<std::size_t>(r), std::vector<std::string>(static_cast<std::size_t>(c))) {}
    std::string &at(int c, int r) { return rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }
    // Narrowing drops the cut texts for good: going from 5 columns to 2 and back gives three empty
    // cells, and the grid must do the same.
    void setCols(int c)
    {
        cols = c;
        for (auto &row : rows)
            row.resize(static_cast<std::size_t>(c));
    }
    // The second argument fills only the added rows; rows that stay keep their texts.
    void setRows(int r) { rows.resize(static_cast<std::size_t>(r), std::vector<std::string>(static_cast<std::size_t>(cols))); }
};

// Compares every cell, and that each row stores cells only up to its last non-empty one, which
// is what keeps an empty row free of cost.
void expectSame(const zev::GridData &grid, const Model &model, const std::string &step)
{
    // A failed ASSERT leaves only this function, so a caller that loops has to ask
    // HasFatalFailure() itself.
    ASSERT_EQ(grid.colCount(), model.cols) << step;
    ASSERT_EQ(grid.rowCount(), static_cast<int>(model.rows.size())) << step;
    std::size_t bytes = 0;
    for (int r = 0; r < grid.rowCount(); ++r) {
        const auto &row = model.rows[static_cast<std::size_t>(r)];
        // Ends as one past the last non-empty column: a row of "a", "", "b", "" must store 3
        // cells, the empty one in the middle included.
        std::size_t kept = 0;
        for (int c = 0; c < model.cols; ++c) {
            const std::string &want = row[static_cast<std::size_t>(c)];
            ASSERT_EQ(grid.cell(c, r), want) << step << ": cell " << c << "," << r;
            bytes += want.size();
            if (!want.empty())
                kept = static_cast<std::size_t>(c) + 1;
        }
        ASSERT_EQ(grid.storedCells(r).size(), kept) << step << ": row " << r;
        ASSERT_EQ(grid.cell(model.cols, r), "") << step;
    }
    ASSERT_EQ(grid.cellBytes(), bytes) << step;
}

std::string randomText(std::mt19937 &rng)
{
    // Empty and short texts most often, some past 16 and 64 bytes, any byte value NUL included.
    static const int lengths[] = {0, 0, 1, 1, 2, 3, 5, 8, 12, 15, 16, 17, 31, 33, 64, 65, 200};
    const int n = lengths[std::uniform_int_distribution<std::size_t>(0, std::size(lengths) - 1)(rng)];
    std::string text;
    for (int i = 0; i < n; ++i)
        text += static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng));
    // Gives the sweep in op 13 enough texts to empty; a random first byte would be below 33 in
    // only 33 of 256 cases.
    if (n > 0 && std::uniform_int_distribution<int>(0, 3)(rng) == 0)
        text[0] = ' ';
    return text;
}

TEST(GridData, EveryChangeKeepsExactlyTheCellsAPlainModelKeeps)
{
    // The fixed seed makes a failing step number come up again on the next run with the same
    // standard library.
    std::mt19937 rng(7041);
    // Gives 0 to n - 1, and 0 for an empty range, because the distribution must not be given an
    // upper bound below its lower one.
    auto pick = [&](int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng); };
    zev::GridData grid(5, 12, 1);
    Model model(5, 12);
    for (int step = 0; step < 4000; ++step) {
        const int rows = static_cast<int>(model.rows.size());
        const int cols = model.cols;
        const int op = pick(14);
        std::string name = "step " + std::to_string(step) + " op " + std::to_string(op);
        if (op <= 3 && rows > 0 && cols > 0) { // a cell, often over the one before
            const int c = pick(cols), r = pick(rows);
            const std::string text = randomText(rng);
            grid.setCell(c, r, text);
            model.at(c, r) = text;
        } else if (op == 4 && rows > 0 && cols > 0) { // a cell from a view into the same row
            const int r = pick(rows), from = pick(cols), to = pick(cols);
            // The text passed in points into the row being rewritten, so the grid must be done
            // reading it before it lets go of the row's old bytes.
            grid.setCell(to, r, grid.cell(from, r));
            model.at(to, r) = std::string(model.at(from, r));
        } else if (op == 5 && rows > 0) { // a row from texts, some views into that row, reversed
            const int r = pick(rows);
            std::vector<std::string_view> cells;
            std::vector<std::string> want;
            // Starts at up to cols + 2, so the first views may lie past the last column and read
            // empty, and the list may be longer than the row. With 5 columns and a start of 7, the
            // row becomes three empty cells, then the old cells 4 and 3.
            for (int c = pick(cols + 3); c >= 0; --c) {
                const std::string_view view = grid.cell(c, r);
                cells.push_back(view);
                // Copied before setRow() runs, since the views may not hold their texts after it.
                want.emplace_back(view);
            }
            grid.setRow(r, cells);
            want.resize(static_cast<std::size_t>(cols));
            model.rows[static_cast<std::size_t>(r)] = want;
        } else if (op == 6 && rows > 0) { // a row built piece by piece, past the column count too
            const int r = pick(rows);
            // The two sizes are what the builder is told to expect. They are often far too small,
            // so it has to grow while it holds cells.
            zev::GridData::RowBuilder builder(grid, r, static_cast<std::size_t>(pick(3)), static_cast<std::size_t>(pick(40)));
            std::vector<std::string> want;
            const int n = pick(cols + 4);
            for (int c = 0; c < n; ++c) {
                std::string text;
                // May add no piece at all; endCell() then has to make an empty cell and not skip
                // the column.
                for (int piece = pick(4); piece > 0; --piece) {
                    const std::string part = randomText(rng);
                    builder.append(part);
                    text += part;
                }
                builder.endCell();
                want.push_back(text);
            }
            if (pick(2) == 0) { // a cell begun and not ended counts
                builder.append("tail");
                want.push_back("tail");
            }
            builder.commit();
            want.resize(static_cast<std::size_t>(cols));
            model.rows[static_cast<std::size_t>(r)] = want;
        } else if (op == 7 && rows > 0) {
            const int r = pick(rows);
            grid.clearRow(r);
            model.rows[static_cast<std::size_t>(r)].assign(static_cast<std::size_t>(cols), std::string());
        } else if (op == 8 && rows > 0) {
            const int from = pick(rows), to = pick(rows);
            grid.copyRow(from, to);
            model.rows[static_cast<std::size_t>(to)] = model.rows[static_cast<std::size_t>(from)];
        } else if (op == 9 && rows > 0) {
            const int from = pick(rows), to = pick(rows);
            // The target is the row's index after the move: moving 0 to 2 in a, b, c gives b, c,
            // a. The model gets this by erasing first and inserting second.
            grid.moveRow(from, to);
            auto row = model.rows[static_cast<std::size_t>(from)];
            model.rows.erase(model.rows.begin() + from);
            model.rows.insert(model.rows.begin() + to, row);
        } else if (op == 10 && cols > 0) {
            const int from = pick(cols), to = pick(cols);
            grid.moveColumn(from, to);
            for (auto &row : model.rows) {
                const std::string cell = row[static_cast<std::size_t>(from)];
                row.erase(row.begin() + from);
                row.insert(row.begin() + to, cell);
            }
        } else if (op == 11) {
            // Zero columns can come up too; the cell operations are then skipped until a later
            // step widens the grid.
            const int c = pick(9);
            grid.setColCount(c);
            model.setCols(c);
        } else if (op == 12) {
            const int r = pick(20);
            grid.setRowCount(r);
            model.setRows(r);
        } else if (op == 13) { // the sweep's pass: blank texts emptied in place, row 0 kept
            const int first = pick(3);
            grid.emptyStoredCellsIf(first, [](int, int, std::string_view t) {
                EXPECT_FALSE(t.empty()); // empty cells are not offered
                // Without the cast, bytes from 128 up would be negative where char is signed and
                // would count as blank.
                return static_cast<unsigned char>(t[0]) < 33;
            });
            for (std::size_t r = static_cast<std::size_t>(first); r < model.rows.size(); ++r)
                for (std::string &t : model.rows[r])
                    if (!t.empty() && static_cast<unsigned char>(t[0]) < 33)
                        t.clear();
        } else {
            name += " (skipped)";
        }
        // Runs after skipped steps as well, so the first step that breaks the grid is the one
        // named.
        expectSame(grid, model, name);
        if (HasFatalFailure())
            return;
    }
    // Copies are deep: changing one leaves the other as it was.
    zev::GridData copy(grid);
    zev::GridData assigned;
    assigned = grid;
    if (grid.rowCount() > 0 && grid.colCount() > 0)
        grid.setCell(0, 0, "changed after the copy");
    // The model was not given the last change, so it still describes what both copies must hold.
    expectSame(copy, model, "copy");
    expectSame(assigned, model, "assigned");
}

TEST(GridData, ViewsOutliveChangesOfOtherRowsAndOfTheRowCount)
{
    zev::GridData grid(3, 4, 1);
    // The length matters: a short text could sit inside a string object and would move along with
    // it.
    grid.setCell(1, 2, "a text longer than any small-string buffer");
    const std::string_view view = grid.cell(1, 2);
    grid.setCell(0, 1, "elsewhere");
    grid.setRow(3, {"x", "y", "z"});
    grid.setRowCount(100000);
    grid.moveRow(2, 50000);
    EXPECT_EQ(view, "a text longer than any small-string buffer");
    EXPECT_EQ(grid.cell(1, 50000).data(), view.data()); // the row moved, its block did not
}

TEST(GridData, RowsNeverWrittenHoldNoCells)
{
    zev::GridData grid(8, 200000, 1);
    grid.setCell(7, 199999, "last");
    // Writing an empty text to an empty row must not make the row store four cells.
    grid.setCell(3, 5, "");
    for (int r : {0, 1, 5, 199998})
        EXPECT_EQ(grid.storedCells(r).size(), 0u) << r;
    // A text in column 7 makes the row store the seven empty cells before it too.
    EXPECT_EQ(grid.storedCells(199999).size(), 8u);
    EXPECT_EQ(grid.cellBytes(), 4u);
    // Emptying the last cell of a row gives the row's cells back.
    grid.setCell(7, 199999, "");
    EXPECT_EQ(grid.storedCells(199999).size(), 0u);
}

TEST(GridData, CellsOutsideTheGridAreIgnoredAndReadEmpty)
{
    zev::GridData grid(2, 2, 1);
    grid.setCell(2, 0, "past the columns");
    grid.setCell(0, 2, "past the rows");
    grid.setCell(-1, 0, "before");
    grid.setRow(5, {"a"});
    grid.setRow(0, {"a", "b", "dropped"});
    // A builder for a row that does not exist can be made and committed, and must write nothing.
    zev::GridData::RowBuilder(grid, -1, 1, 1).commit();
    EXPECT_EQ(grid.cell(0, 0), "a");
    EXPECT_EQ(grid.cell(1, 0), "b");
    EXPECT_EQ(grid.cell(2, 0), "");
    EXPECT_EQ(grid.cell(0, -1), "");
    EXPECT_EQ(grid.cell(0, 7), "");
    EXPECT_EQ(grid.cellBytes(), 2u);
}

TEST(GridData, BuilderGrowsPastWhatItWasToldToExpect)
{
    zev::GridData grid(300, 2, 1);
    zev::GridData::RowBuilder builder(grid, 1, 2, 3);
    std::string all;
    for (int c = 0; c < 300; ++c) {
        // Column c gets c % 70 letters, so columns 0, 70, 140, 210 and 280 are empty and the text
        // comes to 9850 bytes, against the 2 cells and 3 bytes announced.
        const std::string text(static_cast<std::size_t>(c % 70), static_cast<char>('a' + c % 26));
        builder.append(text.substr(0, text.size() / 2));
        builder.append(text.substr(text.size() / 2));
        builder.endCell();
        all += text;
    }
    builder.commit();
    std::string read;
    for (int c = 0; c < 300; ++c)
        read += grid.cell(c, 1);
    EXPECT_EQ(read, all);
    EXPECT_EQ(grid.cellBytes(), all.size());
}

TEST(GridData, SweepPassGivesBackRowsItLeavesEmpty)
{
    zev::GridData grid(3, 3, 1);
    grid.setRow(0, {" ", " ", " "});
    grid.setRow(1, {" ", "\t", ""});
    grid.setRow(2, {"keep", " ", "  x"});
    std::vector<std::string> offered;
    grid.emptyStoredCellsIf(1, [&](int c, int r, std::string_view t) {
        offered.push_back(std::to_string(c) + "," + std::to_string(r) + ":" + std::string(t));
        return t == " " || t == "\t";
    });
    // Cells are offered row by row from left to right, named column first. The empty third cell of
    // row 1 is missing from the list, and row 0 lies before the first row asked for.
    EXPECT_EQ(offered, (std::vector<std::string>{"0,1: ", "1,1:\t", "0,2:keep", "1,2: ", "2,2:  x"}));
    EXPECT_EQ(grid.storedCells(1).size(), 0u);
    EXPECT_EQ(grid.cell(0, 0), " "); // rows before the first are not touched
    EXPECT_EQ(grid.cell(0, 2), "keep");
    EXPECT_EQ(grid.cell(1, 2), "");
    EXPECT_EQ(grid.cell(2, 2), "  x");
}

} // namespace
