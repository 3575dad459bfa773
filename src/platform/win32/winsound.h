#pragma once
// Sounds through PlaySound from a WAV image in memory, asynchronously. The image is kept until
// the next sound replaces it, since the system plays from that memory after the call returns.

#include "platform/soundoutput.h"

namespace zev {

class WinSoundOutput : public SoundOutput
{
public:
    WinSoundOutput() = default;
    ~WinSoundOutput() override;
    WinSoundOutput(const WinSoundOutput &) = delete;
    WinSoundOutput &operator=(const WinSoundOutput &) = delete;

    /// waveOutGetNumDevs.
    int waveOutDeviceCount() override;
    bool playWave(const QByteArray &image) override;

private:
    QByteArray m_playing;
};

} // namespace zev
