#pragma once
// Playing the window's confirmation sounds.

#include <QByteArray>

namespace zev {

class SoundOutput
{
public:
    virtual ~SoundOutput();
    /// How many audio output devices the computer has.
    virtual int waveOutDeviceCount() = 0;
    /// Starts playing a WAV file image and returns at once; a sound still playing is replaced.
    /// False when the image cannot be played.
    virtual bool playWave(const QByteArray &image) = 0;
};

/// The sound gate's playing side: plays the image without waiting, only when an audio output
/// device exists; the outcome is not reported.
void playSoundAsync(SoundOutput &sound, const QByteArray &image);

} // namespace zev
