#include "platform/linux/qtsound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace zev {

namespace {

QAudioFormat formatOf(const WaveData &wave)
{
    QAudioFormat format;
    format.setSampleRate(wave.sampleRate);
    format.setChannelCount(wave.channels);
    format.setSampleFormat(wave.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return format;
}

} // namespace

namespace {
// The window has three sounds; more distinct images than this are not kept loaded.
constexpr size_t maxEffects = 8;
} // namespace

QtSoundOutput::QtSoundOutput() = default;

QtSoundOutput::~QtSoundOutput() = default;

int QtSoundOutput::waveOutDeviceCount()
{
    return int(QMediaDevices::audioOutputs().size());
}

bool QtSoundOutput::playWave(const QByteArray &image)
{
    if (!parseWave(image))
        return false;
    if (QMediaDevices::defaultAudioOutput().isNull())
        return false;
    auto found = std::find_if(m_effects.begin(), m_effects.end(), [&image](const Effect &e) { return e.image == image; });
    if (found == m_effects.end()) {
        if (m_effects.size() == maxEffects)
            m_effects.erase(m_effects.begin());
        Effect e{image, std::make_unique<QSoundEffect>()};
        // The sound effect loads from a URL; the image travels in it, so no file is written.
        e.effect->setSource(QUrl(QStringLiteral("data:audio/wav;base64,") + QString::fromLatin1(image.toBase64())));
        m_effects.push_back(std::move(e));
        found = m_effects.end() - 1;
    } else {
        std::rotate(found, found + 1, m_effects.end());
        found = m_effects.end() - 1;
    }
    for (Effect &e : m_effects)
        e.effect->stop(); // a new sound replaces one still playing
    // Played once loaded; loading and playing go on in the background.
    found->effect->play();
    return found->effect->status() != QSoundEffect::Error;
}

bool playWaveToEnd(const WaveData &wave, QString &error)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || QMediaDevices::audioOutputs().isEmpty()) {
        error = QStringLiteral("No audio output device is available");
        return false;
    }
    QBuffer buffer;
    buffer.setData(wave.samples);
    buffer.open(QIODevice::ReadOnly);
    QAudioSink sink(device, formatOf(wave));
    QEventLoop loop;
    QObject::connect(&sink, &QAudioSink::stateChanged, &loop, [&loop, &sink](QAudio::State state) {
        if (state == QAudio::IdleState || (state == QAudio::StoppedState && sink.error() != QAudio::NoError))
            loop.quit();
    });
    // A device that stops reporting must not hold the window for ever: the sound's length
    // and a margin at most.
    const qint64 frameBytes = qint64(wave.channels) * (wave.bitsPerSample / 8);
    const qint64 millis = wave.samples.size() / frameBytes * 1000 / wave.sampleRate + 5000;
    QTimer::singleShot(std::chrono::milliseconds(millis), &loop, &QEventLoop::quit);
    sink.start(&buffer);
    if (sink.error() == QAudio::NoError && sink.state() != QAudio::StoppedState)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    const QAudio::Error failure = sink.error();
    sink.stop();
    if (failure != QAudio::NoError && failure != QAudio::UnderrunError) {
        error = QStringLiteral("The audio output device failed");
        return false;
    }
    return true;
}

} // namespace zev
