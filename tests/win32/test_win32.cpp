// The Windows back end against the real services, as wine provides them. The registry keys read
// here are seeded by seed-registry.sh before these tests run.
#include "platform/folderlisting.h"
#include "platform/fonts.h"
#include "platform/identity.h"
#include "platform/keystate.h"
#include "platform/platform.h"
#include "platform/registryaccess.h"
#include "platform/specialfolders.h"
#include "platform/win32/winapi.h"
#include "platform/win32/winbrowser.h"
#include "platform/win32/wineditor.h"
#include "platform/win32/winfolders.h"
#include "platform/win32/winfonts.h"
#include "platform/win32/winidentity.h"
#include "platform/win32/winkeystate.h"
#include "platform/win32/winregistry.h"
#include "platform/win32/winsound.h"
#include "platform/win32/winspeech.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <winsock2.h>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

using namespace zev;
using zevtest::errorOf;

const QString uninstallKey = QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall");
const QString testKey = QStringLiteral("\\Software\\Zevrolan\\Test");

// ---- registry -------------------------------------------------------------------------------

TEST(WinRegistry, UninstallEntriesGiveTextNumberAndMissingDisplayNames)
{
    WinRegistry registry;
    RegistryAccess access(registry);
    ASSERT_TRUE(access.openKeyReadOnly(uninstallKey));
    QStringList names;
    access.getKeyNames(names);
    for (const char *name : {"ZevText", "ZevNumber", "ZevNoName"})
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;

    ASSERT_TRUE(access.openKeyReadOnly(uninstallKey + QStringLiteral("\\ZevText")));
    EXPECT_EQ(access.readString(QStringLiteral("DisplayName")), QStringLiteral("Zevrolan Caf\u00e9 Edition"));
    ASSERT_TRUE(access.openKeyReadOnly(uninstallKey + QStringLiteral("\\ZevNumber")));
    EXPECT_EQ(errorOf([&] { access.readString(QStringLiteral("DisplayName")); }),
              QStringLiteral("Invalid data type for 'DisplayName'"));
    ASSERT_TRUE(access.openKeyReadOnly(uninstallKey + QStringLiteral("\\ZevNoName")));
    EXPECT_FALSE(access.valueExists(QStringLiteral("DisplayName")));
    EXPECT_EQ(access.readString(QStringLiteral("DisplayName")), QString());
    // Value names ignore case, as the registry's do.
    EXPECT_EQ(access.readString(QStringLiteral("PUBLISHER")), QStringLiteral("Nobody"));
}

TEST(WinRegistry, VersionValuesOfTheNtCurrentVersionKey)
{
    WinRegistry registry;
    QString text = QStringLiteral("stale");
    ReadWindowsVersionValue(registry, QStringLiteral("ProductName"), text);
    EXPECT_EQ(text, QStringLiteral("Windows 7 Professional"));
    ReadWindowsVersionValue(registry, QStringLiteral("CurrentVersion"), text);
    EXPECT_EQ(text, QStringLiteral("6.1"));
    ReadWindowsVersionValue(registry, QStringLiteral("NoSuchValue"), text);
    EXPECT_EQ(text, QString());
}

