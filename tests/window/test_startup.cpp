// Start-up and shut-down of the real window, the Clear button and the information panel.
#include "windowfixture.h"

#include "core/startingfiles.h"
#include "testsupport.h"

#include "widgets/hintmanager.h"
#include "widgets/tapplication.h"
#include "widgets/tlmdwavelist.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include <optional>
#include <sys/stat.h>

namespace zevtest {
namespace {

constexpr zev::Colour kWindowColour = zev::rgbColour(219, 226, 166);
constexpr zev::Colour kListColour = zev::rgbColour(238, 209, 99);
constexpr zev::Colour kHintColour = zev::rgbColour(244, 239, 188);
constexpr zev::Colour kWhite = 16777215;
constexpr zev::Colour kPaleYellow = 9502719;

/// The grid file as the writer makes it for a grid whose cells are all empty.
QByteArray emptyGridFile(int rows, int cols)
{
    // The file starts with the row count and the column count on lines of their own, then has one
    // line per row. A row of n empty cells is n - 1 commas, so emptyGridFile(50, 8) gives 52
    // lines, the last fifty holding seven commas each.
    QByteArray bytes = QByteArray::number(rows) + "\r\n" + QByteArray::number(cols) + "\r\n";
    for (int r = 0; r < rows; ++r)
        bytes += QByteArray(cols - 1, ',') + "\r\n";
    return bytes;
}

// Fixture for the tests below, under its own name and through the aliases ClearTest and
// InfoPanelTest; SessionEnd derives from it. create() and show() split a start in two, for tests
// that must act between creation and first showing or tick the countdown by hand.
class StartupTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // What the program sets before its window exists: the title from the program file's name.
        TApplication::SetTitle(TApplication::DefaultTitle(path("zevrolan")));
    }

    /// Creates the window (FormCreate) without showing it. Timer1's real ticks are put a day
    /// apart (it stays running), so the tests alone tick it.
    void create()
    {
        // The path handed to the form ends in the same name that SetUp turned into the title.
        // Timer1 exists only once the form does, so its interval can be changed no earlier than
        // here; the value, 86,400,000 ms, still fits an int.
        form = std::make_unique<TestForm>(platform, path("zevrolan"));
        form->Timer1->setInterval(24 * 60 * 60 * 1000);
    }
    /// Shows the created window (FormShow).
    void show()
    {
        form->show();
        // An ASSERT in a helper ends the helper only, not the test that called it. If the window
        // is never exposed the failure is recorded, but the caller's next lines still run.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QApplication::processEvents();
    }
    // Calls the timer's handler directly, so a ten-step countdown takes no real time and the
    // number of ticks is exact.
    void tick() { form->Timer1Timer(form->Timer1); }

    // This is a reference to the fixture's own list, not a snapshot: it grows as sounds play and
    // empties when a test clears it. sound() takes its bytes from the form's mywave, so it needs a
    // created form.
    const QList<QByteArray> &played() { return platform.fixtureSound().played; }
    QByteArray sound(TForm1::SoundItem item) const { return form->mywave->Item(item); }

    /// The error box text for a message about one of the data files.
    QString aboutFile(const char *format, const char *file) const
    {
        // The path is put into native separators before it replaces %1, so the format must hold
        // that placeholder. Messages without a file name are compared without this helper.
        return QString::fromLatin1(format).arg(QDir::toNativeSeparators(path(file)));
    }
    /// Replaces a data file by a folder of that name, so it can no longer be written.
    void makeFolder(const char *name)
    {
        // The file has to go first, since mkdir fails while something of that name exists. The
        // result of remove is not checked because mkdir shows whether the name was free.
        QFile::remove(path(name));
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(QLatin1String(name)));
    }

    // With false, each colour must differ from its fixed value, so one that was set too early
    // fails the check as surely as one missing after a good start. The button's object name in the
    // message tells which one in the list failed.
    void expectFixedColours(bool applied)
    {
        const bool window = form->palette().color(QPalette::Window) == QColor(219, 226, 166);
        EXPECT_EQ(window, applied);
        for (TColorButton *b : {form->button2, form->button1, form->button3, form->button4, form->disp,
                                form->helpbutt, form->erase, form->openbutt, form->speaker, form->dismiss})
            EXPECT_EQ(b->Color() == kWindowColour, applied) << b->objectName().toStdString();
        EXPECT_EQ(form->NewPanel1->Color() == kWindowColour, applied);
        EXPECT_EQ(form->second->Color() == kListColour, applied);
        EXPECT_EQ(form->displist->Color() == kListColour, applied);
        EXPECT_EQ(form->helper->BackgroundColor() == kListColour, applied);
        EXPECT_EQ(form->stat->Color() == kWindowColour, applied);
    }
};

TEST_F(StartupTest, NormalStartTakesTitlesFromAppearanceAndSavesOnYes)
{
    writeNormalFiles();
    start();
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_EQ(form->stringgrid1->RowCount(), 3);
    EXPECT_EQ(rowText(0), "Program|Release");
    EXPECT_EQ(rowText(1), "Word 97|8.0");
    EXPECT_TRUE(form->Sound->isChecked());
    EXPECT_EQ(form->usernom->Caption(), QStringLiteral("fixtureuser"));

    // Answers are queued before the close, because the question is put while requestClose runs.
    // finish() must come before the files are read: store.txt and colz.txt are written at the
    // exit, not by the answer.
    dialogs.answers = {zev::ModalResult::Yes};
    EXPECT_TRUE(requestClose());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Do you wish to Save the Grid ? "));
    finish();
    // Row 0 holds the titles from colz.txt, which replaced the grid file's own Name and Version.
    // "Word 97" is quoted for its space, and Notepad's empty second cell leaves a trailing comma.
    EXPECT_EQ(read("progrid.txt"), QByteArray("3\r\n2\r\nProgram,Release\r\n\"Word 97\",8.0\r\nNotepad,\r\n"));
    EXPECT_EQ(read("store.txt"), QByteArray(kNormalStore));
    EXPECT_EQ(read("colz.txt"), QByteArray(kNormalColz));
}

