#pragma once
// The real main window over a fixture platform and a temporary program folder, with every
// message box answered from a script and recorded.

#include "platform/fixtureplatform.h"
#include "tryventrow.h"
#include "widgets/dialogs.h"

#include <QPoint>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace zevtest {

/// One message box the window showed.
struct ShownBox
{
    QString text;
    QString caption;
    unsigned buttons = 0;
    zev::MsgIcon icon = zev::MsgIcon::None;
};

/// Answers boxes from a queue (OK, or Yes when the box has no OK, once the queue is empty) and
/// the colour dialog with `colourAnswer` (cancelled when unset).
class AnsweringDialogs : public zev::Dialogs
{
public:
    zev::ModalResult messageBox(QWidget *parent, const QString &text, const QString &caption, unsigned buttons,
                                zev::MsgIcon icon) override;
    bool chooseColour(QWidget *parent, zev::Colour &colour) override;
    /// Runs the dialog with `dialogScript` acting on it from inside its modal loop; without a
    /// script the dialog is not shown and counts as cancelled.
    int execDialog(QDialog &dialog) override;

    std::deque<zev::ModalResult> answers;
    std::vector<ShownBox> shown;
    std::optional<zev::Colour> colourAnswer;
    /// The colour each colour dialog opened with.
    std::vector<zev::Colour> colourOffered;
    std::function<void(QDialog &)> dialogScript;
    /// How many dialogs were run.
    int dialogsRun = 0;
    /// Runs while a message box is open, before it is answered (a modal box's own loop).
    std::function<void(const ShownBox &)> whileOpen;
};

/// TForm1 with its state fields in reach of the tests.
class TestForm : public TForm1
{
public:
    using TForm1::TForm1;
    using TForm1::FCloseCountdown;
    using TForm1::FFileListActive;
    using TForm1::FFileListHits;
    using TForm1::FFileListPos;
    using TForm1::FGridHits;
    using TForm1::FFilePickPending;
    using TForm1::FProgramFolder;
    using TForm1::FProgramListActive;
    using TForm1::FProgramListHits;
    using TForm1::FProgramListPos;
    using TForm1::FProgramListUnfilled;
    using TForm1::FProgramPickPending;
    using TForm1::FSavedFirstTitle;
    using TForm1::FTakeFolderFromOpen;
};

/// Files of a normal start: a 3-row grid of two columns, two stored paths, a full colz.txt.
constexpr const char kNormalGrid[] = "3\r\n2\r\nName,Version\r\n\"Word 97\",8.0\r\nNotepad,\r\n";
constexpr const char kNormalStore[] = "C:\\Tools\r\nD:\\Games\r\n";
/// Grid colour 16777215 (white), font colour 0, title-row colour 9502719; eight titles.
constexpr const char kNormalColz[] =
    "16777215\r\n0\r\n9502719\r\nProgram\r\nRelease\r\nPublisher\r\nKey\r\nDate\r\nSize\r\nPlace\r\nNotes\r\n";

/// Far enough apart that a timer so set does not tick during a test.
constexpr int kDay = 24 * 60 * 60 * 1000;

class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString path(const char *name) const { return m_dir.path() + QLatin1Char('/') + QLatin1String(name); }
    void write(const char *name, const QByteArray &bytes);
    QByteArray read(const char *name) const;
    /// Writes progrid.txt, store.txt and colz.txt of a normal start.
    void writeNormalFiles();

    /// Creates the window (FormCreate) and shows it (FormShow), letting the events run.
    void start();
    /// A normal start with Timer2's own ticks a day apart (it stays running), so that only the
    /// test ticks it.
    void startQuiet();
    /// A start over this grid file and colz.txt (and a normal store.txt) that shows no box, with
    /// the window active and the grid focused.
    void startFocused(const QByteArray &grid, const QByteArray &colz);
    /// Asks the window to close as the window manager does; true when it closed.
    bool requestClose();
    /// Destroys the window (FormDestroy) whether or not it closed.
    void finish();

    /// Clicks a widget of the window where it is not covered by another one.
    void clickVisible(QWidget *target, QPoint at);
    /// Clicks a button of the window in its middle, which must not be covered.
    void clickButton(QWidget *button) { clickVisible(button, button->rect().center()); }

    /// The cells of a grid row joined with "|".
    std::string rowText(int row) const;
    /// The boxes shown so far, their texts only.
    std::vector<QString> boxTexts() const;

    QTemporaryDir m_dir;
    zev::FixturePlatform platform;
    AnsweringDialogs dialogs;
    std::unique_ptr<TestForm> form;
};

} // namespace zevtest
