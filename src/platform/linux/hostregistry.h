#pragma once
// The registry as this computer answers it: under the local machine,
// "SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall" holds one sub-key per installed
// application (named after its desktop-file id: "\" as "/", and "/2", "/3", ... after an id
// that differs from an earlier one only in letter case) with a "DisplayName" string (the
// entry's Name, localised), and "SOFTWARE\Microsoft\Windows NT\CurrentVersion" holds
// "ProductName" (PRETTY_NAME) and "CurrentVersion" (VERSION_ID) of os-release. Everything else
// is missing.

#include "platform/registry.h"

#include <QStringList>

#include <memory>

namespace zev {

class HostRegistry : public Registry
{
public:
    struct Config
    {
        QStringList dataDirs;        ///< XDG data folders, best first (see xdgDataDirs)
        QStringList osReleasePaths;  ///< tried in order
        QString locale;              ///< for the localised names; empty: the environment's languages
    };
    /// The computer's own folders and locale.
    static Config defaultConfig();

    explicit HostRegistry(Config config = defaultConfig());
    ~HostRegistry() override;

    /// Opening the Uninstall key reads the application folders anew; its sub-keys answer from
    /// that reading (read once when a sub-key is opened first). The version key reads
    /// os-release at every opening.
    std::unique_ptr<RegistryKey> openKey(RegRoot root, const QString &path) override;

private:
    std::shared_ptr<RegistryTree> buildTree(bool withApplications) const;

    Config m_config;
    std::shared_ptr<RegistryTree> m_tree; // the skeleton with the last reading of the applications
    bool m_scanned = false;
};

} // namespace zev
