/*
 * Reads registry values by path and turns them into text or numbers. Opening a key joins the given
 * path to the open key's path and asks the registry for the whole path from the root. The readers
 * then work on the open key, or on the root key when none is open. They check a value's type
 * before fetching its data, so a wrong type and a failed read give different errors.
 */
#include "platform/registryaccess.h"

#include "core/error.h"


namespace zev {

namespace {

[[noreturn]] void invalidType(const QString &name)
{
    throw Error(QStringLiteral("Invalid data type for '%1'").arg(name));
}

[[noreturn]] void failedData(const QString &name)
{
    throw Error(QStringLiteral("Failed to get data for '%1'").arg(name));
}

QString joinPath(const QString &base, const QStringList &names)
{
    QString joined = base;
    for (const QString &name : names) {
        if (!joined.isEmpty())
            joined += u'\\';
        joined += name;
    }
    return joined;
}

} // namespace

RegistryAccess::RegistryAccess(Registry &registry, RegRoot root) : m_registry(registry), m_root(root) {}

void RegistryAccess::setRootKey(RegRoot root)
{
    closeKey();
    // The cached root key belongs to the old root; if kept, current() would go on serving it after
    // the change.
    m_rootKey.reset();
    m_root = root;
}

bool RegistryAccess::openKeyReadOnly(const QString &path)
{
    const bool fromRoot = path.startsWith(u'\\') || !m_key;
    const std::optional<QStringList> names = splitKeyPath(path);
    if (!names)
        return false;
    // With "Software\A" open, "B" gives "Software\A\B" and "\B" gives "B"; an empty path opens the
    // same key again.
    const QString full = joinPath(fromRoot ? QString() : m_path, *names);
    std::unique_ptr<RegistryKey> key = m_registry.openKey(m_root, full);
    if (!key)
        return false;
    // Both members change only after the open has succeeded, so m_path keeps naming the key in
    // m_key.
    m_key = std::move(key);
    m_path = full;
    return true;
}

void RegistryAccess::closeKey()
{
    m_key.reset();
    m_path.clear();
}

RegistryKey &RegistryAccess::current()
{
    if (m_key)
        return *m_key;
    // Opened once and kept across closeKey(); only setRootKey() drops it.
    if (!m_rootKey)
        m_rootKey = m_registry.openKey(m_root, QString());
    if (!m_rootKey)
        throw Error(QStringLiteral("Failed to open the registry root"));
    return *m_rootKey;
}

void RegistryAccess::getKeyNames(QStringList &names)
{
    names = current().subKeyNames();
}

bool RegistryAccess::valueExists(const QString &name)
{
    return getDataInfo(name).has_value();
}

std::optional<RegValueInfo> RegistryAccess::getDataInfo(const QString &name)
{
    return current().valueInfo(name);
}

QString RegistryAccess::readString(const QString &name)
{
    const std::optional<RegValueInfo> info = getDataInfo(name);
    // Size is tested before type, so a value without data reads as empty text whatever its type.
    if (!info || info->size <= 0)
        return QString();
    if (info->type != RegType::Sz && info->type != RegType::ExpandSz)
        invalidType(name);
    QByteArray data;
    if (!current().readValue(name, data))
        failedData(name);
    const qsizetype nul = data.indexOf('\0');
    if (nul >= 0)
        data.truncate(nul);
    return QString::fromLocal8Bit(data);
}

qint32 RegistryAccess::readInteger(const QString &name)
{
    const std::optional<RegValueInfo> info = getDataInfo(name);
    // A missing value passes this test and ends in the failed-data error below.
    if (info && info->type != RegType::Dword)
        invalidType(name);
    QByteArray data;
    if (!info || !current().readValue(name, data) || data.size() > 4)
        failedData(name);
    quint32 raw = 0;
    // The lowest byte comes first: hex bytes 10 27 give 0x2710, which is 10000, and four bytes FF
    // give -1. The size limit above keeps the shift below 32.
    for (qsizetype i = 0; i < data.size(); ++i)
        raw |= quint32(quint8(data[i])) << (8 * i);
    return qint32(raw);
}

void ReadRegistryValueAsText(Registry &registry, RegRoot rootKey, const QString &keyPath,
                             const QString &valueName, QString &text)
{
    text.clear();
    // A new access object has no open key, so keyPath starts at the root with or without a leading
    // "\".
    RegistryAccess reg(registry, rootKey);
    if (!reg.openKeyReadOnly(keyPath))
        return;
    const std::optional<RegValueInfo> info = reg.getDataInfo(valueName);
    if (!info)
        return;
    switch (info->type) {
    case RegType::Sz:
    case RegType::ExpandSz:
        text = reg.readString(valueName);
        return;
    case RegType::Dword:
        text = QString::number(reg.readInteger(valueName));
        return;
    default:
        throw Error(QStringLiteral("Unsupported registry type"));
    }
}

void ReadWindowsVersionValue(Registry &registry, const QString &valueName, QString &text)
{
    ReadRegistryValueAsText(registry, RegRoot::LocalMachine,
                            QStringLiteral("\\Software\\Microsoft\\Windows NT\\CurrentVersion"), valueName, text);
}

} // namespace zev
