// The grid search and the list search in the real window, driven through the find dialogs with
// real clicks and keys.
#include "windowfixture.h"

#include "core/gridfile.h"
#include "core/text8.h"
#include "testsupport.h"
#include "widgets/tlmdwavelist.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zevtest {
namespace {

using namespace Qt::StringLiterals;

using Cells = std::map<std::pair<int, int>, std::string>;
using Sounds = std::vector<TForm1::SoundItem>;

// `c` is the zero-based column index and is shown one-based; `r` goes in unchanged, because row 0
// is the title row and the data rows already count from 1. position(2, 3) gives " Column 3, Row 3
// ". The spaces at both ends belong to the caption, so comparisons against Label1 need them.
QString position(int c, int r)
{
    return QStringLiteral(" Column %1, Row %2 ").arg(c + 1).arg(r);
}

// `text` has to be passed as the window prints it: upper-cased when match case is off, as typed
// when it is on. gridReport("VIEW", 2) gives " Search Instances for VIEW =2  No More Matches".
QString gridReport(const QString &text, int count)
{
    return QStringLiteral(" Search Instances for ") + text + QStringLiteral(" =") + QString::number(count) +
           QStringLiteral("  No More Matches");
}

// The list search compares case, so its report repeats the text as typed, with no upper-casing.
// listReport("Media", 2) gives "   No More Matches for Media   2  Instance(s)".
QString listReport(const QString &text, int count)
{
    return QStringLiteral("   No More Matches for ") + text + QStringLiteral("   ") + QString::number(count) +
           QStringLiteral("  Instance(s)");
}

/// Data cell (c, r) of the test grids: no text a test searches for.
std::string plainCell(int c, int r)
{
    // Cell (2, 3) holds "c2r3", so every data cell differs from the others and a wrong cell shows
    // up in a failure message. A new test that searches for something like "c" or "r1" would hit
    // these fillers.
    return "c" + std::to_string(c) + "r" + std::to_string(r);
}

// The key is left open on purpose: programs() appends a running number and the closing bracket.
const char kUninstall[] = "[HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

// Builds the registry text that the fixture registry loads: one numbered uninstall key per name,
// each with a DisplayName value. The number, not the name, makes the key, so two equal names would
// still get two keys. An empty vector gives an empty text, which means no installed programs.
QString programs(const std::vector<const char *> &names)
{
    QString text;
    int i = 0;
    for (const char *name : names)
        text += QLatin1String(kUninstall) + QString::number(i++) + QLatin1String("]\n\"DisplayName\"=sz:") +
                QString::fromUtf8(name) + QLatin1Char('\n');
    return text;
}

/// One message box as the window showed it, with what stood around it at that moment.
struct BoxMoment
{
    ShownBox box;
    // Everything played since the sounds were last forgotten, not just the last one, so a test
    // that compares this field clears the sounds first.
    Sounds soundsBefore;
    bool listDialogOpen = false;
};

// Base for both groups of tests. startGrid() writes the files, starts the window and puts the
// watcher in front of the scripted dialogs; the helpers then send clicks and keys, and the tests
// read the window's state back. Helpers that use ASSERT return only from themselves when they
// fail, so the calling test runs on after the failure is recorded.
class SearchTest : public WindowTest
{
protected:
    /// Starts over a grid of `rows` x `cols`: titles "T<c>", data cells plainCell(c, r), with
    /// `cells` written over them (row 0 included); colz.txt gives the first eight titles as
    /// the grid has them. The information panel is put out of the way.
    void startGrid(const Cells &cells = {}, int rows = 50, int cols = 8, const QString &registry = {})
    {
        // `g` is indexed [row][column], while the keys of `cells` and the arguments of setCell()
        // are (column, row); hence the swap of `second` and `first` below. Keys must lie inside
        // `rows` x `cols`, as nothing checks them here.
        std::vector<std::vector<std::string>> g(rows, std::vector<std::string>(cols));
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                g[r][c] = r == 0 ? "T" + std::to_string(c) : plainCell(c, r);
        for (const auto &[at, text] : cells)
            g[at.second][at.first] = text;
        zev::GridData data(cols, rows, 1);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                data.setCell(c, r, g[r][c]);
        write("progrid.txt", zev::gridFileBytes(data));
        QByteArray colz = "16777215\r\n0\r\n9502719\r\n";
        // Eight titles are written whatever the grid's width: a narrower grid is filled up with
        // "T<c>", and of a grid with 12 columns only the first eight titles go in.
        for (int c = 0; c < 8; ++c)
            colz += QByteArray::fromStdString(c < cols ? g[0][c] : "T" + std::to_string(c)) + "\r\n";
        write("colz.txt", colz);
        write("store.txt", "");
        // The files and the registry have to be in place before start(), since the window reads
        // its files while starting.
        platform.fixtureRegistry().load(registry);
        start();
        // A box at this point means the window complained about the files just written. The
        // message after << is evaluated only on failure, so front() is not called on an empty
        // list.
        ASSERT_TRUE(boxTexts().empty()) << boxTexts().front().toStdString();
        form->strut->hide();
        // Sounds from the start are dropped, so that a test counts just what its own clicks cause.
        platform.fixtureSound().played.clear();
        loaded = g;
        // Installed last, because the watcher looks into the form through sounds() and
        // listDialog(), and the form exists only after start(). Boxes shown during the start
        // therefore go to `dialogs` directly and leave `moments` empty.
        zev::setDialogs(&watcher);
    }

    TStringGrid *grid() const { return form->stringgrid1; }
    TFindDialog *gridDialog() const { return form->FindDialog1; }
    TFindDialog *listDialog() const { return form->FindDialog2; }

    void clickCell(int c, int r)
    {
        // The rectangle is in the grid's coordinates, but the fixed rows and the data rows are
        // drawn by two separate widgets. The click must go to the one that holds the row, with the
        // point mapped into it. A data cell has to be scrolled into view first.
        const QRect rect = grid()->CellRect(c, r);
        ASSERT_FALSE(rect.isNull()) << "cell " << c << "," << r << " is off screen";
        QWidget *area = r < grid()->FixedRows() ? grid()->TitleArea() : grid()->CellArea();
        QTest::mouseClick(area, Qt::LeftButton, {}, area->mapFrom(grid(), rect.center()));
    }

