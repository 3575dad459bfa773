#include "platform/linux/hostregistry.h"

#include "platform/linux/desktopentry.h"
#include "platform/linux/osrelease.h"

#include <QDir>

namespace zev {

namespace {

const QStringList &uninstallPath()
{
    static const QStringList path{QStringLiteral("SOFTWARE"), QStringLiteral("Microsoft"), QStringLiteral("Windows"),
                                  QStringLiteral("CurrentVersion"), QStringLiteral("Uninstall")};
    return path;
}

const QStringList &versionPath()
{
    static const QStringList path{QStringLiteral("SOFTWARE"), QStringLiteral("Microsoft"),
                                  QStringLiteral("Windows NT"), QStringLiteral("CurrentVersion")};
    return path;
}

// Whether `names` begins with `prefix`, ignoring case.
bool startsWith(const QStringList &names, const QStringList &prefix)
{
    if (names.size() < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        if (names[i].compare(prefix[i], Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

// Sub-key names are unique without regard to case and cannot hold "\\", desktop ids may do
// both. An id keeps its own key: "\\" becomes "/", which no id holds, and an id equal to an
// earlier one but for letter case gets "/2", "/3", ... after it (no id ends so: ids end in
// ".desktop").
QString keyNameFor(const QString &id, QHash<QString, int> &taken)
{
    QString name = id;
    name.replace(u'\\', u'/');
    int &uses = taken[name.toLower()];
    ++uses;
    return uses == 1 ? name : name + u'/' + QString::number(uses);
}

RegistryTree::Value textValue(const QString &name, const QString &text)
{
    QByteArray data = text.toLocal8Bit();
    data.append('\0');
    return RegistryTree::Value{name, RegType::Sz, data, false};
}

} // namespace

HostRegistry::Config HostRegistry::defaultConfig()
{
    return Config{xdgDataDirs(QDir::homePath()), defaultOsReleasePaths(), QString()};
}

HostRegistry::HostRegistry(Config config) : m_config(std::move(config)), m_tree(buildTree(false)) {}

HostRegistry::~HostRegistry() = default;

std::shared_ptr<RegistryTree> HostRegistry::buildTree(bool withApplications) const
{
    auto tree = std::make_shared<RegistryTree>();
    RegistryTree::Node &uninstall = tree->ensure(RegRoot::LocalMachine, uninstallPath());
    tree->ensure(RegRoot::LocalMachine, versionPath());
    if (withApplications) {
        QHash<QString, int> taken;
        for (const InstalledApplication &app : scanApplications(m_config.dataDirs, m_config.locale)) {
            RegistryTree::Node *key = uninstall.ensureChild(keyNameFor(app.id, taken));
            if (!app.name.isEmpty())
                key->setValue(textValue(QStringLiteral("DisplayName"), app.name));
        }
    }
    return tree;
}

std::unique_ptr<RegistryKey> HostRegistry::openKey(RegRoot root, const QString &path)
{
    const std::optional<QStringList> names = splitKeyPath(path);
    if (!names)
        return nullptr;
    if (root == RegRoot::LocalMachine && names->size() == versionPath().size() && startsWith(*names, versionPath())) {
        const std::optional<QHash<QString, QString>> release = readOsRelease(m_config.osReleasePaths);
        if (!release)
            return nullptr;
        auto tree = std::make_shared<RegistryTree>();
        RegistryTree::Node &key = tree->ensure(RegRoot::LocalMachine, versionPath());
        // os-release gives "Linux" when the file names no PRETTY_NAME.
        key.setValue(textValue(QStringLiteral("ProductName"), release->value(QStringLiteral("PRETTY_NAME"),
                                                                             QStringLiteral("Linux"))));
        const auto version = release->constFind(QStringLiteral("VERSION_ID"));
        if (version != release->cend())
            key.setValue(textValue(QStringLiteral("CurrentVersion"), *version));
        return RegistryTree::keyFor(key, tree);
    }
    if (root == RegRoot::LocalMachine && startsWith(*names, uninstallPath())) {
        if (names->size() == uninstallPath().size() || !m_scanned) {
            m_tree = buildTree(true);
            m_scanned = true;
        }
    }
    const RegistryTree::Node *node = m_tree->find(root, *names);
    if (!node)
        return nullptr;
    return RegistryTree::keyFor(*node, m_tree);
}

} // namespace zev
