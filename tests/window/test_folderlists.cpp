// The file list's sources through the real window: the special-folder and font buttons, Open with
// the real file dialog, Folder and the stored entries, and the double-click that opens a listed
// file in the editor. Folders are temporary ones; fonts and the editor are fixtures.
#include "core/folderpattern.h"
#include "windowfixture.h"

#include "testsupport.h"

#include "widgets/tlmdwavelist.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>

#include <algorithm>

namespace zevtest {
namespace {

using Items = std::vector<std::string>;
using zev::SpecialFolder;

// Takes the list by value, so the caller's own list keeps its order. The order is by bytes: an
// empty item comes first and capitals come before small letters, which is why "Paint.net" stands
// before "my" in the expected lists.
Items sorted(Items items)
{
    std::sort(items.begin(), items.end());
    return items;
}

// Gives UTF-8, the form in which the tests compare patterns with the byte strings the stored
// entries are made of.
std::string text8(const QString &s)
{
    return s.toStdString();
}

// Shared ground of the tests: helpers that set up files, drive the window by clicks and keys, and
// read back what the fixtures recorded. A failed ASSERT inside a helper ends only that helper; the
// test that called it goes on.
class FolderListsTest : public WindowTest
{
protected:
    /// A path as the system writes it: with "\" on Windows.
    static QString native(const QString &path) { return QDir::toNativeSeparators(path); }
    /// The pattern of every file of a folder, as the window makes it.
    static QString all(const QString &folder)
    {
        return native(folder) + QLatin1Char(zev::kPathSeparator) + QStringLiteral("*.*");
    }

    /// A normal start with `store` as store.txt, the computer named OFFICE1, the information
    /// panel out of the way and the start-up sounds forgotten.
    void startWith(const QByteArray &store = QByteArray())
    {
        // The three files and the computer name have to be in place before start(). A test that
        // needs another computer name, or the store.txt of an earlier run, does these steps itself
        // instead of calling this.
        write("progrid.txt", kNormalGrid);
        write("store.txt", store);
        write("colz.txt", kNormalColz);
        platform.fixtureIdentity().computer = QByteArray("OFFICE1");
        start();
        ASSERT_TRUE(boxTexts().empty());
        form->strut->hide();
        // Sounds are counted exactly, so plays() and sounds() have to begin at zero after
        // start-up.
        platform.fixtureSound().played.clear();
    }

    /// A folder under the test folder holding `files` (a name ending in "/" is a sub-folder).
    QString folder(const char *name, std::initializer_list<const char *> files)
    {
        // May be called again with the same name: mkpath() succeeds on a folder that exists, and
        // files left from an earlier call stay there beside the new ones.
        const QString dir = native(path(name));
        EXPECT_TRUE(QDir().mkpath(dir));
        for (const char *f : files) {
            const QString p = dir + QLatin1Char('/') + QString::fromUtf8(f);
            if (p.endsWith(QLatin1Char('/')))
                EXPECT_TRUE(QDir().mkpath(p));
            else
                EXPECT_TRUE(writeFile(p, "x"));
        }
        return dir;
    }

    void browse() { clickButton(form->disp); }
    void folderButton() { clickButton(form->SpeedButton6); }

