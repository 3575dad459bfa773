#include "widgets/tgradlabel.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct GradLabelFixture : ::testing::Test
{
    QWidget parent;
    TGradLabel *label = new TGradLabel(&parent);

    void SetUp() override
    {
        parent.resize(200, 100);
        parent.setAutoFillBackground(true);
        QPalette pal = parent.palette();
        pal.setColor(QPalette::Window, QColor(0, 128, 0));
        parent.setPalette(pal);
        label->setGeometry(20, 10, 150, 80);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(48);
        f.setBold(true);
        f.setStyleStrategy(QFont::NoAntialias); // whole pixels, so colours can be compared exactly
        label->setFont(f);
        label->SetFontColor(0xffffff);
        label->SetOutlineColor(0x0000ff); // red
        label->SetCaption(QStringLiteral("I"));
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    }
};

TEST_F(GradLabelFixture, OutlineAtFourOffsetsThenFontColourAtOneOne)
{
    // The parent shows through around the letter: the label is transparent.
    const QImage img = parent.grab(label->geometry()).toImage();
    const QColor background(0, 128, 0);
    EXPECT_EQ(img.pixelColor(img.width() - 1, img.height() - 1), background);

    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != background)
                box |= QRect(x, y, 1, 1);
    ASSERT_GE(box.width(), 4);
    ASSERT_GE(box.height(), 4);
    const int midX = box.center().x(), midY = box.center().y();
    // The copies at (0,*) and (2,*) reach one pixel past the font-coloured one on each side.
    EXPECT_EQ(img.pixelColor(box.left(), midY), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(box.right(), midY), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(midX, box.top()), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(midX, box.bottom()), QColor(Qt::red));
    // Drawn last, the font colour covers the outline copies inside the stroke.
    EXPECT_EQ(img.pixelColor(midX, midY), QColor(Qt::white));
}

TEST_F(GradLabelFixture, DoubleClickThroughTheWindowRaisesOnDblClickWithTheLabel)
{
    QObject *seen = nullptr;
    int count = 0;
    label->OnDblClick = [&](QObject *sender) {
        seen = sender;
        ++count;
    };
    // Through the window, as the platform delivers it: press, release, press, release.
    QTest::mouseDClick(parent.windowHandle(), Qt::LeftButton, {}, label->geometry().topLeft() + QPoint(5, 5));
    EXPECT_EQ(seen, label);
    EXPECT_EQ(count, 1);
}

TEST_F(GradLabelFixture, FontSpecIsPixelHeightAndStyle)
{
    label->SetFontSpec(QStringLiteral("Arial"), 24, true, true, false);
    EXPECT_EQ(label->font().pixelSize(), 24);
    EXPECT_TRUE(label->font().bold());
    EXPECT_TRUE(label->font().italic());
    EXPECT_FALSE(label->font().underline());
}

} // namespace
