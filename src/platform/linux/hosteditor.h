#pragma once
// The desktop's plain-text editor: GIO's default application for text/plain (as the desktop's
// mimeapps.list files and desktop entries name it), launched with the file the way its desktop
// entry asks; else, or when that launch fails, the first of the usual graphical editors found
// on the search path, with the path as its one argument. Where there is none, opening does
// nothing.

#include "platform/editorlauncher.h"

#include <QStringList>

#include <optional>

namespace zev {

class HostEditorLauncher : public EditorLauncher
{
public:
    struct Config
    {
        QStringList searchPath;   ///< folders to find the known editors in (PATH)
        QStringList knownEditors; ///< tried in order when there is no default application
        QString contentType = QStringLiteral("text/plain");
    };
    static Config defaultConfig();

    explicit HostEditorLauncher(Config config = defaultConfig());
    /// Starts the editor without a shell and without waiting. The path reaches it as one file
    /// (one argument, never interpreted).
    void openInEditor(const QString &path) override;
    /// The desktop-file id of the default application, if there is one.
    std::optional<QString> defaultApplicationId() const;
    /// The known editor that would be started when the default application is missing or fails,
    /// as an absolute path.
    std::optional<QString> knownEditor() const;

private:
    bool launchDefault(const QString &path) const;

    Config m_config;
};

} // namespace zev