TEST(WinRegistry, ValueTypesSizesAndSubKeyOrder)
{
    WinRegistry registry;
    std::unique_ptr<RegistryKey> key = registry.openKey(RegRoot::CurrentUser, testKey);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->subKeyNames(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));

    struct Case
    {
        const char *name;
        RegType type;
        QByteArray data;
    };
    const Case cases[] = {
        {"Text", RegType::Sz, QByteArray("abc\0", 4)},
        {"Expand", RegType::ExpandSz, QByteArray("%TEMP%\\x\0", 9)},
        {"Number", RegType::Dword, QByteArray("\xFF\xFF\xFF\xFF", 4)},
        {"Binary", RegType::Binary, QByteArray("\x01\x02\x03", 3)},
        {"Empty", RegType::Sz, QByteArray("\0", 1)},
    };
    for (const Case &c : cases) {
        const std::optional<RegValueInfo> info = key->valueInfo(QLatin1String(c.name));
        ASSERT_TRUE(info) << c.name;
        EXPECT_EQ(info->type, c.type) << c.name;
        EXPECT_EQ(info->size, c.data.size()) << c.name;
        QByteArray data;
        ASSERT_TRUE(key->readValue(QLatin1String(c.name), data)) << c.name;
        EXPECT_EQ(data, c.data) << c.name;
    }
    QByteArray none;
    EXPECT_FALSE(key->valueInfo(QStringLiteral("Missing")));
    EXPECT_FALSE(key->readValue(QStringLiteral("Missing"), none));

    QString text;
    ReadRegistryValueAsText(registry, RegRoot::CurrentUser, testKey, QStringLiteral("Number"), text);
    EXPECT_EQ(text, QStringLiteral("-1"));
    ReadRegistryValueAsText(registry, RegRoot::CurrentUser, testKey, QStringLiteral("Expand"), text);
    EXPECT_EQ(text, QStringLiteral("%TEMP%\\x")); // not expanded
    EXPECT_EQ(errorOf([&] {
                  ReadRegistryValueAsText(registry, RegRoot::CurrentUser, testKey, QStringLiteral("Binary"), text);
              }),
              QStringLiteral("Unsupported registry type"));
}

TEST(WinRegistry, MissingAndMalformedKeysDoNotOpen)
{
    WinRegistry registry;
    EXPECT_FALSE(registry.openKey(RegRoot::LocalMachine, QStringLiteral("\\Software\\Zevrolan\\NoSuchKey")));
    EXPECT_FALSE(registry.openKey(RegRoot::CurrentUser, QStringLiteral("Software\\\\Zevrolan")));
    // A relative path from the open key, and the root itself.
    RegistryAccess access(registry, RegRoot::CurrentUser);
    ASSERT_TRUE(access.openKeyReadOnly(testKey));
    EXPECT_TRUE(access.openKeyReadOnly(QStringLiteral("Alpha")));
    EXPECT_EQ(access.currentPath(), QStringLiteral("Software\\Zevrolan\\Test\\Alpha"));
    EXPECT_TRUE(registry.openKey(RegRoot::CurrentUser, QString()));
}

// ---- special folders ------------------------------------------------------------------------

TEST(WinSpecialFolders, EveryReaderGivesAWindowsPath)
{
    WinSpecialFolders folders;
    using Reader = void (*)(SpecialFolders &, QString &);
    const Reader readers[] = {GetDesktopFolder, GetDocumentsFolder, GetFontsFolder, GetFavoritesFolder,
                              GetStartupFolder};
    QStringList paths;
    for (Reader read : readers) {
        QString path;
        read(folders, path);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z]:\\\\[^/]+[^\\\\]$")).match(path).hasMatch()) << path.toStdString();
        EXPECT_LT(path.size(), MAX_PATH);
        EXPECT_EQ(GetFileAttributesA(win32::ansi(path).constData()) & FILE_ATTRIBUTE_DIRECTORY,
                  DWORD(FILE_ATTRIBUTE_DIRECTORY))
            << path.toStdString();
        paths.append(path);
    }
    char windows[MAX_PATH] = {};
    ASSERT_GT(GetWindowsDirectoryA(windows, MAX_PATH), 0u);
    EXPECT_EQ(paths[2].toLower(), (win32::fromAnsi(windows) + QStringLiteral("\\Fonts")).toLower());
    EXPECT_TRUE(paths[4].endsWith(QStringLiteral("\\Startup"), Qt::CaseInsensitive)) << paths[4].toStdString();
}

TEST(WinSpecialFolders, AFolderWithoutAFileSystemPathFails)
{
    WinSpecialFolders folders;
    // CSIDL_DRIVES (My Computer) has an item list but no path; 0x7E is no folder at all.
    EXPECT_FALSE(folders.folderPath(SpecialFolder(0x11)));
    EXPECT_FALSE(folders.folderPath(SpecialFolder(0x7E)));
}

// ---- folder listing -------------------------------------------------------------------------