    /// Open, then in the real dialog the file `file` typed in full and its Open button pressed.
    void openFile(const QString &file)
    {
        // The cast is unchecked, so the dialog that the button opens must be a QFileDialog. The
        // script has to be set before the click, as it runs while the dialog is open; it is taken
        // away afterwards so that it can't act on a later dialog.
        dialogs.dialogScript = [this, file](QDialog &d) { typeIntoDialog(static_cast<QFileDialog &>(d), file); };
        clickButton(form->openbutt);
        dialogs.dialogScript = nullptr;
    }
    // Moves the dialog to the test folder, waits for its listing, notes the name it offers, then
    // types the path and presses Open. Since the path is typed in full, the file may lie outside
    // the folder shown.
    void typeIntoDialog(QFileDialog &d, const QString &file)
    {
        // The dialog reads folders on a thread; a user types once it lists them.
        d.setDirectory(m_dir.path());
        auto *model = d.findChild<QFileSystemModel *>();
        ASSERT_NE(model, nullptr);
        // Counted with the same kinds of entry as the dialog is expected to show, so files must be
        // written before the dialog opens. Hidden names are not counted, as QDir::Hidden is not
        // asked for.
        const auto expected = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
        // A listing that isn't complete within five seconds is noted as a failure, but the typing
        // still goes on, so the dialog doesn't stay open waiting for input.
        EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(model->index(m_dir.path())) == expected; }, 5000));
        QTest::qWait(20);
        // Read before the field is cleared, since this is the name the dialog proposed by itself.
        nameAtOpen = d.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        QLineEdit *field = d.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        field->clear();
        // Sent as single key presses, so the field goes through the same edits as under a user's
        // hands rather than having its text set at once.
        QTest::keyClicks(field, file);
        QTest::mouseClick(d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Open), Qt::LeftButton);
        // Tells acceptance from refusal: a dialog that refuses the name stays visible after Open
        // has been pressed.
        dialogOpenAfterAccept = d.isVisible();
    }

    /// Chooses stored entry i in the box's drop-down list with the mouse.
    void chooseEntry(int i)
    {
        // The row has a place on the screen only once the list is shown and scrolled to it, hence
        // popup, wait, scroll and only then the rectangle. The click goes to the viewport, the
        // widget that receives an item view's mouse events.
        QComboBox *box = form->Combo->box();
        box->showPopup();
        QAbstractItemView *list = box->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        list->scrollTo(list->model()->index(i, 0));
        const QRect r = list->visualRect(list->model()->index(i, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }

    // The single click comes first and selects the row, so the double-click finds an item chosen.
    // It also plays the pick sound, which tests that count sounds have to allow for.
    void doubleClickItem(int i)
    {
        QListView *view = form->second->view();
        const QRect rect = view->visualRect(view->model()->index(i, 0));
        // A row that doesn't exist or isn't laid out has an empty rectangle; clicking its centre
        // would hit some other place and mislead the test.
        ASSERT_FALSE(rect.isEmpty());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Counts how often the file set for one sound was played, while sounds() counts plays of
    // whatever kind. When both give 1, that sound was played once and no other was.
    int plays(TForm1::SoundItem item) { return int(platform.fixtureSound().played.count(form->mywave->Item(item))); }
    int sounds() { return int(platform.fixtureSound().played.size()); }

    // Looks up the widget at the middle of the panel and asks whether it lies inside the file
    // list. Stacking decides the answer, so a list that is visible but covered by the programs
    // list gives false.
    bool fileListInFront() const
    {
        return form->second->isAncestorOf(form->Newpie->childAt(form->Newpie->rect().center()));
    }
    Items fileItems() const { return form->second->Items(); }
    // One string for each start of the editor, its arguments joined by "|". A path split at a
    // blank would show up as "/my data/a|b.txt", so an equal string also proves that the path went
    // over as one argument.
    QStringList launches()
    {
        QStringList args;
        for (const auto &l : platform.fixtureEditor().launches)
            args.append(l.arguments.join(QLatin1Char('|')));
        return args;
    }

    // Written by the dialog scripts while the dialog is open and read by the tests once it has
    // closed.
    QString nameAtOpen;
    bool dialogOpenAfterAccept = true;
};

// ---------------------------------------------------------------------------------------------
// The special folders and the fonts

TEST_F(FolderListsTest, DeskListsOrdinaryFilesCutBeforeTheirFirstDotWithThePaintRule)
{
    // Seven names give five items, one of them empty. "my.report.doc" is cut at its first dot to
    // "my", and "Paint.NET.lnk" becomes "Paint.net" instead of "Paint". README and Photos, which
    // have no dot, appear under neither name.
    const QString desk = folder("Desktop", {"Notes.txt", "Paint.NET.lnk", "paint.lnk", "my.report.doc", "README",
                                            ".hidden.ini", "Photos/"});
    platform.fixtureFolders().setFolder(SpecialFolder::Desktop, desk);
    startWith();
    // Puts the focus outside the file list, so that finding it inside afterwards shows that the
    // click moved it there.
    form->stringgrid1->SetFocus();
    clickButton(form->SpeedButton1);

    EXPECT_TRUE(boxTexts().empty());
    EXPECT_EQ(sorted(fileItems()), (Items{"", "Notes", "Paint.net", "my", "paint"}));
    // The empty item counts too, hence 5.
    EXPECT_EQ(form->GRAD->Caption(), QStringLiteral("DeskTop 5 Items"));
    EXPECT_EQ(form->Edit1->text(), all(desk));
    EXPECT_TRUE(form->Newpie->isVisible());
    EXPECT_TRUE(fileListInFront());
    EXPECT_TRUE(form->second->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(form->second->ItemIndex(), -1);
    EXPECT_TRUE(form->FFileListActive);
    EXPECT_FALSE(form->FProgramListActive);
    EXPECT_EQ(plays(TForm1::ButtonSound), 1);
    EXPECT_EQ(sounds(), 1);
    // The reader is asked twice: for the listing and for the pattern box.
    EXPECT_EQ(platform.fixtureFolders().requests(), (QList<SpecialFolder>{SpecialFolder::Desktop, SpecialFolder::Desktop}));
    // The path is asked for twice but the folder is read only once.
    EXPECT_EQ(platform.fixtureListing().patterns(), QStringList{all(desk)});
}

// One special-folder button with what it should show. The name serves as folder name and as the
// end of the test's name, so it must be unique and made of letters, digits or underscores.
struct ButtonCase
{
    const char *name;
    SpecialFolder folder;
    std::vector<const char *> files;
    // Compared with the output of sorted(), so it must be written in byte order.
    Items items; // sorted
    const char *heading;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of a dump of its bytes. It must therefore stay in the namespace of ButtonCase.
void PrintTo(const ButtonCase &c, std::ostream *os)
{
    *os << c.name;
}

// WithParamInterface adds only the parameter; the test base comes in once, through
// FolderListsTest.
class FolderButtonTest : public FolderListsTest, public ::testing::WithParamInterface<ButtonCase>
{
protected:
    // Reads the buttons from the form, so it may be called only after the window has been started.
    // The switch has no default, which lets a compiler warn when a new folder has no button here.
    TSpeedButton *button() const
    {
        switch (GetParam().folder) {
        case SpecialFolder::Desktop: return form->SpeedButton1;
        case SpecialFolder::Personal: return form->SpeedButton2;
        case SpecialFolder::Fonts: return form->SpeedButton3;
        case SpecialFolder::Favorites: return form->SpeedButton4;
        case SpecialFolder::Startup: return form->SpeedButton5;
        }
        return nullptr;
    }
};

TEST_P(FolderButtonTest, ListsItsFolderWithItsHeadingAndLeavesTheFocus)
{
    const ButtonCase &c = GetParam();
    // The folder carries the case's name, not that of the special folder, so the two cases for
    // Favorites work on different folders.
    const QString dir = native(path(c.name));
    ASSERT_TRUE(QDir().mkpath(dir));
    for (const char *f : c.files)
        ASSERT_TRUE(writeFile(dir + QLatin1Char('/') + QString::fromUtf8(f), "x"));
    platform.fixtureFolders().setFolder(c.folder, dir);
    // Four families lead to four items all the same: "arial" is dropped beside "Arial", and
    // "Default" is added. The other cases ignore these families.
    platform.fixtureFonts().setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Arial"),
                                         QStringLiteral("arial"), QStringLiteral("Courier New")});
    startWith();
    browse(); // the programs list in front, the search on it
    form->stringgrid1->SetFocus();
    QWidget *focused = QApplication::focusWidget();
    // Forgets the sound of browse(), so that the count at the end covers just the two clicks of
    // the loop.
    platform.fixtureSound().played.clear();

    // Twice: every click lists anew, never twice over.
    for (int round = 0; round < 2; ++round) {
        clickButton(button());
        EXPECT_EQ(sorted(fileItems()), c.items);
        EXPECT_EQ(form->GRAD->Caption(), QString::fromLatin1(c.heading));
        EXPECT_EQ(form->Edit1->text(), all(dir));
        EXPECT_TRUE(fileListInFront());
        EXPECT_TRUE(form->FFileListActive);
        EXPECT_FALSE(form->FProgramListActive);
        // Unlike Desk, which moves the focus into the list, these buttons leave it on the grid.
        EXPECT_EQ(QApplication::focusWidget(), focused);
    }
    EXPECT_EQ(plays(TForm1::ButtonSound), 2);
    EXPECT_TRUE(boxTexts().empty());
}

// Desk has a test of its own because it takes the focus. "Backup.exe.lnk" becomes "Backup", cut at
// the first dot and not the last, while Docs and Favorites show whole names, so "Letter.doc" and
// "README" stay as they are.
INSTANTIATE_TEST_SUITE_P(
    FolderListsTest, FolderButtonTest,
    ::testing::Values(
        // Start cuts the names too, but the Paint rule belongs to Desk alone.
        ButtonCase{"Start", SpecialFolder::Startup, {"Paint.lnk", "Backup.exe.lnk"}, {"Backup", "Paint"},
                   "Start Up Programs 2 Items"},
        ButtonCase{"Docs", SpecialFolder::Personal, {"Letter.doc", "Search.url", "README"},
                   {"Letter.doc", "README", "Search.url"}, "Documents List 3 Items"},
        ButtonCase{"Favs", SpecialFolder::Favorites, {"Search.url"}, {"Search.url"}, "Favorites List 1 Items"},
        ButtonCase{"EmptyFavs", SpecialFolder::Favorites, {}, {}, "Favorites List 0 Items"},
        // The fonts folder is not listed; its path serves the pattern box alone.
        ButtonCase{"Fonts", SpecialFolder::Fonts, {"a.ttf"}, {"Arial", "Courier New", "Default", "Times New Roman"},
                   "Installed Fonts 4 Items"}),
    [](const ::testing::TestParamInfo<ButtonCase> &info) { return std::string(info.param.name); });

TEST_F(FolderListsTest, FontsAreEnumeratedOnceUntilTheSystemAnnouncesAChange)
{
    platform.fixtureFolders().setFolder(SpecialFolder::Fonts, folder("fonts", {}));
    startWith();
    clickButton(form->SpeedButton3);
    clickButton(form->SpeedButton3);
    EXPECT_EQ(platform.fixtureFonts().enumerations(), 1);
    EXPECT_TRUE(platform.fixtureListing().patterns().isEmpty());
    // Changing the families is not enough, as the buttons go on using the names already read. Only
    // fontsChanged() makes the next click enumerate again, so it has to come before that click.
    platform.fixtureFonts().setFamilies({QStringLiteral("Zapf")});
    platform.fonts().fontsChanged();
    clickButton(form->SpeedButton3);
    EXPECT_EQ(platform.fixtureFonts().enumerations(), 2);
    // Compared without sorting: "Default" really stands first in the list.
    EXPECT_EQ(fileItems(), (Items{"Default", "Zapf"}));
    EXPECT_EQ(form->GRAD->Caption(), QStringLiteral("Installed Fonts 2 Items"));
}

TEST_F(FolderListsTest, DocsShowsWhatTheFolderHoldsByThenAndBringsTheFileListBackAfterBrowse)
{
    const QString docs = folder("Documents", {"a.txt"});
    platform.fixtureFolders().setFolder(SpecialFolder::Personal, docs);
    // Gives the programs list one entry, so that browse() has something to show and the test can
    // see that the list survives being covered.
    platform.fixtureRegistry().load(QStringLiteral(
        "[HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\x]\n\"DisplayName\"=sz:Prog\n"));
    startWith();
    clickButton(form->SpeedButton2);
    browse();
    EXPECT_FALSE(fileListInFront());
    // Written between the two clicks, so it can appear only if the second click reads the folder
    // again.
    ASSERT_TRUE(writeFile(docs + QStringLiteral("/b.txt"), "x"));
    clickButton(form->SpeedButton2);
    EXPECT_TRUE(fileListInFront());
    EXPECT_EQ(sorted(fileItems()), (Items{"a.txt", "b.txt"}));
    // Docs brings the file list to the front without emptying the programs list behind it.
    EXPECT_EQ(form->displist->Items(), Items{"Prog"});
    EXPECT_TRUE(form->FFileListActive);
    EXPECT_FALSE(form->FProgramListActive);
}

// A click asks for the path twice, first for the listing and then for the pattern box. With
// failFrom 0 the list, panel and heading stay as they were; with 1 the folder is already listed
// and only the pattern box keeps its old text. Flags and sound change in both cases, so they come
// before the first request.
TEST_F(FolderListsTest, AFolderWithoutAPathEndsTheClickInTheErrorBoxWithTheListAsItWas)
{
    // The reader fails at the first or at the second request of the click.
    const struct
    {
        int failFrom;
        bool listed;
    } cases[] = {{0, false}, {1, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.failFrom);
        platform.fixtureFolders().setFolder(SpecialFolder::Personal, folder("Documents", {"new.doc"}));
        startWith();
        form->second->SetItems({"old"});
        form->Edit1->setText(QStringLiteral("/before/*.*"));
        // Both flags are set against the expected result, so the checks below can pass only if the
        // click itself changed them.
        form->FFileListActive = false;
        form->FProgramListActive = true;
        // The fixture counts requests from its beginning, so those made in earlier rounds are
        // added. If two were made before, failFrom 1 makes the limit 3, which lets the click's
        // first request through.
        platform.fixtureFolders().failFromRequest = int(platform.fixtureFolders().requests().size()) + c.failFrom;
        clickButton(form->SpeedButton2);

        EXPECT_EQ(boxTexts(), std::vector<QString>{QStringLiteral("SHGetPathFromIDList failed : invalid pidl.")});
        EXPECT_EQ(fileItems(), c.listed ? Items{"new.doc"} : Items{"old"});
        EXPECT_EQ(form->Newpie->isVisible(), c.listed);
        EXPECT_EQ(form->GRAD->Caption(), c.listed ? QStringLiteral("Documents List 1 Items") : QStringLiteral("Information"));
        EXPECT_EQ(form->Edit1->text(), QStringLiteral("/before/*.*"));
        EXPECT_TRUE(form->FFileListActive);
        EXPECT_FALSE(form->FProgramListActive);
        EXPECT_EQ(plays(TForm1::ButtonSound), 1);

        // Each round starts a window of its own. The boxes shown are forgotten because the next
        // round expects exactly one, and the failure is switched off before another start.
        finish();
        dialogs.shown.clear();
        platform.fixtureFolders().failFromRequest = -1;
    }
}

// ---------------------------------------------------------------------------------------------
// Open, Folder, the stored entries and the editor

TEST_F(FolderListsTest, TheWholeRoadFromAnOpenedFileToAStoredFolderAndTheEditor)
{
    const QString data = folder("Data", {"Notes.txt", "Budget.xls", "Plan", ".hidden"});
    ASSERT_TRUE(writeFile(data + QStringLiteral("/Letter.txt"), "Dear Ann,\r\nthank you.\r\nBob\r\n"));
    // The entry already stored begins with "zz" so that the new one, which begins with the
    // folder's path, has to be placed before it.
    startWith("zz/*.* OFFICE1\r\n");
    const std::string pattern = text8(all(data));
    const std::string entry = pattern + " OFFICE1";

    openFile(data + QStringLiteral("/Letter.txt"));
    EXPECT_EQ(dialogs.dialogsRun, 1);
    EXPECT_TRUE(dialogOpenAfterAccept == false);
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_TRUE(form->Newpie->isVisible());
    EXPECT_TRUE(fileListInFront());
    // The line break at the end of the file adds no empty item.
    EXPECT_EQ(fileItems(), (Items{"Dear Ann,", "thank you.", "Bob"}));
    EXPECT_EQ(form->second->ItemIndex(), -1);
    EXPECT_EQ(form->GRAD->Caption(), QStringLiteral("Letter.txt"));
    // The box receives the folder of the opened file, not the file; this is what the Folder button
    // lists next.
    EXPECT_EQ(form->Edit1->text(), all(data));
    EXPECT_FALSE(form->FTakeFolderFromOpen);
    EXPECT_EQ(plays(TForm1::ButtonSound), 1);
    EXPECT_EQ(sounds(), 1);
    // Opening a file leaves the search flags as start-up set them.
    EXPECT_TRUE(form->FFileListActive);
    EXPECT_TRUE(form->FProgramListActive);

    for (int round = 0; round < 2; ++round) { // the second Folder lists again and adds nothing
        folderButton();
        // The names are whole here, with their endings, and a name without a dot such as "Plan"
        // stays. ".hidden" is left out.
        EXPECT_EQ(sorted(fileItems()), (Items{"Budget.xls", "Letter.txt", "Notes.txt", "Plan"}));
        EXPECT_EQ(form->GRAD->Caption(), QStringLiteral("4 Items"));
        EXPECT_EQ(form->Combo->Items(), (Items{entry, "zz/*.* OFFICE1"}));
        EXPECT_EQ(form->Edit1->text(), all(data));
        EXPECT_TRUE(fileListInFront());
        EXPECT_FALSE(form->FProgramListActive);
    }
    EXPECT_EQ(read("store.txt"), QByteArray("zz/*.* OFFICE1\r\n")); // nothing written before the exit
    finish();
    EXPECT_EQ(read("store.txt"), QByteArray::fromStdString(entry + "\r\nzz/*.* OFFICE1\r\n"));

    // A new run: the entry chosen, Folder, a double-click on Notes.txt.
    start();
    // Done by hand, since startWith() would overwrite the store.txt that the first run has just
    // saved.
    form->strut->hide();
    platform.fixtureSound().played.clear();
    chooseEntry(0);
    EXPECT_EQ(form->Edit1->text(), all(data));
    EXPECT_FALSE(form->FTakeFolderFromOpen);
    EXPECT_EQ(plays(TForm1::ButtonSound), 1);
    folderButton();
    const Items listed = fileItems();
    // Looked up in the list as shown, not in a sorted copy, because doubleClickItem() needs the
    // row on the screen.
    const auto notes = std::find(listed.begin(), listed.end(), "Notes.txt");
    ASSERT_NE(notes, listed.end());
    doubleClickItem(int(notes - listed.begin()));
    // The path is put together at the double-click from the folder in the pattern box and the
    // item's text.
    EXPECT_EQ(launches(), QStringList{native(data + QStringLiteral("/Notes.txt"))});
    EXPECT_EQ(form->Label2->Caption(), native(data + QStringLiteral("/Notes.txt")));
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_EQ(form->FFilePickPending, 1); // the double-click began with a click
}

TEST_F(FolderListsTest, TheDialogOpensOnTheLastFileAndCancelChangesNothingButTheFlag)
{
    ASSERT_TRUE(writeFile(path("a.txt"), "one\r\n"));
    startWith();
    openFile(path("a.txt"));
    EXPECT_EQ(nameAtOpen, QString());
    // Differs from what opening a.txt put there, so that a pattern written again after Cancel
    // would be noticed.
    form->Edit1->setText(QStringLiteral("/kept/*.*"));
    platform.fixtureSound().played.clear();

    // Set directly instead of through openFile(), because nothing may be typed: the script only
    // notes the offered name and presses Cancel.
    dialogs.dialogScript = [this](QDialog &d) {
        nameAtOpen = d.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        QTest::mouseClick(d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    };
    clickButton(form->openbutt);
    EXPECT_EQ(nameAtOpen, QStringLiteral("a.txt"));
    // The flag ends up false only when a file has been opened. Cancel leaves it true, as does a
    // file that can't be read.
    EXPECT_TRUE(form->FTakeFolderFromOpen);
    EXPECT_EQ(plays(TForm1::ButtonSound), 1);
    EXPECT_EQ(sounds(), 1);
    EXPECT_EQ(fileItems(), Items{"one"});
    EXPECT_EQ(form->GRAD->Caption(), QStringLiteral("a.txt"));
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("/kept/*.*"));
    EXPECT_TRUE(boxTexts().empty());
}

TEST_F(FolderListsTest, OpenedFilesGiveTheirLinesWhateverTheirBytes)
{
    const struct
    {
        const char *name;
        // Two cases give their length because a C string would end at the zero byte: 27 counts the
        // whole of nulbyte.txt, whose items nevertheless stop at that byte with "half". In
        // mixed.txt a lone CR, a lone LF and a CR LF pair each end one line. The bytes of bin.dat
        // that are not UTF-8 reach the list unchanged.
        QByteArray bytes;
        Items items;
    } cases[] = {
        {"nulbyte.txt", QByteArray("before\r\nhalf\0after\r\nlater\r\n", 27), {"before", "half"}},
        {"empty.txt", QByteArray(), {}},
        {"ends.txt", QByteArray("a\r\n\r\nb\r\n"), {"a", "", "b"}},
        {"mixed.txt", QByteArray("a\rb\nc\r\nlast"), {"a", "b", "c", "last"}},
        {"bin.dat", QByteArray("\x01\x02\r\xff\xfe", 5), {"\x01\x02", "\xff\xfe"}},
        {"a b.txt", QByteArray("x"), {"x"}},
    };
    startWith();
    // Something for the first case to replace. The empty file that follows must likewise clear the
    // items of the case before it.
    form->second->SetItems({"old"});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeFile(path(c.name), c.bytes));
        openFile(path(c.name));
        EXPECT_EQ(fileItems(), c.items);
        EXPECT_EQ(form->GRAD->Caption(), QString::fromLatin1(c.name));
        EXPECT_EQ(form->Edit1->text(), all(m_dir.path()));
    }
    EXPECT_TRUE(boxTexts().empty());
}

