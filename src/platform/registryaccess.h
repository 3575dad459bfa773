#pragma once
// The registry access object the window creates inside a handler, and the two free routines that
// read a value as text for the status bar.

#include "platform/registry.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace zev {

/// Reads keys of one root, one open key at a time. Failures raise zev::Error.
class RegistryAccess
{
public:
    explicit RegistryAccess(Registry &registry, RegRoot root = RegRoot::LocalMachine);

    /// Closes any open key and changes the root.
    void setRootKey(RegRoot root);
    RegRoot rootKey() const { return m_root; }

    /// Opens a key for reading: a path beginning with "\" starts at the root, any other path at
    /// the open key (at the root when none is open). On success the new key replaces the open
    /// one; on failure the open key stays and false is returned.
    bool openKeyReadOnly(const QString &path);
    void closeKey();
    bool hasOpenKey() const { return m_key != nullptr; }
    /// The open key's path from the root, without a leading "\"; empty when none is open.
    const QString &currentPath() const { return m_path; }

    /// The open key's (or the root's) direct sub-key names in enumeration order, replacing
    /// what `names` held.
    void getKeyNames(QStringList &names);
    bool valueExists(const QString &name);
    std::optional<RegValueInfo> getDataInfo(const QString &name);

    /// A value read as text: missing or of size 0 -> the empty text; a string or expandable
    /// string -> its characters up to the first NUL, not expanded; any other type -> "Invalid
    /// data type for '%s'"; a read failing after the size was known -> "Failed to get data for
    /// '%s'".
    QString readString(const QString &name);
    /// A 32-bit number value, signed. Another type -> "Invalid data type for '%s'"; a missing
    /// value, a failed read or data longer than 4 bytes -> "Failed to get data for '%s'".
    /// Shorter data is taken as the low bytes of the number.
    qint32 readInteger(const QString &name);

private:
    RegistryKey &current();

    Registry &m_registry;
    RegRoot m_root;
    std::unique_ptr<RegistryKey> m_key;
    std::unique_ptr<RegistryKey> m_rootKey; // opened on demand when no key is open
    QString m_path;
};

/// The value `valueName` of the key `keyPath` under `rootKey` as text: a string or expandable
/// string as stored (up to its first NUL, not expanded), a 32-bit number in signed decimal.
/// A missing key or value gives the empty text; any other type raises "Unsupported registry type".
/// `text` is set on every path (emptied before anything can fail).
void ReadRegistryValueAsText(Registry &registry, RegRoot rootKey, const QString &keyPath,
                             const QString &valueName, QString &text);

/// ReadRegistryValueAsText on the local machine's "\Software\Microsoft\Windows NT\CurrentVersion".
void ReadWindowsVersionValue(Registry &registry, const QString &valueName, QString &text);

} // namespace zev
