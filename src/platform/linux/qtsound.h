#pragma once
// Sound through Qt Multimedia: the confirmation sounds played in the background by its sound
// effects (each sound decoded once, then replayed), and the speech played to its end.

#include "platform/soundoutput.h"
#include "platform/wavedata.h"

#include <QString>

#include <memory>
#include <vector>

class QSoundEffect;

namespace zev {

class QtSoundOutput : public SoundOutput
{
public:
    QtSoundOutput();
    ~QtSoundOutput() override;
    int waveOutDeviceCount() override;
    /// Plays on the default output device; false when the image is not 8- or 16-bit PCM or
    /// there is no device.
    bool playWave(const QByteArray &image) override;

private:
    struct Effect
    {
        QByteArray image;
        std::unique_ptr<QSoundEffect> effect;
    };
    std::vector<Effect> m_effects; // most recently played last
};

/// Plays the samples on the default output device and returns when they have been played
/// (events other than user input are handled meanwhile). False with `error` set when there is
/// no output device or the device fails.
bool playWaveToEnd(const WaveData &wave, QString &error);

} // namespace zev
