// Browse, the list panel and picking list items into grid cells, driven through the real widgets.
#include "windowfixture.h"

#include "widgets/hintmanager.h"
#include "widgets/tapplication.h"
#include "widgets/tlmdwavelist.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QScopeGuard>
#include <QTest>

namespace zevtest {
namespace {

// Drives Browse, the list panel and the copying of picked items into the grid through real mouse
// and key events, with the registry, sounds and message boxes faked. Each test starts over a grid
// whose cells hold their own coordinates, so that changedCells can report every stray write as
// well as the expected one. Picking an item only marks it as pending; the copy happens when the
// current cell is left, and goes into the cell being left. Most checks therefore place the current
// cell, pick, move away and then look at the grid. The order matters, since a pick made before the
// cell is placed would be written by the placing move.
const char kUninstall[] = "[HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

/// One uninstall sub-key; `value` is what follows "DisplayName" on its line ("=sz:Zeta"), or null.
QString subKey(const char *name, const char *value)
{
    // The constant opens the bracket and this line closes it. The value brings its own operator,
    // so "!=sz:Broken" can stand for data that fails to be read; null gives a sub-key with no
    // DisplayName at all.
    QString text = QLatin1String(kUninstall) + QLatin1String(name) + QLatin1String("]\n");
    if (value)
        text += QLatin1String("\"DisplayName\"") + QLatin1String(value) + QLatin1Char('\n');
    return text;
}

/// A 50 x 8 grid whose data cell (c, r) holds "c<c>r<r>", titles T0..T7 (colz.txt gives the same).
QByteArray fullGrid()
{
    QByteArray g = "50\r\n8\r\nT0,T1,T2,T3,T4,T5,T6,T7\r\n";
    // Row 0 is the title line written above, so the loop fills rows 1 to 49 and the 50 in the
    // header counts the titles too.
    for (int r = 1; r < 50; ++r) {
        for (int c = 0; c < 8; ++c)
            g += (c ? "," : "") + QByteArray("c") + QByteArray::number(c) + 'r' + QByteArray::number(r);
        g += "\r\n";
    }
    return g;
}
constexpr const char kTitlesColz[] = "16777215\r\n0\r\n9502719\r\nT0\r\nT1\r\nT2\r\nT3\r\nT4\r\nT5\r\nT6\r\nT7\r\n";

std::string cellName(int c, int r)
{
    // Must spell a cell exactly as fullGrid does, or changedCells would report the whole grid as
    // changed.
    return "c" + std::to_string(c) + "r" + std::to_string(r);
}

class ListsTest : public WindowTest
{
protected:
    /// Starts the window over the full grid with `registry` loaded, the information panel out of
    /// the way (it hides itself after its countdown) and the sounds of start-up forgotten.
    void startWith(const QString &registry)
    {
        // The files and the registry have to be in place before start, because the window takes
        // them in as it starts.
        write("progrid.txt", fullGrid());
        write("store.txt", kNormalStore);
        write("colz.txt", kTitlesColz);
        platform.fixtureRegistry().load(registry);
        start();
        // A failed ASSERT leaves only this helper, not the test that called it. The same holds for
        // clickCell and clickItem.
        ASSERT_TRUE(boxTexts().empty());
        form->strut->hide();
        platform.fixtureSound().played.clear();
    }

    TStringGrid *grid() const { return form->stringgrid1; }

    /// Clicks cell (c, r), which must be on screen and not under the list panel.
    void clickCell(int c, int r)
    {
        // The rectangle is in grid coordinates, but the click must go to the child that covers it:
        // the title area for fixed rows, the cell area for others. Once titles are editable there
        // are no fixed rows, and row 0 belongs to the cell area.
        const QRect rect = grid()->CellRect(c, r);
        ASSERT_FALSE(rect.isNull()) << "cell " << c << "," << r << " is off screen";
        QWidget *area = r < grid()->FixedRows() ? grid()->TitleArea() : grid()->CellArea();
        const QPoint at = area->mapFrom(grid(), rect.center());
        if (c == grid()->Col() && r == grid()->Row()) {
            // The current cell's editor lies over it and takes the click.
            QLineEdit *editor = grid()->InplaceEditor();
            // Mapped by way of global coordinates, so the point stays right whatever the editor's
            // parent is.
            clickVisible(editor, editor->mapFromGlobal(area->mapToGlobal(at)));
        } else {
            clickVisible(area, at);
        }
    }

