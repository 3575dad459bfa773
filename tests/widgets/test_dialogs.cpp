/*
 * Opens the host's message boxes and works them from inside their own modal loop, since the call
 * returns only once the box has closed. Each test first queues a step with onBox, then makes the
 * blocking call; the step records what it sees in the test's locals and ends the box, and the
 * checks follow the return. The parameterised cases pair sets of buttons with ways of dismissing a
 * box, and a last test looks at how markup is displayed.
 */
#include "widgets/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// How the user tries to end a box other than with one of its buttons.
enum class Dismiss { Escape, CloseButton };

// Two kinds of case share this type. When taken is None the box must survive the dismissal, and
// thenPress ends it with thenResult; when taken is Cancel the last two fields are not used.
struct DismissCase
{
    const char *name;
    unsigned buttons;
    Dismiss how;
    /// Cancel when the box takes the dismissal as Cancel; None when it ignores it.
    zev::ModalResult taken;
    /// The button pressed afterwards when the box is still open.
    QMessageBox::StandardButton thenPress;
    zev::ModalResult thenResult;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// DismissCase; failures then print the case's name.
void PrintTo(const DismissCase &c, std::ostream *os)
{
    *os << c.name;
}

/// Runs `step` on the open box once the modal loop runs.
void onBox(std::function<void(QMessageBox *)> step)
{
    // Must be queued before the blocking call. The step is moved into the lambda because onBox has
    // returned by the time it runs.
    QTimer::singleShot(0, qApp, [step = std::move(step)] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "no box open";
        step(box);
    });
}

class HostMessageBox : public ::testing::TestWithParam<DismissCase>
{
};

TEST_P(HostMessageBox, OnlyACancelButtonLetsEscapeOrCloseEndTheBox)
{
    const DismissCase &c = GetParam();
    bool stillOpen = false;
    // Starts at the value that fails the cases without Cancel should the step never run.
    bool hasCloseButton = true;
    onBox([&](QMessageBox *box) {
        hasCloseButton = box->windowFlags().testFlag(Qt::WindowCloseButtonHint);
        if (c.how == Dismiss::Escape)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close(); // what the window manager's close does
        // Lets whatever the dismissal queued take effect before the visibility is read.
        QApplication::processEvents();
        stillOpen = box->isVisible();
        // A box that ignored the dismissal has to be ended here, or messageBox would not return.
        if (stillOpen && c.thenPress != QMessageBox::NoButton)
            box->button(c.thenPress)->click();
    });
    const zev::ModalResult result =
        zev::dialogs().messageBox(nullptr, QStringLiteral("Do you wish to Save the Grid ? "),
                                  QStringLiteral("Zevrolan"), c.buttons, zev::MsgIcon::Information);
    const bool cancellable = (c.buttons & zev::mbCancel) != 0;
    EXPECT_EQ(hasCloseButton, cancellable);
    EXPECT_EQ(stillOpen, c.taken == zev::ModalResult::None);
    // YesNoEscape ignores the key and returns Yes from the later press; YesNoCancelEscape returns
    // Cancel straight away.
    EXPECT_EQ(result, c.taken == zev::ModalResult::None ? c.thenResult : c.taken);
}

using zev::mbCancel;
using zev::mbNo;
using zev::mbOK;
using zev::mbYes;
using R = zev::ModalResult;
using B = QMessageBox;

INSTANTIATE_TEST_SUITE_P(
    Boxes, HostMessageBox,
    ::testing::Values(
        DismissCase{"YesNoEscape", mbYes | mbNo, Dismiss::Escape, R::None, B::Yes, R::Yes},
        DismissCase{"YesNoClose", mbYes | mbNo, Dismiss::CloseButton, R::None, B::No, R::No},
        DismissCase{"OkEscape", mbOK, Dismiss::Escape, R::None, B::Ok, R::OK},
        DismissCase{"OkClose", mbOK, Dismiss::CloseButton, R::None, B::Ok, R::OK},
        DismissCase{"YesNoCancelEscape", mbYes | mbNo | mbCancel, Dismiss::Escape, R::Cancel, B::NoButton, R::None},
        DismissCase{"YesNoCancelClose", mbYes | mbNo | mbCancel, Dismiss::CloseButton, R::Cancel, B::NoButton,
                    R::None}),
    [](const ::testing::TestParamInfo<DismissCase> &info) { return std::string(info.param.name); });

TEST(HostMessageBoxText, MarkupIsShownAsWritten)
{
    const QString markup = QStringLiteral("<b>bold</b> <img src=\"/etc/passwd\"> <a href=\"x\">link</a>");
    // Differs from the expected PlainText, so the check also shows that the step ran.
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    onBox([&](QMessageBox *box) {
        format = box->textFormat();
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    zev::dialogs().messageBox(nullptr, markup, QStringLiteral("Zevrolan"), mbOK, zev::MsgIcon::Error);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, markup);
}

} // namespace
