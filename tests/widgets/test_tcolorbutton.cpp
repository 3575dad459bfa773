/*
 * Drives a colour button through its colours, painting, mouse, keyboard and failure handling. The
 * bevel cases only compare computed edge colours, while the fixture's tests show the button in an
 * active window, send it simulated input and count what arrives at OnClick. Pixels are read from
 * grabbed images, so a test grabs again after each change of state it wants to see.
 */
#include "widgets/eventguard.h"
#include "widgets/tcolorbutton.h"
#include "widgets/widgetcolour.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

int rgb(int r, int g, int b)
{
    // Red sits in the low byte, so rgb(255, 255, 0) gives 0x00ffff.
    return r | (g << 8) | (b << 16);
}

struct BevelCase
{
    int face;
    QColor light;
    QColor dark;
};

class ColorButtonBevel : public ::testing::TestWithParam<BevelCase>
{
};

// Each channel is clamped on its own. For the face (30, 100, 250) the light edge is 94, 164 and
// 314 cut to 255; the dark edge is -34 raised to 0, then 36 and 186.
TEST_P(ColorButtonBevel, EdgesAreFaceChannelsPlusMinus64Clamped)
{
    TColorButton b;
    b.SetColor(GetParam().face);
    EXPECT_EQ(b.lightEdgeColor(), GetParam().light);
    EXPECT_EQ(b.darkEdgeColor(), GetParam().dark);
}

INSTANTIATE_TEST_SUITE_P(Faces, ColorButtonBevel,
                         ::testing::Values(BevelCase{rgb(255, 255, 0), QColor(255, 255, 64), QColor(191, 191, 0)},
                                           BevelCase{rgb(219, 226, 166), QColor(255, 255, 230), QColor(155, 162, 102)},
                                           BevelCase{rgb(0, 0, 0), QColor(64, 64, 64), QColor(0, 0, 0)},
                                           BevelCase{rgb(30, 100, 250), QColor(94, 164, 255), QColor(0, 36, 186)}));

// A shown, active window holding one button, with a click counter.
struct ButtonFixture : ::testing::Test
{
    QWidget window;
    TColorButton *button = new TColorButton(&window);
    int clicks = 0;

    void SetUp() override
    {
        window.resize(200, 100);
        button->setGeometry(10, 10, 113, 65);
        button->SetCaption(QStringLiteral("&Add Row"));
        button->SetColor(rgb(255, 255, 0));
        button->SetBevelSize(6);
        button->OnClick = [this](QObject *sender) {
            EXPECT_EQ(sender, button);
            ++clicks;
        };
        window.show();
        QApplication::setActiveWindow(&window);
        // Key events and the Alt access key depend on an active window, so a test does not start
        // without one.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

TEST_F(ButtonFixture, PaintsBevelEdgesAndSwapsThemWhilePressed)
{
    QImage up = button->grab().toImage();
    const QPoint corner(0, 0), far(up.width() - 1, up.height() - 1), inner(5, 5);
    EXPECT_EQ(up.pixelColor(corner), button->lightEdgeColor());
    EXPECT_EQ(up.pixelColor(inner), button->lightEdgeColor()); // six pixels wide
    EXPECT_EQ(up.pixelColor(far), button->darkEdgeColor());
    // Row 7 is just below the six-pixel top bevel (rows 0 to 5), so the plain face colour is
    // expected there.
    EXPECT_EQ(up.pixelColor(up.width() / 2, 6 + 1), zev::qColorOf(button->Color()));

    QTest::mousePress(button, Qt::LeftButton);
    QImage down = button->grab().toImage();
    EXPECT_EQ(down.pixelColor(corner), button->darkEdgeColor());
    EXPECT_EQ(down.pixelColor(far), button->lightEdgeColor());
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->grab().toImage().pixelColor(corner), button->lightEdgeColor());
}

TEST_F(ButtonFixture, ReleaseOutsideTheButtonDoesNotClick)
{
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isDown());
}

TEST_F(ButtonFixture, KeysThatPressIt)
{
    struct KeyCase
    {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool focused;
    } cases[] = {
        {Qt::Key_A, Qt::AltModifier, false}, // the access key, from anywhere in the window
        {Qt::Key_Space, Qt::NoModifier, true},
        {Qt::Key_Return, Qt::NoModifier, true},
        {Qt::Key_Enter, Qt::KeypadModifier, true},
    };
    for (const KeyCase &c : cases) {
        // The cases share one counter, so it starts from zero for each.
        clicks = 0;
        if (c.focused)
            button->setFocus();
        else
            window.setFocus();
        QTest::keyClick(c.focused ? static_cast<QWidget *>(button) : &window, c.key, c.mods);
        EXPECT_EQ(clicks, 1) << "key " << c.key;
    }
}

TEST_F(ButtonFixture, DisabledButtonIgnoresEveryPressAndDrawsEmbossed)
{
    QImage enabled = button->grab().toImage();
    button->setEnabled(false);
    QImage disabled = button->grab().toImage();
    EXPECT_NE(enabled, disabled);
    button->setFocus();
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(&window, Qt::Key_A, Qt::AltModifier);
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonFixture, CaptionWithoutAccessKeyTakesNoShortcut)
{
    button->SetCaption(QStringLiteral("Fish && Chips"));
    // Alt+A belonged to the fixture's caption "&Add Row" and must be gone once the caption
    // changes. The doubled ampersand stands for a literal one, so the new caption brings no key of
    // its own.
    QTest::keyClick(&window, Qt::Key_A, Qt::AltModifier);
    QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(clicks, 0);
    button->SetCaption(QStringLiteral("Ho&me"));
    QTest::keyClick(&window, Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, HandlerFailureFromInputIsReportedFromProgramItPropagates)
{
    QString reported;
    zev::setExceptionReporter([&](const zev::Error &e) { reported = e.message(); });
    button->OnClick = [](QObject *) { throw zev::Error(QStringLiteral("boom")); };
    // An exception must not travel through Qt's event delivery, so a failure raised by input ends
    // up at the reporter. A direct Click() has a caller that can catch it.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(reported, QStringLiteral("boom"));
    EXPECT_FALSE(button->isDown());
    EXPECT_THROW(button->Click(), zev::Error);
    // The reporter holds a reference to the local string, so it is replaced before that string
    // goes out of scope.
    zev::setExceptionReporter({});
}

} // namespace
