// The record grid's handlers in the real window: the sweep, Home, End, Enter, the editor colours,
// the grid menu and Add Row, driven with real mouse and key events.
#include "windowfixture.h"

#include "widgets/tlmdwavelist.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace zevtest {
namespace {

using Log = std::vector<std::string>;

std::string at(int c, int r)
{
    return std::to_string(c) + "," + std::to_string(r);
}

std::string dataText(int c, int r)
{
    return "r" + std::to_string(r) + "c" + std::to_string(c);
}

QString position(int c, int r)
{
    return QStringLiteral(" Column %1, Row %2 ").arg(c + 1).arg(r);
}

constexpr zev::Colour kEditorColour = zev::rgbColour(101, 94, 24);
constexpr zev::Colour kYellow = zev::rgbColour(255, 255, 0);

class GridHandlersTest : public WindowTest
{
protected:
    /// A grid file of `rows` x `cols`: titles "T0".. in row 0, "r<row>c<col>" in the data rows,
    /// and a colz.txt whose eight titles are the same "T0".."T7".
    void startGrid(int rows, int cols = 8)
    {
        QByteArray grid = QByteArray::number(rows) + "\r\n" + QByteArray::number(cols) + "\r\n";
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                if (c)
                    grid += ',';
                grid += r == 0 ? "T" + QByteArray::number(c) : QByteArray::fromStdString(dataText(c, r));
            }
            grid += "\r\n";
        }
        QByteArray colz = "16777215\r\n0\r\n9502719\r\n";
        for (int c = 0; c < 8; ++c)
            colz += "T" + QByteArray::number(c) + "\r\n";
        startFocused(grid, colz);
        if (HasFatalFailure())
            return;
        g = form->stringgrid1;

        // Observe the moves the grid makes, letting the window's own handlers run as bound.
        auto select = g->OnSelectCell;
        g->OnSelectCell = [this, select](QObject *s, int c, int r, bool &can) {
            moves.push_back(at(g->Col(), g->Row()) + ">" + at(c, r));
            select(s, c, r, can);
        };
        auto click = g->OnClick;
        g->OnClick = [this, click](QObject *s) {
            click(s);
            moves.push_back("sweep" + form->Label1->Caption().toStdString());
        };
        platform.fixtureSound().played.clear();
    }

    /// Makes (c, r) current directly and shows it, forgetting what happened so far.
    void place(int c, int r)
    {
        g->SetSelection(c, r);
        g->SetFocus();
        moves.clear();
    }

    QWidget *areaOf(int r) const { return r < g->FixedRows() ? g->TitleArea() : g->CellArea(); }
    QPoint cellPoint(int c, int r) const
    {
        const QRect rect = g->CellRect(c, r);
        EXPECT_FALSE(rect.isNull()) << "cell " << at(c, r) << " is off screen";
        return areaOf(r)->mapFrom(g, rect.center());
    }
    void click(int c, int r) { QTest::mouseClick(areaOf(r), Qt::LeftButton, {}, cellPoint(c, r)); }
    void press(TColorButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    void key(Qt::Key k)
    {
        QWidget *target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, k);
    }

    /// Opens the grid menu with a right click on `row` (by default a visible row away from the
    /// current cell; the empty area when the grid has no such row) and picks the item.
    void choose(QAction *item, int row = -1)
    {
        if (row < 0) {
            row = g->TopRow() + 8;
            if (row == g->Row())
                ++row;
        }
        QWidget *area = g->CellArea();
        const bool onCell = row < g->RowCount() && !g->CellRect(4, row).isNull();
        const QPoint p = onCell ? cellPoint(4, row) : QPoint(10, area->height() - 5);
        QTest::mouseClick(area, Qt::RightButton, {}, p);
        QMenu *menu = form->PopupMenu1;
        ASSERT_TRUE(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        QApplication::processEvents();
        ASSERT_FALSE(menu->isVisible());
        // The offscreen platform leaves the closed menu the active window; a window manager
        // would give the main window back its activation (and the keys).
        QApplication::setActiveWindow(form.get());
        ASSERT_EQ(QApplication::activeWindow(), form.get());
    }

    int sounds(TForm1::SoundItem item)
    {
        const QByteArray &wave = form->mywave->Item(item);
        int n = 0;
        for (const QByteArray &played : platform.fixtureSound().played)
            n += played == wave;
        return n;
    }
    int allSounds() { return int(platform.fixtureSound().played.size()); }

    std::vector<std::string> rows() const
    {
        std::vector<std::string> all;
        for (int r = 0; r < g->RowCount(); ++r)
            all.push_back(rowText(r));
        return all;
    }
    bool rowEmpty(int r) const
    {
        for (int c = 0; c < g->ColCount(); ++c)
            if (!g->Cells(c, r).empty())
                return false;
        return true;
    }
    /// A programs-list pick waiting to be copied, as a click on `item` leaves it.
    void pendPick(const std::string &item)
    {
        form->displist->SetItems({item});
        form->displist->SetItemIndex(0);
        form->FProgramPickPending = 1;
        form->FSavedFirstTitle = g->Cells(0, 0);
    }

    QString details() const { return form->Label2->Caption(); }
    QString columnTitle() const { return form->stat->PanelText(0); }

    TStringGrid *g = nullptr;
    Log moves;
};

