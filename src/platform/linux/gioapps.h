#pragma once
// What the editor and the web browser launchers share: GIO objects owned as unique pointers,
// and the first of a list of known programs found on the search path.

#include <QStandardPaths>
#include <QStringList>

#include <gio/gio.h>

#include <memory>
#include <optional>

namespace zev {

struct GObjectDeleter
{
    void operator()(gpointer o) const { g_object_unref(o); }
};
template<typename T>
using GObjectPtr = std::unique_ptr<T, GObjectDeleter>;

/// The absolute folders of PATH, or `fallback` when it holds none.
inline QStringList searchPathFolders(const QStringList &fallback = {QStringLiteral("/usr/local/bin"),
                                                                    QStringLiteral("/usr/bin"),
                                                                    QStringLiteral("/bin")})
{
    QStringList dirs;
    for (const QString &dir : qEnvironmentVariable("PATH").split(u':', Qt::SkipEmptyParts)) {
        if (dir.startsWith(u'/'))
            dirs.append(dir);
    }
    return dirs.isEmpty() ? fallback : dirs;
}

/// The first of `names` installed in `folders`, as an absolute path.
inline std::optional<QString> firstInstalled(const QStringList &names, const QStringList &folders)
{
    if (folders.isEmpty())
        return std::nullopt;
    for (const QString &name : names) {
        const QString program = QStandardPaths::findExecutable(name, folders);
        if (!program.isEmpty())
            return program;
    }
    return std::nullopt;
}

/// The desktop-file id of `app`, if it has one.
inline std::optional<QString> appInfoId(GAppInfo *app)
{
    if (!app || !g_app_info_get_id(app))
        return std::nullopt;
    return QString::fromUtf8(g_app_info_get_id(app));
}

} // namespace zev