    void clickItem(TListBox *list, int i)
    {
        QListView *view = list->view();
        // visualRect() answers in viewport coordinates, which is why the click goes to the
        // viewport and not to the view. An index past the end gives an empty rectangle and stops
        // here.
        const QRect rect = view->visualRect(view->model()->index(i, 0));
        ASSERT_FALSE(rect.isEmpty());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    }

    /// Replaces the dialog's text by typing, as a user does in the freshly opened dialog.
    void type(TFindDialog *dialog, const QString &text)
    {
        ASSERT_TRUE(dialog->isVisible());
        QLineEdit *edit = dialog->FindEdit();
        // With everything selected, the first key typed replaces the old text. An empty `text` has
        // no such key, so Delete removes the selection instead.
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        for (const QChar ch : text) {
            // keyClick() takes a plain character, which serves ASCII. Other letters have no key
            // code to go with them and are sent as an event that carries the letter as its text.
            if (ch.unicode() < 0x80)
                QTest::keyClick(edit, ch.toLatin1());
            else // a key of a keyboard layout that has the letter
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
        ASSERT_EQ(dialog->FindText(), text);
    }

    /// Find Next with the Enter key, as pressed in the dialog.
    void findNext(TFindDialog *dialog)
    {
        // A search that ends in its report closes the dialog, so one findNext() too many fails
        // here; the dialog must be opened again first.
        ASSERT_TRUE(dialog->isVisible());
        QTest::keyClick(dialog->FindEdit(), Qt::Key_Return);
        // Lets posted events, such as activation and focus changes, arrive before the test looks
        // at the window.
        QApplication::processEvents();
    }

    /// Search, the text typed, match case ticked by a click when asked.
    void searchGrid(const QString &text, bool matchCase = false)
    {
        // This click also moves the grid to cell (0, 0), so a search begun through this helper
        // starts from the top left, wherever the last one ended.
        clickButton(form->button1);
        type(gridDialog(), text);
        // A click toggles the box, so it is made only when the state differs from the one wanted;
        // the box may still be ticked from an earlier search. The point (5, 5) lies at the left
        // end, by the tick mark, whatever the width of the box.
        if (gridDialog()->MatchCaseBox()->isChecked() != matchCase)
            QTest::mouseClick(gridDialog()->MatchCaseBox(), Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_EQ(gridDialog()->Options().testFlag(frMatchCase), matchCase);
    }

    // Turns the recorded wave bytes back into the names of sounds by comparing them with the
    // window's own wave list, in the order played. A wave that is none of the three is left out,
    // so an empty result means none of these three was played.
    Sounds sounds()
    {
        Sounds s;
        for (const QByteArray &wave : platform.fixtureSound().played)
            for (auto item : {TForm1::PickSound, TForm1::ButtonSound, TForm1::AlertSound})
                if (wave == form->mywave->Item(item))
                    s.push_back(item);
        return s;
    }
    void forgetSounds() { platform.fixtureSound().played.clear(); }

    // x is the column and y the row, both zero-based, with the title row as row 0.
    QPoint current() const { return {grid()->Col(), grid()->Row()}; }

    /// Whether `w` becomes the application's active window (activation arrives as an event).
    static bool becomesActive(QWidget *w)
    {
        return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 2000);
    }

    /// The cells that differ from the loaded grid.
    std::vector<std::string> changedCells() const
    {
        // Each entry reads "column,row=new text", for example "0,7=Beta Tool", in row order. Raw
        // bytes are compared, so a cell that was merely re-encoded counts as changed too. The grid
        // must still have the size it was loaded with, as `loaded` is indexed by the grid's own
        // counts.
        std::vector<std::string> out;
        for (int r = 0; r < grid()->RowCount(); ++r)
            for (int c = 0; c < grid()->ColCount(); ++c)
                if (grid()->Cells(c, r) != loaded[r][c])
                    out.push_back(std::to_string(c) + "," + std::to_string(r) + "=" + grid()->Cells(c, r));
        return out;
    }

    /// Records each box with the sounds before it and whether the list dialog was still open.
    class Watcher : public zev::Dialogs
    {
    public:
        explicit Watcher(SearchTest &t) : m_t(t) {}
        zev::ModalResult messageBox(QWidget *parent, const QString &text, const QString &caption, unsigned buttons,
                                    zev::MsgIcon icon) override
        {
            // Recorded before the call is passed on, because the window goes on working once the
            // box is answered: what it does afterwards, such as closing the find dialog, must not
            // show in this moment.
            moments.push_back({{text, caption, buttons, icon}, m_t.sounds(), m_t.listDialog()->isVisible()});
            return m_t.dialogs.messageBox(parent, text, caption, buttons, icon);
        }
        bool chooseColour(QWidget *parent, zev::Colour &colour) override
        {
            return m_t.dialogs.chooseColour(parent, colour);
        }
        // Passed straight through, so that a dialogScript set by a test still runs while the
        // watcher is installed.
        int execDialog(QDialog &dialog) override { return m_t.dialogs.execDialog(dialog); }
        std::vector<BoxMoment> moments;

    private:
        SearchTest &m_t;
    };

    // The constructor only keeps the reference, so handing over *this while the fixture is still
    // being built is fine.
    Watcher watcher{*this};
    // The grid as written to the file, indexed [row][column]; changedCells() measures against it.
    std::vector<std::vector<std::string>> loaded;
};

// ---------------------------------------------------------------------------------------------
// The find dialogs as the window sets them up

TEST_F(SearchTest, TheGridDialogOffersMatchCaseOnlyTheListDialogADisabledDirection)
{
    startGrid();
    // The whole set of flags is compared, so an additional flag fails as well as a missing one.
    EXPECT_EQ(gridDialog()->Options(), frDown | frHideWholeWord | frHideUpDown);
    EXPECT_EQ(listDialog()->Options(),
              frDown | frHideMatchCase | frHideWholeWord | frDisableMatchCase | frDisableUpDown);
    EXPECT_FALSE(gridDialog()->isVisible());
    EXPECT_FALSE(listDialog()->isVisible());
    EXPECT_EQ(gridDialog()->parentWidget(), form.get());
    EXPECT_EQ(listDialog()->parentWidget(), form.get());
}

TEST_F(SearchTest, AGridFileThatFailsLeavesTheGridDialogAsTheDescriptionHasIt)
{
    // The column count is no number, so the grid is refused with one box. That is why start() is
    // called directly: startGrid() writes a good grid and insists on a start without boxes. The
    // options expected below differ from those in the test above, which a successful load leaves
    // behind.
    write("progrid.txt", "x\r\n8\r\n");
    start();
    EXPECT_EQ(boxTexts().size(), 1u);
    EXPECT_EQ(gridDialog()->Options(), frDown | frDisableMatchCase);
}

// ---------------------------------------------------------------------------------------------
// The grid search

const Cells kExample{{{2, 3}, "Photo Viewer 2"}, {{0, 7}, "Review Notes"}};

// Follows one search from the click to the report. "view" in any case occurs in two cells: "Photo
// Viewer 2" at column 2, row 3, and "Review Notes" at column 0, row 7. The first two Find Next
// select them in row order, the third finds nothing and reports 2.
TEST_F(SearchTest, GridWorkedExample)
{
    startGrid(kExample);
    clickButton(form->button1);
    EXPECT_EQ(current(), QPoint(0, 0)) << "Home first";
    EXPECT_EQ(sounds(), Sounds{TForm1::ButtonSound});
    EXPECT_TRUE(gridDialog()->isVisible());
    EXPECT_TRUE(becomesActive(gridDialog()));
    EXPECT_TRUE(gridDialog()->FindEdit()->hasFocus());
    forgetSounds();

    // Typed without selecting or clicking anything, which works only because the dialog opened
    // with the focus in its edit field.
    QTest::keyClicks(gridDialog()->FindEdit(), QStringLiteral("view"));
    findNext(gridDialog());
    EXPECT_EQ(current(), QPoint(2, 3));
    EXPECT_EQ(grid()->Selection(), QRect(2, 3, 1, 1));
    EXPECT_EQ(sounds(), Sounds{TForm1::PickSound});
    EXPECT_EQ(form->FGridHits, 1);
    // The row of the match is scrolled to the top of the grid, directly under the titles.
    EXPECT_EQ(grid()->TopRow(), 3);
    EXPECT_EQ(form->Label1->Caption(), position(2, 3));
    EXPECT_EQ(form->Label2->Caption(), QStringLiteral(" Photo Viewer 2"));
    EXPECT_EQ(form->stat->PanelText(0), QStringLiteral("T2"));
    EXPECT_EQ(form->Shape5->width(), form->Label1->Width() + 15);
    EXPECT_TRUE(gridDialog()->isVisible());
    // The dialog stays open but the window takes the activation back, so the found cell can be
    // edited at once. The next findNext() still works, because its key is sent to the dialog's
    // edit field directly.
    EXPECT_TRUE(becomesActive(form.get()));
    EXPECT_TRUE(grid()->Focused());
    EXPECT_EQ(grid()->EditorText(), QStringLiteral("Photo Viewer 2"));

    findNext(gridDialog());
    EXPECT_EQ(current(), QPoint(0, 7));
    EXPECT_EQ(form->FGridHits, 2);
    EXPECT_EQ(grid()->TopRow(), 7);
    EXPECT_EQ(form->Label1->Caption(), position(0, 7));
    EXPECT_EQ(form->Label2->Caption(), QStringLiteral(" Review Notes"));
    EXPECT_EQ(form->stat->PanelText(0), QStringLiteral("T0"));

    forgetSounds();
    // Kept to show that the report replaces the text of Label2 alone; the position caption, its
    // background shape and the status bar stay as the last match left them.
    const int shapeWidth = form->Shape5->width();
    findNext(gridDialog());
    EXPECT_EQ(form->Label2->Caption(), gridReport(QStringLiteral("VIEW"), 2));
    // The report sets the count back to 0, so the next search starts counting afresh.
    EXPECT_EQ(form->FGridHits, 0);
    EXPECT_FALSE(gridDialog()->isVisible());
    EXPECT_EQ(sounds(), Sounds{TForm1::AlertSound});
    EXPECT_EQ(current(), QPoint(0, 7)) << "the report moves nothing";
    EXPECT_EQ(grid()->TopRow(), 7);
    EXPECT_EQ(form->Label1->Caption(), position(0, 7));
    EXPECT_EQ(form->Shape5->width(), shapeWidth);
    EXPECT_EQ(form->stat->PanelText(0), QStringLiteral("T0"));
    EXPECT_TRUE(changedCells().empty());
    EXPECT_TRUE(watcher.moments.empty()) << "the grid search shows no box";
}

// Cases that differ only in the grid, the text and the match-case box: the cells each Find
// Next selects in turn, then the report.
struct GridCase
{
    const char *name;
    Cells cells;
    const char *text;
    bool matchCase;
    // (column, row) in the order the search must reach them. Empty means the first Find Next
    // already reports.
    std::vector<QPoint> found;
    const char *reportedText; ///< the search text as the report shows it
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GridCase. It prints the case's name where the default would dump the bytes of the struct.
void PrintTo(const GridCase &c, std::ostream *os)
{
    *os << c.name;
}

class GridSearchCases : public SearchTest, public ::testing::WithParamInterface<GridCase>
{
};

TEST_P(GridSearchCases, EachFindNextSelectsTheNextMatchThenReports)
{
    const GridCase &c = GetParam();
    startGrid(c.cells);
    searchGrid(QString::fromUtf8(c.text), c.matchCase);
    // Each Find Next starts from the cell the last one selected, so after one wrong cell the later
    // ones say nothing; hence ASSERT for the position.
    for (const QPoint &at : c.found) {
        findNext(gridDialog());
        ASSERT_EQ(current(), at);
        EXPECT_EQ(form->Label2->Caption(), QLatin1Char(' ') + zev::fromText8(grid()->Cells(at.x(), at.y())));
    }
    // One step past the last match. A cell that matched wrongly would be selected here in place of
    // the report.
    findNext(gridDialog());
    EXPECT_EQ(form->Label2->Caption(), gridReport(QString::fromUtf8(c.reportedText), int(c.found.size())));
    EXPECT_FALSE(gridDialog()->isVisible());
    EXPECT_EQ(form->FGridHits, 0);
    EXPECT_TRUE(changedCells().empty());
}

// The order is by rows, then columns: (3,2), (4,2), (1,9). A search begins after the current cell,
// so "view or view" counts once, and the first title at (0,0), where Search puts the cell, is
// passed over while the title at (5,0) is found. "cafe" without its accent is no match for "café".
// The text in the report is upper-cased only without match case. The function at the end makes
// each name part of a test name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Grids, GridSearchCases,
    ::testing::Values(
        GridCase{"MatchCaseTypedUpperFindsNeither", kExample, "VIEW", true, {}, "VIEW"},
        GridCase{"MatchCaseFindsTheExactSpelling", kExample, "Notes", true, {{0, 7}}, "Notes"},
        GridCase{"ACellHoldingTheTextTwiceCountsOnce",
                 {{{3, 2}, "view or view"}, {{4, 2}, "VIEW"}, {{1, 9}, "interview"}},
                 "view",
                 false,
                 {{3, 2}, {4, 2}, {1, 9}},
                 "VIEW"},
        GridCase{"ATitleIsFoundTheFirstTitleNever",
                 {{{0, 0}, "View list"}, {{5, 0}, "Preview"}, {{6, 3}, "views"}},
                 "view",
                 false,
                 {{5, 0}, {6, 3}},
                 "VIEW"},
        GridCase{"AccentedLettersUpperCased",
                 {{{1, 2}, "Caf\xC3\x89 Menu"}, {{2, 2}, "caf\xC3\xA9"}, {{3, 2}, "cafe"}},
                 "caf\xC3\xA9",
                 false,
                 {{1, 2}, {2, 2}},
                 "CAF\xC3\x89"},
        GridCase{"TheEmptyTextMatchesNothing", kExample, "", false, {}, ""}),
    [](const ::testing::TestParamInfo<GridCase> &info) { return std::string(info.param.name); });

// Text typed where there was none is new text: written in the system's code page, found by the
// same search on every system.
TEST_F(SearchTest, TextTypedIntoAnEmptyCellIsSavedInTheSystemCodePageAndFound)
{
#ifdef _WIN32 // the ANSI code page, which the Windows tools the files are shared with read
    // One byte for the é, as in Windows-1252; the other branch has the two bytes of UTF-8. The
    // file comparison at the end of the test depends on this difference.
    const std::string written = "Caf\xE9";
#else
    const std::string written = "Caf\xC3\xA9";
#endif
    startGrid({{{2, 3}, ""}});
    clickCell(2, 3);
    ASSERT_EQ(grid()->EditorText(), QString());
    for (const QChar ch : u"Café"_s) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(grid()->InplaceEditor(), &down);
    }
    // Leaving the cell is what writes the editor's text into the grid.
    clickCell(1, 3);
    ASSERT_EQ(grid()->Cells(2, 3), written);