#ifndef _WIN32 // FIFOs and devices are POSIX's
TEST_F(FolderListsTest, AFileThatCannotBeReadIsReportedAndChangesOnlyThePanel)
{
    const QString fifo = path("pipe");
    // Opening a FIFO for reading normally blocks until somebody writes to it. Nobody does here, so
    // a plain open would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    startWith();
    form->second->SetItems({"old"});
    form->Edit1->setText(QStringLiteral("/kept/*.*"));
    // Typed in the dialog: a missing file and a FIFO; handed to the handler directly: a folder
    // and a device, which the dialog itself would not accept.
    for (const QString &bad : {path("missing.txt"), fifo}) {
        SCOPED_TRACE(bad.toStdString());
        dialogs.shown.clear();
        // Hidden again for each file, so the visible panel below is the work of this very click.
        form->Newpie->hide();
        openFile(bad);
        // The box ends the text with a full stop. The error caught straight from the handler
        // further down has none.
        EXPECT_EQ(boxTexts(), std::vector<QString>{QStringLiteral("Cannot open file ") + bad + QLatin1Char('.')});
        EXPECT_FALSE(dialogOpenAfterAccept); // the file is not refused
        EXPECT_TRUE(form->Newpie->isVisible());
        EXPECT_TRUE(fileListInFront());
        EXPECT_EQ(fileItems(), Items{"old"});
        EXPECT_EQ(form->GRAD->Caption(), QStringLiteral("Information"));
        EXPECT_EQ(form->Edit1->text(), QStringLiteral("/kept/*.*"));
        EXPECT_TRUE(form->FTakeFolderFromOpen);
    }
    // Reading /dev/zero has no end, so it must be turned away before an attempt to read it whole.
    for (const QString &bad : {m_dir.path(), QStringLiteral("/dev/zero")}) {
        dialogs.shown.clear();
        form->openme->SetFileName(bad);
        bool canClose = true;
        EXPECT_EQ(errorOf([&] { form->openmeCanClose(form->openme, canClose); }), QStringLiteral("Cannot open file ") + bad);
        // The handler reports by its error alone and leaves canClose as it was given.
        EXPECT_TRUE(canClose);
        EXPECT_EQ(fileItems(), Items{"old"});
    }
}
#endif

