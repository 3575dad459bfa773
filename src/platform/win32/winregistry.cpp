#include "platform/win32/winregistry.h"

#include "platform/win32/winapi.h"

#include <vector>

namespace zev {

namespace {

HKEY rootHandle(RegRoot root)
{
    switch (root) {
    case RegRoot::ClassesRoot:
        return HKEY_CLASSES_ROOT;
    case RegRoot::CurrentUser:
        return HKEY_CURRENT_USER;
    case RegRoot::LocalMachine:
        return HKEY_LOCAL_MACHINE;
    case RegRoot::Users:
        return HKEY_USERS;
    case RegRoot::CurrentConfig:
        return HKEY_CURRENT_CONFIG;
    }
    return HKEY_LOCAL_MACHINE;
}

class WinRegistryKey : public RegistryKey
{
public:
    explicit WinRegistryKey(HKEY key) : m_key(key) {}
    ~WinRegistryKey() override { RegCloseKey(m_key); }
    WinRegistryKey(const WinRegistryKey &) = delete;
    WinRegistryKey &operator=(const WinRegistryKey &) = delete;

    QStringList subKeyNames() const override
    {
        QStringList names;
        DWORD count = 0;
        DWORD longest = 0;
        if (RegQueryInfoKeyA(m_key, nullptr, nullptr, nullptr, &count, &longest, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr)
            != ERROR_SUCCESS)
            return names;
        // Key names are at most 255 characters; the buffer grows if a key says otherwise.
        std::vector<char> name(std::max<DWORD>(longest, 255) + 1);
        for (DWORD i = 0;; ++i) {
            DWORD length = DWORD(name.size());
            const LONG rc = RegEnumKeyExA(m_key, i, name.data(), &length, nullptr, nullptr, nullptr, nullptr);
            if (rc == ERROR_MORE_DATA) {
                name.resize(name.size() * 2);
                --i;
                continue;
            }
            if (rc != ERROR_SUCCESS) // ERROR_NO_MORE_ITEMS at the end
                break;
            names.append(win32::fromAnsi(name.data(), qsizetype(length)));
        }
        return names;
    }

    std::optional<RegValueInfo> valueInfo(const QString &name) const override
    {
        const QByteArray valueName = win32::ansi(name);
        DWORD type = 0;
        DWORD size = 0;
        if (RegQueryValueExA(m_key, valueName.constData(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
            return std::nullopt;
        return RegValueInfo{RegType(type), qsizetype(size)};
    }

    bool readValue(const QString &name, QByteArray &data) const override
    {
        const QByteArray valueName = win32::ansi(name);
        // The value may change between the size query and the read: ask again while it grows.
        for (int attempt = 0; attempt < 4; ++attempt) {
            DWORD size = 0;
            if (RegQueryValueExA(m_key, valueName.constData(), nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS)
                return false;
            QByteArray buffer(qsizetype(size), Qt::Uninitialized);
            DWORD got = size;
            const LONG rc = RegQueryValueExA(m_key, valueName.constData(), nullptr, nullptr,
                                             reinterpret_cast<BYTE *>(buffer.data()), &got);
            if (rc == ERROR_MORE_DATA)
                continue;
            if (rc != ERROR_SUCCESS)
                return false;
            buffer.truncate(qsizetype(got));
            data = buffer;
            return true;
        }
        return false;
    }

private:
    HKEY m_key;
};

} // namespace

std::unique_ptr<RegistryKey> WinRegistry::openKey(RegRoot root, const QString &path)
{
    const std::optional<QStringList> names = splitKeyPath(path);
    if (!names)
        return nullptr;
    const QByteArray subKey = win32::ansi(names->join(u'\\'));
    HKEY key = nullptr;
    if (RegOpenKeyExA(rootHandle(root), subKey.constData(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return nullptr;
    return std::make_unique<WinRegistryKey>(key);
}

} // namespace zev