// ---- the sweep -----------------------------------------------------------------------------

TEST_F(GridHandlersTest, SweepEmptiesOnlyBlankDataCells)
{
    struct Case
    {
        const char *name;
        std::string text;
        bool emptied;
    };
    const Case cases[] = {
        {"empty", "", true},
        {"one blank", " ", true},
        {"two blanks", "  ", false},
        {"a blank and a word", " word", false},
        {"a tab first", "\tword", true},
        {"a control code first", "\x1f!", true},
        {"a blank then a control code", " \x01", false},
        {"code 33 first", "!", false},
        {"code 128 first", "\x80", false},
        {"code 255 first", "\xff tail", false},
    };
    startGrid(50);
    // Spread over the grid, the far corner included: every data cell is visited.
    const std::pair<int, int> where[] = {{1, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 20}, {5, 30}, {6, 40}, {7, 49}, {0, 49}, {7, 1}};
    static_assert(std::size(where) == std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        g->SetCells(where[i].first, where[i].second, cases[i].text);
    g->SetCells(1, 0, " "); // titles are never touched
    g->SetCells(2, 0, "\t");

    click(2, 5);

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(g->Cells(where[i].first, where[i].second), cases[i].emptied ? "" : cases[i].text);
    }
    EXPECT_EQ(g->Cells(1, 0), " ");
    EXPECT_EQ(g->Cells(2, 0), "\t");
    EXPECT_EQ(g->Cells(3, 3), dataText(3, 3));
}

TEST_F(GridHandlersTest, SweepShowsPositionDetailsAndColumnTitle)
{
    startGrid(50);
    click(2, 3);
    EXPECT_EQ(moves, (Log{"0,1>2,3", "sweep Column 3, Row 3 "}));
    EXPECT_EQ(form->Label1->Caption(), position(2, 3));
    EXPECT_EQ(details(), QStringLiteral(" r3c2"));
    EXPECT_EQ(columnTitle(), QStringLiteral("T2"));
    EXPECT_EQ(form->Shape5->width(), form->Label1->Width() + 15);

    // A blank current cell: emptied under its open editor, shown as one blank.
    g->SetCells(4, 12, " ");
    click(4, 12);
    EXPECT_EQ(g->Cells(4, 12), "");
    EXPECT_EQ(g->EditorText(), QString());
    EXPECT_EQ(details(), QStringLiteral(" "));
    EXPECT_EQ(form->Label1->Caption(), position(4, 12));
    EXPECT_EQ(form->Shape5->width(), form->Label1->Width() + 15);

    // Titles editable: the title cell reached by a click shows as row 0 with its title.
    choose(form->EditTitlesOnOff1);
    click(1, 1);
    click(0, 0);
    EXPECT_EQ(form->Label1->Caption(), position(0, 0));
    EXPECT_EQ(details(), QStringLiteral(" T0"));
    EXPECT_EQ(columnTitle(), QStringLiteral("T0"));
}