    searchGrid(u"café"_s);
    findNext(gridDialog());
    EXPECT_EQ(current(), QPoint(2, 3));
    EXPECT_EQ(form->Label2->Caption(), u" Café"_s);
    findNext(gridDialog());
    EXPECT_EQ(form->Label2->Caption(), gridReport(u"CAFÉ"_s, 1));

    // The answer must be waiting before the close is requested, since the question comes up during
    // it.
    dialogs.answers = {zev::ModalResult::Yes}; // save the changes
    EXPECT_TRUE(requestClose());
    finish();
    // The expected file is built from the loaded grid with the one typed cell changed, and
    // compared byte by byte, so any other cell touched by the search or the save would show.
    zev::GridData saved(8, 50, 1);
    for (int r = 0; r < 50; ++r)
        for (int c = 0; c < 8; ++c)
            saved.setCell(c, r, loaded[r][c]);
    saved.setCell(2, 3, written);
    EXPECT_EQ(read("progrid.txt"), zev::gridFileBytes(saved));
}

TEST_F(SearchTest, CellsFromAWindowsComputerAreFoundAsTheyAreShown)
{
    // Windows-1252 cells beside UTF-8 ones; E9 80 80 is valid UTF-8 and shows as one CJK character.
    startGrid({{{1, 2}, "Caf\xE9"}, {{3, 4}, "Se\xF1or"}, {{4, 4}, "\xE9\x80\x80"}, {{2, 5}, "caf\xC3\xA9 au lait"}});
    // E9 at the end of the cell starts a UTF-8 sequence that is never completed, so the cell is
    // not valid UTF-8 and is shown as Windows-1252.
    ASSERT_EQ(grid()->Cells(1, 2), "Caf\xE9") << "the file's bytes as they are";
    ASSERT_EQ(zev::fromText8(grid()->Cells(1, 2)), QStringLiteral("Caf\u00e9"));

    searchGrid(QStringLiteral("caf\u00e9"));
    findNext(gridDialog());
    EXPECT_EQ(current(), QPoint(1, 2));
    EXPECT_EQ(form->Label2->Caption(), QStringLiteral(" Caf\u00e9"));
    findNext(gridDialog());
    EXPECT_EQ(current(), QPoint(2, 5));
    findNext(gridDialog());
    // Two cells stored in different encodings, (1,2) and (2,5), count as the same word because the
    // shown text is compared and not the bytes.
    EXPECT_EQ(form->Label2->Caption(), gridReport(QStringLiteral("CAF\u00c9"), 2));

    searchGrid(QStringLiteral("SE\u00d1OR"));
    findNext(gridDialog());
    EXPECT_EQ(current(), QPoint(3, 4));
    EXPECT_EQ(form->Label2->Caption(), QStringLiteral(" Se\u00f1or"));
    findNext(gridDialog());
    EXPECT_EQ(form->Label2->Caption(), gridReport(QStringLiteral("SE\u00d1OR"), 1));

    // The third Find Next must already report. If the byte E9 in cell (4,4) were taken for an é,
    // that cell would be the second of three matches and no report would come yet.
    searchGrid(QStringLiteral("\u00e9"));
    findNext(gridDialog());
    findNext(gridDialog());
    findNext(gridDialog());
    EXPECT_EQ(form->Label2->Caption(), gridReport(QStringLiteral("\u00c9"), 2)) << "not the CJK cell";
    EXPECT_TRUE(changedCells().empty());
}

TEST_F(SearchTest, TheLastCellCurrentReportsAtOnceWithTheCountSinceTheLastReport)
{
    startGrid({{{5, 49}, "Viewer"}});
    searchGrid(QStringLiteral("view"));
    findNext(gridDialog());
    ASSERT_EQ(current(), QPoint(5, 49));
    // The dialog stays open while the window's button moves the cell. From the last cell there is
    // nothing left to look at, and the search does not wrap round to the start.
    clickButton(form->button4); // End: the last cell of the grid
    ASSERT_EQ(current(), QPoint(7, 49));
    findNext(gridDialog());
    // The 1 is the match at (5,49) found before the jump, not a result of this last step.
    EXPECT_EQ(form->Label2->Caption(), gridReport(QStringLiteral("VIEW"), 1));
    EXPECT_EQ(current(), QPoint(7, 49));
}

TEST_F(SearchTest, TheCountRunsOnOverAClosedDialogAndANewSearchText)
{
    startGrid(kExample);
    searchGrid(QStringLiteral("view"));
    findNext(gridDialog());
    findNext(gridDialog());
    ASSERT_EQ(form->FGridHits, 2);
    // Escape closes the dialog without a report, and only a report clears the count.
    QTest::keyClick(gridDialog()->FindEdit(), Qt::Key_Escape);
    ASSERT_FALSE(gridDialog()->isVisible());
    EXPECT_EQ(form->FGridHits, 2);

    searchGrid(QStringLiteral("notes"));
    EXPECT_EQ(form->FGridHits, 2) << "Search keeps the count";
    findNext(gridDialog());
    EXPECT_EQ(current(), QPoint(0, 7));
    findNext(gridDialog());
    // Two matches for "view" and one for "notes" add up to 3, although the report names the last
    // text alone.
    EXPECT_EQ(form->Label2->Caption(), gridReport(QStringLiteral("NOTES"), 3));
}

TEST_F(SearchTest, AClickIntoTheGridMovesTheStartOfTheNextFindNext)
{
    startGrid({{{1, 2}, "view"}, {{1, 6}, "view"}});
    searchGrid(QStringLiteral("view"));
    // Search had set the cell to (0,0). The click puts it past the match at (1,2), so the next one
    // found is (1,6).
    clickCell(4, 3);
    ASSERT_EQ(current(), QPoint(4, 3));
    ASSERT_TRUE(gridDialog()->isVisible()) << "the window works while the dialog is open";
    findNext(gridDialog());
    EXPECT_EQ(current(), QPoint(1, 6));
}

TEST_F(SearchTest, AMatchInColumnNineOrLaterLeavesTheDetailsBarAndTheStatusBar)
{
    startGrid({{{9, 4}, "view"}, {{8, 6}, "view"}, {{10, 0}, "T10"}}, 50, 12);
    searchGrid(QStringLiteral("view"));
    // Read after searchGrid(), because its move to the first cell sets both texts itself.
    const QString details = form->Label2->Caption();
    const QString title = form->stat->PanelText(0);
    findNext(gridDialog());
    EXPECT_EQ(current(), QPoint(9, 4));
    EXPECT_EQ(form->Label1->Caption(), position(9, 4));
    EXPECT_EQ(grid()->TopRow(), 4);
    EXPECT_EQ(form->Shape5->width(), form->Label1->Width() + 15);
    // Column index 9 lies beyond those the details bar and the status bar follow, so both keep
    // their earlier text, while the position caption, the scrolling and the count work as for any
    // column.
    EXPECT_EQ(form->Label2->Caption(), details);
    EXPECT_EQ(form->stat->PanelText(0), title);
    EXPECT_EQ(form->FGridHits, 1);
    findNext(gridDialog());
    EXPECT_EQ(current(), QPoint(8, 6));
    EXPECT_EQ(form->Label2->Caption(), QStringLiteral(" view")) << "column index 8 is the ninth shown";
    EXPECT_EQ(form->stat->PanelText(0), QStringLiteral("T8"));
}

TEST_F(SearchTest, AGridFindNextCopiesNoPendingPickAndLeavesItPending)
{
    startGrid(kExample, 50, 8, programs({"Alpha Suite", "Beta Tool"}));
    clickButton(form->disp);
    clickItem(form->displist, 1);
    // The click on "Beta Tool" only marks a pick; its text is copied when the current cell next
    // changes by a user's move.
    ASSERT_EQ(form->FProgramPickPending, 1);
    clickButton(form->dismiss);
    searchGrid(QStringLiteral("view"));
    findNext(gridDialog());
    findNext(gridDialog());
    EXPECT_EQ(current(), QPoint(0, 7));
    EXPECT_EQ(form->FProgramPickPending, 1);
    EXPECT_TRUE(changedCells().empty());
    // Still pending: the next move copies it into the found cell.
    clickCell(3, 8);
    // The text lands in the cell being left, (0,7), and not in the clicked cell (3,8).
    EXPECT_EQ(changedCells(), std::vector<std::string>{"0,7=Beta Tool"});
}

// ---------------------------------------------------------------------------------------------
// The list search

const char *const kFourPrograms[] = {"Text Editor", "Media Player", "Archive Tool", "Media Centre"};

// Adds the panel with its two lists: `displist` for the installed programs and `second` for files
// or the lines of an opened text file. Which one a search uses depends on the two active flags and
// not on which list is in front, so the tests check both.
class ListSearchTest : public SearchTest
{
protected:
    // Browse fills the programs list in sorted order, so the four default names end up as Archive
    // Tool 0, Media Centre 1, Media Player 2, Text Editor 3. The indexes in the tests refer to
    // that order.
    void startBrowsed(std::vector<const char *> names = {std::begin(kFourPrograms), std::end(kFourPrograms)})
    {
        startGrid({}, 50, 8, programs(names));
        clickButton(form->disp);
        ASSERT_TRUE(form->Newpie->isVisible());
        forgetSounds();
    }
    void searchList(const QString &text)
    {
        // This click also sets the position and the count of both lists back to 0, unlike the
        // grid's Search, which keeps its count. It needs the panel to be visible.
        clickButton(form->SpeedButton7);
        type(listDialog(), text);
    }
    /// Open, then in the real file dialog the name of a file of the test folder typed and Open
    /// pressed: the file's lines fill the file list.
    void openTextFile(const char *name, const QByteArray &lines)
    {
        write(name, lines);
        const QString file = QString::fromLatin1(name);
        // The script runs inside the click on `openbutt` further down, while the modal dialog is
        // up. It captures the name by value and finds the controls by their Qt types and object
        // name, so the dialog has to be Qt's own and not the system's.
        dialogs.dialogScript = [this, file](QDialog &d) {
            auto &fd = static_cast<QFileDialog &>(d);
            fd.setDirectory(m_dir.path());
            auto *model = fd.findChild<QFileSystemModel *>();
            ASSERT_NE(model, nullptr);
            // The dialog reads folders on a thread; a user types once it lists them.
            const auto expected = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
            EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(model->index(m_dir.path())) == expected; }, 5000));
            QLineEdit *field = fd.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(field, nullptr);
            field->clear();
            QTest::keyClicks(field, file);
            QTest::mouseClick(fd.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Open), Qt::LeftButton);
        };
        clickButton(form->openbutt);
        // Cleared so that a later dialog in the same test is not driven by this script.
        dialogs.dialogScript = nullptr;
        ASSERT_TRUE(form->Newpie->isVisible());
        ASSERT_TRUE(inFront(form->second));
    }
    bool inFront(TListBox *list) const
    {
        // Both lists occupy the same place in the panel, so the widget found at the panel's centre
        // belongs to whichever is on top. With nothing there, childAt() gives null and the answer
        // is false.
        return list->isAncestorOf(form->Newpie->childAt(form->Newpie->rect().center()));
    }
};

