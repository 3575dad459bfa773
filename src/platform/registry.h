#pragma once
// A read-only registry: keys addressed by "\"-separated paths under a root, each with ordered
// sub-keys and typed values. The host back end and the test fixture both hand out keys through
// this interface; RegistryAccess (registryaccess.h) is what the window works with.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace zev {

/// Value types, numbered as the Windows registry numbers them.
enum class RegType : quint32 {
    None = 0,
    Sz = 1,
    ExpandSz = 2,
    Binary = 3,
    Dword = 4,
    DwordBigEndian = 5,
    Link = 6,
    MultiSz = 7,
    ResourceList = 8,
    Qword = 11,
};

/// The predefined roots.
enum class RegRoot { ClassesRoot, CurrentUser, LocalMachine, Users, CurrentConfig };

struct RegValueInfo
{
    RegType type = RegType::None;
    qsizetype size = 0; ///< bytes of data
};

/// One opened key. Names of sub-keys and values compare without regard to case.
class RegistryKey
{
public:
    virtual ~RegistryKey();
    /// The direct sub-keys' names, in enumeration order.
    virtual QStringList subKeyNames() const = 0;
    /// Type and size of a value; nullopt when the key has no such value.
    virtual std::optional<RegValueInfo> valueInfo(const QString &name) const = 0;
    /// The value's data as stored; false when the read fails (also for a missing value).
    virtual bool readValue(const QString &name, QByteArray &data) const = 0;
};

class Registry
{
public:
    virtual ~Registry();
    /// Opens a key for reading. `path` is relative to the root, "\"-separated, and may begin with
    /// "\". nullptr when the key does not exist.
    virtual std::unique_ptr<RegistryKey> openKey(RegRoot root, const QString &path) = 0;
};

/// Splits a key path into its names: a leading or trailing "\" is dropped; an empty name inside
/// the path makes the path invalid (nullopt). The empty path names the root itself.
std::optional<QStringList> splitKeyPath(const QString &path);

/// An in-memory key tree, the storage of the fixture registry and of the host's generated keys.
class RegistryTree
{
public:
    struct Value
    {
        QString name;
        RegType type = RegType::None;
        QByteArray data;
        bool unreadable = false; ///< the size is known but reading the data fails
    };
    struct Node
    {
        QString name;
        std::vector<std::unique_ptr<Node>> children; // enumeration order
        QHash<QString, Node *> childIndex;           // by lower-case name
        std::vector<Value> values;
        QHash<QString, qsizetype> valueIndex; // by lower-case name

        Node *child(const QString &name) const;
        /// The child of that name, created at the end of the order when missing.
        Node *ensureChild(const QString &name);
        const Value *value(const QString &name) const;
        /// Sets a value; a value of the same name (ignoring case) is replaced in its place.
        void setValue(Value value);
    };

    RegistryTree();
    Node &root(RegRoot root);
    const Node *find(RegRoot root, const QStringList &names) const;
    /// The key at the path, created with its parents when missing.
    Node &ensure(RegRoot root, const QStringList &names);

    /// A key object reading the node; the tree must outlive it. `keepAlive` may own the tree.
    static std::unique_ptr<RegistryKey> keyFor(const Node &node, std::shared_ptr<const void> keepAlive = {});

private:
    std::vector<std::unique_ptr<Node>> m_roots;
};

/// A registry over a RegistryTree that it owns.
class TreeRegistry : public Registry
{
public:
    TreeRegistry();
    explicit TreeRegistry(std::shared_ptr<RegistryTree> tree);
    std::unique_ptr<RegistryKey> openKey(RegRoot root, const QString &path) override;
    RegistryTree &tree() { return *m_tree; }

private:
    std::shared_ptr<RegistryTree> m_tree;
};

} // namespace zev