TEST_F(GridHandlersTest, ColumnsFromTenOnKeepTheDetailsAndTitle)
{
    startGrid(20, 10);
    place(2, 5);
    press(form->button4); // End: (2,19), then (9,19)
    EXPECT_EQ(moves, (Log{"2,5>2,19", "sweep Column 3, Row 19 ", "2,19>9,19", "sweep Column 10, Row 19 "}));
    EXPECT_EQ(form->Label1->Caption(), position(9, 19));
    EXPECT_EQ(details(), QStringLiteral(" r19c2"));
    EXPECT_EQ(columnTitle(), QStringLiteral("T2"));
    EXPECT_EQ(form->Shape5->width(), form->Label1->Width() + 15);

    // Column index 8, the ninth, is still shown.
    place(7, 3);
    key(Qt::Key_Tab);
    EXPECT_EQ(form->Label1->Caption(), position(8, 3));
    EXPECT_EQ(details(), QStringLiteral(" r3c8"));
    EXPECT_EQ(columnTitle(), QStringLiteral("T8"));
}

// A press on a cell is a click whether or not it moves: with the editor off (a start-up that
// failed at the grid file) a press on the current cell still sweeps.
TEST_F(GridHandlersTest, APressOnTheCurrentCellWithoutTheEditorSweeps)
{
    write("store.txt", kNormalStore);
    write("colz.txt", kNormalColz);
    start(); // no progrid.txt: the start ends before the editor is put on
    ASSERT_EQ(boxTexts().size(), 1u);
    g = form->stringgrid1;
    ASSERT_FALSE(g->EditorVisible());
    ASSERT_EQ(at(g->Col(), g->Row()), at(0, 1));
    g->SetCells(0, 1, "abc");
    g->SetCells(2, 3, " ");
    form->FProgramPickPending = 1;

    click(0, 1);

    EXPECT_EQ(at(g->Col(), g->Row()), at(0, 1));
    EXPECT_EQ(details(), QStringLiteral(" abc"));
    EXPECT_EQ(form->Label1->Caption(), position(0, 1));
    EXPECT_EQ(g->Cells(2, 3), "");
    EXPECT_EQ(form->FProgramPickPending, 0); // the release ends the pick; nothing was copied
    EXPECT_EQ(g->Cells(0, 1), "abc");
}

// ---- Home, End, Enter ----------------------------------------------------------------------

TEST_F(GridHandlersTest, HomeSelectsTheFirstTitleDirectly)
{
    startGrid(50);
    g->SetCells(5, 20, " ");
    place(7, 40);
    ASSERT_GT(g->LeftCol(), 0);
    pendPick("Picked");
    press(form->button3);

    EXPECT_TRUE(moves.empty()); // no move: nothing raised, nothing copied
    EXPECT_EQ(g->Selection(), QRect(0, 0, 1, 1));
    EXPECT_EQ(at(g->Col(), g->Row()), "0,0");
    EXPECT_EQ(g->TopRow(), 1);
    EXPECT_EQ(g->LeftCol(), 0);
    EXPECT_EQ(g->Cells(5, 20), ""); // the sweep ran
    EXPECT_EQ(g->Cells(7, 40), dataText(7, 40));
    EXPECT_EQ(form->Label1->Caption(), position(0, 0));
    EXPECT_EQ(details(), QStringLiteral("T0"));
    EXPECT_EQ(columnTitle(), QStringLiteral("T0"));
    EXPECT_EQ(form->Shape5->width(), form->Label1->Width() + 15);
    EXPECT_TRUE(g->Focused());
    EXPECT_EQ(form->FSavedFirstTitle, "T0");
    EXPECT_EQ(sounds(TForm1::ButtonSound), 1);
    EXPECT_EQ(allSounds(), 1);

    // With editable titles row 1 is still the top row: the title cell is scrolled out above it.
    form->FProgramPickPending = 0;
    choose(form->EditTitlesOnOff1);
    place(3, 10);
    g->SetCells(0, 0, "Machine");
    press(form->button3);
    EXPECT_EQ(at(g->Col(), g->Row()), "0,0");
    EXPECT_EQ(g->TopRow(), 1);
    EXPECT_TRUE(g->CellRect(0, 0).isNull());
    EXPECT_EQ(details(), QStringLiteral("Machine"));
    EXPECT_EQ(form->FSavedFirstTitle, "Machine");
}

