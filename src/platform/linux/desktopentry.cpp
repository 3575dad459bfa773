#include "platform/linux/desktopentry.h"

#include "core/textfile.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <glib.h>

#include <algorithm>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zev {

QStringList xdgDataDirs(const QString &home)
{
    QStringList dirs;
    auto add = [&dirs](QString dir) {
        while (dir.size() > 1 && dir.endsWith(u'/'))
            dir.chop(1);
        if (dir.startsWith(u'/') && !dirs.contains(dir))
            dirs.append(dir);
    };
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    add(dataHome.startsWith(u'/') ? dataHome : home + QStringLiteral("/.local/share"));
    const QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    const QStringList listed = dataDirs.isEmpty() ? QStringList{QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")}
                                                  : dataDirs.split(u':', Qt::SkipEmptyParts);
    for (const QString &dir : listed)
        add(dir);
    // Where the session has not put them on XDG_DATA_DIRS, Flatpak and Snap exports still count.
    add(home + QStringLiteral("/.local/share/flatpak/exports/share"));
    add(QStringLiteral("/var/lib/flatpak/exports/share"));
    add(QStringLiteral("/var/lib/snapd/desktop"));
    return dirs;
}

namespace {

constexpr int maxDepth = 8;
constexpr int maxFiles = 200000;

struct FolderId
{
    dev_t dev;
    ino_t ino;
    bool operator==(const FolderId &) const = default;
};

size_t qHash(const FolderId &f, size_t seed = 0)
{
    return ::qHash(quint64(f.ino), seed) ^ ::qHash(quint64(f.dev), seed);
}

struct Walk
{
    QSet<FolderId> folders; // every folder read so far: links that loop lead nowhere new
    QSet<QString> ids;
    std::vector<std::pair<QString, QString>> found; // id, path
    int budget = maxFiles;

    // Collects "id -> path" of the desktop files below `dir`; ids already seen are skipped.
    void folder(const QByteArray &dir, const QString &idPrefix, int depth)
    {
        const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            return;
        struct stat self;
        if (::fstat(fd, &self) != 0 || !S_ISDIR(self.st_mode) || folders.contains(FolderId{self.st_dev, self.st_ino})) {
            ::close(fd);
            return;
        }
        folders.insert(FolderId{self.st_dev, self.st_ino});
        DIR *d = ::fdopendir(fd);
        if (!d) {
            ::close(fd);
            return;
        }
        std::vector<QByteArray> subfolders;
        while (const dirent *e = ::readdir(d)) {
            if (budget <= 0)
                break;
            const char *name = e->d_name;
            if (name[0] == '.')
                continue;
            bool isDir = e->d_type == DT_DIR;
            if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
                struct stat st;
                if (::fstatat(fd, name, &st, 0) != 0)
                    continue;
                isDir = S_ISDIR(st.st_mode);
            }
            if (isDir) {
                if (depth < maxDepth)
                    subfolders.emplace_back(name);
                continue;
            }
            const size_t len = std::strlen(name);
            if (len <= 8 || std::strcmp(name + len - 8, ".desktop") != 0)
                continue;
            --budget;
            QString id = idPrefix + QFile::decodeName(name);
            if (ids.contains(id))
                continue;
            ids.insert(id);
            found.emplace_back(std::move(id), QFile::decodeName(dir + '/' + name));
        }
        ::closedir(d);
        for (const QByteArray &name : subfolders)
            folder(dir + '/' + name, idPrefix + QFile::decodeName(name) + u'-', depth + 1);
    }
};

struct KeyFileDeleter
{
    void operator()(GKeyFile *k) const { g_key_file_unref(k); }
};
using KeyFilePtr = std::unique_ptr<GKeyFile, KeyFileDeleter>;

// GLib's search-path lookup, once per program name and scan: thousands of entries name the same
// few programs.
class ProgramLookup
{
public:
    bool installed(const char *program)
    {
        const QByteArray key(program);
        const auto found = m_known.constFind(key);
        if (found != m_known.cend())
            return *found;
        gchar *path = g_find_program_in_path(program);
        g_free(path);
        m_known.insert(key, path != nullptr);
        return path != nullptr;
    }

private:
    QHash<QByteArray, bool> m_known;
};

// A key's text, or nullptr when the entry's group lacks it (asking first spares GLib the
// message it would build for the missing key).
gchar *stringKey(GKeyFile *keys, const char *key)
{
    if (!g_key_file_has_key(keys, G_KEY_FILE_DESKTOP_GROUP, key, nullptr))
        return nullptr;
    return g_key_file_get_string(keys, G_KEY_FILE_DESKTOP_GROUP, key, nullptr);
}

bool trueKey(GKeyFile *keys, const char *key)
{
    return g_key_file_has_key(keys, G_KEY_FILE_DESKTOP_GROUP, key, nullptr)
           && g_key_file_get_boolean(keys, G_KEY_FILE_DESKTOP_GROUP, key, nullptr);
}

} // namespace

