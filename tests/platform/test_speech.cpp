// The speech object layer: "SAPI.SpVoice" with its properties and Speak, its failure texts, and
// the espeak-ng voice over a stand-in synthesiser program.
#include "platform/fixtureplatform.h"
#include "platform/linux/espeakspeech.h"
#include "platform/linux/qtsound.h"

#include "platformtestutil.h"

#include <QStandardPaths>
#include <QTemporaryDir>

using namespace zev;
using namespace Qt::StringLiterals;
using zevtest::errorOf;

// Drives the voice object through createObject, setProperty, getProperty and invoke, with errorOf
// turning a thrown failure into its text. FixtureSpeech comes first: it logs calls and can be told
// to fail, which pins down names, ranges, messages and release. EspeakSpeech follows, with a shell
// script as the synthesiser: text goes in on standard input, a WAV image comes back on standard
// output, and a player callback receives the parsed sound. The last tests use the installed
// espeak-ng, if there is one, and check the rate conversion.
TEST(Automation, OleErrorTextIsTheCodeInUpperCaseHex)
{
    EXPECT_EQ(errorOf([] { raiseOleError(0x8000ABCD); }), u"OLE error 8000ABCD"_s);
    EXPECT_EQ(errorOf([] { raiseOleError(0x1F); }), u"OLE error 0000001F"_s);
    EXPECT_EQ(errorOf([] { raiseOleError(0x80004005, u"Class not registered"_s); }), u"Class not registered"_s);
}

TEST(SpVoice, ServesRateVolumeAndSpeak)
{
    // The inner block destroys the voice before the counters are read, so the release is part of
    // what is tested.
    FixtureSpeech speech;
    {
        auto voice = speech.createObject(u"sapi.spvoice"_s); // the class name ignores case
        voice->setProperty(u"rate"_s, -4);
        voice->setProperty(u"Volume"_s, 100);
        EXPECT_EQ(voice->getProperty(u"RATE"_s), QVariant(-4));
        EXPECT_EQ(voice->getProperty(u"volume"_s), QVariant(100));
        EXPECT_EQ(voice->invoke(u"Speak"_s, {u" Notes.txt"_s, 0}), QVariant(1));
        voice->invoke(u"speak"_s, {QString()}); // flags left out: 0; the empty text is spoken too
        EXPECT_EQ(speech.liveObjects, 1);
    }
    EXPECT_EQ(speech.liveObjects, 0);
    EXPECT_EQ(speech.spoken, (QStringList{u" Notes.txt"_s, QString()}));
    // Property names are logged in lower case whatever the caller wrote, and reads leave no entry.
    // The two spaces before Notes.txt are the log's separator and the text's own leading space,
    // which must survive.
    EXPECT_EQ(speech.calls, (QStringList{u"create sapi.spvoice"_s, u"put rate=-4"_s, u"put volume=100"_s,
                                         u"speak  Notes.txt"_s, u"speak "_s, u"release"_s}));
}