TEST_F(FolderListsTest, FolderWithAShortPatternOnlyTurnsToTheFileList)
{
    platform.fixtureRegistry().load(QStringLiteral(
        "[HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\x]\n\"DisplayName\"=sz:Prog\n"));
    startWith("/a/*.* OFFICE1\r\n");
    form->second->SetItems({"kept"});
    for (const char *pattern : {"", "Le", "/*."}) {
        SCOPED_TRACE(pattern);
        browse(); // empties a pattern of more than two characters
        // Has to follow browse(), which would otherwise empty the longest of the three.
        form->Edit1->setText(QString::fromLatin1(pattern));
        platform.fixtureSound().played.clear();
        folderButton();
        EXPECT_TRUE(form->FFileListActive);
        EXPECT_FALSE(form->FProgramListActive);
        EXPECT_TRUE(fileListInFront()); // the panel shows the file list with what it held
        EXPECT_EQ(fileItems(), Items{"kept"});
        // The heading is the one browse() set, with its count of one program; Folder leaves it
        // alone.
        EXPECT_EQ(form->GRAD->Caption(), QStringLiteral("Zevrolan 1"));
        EXPECT_EQ(form->Combo->Items(), Items{"/a/*.* OFFICE1"});
        EXPECT_EQ(plays(TForm1::ButtonSound), 1);
    }
    EXPECT_TRUE(platform.fixtureListing().patterns().isEmpty());

    // A hidden panel stays hidden.
    clickButton(form->dismiss);
    folderButton();
    EXPECT_FALSE(form->Newpie->isVisible());
}

