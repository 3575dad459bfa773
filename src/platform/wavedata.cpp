/*
 * Walks the chunks of a WAV image from byte 12 until it meets the samples, skipping chunks it does
 * not know. The format chunk must come before the samples, since it gives the frame size they are
 * cut to.
 */
#include "platform/wavedata.h"

#include <algorithm>

namespace zev {

namespace {

quint32 le32(const char *p)
{
    // Each byte goes through quint8 because a plain char may be signed and would spread its sign
    // bit over the higher bytes.
    return quint32(quint8(p[0])) | quint32(quint8(p[1])) << 8 | quint32(quint8(p[2])) << 16
           | quint32(quint8(p[3])) << 24;
}

quint16 le16(const char *p)
{
    return quint16(quint8(p[0]) | quint8(p[1]) << 8);
}

} // namespace

std::optional<WaveData> parseWave(const QByteArray &image)
{
    const char *data = image.constData();
    const qsizetype size = image.size();
    if (size < 12 || image.first(4) != "RIFF" || image.sliced(8, 4) != "WAVE")
        return std::nullopt;
    WaveData wave;
    bool haveFormat = false;
    qsizetype pos = 12;
    while (pos + 8 <= size) {
        const QByteArray id = image.sliced(pos, 4);
        const qsizetype available = size - (pos + 8);
        const qsizetype chunk = std::min<qsizetype>(qsizetype(le32(data + pos + 4)), available);
        const char *body = data + pos + 8;
        if (id == "fmt ") {
            if (chunk < 16)
                return std::nullopt;
            const quint16 tag = le16(body);
            wave.channels = le16(body + 2);
            // A stored rate above 2147483647 turns negative here and fails the lower bound below.
            wave.sampleRate = int(le32(body + 4));
            wave.bitsPerSample = le16(body + 14);
            if (tag != 1 || wave.channels < 1 || wave.channels > 8 || wave.sampleRate < 1
                || wave.sampleRate > 384000 || (wave.bitsPerSample != 8 && wave.bitsPerSample != 16))
                return std::nullopt;
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return std::nullopt;
            const qsizetype frame = qsizetype(wave.channels) * (wave.bitsPerSample / 8);
            // 16-bit stereo has 4-byte frames, so a 10-byte chunk keeps 8 bytes.
            wave.samples = QByteArray(body, chunk - chunk % frame);
            return wave;
        }
        // Chunks are padded to an even length.
        pos += 8 + chunk + (chunk & 1);
    }
    return std::nullopt;
}

} // namespace zev