    /// Clicks item i of a list shown in the panel.
    void clickItem(TListBox *list, int i)
    {
        QListView *view = list->view();
        // visualRect gives viewport coordinates, which is why the click goes to the viewport and
        // not to the view. An item without a visible rectangle fails the check instead of being
        // clicked at a wrong place.
        const QRect rect = view->visualRect(view->model()->index(i, 0));
        ASSERT_FALSE(rect.isEmpty());
        clickVisible(view->viewport(), rect.center());
    }

    /// Puts the current cell at (c, r) and shows it, as the user's earlier moves would have.
    void placeAt(int c, int r)
    {
        // Sets the position without a click. Call it before picking an item, so that the pick
        // stays meant for this cell.
        grid()->SetSelection(c, r);
        grid()->SetTopRow(1);
        grid()->SetLeftCol(0);
    }

    /// Browse with the mouse; the programs list then holds what the registry gave it.
    void browse() { clickButton(form->disp); }

    /// How often each sound played since the last clear.
    int plays(TForm1::SoundItem item)
    {
        // Counts one sound only; tests compare it with the size of the whole record to show that
        // nothing else played.
        return int(platform.fixtureSound().played.count(form->mywave->Item(item)));
    }

    std::vector<std::string> items(const TListBox *list) const { return list->Items(); }

    /// The cells that no longer hold their loaded text (titles included), as "col,row=text".
    std::vector<std::string> changedCells() const
    {
        // The result runs row by row, then by column, with titles last, whatever order the writes
        // came in. Copies into (7,4) and then (0,4) are listed as "0,4" and "7,4".
        std::vector<std::string> out;
        for (int r = 1; r < grid()->RowCount(); ++r)
            for (int c = 0; c < grid()->ColCount(); ++c)
                if (grid()->Cells(c, r) != cellName(c, r))
                    out.push_back(std::to_string(c) + "," + std::to_string(r) + "=" + grid()->Cells(c, r));
        for (int c = 0; c < grid()->ColCount(); ++c)
            if (grid()->Cells(c, 0) != "T" + std::to_string(c))
                out.push_back(std::to_string(c) + ",0=" + grid()->Cells(c, 0));
        return out;
    }

