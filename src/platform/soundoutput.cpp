/*
 * Starts a sound only where an output device exists; otherwise nothing is played.
 */
#include "platform/soundoutput.h"

namespace zev {

SoundOutput::~SoundOutput() = default;

void playSoundAsync(SoundOutput &sound, const QByteArray &image)
{
    if (sound.waveOutDeviceCount() < 1)
        return;
    (void)sound.playWave(image);
}

} // namespace zev
