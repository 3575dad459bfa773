#include "platform/fixtureplatform.h"

#include <cstring>

namespace zev {

std::optional<QString> FixtureSpecialFolders::folderPath(SpecialFolder folder)
{
    m_requests.append(folder);
    if (failFromRequest >= 0 && m_requests.size() > failFromRequest)
        return std::nullopt;
    const auto it = m_paths.constFind(int(folder));
    if (it == m_paths.cend())
        return std::nullopt;
    return *it;
}

FixtureFolderListing::FixtureFolderListing() : m_host(createHostFolderListing()) {}

QStringList FixtureFolderListing::listFiles(const QString &pattern)
{
    m_patterns.append(pattern);
    return m_host->listFiles(pattern);
}

QStringList FixtureFontEnumerator::families()
{
    ++m_enumerations;
    return m_families;
}

quint8 FixtureNetBios::enumerate(LanaEnum &out)
{
    calls.append(QStringLiteral("enum"));
    if (enumerateCode != 0)
        return enumerateCode;
    out = LanaEnum();
    for (const Adapter &a : adapters) {
        if (out.length == 254)
            break;
        out.lana[out.length++] = a.lana;
    }
    return 0;
}

quint8 FixtureNetBios::reset(quint8 lana)
{
    calls.append(QStringLiteral("reset %1").arg(lana));
    for (const Adapter &a : adapters) {
        if (a.lana == lana)
            return a.resetCode;
    }
    return 0x23; // no such adapter
}

quint8 FixtureNetBios::adapterStatus(quint8 lana, Address &address)
{
    calls.append(QStringLiteral("status %1").arg(lana));
    for (const Adapter &a : adapters) {
        if (a.lana == lana) {
            if (a.statusCode == 0)
                address = a.address;
            return a.statusCode;
        }
    }
    return 0x23;
}

int FixtureWinsock::startup(quint16 version)
{
    calls.append(QStringLiteral("startup %1").arg(version));
    return startupCode;
}

int FixtureWinsock::getHostName(char *buffer, int length)
{
    calls.append(QStringLiteral("gethostname"));
    if (hostNameError != 0) {
        m_lastError = hostNameError;
        return socketError;
    }
    if (hostName.size() + 1 > length) {
        m_lastError = 10014; // the buffer is too small
        return socketError;
    }
    std::memcpy(buffer, hostName.constData(), size_t(hostName.size()));
    buffer[hostName.size()] = '\0';
    return 0;
}

std::optional<Winsock::HostEntry> FixtureWinsock::getHostByName(const QByteArray &name)
{
    calls.append(QStringLiteral("gethostbyname ") + QString::fromLocal8Bit(name));
    const auto it = hosts.constFind(name);
    if (it == hosts.cend())
        return std::nullopt;
    return *it;
}

void FixtureWinsock::cleanup()
{
    calls.append(QStringLiteral("cleanup"));
}

bool FixtureSound::playWave(const QByteArray &image)
{
    played.append(image);
    return playResult;
}

namespace {

class FixtureVoice : public SpVoiceObject
{
public:
    explicit FixtureVoice(FixtureSpeech &owner) : m_owner(owner) { ++m_owner.liveObjects; }
    ~FixtureVoice() override
    {
        m_owner.calls.append(QStringLiteral("release"));
        --m_owner.liveObjects;
    }

protected:
    void propertySet(const QString &name, int value) override
    {
        m_owner.calls.append(QStringLiteral("put %1=%2").arg(name).arg(value));
        failIfScripted(name);
    }
    void speak(const QString &text) override
    {
        m_owner.calls.append(QStringLiteral("speak ") + text);
        failIfScripted(QStringLiteral("speak"));
        m_owner.spoken.append(text);
    }

private:
    void failIfScripted(const QString &name)
    {
        const auto it = m_owner.callFailures.constFind(name);
        if (it != m_owner.callFailures.cend())
            raiseOleError(it->code, it->message);
    }
    FixtureSpeech &m_owner;
};

} // namespace

std::unique_ptr<AutomationObject> FixtureSpeech::createObject(const QString &progId)
{
    calls.append(QStringLiteral("create ") + progId);
    if (createFailure)
        raiseOleError(createFailure->code, createFailure->message);
    if (progId.compare(speechClassName(), Qt::CaseInsensitive) != 0)
        raiseOleError(OleCode::InvalidClassString, QStringLiteral("Invalid class string"));
    return std::make_unique<FixtureVoice>(*this);
}

void FixtureEditor::openInEditor(const QString &path)
{
    launches.append(Launch{program, QStringList{path}});
}

void FixtureBrowser::openWebAddress(const QUrl &address)
{
    opened.append(address);
}

struct FixturePlatform::Raw
{
    FixtureRegistry *registry = nullptr;
    FixtureSpecialFolders *folders = nullptr;
    FixtureFolderListing *listing = nullptr;
    FixtureFontEnumerator *fonts = nullptr;
    FixtureIdentity *identity = nullptr;
    FixtureKeyboard *keys = nullptr;
    FixtureSound *sound = nullptr;
    FixtureSpeech *speech = nullptr;
    FixtureEditor *editor = nullptr;
    FixtureBrowser *browser = nullptr;
};

namespace {

template<typename T>
std::unique_ptr<T> make(T *&raw)
{
    auto owned = std::make_unique<T>();
    raw = owned.get();
    return owned;
}

} // namespace

Platform::Parts FixturePlatform::makeParts(Raw &raw)
{
    Parts parts;
    parts.registry = make(raw.registry);
    parts.folders = make(raw.folders);
    parts.listing = make(raw.listing);
    parts.fonts = std::make_unique<ScreenFonts>(make(raw.fonts));
    parts.identity = make(raw.identity);
    parts.keys = make(raw.keys);
    parts.sound = make(raw.sound);
    parts.speech = make(raw.speech);
    parts.editor = make(raw.editor);
    parts.browser = make(raw.browser);
    return parts;
}

FixturePlatform::FixturePlatform() : FixturePlatform(Raw{}) {}

FixturePlatform::FixturePlatform(Raw &&raw)
    : Platform(makeParts(raw)), m_registry(raw.registry), m_folders(raw.folders), m_listing(raw.listing),
      m_fonts(raw.fonts), m_identity(raw.identity), m_keys(raw.keys), m_sound(raw.sound), m_speech(raw.speech),
      m_editor(raw.editor), m_browser(raw.browser)
{
}

} // namespace zev
