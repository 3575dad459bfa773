// The host's centred message box: one OK button, the caption given, plain text, centred on the
// screen whatever window is active, modal over every window of the program.
#include "widgets/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(HostShowMessage, CentredOnTheScreenWithOneOkButtonAndBlocksOtherWindows)
{
    // An active window off the centre, with a window of its own above it: neither holds the box.
    QWidget owner;
    owner.setGeometry(10, 10, 300, 200);
    owner.show();
    QWidget tool(&owner, Qt::Dialog);
    tool.setGeometry(40, 40, 200, 100);
    tool.show();
    tool.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tool));

    QRect geometry;
    QString text, title;
    int buttons = 0;
    bool blocksTool = false;
    QTimer::singleShot(0, qApp, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "no box open";
        geometry = box->geometry();
        text = box->text();
        title = box->windowTitle();
        buttons = int(box->buttons().size());
        blocksTool = box->isModal() && box->windowModality() == Qt::ApplicationModal;
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    zev::dialogs().showMessage(QStringLiteral("   No More Matches for <b>x</b>   2  Instance(s)"),
                               QStringLiteral("Zevrolan"));
    const QPoint centre = tool.screen()->availableGeometry().center();
    EXPECT_LE((geometry.center() - centre).manhattanLength(), 4) << "box centre off the screen's centre";
    EXPECT_EQ(text, QStringLiteral("   No More Matches for <b>x</b>   2  Instance(s)"));
    EXPECT_EQ(title, QStringLiteral("Zevrolan"));
    EXPECT_EQ(buttons, 1);
    EXPECT_TRUE(blocksTool);
}

} // namespace
