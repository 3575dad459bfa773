#include "platform/linux/desktopentry.h"

#include <QFile>
#include <QSet>

#include <algorithm>
#include <climits>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zev {

QStringList localeSuffixes(const QString &locale)
{
    if (locale.isEmpty() || locale == u"C" || locale == u"POSIX" || locale.startsWith(u"C."))
        return {};
    QString lang = locale;
    QString modifier;
    const qsizetype at = lang.indexOf(u'@');
    if (at >= 0) {
        modifier = lang.mid(at);
        lang.truncate(at);
    }
    const qsizetype dot = lang.indexOf(u'.');
    if (dot >= 0)
        lang.truncate(dot);
    QString country;
    const qsizetype underscore = lang.indexOf(u'_');
    if (underscore >= 0) {
        country = lang.mid(underscore);
        lang.truncate(underscore);
    }
    QStringList out;
    if (!country.isEmpty() && !modifier.isEmpty())
        out << lang + country + modifier;
    if (!country.isEmpty())
        out << lang + country;
    if (!modifier.isEmpty())
        out << lang + modifier;
    out << lang;
    return out;
}

QString messagesLocale()
{
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

namespace {

QString unescapeValue(QByteArrayView raw)
{
    const QString text = QString::fromUtf8(raw);
    if (!text.contains(u'\\'))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar n = text[++i];
        if (n == u's')
            out += u' ';
        else if (n == u'n')
            out += u'\n';
        else if (n == u't')
            out += u'\t';
        else if (n == u'r')
            out += u'\r';
        else if (n == u'\\')
            out += u'\\';
        else
            out += c, out += n;
    }
    return out;
}

bool isTrue(QByteArrayView value)
{
    return value == "true" || value == "1";
}

QByteArrayView trimmedView(QByteArrayView v)
{
    while (!v.isEmpty() && (v.front() == ' ' || v.front() == '\t'))
        v = v.sliced(1);
    while (!v.isEmpty() && (v.back() == ' ' || v.back() == '\t'))
        v.chop(1);
    return v;
}

} // namespace

std::optional<DesktopEntry> parseDesktopEntry(QByteArrayView bytes, const QStringList &suffixes)
{
    DesktopEntry entry;
    bool inGroup = false;
    bool seenGroup = false;
    bool haveType = false, haveExec = false, haveNoDisplay = false, haveHidden = false, haveTerminal = false;
    qsizetype nameRank = LLONG_MAX; // lower is better; suffixes.size() is the plain "Name"
    const char *const begin = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype pos = 0;
    while (pos < size) {
        const void *nl = std::memchr(begin + pos, '\n', size_t(size - pos));
        const qsizetype end = nl ? static_cast<const char *>(nl) - begin : size;
        QByteArrayView line(begin + pos, end - pos);
        pos = end + 1;
        if (line.size() > maxDesktopLineBytes)
            continue;
        if (line.endsWith('\r'))
            line.chop(1);
        line = trimmedView(line);
        if (line.isEmpty() || line.front() == '#')
            continue;
        if (line.front() == '[') {
            if (inGroup)
                break; // the entry's group has ended
            inGroup = !seenGroup && line == "[Desktop Entry]";
            seenGroup = seenGroup || inGroup;
            continue;
        }
        if (!inGroup)
            continue;
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0)
            continue;
        const QByteArrayView key = trimmedView(line.first(eq));
        const QByteArrayView value = trimmedView(line.sliced(eq + 1));
        if (key == "Type") {
            if (!std::exchange(haveType, true))
                entry.type = unescapeValue(value);
        } else if (key == "Exec") {
            if (!std::exchange(haveExec, true))
                entry.exec = unescapeValue(value);
        } else if (key == "NoDisplay") {
            if (!std::exchange(haveNoDisplay, true))
                entry.noDisplay = isTrue(value);
        } else if (key == "Hidden") {
            if (!std::exchange(haveHidden, true))
                entry.hidden = isTrue(value);
        } else if (key == "Terminal") {
            if (!std::exchange(haveTerminal, true))
                entry.terminal = isTrue(value);
        } else if (key.startsWith("Name")) {
            qsizetype rank = -1;
            if (key.size() == 4) {
                rank = suffixes.size();
            } else if (key.size() > 6 && key[4] == '[' && key.back() == ']') {
                const QString locale = QString::fromLatin1(key.sliced(5, key.size() - 6));
                rank = suffixes.indexOf(locale);
            }
            if (rank >= 0 && rank < nameRank) {
                nameRank = rank;
                entry.name = unescapeValue(value);
            }
        }
    }
    if (!seenGroup)
        return std::nullopt;
    return entry;
}