TEST_F(FolderListsTest, StoredEntriesGiveTheirPatternBack)
{
    // Entries from another computer, without "*.*", empty, with an empty computer name, with
    // blanks in the folder: choosing one puts its pattern in the box.
    const QString here = folder("my data", {"a b.txt"});
    const std::string other = text8(all(here)) + " OTHERPC";
    // Ends in the blank that separates pattern and computer name, with no name after it.
    const std::string gone = text8(all(path("gone"))) + " ";
    startWith(QByteArray::fromStdString(other + "\r\n\r\nLetters\r\n" + gone + "\r\n"));
    ASSERT_EQ(form->Combo->Count(), 4);
    // Looks the index up at each call, because storing a new entry in sorted place moves those
    // behind it.
    const auto entry = [this](const std::string &e) { return form->Combo->IndexOf(e); };
    // "Letters" holds no "*.*" and gives back its first two characters, "Le". The entries that
    // hold it give the text up to and including "*.*", blanks in the folder's name included.
    const struct
    {
        std::string entry;
        QString pattern;
    } cases[] = {{other, all(here)},
                 {"Letters", QStringLiteral("Le")},
                 {"", QString()},
                 {gone, all(path("gone"))}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        // Flag and box get values that none of the cases expects, so each choice has to change
        // both.
        form->FTakeFolderFromOpen = true;
        form->Edit1->setText(QStringLiteral("/before/*.*"));
        chooseEntry(entry(c.entry));
        EXPECT_EQ(form->Edit1->text(), c.pattern);
        EXPECT_FALSE(form->FTakeFolderFromOpen);
    }
    EXPECT_TRUE(platform.fixtureListing().patterns().isEmpty()); // choosing lists nothing

    // The entry of another computer lists the folder here and is stored for this one too.
    chooseEntry(entry(other));
    folderButton();
    EXPECT_EQ(fileItems(), Items{"a b.txt"});
    EXPECT_EQ(form->Combo->Count(), 5);
    // The two entries differ only in the computer's name, and "OFFICE1" sorts directly before
    // "OTHERPC".
    EXPECT_EQ(entry(text8(all(here)) + " OFFICE1"), entry(other) - 1); // its sorted place
    doubleClickItem(0);
    EXPECT_EQ(launches(), QStringList{native(here + QStringLiteral("/a b.txt"))}); // one argument, no quotes

    // A folder that is not here: nothing listed, the entry stored all the same.
    chooseEntry(entry(gone));
    folderButton();
    EXPECT_EQ(fileItems(), Items{});
    EXPECT_EQ(form->GRAD->Caption(), QStringLiteral("0 Items"));
    EXPECT_EQ(form->Combo->Count(), 6);
    // The entry that ends in a blank doesn't count as this computer's, so a second one is stored
    // and the count goes from 5 to 6.
    EXPECT_GE(entry(text8(all(path("gone"))) + " OFFICE1"), 0);
    // "Letters" gives "Le": Folder ends before listing.
    chooseEntry(entry("Letters"));
    folderButton();
    EXPECT_EQ(form->GRAD->Caption(), QStringLiteral("0 Items"));
    EXPECT_EQ(form->Combo->Count(), 6);
    EXPECT_TRUE(boxTexts().empty());
}

