#pragma once
// The desktop's plain-text editor: the default application for text/plain in the mimeapps.list
// files (the first listed whose desktop entry exists, is not a terminal program and whose Exec
// line is the program alone or with one file or URL field code), else the first of the usual
// graphical editors found on the search path. Where there is none, opening does nothing.

#include "platform/editorlauncher.h"

#include <QStringList>

#include <optional>

namespace zev {

class HostEditorLauncher : public EditorLauncher
{
public:
    struct Config
    {
        QStringList searchPath; ///< folders to find programs in (PATH)
        QStringList configDirs; ///< XDG config folders, best first (XDG_CONFIG_HOME, XDG_CONFIG_DIRS)
        QStringList dataDirs;   ///< XDG data folders, best first
        QStringList knownEditors;
    };
    static Config defaultConfig();

    explicit HostEditorLauncher(Config config = defaultConfig());
    /// Starts the editor directly (no shell) with `path` as its one argument; not waited for.
    void openInEditor(const QString &path) override;
    /// The editor program that would be started, as an absolute path.
    std::optional<QString> editorProgram() const;

private:
    std::optional<QString> fromDesktopEntry(const QString &id) const;
    QString findProgram(const QString &program) const;

    Config m_config;
};

} // namespace zev
