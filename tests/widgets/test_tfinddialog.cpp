// The find dialog: its options, opening and closing, Find Next, the keys, the text limit.
#include "widgets/eventguard.h"
#include "widgets/tfinddialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <vector>

namespace {

// One option set and the state of the controls it should lead to. Shown and enabled are separate:
// a control can be hidden yet enabled, or shown yet disabled.
struct OptionsCase
{
    TFindOptions options;
    bool matchCaseShown, matchCaseEnabled, wholeWordShown, directionShown, directionEnabled;
};

class FindDialogOptions : public ::testing::TestWithParam<OptionsCase>
{
};

TEST_P(FindDialogOptions, HideAndDisableTheBoxesAndTheDirection)
{
    QWidget owner;
    TFindDialog d(&owner);
    const OptionsCase &c = GetParam();
    d.SetOptions(c.options);
    // The dialog has to be open before the checks, since isVisible() is false for every child of a
    // hidden window.
    d.Execute();
    EXPECT_EQ(d.MatchCaseBox()->isVisible(), c.matchCaseShown);
    EXPECT_EQ(d.MatchCaseBox()->isEnabled(), c.matchCaseEnabled);
    EXPECT_EQ(d.WholeWordBox()->isVisible(), c.wholeWordShown);
    EXPECT_EQ(d.DirectionBox()->isVisible(), c.directionShown);
    // Enabling is read from the Up button itself, which also reports false when a parent of it is
    // disabled.
    EXPECT_EQ(d.UpButton()->isEnabled(), c.directionEnabled);
    EXPECT_EQ(d.DownButton()->isChecked(), c.options.testFlag(frDown));
    EXPECT_EQ(d.MatchCaseBox()->isChecked(), c.options.testFlag(frMatchCase));
    // The whole set must survive, including the hide and disable flags, not just those the user
    // can change by ticking a box.
    EXPECT_EQ(d.Options(), c.options) << "read back as set";
}

INSTANTIATE_TEST_SUITE_P(
    Sets, FindDialogOptions,
    ::testing::Values(
        // The grid's dialog as the window's creation sets it: a usable match-case box only.
        OptionsCase{frDown | frHideWholeWord | frHideUpDown, true, true, false, false, true},
        // The grid's dialog as the description has it.
        OptionsCase{frDown | frDisableMatchCase, true, false, true, true, true},
        // The list's dialog: the direction shown but disabled, nothing else.
        OptionsCase{frDown | frHideMatchCase | frHideWholeWord | frDisableMatchCase | frDisableUpDown, false, false,
                    false, true, false},
        OptionsCase{frMatchCase | frWholeWord, true, true, true, true, true},
        OptionsCase{TFindOptions(), true, true, true, true, true}));

// Puts a find dialog over a shown owner window that has a button of its own. The find handler
// records the text at each event, and with closeInFind set it also closes the dialog from within
// the event.
class FindDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        owner.resize(400, 300);
        ownerButton->setGeometry(10, 10, 100, 30);
        QObject::connect(ownerButton, &QPushButton::clicked, [this] { ++ownerClicks; });
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
        dialog.SetOptions(frDown | frHideWholeWord | frHideUpDown);
        dialog.OnFind = [this](QObject *sender) {
            EXPECT_EQ(sender, &dialog);
            EXPECT_TRUE(dialog.isVisible()) << "the find event comes while the dialog is open";
            finds.push_back(dialog.FindText());
            if (closeInFind)
                dialog.CloseDialog();
        };
    }

    // A failed ASSERT in here leaves only this helper, not the test that called it.
    void open()
    {
        ASSERT_TRUE(dialog.Execute());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // Lets pending events, such as those that settle the focus, run before a test sends keys.
        QApplication::processEvents();
    }

    QWidget owner;
    QPushButton *ownerButton = new QPushButton(QStringLiteral("Other"), &owner);
    // Declared after its owner, so it is destroyed first and has detached itself by the time the
    // owner deletes its remaining children. The button above is one of those and is freed by the
    // owner.
    TFindDialog dialog{&owner};
    std::vector<QString> finds;
    int ownerClicks = 0;
    bool closeInFind = false;
};

