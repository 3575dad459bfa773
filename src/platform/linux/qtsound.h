#pragma once
// Sound through Qt Multimedia: the confirmation sounds played in the background, and the
// speech played to its end.

#include "platform/soundoutput.h"
#include "platform/wavedata.h"

#include <QString>

#include <memory>

class QAudioSink;
class QBuffer;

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
    void stop();
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QAudioSink> m_sink; // declared after the buffer it reads: destroyed first
};

/// Plays the samples on the default output device and returns when they have been played
/// (events other than user input are handled meanwhile). False with `error` set when there is
/// no output device or the device fails.
bool playWaveToEnd(const WaveData &wave, QString &error);

} // namespace zev