TEST_F(GridHandlersTest, EndMovesToTheLastRowThenTheLastColumn)
{
    struct Case
    {
        int col, row;
        Log moves;
    };
    const Case cases[] = {
        {2, 5, {"2,5>2,49", "sweep Column 3, Row 49 ", "2,49>7,49", "sweep Column 8, Row 49 "}},
        {3, 49, {"3,49>7,49", "sweep Column 8, Row 49 "}},
        {7, 49, {}},
    };
    startGrid(50);
    for (const Case &c : cases) {
        SCOPED_TRACE(at(c.col, c.row));
        place(c.col, c.row);
        platform.fixtureSound().played.clear();
        press(form->button4);
        EXPECT_EQ(moves, c.moves);
        EXPECT_EQ(at(g->Col(), g->Row()), "7,49");
        EXPECT_FALSE(g->CellRect(7, 49).isNull()); // scrolled into view
        EXPECT_EQ(sounds(TForm1::ButtonSound), 1);
        EXPECT_EQ(allSounds(), 1);
    }
    // With a pick pending each move copies into the cell it leaves, and the pick stays.
    place(2, 5);
    pendPick("Picked");
    press(form->button4);
    EXPECT_EQ(g->Cells(2, 5), "Picked");
    EXPECT_EQ(g->Cells(2, 49), "Picked");
    EXPECT_EQ(g->Cells(7, 49), dataText(7, 49));
    EXPECT_EQ(form->FProgramPickPending, 1);
}

TEST_F(GridHandlersTest, EnterMovesByTheColumnTableAndEndsThePick)
{
    struct Case
    {
        int cols, col, row;
        Log moves;
        const char *end;
        std::vector<std::pair<int, int>> copies; ///< cells the pending pick lands in
    };
    const Case cases[] = {
        {8, 0, 5, {"0,5>1,5", "sweep Column 2, Row 5 "}, "1,5", {{0, 5}}},
        {8, 3, 10, {"3,10>4,10", "sweep Column 5, Row 10 "}, "4,10", {{3, 10}}},
        {8, 6, 2, {"6,2>7,2", "sweep Column 8, Row 2 "}, "7,2", {{6, 2}}},
        {8, 7, 10, {"7,10>0,10", "sweep Column 1, Row 10 ", "0,10>0,1", "sweep Column 1, Row 1 "}, "0,1", {{7, 10}, {0, 10}}},
        {8, 7, 1, {"7,1>0,1", "sweep Column 1, Row 1 "}, "0,1", {{7, 1}}},
        {10, 8, 3, {}, "8,3", {}},
        {10, 9, 3, {}, "9,3", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.cols) + " columns, from " + at(c.col, c.row));
        finish();
        startGrid(20, c.cols);
        place(c.col, c.row);
        pendPick("Picked");
        key(Qt::Key_Return);
        EXPECT_EQ(moves, c.moves);
        EXPECT_EQ(at(g->Col(), g->Row()), c.end);
        EXPECT_EQ(form->FProgramPickPending, 0);
        EXPECT_EQ(form->FFilePickPending, 0);
        for (int r = 1; r < g->RowCount(); ++r)
            for (int col = 0; col < g->ColCount(); ++col) {
                const bool copied = std::find(c.copies.begin(), c.copies.end(), std::pair{col, r}) != c.copies.end();
                EXPECT_EQ(g->Cells(col, r), copied ? "Picked" : dataText(col, r)) << at(col, r);
            }
        EXPECT_EQ(g->Cells(0, 0), "T0");
    }
    // The key reaches the editor afterwards: its selection goes, the caret ends the text.
    QLineEdit *editor = g->InplaceEditor();
    place(2, 4);
    ASSERT_EQ(QApplication::focusWidget(), editor);
    key(Qt::Key_Return);
    EXPECT_EQ(at(g->Col(), g->Row()), "3,4");
    EXPECT_EQ(editor->text(), QStringLiteral("r4c3"));
    EXPECT_FALSE(editor->hasSelectedText());
    EXPECT_EQ(editor->cursorPosition(), editor->text().size());
}

TEST_F(GridHandlersTest, AFailedCopyEndsEndAndEnterAtThatMoveAndIsReportedOnce)
{
    // A file pick pending while the file list has no selected item: the copy fails.
    const std::vector<QString> listError{QStringLiteral("List index out of bounds (-1)")};
    startGrid(50);
    place(2, 5);
    form->FFilePickPending = 1;
    press(form->button4);
    EXPECT_EQ(moves, (Log{"2,5>2,49"})); // abandoned: no column move, no sweep
    EXPECT_EQ(at(g->Col(), g->Row()), "2,5");
    EXPECT_EQ(allSounds(), 0);
    EXPECT_EQ(boxTexts(), listError);

    // The failed copy ended the pick: the next move is reported no more and goes ahead.
    EXPECT_EQ(form->FFilePickPending, 0);
    dialogs.shown.clear();
    click(3, 6);
    EXPECT_EQ(at(g->Col(), g->Row()), "3,6");
    EXPECT_TRUE(boxTexts().empty());

    place(7, 4);
    form->FFilePickPending = 1;
    key(Qt::Key_Return);
    EXPECT_EQ(moves, (Log{"7,4>0,4"}));
    EXPECT_EQ(at(g->Col(), g->Row()), "7,4");
    EXPECT_EQ(form->FFilePickPending, 0);
    EXPECT_EQ(boxTexts(), listError);
    dialogs.shown.clear();
    key(Qt::Key_Return);
    EXPECT_EQ(at(g->Col(), g->Row()), "0,1");
    EXPECT_TRUE(boxTexts().empty());
}

