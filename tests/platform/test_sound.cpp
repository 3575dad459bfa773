// The sound gate's playing side, the WAV reader and Qt's sound output.
#include "platform/fixtureplatform.h"
#include "platform/linux/qtsound.h"
#include "platform/soundoutput.h"
#include "platform/wavedata.h"

#include "platformtestutil.h"

using namespace zev;
using zevtest::makeWave;

// Feeds WAV images built by makeWave through three layers. playSoundAsync is checked against a
// recording fixture, which shows what the gate passes on. parseWave is checked field by field and
// then against damaged images. Last come QtSoundOutput and playWaveToEnd on the real machine,
// where the expected outcome depends on the device count, so these tests hold with or without
// sound hardware.
TEST(SoundGate, PlaysOnlyWithADeviceAndIgnoresTheResult)
{
    const QByteArray first = makeWave(1, 8000, 8, QByteArray(80, '\x80'));
    const QByteArray second = makeWave(2, 22050, 16, QByteArray(400, '\0'));
    const struct
    {
        int devices;
        bool result;
        // A count of zero or below blocks both sounds. With three devices and a failing playWave
        // both still arrive, because the first failure does not stop the second call.
        qsizetype played;
    } cases[] = {{0, true, 0}, {1, true, 2}, {3, false, 2}, {-1, true, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.devices);
        FixtureSound sound;
        sound.deviceCount = c.devices;
        sound.playResult = c.result;
        playSoundAsync(sound, first);
        playSoundAsync(sound, second);
        ASSERT_EQ(sound.played.size(), c.played);
        if (c.played) {
            EXPECT_EQ(sound.played[0], first);
            EXPECT_EQ(sound.played[1], second);
        }
    }
}

TEST(WaveData, ReadsPcmImagesAndRefusesTheRest)
{
    const QByteArray pcm16("\x01\x02\x03\x04\x05\x06\x07\x08", 8);
    const std::optional<WaveData> stereo = parseWave(makeWave(2, 44100, 16, pcm16));
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->channels, 2);
    EXPECT_EQ(stereo->sampleRate, 44100);
    EXPECT_EQ(stereo->bitsPerSample, 16);
    EXPECT_EQ(stereo->samples, pcm16);

    // A streamed image's placeholder size is cut to what is there, and to whole frames.
    const std::optional<WaveData> streamed = parseWave(makeWave(2, 8000, 16, pcm16.left(7), 0xFFFFFFF0));
    // A frame here is 2 channels of 2 bytes, so the 7 bytes present shrink to 4.
    ASSERT_TRUE(streamed);
    EXPECT_EQ(streamed->samples, pcm16.left(4));

    // A chunk before the data is skipped with its padding byte.
    QByteArray padded = makeWave(1, 8000, 8, "abc");
    // Offset 36 is where the fmt chunk ends: 12 bytes of RIFF header plus 24 of fmt. The chunk
    // declares 3 bytes but takes 4, since chunks are aligned to even offsets.
    padded.insert(36, QByteArray("LIST\x03\x00\x00\x00xyz\x00", 12));
    const std::optional<WaveData> skipped = parseWave(padded);
    ASSERT_TRUE(skipped);
    EXPECT_EQ(skipped->samples, QByteArray("abc"));

    QByteArray noFormat = makeWave(1, 8000, 8, "abc");
    noFormat.replace(12, 4, "junk");
    QByteArray compressed = makeWave(1, 8000, 8, "abc");
    // Byte 20 is the low byte of the format tag, where 1 means PCM.
    compressed[20] = '\x02';
    const struct
    {
        const char *what;
        QByteArray image;
    } refused[] = {
        {"empty", QByteArray()},
        {"not RIFF", QByteArray("RIFX\0\0\0\0WAVE", 12)},
        {"no fmt chunk", noFormat},
        {"compressed", compressed},
        {"24 bit", makeWave(1, 8000, 24, "abcdef")},
        {"no channels", makeWave(0, 8000, 8, "abc")},
        {"nine channels", makeWave(9, 8000, 8, "abcdefghi")},
        {"rate 0", makeWave(1, 0, 8, "abc")},
        {"no data chunk", makeWave(1, 8000, 8, "abc").left(36)},
    };
    for (const auto &r : refused) {
        SCOPED_TRACE(r.what);
        EXPECT_FALSE(parseWave(r.image).has_value());
    }
}

TEST(QtSound, PlaysOnThisComputerWhereItHasAnOutput)
{
    QtSoundOutput sound;
    const int devices = sound.waveOutDeviceCount();
    EXPECT_GE(devices, 0);
    // Refused whatever the device count, because the bytes are no WAV image.
    EXPECT_FALSE(sound.playWave(QByteArray("not a sound")));
    // 800 one-byte samples at 8000 Hz last a tenth of a second, and 0x80 is the silent midpoint of
    // 8-bit sound.
    const QByteArray beep = makeWave(1, 8000, 8, QByteArray(800, '\x80'));
    if (devices == 0) {
        EXPECT_FALSE(sound.playWave(beep));
    } else {
        EXPECT_TRUE(sound.playWave(beep));
        EXPECT_TRUE(sound.playWave(beep)); // replaces the one still playing
    }
    playSoundAsync(sound, beep); // returns at once, whatever happens
}

TEST(QtSound, PlayingToTheEndNeedsAnOutput)
{
    const std::optional<WaveData> wave = parseWave(makeWave(1, 8000, 8, QByteArray(80, '\x80')));
    ASSERT_TRUE(wave);
    QString error;
    const bool played = playWaveToEnd(*wave, error);
    if (QtSoundOutput().waveOutDeviceCount() == 0) {
        EXPECT_FALSE(played);
        EXPECT_EQ(error, QStringLiteral("No audio output device is available"));
    } else {
        // A listed device may still fail to play, so that one error is accepted too.
        EXPECT_TRUE(played || error == QStringLiteral("The audio output device failed")) << error.toStdString();
    }
}
