#include "platform/linux/hostfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zev {

namespace {

QString withoutTrailingSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

QString xdgHome(const char *variable, const QString &home, const char *fallback)
{
    const QString value = qEnvironmentVariable(variable);
    return value.startsWith(u'/') ? value : home + QLatin1String(fallback);
}

bool isDir(const QString &path)
{
    return QFileInfo(path).isDir();
}

} // namespace

std::optional<QString> parseUserDirsValue(QByteArrayView text, const char *key, const QString &home)
{
    std::optional<QString> result;
    const QByteArrayView wanted(key);
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype end = text.sliced(pos).indexOf('\n');
        end = end < 0 ? text.size() : pos + end;
        QByteArrayView line = text.sliced(pos, end - pos).trimmed();
        pos = end + 1;
        if (line.size() > 8192 || !line.startsWith(wanted) || line.sliced(wanted.size()).trimmed().indexOf('=') != 0)
            continue;
        QByteArrayView raw = line.sliced(line.indexOf('=') + 1).trimmed();
        if (raw.size() >= 2 && raw.front() == '"' && raw.back() == '"')
            raw = raw.sliced(1, raw.size() - 2);
        QByteArray value;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            if (raw[i] == '\\' && i + 1 < raw.size())
                ++i;
            value += raw[i];
        }
        QString path;
        if (value.startsWith("$HOME/") || value == "$HOME")
            path = home + QFile::decodeName(value.mid(5));
        else if (value.startsWith('/'))
            path = QFile::decodeName(value);
        else
            continue;
        result = withoutTrailingSlash(path); // the last assignment counts, as in the shell
    }
    return result;
}

HostSpecialFolders::Roots HostSpecialFolders::defaultRoots()
{
    const QString home = QDir::homePath();
    return Roots{home, xdgHome("XDG_CONFIG_HOME", home, "/.config"), xdgHome("XDG_DATA_HOME", home, "/.local/share")};
}

HostSpecialFolders::HostSpecialFolders(Roots roots) : m_roots(std::move(roots))
{
    m_roots.home = withoutTrailingSlash(m_roots.home);
}

std::optional<QString> HostSpecialFolders::userDir(const char *key, const QString &fallback) const
{
    QFile file(m_roots.configHome + QStringLiteral("/user-dirs.dirs"));
    if (file.open(QIODevice::ReadOnly)) {
        if (std::optional<QString> path = parseUserDirsValue(file.read(256 * 1024), key, m_roots.home))
            return path;
    }
    return m_roots.home + fallback;
}

std::optional<QString> HostSpecialFolders::folderPath(SpecialFolder folder)
{
    if (m_roots.home.isEmpty() || !m_roots.home.startsWith(u'/'))
        return std::nullopt;
    switch (folder) {
    case SpecialFolder::Desktop:
        return userDir("XDG_DESKTOP_DIR", QStringLiteral("/Desktop"));
    case SpecialFolder::Personal:
        return userDir("XDG_DOCUMENTS_DIR", QStringLiteral("/Documents"));
    case SpecialFolder::Fonts: {
        const QString dataFonts = withoutTrailingSlash(m_roots.dataHome) + QStringLiteral("/fonts");
        const QString dotFonts = m_roots.home + QStringLiteral("/.fonts");
        if (!isDir(dataFonts) && isDir(dotFonts))
            return dotFonts;
        return dataFonts;
    }
    case SpecialFolder::Favorites:
        for (const QString &candidate : {QStringLiteral("/Favorites"), QStringLiteral("/Favourites")}) {
            if (isDir(m_roots.home + candidate))
                return m_roots.home + candidate;
        }
        return std::nullopt;
    case SpecialFolder::Startup:
        return withoutTrailingSlash(m_roots.configHome) + QStringLiteral("/autostart");
    }
    return std::nullopt;
}

} // namespace zev