bool isListedApplication(GKeyFile *keys, const std::function<bool(const char *)> &installed)
{
    // GDesktopAppInfo's own tests, in its order: the first group is the entry's, the Type is
    // Application, the TryExec program is installed, and the Exec line parses with an installed
    // program first.
    gchar *start = g_key_file_get_start_group(keys);
    const bool entryFirst = start && std::strcmp(start, G_KEY_FILE_DESKTOP_GROUP) == 0;
    g_free(start);
    if (!entryFirst)
        return false;
    gchar *type = stringKey(keys, G_KEY_FILE_DESKTOP_KEY_TYPE);
    const bool application = type && std::strcmp(type, G_KEY_FILE_DESKTOP_TYPE_APPLICATION) == 0;
    g_free(type);
    if (!application)
        return false;
    gchar *tryExec = stringKey(keys, G_KEY_FILE_DESKTOP_KEY_TRY_EXEC);
    const bool tryExecMissing = tryExec && tryExec[0] != '\0' && !installed(tryExec);
    g_free(tryExec);
    if (tryExecMissing)
        return false;
    gchar *exec = stringKey(keys, G_KEY_FILE_DESKTOP_KEY_EXEC);
    bool execOk = true;
    if (exec && exec[0] != '\0') {
        gint argc = 0;
        gchar **argv = nullptr;
        execOk = g_shell_parse_argv(exec, &argc, &argv, nullptr) && argc > 0 && installed(argv[0]);
        g_strfreev(argv);
    }
    g_free(exec);
    if (!execOk)
        return false;
    return !trueKey(keys, G_KEY_FILE_DESKTOP_KEY_HIDDEN) && !trueKey(keys, G_KEY_FILE_DESKTOP_KEY_NO_DISPLAY);
}

std::optional<QString> listedApplicationName(QByteArrayView bytes, const QString &locale,
                                             const std::function<bool(const char *program)> &installed)
{
    const KeyFilePtr keys(g_key_file_new());
    // Without a locale of its own, the key file keeps only the environment's translations.
    const GKeyFileFlags flags = locale.isEmpty() ? G_KEY_FILE_NONE : G_KEY_FILE_KEEP_TRANSLATIONS;
    if (!g_key_file_load_from_data(keys.get(), bytes.data(), gsize(bytes.size()), flags, nullptr))
        return std::nullopt;
    if (!isListedApplication(keys.get(), installed))
        return std::nullopt;
    // As g_key_file_get_locale_string chooses: Name[xx] for the locale's variants, best first
    // (the environment's languages without a locale), else Name; keys are asked for first, which
    // spares GLib a message for every variant an entry lacks.
    gchar **variants = locale.isEmpty() ? nullptr : g_get_locale_variants(locale.toUtf8().constData());
    const gchar *const *languages = variants ? variants : g_get_language_names();
    gchar *name = nullptr;
    for (const gchar *const *l = languages; *l && !name; ++l) {
        const QByteArray key = QByteArrayLiteral(G_KEY_FILE_DESKTOP_KEY_NAME "[") + *l + ']';
        name = stringKey(keys.get(), key.constData());
    }
    g_strfreev(variants);
    if (!name)
        name = stringKey(keys.get(), G_KEY_FILE_DESKTOP_KEY_NAME);
    QString out = name ? QString::fromUtf8(name) : QString();
    g_free(name);
    return out;
}

std::vector<InstalledApplication> scanApplications(const QStringList &dataDirs, const QString &locale)
{
    Walk walk;
    for (const QString &dir : dataDirs)
        walk.folder(QFile::encodeName(dir + QStringLiteral("/applications")), QString(), 0);
    ProgramLookup programs;
    const auto installed = [&programs](const char *program) { return programs.installed(program); };
    std::vector<InstalledApplication> apps;
    for (auto &[id, path] : walk.found) {
        const std::optional<QByteArray> bytes = readRegularFile(path, maxDesktopFileBytes);
        if (!bytes)
            continue;
        std::optional<QString> name = listedApplicationName(*bytes, locale, installed);
        if (!name)
            continue;
        apps.push_back(InstalledApplication{std::move(id), std::move(path), std::move(*name)});
    }
    std::sort(apps.begin(), apps.end(), [](const InstalledApplication &a, const InstalledApplication &b) {
        const int c = a.id.compare(b.id, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.id < b.id;
    });
    return apps;
}

} // namespace zev
