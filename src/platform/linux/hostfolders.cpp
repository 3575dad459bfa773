#include "platform/linux/hostfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zev {

namespace {

std::optional<QString> cleanPath(const QString &raw)
{
    QString path = QDir::cleanPath(raw);
    if (!path.startsWith(u'/'))
        return std::nullopt;
    return path;
}

bool isDir(const QString &path)
{
    return QFileInfo(path).isDir();
}

} // namespace

std::optional<QString> HostSpecialFolders::folderPath(SpecialFolder folder)
{
    const QString home = QDir::homePath();
    switch (folder) {
    case SpecialFolder::Desktop:
        return cleanPath(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    case SpecialFolder::Personal:
        return cleanPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    case SpecialFolder::Fonts: {
        // The user's own fonts folder: the data home's, or the older ~/.fonts where only that
        // one exists.
        const QString fonts = QStandardPaths::writableLocation(QStandardPaths::FontsLocation);
        const QString dotFonts = home + QStringLiteral("/.fonts");
        return cleanPath(!isDir(fonts) && isDir(dotFonts) ? dotFonts : fonts);
    }
    case SpecialFolder::Favorites:
        for (const QString &candidate : {QStringLiteral("/Favorites"), QStringLiteral("/Favourites")}) {
            if (isDir(home + candidate))
                return cleanPath(home + candidate);
        }
        return std::nullopt;
    case SpecialFolder::Startup: {
        const std::optional<QString> config = cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        if (!config)
            return std::nullopt;
        return *config + QStringLiteral("/autostart");
    }
    }
    return std::nullopt;
}

} // namespace zev