TEST_F(StartupTest, StartRemovesWhatAnInterruptedSaveLeftAndNothingElse)
{
    writeNormalFiles();
    write("progrid.txt.kRzQwA", "3\r\n2\r\nhalf");
    // This name also begins with progrid.txt and a dot, yet must survive, so a clean-up that went
    // by the prefix alone would fail here.
    write("progrid.txt.backup", kNormalGrid);
    QFile left(path("progrid.txt.kRzQwA"));
    // setFileTime works only on an open file, and Append opens it without cutting off the
    // half-written content. The time is set back 600 seconds, so the leftover looks ten minutes
    // old when the program starts.
    ASSERT_TRUE(left.open(QIODevice::Append));
    ASSERT_TRUE(left.setFileTime(QDateTime::currentDateTime().addSecs(-600), QFileDevice::FileModificationTime));
    left.close();
    start();
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_FALSE(QFileInfo::exists(path("progrid.txt.kRzQwA")));
    EXPECT_EQ(read("progrid.txt.backup"), QByteArray(kNormalGrid));
    EXPECT_EQ(rowText(1), "Word 97|8.0");
}

#ifndef _WIN32 // FIFOs are POSIX's
// Opening a FIFO for reading normally blocks until some process opens it for writing. A start that
// did so would hang the test run instead of failing an expectation.
TEST_F(StartupTest, AFifoInPlaceOfTheGridFileIsReportedAndNeverWaitedOnOrReplaced)
{
    writeNormalFiles();
    ASSERT_TRUE(QFile::remove(path("progrid.txt")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("progrid.txt")).constData(), 0600), 0);
    start(); // an ordinary open would wait here for a writer that never comes
    ASSERT_EQ(boxTexts().size(), 1u);
    EXPECT_EQ(boxTexts()[0], QStringLiteral("Cannot open file %1.").arg(path("progrid.txt")));
    dialogs.answers = {zev::ModalResult::Yes};
    // The result of the close is left unchecked; what counts is the state of the folder after a
    // Yes and the exit.
    requestClose();
    finish();
    struct stat st;
    // The entry is examined with stat and not read, since reading it would block just as the start
    // must not. S_ISFIFO then shows that the save did not put a regular file in its place.
    ASSERT_EQ(::stat(QFile::encodeName(path("progrid.txt")).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the grid file was replaced";
    EXPECT_EQ(read("store.txt"), QByteArray(kNormalStore));
}
#endif

TEST_F(StartupTest, StartingFilesStartCleanAndAreWhatAFreshWindowWrites)
{
    const QStringList written = zev::writeStartingFiles(m_dir.path());
    ASSERT_EQ(written.size(), 3);
    // The bytes are taken before the window starts, because the save and the exit write to these
    // same paths. Comparing afterwards shows that loading and saving an untouched grid changes no
    // byte.
    const QByteArray grid = read("progrid.txt"), colz = read("colz.txt"), store = read("store.txt");
    start();
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_EQ(form->stringgrid1->RowCount(), 50);
    EXPECT_EQ(form->stringgrid1->ColCount(), 8);
    EXPECT_EQ(form->stringgrid1->Color(), zev::kStartingGridColour);
    EXPECT_EQ(form->stringgrid1->FixedColor(), zev::kStartingFixedColour);
    dialogs.answers = {zev::ModalResult::Yes};
    EXPECT_TRUE(requestClose());
    finish();
    EXPECT_EQ(read("progrid.txt"), grid);
    EXPECT_EQ(read("colz.txt"), colz);
    EXPECT_EQ(read("store.txt"), store);
}

TEST_F(StartupTest, AWindowWithoutFilesWritesWhatTheStartingFilesHold)
{
    start(); // store.txt is missing: the start stops there, the window keeps its description
    // With no progrid.txt on disk there is nothing to protect, so Yes writes the grid even after
    // this failed start. The "store missing" case in failingStarts differs: there an unread grid
    // file exists and is left unchanged.
    dialogs.answers = {zev::ModalResult::Yes};
    EXPECT_TRUE(requestClose());
    finish();
    // The expected files go to a second temporary folder, so they cannot overwrite what the window
    // wrote. That folder is deleted when the test ends.
    QTemporaryDir starting;
    ASSERT_EQ(zev::writeStartingFiles(starting.path()).size(), 3);
    for (const char *name : {"progrid.txt", "colz.txt", "store.txt"})
        EXPECT_EQ(read(name), zevtest::readFile(starting.filePath(QLatin1String(name)))) << name;
}

TEST_F(StartupTest, NormalStartAppliesAppearanceFixedColoursAndIdentity)
{
    // The layout is three colours, for the grid, its font and its fixed cells, and then eight
    // titles. The grid file has two columns, so only T1 and T2 show; T3 to T8 must still be there
    // after the exit.
    const QByteArray colz = "255\r\n65280\r\n16711680\r\nT1\r\nT2\r\nT3\r\nT4\r\nT5\r\nT6\r\nT7\r\nT8\r\n";
    write("progrid.txt", kNormalGrid);
    write("store.txt", kNormalStore);
    write("colz.txt", colz);
    start();
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_EQ(TApplication::Title(), QStringLiteral("Zevrolan"));

    EXPECT_EQ(form->stringgrid1->Color(), 255);
    EXPECT_EQ(form->stringgrid1->FontColor(), 65280);
    EXPECT_EQ(form->stringgrid1->FixedColor(), 16711680);
    EXPECT_EQ(rowText(0), "T1|T2");
    EXPECT_TRUE(form->stringgrid1->EditorMode());
    expectFixedColours(true);

    zev::HintManager &hints = TApplication::Hints();
    // The cast gives null for a hint window of another class, so this checks the type and not just
    // that a window exists.
    EXPECT_NE(dynamic_cast<TMyHintWindow *>(hints.CurrentHintWindow()), nullptr);
    EXPECT_TRUE(hints.ShowHint());
    EXPECT_EQ(hints.HintColor(), kHintColour);
    EXPECT_EQ(hints.HintPause(), 10);

    EXPECT_TRUE(form->Sound->isChecked());
    EXPECT_TRUE(form->FProgramListUnfilled);
    EXPECT_TRUE(form->FProgramListActive);
    EXPECT_TRUE(form->FFileListActive);
    EXPECT_TRUE(form->FTakeFolderFromOpen);
    EXPECT_EQ(form->Combo->Items(), (std::vector<std::string>{"C:\\Tools", "D:\\Games"}));
    // Qt keeps sibling widgets in stacking order in the children list, the last one on top. A
    // lower index therefore means further behind.
    const QObjectList stack = form->Newpie->children();
    EXPECT_LT(stack.indexOf(form->displist), stack.indexOf(form->second)) << "programs list behind the file list";

    EXPECT_EQ(form->usernom->Caption(), QStringLiteral("fixtureuser"));
    EXPECT_EQ(form->netname->Caption(), QStringLiteral("FIXTUREPC"));
    EXPECT_EQ(form->mack->Caption(), QStringLiteral("00-1A-2B-3C-4D-5E"));
    EXPECT_EQ(form->ippy->Caption(), QStringLiteral("10.0.0.5"));
    // The countdown stands at 10 once the window has been shown; before that it is 0, as the
    // information panel test checks.
    EXPECT_EQ(form->FCloseCountdown, 10);

    // No concerns the grid file alone. The exit still writes colz.txt, and the equal bytes show
    // that the titles without a column were kept.
    dialogs.answers = {zev::ModalResult::No};
    EXPECT_TRUE(requestClose());
    finish();
    EXPECT_EQ(read("colz.txt"), colz);
}

/// A start whose creation fails at one step: what the error box says, what was set up, and what
/// the close (answered Yes) and the exit then write.
struct FailingStart
{
    const char *name;
    std::optional<QByteArray> grid, store, colz; ///< unset: the file is missing
    const char *message;                         ///< %1: the path of `file`
    const char *file;
    // This covers the title, the Sound box and FProgramListUnfilled. It is false only where
    // store.txt is missing, as that stops the start before them.
    bool titleAndSound; ///< the steps up to the grid load ran
    bool editorOn;      ///< the steps after the grid load ran
    // Size of the grid after the failed start. It stays 50 by 8 until the grid file's counts are
    // taken over, and a load that breaks off keeps the counts it had already applied.
    int rows, cols;
    // Cells of rows 0 and 1 in the form rowText gives, with "|" between neighbours.
    const char *titles, *row1;
    zev::Colour gridColour, fontColour, fixedColour;
    bool gridKept; ///< progrid.txt was not loaded in full: Yes at closing leaves it
    // An unset value falls back to the bytes put there before the start. An empty but set value is
    // different: it demands that the file exists with no content.
    std::optional<QByteArray> gridAfter, storeAfter, colzAfter; ///< unset: as written at start
};

// The cases follow the order of the start, first store.txt, then progrid.txt, then colz.txt, so
// each group shows one more stage done than the group before it. A change in that order changes
// the two flags here.
std::vector<FailingStart> failingStarts()
{
    const QByteArray grid = kNormalGrid, store = kNormalStore, colz = kNormalColz;
    // Eight empty cells have seven separators between them.
    const char *blank8 = "|||||||";
    return {
        {"store missing", grid, {}, colz, "Cannot open file %1.", "store.txt", false, false, 50, 8, blank8, blank8,
         kWhite, 0, kPaleYellow, true, {}, QByteArray(""), {}},
        {"grid missing", {}, store, colz, "Cannot open file %1.", "progrid.txt", true, false, 50, 8, blank8, blank8,
         kWhite, 0, kPaleYellow, false, emptyGridFile(50, 8), store, {}},
        {"grid column count bad", QByteArray("3\r\nx\r\nA,B\r\n"), store, colz, "'x' is not a valid integer value.",
         nullptr, true, false, 3, 8, blank8, blank8, kWhite, 0, kPaleYellow, true, {}, store, {}},
        // ")" sorts before ".", so the error box adds no full stop.
        {"grid rows missing", QByteArray("3\r\n2\r\nA,B\r\nC,D\r\n"), store, colz, "List index out of bounds (4)",
         nullptr, true, false, 3, 2, "A|B", "C|D", kWhite, 0, kPaleYellow, true, {}, store, {}},
        {"colz missing", grid, store, {}, "Cannot open file %1.", "colz.txt", true, true, 3, 2, "Name|Version",
         "Word 97|8.0", kWhite, 0, kPaleYellow, false, grid, store,
         QByteArray("16777215\r\n0\r\n9502719\r\nName\r\nVersion\r\n\r\n\r\n\r\n\r\n\r\n\r\n")},
        {"colz colour bad", grid, store,
         QByteArray("255\r\n65280\r\nabc\r\nT1\r\nT2\r\nT3\r\nT4\r\nT5\r\nT6\r\nT7\r\nT8\r\n"),
         "'abc' is not a valid integer value.", nullptr, true, true, 3, 2, "Name|Version", "Word 97|8.0", 255, 65280,
         kPaleYellow, false, grid, store, {}},
        {"colz short", grid, store, QByteArray("255\r\n65280\r\n16711680\r\nT1\r\nT2\r\n"),
         "List index out of bounds (5)", nullptr, true, true, 3, 2, "T1|T2", "Word 97|8.0", 255, 65280, 16711680,
         false, QByteArray("3\r\n2\r\nT1,T2\r\n\"Word 97\",8.0\r\nNotepad,\r\n"), store, {}},
    };
}

// The cases share one test, so SetUp runs only before the first. The loop therefore has to put
// back by hand what a case leaves behind.
TEST_F(StartupTest, FailedStartStepIsReportedAndUnloadedFilesAreLeftAlone)
{
    for (const FailingStart &c : failingStarts()) {
        SCOPED_TRACE(c.name);
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        // An unset value writes nothing, and as the folder was just emptied, that file is then
        // missing.
        const auto put = [this](const char *name, const std::optional<QByteArray> &bytes) {
            if (bytes)
                write(name, *bytes);
        };
        put("progrid.txt", c.grid);
        put("store.txt", c.store);
        put("colz.txt", c.colz);
        // Recorded sounds and boxes, the hints and the title outlive the form. Without this reset
        // a later case could pass on the hint window or the title of the case before, and the box
        // counts would be wrong.
        platform.fixtureSound().played.clear();
        dialogs.shown.clear();
        TApplication::RemoveHints();
        TApplication::SetTitle(TApplication::DefaultTitle(path("zevrolan")));
        // The title starts as the program file's name in lower case and becomes "Zevrolan" during
        // the start. The box caption thus shows whether the failure came before or after that
        // step.
        const QString caption = c.titleAndSound ? QStringLiteral("Zevrolan") : QStringLiteral("zevrolan");

        start();
        ASSERT_EQ(dialogs.shown.size(), 1u);
        // Rows with a file have a %1 to fill; the others carry the finished message, so arg() is
        // not used on them.
        const QString message = c.file ? aboutFile(c.message, c.file) : QString::fromLatin1(c.message);
        EXPECT_EQ(dialogs.shown[0].text, message);
        EXPECT_EQ(dialogs.shown[0].caption, caption);
        EXPECT_EQ(dialogs.shown[0].icon, zev::MsgIcon::Error);
        EXPECT_EQ(dialogs.shown[0].buttons, unsigned(zev::mbOK));

        // The steps before the failure, and not one after it.
        zev::HintManager &hints = TApplication::Hints();
        EXPECT_NE(dynamic_cast<TMyHintWindow *>(hints.CurrentHintWindow()), nullptr);
        EXPECT_EQ(hints.HintColor(), kHintColour);
        EXPECT_TRUE(form->FProgramListActive && form->FFileListActive);
        EXPECT_EQ(form->Sound->isChecked(), c.titleAndSound);
        EXPECT_EQ(form->FProgramListUnfilled, c.titleAndSound);
        EXPECT_EQ(form->stringgrid1->EditorMode(), c.editorOn);
        // The hint pause changes after the grid load, unlike the hint colour, which is already set
        // in each case here. 500 is the value before that step.
        EXPECT_EQ(hints.HintPause(), c.editorOn ? 10 : 500);
        EXPECT_EQ(form->stringgrid1->RowCount(), c.rows);
        EXPECT_EQ(form->stringgrid1->ColCount(), c.cols);
        EXPECT_EQ(rowText(0), c.titles);
        EXPECT_EQ(rowText(1), c.row1);
        EXPECT_EQ(form->stringgrid1->Color(), c.gridColour);
        EXPECT_EQ(form->stringgrid1->FontColor(), c.fontColour);
        EXPECT_EQ(form->stringgrid1->FixedColor(), c.fixedColour);
        expectFixedColours(false);
        // The window is still shown.
        EXPECT_EQ(form->usernom->Caption(), QStringLiteral("fixtureuser"));
        EXPECT_EQ(form->FCloseCountdown, 10);

        dialogs.answers = {zev::ModalResult::Yes};
        EXPECT_TRUE(requestClose());
        // The list still holds the start's error box, so the question makes two and the notice
        // about the kept grid three. A kept grid does not block the close: requestClose still
        // returned true.
        ASSERT_EQ(dialogs.shown.size(), c.gridKept ? 3u : 2u);
        EXPECT_EQ(dialogs.shown[1].text, QStringLiteral("Do you wish to Save the Grid ? "));
        if (c.gridKept) {
            EXPECT_EQ(dialogs.shown[2].text,
                      aboutFile("%1 was not loaded in full at start-up, so it has been left unchanged.",
                                "progrid.txt"));
            EXPECT_EQ(dialogs.shown[2].caption, caption);
        }
        finish();
        EXPECT_EQ(dialogs.shown.size(), c.gridKept ? 3u : 2u) << "nothing reported at exit";
        // The expected bytes are the "after" value, else what was put there, else nothing. The
        // last fallback alone cannot tell an empty file from a missing one, which is why the two
        // existence checks follow.
        EXPECT_EQ(read("progrid.txt"), c.gridAfter.value_or(c.grid.value_or("")));
        EXPECT_EQ(read("store.txt"), c.storeAfter.value_or(c.store.value_or("")));
        EXPECT_EQ(read("colz.txt"), c.colzAfter.value_or(c.colz.value_or("")));
        // An optional counts as true when it is set, even to empty bytes. In the "store missing"
        // case the exit must therefore create an empty store.txt.
        EXPECT_EQ(QFileInfo::exists(path("store.txt")), c.store || c.storeAfter);
        EXPECT_EQ(QFileInfo::exists(path("colz.txt")), c.colz || c.colzAfter);
    }
}

TEST_F(StartupTest, CloseAnsweredNoLeavesGridFileAndKeepsEditedTitles)
{
    writeNormalFiles();
    start();
    // SetCells takes the column first, then the row. This edits a title, which is also kept in
    // colz.txt, and the next line edits a data cell, which is kept in the grid file only; after No
    // the first survives and the second is lost.
    form->stringgrid1->SetCells(0, 0, "Renamed");
    form->stringgrid1->SetCells(0, 1, "Excel");
    dialogs.answers = {zev::ModalResult::No};
    EXPECT_TRUE(requestClose());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, QStringLiteral("Zevrolan"));
    EXPECT_EQ(dialogs.shown[0].buttons, unsigned(zev::mbYes | zev::mbNo));
    EXPECT_EQ(dialogs.shown[0].icon, zev::MsgIcon::Information);
    finish();
    EXPECT_EQ(read("progrid.txt"), QByteArray(kNormalGrid));
    EXPECT_EQ(read("colz.txt"), QByteArray(kNormalColz).replace("Program", "Renamed"));

    // A second start in the same folder reads the files back, so the renamed title is checked
    // through loading as well as by its bytes.
    start();
    EXPECT_EQ(rowText(0), "Renamed|Release");
    EXPECT_EQ(rowText(1), "Word 97|8.0");
}

