// The status bar's lock and system panels, the caption clock and the speech button's state.
#include "windowfixture.h"

#include "core/statustext.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <cctype>

namespace zevtest {
namespace {

using zev::LockKey;

QString ntKey(const char *values)
{
    return QStringLiteral("[HKLM\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion]\n") + QString::fromUtf8(values);
}

/// A test name made of the letters and digits of `text`.
std::string nameOf(const std::string &text)
{
    std::string n;
    for (char c : text)
        if (std::isalnum(static_cast<unsigned char>(c)))
            n += c;
    return n.empty() ? std::string("Empty") : n;
}

class StatusTest : public WindowTest
{
protected:
    void TearDown() override
    {
        QLocale::setDefault(QLocale::system());
        WindowTest::TearDown();
    }

    void tick() { form->Timer2Timer(form->Timer2); }
    QString panel(int i) const { return form->stat->PanelText(i); }
    zev::FixtureKeyboard &keys() { return platform.fixtureKeys(); }
    void registry(const char *values) { platform.fixtureRegistry().load(ntKey(values)); }
};

TEST_F(StatusTest, BeforeTheFirstTickNothingIsShownAndTheClockRunsFromCreation)
{
    writeNormalFiles();
    form = std::make_unique<TestForm>(platform, path("zevrolan"));
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(panel(i), QString()) << i;
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Zevrolan"));
    EXPECT_TRUE(form->speaker->isEnabled());
    EXPECT_TRUE(form->Timer2->isActive());
    EXPECT_EQ(form->Timer2->interval(), 1000);

    // The first tick comes about a second after creation, before the window is ever shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->windowTitle() != QStringLiteral("Zevrolan"); }, 2500));
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Zevrolan ")));
    EXPECT_EQ(panel(1), QStringLiteral(" NumLock Off"));
    EXPECT_EQ(panel(2), QStringLiteral(" Caps Lock Off"));
    EXPECT_EQ(panel(3), QStringLiteral("  Version")); // the fixture has no NT key
}

struct LockCase
{
    bool numOn, numHeld, capsOn, capsHeld;
    const char *numPanel, *capsPanel;
};

class LockStates : public StatusTest, public ::testing::WithParamInterface<LockCase>
{
};

TEST_P(LockStates, OnOnlyWhenToggledAndNotHeldDown)
{
    startQuiet();
    const LockCase &c = GetParam();
    keys().setToggled(LockKey::NumLock, c.numOn);
    keys().setHeld(LockKey::NumLock, c.numHeld);
    keys().setToggled(LockKey::CapsLock, c.capsOn);
    keys().setHeld(LockKey::CapsLock, c.capsHeld);
    tick();
    EXPECT_EQ(panel(1).toStdString(), c.numPanel);
    EXPECT_EQ(panel(2).toStdString(), c.capsPanel);
}

INSTANTIATE_TEST_SUITE_P(Keys, LockStates,
                         ::testing::Values(LockCase{false, false, false, false, " NumLock Off", " Caps Lock Off"},
                                           LockCase{true, false, false, false, " NumLock On", " Caps Lock Off"},
                                           LockCase{false, false, true, false, " NumLock Off", " Caps Lock On"},
                                           LockCase{true, true, true, false, " NumLock Off", " Caps Lock On"},
                                           LockCase{true, false, true, true, " NumLock On", " Caps Lock Off"},
                                           LockCase{false, true, false, true, " NumLock Off", " Caps Lock Off"}),
                         [](const auto &info) {
                             const LockCase &c = info.param;
                             return std::string(c.numOn ? "NumOn" : "NumOff") + (c.numHeld ? "Held" : "") +
                                    (c.capsOn ? "CapsOn" : "CapsOff") + (c.capsHeld ? "Held" : "");
                         });

TEST_F(StatusTest, ALockReadsOnAgainOnceItsKeyIsReleased)
{
    startQuiet();
    keys().setToggled(LockKey::NumLock, true);
    keys().setHeld(LockKey::NumLock, true);
    tick();
    EXPECT_EQ(panel(1), QStringLiteral(" NumLock Off"));
    keys().setHeld(LockKey::NumLock, false);
    tick();
    EXPECT_EQ(panel(1), QStringLiteral(" NumLock On"));
}

struct SystemCase
{
    const char *registry; // the NT key's values; nullptr: no NT key at all
    const char *panel;
    bool speech;
};

class SystemPanel : public StatusTest, public ::testing::WithParamInterface<SystemCase>
{
};

TEST_P(SystemPanel, ProductAndVersionAndTheSpeechButton)
{
    startQuiet();
    const SystemCase &c = GetParam();
    if (c.registry)
        registry(c.registry);
    form->speaker->setEnabled(!c.speech);
    tick();
    EXPECT_EQ(panel(3).toStdString(), c.panel);
    EXPECT_EQ(form->speaker->isEnabled(), c.speech);
    EXPECT_TRUE(boxTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Systems, SystemPanel,
    ::testing::Values(
        SystemCase{"\"ProductName\"=sz:Windows 7 Professional\n\"CurrentVersion\"=sz:6.1\n",
                   "Windows 7 Professional 6.1 Version", false},
        SystemCase{"\"ProductName\"=sz:Windows Vista Business\n\"CurrentVersion\"=sz:6.0\n",
                   "Windows Vista Business 6.0 Version", false},
        SystemCase{"\"ProductName\"=sz:windows 7 Professional\n\"CurrentVersion\"=sz:6.1\n",
                   "windows 7 Professional 6.1 Version", true},
        SystemCase{"\"ProductName\"=sz:Windows 10 Pro\n\"CurrentVersion\"=sz:6.3\n", "Windows 10 Pro 6.3 Version",
                   true},
        SystemCase{"\"ProductName\"=sz:\n\"CurrentVersion\"=sz:6.1\n", " 6.1 Version", true},
        // A name shorter than nine characters is compared with the blank and version after it.
        SystemCase{"\"ProductName\"=sz:Windows\n\"CurrentVersion\"=sz:7\n", "Windows 7 Version", false},
        SystemCase{"\"ProductName\"=sz:Windows\n\"CurrentVersion\"=sz:Vista\n", "Windows Vista Version", false},
        SystemCase{"\"ProductName\"=sz:Win7\n\"CurrentVersion\"=sz:6.1\n", "Win7 6.1 Version", true},
        // A version stored as a 32-bit number is shown in signed decimal.
        SystemCase{"\"ProductName\"=sz:Windows XP\n\"CurrentVersion\"=dword:5\n", "Windows XP 5 Version", true},
        SystemCase{"\"ProductName\"=sz:Windows XP\n\"CurrentVersion\"=dword:0xFFFFFFFE\n", "Windows XP -2 Version",
                   true},
        SystemCase{"\"ProductName\"=expand:%SystemRoot%\n\"CurrentVersion\"=sz:6.1\n", "%SystemRoot% 6.1 Version",
                   true},
        // Missing values or no NT key: two blanks and "Version", no report.
        SystemCase{"\"Other\"=sz:x\n", "  Version", true}, SystemCase{nullptr, "  Version", true}),
    [](const auto &info) { return std::to_string(info.index) + "_" + nameOf(info.param.panel); });

struct FailureCase
{
    const char *registry; // replaces the good values of the NT key
    const char *box;
};

class FailingTick : public StatusTest, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(FailingTick, EndsAfterTheLockPanelsAndIsShownOneBoxAtATime)
{
    startQuiet();
    registry("\"ProductName\"=sz:Windows 7 Professional\n\"CurrentVersion\"=sz:6.1\n");
    tick();
    ASSERT_FALSE(form->speaker->isEnabled());
    form->setWindowTitle(QStringLiteral("caption before"));
    registry(GetParam().registry);
    keys().setToggled(LockKey::NumLock, true);

    // The real timer, fast: ticks go on inside the open box and keep failing there.
    bool tickedWhileOpen = false;
    dialogs.whileOpen = [&](const ShownBox &) {
        if (dialogs.shown.size() > 1)
            return;
        EXPECT_EQ(panel(1), QStringLiteral(" NumLock On"));
        keys().setToggled(LockKey::CapsLock, true);
        tickedWhileOpen = QTest::qWaitFor([&] { return panel(2) == QStringLiteral(" Caps Lock On"); }, 2000);
        QTest::qWait(50); // a few more failing ticks
        EXPECT_EQ(dialogs.shown.size(), 1u);
    };
    form->Timer2->setInterval(10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.shown.size() >= 2; }, 3000));
    form->Timer2->setInterval(kDay);