TEST(SpVoice, RefusesWhatItDoesNotServe)
{
    FixtureSpeech speech;
    // One voice serves all the cases, so a value kept by mistake would show in the checks after
    // the loop.
    auto voice = speech.createObject(speechClassName());
    const struct
    {
        const char *what;
        // Each call is stored and run later inside errorOf, so that its exception is caught there
        // and not while the table is built.
        std::function<void()> call;
        QString message;
    } cases[] = {
        {"rate too low", [&] { voice->setProperty(u"rate"_s, -11); }, u"The parameter is incorrect."_s},
        {"rate too high", [&] { voice->setProperty(u"rate"_s, 11); }, u"The parameter is incorrect."_s},
        {"volume too high", [&] { voice->setProperty(u"volume"_s, 101); }, u"The parameter is incorrect."_s},
        {"volume negative", [&] { voice->setProperty(u"volume"_s, -1); }, u"The parameter is incorrect."_s},
        {"rate as text", [&] { voice->setProperty(u"rate"_s, u"-4"_s); }, u"Type mismatch."_s},
        {"rate as 64-bit out of range", [&] { voice->setProperty(u"rate"_s, qlonglong(1) << 40); }, u"Type mismatch."_s},
        {"unknown property", [&] { voice->setProperty(u"pitch"_s, 1); }, u"Unknown name."_s},
        {"unknown property read", [&] { voice->getProperty(u"pitch"_s); }, u"Unknown name."_s},
        {"unknown method", [&] { voice->invoke(u"Pause"_s, {}); }, u"Unknown name."_s},
        {"no arguments", [&] { voice->invoke(u"Speak"_s, {}); }, u"Invalid number of parameters."_s},
        {"three arguments", [&] { voice->invoke(u"Speak"_s, {u"a"_s, 0, 0}); }, u"Invalid number of parameters."_s},
        {"text not a text", [&] { voice->invoke(u"Speak"_s, {5, 0}); }, u"Type mismatch."_s},
        {"asynchronous flags", [&] { voice->invoke(u"Speak"_s, {u"a"_s, 1}); }, u"The parameter is incorrect."_s},
    };
    // Type is judged before range: the text "-4" is not converted although -4 is a valid rate, and
    // 2 to the power 40 does not fit an int, so both give a type mismatch, while 11 is an int
    // outside -10..10 and gives a bad parameter.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(errorOf(c.call), c.message);
    }
    // 0 and 100 are the values a new voice starts with.
    EXPECT_EQ(voice->getProperty(u"rate"_s), QVariant(0)); // nothing refused was kept
    EXPECT_EQ(voice->getProperty(u"volume"_s), QVariant(100));
    EXPECT_TRUE(speech.spoken.isEmpty());
}

TEST(SpVoice, FailuresCarryTheServicesMessageOrTheCode)
{
    {
        FixtureSpeech speech;
        // The whole class name must match, so one extra letter is enough to refuse it.
        EXPECT_EQ(errorOf([&] { speech.createObject(u"SAPI.SpVoices"_s); }), u"Invalid class string"_s);
        // An empty message makes the error fall back to the code in hex. The same code with a
        // message, as set next, shows the message alone.
        speech.createFailure = FixtureSpeech::Failure{OleCode::ClassNotRegistered, QString()};
        EXPECT_EQ(errorOf([&] { speech.createObject(speechClassName()); }), u"OLE error 80040154"_s);
        speech.createFailure = FixtureSpeech::Failure{OleCode::ClassNotRegistered, u"Class not registered"_s};
        EXPECT_EQ(errorOf([&] { speech.createObject(speechClassName()); }), u"Class not registered"_s);
        EXPECT_EQ(speech.liveObjects, 0);
    }
    const struct
    {
        const char *failing;
        FixtureSpeech::Failure failure;
        QString message;
    } calls[] = {
        {"rate", {0x8004503A, QString()}, u"OLE error 8004503A"_s},
        {"volume", {OleCode::Fail, u"The device is busy"_s}, u"The device is busy"_s},
        {"speak", {0x80045003, QString()}, u"OLE error 80045003"_s},
    };
    for (const auto &c : calls) {
        SCOPED_TRACE(c.failing);
        FixtureSpeech speech;
        // The key picks the step that fails: a property name or the method name, in lower case.
        speech.callFailures.insert(QString::fromLatin1(c.failing), c.failure);
        // As the speaker button uses it: the object is released however the calls end.
        EXPECT_EQ(errorOf([&] {
                      // The voice is local to the lambda, so the exception unwinds through it and
                      // releases the object before errorOf returns.
                      auto voice = speech.createObject(speechClassName());
                      voice->setProperty(u"rate"_s, -4);
                      voice->setProperty(u"volume"_s, 100);
                      voice->invoke(u"Speak"_s, {u"text"_s, 0});
                  }),
                  c.message);
        EXPECT_EQ(speech.liveObjects, 0);
        EXPECT_EQ(speech.calls.constLast(), u"release"_s);
        EXPECT_TRUE(speech.spoken.isEmpty());
    }
}

