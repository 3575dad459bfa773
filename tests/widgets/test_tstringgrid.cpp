// The record grid driven with real mouse, key and wheel events under the offscreen platform.

#include "core/error.h"
#include "widgets/eventguard.h"
#include "widgets/tstringgrid.h"
#include "widgets/virtualkeys.h"
#include "widgets/widgetcolour.h"
#include "testsupport.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Column first, then row, as in the grid's own calls: at(2, 5) gives "2,5".
std::string at(int c, int r)
{
    return std::to_string(c) + "," + std::to_string(r);
}

// Holds a shown, focused grid whose handlers write each event as a short string into one log,
// which lets a test compare both the events and their order. The members are public because the
// actions in the event table reach them from outside the class.
class GridTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        grid = std::make_unique<TStringGrid>();
        grid->resize(1329, 529);
        grid->SetEditorMode(true);
        // Called before the move, so Col() and Row() still name the cell being left: "select 2,5
        // from 0,1".
        grid->OnSelectCell = [this](QObject *sender, int c, int r, bool &) {
            EXPECT_EQ(sender, grid.get());
            log.push_back("select " + at(c, r) + " from " + at(grid->Col(), grid->Row()));
            // The entry is logged first, and a hook that throws therefore still leaves its trace.
            if (selectHook)
                selectHook(c, r);
        };
        // Logged whenever the editor loads a cell, which makes "mask" entries show reloads as well
        // as moves.
        grid->OnGetEditMask = [this](QObject *, int c, int r, QString &) { log.push_back("mask " + at(c, r)); };
        grid->OnClick = [this](QObject *) { log.push_back("click " + at(grid->Col(), grid->Row())); };
        grid->OnMouseUp = [this](QObject *, Qt::MouseButton b, Qt::KeyboardModifiers, int, int) {
            log.push_back(b == Qt::RightButton ? "right up" : "up");
        };
        grid->OnKeyDown = [this](QObject *, int &key, Qt::KeyboardModifiers) {
            log.push_back("key " + std::to_string(key));
            if (keyHook)
                keyHook(key);
        };
        grid->show();
        grid->activateWindow();
        // Without an active window there is no focus widget, and key() would have nowhere to send
        // its keys.
        ASSERT_TRUE(QTest::qWaitForWindowActive(grid.get()));
        grid->SetFocus();
        // Collects errors thrown by handlers during input events. Errors from direct method calls
        // go to the caller instead and don't arrive here.
        zev::setExceptionReporter([this](const zev::Error &e) { reported.push_back(e.message()); });
    }
    // The reporter outlives the test and its lambda holds this fixture's pointer, so it must be
    // cleared before the fixture is destroyed.
    void TearDown() override { zev::setExceptionReporter({}); }
    // Delete Row as the window performs it: the rows after R copied one up, then one row less.
    void deleteRow(int r)
    {
        {
            // The inner braces end the guard before the row count changes.
            TStringGrid::UpdateGuard update(*grid);
            // Runs upwards so that each row is read before it is overwritten: for r = 5, row 6
            // goes to 5, then 7 to 6. For the last row nothing is copied.
            for (int i = r; i < grid->RowCount() - 1; ++i)
                grid->CopyRow(i + 1, i);
        }
        grid->SetRowCount(grid->RowCount() - 1);
    }

    // Puts the current cell at (c, r) without events and forgets what was logged.
    void start(int c, int r)
    {
        // Raises no select or click event, but can log a "mask" when the editor loads, which is
        // why the log is cleared last.
        grid->SetSelection(c, r);
        grid->SetTopRow(1);
        grid->SetFocus();
        log.clear();
    }
    // CellRect() answers in grid coordinates, while mouse events go to one of two child widgets:
    // title rows to TitleArea(), other rows to CellArea(). The point is mapped to the widget that
    // click() picks by the same test.
    QPoint cellPoint(int c, int r) const
    {
        const QRect rect = grid->CellRect(c, r);
        EXPECT_FALSE(rect.isNull()) << "cell " << c << "," << r << " is off screen";
        QWidget *area = r < grid->FixedRows() ? grid->TitleArea() : grid->CellArea();
        return area->mapFrom(grid.get(), rect.center());
    }
    void click(int c, int r, Qt::MouseButton button = Qt::LeftButton)
    {
        QWidget *area = r < grid->FixedRows() ? grid->TitleArea() : grid->CellArea();
        QTest::mouseClick(area, button, {}, cellPoint(c, r));
    }
    // Sends the key to whatever has the focus, as a keyboard would; with the editor showing, that
    // can be the editor and not the grid.
    void key(Qt::Key k)
    {
        QWidget *target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, k);
    }
    // Positive steps turn the wheel up, negative ones down; 120 is Qt's angle for one notch. The
    // event is delivered directly, so its effects are complete on return.
    void wheel(int steps)
    {
        QWidget *area = grid->CellArea();
        const QPoint pos = area->rect().center();
        QWheelEvent e(pos, area->mapToGlobal(pos), QPoint(), QPoint(0, 120 * steps), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(area, &e);
    }

    std::unique_ptr<TStringGrid> grid;
    Log log;
    std::vector<QString> reported;
    // Both hooks are empty unless a test sets them, and run after the log entry of their event.
    std::function<void(int, int)> selectHook;
    std::function<void(int &)> keyHook;
};

