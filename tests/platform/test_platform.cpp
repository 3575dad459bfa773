// The platform object: the host's services wired together, and the fixtures reachable by tests.
#include "platform/fixtureplatform.h"
#include "platform/platform.h"

#include "platformtestutil.h"

using namespace zev;
using namespace Qt::StringLiterals;

TEST(Platform, HostServicesAreAllPresent)
{
    std::unique_ptr<Platform> host = createHostPlatform();
    ASSERT_TRUE(host);
    EXPECT_GE(host->sound().waveOutDeviceCount(), 0);
    EXPECT_TRUE(host->fonts().Fonts().contains(u"Default"_s));
    QString user;
    GetCurrentUserName(host->identity(), user);
    EXPECT_FALSE(user.isEmpty());
    EXPECT_EQ(host->listing().listFiles(u"/nonexistent-folder-of-the-tests/*.*"_s), QStringList());
    EXPECT_TRUE(host->registry().openKey(RegRoot::LocalMachine, u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall"_s));
}

TEST(Platform, FixturePlatformHandsOutItsFixtures)
{
    FixturePlatform platform;
    platform.fixtureFolders().setFolder(SpecialFolder::Personal, u"/docs"_s);
    QString path;
    GetDocumentsFolder(platform.folders(), path);
    EXPECT_EQ(path, u"/docs"_s);
    platform.fixtureKeys().setToggled(LockKey::CapsLock, true);
    EXPECT_TRUE(lockKeyOn(platform.keys(), VirtualKeyCapital));
    playSoundAsync(platform.sound(), "RIFF");
    EXPECT_EQ(platform.fixtureSound().played.size(), 1);
    platform.editor().openInEditor(u"/x y"_s);
    EXPECT_EQ(platform.fixtureEditor().launches.size(), 1);
    platform.fixtureFonts().setFamilies({u"Zed"_s});
    EXPECT_EQ(platform.fonts().Fonts(), (QStringList{u"Default"_s, u"Zed"_s}));
    platform.speech().createObject(speechClassName());
    EXPECT_EQ(platform.fixtureSpeech().calls, (QStringList{u"create SAPI.SpVoice"_s, u"release"_s}));
    platform.fixtureRegistry().load(u"[HKLM\\K]\n\"V\"=sz:v\n"_s);
    QString text;
    ReadRegistryValueAsText(platform.registry(), RegRoot::LocalMachine, u"K"_s, u"V"_s, text);
    EXPECT_EQ(text, u"v"_s);
}
