/*
 * Paints a two-pixel picture, red then blue, in a 100x50 control: stretched, both colours reach
 * opposite corners; unstretched, the far corner is not blue.
 */
#include "widgets/timage.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(Image, StretchFillsTheControlWithThePicture)
{
    QImage two(2, 1, QImage::Format_RGB888);
    two.setPixelColor(0, 0, Qt::red);
    two.setPixelColor(1, 0, Qt::blue);
    TImage image;
    image.resize(100, 50);
    image.SetPicture(two);
    image.SetStretch(true);
    const QImage shown = image.grab().toImage();
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(97, 47), QColor(Qt::blue));
    image.SetStretch(false);
    EXPECT_NE(image.grab().toImage().pixelColor(97, 47), QColor(Qt::blue));
}

} // namespace
