#pragma once
// The speech class "SAPI.SpVoice" on espeak-ng: "Speak" has the text synthesised by the
// espeak-ng program (as WAV on its standard output, the text on its standard input) and plays
// it to its end. "rate" -10..10 maps to 175 * 3^(rate/10) words a minute (within espeak-ng's
// 80..450), "volume" 0..100 to the same amplitude (100 is espeak-ng's normal loudness).
// Without the program the class is not registered: creating it fails.

#include "platform/automation.h"
#include "platform/wavedata.h"

#include <QStringList>

#include <functional>

namespace zev {

class EspeakSpeech : public Automation
{
public:
    /// Plays a synthesised sound to its end; false with the error text when it cannot.
    using Player = std::function<bool(const WaveData &wave, QString &error)>;

    /// `program` is looked up on `searchPath` (PATH when empty) unless it is a path.
    explicit EspeakSpeech(QString program = QStringLiteral("espeak-ng"), QStringList searchPath = {},
                          Player player = {});
    std::unique_ptr<AutomationObject> createObject(const QString &progId) override;

    /// The words a minute for a rate.
    static int wordsPerMinute(int rate);

private:
    QString m_program;
    QStringList m_searchPath;
    Player m_player;
};

} // namespace zev