TEST_F(StartupTest, FailedGridSaveKeepsWindowOpenUntilAnsweredNo)
{
    writeNormalFiles();
    start();
    makeFolder("progrid.txt");

    dialogs.answers = {zev::ModalResult::Yes};
    // A failed save refuses the close instead of losing the edits, so the window must still be
    // visible and able to ask again. The box list is not cleared, so the second question is entry
    // 2.
    EXPECT_FALSE(requestClose());
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].text, aboutFile("Cannot create file %1.", "progrid.txt"));
    EXPECT_EQ(dialogs.shown[1].caption, QStringLiteral("Zevrolan"));
    EXPECT_EQ(dialogs.shown[1].icon, zev::MsgIcon::Error);
    EXPECT_TRUE(form->isVisible());

    dialogs.answers = {zev::ModalResult::No};
    EXPECT_TRUE(requestClose());
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[2].text, QStringLiteral("Do you wish to Save the Grid ? "));
    // The title is edited after the close was accepted but before the exit. It still reaches
    // colz.txt, so the titles are taken at the exit and not when the question is answered.
    form->stringgrid1->SetCells(0, 0, "Edited");
    finish();
    EXPECT_TRUE(QFileInfo(path("progrid.txt")).isDir());
    EXPECT_EQ(read("colz.txt"), QByteArray(kNormalColz).replace("Program", "Edited"));
}