    // x is the column and y the row, so QPoint(2, 6) is column 2, row 6.
    QPoint current() const { return {grid()->Col(), grid()->Row()}; }
};

QString fiveSubKeys()
{
    // Only three of the five give a list entry: the sub-key without a name and the one with an
    // empty name are skipped. Both "Zeta" entries stay, and "alpha" sorts before them because case
    // is ignored.
    return subKey("{A1}", "=sz:Zeta") + subKey("NoName", nullptr) + subKey("EmptyName", "=sz:") +
           subKey("alpha", "=expand:alpha") + subKey("{A2}", "=sz:Zeta");
}

using Items = std::vector<std::string>;

// ---------------------------------------------------------------------------------------------
// Browse

TEST_F(ListsTest, FirstBrowseListsTheNonEmptyNamesSortedAndBringsTheProgramsListForward)
{
    startWith(fiveSubKeys());
    const QPoint middle = form->Newpie->rect().center();
    EXPECT_FALSE(form->Newpie->isVisible());
    browse();
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_EQ(items(form->displist), (Items{"alpha", "Zeta", "Zeta"}));
    // The number in the heading is the count of entries in the programs list, here 3.
    EXPECT_EQ(form->GRAD->Caption(), QStringLiteral("Zevrolan 3"));
    EXPECT_TRUE(form->Newpie->isVisible());
    // The file list was in front since the first showing; now a press in the panel reaches the
    // programs list.
    EXPECT_TRUE(form->displist->isAncestorOf(form->Newpie->childAt(middle)));
    EXPECT_TRUE(form->FProgramListActive);
    EXPECT_FALSE(form->FFileListActive);
    EXPECT_FALSE(form->FProgramListUnfilled);
    EXPECT_EQ(plays(TForm1::ButtonSound), 1);
    EXPECT_EQ(platform.fixtureSound().played.size(), 1);
}

TEST_F(ListsTest, OnlyTheFirstBrowseOfARunAddsNamesTakenAsStored)
{
    // Blanks only are a name; an expandable string is not expanded; a string ends at its NUL.
    startWith(subKey("b", "=sz:beta") + subKey("blank", "=sz:   ") + subKey("x", "=expand:%ProgramFiles%\\x") +
              subKey("nul", "=hex(1):41 00 42 00"));
    // In sorted order, not in the order of the sub-keys.
    const Items listed{"   ", "%ProgramFiles%\\x", "A", "beta"};
    form->second->SetItems({"file.txt"});
    browse();
    EXPECT_EQ(items(form->displist), listed);
    clickButton(form->dismiss);
    // Puts the file list in front again, so that the second Browse has to bring the programs list
    // forward by itself.
    form->second->BringToFront();

    platform.fixtureRegistry().load(subKey("new", "=sz:added later"));
    platform.fixtureSound().played.clear();
    const int opensBefore = platform.fixtureRegistry().openCount();
    browse();
    EXPECT_GT(platform.fixtureRegistry().openCount(), opensBefore); // the registry is read again
    EXPECT_EQ(items(form->displist), listed);
    EXPECT_EQ(items(form->second), (Items{"file.txt"}));
    // Four is the number of entries already listed. The registry is read again, but "added later"
    // neither joins the list nor changes the count.
    EXPECT_EQ(form->GRAD->Caption(), QStringLiteral("Zevrolan 4"));
    EXPECT_TRUE(form->Newpie->isVisible());
    EXPECT_TRUE(form->displist->isAncestorOf(form->Newpie->childAt(form->Newpie->rect().center())));
    EXPECT_EQ(plays(TForm1::ButtonSound), 1);
    EXPECT_TRUE(boxTexts().empty());
}

TEST_F(ListsTest, BrowseEmptiesAFolderPatternLongerThanTwoCharacters)
{
    startWith(fiveSubKeys());
    const struct
    {
        const char *before;
        const char *after;
    } cases[] = {{"", ""}, {"C", "C"}, {"ab", "ab"}, {"abc", ""}, {"C:\\Tools\\*.*", ""}};
    // The limit lies between "ab", which stays, and "abc", which is emptied. Every case presses
    // Browse again, so the rule is not tied to the first press.
    for (const auto &c : cases) {
        form->Edit1->setText(QString::fromLatin1(c.before));
        browse();
        EXPECT_EQ(form->Edit1->text(), QString::fromLatin1(c.after)) << c.before;
    }
}

/// Records what the list heading said when each box was shown.
class HeadingAtBox : public AnsweringDialogs
{
public:
    zev::ModalResult messageBox(QWidget *parent, const QString &text, const QString &caption, unsigned buttons,
                                zev::MsgIcon icon) override
    {
        // The heading is taken before the call is passed on, so it shows the caption at the moment
        // the box opens. With no function set, an empty string is stored, which keeps headings and
        // shown the same length.
        headings.push_back(heading ? heading() : QString());
        return AnsweringDialogs::messageBox(parent, text, caption, buttons, icon);
    }
    std::function<QString()> heading;
    std::vector<QString> headings;
};

struct BadName
{
    const char *name;
    const char *value;
    const char *message;
};

// GoogleTest finds this by the argument's namespace and uses it to print the parameter in its
// messages, so it must stay beside BadName.
void PrintTo(const BadName &bad, std::ostream *os)
{
    *os << bad.name;
}

class BrowseFailureTest : public ListsTest, public ::testing::WithParamInterface<BadName>
{
};

TEST_P(BrowseFailureTest, EndsBrowseAtThatSubKeyAfterTheHeadingShowsTheCountSoFar)
{
    // The order of the sub-keys is the point here: Omega is read before the bad value, and Alpha
    // would come after it.
    startWith(subKey("first", "=sz:Omega") + subKey("bad", GetParam().value) + subKey("after", "=sz:Alpha"));
    HeadingAtBox boxes;
    boxes.heading = [this] { return form->GRAD->Caption(); };
    zev::setDialogs(&boxes);
    // Runs on every way out, including a failed ASSERT. Being declared after boxes, it is
    // destroyed first, so the program never keeps a pointer to a dead object.
    const auto restore = qScopeGuard([this] { zev::setDialogs(&dialogs); });
    // Every Browse meets the value again; the names after it never come in.
    for (int round = 0; round < 2; ++round) {
        browse();
        ASSERT_EQ(boxes.shown.size(), size_t(round + 1));
        EXPECT_EQ(boxes.shown.back().text, QString::fromLatin1(GetParam().message));
        EXPECT_EQ(boxes.headings.back(), QStringLiteral("Zevrolan 1"));
        EXPECT_EQ(items(form->displist), (Items{"Omega"}));
        // The list counts as filled although reading broke off. That is why the second round shows
        // the box again but does not add Omega twice.
        EXPECT_FALSE(form->FProgramListUnfilled);
        EXPECT_TRUE(form->Newpie->isVisible());
    }
}

// A value of the wrong type and a value that cannot be read give different messages, but both stop
// Browse at the same point.
INSTANTIATE_TEST_SUITE_P(
    ListsTest, BrowseFailureTest,
    ::testing::Values(BadName{"Number", "=dword:7", "Invalid data type for 'DisplayName'"},
                      BadName{"Bytes", "=binary:41 42", "Invalid data type for 'DisplayName'"},
                      BadName{"Strings", "=multi:a|b", "Invalid data type for 'DisplayName'"},
                      BadName{"Unreadable", "!=sz:Broken", "Failed to get data for 'DisplayName'"}),
    [](const ::testing::TestParamInfo<BadName> &info) { return std::string(info.param.name); });

TEST_F(ListsTest, WithoutAnUninstallKeyTheProgramsListStaysEmptyForTheRun)
{
    startWith(QStringLiteral("[HKLM\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion]\n\"ProductName\"=sz:Windows 10 Pro\n"));
    browse();
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_EQ(form->GRAD->Caption(), QStringLiteral("Zevrolan 0"));
    EXPECT_TRUE(form->Newpie->isVisible());
    platform.fixtureRegistry().load(fiveSubKeys());
    // The first Browse found nothing and still counted as the filling one, so names that turn up
    // later in the same run are ignored.
    browse();
    EXPECT_EQ(form->displist->Count(), 0);
    EXPECT_EQ(form->GRAD->Caption(), QStringLiteral("Zevrolan 0"));
    EXPECT_TRUE(boxTexts().empty());
}

// ---------------------------------------------------------------------------------------------
// The list panel

TEST_F(ListsTest, XButtonHidesThePanelAndSoundsOnlyWhenItWasShown)
{
    startWith(fiveSubKeys());
    // Pressed on a hidden panel, the button still sets the heading to "Information" but makes no
    // sound.
    clickButton(form->dismiss); // hidden already
    EXPECT_EQ(platform.fixtureSound().played.size(), 0);
    EXPECT_EQ(form->GRAD->Caption(), QStringLiteral("Information"));

    browse();
    clickItem(form->displist, 1);
    // Forgets the sounds of Browse and of the pick, so the single PickSound expected below comes
    // from closing the panel.
    platform.fixtureSound().played.clear();
    clickButton(form->dismiss);
    EXPECT_FALSE(form->Newpie->isVisible());
    EXPECT_EQ(form->GRAD->Caption(), QStringLiteral("Information"));
    EXPECT_EQ(plays(TForm1::PickSound), 1);
    EXPECT_EQ(platform.fixtureSound().played.size(), 1);
    // The lists, the selection, the pick and the search target stay as they were.
    EXPECT_EQ(items(form->displist), (Items{"alpha", "Zeta", "Zeta"}));
    EXPECT_EQ(form->displist->ItemIndex(), 1);
    // Closing the panel does not cancel a pick; the copy after a close is checked by
    // PickStillCopiesAfterThePanelIsClosed.
    EXPECT_EQ(form->FProgramPickPending, 1);
    EXPECT_TRUE(form->FProgramListActive);

    browse();
    clickButton(form->Sound);
    ASSERT_FALSE(form->Sound->isChecked());
    // Cleared only after the box is unticked, because Browse was pressed with the sound still on.
    platform.fixtureSound().played.clear();
    clickButton(form->dismiss);
    EXPECT_FALSE(form->Newpie->isVisible());
    EXPECT_EQ(form->GRAD->Caption(), QStringLiteral("Information"));
    EXPECT_EQ(platform.fixtureSound().played.size(), 0);
}

TEST_F(ListsTest, PanelIsDraggedByItsFrameButAPressOnAListSelects)
{
    startWith(fiveSubKeys());
    browse();
    TNewPanel *panel = form->Newpie;
    const QPoint start = panel->pos();

    QListView *view = form->displist->view();
    const QPoint onItem = view->visualRect(view->model()->index(2, 0)).center();
    // The press lands in the list's viewport, so it selects item 2 and the panel gets no drag.
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, onItem);
    QTest::mouseMove(view->viewport(), onItem + QPoint(-60, 40));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, onItem + QPoint(-60, 40));
    EXPECT_EQ(panel->pos(), start);
    EXPECT_EQ(form->displist->ItemIndex(), 2);