void makeFile(const QString &path, DWORD attributes)
{
    HANDLE file = CreateFileA(win32::ansi(path).constData(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path.toStdString();
    DWORD written = 0;
    WriteFile(file, "x", 1, &written, nullptr);
    CloseHandle(file);
    if (attributes) {
        ASSERT_TRUE(SetFileAttributesA(win32::ansi(path).constData(), attributes)) << path.toStdString();
        ASSERT_EQ(GetFileAttributesA(win32::ansi(path).constData()) & attributes, attributes) << path.toStdString();
    }
}

class WinListing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        folder = QDir::toNativeSeparators(dir.path());
        makeFile(folder + QStringLiteral("\\Notes.txt"), 0);
        makeFile(folder + QStringLiteral("\\README"), 0);
        makeFile(folder + QStringLiteral("\\my.report.doc"), FILE_ATTRIBUTE_READONLY);
        makeFile(folder + QStringLiteral("\\Archive.txt"), FILE_ATTRIBUTE_ARCHIVE);
        makeFile(folder + QStringLiteral("\\desktop.ini"), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
        makeFile(folder + QStringLiteral("\\Hidden.txt"), FILE_ATTRIBUTE_HIDDEN);
        makeFile(folder + QStringLiteral("\\System.txt"), FILE_ATTRIBUTE_SYSTEM);
        ASSERT_TRUE(CreateDirectoryA(win32::ansi(folder + QStringLiteral("\\Photos.d")).constData(), nullptr));
    }
    void TearDown() override
    {
        // Read-only, hidden and system files are removed by the temporary folder only once plain.
        for (const char *name : {"my.report.doc", "desktop.ini", "Hidden.txt", "System.txt"})
            SetFileAttributesA(win32::ansi(folder + u'\\' + QLatin1String(name)).constData(), FILE_ATTRIBUTE_NORMAL);
    }

    QTemporaryDir dir;
    QString folder;
    std::unique_ptr<FolderListing> listing = createHostFolderListing();
};

TEST_F(WinListing, OrdinaryFilesOnlyInTheSystemsOrder)
{
    const QStringList names = listing->listFiles(folder + QStringLiteral("\\*.*"));
    QStringList sorted = names;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(sorted, (QStringList{QStringLiteral("Archive.txt"), QStringLiteral("my.report.doc"),
                                   QStringLiteral("Notes.txt"), QStringLiteral("README")}));
    // The system's order is the order of its own search of the folder.
    QStringList system;
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA(win32::ansi(folder + QStringLiteral("\\*")).constData(), &found);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    do {
        const QString name = win32::fromAnsi(found.cFileName);
        if (names.contains(name))
            system.append(name);
    } while (FindNextFileA(find, &found));
    FindClose(find);
    EXPECT_EQ(names, system);
}

TEST_F(WinListing, PatternsAreMatchedByTheSystem)
{
    struct Case
    {
        const char *pattern;
        QStringList expected; // sorted
    };
    const Case cases[] = {
        {"\\*.txt", {QStringLiteral("Archive.txt"), QStringLiteral("Notes.txt")}},
        {"\\n*", {QStringLiteral("Notes.txt")}},
        {"\\README", {QStringLiteral("README")}},
        {"\\Photos.d", {}}, // a folder is no file
        {"\\*.none", {}},
        {"\\", {}},
    };
    for (const Case &c : cases) {
        QStringList names = listing->listFiles(folder + QLatin1String(c.pattern));
        names.sort(Qt::CaseInsensitive);
        EXPECT_EQ(names, c.expected) << c.pattern;
    }
    EXPECT_EQ(listing->listFiles(folder + QStringLiteral("\\NoSuchFolder\\*.*")), QStringList());
}

// ---- fonts ----------------------------------------------------------------------------------

class CountingFonts : public FontEnumerator
{
public:
    QStringList families() override
    {
        ++calls;
        return inner.families();
    }
    bool takeChanged() override { return inner.takeChanged(); }
    WinFontEnumerator inner;
    int calls = 0;
};

TEST(WinFonts, FamiliesOfEveryCharacterSetAndTheListBuiltOnce)
{
    auto counting = std::make_unique<CountingFonts>();
    CountingFonts &fonts = *counting;
    const QStringList families = fonts.inner.families();
    ASSERT_FALSE(families.isEmpty());
    for (const QString &family : families)
        EXPECT_FALSE(family.isEmpty());
    // Debian's Liberation fonts, which wine finds, come once for each character set they cover;
    // the screen's list names them once.
    const QString liberation = QStringLiteral("Liberation Sans");
    EXPECT_GT(families.count(liberation), 1);

    ScreenFonts screen(std::move(counting));
    const QStringList list = screen.Fonts();
    EXPECT_TRUE(list.contains(QStringLiteral("Default")));
    EXPECT_EQ(list.count(liberation), 1);
    screen.Fonts();
    EXPECT_EQ(fonts.calls, 1);
}

TEST(WinFonts, AFontChangeAnnouncementRebuildsTheList)
{
    auto counting = std::make_unique<CountingFonts>();
    CountingFonts &fonts = *counting;
    ScreenFonts screen(std::move(counting));
    screen.Fonts();
    ASSERT_EQ(fonts.calls, 1);
    // The message as the program's message loop receives it.
    ASSERT_TRUE(PostThreadMessageA(GetCurrentThreadId(), WM_FONTCHANGE, 0, 0));
    QCoreApplication::processEvents();
    screen.Fonts();
    EXPECT_EQ(fonts.calls, 2);
    screen.Fonts();
    EXPECT_EQ(fonts.calls, 2);
}

// ---- identity -------------------------------------------------------------------------------

TEST(WinIdentity, UserAndComputerNames)
{
    WinIdentity identity;
    QString user;
    GetCurrentUserName(identity, user);
    char expected[256] = {};
    DWORD size = sizeof expected;
    ASSERT_TRUE(GetUserNameA(expected, &size));
    EXPECT_EQ(user, win32::fromAnsi(expected));
    EXPECT_NE(user, QStringLiteral("Unknown"));

    QString computer;
    GetLocalComputerName(identity, computer);
    EXPECT_FALSE(computer.isEmpty());
    EXPECT_FALSE(computer.contains(QChar(0)));
    EXPECT_EQ(computer, qEnvironmentVariable("COMPUTERNAME", computer));
}

TEST(WinIdentity, AdapterAddressThroughNetBios)
{
    // Wine serves NetBIOS where the computer has a network adapter: the address is that of the
    // first adapter that answers its status, and a command on an adapter that is not there
    // fails. Where none is listed, the address is empty.
    WinIdentity identity;
    NetBios::LanaEnum adapters;
    ASSERT_TRUE(NetbiosSucceeded(identity.netBios().enumerate(adapters)));
    NetBios::Address address{};
    EXPECT_FALSE(NetbiosSucceeded(identity.netBios().reset(250)));
    EXPECT_FALSE(NetbiosSucceeded(identity.netBios().adapterStatus(250, address)));
    QString mac = QStringLiteral("stale");
    GetMacAddress(identity, mac);
    if (adapters.length == 0) {
        EXPECT_EQ(mac, QString());
        return;
    }
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{2}(-[0-9A-F]{2}){5}$")).match(mac).hasMatch())
        << mac.toStdString();
    ASSERT_TRUE(NetbiosSucceeded(identity.netBios().reset(adapters.lana[0])));
    ASSERT_TRUE(NetbiosSucceeded(identity.netBios().adapterStatus(adapters.lana[0], address)));
    EXPECT_EQ(mac, QString::asprintf("%.2X-%.2X-%.2X-%.2X-%.2X-%.2X", address[0], address[1], address[2], address[3],
                                     address[4], address[5]));
}

TEST(WinIdentity, IpAddressThroughWinsock)
{
    WinIdentity identity;
    QString ip, error;
    ASSERT_TRUE(GetLocalIpAddress(identity, ip, error)) << error.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,3}(\\.\\d{1,3}){3}$")).match(ip).hasMatch()) << ip.toStdString();
    EXPECT_EQ(error, QString());
}