struct EventCase
{
    const char *name;
    int col, row;
    // Gets the fixture as an argument because the table is built once, without any test object to
    // capture.
    std::function<void(GridTest &)> act;
    // The complete log, compared entry by entry; an extra event fails the case as surely as a
    // missing one.
    Log expected;
    int endCol, endRow;
};

// The parameter is an index into eventCases(). WithParamInterface is used because TestWithParam
// would bring in a second ::testing::Test base beside GridTest's.
class GridEvents : public GridTest, public ::testing::WithParamInterface<int>
{
};

// Each input and what the window sees of it, in order.
const std::vector<EventCase> &eventCases()
{
    // Built on first use, which may be test registration, and kept for the whole run, so the
    // reference handed out stays valid.
    static const std::vector<EventCase> cases = {
        {"click on another cell", 0, 1, [](GridTest &t) { t.click(2, 5); },
         {"select 2,5 from 0,1", "mask 2,5", "click 2,5", "up"}, 2, 5},
        {"arrow down: key-down before the move", 3, 4, [](GridTest &t) { t.key(Qt::Key_Down); },
         {"key 40", "select 3,5 from 3,4", "mask 3,5", "click 3,5"}, 3, 5},
        {"End: row then column", 2, 5,
         [](GridTest &t) {
             // Each setter is a full move with its own three events. Going by row first makes 2,49
             // a real stop on the way to 7,49.
             t.grid->SetRow(t.grid->RowCount() - 1);
             t.grid->SetCol(t.grid->ColCount() - 1);
         },
         {"select 2,49 from 2,5", "mask 2,49", "click 2,49", "select 7,49 from 2,49", "mask 7,49", "click 7,49"}, 7, 49},
        {"setting the current row or column to itself", 2, 5,
         [](GridTest &t) {
             t.grid->SetRow(5);
             t.grid->SetCol(2);
         },
         {}, 2, 5},
        {"Enter at column 7 wraps to row 1", 7, 4,
         [](GridTest &t) {
             // Moves the cell from inside the key-down event. The column goes first, so the log
             // passes through 0,4 before 0,1.
             t.keyHook = [&t](int &k) {
                 if (k == 13) {
                     t.grid->SetCol(0);
                     t.grid->SetRow(1);
                 }
             };
             t.key(Qt::Key_Return);
         },
         {"key 13", "select 0,4 from 7,4", "mask 0,4", "click 0,4", "select 0,1 from 0,4", "mask 0,1", "click 0,1"}, 0, 1},
        {"wheel step down", 1, 3, [](GridTest &t) { t.wheel(-1); }, {"select 1,4 from 1,3", "mask 1,4", "click 1,4"}, 1, 4},
        {"two wheel steps up", 1, 5, [](GridTest &t) { t.wheel(2); },
         {"select 1,4 from 1,5", "mask 1,4", "click 1,4", "select 1,3 from 1,4", "mask 1,3", "click 1,3"}, 1, 3},
        {"wheel down on the last row", 1, 49, [](GridTest &t) { t.wheel(-1); }, {}, 1, 49},
        {"wheel up on the first data row", 1, 1, [](GridTest &t) { t.wheel(1); }, {}, 1, 1},
        {"click into the current cell goes to its editor", 2, 3, [](GridTest &t) {
             // The editor lies over the current cell and takes the click itself, hence no "up"
             // from the grid.
             QTest::mouseClick(t.grid->InplaceEditor(), Qt::LeftButton);
         }, {}, 2, 3},
        {"click on a title cell: no move", 2, 3, [](GridTest &t) { t.click(4, 0); }, {"up"}, 2, 3},
        {"click on the empty area: no move", 2, 3,
         [](GridTest &t) {
             // Dropping to two columns pulls the current cell from column 2 to 1, which is why the
             // case ends at 1,3.
             t.grid->SetColCount(2);
             // Forgets the events of that pull, leaving only those of the click.
             t.log.clear();
             QTest::mouseClick(t.grid->CellArea(), Qt::LeftButton, {}, QPoint(t.grid->CellArea()->width() - 5, 40));
         },
         {"up"}, 1, 3},
        {"right click: no move, mouse-up", 2, 3, [](GridTest &t) { t.click(5, 6, Qt::RightButton); }, {"right up"}, 2, 3},
        {"another key: key-down only", 2, 3, [](GridTest &t) { t.key(Qt::Key_A); }, {"key 65"}, 2, 3},
        {"Tab moves to the next column", 2, 3, [](GridTest &t) { t.key(Qt::Key_Tab); },
         {"key 9", "select 3,3 from 2,3", "mask 3,3", "click 3,3"}, 3, 3},
        {"Up on the first data row: no move", 2, 1, [](GridTest &t) { t.key(Qt::Key_Up); }, {"key 38"}, 2, 1},
        {"Right in an empty cell moves on", 2, 1, [](GridTest &t) { t.key(Qt::Key_Right); },
         {"key 39", "select 3,1 from 2,1", "mask 3,1", "click 3,1"}, 3, 1},
    };
    return cases;
}