    const QPoint frame(5, 5);
    QTest::mousePress(panel, Qt::LeftButton, {}, frame);
    ASSERT_TRUE(panel->isDragging());
    QTest::mouseMove(panel, frame + QPoint(-100, 30));
    QTest::mouseRelease(panel, Qt::LeftButton, {}, frame); // the pointer kept its place on the panel
    EXPECT_FALSE(panel->isDragging());
    EXPECT_EQ(panel->pos(), start + QPoint(-100, 30));
    browse(); // showing it again does not move it back
    EXPECT_EQ(panel->pos(), start + QPoint(-100, 30));
}

// ---------------------------------------------------------------------------------------------
// Picks

TEST_F(ListsTest, PickedItemGoesIntoTheCellBeingLeft)
{
    startWith(fiveSubKeys());
    browse();
    // Starts somewhere other than the target, so that the click on (1,3) is a real move.
    placeAt(0, 1);
    clickCell(1, 3); // the target
    // Columns are shown counting from 1, so column 1 reads "Column 2". Rows are shown as they are,
    // since row 0 holds the titles.
    EXPECT_EQ(form->Label1->Caption(), QStringLiteral(" Column 2, Row 3 "));
    EXPECT_EQ(form->Label2->Caption(), QStringLiteral(" c1r3"));
    platform.fixtureSound().played.clear();

    clickItem(form->displist, 0);
    EXPECT_EQ(form->FProgramPickPending, 1);
    EXPECT_EQ(plays(TForm1::PickSound), 1);
    EXPECT_EQ(grid()->Cells(1, 3), "c1r3"); // nothing copied yet

    clickCell(2, 6);
    EXPECT_EQ(grid()->Cells(1, 3), "alpha");
    EXPECT_EQ(current(), QPoint(2, 6));
    EXPECT_EQ(form->Label1->Caption(), QStringLiteral(" Column 3, Row 6 "));
    EXPECT_EQ(form->Label2->Caption(), QStringLiteral(" c2r6"));
    EXPECT_EQ(form->FProgramPickPending, 0);
    EXPECT_TRUE(grid()->Focused());

    // A further move after the copy. Had the pick stayed pending, "alpha" would also be in (2,6).
    clickCell(0, 2); // the pick is over
    EXPECT_EQ(changedCells(), (Items{"1,3=alpha"}));
    EXPECT_TRUE(boxTexts().empty());
}