TEST_F(StartupTest, FailedExitWritesNeitherFile)
{
    struct Case
    {
        const char *name;
        bool removeFolder; ///< else store.txt becomes a folder
        QString message;
    };
    // The order matters. The first case deletes the folder, which mkpath brings back for the next;
    // the second leaves a folder named store.txt that writeNormalFiles could not write over, so a
    // case added after it would need a clean-up first.
    const Case cases[] = {
        {"program folder gone", true, QStringLiteral("File not found.")},
        {"store.txt unwritable", false, aboutFile("Cannot create file %1.", "store.txt")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDir().mkpath(m_dir.path());
        writeNormalFiles();
        dialogs.shown.clear();
        start();
        // The edited title makes the two outcomes differ: had colz.txt been written in spite of
        // the failure, it would hold "Edited" instead of the old text.
        form->stringgrid1->SetCells(0, 0, "Edited");
        dialogs.answers = {zev::ModalResult::No};
        EXPECT_TRUE(requestClose());
        if (c.removeFolder)
            ASSERT_TRUE(QDir(m_dir.path()).removeRecursively());
        else
            makeFolder("store.txt");
        finish();
        // One box is the question at the close, the other the error from the exit itself. The exit
        // must not bring back a deleted folder either, as the next check shows.
        ASSERT_EQ(dialogs.shown.size(), 2u);
        EXPECT_EQ(dialogs.shown[1].text, c.message);
        if (c.removeFolder)
            EXPECT_FALSE(QFileInfo::exists(m_dir.path()));
        else
            EXPECT_EQ(read("colz.txt"), QByteArray(kNormalColz));
    }
}

TEST_F(StartupTest, AppearanceLinesAfterTheEleventhComeBackUnchanged)
{
    // The extra lines include an empty one, a number and one with a comma and quotes, so anything
    // that parsed or tidied them would change the bytes.
    const QByteArray extra = "extra\r\n\r\n-5\r\nx, \"y\"\r\n";
    write("progrid.txt", kNormalGrid);
    write("store.txt", kNormalStore);
    write("colz.txt", QByteArray(kNormalColz) + extra);
    start();
    EXPECT_TRUE(boxTexts().empty());
    // A changed colour shows that colz.txt was really written again. Without it the extra lines
    // would also match if the exit had left the file alone.
    form->stringgrid1->SetColor(255);
    dialogs.answers = {zev::ModalResult::No};
    EXPECT_TRUE(requestClose());
    finish();
    EXPECT_EQ(read("colz.txt"), QByteArray(kNormalColz).replace("16777215", "255") + extra);
}

TEST_F(StartupTest, TitlesAfterTheEighthLiveInTheGridFileOnly)
{
    write("progrid.txt", "2\r\n10\r\nA,B,C,D,E,F,G,H,I,J\r\n1,2,3,4,5,6,7,8,9,10\r\n");
    write("store.txt", kNormalStore);
    write("colz.txt", kNormalColz);
    start();
    EXPECT_EQ(rowText(0), "Program|Release|Publisher|Key|Date|Size|Place|Notes|I|J");
    form->stringgrid1->SetCells(9, 0, "Tenth");
    dialogs.answers = {zev::ModalResult::Yes};
    EXPECT_TRUE(requestClose());
    finish();
    EXPECT_EQ(read("progrid.txt"),
              QByteArray("2\r\n10\r\nProgram,Release,Publisher,Key,Date,Size,Place,Notes,I,Tenth\r\n"
                         "1,2,3,4,5,6,7,8,9,10\r\n"));
    EXPECT_EQ(read("colz.txt"), QByteArray(kNormalColz));

    // The second start shows that the changed tenth title comes back from the grid file, while the
    // first eight are again laid over it.
    start();
    EXPECT_EQ(rowText(0), "Program|Release|Publisher|Key|Date|Size|Place|Notes|I|Tenth");
}

TEST_F(StartupTest, CaptionDoubleClickRollsUpAndRestores)
{
    writeNormalFiles();
    start();
    const int height = form->height();
    ASSERT_GT(height, 0);
    form->CaptionDoubleClicked();
    EXPECT_TRUE(form->RolledUp());
    EXPECT_EQ(form->height(), 0);
    // The attempt to set 500 must fail, and it must not replace the remembered height either: the
    // second double-click restores the height from before rolling up.
    form->resize(form->width(), 500);
    EXPECT_EQ(form->height(), 0) << "cannot be made taller while rolled up";
    form->CaptionDoubleClicked();
    EXPECT_FALSE(form->RolledUp());
    EXPECT_EQ(form->height(), height);
}

/// Notes how many sounds had played when each box opened.
class SoundNotingDialogs : public AnsweringDialogs
{
public:
    // Keeps a reference, so the sound fixture must outlive this object.
    explicit SoundNotingDialogs(const zev::FixtureSound &sound) : m_sound(sound) {}
    zev::ModalResult messageBox(QWidget *parent, const QString &text, const QString &caption, unsigned buttons,
                                zev::MsgIcon icon) override
    {
        // The count is taken before the call is passed on, so it covers just the sounds that came
        // before the box. The base class then supplies the queued answer.
        playedAtBox.push_back(m_sound.played.size());
        return AnsweringDialogs::messageBox(parent, text, caption, buttons, icon);
    }
    // Entry i belongs to the i-th box passed through this object.
    std::vector<qsizetype> playedAtBox;

private:
    const zev::FixtureSound &m_sound;
};

using ClearTest = StartupTest;

TEST_F(ClearTest, EmptiesDataRowsAndWritesGridOnlyOnYes)
{
    struct Case
    {
        const char *name;
        zev::ModalResult answer;
        bool soundOn;
        bool partialGrid; ///< progrid.txt was only partly read at start-up
    };
    const Case cases[] = {
        {"yes", zev::ModalResult::Yes, true, false},
        {"no", zev::ModalResult::No, true, false},
        {"cancel", zev::ModalResult::Cancel, true, false},
        {"box closed", zev::ModalResult::None, true, false},
        {"yes, sound off", zev::ModalResult::Yes, false, false},
        {"yes, grid file partly read", zev::ModalResult::Yes, true, true},
    };
    // The file promises three rows but holds two, so the start fails at the missing one. The grid
    // keeps three rows with the last one empty, which is why row 2 is expected as "|" in this
    // case.
    const QByteArray partial = "3\r\n2\r\nName,Version\r\n\"Word 97\",8.0\r\n";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeNormalFiles();
        if (c.partialGrid)
            write("progrid.txt", partial);
        const QByteArray gridBefore = read("progrid.txt");
        platform.fixtureSound().played.clear();
        start();
        // The main list of boxes is not cleared between cases and gets an error box from a start
        // with the partial file. Counting from here makes the later check independent of both.
        const std::size_t boxesAtStart = dialogs.shown.size();
        form->Sound->setChecked(c.soundOn);
        ASSERT_EQ(form->stringgrid1->Row(), 1);
        const QString position = form->Label1->Caption(), details = form->Label2->Caption();
        // A start that failed at the grid leaves the editor off and the titles of the grid file.
        const std::string titles = c.partialGrid ? "Name|Version" : "Program|Release";
        if (!c.partialGrid)
            QTest::keyClicks(form->stringgrid1->InplaceEditor(), QStringLiteral("X"));
        // With the editor on, the typed X replaced the whole of "Word 97", so row 1 reads "X|8.0".
        // With the partial file the editor is off and nothing was typed.
        const QString typed = form->stringgrid1->EditorText();

        // The noting object stands in for the shared one just for the click, so its list holds
        // nothing else. The shared one must be put back before this local object goes at the end
        // of the loop body.
        SoundNotingDialogs noting(platform.fixtureSound());
        noting.answers = {c.answer};
        zev::setDialogs(&noting);
        QTest::mouseClick(form->erase, Qt::LeftButton);
        zev::setDialogs(&dialogs);

        const bool yes = c.answer == zev::ModalResult::Yes;
        // Yes on a partly read grid brings a second box, the notice that the file was left
        // unchanged. The other answers stop after the question.
        ASSERT_EQ(noting.shown.size(), c.partialGrid && yes ? 2u : 1u);
        EXPECT_EQ(noting.shown[0].text, QStringLiteral("Do you wish to empty the Grid ? - Be Sure!"));
        EXPECT_EQ(noting.shown[0].caption, QStringLiteral("Zevrolan"));
        EXPECT_EQ(noting.shown[0].buttons, unsigned(zev::mbYes | zev::mbNo | zev::mbCancel));
        EXPECT_EQ(noting.shown[0].icon, zev::MsgIcon::Exclamation);
        if (c.soundOn) {
            ASSERT_EQ(played().size(), 1);
            EXPECT_EQ(played()[0], sound(TForm1::AlertSound));
            EXPECT_EQ(noting.playedAtBox[0], 1) << "the alert sounds before the question";
        } else {
            EXPECT_TRUE(played().empty());
        }
        if (c.partialGrid && yes)
            EXPECT_EQ(noting.shown[1].text,
                      aboutFile("%1 was not loaded in full at start-up, so it has been left unchanged.",
                                "progrid.txt"));

        EXPECT_EQ(form->stringgrid1->RowCount(), 3);
        EXPECT_EQ(form->stringgrid1->ColCount(), 2);
        EXPECT_EQ(rowText(0), titles);
        // The typed X is in its cell at once.
        EXPECT_EQ(rowText(1), yes ? "|" : c.partialGrid ? "Word 97|8.0" : "X|8.0");
        EXPECT_EQ(rowText(2), yes ? "|" : c.partialGrid ? "|" : "Notepad|");
        EXPECT_EQ(form->stringgrid1->EditorText(), yes ? QString() : typed);
        // No sweep: the position, the details bar and the current cell stay.
        EXPECT_EQ(form->Label1->Caption(), position);
        EXPECT_EQ(form->Label2->Caption(), details);
        EXPECT_EQ(form->stringgrid1->Row(), 1);
        // A partly read grid is emptied on screen but not on disk. In the other Yes cases the file
        // keeps its titles and each data row becomes a single comma, the form of two empty cells.
        const bool written = yes && !c.partialGrid;
        EXPECT_EQ(read("progrid.txt"), written ? QByteArray("3\r\n2\r\nProgram,Release\r\n,\r\n,\r\n") : gridBefore);
        EXPECT_EQ(dialogs.shown.size(), boxesAtStart);

        // Each case closes its window and exits before the next one writes its files; otherwise
        // this exit could overwrite them.
        dialogs.answers = {zev::ModalResult::No};
        EXPECT_TRUE(requestClose());
        finish();
    }
}