    EXPECT_TRUE(tickedWhileOpen) << "ticks go on while the box is open";
    EXPECT_EQ(panel(2), QStringLiteral(" Caps Lock On"));
    EXPECT_EQ(panel(3), QStringLiteral("Windows 7 Professional 6.1 Version"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("caption before"));
    EXPECT_FALSE(form->speaker->isEnabled());
    // After the first box was closed, the next failing tick showed the second.
    for (const ShownBox &b : dialogs.shown) {
        EXPECT_EQ(b.text.toStdString(), GetParam().box);
        EXPECT_EQ(b.caption, QStringLiteral("Zevrolan"));
        EXPECT_EQ(b.icon, zev::MsgIcon::Error);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, FailingTick,
                         ::testing::Values(FailureCase{"\"ProductName\"=binary:01 02\n", "Unsupported registry type."},
                                           FailureCase{"\"CurrentVersion\"=qword:6\n", "Unsupported registry type."},
                                           FailureCase{"\"CurrentVersion\"=multi:6|1\n", "Unsupported registry type."},
                                           FailureCase{"\"ProductName\"!=sz:Windows 7\n",
                                                       "Failed to get data for 'ProductName'"}),
                         [](const auto &info) { return std::to_string(info.index) + "_" + nameOf(info.param.registry); });

struct CaptionCase
{
    const char *locale;
    const char *pattern;
};

class CaptionClock : public StatusTest, public ::testing::WithParamInterface<CaptionCase>
{
};

TEST_P(CaptionClock, ShowsTheDateAndTimeInTheUsersLocale)
{
    startQuiet();
    const QLocale locale(QString::fromLatin1(GetParam().locale));
    QLocale::setDefault(locale);
    const QDateTime before = QDateTime::currentDateTime();
    tick();
    const QDateTime after = QDateTime::currentDateTime();
    const QString caption = form->windowTitle();
    EXPECT_TRUE(caption == zev::captionClockText(locale, before) || caption == zev::captionClockText(locale, after))
        << caption.toStdString();
    EXPECT_TRUE(QRegularExpression(QString::fromUtf8(GetParam().pattern)).match(caption).hasMatch())
        << caption.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Locales, CaptionClock,
                         ::testing::Values(
                             // day.month.year with 24 hours
                             CaptionCase{"ru_RU", "^Zevrolan \\d\\d\\.\\d\\d\\.\\d{4}  \\d\\d:\\d\\d:\\d\\d$"},
                             // 12 hours with the designator
                             CaptionCase{"en_US", "^Zevrolan \\d{1,2}/\\d{1,2}/\\d\\d  \\d{1,2}:\\d\\d:\\d\\d (AM|PM)$"}),
                         [](const auto &info) { return nameOf(info.param.locale); });

} // namespace
} // namespace zevtest