TEST_F(ListsTest, ClickIntoTheCurrentCellKeepsThePickPending)
{
    startWith(fiveSubKeys());
    browse();
    placeAt(1, 4);
    clickItem(form->displist, 2);
    // The click lands in the editor over the current cell. No cell is left, so nothing is copied
    // and the pick waits for the next real move.
    clickCell(1, 4);
    EXPECT_EQ(form->FProgramPickPending, 1);
    EXPECT_EQ(changedCells(), Items{});
    clickCell(0, 7);
    EXPECT_EQ(changedCells(), (Items{"1,4=Zeta"}));
    EXPECT_EQ(current(), QPoint(0, 7));
}

TEST_F(ListsTest, EndCopiesTwiceAndThePickStaysForAThirdCopy)
{
    startWith(fiveSubKeys());
    browse();
    placeAt(2, 5);
    clickItem(form->displist, 0);
    clickButton(form->button4);
    EXPECT_EQ(current(), QPoint(7, 49));
    // The two copies show that End moves in two steps, from (2,5) to (2,49) and on to (7,49). Each
    // step leaves a cell and writes the pick into it.
    EXPECT_EQ(changedCells(), (Items{"2,5=alpha", "2,49=alpha"}));
    EXPECT_EQ(form->FProgramPickPending, 1);

    // The grid has scrolled to reach column 7, so column 0 may be off screen; the leftmost visible
    // column can be clicked. Leaving (7,49) makes the third copy.
    clickCell(grid()->LeftCol(), 48);
    EXPECT_EQ(changedCells(), (Items{"2,5=alpha", "2,49=alpha", "7,49=alpha"}));
}