using InfoPanelTest = StartupTest;

TEST_F(InfoPanelTest, EarlyTicksDoNotCountAndThePanelIsCentredAtFirstShowing)
{
    writeNormalFiles();
    create();
    // These ticks come before the first showing, while FCloseCountdown is still 0. The label keeps
    // "[10]" and the timer stays active, so the full ten steps remain once the panel can be seen.
    for (int i = 0; i < 3; ++i)
        tick();
    EXPECT_EQ(form->label5->Caption(), QStringLiteral("[10]"));
    EXPECT_EQ(form->GradLabel5->x(), 246);
    EXPECT_FALSE(form->strut->isHidden());
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->FCloseCountdown, 0);

    // Half the description's outer width less half the panel's, each half cut down, whatever
    // frame the window has on screen: 1346 and 401 give 473, as 1346 and 400 do.
    form->strut->resize(401, form->strut->height());
    show();
    EXPECT_EQ(form->Width(), 1346);
    // 1346 / 2 is 673 and 401 / 2 is cut to 200, which gives 473. Subtracting first and halving
    // once would give 472, so the odd width tells the two ways apart.
    EXPECT_EQ(form->strut->x(), 473);
    EXPECT_TRUE(form->strut->isVisible());
    EXPECT_EQ(form->FCloseCountdown, 10);
    EXPECT_EQ(form->label5->Caption(), QStringLiteral("[10]"));
}