TEST_F(ListSearchTest, ListWorkedExample)
{
    startBrowsed();
    ASSERT_EQ(form->displist->Items(),
              (std::vector<std::string>{"Archive Tool", "Media Centre", "Media Player", "Text Editor"}));
    clickButton(form->SpeedButton7);
    EXPECT_EQ(sounds(), Sounds{TForm1::ButtonSound});
    EXPECT_TRUE(listDialog()->isVisible());
    EXPECT_TRUE(becomesActive(listDialog()));
    EXPECT_TRUE(listDialog()->FindEdit()->hasFocus());
    forgetSounds();

    QTest::keyClicks(listDialog()->FindEdit(), QStringLiteral("Media"));
    findNext(listDialog());
    EXPECT_EQ(form->displist->ItemIndex(), 1);
    EXPECT_EQ(sounds(), Sounds{TForm1::PickSound});
    EXPECT_EQ(form->Label2->Caption(), QStringLiteral("Media Centre"));
    EXPECT_EQ(form->FProgramListHits, 1);
    // Selecting by search must not mark a pick, or the next move in the grid would write the found
    // name into a cell.
    EXPECT_EQ(form->FProgramPickPending, 0) << "a found item is no pick";
    EXPECT_TRUE(listDialog()->isVisible());

    findNext(listDialog());
    EXPECT_EQ(form->displist->ItemIndex(), 2);
    EXPECT_EQ(form->Label2->Caption(), QStringLiteral("Media Player"));
    EXPECT_EQ(form->FProgramListHits, 2);

    forgetSounds();
    findNext(listDialog());
    ASSERT_EQ(watcher.moments.size(), 1u);
    const BoxMoment &m = watcher.moments[0];
    EXPECT_EQ(m.box.text, listReport(QStringLiteral("Media"), 2));
    EXPECT_EQ(m.box.caption, QStringLiteral("Zevrolan"));
    EXPECT_EQ(m.box.buttons, unsigned(zev::mbOK));
    EXPECT_EQ(m.soundsBefore, Sounds{TForm1::AlertSound}) << "the sound starts before the box";
    EXPECT_TRUE(m.listDialogOpen) << "closed only once the box is dismissed";
    EXPECT_FALSE(listDialog()->isVisible());
    EXPECT_EQ(form->displist->ItemIndex(), -1);
    EXPECT_EQ(form->second->ItemIndex(), -1);
    // The failed search ran through all four items and leaves the position behind the last one.
    // The count also stays, where the grid's goes back to 0; it is the next Search List that
    // resets both.
    EXPECT_EQ(form->FProgramListPos, 4);
    EXPECT_EQ(form->FProgramListHits, 2);
    EXPECT_EQ(form->Label2->Caption(), QStringLiteral("Media Player"));

    // The same word in lower case: the search starts again at the top, matches none of the four
    // names and reports 0, which shows that case counts.
    searchList(QStringLiteral("media"));
    findNext(listDialog());
    ASSERT_EQ(watcher.moments.size(), 2u);
    EXPECT_EQ(watcher.moments[1].box.text, listReport(QStringLiteral("media"), 0));
    EXPECT_EQ(form->FProgramListPos, 4);
}

