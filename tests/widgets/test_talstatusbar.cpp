/*
 * Checks a status bar's panel geometry, panel texts, size grip and bottom alignment. Tests on the
 * fixture start from a fresh parentless bar of 1330x48 with four panels; the alignment test builds
 * its own bar inside a parent, because it resizes that parent and watches the bar follow.
 */
#include "core/error.h"
#include "widgets/talstatusbar.h"

#include <QSizeGrip>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct StatusBarFixture : ::testing::Test
{
    TALStatusBar bar;

    void SetUp() override
    {
        bar.resize(1330, 48);
        bar.SetBorderWidth(4);
        bar.SetPanels(4);
        const int widths[] = {370, 160, 176, 60};
        for (int i = 0; i < 4; ++i)
            bar.SetPanelWidth(i, widths[i]);
    }
};

TEST_F(StatusBarFixture, FirstPanelsHaveTheirWidthsAndTheLastReachesTheRightEnd)
{
    // A panel starts at the border plus the widths before it: 4, 4+370=374, 374+160=534,
    // 534+176=710. The height is 48 less a border of 4 above and below. The last panel ignores its
    // set width of 60 and gets the remaining 616 pixels.
    const QRect expected[] = {{4, 4, 370, 40}, {374, 4, 160, 40}, {534, 4, 176, 40}, {710, 4, 1330 - 4 - 710, 40}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(bar.PanelRect(i), expected[i]) << "panel " << i;
    bar.resize(900, 48);
    EXPECT_EQ(bar.PanelRect(3).right(), 900 - 4 - 1);
}

TEST_F(StatusBarFixture, PanelTextsAreKeptAndBadIndexesRaise)
{
    EXPECT_EQ(bar.PanelText(0), QString());
    bar.SetPanelText(0, QStringLiteral("Title"));
    bar.SetPanelText(3, QStringLiteral("Debian GNU/Linux 12"));
    EXPECT_EQ(bar.PanelText(0), QStringLiteral("Title"));
    EXPECT_EQ(bar.PanelText(3), QStringLiteral("Debian GNU/Linux 12"));
    for (int bad : {-1, 4})
        EXPECT_THROW(bar.SetPanelText(bad, QStringLiteral("x")), zev::Error) << bad;
}

TEST_F(StatusBarFixture, SizeGripSitsAtTheRightEndAndHoldsChildren)
{
    auto *grip = bar.findChild<QSizeGrip *>();
    ASSERT_NE(grip, nullptr);
    EXPECT_EQ(grip->geometry().right(), bar.width() - 1);
    EXPECT_EQ(grip->geometry().bottom(), bar.height() - 1);
    QWidget child(&bar);
    EXPECT_EQ(child.parentWidget(), &bar);
}

} // namespace

namespace {

TEST(StatusBarAlign, AlignedBottomItFollowsItsParentsBottomEdgeAndWidth)
{
    QWidget parent;
    parent.resize(1330, 773);
    auto *bar = new TALStatusBar(&parent);
    bar->setGeometry(0, 725, 1330, 48);
    bar->SetBorderWidth(4);
    bar->SetPanels(2);
    bar->SetPanelWidth(0, 370);
    bar->SetAlignBottom(true);
    parent.show();
    EXPECT_EQ(bar->geometry(), QRect(0, 725, 1330, 48));
    for (const QSize size : {QSize(1500, 900), QSize(700, 400), QSize(1330, 773)}) {
        parent.resize(size);
        EXPECT_EQ(bar->geometry(), QRect(0, size.height() - 48, size.width(), 48)) << size.width();
        EXPECT_EQ(bar->PanelRect(1).right(), size.width() - 4 - 1);
    }
    // The bar keeps the geometry from the last aligned resize, 773-48=725 from the top, even
    // though the parent then shrinks to a height of 500.
    bar->SetAlignBottom(false);
    parent.resize(900, 500);
    EXPECT_EQ(bar->geometry(), QRect(0, 725, 1330, 48));
}

} // namespace