TEST_F(InfoPanelTest, CountdownHidesThePanelAtTheTenthTickWhateverTheToggles)
{
    writeNormalFiles();
    create();
    show();
    EXPECT_TRUE(form->strut->isVisible());
    // Nine ticks, with n the number shown after each. The double-click at 7 hides the panel and
    // the one at 5 brings it back, so it is hidden for 7 and 6 only; the count goes on meanwhile.
    for (int n = 9; n >= 1; --n) {
        SCOPED_TRACE(n);
        tick();
        EXPECT_EQ(form->label5->Caption(), QStringLiteral("[%1]").arg(n));
        EXPECT_EQ(form->GradLabel5->x(), 220);
        EXPECT_TRUE(form->Timer1->isActive());
        if (n == 7)
            QTest::mouseDClick(form->label5, Qt::LeftButton);
        if (n == 5)
            QTest::mouseDClick(form->GRAD, Qt::LeftButton);
        EXPECT_EQ(form->strut->isVisible(), n > 7 || n <= 5);
    }
    ASSERT_EQ(played().size(), 2);
    EXPECT_EQ(played()[0], sound(TForm1::ButtonSound));
    EXPECT_EQ(played()[1], sound(TForm1::ButtonSound));

    // The tenth tick hides the panel although a toggle had just brought it back, blanks the number
    // and stops the timer. No later tick can hide it again, so after this only the double-clicks
    // matter.
    tick();
    EXPECT_FALSE(form->strut->isVisible());
    EXPECT_EQ(form->label5->Caption(), QStringLiteral("[ ]"));
    EXPECT_EQ(form->FCloseCountdown, 0);
    EXPECT_FALSE(form->Timer1->isActive());

    // From now on only the toggle changes it.
    QTest::mouseDClick(form->GRAD, Qt::LeftButton);
    EXPECT_TRUE(form->strut->isVisible());
    EXPECT_EQ(form->label5->Caption(), QStringLiteral("[ ]"));
    form->Sound->setChecked(false);
    QTest::mouseDClick(form->GRAD, Qt::LeftButton);
    EXPECT_FALSE(form->strut->isVisible());
    EXPECT_EQ(played().size(), 3) << "no sound with the Sound box unticked";
}