std::optional<DesktopEntry> readDesktopFile(const QString &path, const QStringList &suffixes)
{
    // Non-blocking, so a pipe planted under a desktop-file name cannot hang the reader.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    const qsizetype want = std::min<qsizetype>(qsizetype(st.st_size), maxDesktopFileBytes);
    QByteArray bytes(want, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < want) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(want - got));
        if (n <= 0)
            break;
        got += n;
    }
    ::close(fd);
    bytes.truncate(got);
    return parseDesktopEntry(bytes, suffixes);
}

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
    add(home + QStringLiteral("/.local/share/flatpak/exports/share"));
    add(QStringLiteral("/var/lib/flatpak/exports/share"));
    add(QStringLiteral("/var/lib/snapd/desktop"));
    return dirs;
}

namespace {

constexpr int maxDepth = 8;
constexpr int maxFiles = 200000;

// Collects "id -> path" of the desktop files below `dir`; ids already in `seen` are skipped.
void walkApplications(const QByteArray &dir, const QString &idPrefix, int depth, QSet<QString> &seen,
                      std::vector<std::pair<QString, QString>> &found, int &budget)
{
    DIR *d = ::opendir(dir.constData());
    if (!d)
        return;
    const int dfd = ::dirfd(d);
    while (const dirent *e = ::readdir(d)) {
        if (budget <= 0)
            break;
        const char *name = e->d_name;
        if (name[0] == '.')
            continue;
        bool isDir = e->d_type == DT_DIR;
        if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
            struct stat st;
            if (::fstatat(dfd, name, &st, 0) != 0)
                continue;
            isDir = S_ISDIR(st.st_mode);
        }
        const QString qname = QFile::decodeName(name);
        if (isDir) {
            if (depth < maxDepth)
                walkApplications(dir + '/' + name, idPrefix + qname + u'-', depth + 1, seen, found, budget);
            continue;
        }
        const qsizetype len = qsizetype(std::strlen(name));
        if (len <= 8 || std::strcmp(name + len - 8, ".desktop") != 0)
            continue;
        --budget;
        QString id = idPrefix + qname;
        if (seen.contains(id))
            continue;
        seen.insert(id);
        found.emplace_back(std::move(id), QFile::decodeName(dir + '/' + name));
    }
    ::closedir(d);
}

std::vector<std::pair<QString, QString>> allDesktopFiles(const QStringList &dataDirs)
{
    QSet<QString> seen;
    std::vector<std::pair<QString, QString>> found;
    int budget = maxFiles;
    for (const QString &dir : dataDirs)
        walkApplications(QFile::encodeName(dir + QStringLiteral("/applications")), QString(), 0, seen, found, budget);
    return found;
}

} // namespace

std::vector<InstalledApplication> scanApplications(const QStringList &dataDirs, const QStringList &suffixes)
{
    std::vector<InstalledApplication> apps;
    for (auto &[id, path] : allDesktopFiles(dataDirs)) {
        std::optional<DesktopEntry> entry = readDesktopFile(path, suffixes);
        if (!entry || entry->type != u"Application" || entry->noDisplay || entry->hidden)
            continue;
        apps.push_back(InstalledApplication{std::move(id), std::move(path), std::move(*entry)});
    }
    std::sort(apps.begin(), apps.end(), [](const InstalledApplication &a, const InstalledApplication &b) {
        const int c = a.id.compare(b.id, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.id < b.id;
    });
    return apps;
}

std::optional<QString> findDesktopFile(const QStringList &dataDirs, const QString &id)
{
    if (id.isEmpty() || id.contains(u'/'))
        return std::nullopt;
    for (const QString &dir : dataDirs) {
        const QString direct = dir + QStringLiteral("/applications/") + id;
        struct stat st;
        if (::stat(QFile::encodeName(direct).constData(), &st) == 0 && S_ISREG(st.st_mode))
            return direct;
    }
    // Ids of files in sub-folders ("kde-x.desktop" for kde/x.desktop) need the walk.
    for (const auto &[foundId, path] : allDesktopFiles(dataDirs)) {
        if (foundId == id)
            return path;
    }
    return std::nullopt;
}

QStringList splitExec(const QString &exec)
{
    QStringList args;
    QString current;
    bool inArg = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == u'"') {
                quoted = false;
            } else if (c == u'\\' && i + 1 < exec.size()) {
                current += exec[++i];
            } else {
                current += c;
            }
        } else if (c == u' ' || c == u'\t') {
            if (inArg) {
                args.append(current);
                current.clear();
                inArg = false;
            }
        } else if (c == u'"') {
            quoted = true;
            inArg = true;
        } else {
            current += c;
            inArg = true;
        }
    }
    if (inArg)
        args.append(current);
    return args;
}

} // namespace zev