TEST_F(FindDialogTest, ModelessWindowAboveItsOwnerThatLeavesTheOwnerWorking)
{
    open();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.isWindow());
    EXPECT_FALSE(dialog.isModal());
    EXPECT_EQ(dialog.windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_NE(dialog.windowHandle(), nullptr);
    EXPECT_EQ(dialog.windowHandle()->transientParent(), owner.windowHandle()) << "kept above the owner";
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Find"));
    // The click has to reach the owner while the dialog is open; a modal dialog would keep it from
    // doing so.
    QTest::mouseClick(ownerButton, Qt::LeftButton);
    EXPECT_EQ(ownerClicks, 1);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(FindDialogTest, TypedTextEnterAndFindNextRaiseTheFindEventAndTheDialogStaysOpen)
{
    open();
    EXPECT_TRUE(dialog.FindEdit()->hasFocus());
    QTest::keyClicks(dialog.FindEdit(), QStringLiteral("view"));
    QTest::keyClick(dialog.FindEdit(), Qt::Key_Return);
    QTest::mouseClick(dialog.FindNextButton(), Qt::LeftButton);
    QTest::keyClick(dialog.MatchCaseBox(), Qt::Key_Space);
    QTest::keyClick(dialog.MatchCaseBox(), Qt::Key_Enter);
    // Three events from four actions: Return in the text field, the click on Find Next, and Enter
    // on the check box. Space only ticks the box.
    EXPECT_EQ(finds, (std::vector<QString>{QStringLiteral("view"), QStringLiteral("view"), QStringLiteral("view")}));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.Options().testFlag(frMatchCase)) << "ticked with Space";
}

TEST_F(FindDialogTest, EscapeCancelAndTheCloseOperationCloseIt)
{
    open();
    QTest::keyClick(dialog.FindEdit(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    open();
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    dialog.CloseDialog(); // closed already: nothing happens
    EXPECT_FALSE(dialog.isVisible());
    open();
    dialog.CloseDialog();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(finds.empty()) << "closing raises no find event";
}

// The handler hides the dialog while the button's click is still being handled. One click must
// still give exactly one find event, also after the queued events have run.
TEST_F(FindDialogTest, ACloseAskedForInsideTheFindHandlerClosesIt)
{
    closeInFind = true;
    open();
    QTest::keyClicks(dialog.FindEdit(), QStringLiteral("x"));
    QTest::mouseClick(dialog.FindNextButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(finds.size(), 1u);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(FindDialogTest, OpenedAgainItKeepsTextBoxesAndPlace)
{
    open();
    QTest::keyClicks(dialog.FindEdit(), QStringLiteral("first"));
    QTest::keyClick(dialog.MatchCaseBox(), Qt::Key_Space);
    dialog.move(dialog.pos() + QPoint(30, 20));
    // The position is read back rather than computed, because the window system may place the
    // window differently from what was asked.
    const QPoint place = dialog.pos();
    // Open again while open: brought to the front as it is.
    dialog.Execute();
    EXPECT_EQ(dialog.FindText(), QStringLiteral("first"));
    EXPECT_TRUE(dialog.Options().testFlag(frMatchCase));
    // Closed and opened: the same text, selected so that typing replaces it.
    QTest::keyClick(dialog.FindEdit(), Qt::Key_Escape);
    open();
    EXPECT_EQ(dialog.FindText(), QStringLiteral("first"));
    EXPECT_TRUE(dialog.Options().testFlag(frMatchCase));
    EXPECT_EQ(dialog.pos(), place);
    EXPECT_EQ(dialog.FindEdit()->selectedText(), QStringLiteral("first"));
    // Typing goes over the selection, so the result is "next" and not "firstnext".
    QTest::keyClicks(dialog.FindEdit(), QStringLiteral("next"));
    EXPECT_EQ(dialog.FindText(), QStringLiteral("next"));
}

// The limit holds for typing and for text set by the program. Of 300 typed characters 255 remain;
// of the 257 set, the end is cut, which drops the last b and the c.
TEST_F(FindDialogTest, TheFindTextHoldsAtMost255Characters)
{
    open();
    QTest::keyClicks(dialog.FindEdit(), QString(300, QLatin1Char('a')));
    EXPECT_EQ(dialog.FindText().size(), 255);
    dialog.SetFindText(QString(256, QLatin1Char('b')) + QLatin1Char('c'));
    EXPECT_EQ(dialog.FindText(), QString(255, QLatin1Char('b')));
}

TEST_F(FindDialogTest, AFailureInTheFindHandlerIsReportedAndTheDialogGoesOn)
{
    std::vector<QString> reported;
    zev::setExceptionReporter([&](const zev::Error &e) { reported.push_back(e.message()); });
    // Replaces the fixture's handler, so nothing is added to finds in this test.
    dialog.OnFind = [](QObject *) { throw zev::Error(QStringLiteral("broken")); };
    open();
    QTest::mouseClick(dialog.FindNextButton(), Qt::LeftButton);
    // Taken out before the checks, since the reporter refers to a local vector that ends with the
    // test.
    zev::setExceptionReporter({});
    EXPECT_EQ(reported, std::vector<QString>{QStringLiteral("broken")});
    EXPECT_TRUE(dialog.isVisible());
}

} // namespace