TEST_F(InfoPanelTest, PointerMovingOverTheFrameWithAButtonHeldDragsThePanel)
{
    writeNormalFiles();
    start();
    const QPoint from = form->strut->pos();
    const QPoint onFrame(5, 300); // the 16-pixel frame: no label or picture there
    // A child at this point would receive the mouse events in place of the panel, so the test
    // first makes sure that there is none.
    ASSERT_EQ(form->strut->childAt(onFrame), nullptr);
    QTest::mousePress(form->strut, Qt::LeftButton, {}, onFrame);
    // The first move with the button down fixes the point the drag is measured from, and the press
    // does not. The next move is 20 pixels further, so the panel goes 20 and not 21.
    QTest::mouseMove(form->strut, onFrame + QPoint(1, 0));
    QTest::mouseMove(form->strut, onFrame + QPoint(21, 0));
    EXPECT_EQ(form->strut->pos(), from + QPoint(20, 0));
    // Positions are relative to the panel. It has moved 20 pixels, so the pointer, last 21 from
    // the starting point, is now 1 from it.
    QTest::mouseRelease(form->strut, Qt::LeftButton, {}, onFrame + QPoint(1, 0));
    const QPoint dropped = form->strut->pos();
    QTest::mouseMove(form->strut, onFrame + QPoint(40, 0));
    EXPECT_EQ(form->strut->pos(), dropped) << "no button held: no drag";
}

TEST_F(InfoPanelTest, DoubleClickOnAValueCopiesItsCaptionAsPlainText)
{
    // Pointers to members let one loop handle four labels before any form exists; each is applied
    // to the raw form pointer later, as unique_ptr has no ->* operator.
    const std::pair<TGradLabel *Ui::Form1::*, const char *> values[] = {
        {&Ui::Form1::usernom, "fixtureuser"},
        {&Ui::Form1::netname, "FIXTUREPC"},
        {&Ui::Form1::mack, "00-1A-2B-3C-4D-5E"},
        {&Ui::Form1::ippy, "10.0.0.5"},
    };
    writeNormalFiles();
    start();
    QClipboard *clipboard = QGuiApplication::clipboard();
    for (const auto &[label, text] : values) {
        SCOPED_TRACE(text);
        // The clipboard takes ownership of this object, so it is not deleted here and a new one is
        // made for each value. Its HTML must be gone after the copy, which the check for exactly
        // one format proves.
        auto *rich = new QMimeData;
        rich->setHtml(QStringLiteral("<b>old</b>"));
        rich->setText(QStringLiteral("old"));
        clipboard->setMimeData(rich);
        QTest::mouseDClick(form.get()->*label, Qt::LeftButton);
        EXPECT_EQ(clipboard->text(), QString::fromLatin1(text));
        EXPECT_EQ(clipboard->mimeData()->formats(), QStringList{QStringLiteral("text/plain")});
        EXPECT_EQ((form.get()->*label)->Caption(), QString::fromLatin1(text));
        EXPECT_EQ(form->Edit2->text(), QString::fromLatin1(text));
    }
    // Unlike a double-click on label5 or GRAD, one on a value neither hides the panel nor plays a
    // sound.
    EXPECT_TRUE(form->strut->isVisible());
    EXPECT_TRUE(played().empty());
    EXPECT_TRUE(boxTexts().empty());
}

