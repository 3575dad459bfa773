// The form's placement at showing, its border icons and its outer size.
#include "widgets/tzirivform.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct CentreCase
{
    QRect area;
    QSize frame;
    QPoint expected;
};

class FormCentring : public ::testing::TestWithParam<CentreCase>
{
};

TEST_P(FormCentring, CentresTheFrameOnTheAreaKeepingItsTopLeftInside)
{
    EXPECT_EQ(TZirivForm::centredOn(GetParam().area, GetParam().frame), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, FormCentring,
    ::testing::Values(CentreCase{{0, 0, 1400, 900}, {1330, 773}, {35, 63}},
                      CentreCase{{0, 0, 1400, 900}, {1331, 774}, {34, 63}}, // halves cut down
                      CentreCase{{0, 30, 1920, 1050}, {1346, 811}, {287, 149}},  // a panel above the area
                      CentreCase{{100, 0, 1280, 720}, {1346, 811}, {100, 0}}));  // larger: top-left kept

TEST(Form, ShownCentredOnTheAvailableDesktopWhenItsPositionSaysSo)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const bool centred : {true, false}) {
        TZirivForm form;
        form.resize(300, 200);
        form.move(5, 7);
        if (centred)
            form.SetPosition(TZirivForm::Position::DesktopCenter);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        const QPoint expected = centred ? TZirivForm::centredOn(area, form.frameGeometry().size()) : QPoint(5, 7);
        EXPECT_EQ(form.frameGeometry().topLeft(), expected) << centred;
        // Only the first showing places the window.
        form.hide();
        form.move(11, 13);
        form.show();
        EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(11, 13));
    }
}

TEST(Form, BorderIconsGiveTheCaptionBarsButtons)
{
    TZirivForm form;
    form.SetBorderIcons(true, true, false);
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::FramelessWindowHint);
    EXPECT_EQ(form.windowType(), Qt::Window);
    form.SetBorderIcons(true, true, true);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST(Form, OuterSizeIsTheClientSizePlusTheDescriptionsFrame)
{
    TZirivForm form;
    form.resize(1330, 773);
    form.SetDesignedOuterSize(QSize(1346, 811));
    EXPECT_EQ(form.Width(), 1346);
    EXPECT_EQ(form.Height(), 811);
    form.resize(1000, 700);
    EXPECT_EQ(form.Width(), 1016);
    EXPECT_EQ(form.Height(), 738);
}

} // namespace