TEST_F(ListSearchTest, AnItemHoldingTheTextTwiceCountsOnce)
{
    // The names are already in sorted order, so the indexes are those written here. "ab ab" is
    // left after its first match and "cab" is the second, giving 2.
    startBrowsed({"ab ab", "b", "cab"});
    searchList(QStringLiteral("ab"));
    findNext(listDialog());
    EXPECT_EQ(form->displist->ItemIndex(), 0);
    findNext(listDialog());
    EXPECT_EQ(form->displist->ItemIndex(), 2);
    findNext(listDialog());
    ASSERT_EQ(watcher.moments.size(), 1u);
    EXPECT_EQ(watcher.moments[0].box.text, listReport(QStringLiteral("ab"), 2));
}

TEST_F(ListSearchTest, ARunThatBeginsWithAnOpenedTextFileSearchesTheFileListAndKeepsToIt)
{
    startGrid();
    ASSERT_TRUE(form->FFileListActive);
    ASSERT_TRUE(form->FProgramListActive);
    openTextFile("notes.txt", "first line\r\nsecond line\r\nthird\r\n");
    ASSERT_EQ(form->second->Items(), (std::vector<std::string>{"first line", "second line", "third"}));
    // With both flags set, the first Find Next has to choose. It takes the file list and clears
    // the flag of the programs list, which binds the rest of the run to the file list.
    ASSERT_TRUE(form->FFileListActive && form->FProgramListActive) << "Open changes neither flag";
    searchList(QStringLiteral("line"));
    findNext(listDialog());
    EXPECT_EQ(form->second->ItemIndex(), 0);
    EXPECT_TRUE(inFront(form->second));
    EXPECT_TRUE(form->FFileListActive);
    EXPECT_FALSE(form->FProgramListActive);
    EXPECT_EQ(form->FFileListHits, 1);
    findNext(listDialog());
    EXPECT_EQ(form->second->ItemIndex(), 1);
    findNext(listDialog());
    ASSERT_EQ(watcher.moments.size(), 1u) << "a failed file-list search never goes on into the programs list";
    EXPECT_EQ(watcher.moments[0].box.text, listReport(QStringLiteral("line"), 2));
    EXPECT_EQ(form->FProgramListPos, 0);
    EXPECT_EQ(form->FProgramListHits, 0);
}