TEST_F(ListsTest, EnterCopiesOnceOrTwiceWhenItWrapsFromTheLastColumn)
{
    const struct
    {
        int col;
        Items changed;
        QPoint after;
    } cases[] = {
        {3, {"3,4=alpha"}, {4, 4}},
        {7, {"0,4=alpha", "7,4=alpha"}, {0, 1}},
    };
    startWith(fiveSubKeys());
    browse();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.col);
        // A fresh grid for each case.
        for (int r = 1; r < 50; ++r)
            for (int k = 0; k < 8; ++k)
                grid()->SetCells(k, r, cellName(k, r));
        grid()->SetSelection(c.col, 4);
        clickItem(form->displist, 0);
        grid()->SetFocus(); // the editor of (7,4) is scrolled out of reach of the mouse
        // Sent to whichever widget has the focus after SetFocus, which may be the grid or the
        // editor inside it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(changedCells(), c.changed);
        EXPECT_EQ(current(), c.after);
        EXPECT_EQ(form->FProgramPickPending, 0);
    }
}

TEST_F(ListsTest, HomeBeforeAPickSendsTheCopyIntoTheRestoredTitle)
{
    startWith(fiveSubKeys());
    browse();
    placeAt(1, 3);
    clickButton(form->button3);
    EXPECT_EQ(current(), QPoint(0, 0));
    clickItem(form->displist, 0);
    clickCell(1, 2);
    // The cell being left is the title (0,0). changedCells looks at titles as well, so an empty
    // result means that T0 is in place after the move.
    EXPECT_EQ(changedCells(), Items{});
    EXPECT_EQ(current(), QPoint(1, 2));
}

TEST_F(ListsTest, WithBothPicksPendingTheFileItemIsTheOneThatStays)
{
    startWith(fiveSubKeys());
    form->second->SetItems({"readme.txt", "setup.exe"});
    browse();
    placeAt(1, 2);
    clickItem(form->displist, 0);
    form->second->BringToFront(); // as a folder button shows the file list
    clickItem(form->second, 1);
    EXPECT_EQ(form->FProgramPickPending, 1);
    EXPECT_EQ(form->FFilePickPending, 1);
    clickCell(0, 5);
    // Both items go into the same cell, the program's first and the file's second, so "setup.exe"
    // is what remains. The refilled-list test with both pending relies on the same order.
    EXPECT_EQ(changedCells(), (Items{"1,2=setup.exe"}));
    EXPECT_EQ(current(), QPoint(0, 5));
}

TEST_F(ListsTest, BlankOrTabLedFileItemsVanishFromDataCellsButStayInTitles)
{
    startWith(fiveSubKeys());
    form->second->SetItems({"", "\tindented", " "});
    form->second->BringToFront();
    form->Newpie->show();
    struct Case
    {
        int item;
        int col, row;
        const char *expected;
    };
    // The data cells come first, while the titles are still fixed; the title cases then need them
    // editable. The tab-led item is the telling one: lost in (1,2), kept in (1,0).
    const Case cases[] = {
        {0, 1, 2, ""},  {1, 1, 2, ""},          {2, 1, 2, ""},
        {0, 1, 0, ""},  {1, 1, 0, "\tindented"}, {2, 2, 0, " "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.item << " into " << c.col << "," << c.row);
        // The handler switches back and forth, so it is called only while the titles are fixed.
        // Calling it for every title case would fix them again at the second one.
        if (c.row == 0 && grid()->FixedRows() == 1)
            form->EditTitlesOnOff1Click(nullptr); // titles editable
        grid()->SetSelection(c.col, c.row);
        clickItem(form->second, c.item);
        clickCell(0, 6);
        EXPECT_EQ(grid()->Cells(c.col, c.row), c.expected);
        // Puts the loaded text back, so that each case starts from a full cell.
        grid()->SetCells(c.col, c.row, c.row ? cellName(c.col, c.row) : "T" + std::to_string(c.col));
    }
    EXPECT_EQ(grid()->Cells(0, 0), "T0");
}