TEST_F(GridHandlersTest, OtherKeysEndThePickBeforeTheGridMoves)
{
    startGrid(50);
    place(2, 4);
    pendPick("Picked");
    form->FFilePickPending = 1;
    key(Qt::Key_A); // typed into the editor: no move
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(form->FProgramPickPending, 0);
    EXPECT_EQ(form->FFilePickPending, 0);
    EXPECT_EQ(g->EditorText(), QStringLiteral("a"));

    // The file list has no selected item: a copy would fail. The key-down ends both picks first.
    pendPick("Picked");
    form->FFilePickPending = 1;
    key(Qt::Key_Down);
    EXPECT_EQ(moves, (Log{"2,4>2,5", "sweep Column 3, Row 5 "}));
    EXPECT_EQ(g->Cells(2, 4), "a");
    EXPECT_TRUE(boxTexts().empty());
}

TEST_F(GridHandlersTest, EveryEditorLoadTakesTheEditorColours)
{
    startGrid(50);
    EXPECT_EQ(g->EditorColor(), kEditorColour);
    EXPECT_EQ(g->EditorFontColor(), kYellow);
    EXPECT_EQ(g->InplaceEditor()->palette().color(QPalette::Base), QColor(101, 94, 24));
    EXPECT_EQ(g->InplaceEditor()->palette().color(QPalette::Text), QColor(255, 255, 0));

    // Each load sets them again: a move, and a write of the current cell by the program.
    g->SetEditorColors(zev::rgbColour(255, 255, 255), 0);
    click(3, 3);
    EXPECT_EQ(g->EditorColor(), kEditorColour);
    EXPECT_EQ(g->EditorFontColor(), kYellow);
    g->SetEditorColors(zev::rgbColour(255, 255, 255), 0);
    g->SetCells(3, 3, "written");
    EXPECT_EQ(g->EditorColor(), kEditorColour);
    EXPECT_EQ(g->EditorFontColor(), kYellow);

    // The grid's own colours never reach the editor.
    dialogs.colourAnswer = zev::rgbColour(1, 2, 3);
    choose(form->GridColour1);
    choose(form->FontColour1);
    click(4, 4);
    EXPECT_EQ(g->EditorColor(), kEditorColour);
    EXPECT_EQ(g->EditorFontColor(), kYellow);
}

// ---- the grid menu and Add Row -------------------------------------------------------------

TEST_F(GridHandlersTest, ColourItemsShareTheDialogColour)
{
    startGrid(50);
    const zev::Colour A = zev::rgbColour(10, 20, 30), B = zev::rgbColour(200, 100, 50), C = zev::rgbColour(5, 250, 5);
    const zev::Colour white = zev::rgbColour(255, 255, 255), title = 9502719;
    const zev::Colour defaultGrid = zev::rgbColour(244, 239, 188), listColour = zev::rgbColour(238, 209, 99);
    struct Step
    {
        QAction *item;
        std::optional<zev::Colour> answer;   ///< unset: the dialog is cancelled
        std::optional<zev::Colour> offered;  ///< unset: no dialog
        zev::Colour grid, fixed, font;       ///< the grid's colours afterwards
    };
    const Step steps[] = {
        {form->GridColour1, {}, 0, white, title, 0},   // black at first; cancel changes nothing
        {form->FontColour1, A, 0, white, title, A},
        {form->GridColour1, B, A, B, title, A},         // opens on the colour accepted last
        {form->FixedRow1, {}, B, B, title, A},
        {form->FixedRow1, C, B, B, C, A},
        {form->DefaultColor1, {}, {}, defaultGrid, listColour, 0},
        {form->FontColour1, {}, C, defaultGrid, listColour, 0}, // Default Colours left the dialog's colour
    };
    ASSERT_EQ(form->second->Color(), int(listColour));
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Step &s = steps[i];
        SCOPED_TRACE("step " + std::to_string(i + 1));
        dialogs.colourAnswer = s.answer;
        const std::size_t opened = dialogs.colourOffered.size();
        choose(s.item);
        ASSERT_EQ(dialogs.colourOffered.size(), opened + (s.offered ? 1 : 0));
        if (s.offered)
            EXPECT_EQ(dialogs.colourOffered.back(), *s.offered);
        EXPECT_EQ(g->Color(), s.grid);
        EXPECT_EQ(g->FixedColor(), s.fixed);
        EXPECT_EQ(g->FontColor(), s.font);
    }
    EXPECT_EQ(allSounds(), 0);
    EXPECT_TRUE(boxTexts().empty());
    finish();
    EXPECT_TRUE(read("colz.txt").startsWith("12382196\r\n0\r\n6541806\r\nT0\r\n"));
}