TEST(WinIdentity, WinsockFailures)
{
    WinWinsock winsock;
    // Version 0.0 is no version Winsock serves.
    EXPECT_NE(winsock.startup(0x0000), 0);
    ASSERT_EQ(winsock.startup(0x0101), 0);
    char small[2] = {};
    EXPECT_EQ(winsock.getHostName(small, int(sizeof small)), Winsock::socketError);
    EXPECT_EQ(winsock.lastError(), WSAEFAULT);
    EXPECT_FALSE(winsock.getHostByName(QByteArrayLiteral("no-such-host.invalid")));
    winsock.cleanup();
}

// ---- key state ------------------------------------------------------------------------------

TEST(WinKeyState, LockKeysFollowTheThreadsKeyState)
{
    BYTE saved[256];
    ASSERT_TRUE(GetKeyboardState(saved));
    struct Case
    {
        BYTE num, caps;
        bool numOn, capsOn;
    };
    // Bit 0: toggled on; the high bit: held down, which makes the state more than just "on".
    const Case cases[] = {{0x00, 0x00, false, false}, {0x01, 0x00, true, false}, {0x00, 0x01, false, true},
                          {0x81, 0x01, false, true}, {0x80, 0x81, false, false}};
    WinKeyState keys;
    for (const Case &c : cases) {
        BYTE state[256];
        std::copy(std::begin(saved), std::end(saved), state);
        state[VK_NUMLOCK] = c.num;
        state[VK_CAPITAL] = c.caps;
        ASSERT_TRUE(SetKeyboardState(state));
        EXPECT_EQ(lockKeyOn(keys, VirtualKeyNumLock), c.numOn) << int(c.num);
        EXPECT_EQ(lockKeyOn(keys, VirtualKeyCapital), c.capsOn) << int(c.caps);
        EXPECT_EQ(keys.held(LockKey::NumLock), (c.num & 0x80) != 0);
        EXPECT_EQ(zev::GetKeyState(keys, VirtualKeyNumLock), ::GetKeyState(VK_NUMLOCK));
    }
    SetKeyboardState(saved);
}