TEST_F(ListsTest, RefilledFileListFailsTheCopyAndTheMove)
{
    startWith(fiveSubKeys());
    form->second->SetItems({"one", "two"});
    form->second->BringToFront();
    form->Newpie->show();
    placeAt(1, 2);
    clickItem(form->second, 1);
    // A file-list click sweeps the grid, so the position shows the cell a copy would go into.
    const QString position = form->Label1->Caption();
    EXPECT_EQ(position, QStringLiteral(" Column 2, Row 2 "));
    form->second->SetItems({"fresh"}); // as a folder button refills the list, selecting nothing
    clickCell(2, 5);
    // Refilling clears the selection but not the pending pick, so the copy asks for item -1. The
    // error also stops the move: the current cell and the position label stay at (1,2).
    EXPECT_EQ(boxTexts(), std::vector<QString>{QStringLiteral("List index out of bounds (-1)")});
    EXPECT_EQ(changedCells(), Items{});
    EXPECT_EQ(current(), QPoint(1, 2));
    EXPECT_EQ(form->Label1->Caption(), position);
}

TEST_F(ListsTest, WithBothPendingAndTheFileListRefilledTheProgramsItemIsWritten)
{
    startWith(fiveSubKeys());
    form->second->SetItems({"one"});
    browse();
    placeAt(1, 2);
    clickItem(form->displist, 2);
    form->second->BringToFront();
    clickItem(form->second, 0);
    form->second->SetItems({"fresh"});
    clickCell(0, 5);
    EXPECT_EQ(boxTexts(), std::vector<QString>{QStringLiteral("List index out of bounds (-1)")});
    // The program's item is written before the file list fails, so the cell has changed although
    // the move was refused.
    EXPECT_EQ(changedCells(), (Items{"1,2=Zeta"}));
    EXPECT_EQ(current(), QPoint(1, 2));
}

TEST_F(ListsTest, PickStillCopiesAfterThePanelIsClosed)
{
    startWith(fiveSubKeys());
    browse();
    placeAt(1, 2);
    clickItem(form->displist, 1);
    clickButton(form->dismiss);
    clickCell(2, 4);
    // Item 1 is the first of the two "Zeta" entries; the hidden list still supplies its text.
    EXPECT_EQ(changedCells(), (Items{"1,2=Zeta"}));
}

TEST_F(ListsTest, WithTheSoundBoxClearedAPickIsSilentAndCopiesTheSame)
{
    startWith(fiveSubKeys());
    browse();
    clickButton(form->Sound);
    ASSERT_FALSE(form->Sound->isChecked());
    placeAt(1, 2);
    // Drops what Browse played before the sound box was cleared, so the pick alone is measured.
    platform.fixtureSound().played.clear();
    clickItem(form->displist, 0);
    EXPECT_EQ(platform.fixtureSound().played.size(), 0);
    clickCell(2, 4);
    EXPECT_EQ(changedCells(), (Items{"1,2=alpha"}));
}

} // namespace
} // namespace zevtest

namespace zevtest {
namespace {

// The pointer over an item shows that item in the application's hint window after the pause.
TEST_F(ListsTest, ItemUnderThePointerIsShownAsTheListsHint)
{
    startWith(fiveSubKeys());
    browse();
    QListView *view = form->displist->view();
    const auto itemCentre = [&](int i) { return view->visualRect(view->model()->index(i, 0)).center(); };
    QTest::mouseMove(view->viewport(), itemCentre(1));
    zev::HintManager &hints = TApplication::Hints();
    // Asks for the hint window only while a hint is shown, and gives an empty string otherwise,
    // which the loop below takes as "not yet".
    const auto shownText = [&] { return hints.isHintShown() ? hints.CurrentHintWindow()->Text() : QString(); };
    // Waits in steps of 5 ms, up to about a second, and stops as soon as the hint has text.
    for (int i = 0; i < 200 && shownText().isEmpty(); ++i)
        QTest::qWait(5);
    EXPECT_EQ(shownText(), QStringLiteral("Zeta"));
    EXPECT_EQ(form->displist->Hint(), QStringLiteral("Zeta"));
    // The hint must appear in the program's own window class, not just in any hint window.
    EXPECT_NE(dynamic_cast<TMyHintWindow *>(hints.CurrentHintWindow()), nullptr);

    // Below the last item there is no item: the list's hint is empty.
    QTest::mouseMove(view->viewport(), QPoint(5, view->viewport()->height() - 2));
    EXPECT_EQ(form->displist->Hint(), QString());
}

} // namespace
} // namespace zevtest