TEST_F(GridHandlersTest, EditTitlesTwiceComesBackToOneTitleRow)
{
    startGrid(50);
    click(2, 3);
    moves.clear();
    choose(form->EditTitlesOnOff1);
    EXPECT_EQ(g->FixedRows(), 0);
    EXPECT_EQ(g->Selection(), QRect(0, 0, 1, 1));
    EXPECT_EQ(g->TopRow(), 0);
    EXPECT_EQ(g->EditorText(), QStringLiteral("T0"));
    // No move and no sweep: the displays keep the cell they showed.
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(form->Label1->Caption(), position(2, 3));
    EXPECT_EQ(details(), QStringLiteral(" r3c2"));

    place(2, 30); // scrolled down: switching back scrolls to the first data row
    ASSERT_GT(g->TopRow(), 1);
    choose(form->EditTitlesOnOff1);
    EXPECT_EQ(g->FixedRows(), 1);
    EXPECT_EQ(at(g->Col(), g->Row()), "0,1");
    EXPECT_EQ(g->TopRow(), 1);
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(form->Label1->Caption(), position(2, 3));
    EXPECT_EQ(allSounds(), 0);
    EXPECT_TRUE(boxTexts().empty());
}

TEST_F(GridHandlersTest, TheLastRowLeftKeepsTheTitlesEditable)
{
    startGrid(2);
    place(3, 1);
    choose(form->DeleteRow1);
    EXPECT_EQ(g->RowCount(), 1);
    EXPECT_EQ(g->FixedRows(), 0);
    EXPECT_EQ(at(g->Col(), g->Row()), "0,0");
    EXPECT_EQ(rowText(0), "T0|T1|T2|T3|T4|T5|T6|T7");

    choose(form->EditTitlesOnOff1);
    EXPECT_EQ(boxTexts(), (std::vector<QString>{QStringLiteral("Fixed row count must be less than row count.")}));
    EXPECT_EQ(g->FixedRows(), 0);
    EXPECT_EQ(g->RowCount(), 1);
    EXPECT_EQ(at(g->Col(), g->Row()), "0,0");

    press(form->button2);
    EXPECT_EQ(g->RowCount(), 2);
    EXPECT_EQ(g->FixedRows(), 0);
    // Now there are rows enough for a title row again.
    choose(form->EditTitlesOnOff1);
    EXPECT_EQ(g->FixedRows(), 1);
    EXPECT_EQ(boxTexts().size(), 1u);
}

TEST_F(GridHandlersTest, AddRowAppendsAnEmptyRowAndMovesNothing)
{
    startGrid(50);
    click(2, 3);
    g->SetCells(3, 7, " ");
    pendPick("Picked");
    moves.clear();
    press(form->button2);
    EXPECT_EQ(g->RowCount(), 51);
    EXPECT_TRUE(rowEmpty(50));
    EXPECT_EQ(g->RowHeights(50), g->DefaultRowHeight());
    EXPECT_EQ(rowText(49), "r49c0|r49c1|r49c2|r49c3|r49c4|r49c5|r49c6|r49c7");
    EXPECT_EQ(at(g->Col(), g->Row()), "2,3");
    EXPECT_EQ(g->FixedRows(), 1);
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(g->Cells(3, 7), " "); // no sweep
    EXPECT_EQ(form->Label1->Caption(), position(2, 3));
    EXPECT_EQ(form->FProgramPickPending, 1); // still pending: no move
    EXPECT_EQ(sounds(TForm1::ButtonSound), 1);
    EXPECT_EQ(allSounds(), 1);

    form->Sound->setChecked(false);
    press(form->button2);
    EXPECT_EQ(g->RowCount(), 52);
    EXPECT_EQ(allSounds(), 1);
}

