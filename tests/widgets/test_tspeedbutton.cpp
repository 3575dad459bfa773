// The speed button's own face: raised and light on a black band, its caption readable without
// the pointer over it; flat only when told so.
#include "widgets/tspeedbutton.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

int sum(QRgb c)
{
    return qRed(c) + qGreen(c) + qBlue(c);
}

// The darkest colour inside `r` of the image.
QRgb darkest(const QImage &image, const QRect &r)
{
    QRgb best = qRgb(255, 255, 255);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (sum(image.pixel(x, y)) < sum(best))
                best = image.pixel(x, y);
    return best;
}

// A black band holding one speed button, as the window has them.
struct SpeedButtonFixture : ::testing::Test
{
    QWidget band;
    TSpeedButton *button = new TSpeedButton(&band);
    int clicks = 0;

    void SetUp() override
    {
        band.resize(200, 60);
        QPalette pal = band.palette();
        pal.setColor(QPalette::Window, Qt::black);
        band.setPalette(pal);
        band.setAutoFillBackground(true);
        button->setGeometry(10, 6, 81, 38);
        button->SetCaption(QStringLiteral("Des&k"));
        QFont f = button->font();
        f.setPixelSize(15);
        f.setBold(true);
        button->setFont(f);
        QPalette bp = button->palette();
        bp.setColor(QPalette::ButtonText, Qt::black);
        button->setPalette(bp);
        button->OnClick = [this](QObject *sender) {
            EXPECT_EQ(sender, button);
            ++clicks;
        };
        band.show();
        band.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&band));
    }
    QImage shot() { return band.grab().toImage(); }
    QRect inButton(int x, int y, int w, int h) const { return QRect(button->x() + x, button->y() + y, w, h); }
};

TEST_F(SpeedButtonFixture, RaisedLightFaceWithADarkCaptionWithoutThePointer)
{
    ASSERT_FALSE(button->underMouse());
    EXPECT_FALSE(button->Flat());
    const QImage img = shot();
    const QColor face = button->palette().color(QPalette::Button);
    EXPECT_EQ(img.pixel(button->x() + 5, button->y() + 5), face.rgb());
    EXPECT_GT(sum(face.rgb()), 3 * 128);
    // The edge: light along the top and left, dark along the bottom and right.
    EXPECT_GT(sum(img.pixel(button->x() + 20, button->y())), sum(face.rgb()) - 1);
    EXPECT_LT(sum(img.pixel(button->x() + 20, button->geometry().bottom())), sum(face.rgb()));
    EXPECT_LT(sum(img.pixel(button->geometry().right(), button->y() + 20)), sum(face.rgb()));
    // The caption in the button text colour, centred.
    EXPECT_EQ(darkest(img, inButton(10, 8, 61, 22)), qRgb(0, 0, 0));
    EXPECT_EQ(darkest(img, inButton(3, 3, 6, 32)), face.rgb()); // nothing left of the centred caption
}

TEST_F(SpeedButtonFixture, PressedShowsLoweredAndAClickRaisesOnClick)
{
    const QImage up = shot();
    button->setDown(true);
    const QImage down = shot();
    button->setDown(false);
    EXPECT_LT(sum(down.pixel(button->x() + 20, button->y())), sum(up.pixel(button->x() + 20, button->y())));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
}

TEST_F(SpeedButtonFixture, AFlatButtonShowsItsFaceOnlyUnderThePointerOrPressed)
{
    button->SetFlat(true);
    const QImage flat = shot();
    EXPECT_EQ(flat.pixel(button->x() + 5, button->y() + 5), qRgb(0, 0, 0));
    button->setDown(true);
    EXPECT_NE(shot().pixel(button->x() + 5, button->y() + 5), qRgb(0, 0, 0));
    button->setDown(false);
    button->SetFlat(false);
    EXPECT_NE(shot().pixel(button->x() + 5, button->y() + 5), qRgb(0, 0, 0));
}

TEST_F(SpeedButtonFixture, ADisabledCaptionIsEmbossed)
{
    button->setEnabled(false);
    const QImage img = shot();
    const QRgb caption = darkest(img, inButton(10, 8, 61, 22));
    EXPECT_EQ(caption, button->palette().color(QPalette::Disabled, QPalette::Dark).rgb());
}

} // namespace
