#pragma once
// Scriptable stand-ins of every service, for tests of the routines and of the window. Each
// records what it was asked; FixturePlatform gathers one of each and lets tests reach them.

#include "platform/fixtureregistry.h"
#include "platform/platform.h"
#include "platform/spvoice.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QStringList>

#include <optional>

namespace zev {

class FixtureSpecialFolders : public SpecialFolders
{
public:
    std::optional<QString> folderPath(SpecialFolder folder) override;
    /// A folder with that path; folders never set have no file-system path.
    void setFolder(SpecialFolder folder, const QString &path) { m_paths[int(folder)] = path; }
    void removeFolder(SpecialFolder folder) { m_paths.remove(int(folder)); }
    /// Every folder asked for, in order.
    const QList<SpecialFolder> &requests() const { return m_requests; }
    /// From the request with this number on (counted from 0, over all folders), no folder has a
    /// file-system path; negative: never.
    int failFromRequest = -1;

private:
    QMap<int, QString> m_paths;
    QList<SpecialFolder> m_requests;
};

/// The host's listing of real (temporary) folders, recording the patterns asked for.
class FixtureFolderListing : public FolderListing
{
public:
    FixtureFolderListing();
    QStringList listFiles(const QString &pattern) override;
    const QStringList &patterns() const { return m_patterns; }

private:
    std::unique_ptr<FolderListing> m_host;
    QStringList m_patterns;
};

class FixtureFontEnumerator : public FontEnumerator
{
public:
    QStringList families() override;
    void setFamilies(QStringList families) { m_families = std::move(families); }
    int enumerations() const { return m_enumerations; }

private:
    QStringList m_families{QStringLiteral("Arial"), QStringLiteral("Courier New"), QStringLiteral("Times New Roman")};
    int m_enumerations = 0;
};

class FixtureNetBios : public NetBios
{
public:
    struct Adapter
    {
        quint8 lana = 0;
        Address address{};
        quint8 resetCode = 0;
        quint8 statusCode = 0;
    };
    quint8 enumerate(LanaEnum &adapters) override;
    quint8 reset(quint8 lana) override;
    quint8 adapterStatus(quint8 lana, Address &address) override;

    quint8 enumerateCode = 0;
    std::vector<Adapter> adapters{Adapter{0, {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}, 0, 0}};
    /// "enum", "reset N", "status N" in call order.
    QStringList calls;
};

class FixtureWinsock : public Winsock
{
public:
    int startup(quint16 version) override;
    int getHostName(char *buffer, int length) override;
    int lastError() override { return m_lastError; }
    std::optional<HostEntry> getHostByName(const QByteArray &name) override;
    void cleanup() override;

    int startupCode = 0;
    QByteArray hostName = "fixturehost";
    int hostNameError = 0; ///< non-zero: getHostName fails with this code
    /// Answers by name; a name not here does not resolve.
    QMap<QByteArray, HostEntry> hosts{{"fixturehost", HostEntry{4, {QByteArray("\x0A\x00\x00\x05", 4)}}}};
    /// "startup 257", "gethostname", "gethostbyname NAME", "cleanup" in call order.
    QStringList calls;

private:
    int m_lastError = 0;
};

class FixtureIdentity : public Identity
{
public:
    std::optional<QByteArray> userName() override { return user; }
    std::optional<QByteArray> computerName() override { return computer; }
    NetBios &netBios() override { return netbios; }
    Winsock &winsock() override { return sockets; }

    std::optional<QByteArray> user = QByteArray("fixtureuser");
    std::optional<QByteArray> computer = QByteArray("FIXTUREPC");
    FixtureNetBios netbios;
    FixtureWinsock sockets;
};

class FixtureKeyboard : public KeyboardState
{
public:
    bool toggled(LockKey key) override { return m_toggled[int(key)]; }
    bool held(LockKey key) override { return m_held[int(key)]; }
    void setToggled(LockKey key, bool on) { m_toggled[int(key)] = on; }
    void setHeld(LockKey key, bool down) { m_held[int(key)] = down; }

private:
    bool m_toggled[2] = {false, false};
    bool m_held[2] = {false, false};
};

class FixtureSound : public SoundOutput
{
public:
    int waveOutDeviceCount() override { return deviceCount; }
    bool playWave(const QByteArray &image) override;

    int deviceCount = 1;
    bool playResult = true;
    /// Every image handed to playWave, in order.
    QList<QByteArray> played;
};

/// Creates "SAPI.SpVoice" objects that record what they are asked and can be told to fail.
class FixtureSpeech : public Automation
{
public:
    struct Failure
    {
        quint32 code = OleCode::Fail;
        QString message; ///< empty: the "OLE error" text
    };

    std::unique_ptr<AutomationObject> createObject(const QString &progId) override;

    /// Creation fails with this.
    std::optional<Failure> createFailure;
    /// Setting a property (by lower-case name "rate" or "volume") or calling "speak" fails so.
    QMap<QString, Failure> callFailures;
    /// "create NAME", "put rate=-4", "put volume=100", "speak TEXT", "release" in call order.
    QStringList calls;
    /// The texts spoken, in order.
    QStringList spoken;
    /// Objects alive at this moment.
    int liveObjects = 0;
};

class FixtureEditor : public EditorLauncher
{
public:
    struct Launch
    {
        QString program;
        QStringList arguments;
    };
    void openInEditor(const QString &path) override;
    QString program = QStringLiteral("texteditor");
    QList<Launch> launches;
};

class FixtureBrowser : public WebBrowser
{
public:
    void openWebAddress(const QUrl &address) override;
    /// Every address asked for, as given.
    QList<QUrl> opened;
};

/// One fixture of each service. The listing reads real folders (hand it temporary ones).
class FixturePlatform : public Platform
{
public:
    FixturePlatform();

    FixtureRegistry &fixtureRegistry() { return *m_registry; }
    FixtureSpecialFolders &fixtureFolders() { return *m_folders; }
    FixtureFolderListing &fixtureListing() { return *m_listing; }
    FixtureFontEnumerator &fixtureFonts() { return *m_fonts; }
    FixtureIdentity &fixtureIdentity() { return *m_identity; }
    FixtureKeyboard &fixtureKeys() { return *m_keys; }
    FixtureSound &fixtureSound() { return *m_sound; }
    FixtureSpeech &fixtureSpeech() { return *m_speech; }
    FixtureEditor &fixtureEditor() { return *m_editor; }
    FixtureBrowser &fixtureBrowser() { return *m_browser; }

private:
    struct Raw;
    explicit FixturePlatform(Raw &&raw);
    static Parts makeParts(Raw &raw);

    FixtureRegistry *m_registry;
    FixtureSpecialFolders *m_folders;
    FixtureFolderListing *m_listing;
    FixtureFontEnumerator *m_fonts;
    FixtureIdentity *m_identity;
    FixtureKeyboard *m_keys;
    FixtureSound *m_sound;
    FixtureSpeech *m_speech;
    FixtureEditor *m_editor;
    FixtureBrowser *m_browser;
};

} // namespace zev
