#pragma once
// Reading desktop entries (the ".desktop" files of installed applications) and finding them in
// the XDG application folders. Input is treated as hostile: sizes and line lengths are bounded.

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zev {

struct DesktopEntry
{
    QString type;
    QString name; ///< localised where the entry has a name for the locale
    QString exec;
    bool noDisplay = false;
    bool hidden = false;
    bool terminal = false;
};

/// Lines longer than this are skipped; files are read up to maxDesktopFileBytes.
constexpr qsizetype maxDesktopLineBytes = 16 * 1024;
constexpr qsizetype maxDesktopFileBytes = 512 * 1024;

/// The keys "Name[...]" tried for a locale such as "de_DE.UTF-8@euro", best first:
/// de_DE@euro, de_DE, de@euro, de. "C", "POSIX" and the empty locale give none.
QStringList localeSuffixes(const QString &locale);

/// The locale of messages from the environment: LC_ALL, else LC_MESSAGES, else LANG.
QString messagesLocale();

/// Reads the "[Desktop Entry]" group of a file's bytes; nullopt when the bytes have no such group.
std::optional<DesktopEntry> parseDesktopEntry(QByteArrayView bytes, const QStringList &localeSuffixes);

/// Reads a desktop file (at most maxDesktopFileBytes of it).
std::optional<DesktopEntry> readDesktopFile(const QString &path, const QStringList &localeSuffixes);

struct InstalledApplication
{
    QString id;   ///< the desktop-file id, e.g. "org.gnome.gedit.desktop" ("kde-x.desktop" for kde/x.desktop)
    QString path; ///< the file that defines it
    DesktopEntry entry;
};

/// The XDG data folders, best first: the data home (XDG_DATA_HOME or ~/.local/share), then
/// XDG_DATA_DIRS (or /usr/local/share:/usr/share), then the flatpak and snap export folders
/// where they are not listed already.
QStringList xdgDataDirs(const QString &home);

/// The applications of the folders' "applications" sub-folders (searched up to 8 levels deep),
/// the first folder holding an id defining it. Entries of another type than "Application" or
/// marked NoDisplay or Hidden are left out (a hidden entry also hides the same id further down).
/// Sorted by id, ignoring case.
std::vector<InstalledApplication> scanApplications(const QStringList &dataDirs, const QStringList &localeSuffixes);

/// Finds the file of a desktop-file id in the data folders' "applications" sub-folders.
std::optional<QString> findDesktopFile(const QStringList &dataDirs, const QString &id);

/// Splits an Exec value into its arguments as the desktop-entry rules quote them.
QStringList splitExec(const QString &exec);

} // namespace zev