TEST_F(FolderListsTest, ALongEntryGivesItsWholePatternBackAndIsStoredOnce)
{
    const std::string pattern = "/" + std::string(40000, 'd') + "/*.*";
    startWith(QByteArray::fromStdString(pattern + " OFFICE1\r\n"));
    form->Combo->box()->setFocus();
    QTest::keyClick(form->Combo->box(), Qt::Key_Down); // chosen with the arrow key
    EXPECT_EQ(form->Edit1->text().size(), qsizetype(pattern.size()));
    folderButton(); // the same entry: nothing added
    EXPECT_EQ(form->Combo->Count(), 1);
    EXPECT_EQ(form->GRAD->Caption(), QStringLiteral("0 Items"));
}

// The order ignores case: "/A" comes before "/m" although the file has them the other way round.
// Of two entries equal but for case, the later goes behind, so "data", listed first, precedes
// "Data". The expected list relies on the test folder's path sorting after "/m".
TEST_F(FolderListsTest, PatternsDifferingInCaseAreTwoEntriesSideBySide)
{
    folder("Data", {"x"});
    folder("data", {"y"});
    startWith("/m/*.* OFFICE1\r\n/A/*.* OFFICE1\r\n");
    for (const char *name : {"data", "Data"}) {
        form->Edit1->setText(all(path(name)));
        folderButton();
    }
    EXPECT_EQ(form->Combo->Items(), (Items{"/A/*.* OFFICE1", "/m/*.* OFFICE1", text8(all(path("data"))) + " OFFICE1",
                                           text8(all(path("Data"))) + " OFFICE1"}));
}