struct RowCase
{
    const char *name;
    int rows;
    int col, row; ///< the current cell when the item is chosen
    bool home;    ///< reach (0,0) with Home rather than directly
};

TEST_F(GridHandlersTest, InsertRowPutsANewCurrentRowAtTheCurrentRow)
{
    const RowCase cases[] = {
        {"title row", 50, 0, 0, true},
        {"middle", 50, 2, 5, false},
        {"last row", 50, 3, 49, false},
        {"two rows", 2, 5, 1, false},
        {"one row", 1, 0, 0, false},
    };
    for (const RowCase &c : cases) {
        SCOPED_TRACE(c.name);
        finish();
        startGrid(c.rows);
        const int fixed = g->FixedRows();
        if (c.home)
            press(form->button3);
        else
            place(c.col, c.row);
        ASSERT_EQ(at(g->Col(), g->Row()), at(c.col, c.row));
        const bool dataRow = c.row >= fixed;
        if (dataRow)
            g->SetRowHeights(c.row, 37);
        const std::vector<std::string> before = rows();
        // A pick still pending is ended by the right-button release that opens the menu; the
        // file list has no selected item, so a copy would fail.
        form->FFilePickPending = 1;
        platform.fixtureSound().played.clear();
        moves.clear();

        choose(form->InsertRow1);

        EXPECT_EQ(g->RowCount(), c.rows + 1);
        EXPECT_EQ(g->FixedRows(), fixed);
        EXPECT_EQ(at(g->Col(), g->Row()), at(c.col, c.row));
        EXPECT_TRUE(rowEmpty(c.row));
        for (int r = 0; r < c.rows; ++r)
            EXPECT_EQ(rowText(r < c.row ? r : r + 1), before[std::size_t(r)]) << "former row " << r;
        if (dataRow) {
            EXPECT_EQ(g->RowHeights(c.row + 1), 37);
            EXPECT_EQ(g->RowHeights(c.row), g->DefaultRowHeight());
        }
        // One move back onto the new row, then the sweep showing it.
        EXPECT_EQ(moves, (Log{at(c.col, c.row + 1) + ">" + at(c.col, c.row),
                              "sweep" + position(c.col, c.row).toStdString()}));
        EXPECT_EQ(details(), QStringLiteral(" "));
        EXPECT_EQ(columnTitle(), QString::fromStdString(g->Cells(c.col, 0)));
        EXPECT_TRUE(g->Focused());
        EXPECT_EQ(allSounds(), 0);
        EXPECT_TRUE(boxTexts().empty());
    }
}