// ---- sound ----------------------------------------------------------------------------------

TEST(WinSound, ImagesThatCannotPlayAreRefused)
{
    WinSoundOutput sound;
    EXPECT_GE(sound.waveOutDeviceCount(), 0);
    EXPECT_FALSE(sound.playWave(QByteArray()));
    // The gate plays nothing and reports nothing without a device; with one, the call returns
    // at once either way.
    playSoundAsync(sound, QByteArrayLiteral("RIFF"));
}

// ---- automation and speech ------------------------------------------------------------------

TEST(WinAutomation, AnUnknownClassFailsWithTheSystemsMessage)
{
    WinAutomation automation;
    const QString message = errorOf([&] { automation.createObject(QStringLiteral("Zevrolan.NoSuchClass")); });
    const QString system = WinAutomation::systemMessage(0x800401F3); // CO_E_CLASSSTRING
    EXPECT_EQ(message, system.isEmpty() ? QStringLiteral("OLE error 800401F3") : system);
    EXPECT_FALSE(message.isEmpty());
}

TEST(WinAutomation, TheSpeechObjectIsCreatedOrItsFailureReported)
{
    // Wine registers "SAPI.SpVoice" but may not implement its properties or speaking: every
    // step either works or fails with a message, never silently.
    WinAutomation automation;
    std::unique_ptr<AutomationObject> voice;
    QString failure;
    try {
        voice = automation.createObject(speechClassName());
        voice->setProperty(QStringLiteral("rate"), 0);
        voice->setProperty(QStringLiteral("volume"), 100);
        voice->invoke(QStringLiteral("Speak"), {QString(), 0});
    } catch (const zev::Error &e) {
        failure = e.message();
        EXPECT_FALSE(failure.isEmpty());
    }
    if (voice)
        EXPECT_FALSE(errorOf([&] { voice->invoke(QStringLiteral("NoSuchMethod"), {}); }).isEmpty());
}

