// Reading the details bar aloud, and the help panel with its scrolling text.
#include "windowfixture.h"

#include "core/helptext.h"
#include "widgets/creditsline.h"
#include "widgets/tlmdwavelist.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QTest>
#include <QTimer>

namespace zevtest {
namespace {

// Drives the speaker button and the help panel of the real main window and checks them against
// recording fakes for speech, sound, registry and message boxes. A test calls startQuiet, presses
// a button through the small helpers, then compares the recorded calls with the sequence built by
// spoken. The fakes keep adding to their records, so a test either expects running totals or
// clears the record before the next press. The later tests cover dragging the help panel, the
// stored help text and the scrolling, which runs whether or not the panel is visible.
class SpeechHelpTest : public WindowTest
{
protected:
    /// A normal start; the status tick only when the test asks for it.
    void startQuiet()
    {
        // The base start comes first and the sound record is emptied after it, so that plays and
        // the size checks count only what the test itself causes.
        WindowTest::startQuiet();
        platform.fixtureSound().played.clear();
    }
    void system(const char *product)
    {
        // Both products get the same CurrentVersion of 6.1, so the product name is the only thing
        // that differs between two calls.
        platform.fixtureRegistry().load(
            QStringLiteral("[HKLM\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion]\n\"ProductName\"=sz:") +
            QString::fromUtf8(product) + QStringLiteral("\n\"CurrentVersion\"=sz:6.1\n"));
        // The timer handler is called directly, so the window takes in the new registry at once
        // and the test need not wait for a tick.
        form->Timer2Timer(form->Timer2);
    }
    void pressSpeaker() { QTest::mouseClick(form->speaker, Qt::LeftButton); }
    void pressHelp() { QTest::mouseClick(form->helpbutt, Qt::LeftButton); }
    zev::FixtureSpeech &speech() { return platform.fixtureSpeech(); }
    int plays(TForm1::SoundItem item)
    {
        return int(platform.fixtureSound().played.count(form->mywave->Item(item)));
    }
    QStringList spoken(const QString &text) const
    {
        // One press makes these five calls in this order. The text is appended unchanged, so "
        // Word 97" gives "speak  Word 97" with two blanks.
        return {QStringLiteral("create SAPI.SpVoice"), QStringLiteral("put rate=-4"), QStringLiteral("put volume=100"),
                QStringLiteral("speak ") + text, QStringLiteral("release")};
    }

};

// ---------------------------------------------------------------------------------------------
// Speech

class SpeaksTheDetailsBar : public SpeechHelpTest, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(SpeaksTheDetailsBar, ANewVoiceAtEveryPressGivenTheTextAsShown)
{
    startQuiet();
    const QString text = QString::fromUtf8(GetParam());
    form->Label2->SetCaption(text);
    pressSpeaker();
    EXPECT_EQ(speech().calls, spoken(text));
    pressSpeaker();
    // The record is not cleared between presses, so it doubles from five calls to ten. A voice
    // kept from the first press would lack the second create and release.
    EXPECT_EQ(speech().calls, spoken(text) + spoken(text));
    EXPECT_EQ(speech().spoken, (QStringList{text, text}));
    EXPECT_EQ(speech().liveObjects, 0);
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_TRUE(platform.fixtureSound().played.isEmpty()) << "speaking plays no sound of the program";
    EXPECT_EQ(form->Label2->Caption(), text);
}

// The first text has a leading blank, an ampersand and markup, which must all reach the voice
// unaltered.
INSTANTIATE_TEST_SUITE_P(Texts, SpeaksTheDetailsBar,
                         ::testing::Values(" Word 97 & <b>Co</b>", "", "Notepad"));

struct SpeechFailure
{
    const char *what;
    const char *failingCall; // nullptr: creating the object fails
    quint32 code;
    const char *message;
    const char *box;
    // Used as the length of the prefix cut from spoken. With 2, the calls are create and put rate;
    // the test then adds the release itself.
    int callsMade; // of the five calls of a press, release included
};

class SpeechFails : public SpeechHelpTest, public ::testing::WithParamInterface<SpeechFailure>
{
};

TEST_P(SpeechFails, OneBoxTheVoiceReleasedAndTheNextPressTriesAgain)
{
    startQuiet();
    const SpeechFailure &c = GetParam();
    const zev::FixtureSpeech::Failure failure{c.code, QString::fromUtf8(c.message)};
    // A named call fails after the object exists, so a release must follow. A failed creation
    // leaves nothing to release, and the expected list is the single create.
    if (c.failingCall)
        speech().callFailures.insert(QString::fromLatin1(c.failingCall), failure);
    else
        speech().createFailure = failure;
    form->Label2->SetCaption(QStringLiteral(" Word 97"));
    pressSpeaker();

    QStringList expected = spoken(QStringLiteral(" Word 97")).mid(0, c.callsMade);
    if (c.failingCall)
        expected << QStringLiteral("release"); // released however the steps end
    EXPECT_EQ(speech().calls, expected);
    EXPECT_EQ(speech().liveObjects, 0);
    // The box text is the error's message, with a full stop added if it has none: "No audio
    // output" becomes "No audio output." Without a message it is "OLE error " and the code in
    // hexadecimal.
    EXPECT_EQ(boxTexts(), std::vector<QString>{QString::fromUtf8(c.box)});
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, zev::MsgIcon::Error);