TEST_F(ListSearchTest, ItemsFromAWindowsComputerAreFoundAsTheyAreShown)
{
    startGrid();
    openTextFile("legacy.txt", "Caf\xE9 cr\xE8me\r\ncafe\r\n\xE9\x80\x80\r\nSe\xF1or\r\n");
    ASSERT_EQ(form->second->Item(0), "Caf\xE9 cr\xE8me");
    searchList(QStringLiteral("Caf\u00e9"));
    findNext(listDialog());
    EXPECT_EQ(form->second->ItemIndex(), 0);
    EXPECT_EQ(form->Label2->Caption(), QStringLiteral("Caf\u00e9 cr\u00e8me"));
    findNext(listDialog());
    ASSERT_EQ(watcher.moments.size(), 1u);
    EXPECT_EQ(watcher.moments[0].box.text, listReport(QStringLiteral("Caf\u00e9"), 1));

    // Only item 0 contains an é as shown. Item 2 holds the byte E9 as part of a single CJK
    // character, so the second Find Next reports 1.
    searchList(QStringLiteral("\u00e9"));
    findNext(listDialog());
    EXPECT_EQ(form->second->ItemIndex(), 0);
    findNext(listDialog());
    ASSERT_EQ(watcher.moments.size(), 2u) << "the valid UTF-8 item is not read as Windows-1252";
    EXPECT_EQ(watcher.moments[1].box.text, listReport(QStringLiteral("\u00e9"), 1));

    searchList(QStringLiteral("Se\u00f1or"));
    findNext(listDialog());
    EXPECT_EQ(form->second->ItemIndex(), 3);
    EXPECT_EQ(form->FFileListHits, 1);
    searchList(QStringLiteral("SE\u00d1OR"));
    findNext(listDialog());
    ASSERT_EQ(watcher.moments.size(), 3u);
    EXPECT_EQ(watcher.moments[2].box.text, listReport(QStringLiteral("SE\u00d1OR"), 0)) << "case-sensitive";
}

