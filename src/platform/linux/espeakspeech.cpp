/*
 * Turns text into sound by running a synthesiser program once per utterance and handing the parsed
 * wave to a player. The factory resolves the program and gives each voice its own copy of the path
 * and the player, so a voice does not depend on the factory afterwards. Speaking blocks the caller
 * through start, synthesis and playback, and each failure on the way is raised as an OLE error.
 */
#include "platform/linux/espeakspeech.h"

#include "platform/linux/qtsound.h"
#include "platform/spvoice.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace zev {

namespace {

class EspeakVoice : public SpVoiceObject
{
public:
    EspeakVoice(QString program, EspeakSpeech::Player player) : m_program(std::move(program)), m_player(std::move(player))
    {
    }

protected:
    void speak(const QString &text) override
    {
        if (text.isEmpty())
            return; // nothing to say
        QProcess process;
        process.start(m_program, {QStringLiteral("--stdout"), QStringLiteral("-b"), QStringLiteral("1"),
                                  QStringLiteral("-s"), QString::number(EspeakSpeech::wordsPerMinute(rate())),
                                  QStringLiteral("-a"), QString::number(volume()), QStringLiteral("--stdin")});
        // The waits are in milliseconds: ten seconds to start here, two minutes to finish below.
        if (!process.waitForStarted(10000))
            raiseOleError(OleCode::Fail, QStringLiteral("The speech synthesiser could not be started"));
        process.write(text.toUtf8());
        // Closing the channel gives the program end of input once the text is written; without it
        // the program would go on waiting for more.
        process.closeWriteChannel();
        if (!process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished(1000);
            raiseOleError(OleCode::Fail, QStringLiteral("The speech synthesiser did not finish"));
        }
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            const QStringList lines = QString::fromLocal8Bit(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
            raiseOleError(OleCode::Fail, lines.isEmpty() ? QString() : lines.constLast().trimmed());
        }
        // raiseOleError must not return, because the wave is dereferenced right after the check.
        const std::optional<WaveData> wave = parseWave(process.readAllStandardOutput());
        if (!wave)
            raiseOleError(OleCode::Fail, QStringLiteral("The speech synthesiser gave no sound"));
        QString error;
        if (!m_player(*wave, error))
            raiseOleError(OleCode::Fail, error);
    }

private:
    QString m_program;
    EspeakSpeech::Player m_player;
};

} // namespace

EspeakSpeech::EspeakSpeech(QString program, QStringList searchPath, Player player)
    : m_program(std::move(program)), m_searchPath(std::move(searchPath)), m_player(std::move(player))
{
    // An empty std::function throws when called, so the default goes in here and speak can call
    // the player unchecked.
    if (!m_player)
        m_player = playWaveToEnd;
}

int EspeakSpeech::wordsPerMinute(int rate)
{
    // Rate 0 gives 175 and rate 5 gives 303; rate 10 gives 525, cut to 450, and rate -10 gives 58,
    // raised to 80.
    const int wpm = int(std::lround(175.0 * std::pow(3.0, rate / 10.0)));
    return std::clamp(wpm, 80, 450);
}

std::unique_ptr<AutomationObject> EspeakSpeech::createObject(const QString &progId)
{
    if (progId.compare(speechClassName(), Qt::CaseInsensitive) != 0)
        raiseOleError(OleCode::InvalidClassString, QStringLiteral("Invalid class string"));
    // The lookup runs at each creation, so a program installed later is found by the next call.
    const QString program = m_program.contains(u'/') ? m_program : QStandardPaths::findExecutable(m_program, m_searchPath);
    if (program.isEmpty() || !QFileInfo(program).isExecutable())
        raiseOleError(OleCode::ClassNotRegistered, QStringLiteral("Class not registered"));
    return std::make_unique<EspeakVoice>(program, m_player);
}

} // namespace zev
