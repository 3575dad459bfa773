/*
 * Keeps a registry in memory as one tree of named nodes per root and serves read-only keys from
 * it. A path is split into names, the names are walked down from the root node, and the node
 * reached is wrapped in a key object that reads it directly, so later changes to the node show
 * through the key. Children and values sit in vectors that keep their order, while hashes by
 * lower-case name find them; vector and hash must change together.
 */
#include "platform/registry.h"

namespace zev {

RegistryKey::~RegistryKey() = default;
Registry::~Registry() = default;

std::optional<QStringList> splitKeyPath(const QString &path)
{
    QStringView view(path);
    if (view.startsWith(u'\\'))
        view = view.mid(1);
    if (view.endsWith(u'\\'))
        view.chop(1);
    // A lone "\" is empty by now, so it names the root as the empty path does.
    if (view.isEmpty())
        return QStringList();
    QStringList names;
    for (QStringView name : view.split(u'\\')) {
        if (name.isEmpty())
            return std::nullopt;
        names.append(name.toString());
    }
    return names;
}

RegistryTree::Node *RegistryTree::Node::child(const QString &childName) const
{
    return childIndex.value(childName.toLower(), nullptr);
}

RegistryTree::Node *RegistryTree::Node::ensureChild(const QString &childName)
{
    if (Node *existing = child(childName))
        return existing;
    auto node = std::make_unique<Node>();
    node->name = childName;
    // The index holds bare pointers, which stay good when the vector grows because each node is
    // allocated on its own.
    Node *raw = node.get();
    children.push_back(std::move(node));
    childIndex.insert(childName.toLower(), raw);
    return raw;
}

const RegistryTree::Value *RegistryTree::Node::value(const QString &valueName) const
{
    const auto it = valueIndex.constFind(valueName.toLower());
    return it == valueIndex.cend() ? nullptr : &values[size_t(*it)];
}

void RegistryTree::Node::setValue(Value v)
{
    const QString key = v.name.toLower();
    const auto it = valueIndex.constFind(key);
    if (it != valueIndex.cend()) {
        // The position is unchanged, so the index entry still fits; the stored name takes the new
        // spelling.
        values[size_t(*it)] = std::move(v);
        return;
    }
    valueIndex.insert(key, qsizetype(values.size()));
    values.push_back(std::move(v));
}

RegistryTree::RegistryTree()
{
    // Root numbers index m_roots directly, so this relies on CurrentConfig being the last root: 0
    // to 4 give five nodes.
    for (int i = 0; i <= int(RegRoot::CurrentConfig); ++i)
        m_roots.push_back(std::make_unique<Node>());
}

RegistryTree::Node &RegistryTree::root(RegRoot r)
{
    return *m_roots[size_t(r)];
}

const RegistryTree::Node *RegistryTree::find(RegRoot r, const QStringList &names) const
{
    // With no names the loop does not run and the root node itself is the result.
    const Node *node = m_roots[size_t(r)].get();
    for (const QString &name : names) {
        node = node->child(name);
        if (!node)
            return nullptr;
    }
    return node;
}

RegistryTree::Node &RegistryTree::ensure(RegRoot r, const QStringList &names)
{
    Node *node = m_roots[size_t(r)].get();
    for (const QString &name : names)
        node = node->ensureChild(name);
    return *node;
}

namespace {

class TreeKey : public RegistryKey
{
public:
    TreeKey(const RegistryTree::Node &node, std::shared_ptr<const void> keepAlive)
        : m_node(node), m_keepAlive(std::move(keepAlive))
    {
    }

    QStringList subKeyNames() const override
    {
        QStringList names;
        names.reserve(qsizetype(m_node.children.size()));
        for (const auto &child : m_node.children)
            names.append(child->name);
        return names;
    }

    std::optional<RegValueInfo> valueInfo(const QString &name) const override
    {
        const RegistryTree::Value *v = m_node.value(name);
        if (!v)
            return std::nullopt;
        return RegValueInfo{v->type, v->data.size()};
    }

    bool readValue(const QString &name, QByteArray &data) const override
    {
        const RegistryTree::Value *v = m_node.value(name);
        // valueInfo still reports the type and size of an unreadable value, so a caller can find
        // it and then fail to read it; `data` is left as it was.
        if (!v || v->unreadable)
            return false;
        data = v->data;
        return true;
    }

private:
    // Valid only while the node exists; m_keepAlive holds the tree when the caller passed its
    // owner.
    const RegistryTree::Node &m_node;
    std::shared_ptr<const void> m_keepAlive;
};

} // namespace

std::unique_ptr<RegistryKey> RegistryTree::keyFor(const Node &node, std::shared_ptr<const void> keepAlive)
{
    return std::make_unique<TreeKey>(node, std::move(keepAlive));
}

TreeRegistry::TreeRegistry() : m_tree(std::make_shared<RegistryTree>()) {}

TreeRegistry::TreeRegistry(std::shared_ptr<RegistryTree> tree) : m_tree(std::move(tree)) {}

std::unique_ptr<RegistryKey> TreeRegistry::openKey(RegRoot root, const QString &path)
{
    const std::optional<QStringList> names = splitKeyPath(path);
    if (!names)
        return nullptr;
    const RegistryTree::Node *node = m_tree->find(root, *names);
    if (!node)
        return nullptr;
    // Sharing m_tree lets the key outlive this registry.
    return RegistryTree::keyFor(*node, m_tree);
}

} // namespace zev