TEST_F(InfoPanelTest, FailedIpLookupIsShownAndThePlaceholderStays)
{
    writeNormalFiles();
    // Must be set before the start, because the address is looked up while the window is starting.
    platform.fixtureIdentity().sockets.startupCode = 10091;
    start();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Winsock is not responding.\""));
    EXPECT_EQ(dialogs.shown[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(dialogs.shown[0].icon, zev::MsgIcon::Error);
    EXPECT_EQ(dialogs.shown[0].buttons, unsigned(zev::mbOK));
    // The failure touches the address alone: the hardware address is still filled in and the
    // countdown still begins. A double-click then copies whatever caption the label has, here the
    // placeholder.
    EXPECT_EQ(form->mack->Caption(), QStringLiteral("00-1A-2B-3C-4D-5E"));
    EXPECT_EQ(form->FCloseCountdown, 10);
    EXPECT_EQ(form->ippy->Caption(), QStringLiteral("User Name"));
    QTest::mouseDClick(form->ippy, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("User Name"));
}

} // namespace
} // namespace zevtest

namespace zevtest {
namespace {

/// The end of a session, as the system asks it: the question while it may be asked, the exit's
/// files written at once (the process may be ended without the window's destruction), and no
/// second question when the session then closes the window.
struct SessionCase
{
    const char *name;
    bool mayAsk;
    std::optional<zev::ModalResult> answer; // unset: no question expected
    bool gridFolder;                        // progrid.txt is a folder: the save fails
    // The expected result of SessionEndQuery; false stops the end of the session.
    bool goesOn;
    // Whether the edited cell is in progrid.txt afterwards. It is not looked at when gridFolder is
    // set, since there is then no file to read.
    bool gridSaved;
};

// Joins the start-up fixture to one SessionCase per run, so SetUp gives each case a fresh folder
// and title and no reset by hand is needed.
class SessionEnd : public StartupTest, public ::testing::WithParamInterface<SessionCase>
{
};

TEST_P(SessionEnd, AsksOnceAndWritesWhatTheExitWouldWrite)
{
    const SessionCase &c = GetParam();
    writeNormalFiles();
    start();
    // The title edit shows up in colz.txt and the cell edit in progrid.txt, so each file tells
    // separately whether it was written.
    form->stringgrid1->SetCells(0, 0, "Renamed");
    form->stringgrid1->SetCells(0, 1, "Excel");
    if (c.gridFolder)
        makeFolder("progrid.txt");
    if (c.answer)
        dialogs.answers = {*c.answer};

    EXPECT_EQ(form->SessionEndQuery(c.mayAsk), c.goesOn);
    // Boxes appear exactly when an answer was expected. In the case where asking is not allowed,
    // the grid edit is dropped but the appearance is still written.
    ASSERT_EQ(dialogs.shown.empty(), !c.answer);
    if (c.answer)
        EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Do you wish to Save the Grid ? "));
    if (!c.gridFolder)
        EXPECT_EQ(read("progrid.txt").contains("Excel"), c.gridSaved);
    // The appearance is on disk before the window goes, when the session goes on.
    EXPECT_EQ(read("colz.txt").contains("Renamed"), c.goesOn);

    // Counted here because a failed save may have added an error box to the question. The later
    // checks then speak of the close alone.
    const std::size_t boxes = dialogs.shown.size();
    if (c.goesOn) {
        EXPECT_TRUE(requestClose());
        EXPECT_EQ(dialogs.shown.size(), boxes) << "the session's close asks nothing more";
    } else {
        dialogs.answers = {zev::ModalResult::No};
        EXPECT_TRUE(requestClose());
        EXPECT_EQ(dialogs.shown.size(), boxes + 1) << "a stopped session leaves the question in place";
    }
}

// The name of each case becomes the end of the test's name, where GoogleTest wants letters and
// digits without spaces, hence "NoAsking" and "SaveFails".
INSTANTIATE_TEST_SUITE_P(
    Sessions, SessionEnd,
    ::testing::Values(SessionCase{"Yes", true, zev::ModalResult::Yes, false, true, true},
                      SessionCase{"No", true, zev::ModalResult::No, false, true, false},
                      SessionCase{"NoAsking", false, std::nullopt, false, true, false},
                      SessionCase{"SaveFails", true, zev::ModalResult::Yes, true, false, false}),
    [](const auto &info) { return std::string(info.param.name); });

// After a session query that may go on, a close asks nothing. That must not last: a key press
// shows that the user is still working, and the grid may change again, so the next close has to
// put its own question.
TEST_F(StartupTest, ASessionThatWentOnAfterAllAsksAgainAtTheNextClose)
{
    writeNormalFiles();
    start();
    dialogs.answers = {zev::ModalResult::No};
    ASSERT_TRUE(form->SessionEndQuery(true));
    // Another program stopped the log-off; the user carries on working.
    QTest::keyClick(form.get(), Qt::Key_Shift);
    dialogs.answers = {zev::ModalResult::No};
    EXPECT_TRUE(requestClose());
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].text, QStringLiteral("Do you wish to Save the Grid ? "));
}

} // namespace
} // namespace zevtest
