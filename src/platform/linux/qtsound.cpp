#include "platform/linux/qtsound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>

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

QtSoundOutput::QtSoundOutput() = default;

QtSoundOutput::~QtSoundOutput()
{
    stop();
}

int QtSoundOutput::waveOutDeviceCount()
{
    return int(QMediaDevices::audioOutputs().size());
}

void QtSoundOutput::stop()
{
    if (m_sink)
        m_sink->stop();
    m_sink.reset();
    m_buffer.reset();
}

bool QtSoundOutput::playWave(const QByteArray &image)
{
    const std::optional<WaveData> wave = parseWave(image);
    if (!wave)
        return false;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    stop(); // a new sound replaces one still playing
    m_buffer = std::make_unique<QBuffer>();
    m_buffer->setData(wave->samples);
    m_buffer->open(QIODevice::ReadOnly);
    m_sink = std::make_unique<QAudioSink>(device, formatOf(*wave));
    QAudioSink *sink = m_sink.get();
    QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State state) {
        if (state == QAudio::IdleState)
            sink->stop(); // played out: give the device back
    });
    sink->start(m_buffer.get());
    return sink->error() == QAudio::NoError;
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