TEST(WinAutomation, LateBoundCallsOnARealObject)
{
    // Wine's scripting dictionary: a property put and get, methods taking a text and a number,
    // and the failures of an unknown name and of the object's own exception.
    WinAutomation automation;
    std::unique_ptr<AutomationObject> dictionary = automation.createObject(QStringLiteral("Scripting.Dictionary"));
    ASSERT_TRUE(dictionary);
    dictionary->setProperty(QStringLiteral("CompareMode"), 1);
    EXPECT_EQ(dictionary->getProperty(QStringLiteral("CompareMode")).toInt(), 1);
    dictionary->invoke(QStringLiteral("Add"), {QStringLiteral("K\u00e9y"), 42});
    EXPECT_EQ(dictionary->getProperty(QStringLiteral("Count")).toInt(), 1);
    EXPECT_TRUE(dictionary->invoke(QStringLiteral("Exists"), {QStringLiteral("K\u00e9y")}).toBool());
    EXPECT_FALSE(dictionary->invoke(QStringLiteral("Exists"), {QStringLiteral("Other")}).toBool());
    EXPECT_FALSE(errorOf([&] { dictionary->invoke(QStringLiteral("NoSuchMethod"), {}); }).isEmpty());
    EXPECT_FALSE(errorOf([&] { dictionary->invoke(QStringLiteral("Add"), {QStringLiteral("K\u00e9y"), 1}); }).isEmpty());
}

// ---- editor ---------------------------------------------------------------------------------

TEST(WinEditor, NotepadGetsThePathAsItsParameterText)
{
    std::vector<WinEditorLauncher::Call> calls;
    WinEditorLauncher launcher([&](const WinEditorLauncher::Call &call) { calls.push_back(call); });
    launcher.openInEditor(QStringLiteral("C:\\Data\\My Notes.txt"));
    launcher.openInEditor(QStringLiteral("C:\\Daten\\\u00dcbersicht"));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].file, QByteArrayLiteral("c:\\windows\\notepad.exe"));
    EXPECT_EQ(calls[0].parameters, QByteArrayLiteral("C:\\Data\\My Notes.txt")); // no quotes added
    EXPECT_EQ(calls[0].show, SW_SHOWNORMAL);
    // The ANSI entry point takes the path in the system's code page.
    EXPECT_EQ(calls[1].parameters, QByteArray("C:\\Daten\\") + win32::ansi(QStringLiteral("\u00dc")) + "bersicht");
}

TEST(WinBrowser, WebAddressesOpenThroughTheShellAndNothingElseDoes)
{
    std::vector<WinWebBrowser::Call> calls;
    WinWebBrowser browser([&](const WinWebBrowser::Call &call) { calls.push_back(call); });
    browser.openWebAddress(QUrl(QStringLiteral("https://www.zevrolan.example/")));
    browser.openWebAddress(QUrl(QStringLiteral("www.example.org/a b"), QUrl::TolerantMode));
    browser.openWebAddress(QUrl(QStringLiteral("file:///c:/windows/notepad.exe")));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].operation, QByteArrayLiteral("open"));
    EXPECT_EQ(calls[0].file, QByteArrayLiteral("https://www.zevrolan.example/"));
    EXPECT_EQ(calls[0].show, SW_SHOWNORMAL);
    EXPECT_EQ(calls[1].file, QByteArrayLiteral("http://www.example.org/a%20b"));
}

// ---- the host platform ----------------------------------------------------------------------

TEST(WinPlatform, TheHostPlatformHasEveryService)
{
    const std::unique_ptr<Platform> platform = createHostPlatform();
    ASSERT_TRUE(platform);
    EXPECT_TRUE(platform->registry().openKey(RegRoot::LocalMachine, uninstallKey));
    EXPECT_TRUE(platform->fonts().Fonts().contains(QStringLiteral("Default")));
    QString desktop;
    GetDesktopFolder(platform->folders(), desktop);
    EXPECT_FALSE(desktop.isEmpty());
}

} // namespace
