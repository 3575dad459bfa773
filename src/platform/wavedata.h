#pragma once
// The PCM content of a WAV file image.

#include <QByteArray>

#include <optional>

namespace zev {

struct WaveData
{
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0; ///< 8 (unsigned) or 16 (signed)
    QByteArray samples;    ///< whole frames only
};

/// Reads a RIFF WAVE image of uncompressed 8- or 16-bit PCM (1 to 8 channels, 1 Hz to 384 kHz).
/// A data chunk claiming more bytes than the image holds is cut to what is there (streamed
/// images carry a placeholder size). nullopt for anything else.
std::optional<WaveData> parseWave(const QByteArray &image);

} // namespace zev