TEST_F(FolderListsTest, AnEmptyComputerNameLeavesTheEntryEndingInTheBlank)
{
    write("progrid.txt", kNormalGrid);
    write("store.txt", "");
    write("colz.txt", kNormalColz);
    // The computer's name can't be had at all. startWith() isn't used because it would set
    // OFFICE1.
    platform.fixtureIdentity().computer = std::nullopt;
    start();
    form->strut->hide();
    form->Edit1->setText(QStringLiteral("/nowhere/*.*"));
    folderButton();
    EXPECT_EQ(form->Combo->Items(), Items{"/nowhere/*.* "});
    // Emptied first, so that the pattern found there next can only come from the chosen entry,
    // without its final blank.
    form->Edit1->clear();
    chooseEntry(0);
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("/nowhere/*.*"));
}

TEST_F(FolderListsTest, DeleteRemovesOnlyTheChosenEntry)
{
    startWith("/a/*.* PC\r\n/b/*.* PC\r\n/c/*.* PC\r\n");
    QComboBox *box = form->Combo->box();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Delete); // nothing chosen
    EXPECT_EQ(form->Combo->Count(), 3);
    chooseEntry(1);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Delete, Qt::ShiftModifier); // whatever shift keys are held
    EXPECT_EQ(form->Combo->Items(), (Items{"/a/*.* PC", "/c/*.* PC"}));
    chooseEntry(0);
    box->setFocus();
    box->lineEdit()->setCursorPosition(0);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(form->Combo->Items(), Items{"/c/*.* PC"});
    // The text field handled the key too: the character after the caret is gone.
    EXPECT_EQ(form->Combo->Text(), QStringLiteral("a/*.* PC"));
    EXPECT_EQ(sounds(), 2); // the choices' sounds; Delete plays none
    finish();
    // The removals reach the file at the exit, and only the entry that was left is written.
    EXPECT_EQ(read("store.txt"), QByteArray("/c/*.* PC\r\n"));
}