TEST_P(GridEvents, RaisesEventsInOrder)
{
    const EventCase &c = eventCases()[static_cast<std::size_t>(GetParam())];
    SCOPED_TRACE(c.name);
    start(c.col, c.row);
    c.act(*this);
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(at(grid->Col(), grid->Row()), at(c.endCol, c.endRow));
    // An error inside a handler would be reported rather than fail the case by itself.
    EXPECT_TRUE(reported.empty());
}

// The range follows the table's size, so a case added there runs without a change here.
INSTANTIATE_TEST_SUITE_P(Inputs, GridEvents, ::testing::Range(0, static_cast<int>(eventCases().size())));

TEST_F(GridTest, EnterLeavesTheCaretAfterTheText)
{
    grid->SetCells(0, 1, "word");
    start(7, 4);
    keyHook = [this](int &k) {
        if (k == 13) {
            grid->SetCol(0);
            grid->SetRow(1);
        }
    };
    key(Qt::Key_Return);
    EXPECT_EQ(grid->EditorText(), QStringLiteral("word"));
    // With nothing selected and the caret at 4, the length of "word", further typing adds to the
    // text instead of replacing it.
    EXPECT_FALSE(grid->InplaceEditor()->hasSelectedText());
    EXPECT_EQ(grid->InplaceEditor()->cursorPosition(), 4);
}

// A throwing OnSelectCell stops the move before the current cell changes. How the error surfaces
// depends on who started the move: input passes it to the reporter, a method throws it to its
// caller.
TEST_F(GridTest, AFailingSelectCellAbandonsTheMove)
{
    start(1, 2);
    selectHook = [](int, int) { throw zev::Error(QStringLiteral("List index out of bounds (-1)")); };
    click(3, 6);
    // Neither "mask" nor "click" follows the failed select, yet the mouse button's release still
    // arrives.
    EXPECT_EQ(log, (Log{"select 3,6 from 1,2", "up"}));
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], QStringLiteral("List index out of bounds (-1)"));
    EXPECT_EQ(at(grid->Col(), grid->Row()), "1,2");

    log.clear();
    EXPECT_THROW(grid->SetRow(9), zev::Error);
    EXPECT_EQ(log, (Log{"select 1,9 from 1,2"}));
    EXPECT_EQ(at(grid->Col(), grid->Row()), "1,2");
    EXPECT_EQ(reported.size(), 1u); // a method's caller gets the failure, nothing is reported
    EXPECT_THROW(grid->SetRow(50), zev::Error);
    EXPECT_THROW(grid->SetCol(-1), zev::Error);
}

TEST_F(GridTest, WritingTheCurrentCellReplacesTheEditorText)
{
    grid->SetCells(1, 2, "old");
    start(1, 2);
    // Typing replaces "old", which the editor shows selected.
    QTest::keyClicks(grid->InplaceEditor(), QString::fromUtf8("typed"));
    EXPECT_EQ(grid->EditorText(), QStringLiteral("typed"));
    log.clear();
    // Runs while (1,2) is still current, so the write below hits the cell being left and must
    // reload the editor at once.
    selectHook = [this](int, int) {
        // As the pick copy does: the cell being left gets the item's text.
        grid->SetCells(grid->Col(), grid->Row(), "copied");
        EXPECT_EQ(grid->EditorText(), QStringLiteral("copied"));
    };
    click(4, 7);
    EXPECT_EQ(grid->Cells(1, 2), "copied");
    // "mask 1,2" is the reload caused by the hook's write; it falls between the select and the new
    // cell's own mask.
    EXPECT_EQ(log, (Log{"select 4,7 from 1,2", "mask 1,2", "mask 4,7", "click 4,7", "up"}));
}

TEST_F(GridTest, TheEditorCommitsOnlyWhatTheUserChanged)
{
    // These bytes can't survive a round trip through UTF-8 decoding, so any needless write-back
    // from the editor would change the cell.
    const std::string invalid = "caf\xe9 \xff\xfe!"; // not UTF-8
    grid->SetCells(2, 3, invalid);
    grid->SetCells(2, 4, invalid);
    start(2, 2);
    key(Qt::Key_Down); // the editor shows (2,3)
    EXPECT_FALSE(grid->EditorText().isEmpty());
    key(Qt::Key_Down); // and passes over it
    EXPECT_EQ(grid->Cells(2, 3), invalid);
    // Typing over the selected text of (2,4).
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("é"));
    QApplication::sendEvent(grid->InplaceEditor(), &typed);
    // Leaving the cell must keep the single typed character and not bring the old bytes back.
    click(5, 5);
    EXPECT_EQ(grid->Cells(2, 4), "\xe9"); // in the Windows-1252 the cell was read in
    EXPECT_EQ(grid->Cells(2, 3), invalid);
}