TEST_F(GridHandlersTest, InsertRowAboveTheTitlesMakesThemData)
{
    startGrid(50);
    g->SetRowHeights(0, 40);
    g->SetRowHeights(1, 33);
    press(form->button3);
    choose(form->InsertRow1);
    EXPECT_EQ(g->FixedRows(), 1);
    EXPECT_TRUE(rowEmpty(0));
    EXPECT_EQ(rowText(1), "T0|T1|T2|T3|T4|T5|T6|T7");
    // The new title row has the default height; the former titles and the rows after keep theirs.
    EXPECT_EQ(g->RowHeights(0), g->DefaultRowHeight());
    EXPECT_EQ(g->RowHeights(1), 40);
    EXPECT_EQ(g->RowHeights(2), 33);
    // As data, a blank title is now emptied by the sweep.
    g->SetCells(4, 1, " ");
    click(2, 3);
    EXPECT_EQ(g->Cells(4, 1), "");
    finish();
    EXPECT_TRUE(read("colz.txt").startsWith("16777215\r\n0\r\n9502719\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
}

TEST_F(GridHandlersTest, DeleteRowCopiesTheLaterRowsUpWithoutASweep)
{
    struct Case
    {
        RowCase at;
        int rowAfter;
        int fixedAfter;
    };
    const Case cases[] = {
        {{"title row", 50, 0, 0, true}, 0, 1},
        {{"middle", 50, 2, 5, false}, 5, 1},
        {{"last row", 50, 2, 49, false}, 48, 1},
        {{"two rows", 2, 3, 1, false}, 0, 0},
        {{"one row", 1, 0, 0, false}, 0, 0},
    };
    for (const Case &k : cases) {
        const RowCase &c = k.at;
        SCOPED_TRACE(c.name);
        finish();
        startGrid(c.rows);
        if (c.home) {
            press(form->button3);
        } else {
            place(c.col, c.row);
            form->stringgrid1Click(g); // the displays show the cell to delete
        }
        const int fixed = g->FixedRows();
        const bool heights = c.row >= fixed && c.row + 1 < c.rows;
        if (heights) {
            g->SetRowHeights(c.row, 37);
            g->SetRowHeights(c.row + 1, 45);
        }
        const std::vector<std::string> before = rows();
        const QString shownPosition = form->Label1->Caption(), shownDetails = details(), shownTitle = columnTitle();
        form->FFilePickPending = 1; // ended by the right-button release, or the pull-up would copy
        platform.fixtureSound().played.clear();
        moves.clear();

        choose(form->DeleteRow1);

        const int left = std::max(1, c.rows - 1);
        EXPECT_EQ(g->RowCount(), left);
        EXPECT_EQ(g->FixedRows(), k.fixedAfter);
        EXPECT_EQ(at(g->Col(), g->Row()), at(k.fixedAfter == fixed ? c.col : 0, k.rowAfter));
        if (c.rows > 1) {
            for (int r = 0; r < left; ++r)
                EXPECT_EQ(rowText(r), before[std::size_t(r < c.row ? r : r + 1)]) << "row " << r;
        } else {
            EXPECT_EQ(rows(), before);
        }
        if (heights) { // the heights stay with their row numbers
            EXPECT_EQ(g->RowHeights(c.row), 37);
            EXPECT_EQ(g->RowHeights(c.row + 1), 45);
        }
        // No question, no sound, no sweep: the displays still show the deleted row's cell.
        EXPECT_TRUE(boxTexts().empty());
        EXPECT_EQ(allSounds(), 0);
        EXPECT_EQ(form->Label1->Caption(), shownPosition);
        EXPECT_EQ(details(), shownDetails);
        EXPECT_EQ(columnTitle(), shownTitle);
        for (const std::string &m : moves)
            EXPECT_EQ(m.rfind("sweep", 0), std::string::npos) << m;
        if (c.row == 49) // the pull-up to the new last row is a move without a click
            EXPECT_EQ(moves, (Log{"2,49>2,48"}));
    }
}

TEST_F(GridHandlersTest, ARowComingBackAfterDeleteRowStartsEmpty)
{
    startGrid(50);
    g->SetRowHeights(49, 60);
    place(2, 5);
    choose(form->DeleteRow1);
    ASSERT_EQ(g->RowCount(), 49);
    press(form->button2);
    EXPECT_EQ(g->RowCount(), 50);
    EXPECT_TRUE(rowEmpty(49));
    EXPECT_EQ(g->RowHeights(49), g->DefaultRowHeight());

    choose(form->DeleteRow1);
    choose(form->InsertRow1);
    EXPECT_EQ(g->RowCount(), 50);
    EXPECT_EQ(at(g->Col(), g->Row()), "2,5");
    EXPECT_TRUE(rowEmpty(5));
    EXPECT_EQ(rowText(6), "r7c0|r7c1|r7c2|r7c3|r7c4|r7c5|r7c6|r7c7");
}

TEST_F(GridHandlersTest, MenuItemsActOnTheCurrentRowNotTheOneClicked)
{
    startGrid(50);
    place(1, 3);
    choose(form->DeleteRow1, 8);
    EXPECT_EQ(rowText(3), "r4c0|r4c1|r4c2|r4c3|r4c4|r4c5|r4c6|r4c7");
    EXPECT_EQ(rowText(8), "r9c0|r9c1|r9c2|r9c3|r9c4|r9c5|r9c6|r9c7");
    EXPECT_EQ(at(g->Col(), g->Row()), "1,3");
    choose(form->InsertRow1, 8);
    EXPECT_TRUE(rowEmpty(3));
    EXPECT_EQ(rowText(4), "r4c0|r4c1|r4c2|r4c3|r4c4|r4c5|r4c6|r4c7");
}

} // namespace
} // namespace zevtest