TEST_F(FolderListsTest, DoubleClickBuildsThePathFromWhateverThePatternBoxHolds)
{
    startWith();
    form->second->SetItems({"X", "Notes.txt"});
    // The list is filled by hand and no button has shown it, so it must be raised and its panel
    // shown before a click can reach a row.
    form->second->BringToFront();
    form->Newpie->show();
    const struct
    {
        const char *pattern;
        int item;
        const char *path;
    } cases[] = {
        {"/*.*", 0, "/X"}, // a file of the root folder was opened
        {"/my data/*.*", 1, "/my data/Notes.txt"},
        {"", 0, "/X"},
    };
    for (const auto &c : cases) {
        form->Edit1->setText(native(QString::fromLatin1(c.pattern)));
        doubleClickItem(c.item);
        EXPECT_EQ(launches().constLast(), native(QString::fromLatin1(c.path)));
        EXPECT_EQ(form->Label2->Caption(), native(QString::fromLatin1(c.path)));
    }
    EXPECT_EQ(platform.fixtureEditor().launches.size(), 3);
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_EQ(sounds(), 3); // the clicks' pick sounds only
}

TEST_F(FolderListsTest, AStoredEntryOfAWindowsComputerKeepsItsBytes)
{
    // Windows-1252, as a store.txt carried over from Windows holds it.
    const std::string entry = "/w/Caf\xE9/*.* OFFICE1";
    startWith(QByteArray::fromStdString(entry + "\r\n"));
    chooseEntry(0);
    EXPECT_EQ(form->Edit1->text(), QString::fromUtf8("/w/Café/*.*"));
    folderButton();
    EXPECT_EQ(platform.fixtureListing().patterns(), QStringList{QString::fromUtf8("/w/Café/*.*")});
    // The pattern went through the box as Unicode. Turned back into UTF-8 bytes it would have
    // differed from the stored entry and been added as a second one.
    EXPECT_EQ(form->Combo->Items(), Items{entry}) << "listed again, it is the same entry";

    // A UTF-8 item under that folder: each part of the path is read in its own encoding.
    form->second->SetItems({"Se\xC3\xB1or.txt"});
    form->second->BringToFront();
    doubleClickItem(0);
    EXPECT_EQ(launches().constLast(),
              QString::fromUtf8("/w/Café") + QLatin1Char(zev::kPathSeparator) + QString::fromUtf8("Señor.txt"));
    finish();
    EXPECT_EQ(read("store.txt"), QByteArray::fromStdString(entry + "\r\n"));
}

TEST_F(FolderListsTest, DoubleClickWithNoItemSelectedStartsNoEditor)
{
    startWith();
    form->second->SetItems({"a"});
    form->second->BringToFront();
    form->Newpie->show();
    form->Edit1->setText(QStringLiteral("/d/*.*"));
    form->Label2->SetCaption(QStringLiteral(" kept"));
    QListView *view = form->second->view();
    // A point near the bottom edge, below the only row. doubleClickItem() won't do here, as its
    // first click would select an item.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, QPoint(5, view->viewport()->height() - 3));
    // With nothing selected the index is -1. The error ends the handler before it starts the
    // editor or touches Label2, as the next two checks show.
    EXPECT_EQ(boxTexts(), std::vector<QString>{QStringLiteral("List index out of bounds (-1)")});
    EXPECT_TRUE(platform.fixtureEditor().launches.isEmpty());
    EXPECT_EQ(form->Label2->Caption(), QStringLiteral(" kept"));
}

TEST_F(FolderListsTest, ALargeStoreFileComesBackUnchangedButForTheOrder)
{
    QByteArray store;
    std::vector<std::string> lines;
    // A fixed seed, and unsigned arithmetic that wraps round by definition, so each run builds the
    // same lines.
    unsigned x = 7;
    for (int i = 0; i < 100000; ++i) {
        x = x * 1103515245u + 12345u;
        std::string line = (x >> 16) % 50 == 0 ? std::string()
                                                : "/srv/share " + std::to_string((x >> 8) % 30000) + "/*.* PC" +
                                                      std::to_string(x % 7);
        if ((x >> 4) % 3 == 0)
            line[1] = 'S'; // the same but for case
        lines.push_back(line);
        store += QByteArray::fromStdString(line) + "\r\n";
    }
    startWith(store);
    // The box holds as many entries as the file has lines: loading drops neither repeated lines
    // nor those that differ only in case.
    EXPECT_EQ(form->Combo->Count(), 100000);
    finish();
    const QByteArray saved = read("store.txt");
    std::vector<std::string> back;
    // Splitting at LF leaves an empty piece after the last line, which is skipped. A stored empty
    // entry still has its CR, so it isn't taken for that piece, and chopped(1) then turns it into
    // an empty string.
    for (const QByteArray &l : saved.split('\n'))
        if (!l.isEmpty())
            back.push_back(l.chopped(1).toStdString());
    // Both sides are sorted because saving may reorder the lines. The comparison still sees
    // repeats, so an entry lost or doubled makes it fail.
    std::sort(lines.begin(), lines.end());
    std::sort(back.begin(), back.end());
    EXPECT_EQ(back, lines);
    EXPECT_TRUE(saved.endsWith("\r\n"));
}

} // namespace
} // namespace zevtest
