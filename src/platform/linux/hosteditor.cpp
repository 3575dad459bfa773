/*
 * Opens a file in a text editor, trying the default application for the configured content type
 * and then a list of known programs. The launch step reports a missing application and a failed
 * launch alike as false, which is what sends control on to the list. Nothing is cached between
 * calls, so the queries for the default and the known editor reflect the system at that moment.
 */
#include "platform/linux/hosteditor.h"

#include "platform/linux/gioapps.h"

#include <QFile>
#include <QProcess>

namespace zev {

HostEditorLauncher::Config HostEditorLauncher::defaultConfig()
{
    return Config{searchPathFolders(),
                  {QStringLiteral("gnome-text-editor"), QStringLiteral("gedit"), QStringLiteral("mousepad"),
                   QStringLiteral("kate"), QStringLiteral("kwrite"), QStringLiteral("xed"), QStringLiteral("pluma"),
                   QStringLiteral("featherpad"), QStringLiteral("leafpad"), QStringLiteral("geany"),
                   QStringLiteral("xedit")}};
}

HostEditorLauncher::HostEditorLauncher(Config config) : m_config(std::move(config)) {}

std::optional<QString> HostEditorLauncher::defaultApplicationId() const
{
    // FALSE accepts applications that take only local paths, not just those that support URIs.
    const GObjectPtr<GAppInfo> app(g_app_info_get_default_for_type(m_config.contentType.toUtf8().constData(), FALSE));
    return appInfoId(app.get());
}

std::optional<QString> HostEditorLauncher::knownEditor() const
{
    return firstInstalled(m_config.knownEditors, m_config.searchPath);
}

bool HostEditorLauncher::launchDefault(const QString &path) const
{
    const GObjectPtr<GAppInfo> app(g_app_info_get_default_for_type(m_config.contentType.toUtf8().constData(), FALSE));
    if (!app)
        return false;
    // GIO puts the file into the entry's command line itself (a path for %f, a URI for %u) as
    // one argument, and starts the program directly.
    const GObjectPtr<GFile> file(g_file_new_for_path(QFile::encodeName(path).constData()));
    // A one-element list on the stack that borrows the file object; GObjectPtr releases the file,
    // so the list itself must not be freed.
    GList files{file.get(), nullptr, nullptr};
    GError *error = nullptr;
    // An empty path passes no list at all, so the application starts without a document.
    const bool started = g_app_info_launch(app.get(), path.isEmpty() ? nullptr : &files, nullptr, &error);
    if (error)
        g_error_free(error);
    return started;
}

void HostEditorLauncher::openInEditor(const QString &path)
{
    if (launchDefault(path))
        return;
    if (const std::optional<QString> program = knownEditor())
        (void)QProcess::startDetached(*program, {path});
}

} // namespace zev