TEST_F(ListSearchTest, AfterBrowseAnOpenedTextFileIsShownButTheProgramsListIsSearched)
{
    startBrowsed();
    openTextFile("media.txt", "Media line\r\n");
    // Browse has already settled on the programs list, and opening a file does not change that.
    // The file's line contains "Media" as well, so a search in the wrong list would find something
    // and be caught by the checks below.
    ASSERT_FALSE(form->FFileListActive);
    ASSERT_TRUE(form->FProgramListActive);
    searchList(QStringLiteral("Media"));
    findNext(listDialog());
    EXPECT_TRUE(inFront(form->displist)) << "brought to the front";
    EXPECT_EQ(form->displist->ItemIndex(), 1);
    EXPECT_EQ(form->second->ItemIndex(), -1);
    EXPECT_EQ(form->Label2->Caption(), QStringLiteral("Media Centre"));
    EXPECT_EQ(form->FProgramListHits, 1);
    EXPECT_EQ(form->FFileListHits, 0);
}

TEST_F(ListSearchTest, AFolderButtonWhileTheDialogIsOpenSwitchesToTheFileListWithoutReset)
{
    startBrowsed();
    const QString docs = path("docs");
    ASSERT_TRUE(QDir().mkpath(docs));
    for (const char *name : {"Media one.doc", "letter.doc", "Media two.doc", "zz.doc"})
        ASSERT_TRUE(writeFile(docs + QLatin1Char('/') + QLatin1String(name), "x"));
    platform.fixtureFolders().setFolder(zev::SpecialFolder::Personal, docs);
    searchList(QStringLiteral("Media"));
    findNext(listDialog());
    ASSERT_EQ(form->displist->ItemIndex(), 1);
    clickButton(form->SpeedButton2); // Docs
    ASSERT_TRUE(listDialog()->isVisible());
    EXPECT_TRUE(form->FFileListActive);
    EXPECT_FALSE(form->FProgramListActive);
    // The position is the index after the last item found: item 1 was selected, so the next step
    // would look at item 2.
    EXPECT_EQ(form->FProgramListPos, 2) << "nothing reset";
    EXPECT_EQ(form->FProgramListHits, 1);
    const std::vector<std::string> files = form->second->Items();
    ASSERT_EQ(files.size(), 4u);
    // The expected item is looked up in the listing itself, so the test does not depend on the
    // order in which the folder's files are listed.
    const auto first = std::find_if(files.begin(), files.end(), [](const std::string &f) { return f.find("Media") != std::string::npos; });
    findNext(listDialog());
    EXPECT_EQ(form->second->ItemIndex(), int(first - files.begin())) << "from the file list's own position 0";
    EXPECT_EQ(form->Label2->Caption(), QString::fromStdString(*first));
    EXPECT_EQ(form->FFileListHits, 1);
    EXPECT_EQ(form->FProgramListPos, 2);
    findNext(listDialog());
    EXPECT_EQ(form->FFileListHits, 2);
    const int pos = form->FFileListPos;

    // A listing shorter than the saved position: the next Find Next reports at once.
    const QString desk = path("desk");
    ASSERT_TRUE(QDir().mkpath(desk));
    ASSERT_TRUE(writeFile(desk + QStringLiteral("/Media.txt"), "x"));
    platform.fixtureFolders().setFolder(zev::SpecialFolder::Desktop, desk);
    clickButton(form->SpeedButton1); // Desk
    ASSERT_LT(form->second->Count(), pos);
    findNext(listDialog());
    ASSERT_EQ(watcher.moments.size(), 1u);
    EXPECT_EQ(watcher.moments[0].box.text, listReport(QStringLiteral("Media"), 2));
    // The list has one item and the position lies beyond it, so nothing is examined, not even
    // "Media.txt". The report gives the 2 hits from the folder before, and the position stays
    // where it was.
    EXPECT_EQ(form->FFileListPos, pos);
}