TEST_F(GridTest, TypedTextIsInTheCellAtOnce)
{
    grid->SetCells(2, 3, "Caf\xE9"); // Windows-1252
    start(2, 3);
    int changes = 0;
    // Counts model notifications: one for the typed "s" and one for the Backspace, the 2 expected
    // below.
    QObject::connect(grid->Model(), &QAbstractItemModel::dataChanged, grid.get(), [&] { ++changes; });
    QLineEdit *editor = grid->InplaceEditor();
    // Drops the selection and puts the caret at the end; otherwise the "s" would replace the whole
    // text.
    editor->end(false);
    QTest::keyClicks(editor, QStringLiteral("s"));
    EXPECT_EQ(grid->Cells(2, 3), "Caf\xE9s");
    // The model takes row before column, so index(3, 2) is cell (2,3).
    EXPECT_EQ(grid->Model()->index(3, 2).data().toString(), QString::fromUtf8("Cafés"));
    QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_EQ(grid->Cells(2, 3), "Caf\xE9");
    EXPECT_EQ(changes, 2);
    // Once a character does not fit the code page the cell was read in, the cell is UTF-8.
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("日"));
    QApplication::sendEvent(editor, &typed);
    // The whole cell is converted, not just the new character: the old E9 byte has become C3 A9.
    EXPECT_EQ(grid->Cells(2, 3), "Caf\xC3\xA9\xE6\x97\xA5");
    for (const std::string &event : log)
        EXPECT_EQ(event.rfind("key ", 0), 0u) << event << ": typing raises no grid event but key-down";
}

TEST_F(GridTest, ACellOfAnyLengthIsShownWholeAndKeptWhenOnlyShown)
{
    // Both texts are longer than QLineEdit's default limit of 32767 characters, which would cut
    // them short.
    const std::string longCell(100000, 'x');
    std::string longUtf8;
    for (int i = 0; i < 40000; ++i)
        longUtf8 += "\xC3\xA9";
    grid->SetCells(1, 2, longCell);
    grid->SetCells(1, 3, longUtf8);
    start(1, 1);
    key(Qt::Key_Down);
    EXPECT_EQ(grid->EditorText().size(), 100000);
    key(Qt::Key_Down);
    // 40000 characters from 80000 bytes, as each é takes two in UTF-8.
    EXPECT_EQ(grid->EditorText().size(), 40000);
    // Leaves the second long cell too, so both have been shown and passed over before they are
    // compared.
    key(Qt::Key_Down);
    EXPECT_EQ(grid->Cells(1, 2), longCell);
    EXPECT_EQ(grid->Cells(1, 3), longUtf8);

    // An edit of a long cell keeps all of it.
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    grid->InplaceEditor()->end(false);
    QTest::keyClicks(grid->InplaceEditor(), QStringLiteral("!"));
    EXPECT_EQ(grid->Cells(1, 2), longCell + "!");
}

TEST_F(GridTest, ABulkChangeOfTheCurrentCellShowsInTheEditor)
{
    grid->SetCells(3, 3, " ");
    start(3, 3);
    {
        TStringGrid::UpdateGuard update(*grid);
        // Changes the data behind the grid's back; the editor catches up when the guard ends.
        grid->Data().emptyStoredCellsIf(1, [](int, int, std::string_view text) { return text == " "; });
    }
    EXPECT_EQ(grid->EditorText(), QString());
    // The reload asks for the mask again but is no move, so neither select nor click is raised.
    EXPECT_EQ(log, (Log{"mask 3,3"}));
    // An unchanged current cell leaves the editor, and what the user typed there, alone.
    QTest::keyClicks(grid->InplaceEditor(), QString::fromUtf8("abc"));
    log.clear();
    grid->BeginUpdate();
    grid->Data().setCell(5, 9, "elsewhere");
    grid->EndUpdate();
    EXPECT_EQ(grid->Cells(3, 3), "abc"); // written back before the bulk change
    EXPECT_EQ(grid->EditorText(), QStringLiteral("abc"));
    EXPECT_TRUE(log.empty());
}

struct RowCountCase
{
    const char *name;
    // The state before the change: row count, fixed rows and current row. The column is 2 in each
    // case.
    int rows, fixed, row;
    int newCount;
    int expectRows, expectFixed, expectCol, expectRow;
    Log expected;
};

