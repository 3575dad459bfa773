// The committed resources: the formats the window relies on.
#include <QFile>
#include <QStringList>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// An unreadable file gives an empty array, so a missing resource fails the content checks of the
// test that asked for it.
QByteArray resource(const char *name)
{
    QFile f(QStringLiteral(ZEV_SOURCE_DIR "/resources/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// These readers do not check bounds: the caller makes sure that the whole number lies within the
// array. The offset need not be aligned.
quint32 le32(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 le16(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}
// JPEG stores its numbers high byte first, unlike the wave files.
quint16 be16(const QByteArray &b, qsizetype at)
{
    return qFromBigEndian<quint16>(b.constData() + at);
}

TEST(Sounds, EachWaveHasItsFormatAndExactDataSize)
{
    const struct
    {
        const char *file;
        int channels, rate, bits;
        quint32 dataBytes;
    } sounds[] = {
        {"picksound.wav", 2, 22050, 16, 24000},
        {"buttonsound.wav", 1, 11025, 8, 5480},
        {"alertsound.wav", 1, 22050, 8, 27558},
    };
    for (const auto &s : sounds) {
        SCOPED_TRACE(s.file);
        const QByteArray w = resource(s.file);
        // The smallest plain PCM file: 12 bytes of RIFF header, 24 of format chunk and 8 of data
        // header.
        ASSERT_GE(w.size(), 44);
        ASSERT_EQ(w.left(4), QByteArray("RIFF"));
        // The RIFF size leaves out its own 8 byte header.
        EXPECT_EQ(le32(w, 4), quint32(w.size() - 8));
        ASSERT_EQ(w.mid(8, 4), QByteArray("WAVE"));
        bool sawFormat = false, sawData = false;
        // Chunks start after the RIFF header and may come in any order; a step is taken only while
        // a full chunk header remains.
        for (qsizetype at = 12; at + 8 <= w.size();) {
            const QByteArray id = w.mid(at, 4);
            const quint32 size = le32(w, at + 4);
            if (id == "fmt ") {
                sawFormat = true;
                EXPECT_EQ(le16(w, at + 8), 1); // PCM
                EXPECT_EQ(le16(w, at + 10), s.channels);
                EXPECT_EQ(le32(w, at + 12), quint32(s.rate));
                // Bytes per second, then bytes per frame: picksound.wav has 22050 * 2 * 16 / 8 =
                // 88200 and 2 * 16 / 8 = 4.
                EXPECT_EQ(le32(w, at + 16), quint32(s.rate * s.channels * s.bits / 8));
                EXPECT_EQ(le16(w, at + 20), s.channels * s.bits / 8);
                EXPECT_EQ(le16(w, at + 22), s.bits);
            } else if (id == "data") {
                sawData = true;
                EXPECT_EQ(size, s.dataBytes);
                EXPECT_LE(at + 8 + qsizetype(size), w.size());
            }
            // Chunks are padded to an even length that the size does not count: a size of 5481
            // would advance by 8 + 5481 + 1 = 5490.
            at += 8 + size + (size & 1);
        }
        // Without these, a file lacking a chunk would pass, since its checks would never run.
        EXPECT_TRUE(sawFormat);
        EXPECT_TRUE(sawData);
    }
}

TEST(Picture, BaselineJfif101At96DpiOf936By601WithThreeComponents)
{
    const QByteArray j = resource("picture.jpg");
    ASSERT_GT(j.size(), 100);
    // Five per cent either way allows roughly 21356 to 23602 bytes.
    EXPECT_NEAR(double(j.size()), 22479.0, 22479.0 * 0.05);
    ASSERT_EQ(be16(j, 0), 0xFFD8);
    ASSERT_EQ(be16(j, 2), 0xFFE0);
    // The length is given because the identifier includes its zero byte, where a plain conversion
    // would stop.
    EXPECT_EQ(j.mid(6, 5), QByteArray("JFIF\0", 5));
    EXPECT_EQ(quint8(j[11]), 1);
    EXPECT_EQ(quint8(j[12]), 1);
    EXPECT_EQ(quint8(j[13]), 1); // dots per inch
    EXPECT_EQ(be16(j, 14), 96);
    EXPECT_EQ(be16(j, 16), 96);
    // Walk the markers to the frame header: it must be baseline (SOF0).
    qsizetype at = 2;
    int frameMarker = 0;
    while (at + 4 <= j.size() && quint8(j[at]) == 0xFF) {
        const int marker = quint8(j[at + 1]);
        // Markers C0 to CF are frame headers, except C4 (Huffman tables), C8 (reserved) and CC
        // (arithmetic coding).
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            frameMarker = marker;
            // The frame header holds the bits per sample, then the height before the width, then
            // the number of components.
            EXPECT_EQ(quint8(j[at + 4]), 8);
            EXPECT_EQ(be16(j, at + 5), 601);
            EXPECT_EQ(be16(j, at + 7), 936);
            EXPECT_EQ(quint8(j[at + 9]), 3);
            break;
        }
        // The length counts its own two bytes but not the marker's, hence the 2: a first segment
        // of length 16 leads from 2 to 20.
        at += 2 + be16(j, at + 2);
    }
    // Still 0 when the walk ended without meeting a frame header.
    EXPECT_EQ(frameMarker, 0xC0);
}

TEST(Icon, IsAPng)
{
    // The signature's mixed line ends would show a file altered by text conversion.
    EXPECT_EQ(resource("icon.png").left(8), QByteArray("\x89PNG\r\n\x1a\n"));
}

TEST(HelpText, LayoutOfTheScrollingLines)
{
    const QByteArray raw = resource("help.txt");
    ASSERT_FALSE(raw.isEmpty());
    // Needed for the removal below, which would otherwise drop a real line.
    ASSERT_TRUE(raw.endsWith('\n'));
    QStringList lines = QString::fromUtf8(raw).split(QLatin1Char('\n'));
    lines.removeLast(); // the last line end
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines.mid(0, 5), (QStringList{QStringLiteral("&s22; Zevrolan"), QString(), QStringLiteral("Version"),
                                            QString(), QStringLiteral("1.0")}));
    EXPECT_FALSE(lines.last().isEmpty()) << "no empty entry after the last line";
    int doubleBreaks = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].size(), 54) << lines[i].toStdString();
        if (i > 0)
            EXPECT_FALSE(lines[i].contains(QLatin1Char('&'))) << "only the title carries a code";
        if (!lines[i].isEmpty()) {
            // Counts the empty lines that follow this one; a gap must be one or two lines long.
            qsizetype empties = 0;
            while (i + 1 + empties < lines.size() && lines[i + 1 + empties].isEmpty())
                ++empties;
            // Judged only when another line of text follows the gap.
            if (i + 1 + empties < lines.size()) {
                EXPECT_TRUE(empties == 1 || empties == 2) << "after " << lines[i].toStdString();
                doubleBreaks += empties == 2;
            }
        }
    }
    EXPECT_EQ(doubleBreaks, 3);
}

} // namespace