// Gives each test its own temporary folder, a script to act as the synthesiser and a player that
// records sounds. Script and test exchange data through files in that folder: args, stdin and,
// where a test supplies it, sound.wav.
class EspeakVoice : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_tmp.isValid()); }

    /// A stand-in synthesiser: records its arguments and input, then acts out `body`.
    QString program(const QByteArray &body)
    {
        const QString path = m_tmp.filePath(u"synth"_s);
        const QByteArray dir = QFile::encodeName(m_tmp.path());
        // The script writes one argument per line and reads its input to the end before the body
        // runs, so both records exist even when the body exits with an error.
        zevtest::putFile(path, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + dir + "/args'\ncat > '" + dir + "/stdin'\n" + body);
        EXPECT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        return path;
    }

    QByteArray recorded(const char *name) const
    {
        // A missing file reads as empty, so a test that must tell the two apart checks for the
        // file itself.
        QFile f(m_tmp.filePath(QString::fromLatin1(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_tmp;
    QList<WaveData> m_played;
    QString m_playError;

    EspeakSpeech::Player player()
    {
        // The lambda holds the fixture by pointer and reads m_playError at each call, so a test
        // can switch to failure after the speech object was built. The sound is recorded in either
        // case.
        return [this](const WaveData &wave, QString &error) {
            m_played.append(wave);
            error = m_playError;
            return m_playError.isEmpty();
        };
    }
};

TEST_F(EspeakVoice, SpeaksThroughTheSynthesiserAndPlaysItsSound)
{
    const QByteArray samples(160, '\x80');
    zevtest::putFile(m_tmp.filePath(u"sound.wav"_s), zevtest::makeWave(1, 22050, 8, samples));
    EspeakSpeech speech(program("cat '" + QFile::encodeName(m_tmp.path()) + "/sound.wav'\n"), {}, player());
    auto voice = speech.createObject(speechClassName());
    voice->setProperty(u"rate"_s, -4);
    voice->setProperty(u"volume"_s, 70);
    // Begins like an option and holds shell syntax, quotes and a non-ASCII letter, so any shell
    // expansion, option parsing or wrong encoding would change the recorded input.
    const QString text = u"-v de; $(rm -rf x) `id` \"Notes\" *.txt Ärger"_s;
    voice->invoke(u"Speak"_s, {text, 0});
    ASSERT_EQ(m_played.size(), 1);
    EXPECT_EQ(m_played[0].samples, samples);
    EXPECT_EQ(m_played[0].sampleRate, 22050);
    // The text goes in as data on the standard input, never among the arguments.
    EXPECT_EQ(recorded("stdin"), text.toUtf8());
    // Rate -4 becomes 113 words a minute, while volume 70 is passed on unchanged.
    EXPECT_EQ(recorded("args"), "--stdout\n-b\n1\n-s\n" + QByteArray::number(EspeakSpeech::wordsPerMinute(-4)) + "\n-a\n70\n--stdin\n");

    // Nothing to say: the synthesiser is not started.
    QFile::remove(m_tmp.filePath(u"args"_s));
    voice->invoke(u"Speak"_s, {QString(), 0});
    EXPECT_EQ(m_played.size(), 1);
    EXPECT_FALSE(QFile::exists(m_tmp.filePath(u"args"_s)));

    // The player's own error text must reach the caller of Speak.
    m_playError = u"No audio output device is available"_s;
    EXPECT_EQ(errorOf([&] { voice->invoke(u"Speak"_s, {u"again"_s, 0}); }), m_playError);
}

TEST_F(EspeakVoice, FailuresOfTheSynthesiser)
{
    // Of several lines on the error output the last counts, trimmed of spaces. A silent failure
    // gives the general failure code, and a clean exit with output that is no WAV image has its
    // own message.
    const struct
    {
        const char *what;
        QByteArray body;
        QString message;
    } cases[] = {
        {"its last error line", "echo 'first line' >&2\necho '  voice not found  ' >&2\nexit 1\n", u"voice not found"_s},
        {"no message", "exit 3\n", u"OLE error 80004005"_s},
        {"no sound", "echo 'not a wave'\n", u"The speech synthesiser gave no sound"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EspeakSpeech speech(program(c.body), {}, player());
        auto voice = speech.createObject(speechClassName());
        EXPECT_EQ(errorOf([&] { voice->invoke(u"Speak"_s, {u"hello"_s, 0}); }), c.message);
    }
    EXPECT_TRUE(m_played.isEmpty());
}

TEST_F(EspeakVoice, ClassIsRegisteredOnlyWithTheProgram)
{
    // The program exists here, so the failures below come from the search folder, the path or the
    // class name. A bare name is looked up in the folders given as second argument.
    const QString synth = program("exit 0\n");
    EXPECT_NO_THROW(EspeakSpeech(u"synth"_s, {m_tmp.path()}, player()).createObject(speechClassName()));
    EXPECT_EQ(errorOf([&] { EspeakSpeech(u"synth"_s, {m_tmp.path() + u"/none"_s}).createObject(speechClassName()); }),
              u"Class not registered"_s);
    EXPECT_EQ(errorOf([&] { EspeakSpeech(m_tmp.filePath(u"none"_s)).createObject(speechClassName()); }),
              u"Class not registered"_s);
    EXPECT_EQ(errorOf([&] { EspeakSpeech(synth).createObject(u"SAPI.SpVoice.1x"_s); }), u"Invalid class string"_s);

}

TEST_F(EspeakVoice, SpeaksWithThisComputersSynthesiser)
{
    // Without the program the refusal is still checked before the test is skipped.
    if (QStandardPaths::findExecutable(u"espeak-ng"_s).isEmpty()) {
        EXPECT_EQ(errorOf([] { EspeakSpeech().createObject(speechClassName()); }), u"Class not registered"_s);
        GTEST_SKIP() << "espeak-ng is not installed";
    }
    EspeakSpeech speech(u"espeak-ng"_s, {}, player());
    auto voice = speech.createObject(speechClassName());
    voice->setProperty(u"rate"_s, -4);
    voice->setProperty(u"volume"_s, 100);
    voice->invoke(u"Speak"_s, {u"Hello world"_s, 0});
    ASSERT_EQ(m_played.size(), 1);
    EXPECT_GT(m_played[0].samples.size(), 1000);
    EXPECT_EQ(m_played[0].channels, 1);

    // With the real player the sound needs an output device.
    auto played = EspeakSpeech().createObject(speechClassName());
    QString error;
    // Playing directly first shows whether this computer has a working output. If it has none,
    // Speak must fail with the same text; otherwise nothing more is checked.
    const bool haveOutput = playWaveToEnd(m_played[0], error);
    if (!haveOutput)
        EXPECT_EQ(errorOf([&] { played->invoke(u"Speak"_s, {u"Hi"_s, 0}); }), error);
}

TEST(EspeakSpeech, RateMapsToWordsAMinute)
{
    const struct
    {
        // The values fit 175 * 3^(rate / 10), rounded and held within 80..450. Rate 5 gives 303;
        // rate 10 would give 525 and is cut to 450, and rate -10 would give 58 and is raised to
        // 80.
        int rate, wpm;
    } cases[] = {{0, 175}, {10, 450}, {-10, 80}, {-4, 113}, {5, 303}};
    for (const auto &c : cases)
        EXPECT_EQ(EspeakSpeech::wordsPerMinute(c.rate), c.wpm) << c.rate;
    // Starts at -9 because each rate is compared with the one below. Equal neighbours pass, as the
    // limits can flatten the ends.
    for (int rate = -9; rate <= 10; ++rate)
        EXPECT_GE(EspeakSpeech::wordsPerMinute(rate), EspeakSpeech::wordsPerMinute(rate - 1));
}