    // The window carries on; once the service answers, the next press speaks.
    speech().callFailures.clear();
    // Both kinds of failure are lifted, whichever the case used, and the calls are cleared so that
    // the next comparison sees one press only. The dialog record is kept, so its size staying at 1
    // proves that no second box came.
    speech().createFailure.reset();
    speech().calls.clear();
    pressSpeaker();
    EXPECT_EQ(speech().calls, spoken(QStringLiteral(" Word 97")));
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, SpeechFails,
    ::testing::Values(
        SpeechFailure{"NoClassWithMessage", nullptr, zev::OleCode::ClassNotRegistered, "Class not registered",
                      "Class not registered.", 1},
        SpeechFailure{"NoClassNoMessage", nullptr, zev::OleCode::ClassNotRegistered, "", "OLE error 80040154.", 1},
        SpeechFailure{"Rate", "rate", zev::OleCode::Fail, "", "OLE error 80004005.", 2},
        SpeechFailure{"Volume", "volume", zev::OleCode::InvalidArgument, "The parameter is incorrect.",
                      "The parameter is incorrect.", 3},
        SpeechFailure{"Speak", "speak", zev::OleCode::Fail, "No audio output", "No audio output.", 4}),
    [](const auto &info) { return std::string(info.param.what); });

TEST_F(SpeechHelpTest, DisabledSpeakerNeitherClickNorAccessKeySpeaks)
{
    startQuiet();
    // Alt+N is a shortcut, and Qt delivers shortcuts only to the active window. Without this wait
    // the first key check could pass for the wrong reason.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    system("Windows 7 Professional");
    ASSERT_FALSE(form->speaker->isEnabled());
    pressSpeaker();
    QTest::keyClick(form.get(), Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(speech().calls.isEmpty());

    system("Windows 10 Pro");
    ASSERT_TRUE(form->speaker->isEnabled());
    QTest::keyClick(form.get(), Qt::Key_N, Qt::AltModifier);
    // The caption is read from the label at this point, because the test never sets it and only
    // needs the voice to get whatever is shown.
    EXPECT_EQ(speech().calls, spoken(form->Label2->Caption()));
}

// ---------------------------------------------------------------------------------------------
// The help panel

class HelpButton : public SpeechHelpTest, public ::testing::WithParamInterface<bool>
{
};

// The counts run on over both presses, so with sound ticked they go 1, then 2. The final size
// check shows that no other sound was played.
TEST_P(HelpButton, ShowsThenHidesWithTheButtonSoundOnEveryPressWhenTicked)
{
    startQuiet();
    const bool sound = GetParam();
    form->Sound->setChecked(sound);
    ASSERT_TRUE(form->HelpPan->isHidden());
    pressHelp();
    EXPECT_TRUE(form->HelpPan->isVisible());
    EXPECT_EQ(plays(TForm1::ButtonSound), sound ? 1 : 0);
    pressHelp();
    EXPECT_FALSE(form->HelpPan->isVisible());
    EXPECT_EQ(plays(TForm1::ButtonSound), sound ? 2 : 0);
    EXPECT_EQ(platform.fixtureSound().played.size(), sound ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Sound, HelpButton, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "Ticked" : "Unticked"; });

TEST_F(SpeechHelpTest, PanelIsDraggedByItsFrameNotByTheTextAndKeepsItsPlace)
{
    startQuiet();
    pressHelp();
    TNewPanel *panel = form->HelpPan;
    const QPoint start = panel->pos();

    // A press on the scrolling text goes to the text, which does nothing with it.
    const QPoint onText = form->helper->rect().center();
    QTest::mousePress(form->helper, Qt::LeftButton, {}, onText);
    EXPECT_FALSE(panel->isDragging());
    QTest::mouseMove(form->helper, onText + QPoint(60, 40));
    QTest::mouseRelease(form->helper, Qt::LeftButton, {}, onText + QPoint(60, 40));
    EXPECT_EQ(panel->pos(), start);

    // A point near the panel's corner, clear of the scrolling text, so the press reaches the panel
    // itself.
    const QPoint frame(6, 6);
    QTest::mousePress(panel, Qt::LeftButton, {}, frame);
    ASSERT_TRUE(panel->isDragging());
    QTest::mouseMove(panel, frame + QPoint(120, 30));
    // The panel has followed the pointer by (120, 30), so the pointer is back at (6, 6) in the
    // panel's own coordinates. Releasing at the moved point would mean a further move.
    QTest::mouseRelease(panel, Qt::LeftButton, {}, frame);
    EXPECT_FALSE(panel->isDragging());
    EXPECT_EQ(panel->pos(), start + QPoint(120, 30));

    // Hiding and showing again must leave the panel where it was dragged to.
    pressHelp();
    pressHelp();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->pos(), start + QPoint(120, 30));
}

TEST_F(SpeechHelpTest, HelpTextFollowsItsLayoutAndEveryLineFitsTheBox)
{
    startQuiet();
    const QStringList lines = form->helper->Credits();
    EXPECT_EQ(zev::helpTextFaults(lines), QStringList());
    // What the description carries is the resource, line for line.
    QFile f(QStringLiteral(":/help.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList stored = QString::fromUtf8(f.readAll()).split(u'\n');
    // The file ends with a newline, so the split yields one empty piece after it. If that newline
    // went missing, this would drop a real line and the comparison would fail.
    stored.removeLast();
    EXPECT_EQ(lines, stored);

    // The box does not wrap: each line, in its own font, fits inside the border.
    const int room = form->helper->width() - 2;
    for (const QString &l : lines) {
        const zev::CreditsLine line = zev::parseCreditsLine(l);
        // A new copy of the font for each line, so that a size set by one line does not carry over
        // to the next.
        QFont font = form->helper->CreditsFont();
        if (line.pointSize)
            font.setPointSizeF(*line.pointSize);
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(line.text), room) << l.toStdString();
    }
}

TEST_F(SpeechHelpTest, TextScrollsFromCreationAndShowsWhereItHasGotTo)
{
    startQuiet();
    TScrollingCredits *text = form->helper;
    EXPECT_TRUE(text->Animate());
    // At 50 ms a tick, the waits of 3000 ms below leave room for about 60 ticks, far more than the
    // few pixels they need.
    EXPECT_EQ(text->Interval(), 50);
    ASSERT_TRUE(form->HelpPan->isHidden());
    // Scrolling while hidden: one pixel a tick.
    ASSERT_TRUE(QTest::qWaitFor([&] { return text->TextTop() < text->height() - 4; }, 3000));

    const int before = text->TextTop();
    pressHelp();
    // Equality holds only if no scroll tick runs between the two reads, so no wait may be put
    // between them. The text moves upwards, which is why progress is a smaller TextTop.
    EXPECT_EQ(text->TextTop(), before) << "showing neither restarts nor rewinds the text";
    ASSERT_TRUE(QTest::qWaitFor([&] { return text->TextTop() < before; }, 3000));
    const int shown = text->TextTop();
    pressHelp();
    EXPECT_EQ(text->TextTop(), shown);
    EXPECT_TRUE(text->Animate());
    ASSERT_TRUE(QTest::qWaitFor([&] { return text->TextTop() < shown; }, 3000));
}

} // namespace
} // namespace zevtest
