/*
 * Decodes the picture from the source tree, then hands damaged data to the same decoder, which
 * must throw a zev::Error instead of returning an image.
 */
#include "core/error.h"
#include "widgets/jpegimage.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray picture()
{
    QFile f(QStringLiteral(ZEV_SOURCE_DIR "/resources/picture.jpg"));
    // An unreadable file gives an empty array, which the assertion at the start of each test
    // catches.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(JpegDecode, ThePictureDecodesTo936By601)
{
    const QByteArray data = picture();
    ASSERT_FALSE(data.isEmpty());
    const QImage img = zev::decodeJpeg(data);
    EXPECT_EQ(img.size(), QSize(936, 601));
    EXPECT_FALSE(img.hasAlphaChannel());
    // Not a flat fill: the picture has its design.
    EXPECT_NE(img.pixelColor(10, 10), img.pixelColor(468, 300));
}

TEST(JpegDecode, BadDataFailsWithAMessage)
{
    const QByteArray whole = picture();
    // Makes sure that the first 200 bytes are a real truncation.
    ASSERT_GT(whole.size(), 1000);
    const struct
    {
        const char *what;
        QByteArray data;
    } cases[] = {
        {"empty", QByteArray()},
        {"garbage", QByteArray("this is not a picture at all, only text")},
        {"header only", whole.left(200)},
        {"cut short", whole.left(whole.size() / 2)},
    };
    for (const auto &c : cases) {
        try {
            zev::decodeJpeg(c.data);
            ADD_FAILURE() << c.what << ": decoded";
        } catch (const zev::Error &e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("JPEG error: "))) << c.what;
            // The prefix is 12 characters long, so a reason has to follow it.
            EXPECT_GT(e.message().size(), 12) << c.what;
        }
    }
}

} // namespace
