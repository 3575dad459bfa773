#pragma once
// The installed applications: the desktop entries (".desktop" files) of the XDG application
// folders, each read by GLib's key-file parser and judged by GIO's rules for an application.

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

typedef struct _GKeyFile GKeyFile;

namespace zev {

/// Desktop files are read up to this size.
constexpr qsizetype maxDesktopFileBytes = 512 * 1024;

struct InstalledApplication
{
    QString id;   ///< the desktop-file id, e.g. "org.gnome.gedit.desktop" ("kde-x.desktop" for kde/x.desktop)
    QString path; ///< the file that defines it
    QString name; ///< the entry's Name in the user's language where it has one; empty when it has none
};

/// The XDG data folders, best first: the data home (XDG_DATA_HOME or ~/.local/share), then
/// XDG_DATA_DIRS (or /usr/local/share:/usr/share), then the Flatpak and Snap export folders
/// where they are not listed already.
QStringList xdgDataDirs(const QString &home);

/// Whether a loaded desktop entry is a listed application: what GDesktopAppInfo accepts (the
/// first group is "Desktop Entry", Type=Application, the TryExec program and the Exec line's
/// program are installed) and is neither Hidden nor NoDisplay. `installed` answers for a
/// program name as GLib's search-path lookup does; the scan remembers its answers, which spares
/// thousands of lookups of the same few programs.
bool isListedApplication(GKeyFile *keys, const std::function<bool(const char *program)> &installed);

/// The name of the application a desktop file's bytes define (Name, or Name[xx] for `locale`;
/// empty when it has none) when it is listed; nullopt when the bytes are no valid desktop entry
/// or the entry is not listed (isListedApplication).
std::optional<QString> listedApplicationName(QByteArrayView bytes, const QString &locale,
                                             const std::function<bool(const char *program)> &installed);

/// The applications of the folders' "applications" sub-folders (searched up to 8 levels deep;
/// every folder is read once, however many links lead to it). The first file of an id defines
/// it, and each id is an application of its own, letter case and every character counting.
/// Left out: entries GIO does not take as applications (another Type, a TryExec or Exec program
/// that is not installed, a file that is not a valid desktop entry) and entries marked
/// NoDisplay or Hidden (a hidden entry also hides the same id further down); see
/// isListedApplication.
/// `locale` (such as "de_DE.UTF-8") chooses among the Name[xx] keys; empty: the languages of
/// the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Sorted by id, letter case ignored first.
std::vector<InstalledApplication> scanApplications(const QStringList &dataDirs, const QString &locale = QString());

} // namespace zev