TEST_F(ListSearchTest, SearchListWithThePanelHiddenDoesNothing)
{
    startBrowsed();
    searchList(QStringLiteral("Media"));
    findNext(listDialog());
    QTest::keyClick(listDialog()->FindEdit(), Qt::Key_Escape);
    clickButton(form->dismiss);
    ASSERT_FALSE(form->Newpie->isVisible());
    forgetSounds();
    // With the panel hidden the button is ignored altogether: no sound, no dialog, and the
    // position and count of the interrupted search survive.
    clickButton(form->SpeedButton7);
    EXPECT_TRUE(sounds().empty());
    EXPECT_FALSE(listDialog()->isVisible());
    EXPECT_EQ(form->FProgramListPos, 2) << "nothing reset";
    EXPECT_EQ(form->FProgramListHits, 1);
}

TEST_F(ListSearchTest, AnEmptyActiveListReportsAtOnce)
{
    // The braces pass an empty vector; leaving the argument out would give the four default
    // programs.
    startBrowsed({});
    ASSERT_EQ(form->displist->Count(), 0);
    searchList(QStringLiteral("x"));
    findNext(listDialog());
    ASSERT_EQ(watcher.moments.size(), 1u);
    EXPECT_EQ(watcher.moments[0].box.text, listReport(QStringLiteral("x"), 0));
    EXPECT_FALSE(listDialog()->isVisible());
}

TEST_F(ListSearchTest, SearchListAgainWhileOpenRestartsBothListsAtTheTop)
{
    startBrowsed();
    searchList(QStringLiteral("Media"));
    findNext(listDialog());
    findNext(listDialog());
    ASSERT_EQ(form->displist->ItemIndex(), 2);
    // Two matches have moved the position to 3. Without this click the next Find Next would look
    // at "Text Editor" only and report; after it, "Media Centre" is found again.
    clickButton(form->SpeedButton7);
    EXPECT_TRUE(listDialog()->isVisible());
    EXPECT_EQ(listDialog()->FindText(), QStringLiteral("Media")) << "the text unchanged";
    EXPECT_EQ(form->FProgramListPos, 0);
    EXPECT_EQ(form->FProgramListHits, 0);
    EXPECT_EQ(form->displist->ItemIndex(), 2) << "the selection unchanged";
    findNext(listDialog());
    EXPECT_EQ(form->displist->ItemIndex(), 1);
    EXPECT_EQ(form->FProgramListHits, 1);
}

TEST_F(ListSearchTest, APickPendingBeforeTheSearchIsStillPendingAfterItsReport)
{
    startBrowsed();
    // Picks "Text Editor", while the search for "Tool" selects "Archive Tool" and its report then
    // clears the selection. The pending flag outlives both.
    clickItem(form->displist, 3);
    ASSERT_EQ(form->FProgramPickPending, 1);
    searchList(QStringLiteral("Tool"));
    findNext(listDialog());
    findNext(listDialog());
    ASSERT_EQ(watcher.moments.size(), 1u);
    EXPECT_EQ(form->FProgramPickPending, 1);
    EXPECT_EQ(form->displist->ItemIndex(), -1);
    EXPECT_EQ(form->second->ItemIndex(), -1);
}

TEST_F(ListSearchTest, TheSearchGoesOnInAHiddenPanel)
{
    startBrowsed();
    searchList(QStringLiteral("Media"));
    findNext(listDialog());
    // Hiding the panel leaves the dialog open and the search in place, so it goes on from "Media
    // Centre" to "Media Player", and Label2 still shows the result.
    clickButton(form->dismiss);
    ASSERT_TRUE(listDialog()->isVisible());
    findNext(listDialog());
    EXPECT_EQ(form->displist->ItemIndex(), 2);
    EXPECT_EQ(form->Label2->Caption(), QStringLiteral("Media Player"));
}

} // namespace
} // namespace zevtest