TEST_F(GridTest, RowCountRules)
{
    // A current row past the new end is pulled to the last row with a select and a mask but no
    // click: row 20 of 50 becomes 9 when 10 remain. A single remaining row can't be a title row,
    // so the fixed count falls to 0 and (0,0) becomes current without a select. Counts below one
    // are taken as one, as -4 shows.
    const RowCountCase cases[] = {
        {"equal: nothing", 50, 1, 5, 50, 50, 1, 2, 5, {}},
        {"shrink above the current row", 50, 1, 5, 10, 10, 1, 2, 5, {}},
        {"shrink below the current row pulls it up", 50, 1, 20, 10, 10, 1, 2, 9, {"select 2,9 from 2,20", "mask 2,9"}},
        {"grow", 10, 1, 5, 12, 12, 1, 2, 5, {}},
        {"one row: no title row", 50, 1, 5, 1, 1, 0, 0, 0, {"mask 0,0"}},
        {"below one counts as one", 3, 1, 1, -4, 1, 0, 0, 0, {"mask 0,0"}},
        {"two rows without a title row", 5, 0, 4, 2, 2, 0, 2, 1, {"select 2,1 from 2,4", "mask 2,1"}},
    };
    for (const RowCountCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Comes before the fixed rows, which must stay below the row count: after a case that
        // ended with one row, a fixed count of 1 would be refused.
        grid->SetRowCount(c.rows);
        grid->SetFixedRows(1);
        grid->SetFixedRows(c.fixed);
        start(2, c.row);
        grid->SetRowCount(c.newCount);
        EXPECT_EQ(grid->RowCount(), c.expectRows);
        EXPECT_EQ(grid->FixedRows(), c.expectFixed);
        EXPECT_EQ(at(grid->Col(), grid->Row()), at(c.expectCol, c.expectRow));
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(GridTest, RowsThatComeBackStartEmpty)
{
    grid->SetCells(1, 49, "last");
    grid->SetRowHeights(49, 40);
    // Removing the row drops its text and height; growing again must not bring either back.
    grid->SetRowCount(49);
    grid->SetRowCount(50);
    EXPECT_EQ(grid->Cells(1, 49), "");
    EXPECT_EQ(grid->RowHeights(49), grid->DefaultRowHeight());
}

TEST_F(GridTest, FixedRowsRulesAndErrors)
{
    grid->SetCells(0, 0, "Computer");
    start(3, 8);
    grid->SetTopRow(6);
    grid->SetFixedRows(1); // equal: nothing
    EXPECT_EQ(at(grid->Col(), grid->Row()), "3,8");

    // A change of the fixed rows resets the current cell and the scroll position to the first data
    // cell, logging the editor's mask and no select.
    grid->SetFixedRows(0);
    EXPECT_EQ(at(grid->Col(), grid->Row()), "0,0");
    EXPECT_EQ(grid->TopRow(), 0);
    EXPECT_EQ(grid->LeftCol(), 0);
    EXPECT_FALSE(grid->CellRect(0, 0).isNull()); // row 0 is an ordinary row now
    EXPECT_EQ(grid->EditorText(), QStringLiteral("Computer"));
    EXPECT_EQ(log, (Log{"mask 0,0"}));

    grid->SetFixedRows(1);
    EXPECT_EQ(at(grid->Col(), grid->Row()), "0,1");
    EXPECT_EQ(grid->TopRow(), 1);

    struct Bad
    {
        int rows, value;
        const char *message;
    };
    for (const Bad &b : {Bad{50, -1, "Grid index out of range"}, Bad{1, 1, "Fixed row count must be less than row count"}}) {
        grid->SetRowCount(b.rows);
        // Read after the row count is set, since shrinking to one row already lowers the fixed
        // count to 0.
        const int fixed = grid->FixedRows();
        try {
            grid->SetFixedRows(b.value);
            ADD_FAILURE() << "no failure for " << b.value;
        } catch (const zev::Error &e) {
            EXPECT_EQ(e.message(), QString::fromLatin1(b.message));
        }
        // A refused value leaves the old count in place.
        EXPECT_EQ(grid->FixedRows(), fixed);
    }
}

TEST_F(GridTest, SetTopRowShowsThatRowFirstWithAndWithoutTitleRow)
{
    start(0, 1);
    for (int fixed : {1, 0}) {
        grid->SetFixedRows(fixed);
        // Starts at the first row that scrolls: 1 below a title row, 0 without one.
        for (int top : {fixed, 5, 20}) {
            grid->SetTopRow(top);
            EXPECT_EQ(grid->TopRow(), top) << "fixed rows " << fixed;
        }
    }
}

TEST_F(GridTest, HomeSelectsTheTitleCellDirectly)
{
    grid->SetCells(0, 0, "Computer");
    start(4, 9);
    // SetSelection() can reach the title row, which a click can't, as the click case on a title
    // cell shows.
    grid->SetSelection(0, 0);
    grid->SetTopRow(1);
    EXPECT_TRUE(log == (Log{"mask 0,0"}));
    EXPECT_EQ(grid->Selection(), QRect(0, 0, 1, 1));
    EXPECT_EQ(grid->EditorText(), QStringLiteral("Computer"));
    EXPECT_TRUE(grid->EditorVisible()); // over the title cell
    log.clear();
    key(Qt::Key_Down);
    EXPECT_EQ(log, (Log{"key 40", "select 0,1 from 0,0", "mask 0,1", "click 0,1"}));
}

TEST_F(GridTest, MoveRowCarriesTextsHeightCurrentRowAndEditor)
{
    for (int r = 0; r < 6; ++r)
        grid->SetCells(1, r, "row" + std::to_string(r));
    grid->SetRowHeights(3, 37);
    start(1, 3);
    QTest::keyClicks(grid->InplaceEditor(), QString::fromUtf8("edited"));
    log.clear();
    // Row 3 is taken out and put back at index 5, so old rows 4 and 5 each move up one. The
    // current row follows its content, and none of this counts as a move of the cell.
    grid->MoveRow(3, 5);
    EXPECT_EQ(grid->Cells(1, 5), "edited"); // typed text is in the cell at once
    EXPECT_EQ(grid->Cells(1, 3), "row4");
    EXPECT_EQ(grid->RowHeights(5), 37);
    EXPECT_EQ(grid->Row(), 5);
    EXPECT_EQ(grid->EditorText(), QStringLiteral("edited"));
    EXPECT_TRUE(log.empty());

    // Insert Row as the window performs it: a new last row moved to the current row.
    start(1, 4);
    // The old count is also the index of the row about to be added: with 50 rows the new one is
    // row 50.
    const int n = grid->RowCount();
    grid->SetRowCount(n + 1);
    grid->MoveRow(n, 4);
    // The inserted row pushed the current one from 4 to 5; the next line steps back onto the empty
    // row.
    EXPECT_EQ(grid->Row(), 5);
    grid->SetRow(grid->Row() - 1);
    EXPECT_EQ(grid->Cells(1, 4), "");
    EXPECT_EQ(grid->Cells(1, 5), "row5");
    EXPECT_EQ(log, (Log{"select 1,4 from 1,5", "mask 1,4", "click 1,4"}));

    // Above the titles: the new row 0 is the fixed title row and the titles are data.
    grid->SetCells(1, 0, "Title");
    start(1, 0);
    grid->SetRowCount(grid->RowCount() + 1);
    grid->MoveRow(grid->RowCount() - 1, 0);
    EXPECT_EQ(grid->Cells(1, 1), "Title");
    EXPECT_EQ(grid->Row(), 1);
    // The cell area is the table view's viewport, so its parent is the view itself.
    auto *view = qobject_cast<QTableView *>(grid->CellArea()->parentWidget());
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isRowHidden(1)); // the former title row scrolls with the data
    // Row 0 is shown by the title area and must not appear a second time among the cells.
    EXPECT_TRUE(view->isRowHidden(0));
    // Valid targets end at the row count minus one.
    EXPECT_THROW(grid->MoveRow(0, grid->RowCount()), zev::Error);
}

TEST_F(GridTest, RowsMovedPastTheTitleRowKeepTheirHeights)
{
    // A title row of its own height, inserted above: the new title row has the default
    // height, the former titles keep theirs as row 1, the rows after them theirs.
    grid->SetRowHeights(0, 40);
    grid->SetRowHeights(1, 31);
    start(1, 0);
    grid->SetRowCount(grid->RowCount() + 1);
    grid->MoveRow(grid->RowCount() - 1, 0);
    EXPECT_EQ(grid->RowHeights(0), grid->DefaultRowHeight());
    // The title area has to follow the height of whichever row is now row 0.
    EXPECT_EQ(grid->TitleArea()->height(), grid->DefaultRowHeight());
    EXPECT_EQ(grid->RowHeights(1), 40);
    EXPECT_EQ(grid->RowHeights(2), 31);
    EXPECT_EQ(grid->CellRect(1, 1).height(), 40);
    // And back: the row taken out of the title row's place takes its height along.
    grid->SetRowHeights(0, 27);
    // Row 0 leaves with its 27, the 40 of row 1 becomes the title height, and the 31 of row 2
    // moves to row 1.
    grid->MoveRow(0, 5);
    EXPECT_EQ(grid->RowHeights(0), 40);
    EXPECT_EQ(grid->RowHeights(5), 27);
    EXPECT_EQ(grid->RowHeights(1), 31);
}

TEST_F(GridTest, TheGridColourFillsTheAreaBelowTheLastRowAndRightOfTheLastColumn)
{
    const QColor colour(244, 239, 188);
    grid->SetColor(zev::colourOf(colour));
    // Few rows and columns leave free space below and to the right for the pixels checked here.
    grid->SetRowCount(3);
    grid->SetColCount(2);
    // Lets pending layout work finish before the pictures are taken.
    QApplication::processEvents();
    const QImage cells = grid->CellArea()->grab().toImage();
    EXPECT_EQ(cells.pixelColor(100, cells.height() - 10), colour);  // below the last row
    EXPECT_EQ(cells.pixelColor(cells.width() - 10, 10), colour);    // right of the last column
    const QImage titles = grid->TitleArea()->grab().toImage();
    EXPECT_EQ(titles.pixelColor(titles.width() - 10, 5), colour);
    EXPECT_EQ(titles.pixelColor(100, 5), zev::qColorOf(grid->FixedColor()));
}

// A wheel step belongs to the grid while it has the focus, wherever the pointer is in its window.
TEST(GridWheel, StepsOverOtherControlsMoveTheCellWhileTheGridHasTheFocus)
{
    QWidget window;
    window.resize(800, 600);
    // Owned by the window, which deletes it with its other children.
    auto *grid = new TStringGrid(&window);
    grid->setGeometry(0, 0, 800, 400);
    auto *other = new QLineEdit(&window);
    other->setGeometry(10, 450, 200, 30);
    // A second top-level window, to show that the wheel's reach ends at the grid's own window.
    QWidget elsewhere;
    auto *stranger = new QLineEdit(&elsewhere);
    grid->SetEditorMode(true);
    int clicks = 0;
    grid->OnClick = [&](QObject *) { ++clicks; };
    window.show();
    elsewhere.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto wheelOver = [](QWidget *w, int steps) {
        const QPoint pos = w->rect().center();
        QWheelEvent e(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, 120 * steps), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
        return e.isAccepted();
    };

    grid->SetFocus();
    ASSERT_TRUE(grid->Focused());
    wheelOver(other, -1);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(clicks, 1);
    // Two notches move two rows, from 2 to 4, and raise two more clicks, which makes the 3
    // expected at the end.
    wheelOver(&window, -2); // over the window itself
    EXPECT_EQ(grid->Row(), 4);
    wheelOver(stranger, -1); // another window: not the grid's
    EXPECT_EQ(grid->Row(), 4);

    other->setFocus();
    ASSERT_FALSE(grid->Focused());
    wheelOver(other, -1);
    // Without the focus even a wheel step over the grid's own cells does nothing.
    wheelOver(grid->CellArea(), -1);
    EXPECT_EQ(grid->Row(), 4);
    EXPECT_EQ(clicks, 3);
}

TEST_F(GridTest, DeleteRowCopyLoopAndPullUp)
{
    for (int r = 0; r < 50; ++r)
        grid->SetCells(0, r, "r" + std::to_string(r));
    start(0, 5);
    deleteRow(5);
    EXPECT_EQ(grid->RowCount(), 49);
    EXPECT_EQ(grid->Cells(0, 5), "r6");
    // The row count is 49 now, so the former last row sits at index 48.
    EXPECT_EQ(grid->Cells(0, 48), "r49");
    EXPECT_EQ(grid->Row(), 5);
    EXPECT_EQ(grid->EditorText(), QStringLiteral("r6"));
    EXPECT_EQ(log, (Log{"mask 0,5"})); // only the editor's reload of the written current cell

    start(0, 48);
    // The last row has nothing below it to copy; only the smaller count takes effect and pulls the
    // current cell up without a click.
    deleteRow(48);
    EXPECT_EQ(grid->Row(), 47);
    EXPECT_EQ(log, (Log{"select 0,47 from 0,48", "mask 0,47"}));

    // Two rows with a title row: one row is left, editable, and (0,0) is current.
    grid->SetRowCount(2);
    start(0, 1);
    // One row remains, too few for a title row, so the old title "r0" becomes an ordinary, current
    // cell.
    deleteRow(1);
    EXPECT_EQ(grid->FixedRows(), 0);
    EXPECT_EQ(at(grid->Col(), grid->Row()), "0,0");
    EXPECT_EQ(grid->Cells(0, 0), "r0");
    deleteRow(0); // a single row: nothing changes
    EXPECT_EQ(grid->RowCount(), 1);
}

TEST_F(GridTest, DraggingATitleMovesTheColumn)
{
    for (int c = 0; c < 8; ++c) {
        grid->SetCells(c, 0, "T" + std::to_string(c));
        grid->SetCells(c, 2, "d" + std::to_string(c));
    }
    // An uncommon width shows whether it travels with the column.
    grid->SetColWidths(1, 150);
    start(1, 2);
    QWidget *titles = grid->TitleArea();
    const QPoint from = cellPoint(1, 0);
    // Ends 30 pixels right of the centre of column 3, far enough for the dragged title to pass it.
    const QPoint to = cellPoint(3, 0) + QPoint(30, 0);
    QTest::mousePress(titles, Qt::LeftButton, {}, from);
    // Small moves in between make this a drag and not a single jump.
    for (int i = 1; i <= 10; ++i)
        QTest::mouseMove(titles, from + (to - from) * i / 10);
    QTest::mouseRelease(titles, Qt::LeftButton, {}, to);
    EXPECT_EQ(grid->Cells(3, 0), "T1");
    EXPECT_EQ(grid->Cells(3, 2), "d1");
    EXPECT_EQ(grid->Cells(1, 0), "T2");
    // Column 1 went to index 3, so old columns 2 and 3 each moved one to the left.
    EXPECT_EQ(grid->Cells(2, 2), "d3");
    EXPECT_EQ(grid->ColWidths(3), 150);
    EXPECT_EQ(grid->Col(), 3); // the current cell stays on its column
    auto *header = qobject_cast<QHeaderView *>(titles->parentWidget());
    ASSERT_NE(header, nullptr);
    // The contents themselves moved, so the header's visual order must be back in step with its
    // indexes; otherwise the shift would show twice.
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(header->visualIndex(c), c);
    // A drag is neither a select nor a click; only the button's release is logged.
    EXPECT_EQ(log, (Log{"up"}));
}

TEST_F(GridTest, DraggingARowBorderSizesTheRow)
{
    const QRect r = grid->CellRect(2, 3);
    QWidget *area = grid->CellArea();
    // Just above the lower edge of row 3, near enough to grab the border instead of the cell.
    const QPoint border = area->mapFrom(grid.get(), QPoint(r.center().x(), r.bottom() - 1));
    QTest::mousePress(area, Qt::LeftButton, {}, border);
    QTest::mouseMove(area, border + QPoint(0, 20));
    QTest::mouseRelease(area, Qt::LeftButton, {}, border + QPoint(0, 20));
    EXPECT_EQ(grid->RowHeights(3), grid->DefaultRowHeight() + 20);
    EXPECT_EQ(grid->Row(), 1); // sizing is no move
}

TEST_F(GridTest, RightButtonCommitsAndOpensThePopupAfterMouseUp)
{
    QMenu menu;
    menu.addAction(QStringLiteral("Insert Row"));
    grid->SetPopupMenu(&menu);
    start(2, 3);
    QTest::keyClicks(grid->InplaceEditor(), QString::fromUtf8("kept"));
    // Starts as true so that a handler which never runs fails the check below.
    bool menuOpenAtMouseUp = true;
    // Takes the place of the fixture's logging handler for this test.
    grid->OnMouseUp = [&](QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        menuOpenAtMouseUp = menu.isVisible();
    };
    click(6, 8, Qt::RightButton);
    EXPECT_EQ(grid->Cells(2, 3), "kept");
    EXPECT_FALSE(menuOpenAtMouseUp);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(at(grid->Col(), grid->Row()), "2,3");
    menu.hide();
}

TEST_F(GridTest, TheModelKeepsItsContract)
{
    // Watches the model's signals through all the calls below and aborts the run at the first
    // broken rule.
    QAbstractItemModelTester tester(grid->Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    grid->SetCells(1, 1, "a");
    grid->SetRowCount(60);
    grid->SetColCount(10);
    grid->MoveRow(59, 3);
    grid->MoveColumn(0, 9);
    grid->SetRowCount(5);
    grid->SetColCount(3);
    // Inside the update the data changes size without the grid's own setters, so the model has to
    // announce the new shape when the update ends.
    grid->BeginUpdate();
    grid->Data().setRowCount(300);
    grid->Data().setColCount(8);
    // The last cell of the new 300 by 8 size, reachable only if the model took on both counts.
    grid->Data().setCell(7, 299, "z");
    grid->EndUpdate();
    EXPECT_EQ(grid->Model()->rowCount(), 300);
    EXPECT_EQ(grid->Model()->index(299, 7).data().toString(), QStringLiteral("z"));
    grid->BeginUpdate();
    // Shrinks below the current row and removes the title row in one update; the current cell must
    // land on (0,0).
    grid->Data().setRowCount(1);
    grid->Data().setFixedRows(0);
    grid->EndUpdate();
    EXPECT_EQ(grid->Model()->rowCount(), 1);
    EXPECT_EQ(grid->FixedRows(), 0);
    EXPECT_EQ(at(grid->Col(), grid->Row()), "0,0");
}

TEST(VirtualKeys, CodesOfTheKeysHandlersCompare)
{
    struct Case
    {
        int key;
        Qt::KeyboardModifiers mods;
        int code;
    };
    // Codes name the physical key, not the character: Shift+5 reaches Qt as Percent and still
    // gives 53, while 5 on the keypad gives 101. Backtab counts as Tab, both Enter keys give 13,
    // and an unknown key gives 0.
    const Case cases[] = {
        {Qt::Key_Return, {}, 13},   {Qt::Key_Enter, Qt::KeypadModifier, 13}, {Qt::Key_Delete, {}, 46},
        {Qt::Key_A, {}, 65},        {Qt::Key_Z, Qt::ShiftModifier, 90},       {Qt::Key_5, {}, 53},
        {Qt::Key_5, Qt::KeypadModifier, 101}, {Qt::Key_Percent, Qt::ShiftModifier, 53}, {Qt::Key_F1, {}, 112},
        {Qt::Key_F12, {}, 123},     {Qt::Key_Down, {}, 40},                   {Qt::Key_Tab, {}, 9},
        {Qt::Key_Backtab, Qt::ShiftModifier, 9}, {Qt::Key_Shift, {}, 16},     {Qt::Key_Escape, {}, 27},
        {Qt::Key_Comma, {}, 188},   {Qt::Key_unknown, {}, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(zev::virtualKeyCode(c.key, c.mods), c.code) << "Qt key " << c.key;
    // The overload that takes a key event must agree with the one that takes key and modifiers.
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
    EXPECT_EQ(zev::virtualKeyCode(&e), 36);
}

} // namespace
