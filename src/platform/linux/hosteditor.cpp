#include "platform/linux/hosteditor.h"

#include "platform/linux/desktopentry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace zev {

namespace {

QStringList envDirs(const char *variable, const QStringList &fallback)
{
    QStringList dirs;
    for (const QString &dir : qEnvironmentVariable(variable).split(u':', Qt::SkipEmptyParts)) {
        if (dir.startsWith(u'/'))
            dirs.append(dir);
    }
    return dirs.isEmpty() ? fallback : dirs;
}

// The ids listed for text/plain in the "[Default Applications]" group of a mimeapps.list.
QStringList defaultTextEditors(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList ids;
    bool inGroup = false;
    const QList<QByteArray> lines = f.read(256 * 1024).split('\n');
    for (QByteArray line : lines) {
        line = line.trimmed();
        if (line.startsWith('[')) {
            inGroup = line == "[Default Applications]";
            continue;
        }
        if (!inGroup || !line.startsWith("text/plain"))
            continue;
        const qsizetype eq = line.indexOf('=');
        if (eq < 0 || line.left(eq).trimmed() != "text/plain")
            continue;
        for (const QByteArray &id : line.mid(eq + 1).split(';')) {
            if (!id.trimmed().isEmpty())
                ids.append(QString::fromUtf8(id.trimmed()));
        }
    }
    return ids;
}

bool isFieldCode(const QString &arg)
{
    static const QStringList codes{QStringLiteral("%f"), QStringLiteral("%F"), QStringLiteral("%u"),
                                   QStringLiteral("%U")};
    return codes.contains(arg);
}

} // namespace

HostEditorLauncher::Config HostEditorLauncher::defaultConfig()
{
    const QString home = QDir::homePath();
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    QStringList configDirs{configHome.startsWith(u'/') ? configHome : home + QStringLiteral("/.config")};
    configDirs += envDirs("XDG_CONFIG_DIRS", {QStringLiteral("/etc/xdg")});
    return Config{envDirs("PATH", {QStringLiteral("/usr/local/bin"), QStringLiteral("/usr/bin"), QStringLiteral("/bin")}),
                  configDirs,
                  xdgDataDirs(home),
                  {QStringLiteral("gnome-text-editor"), QStringLiteral("gedit"), QStringLiteral("mousepad"),
                   QStringLiteral("kate"), QStringLiteral("kwrite"), QStringLiteral("xed"), QStringLiteral("pluma"),
                   QStringLiteral("featherpad"), QStringLiteral("leafpad"), QStringLiteral("geany"),
                   QStringLiteral("xedit")}};
}

HostEditorLauncher::HostEditorLauncher(Config config) : m_config(std::move(config)) {}

QString HostEditorLauncher::findProgram(const QString &program) const
{
    if (program.startsWith(u'/'))
        return QFileInfo(program).isExecutable() && QFileInfo(program).isFile() ? program : QString();
    if (program.contains(u'/') || m_config.searchPath.isEmpty())
        return QString();
    return QStandardPaths::findExecutable(program, m_config.searchPath);
}

std::optional<QString> HostEditorLauncher::fromDesktopEntry(const QString &id) const
{
    const std::optional<QString> file = findDesktopFile(m_config.dataDirs, id);
    if (!file)
        return std::nullopt;
    const std::optional<DesktopEntry> entry = readDesktopFile(*file, {});
    if (!entry || entry->type != u"Application" || entry->hidden || entry->terminal)
        return std::nullopt;
    const QStringList exec = splitExec(entry->exec);
    // Only a program that takes the file as its single argument can be started as asked.
    if (exec.isEmpty() || exec.size() > 2 || (exec.size() == 2 && !isFieldCode(exec[1])))
        return std::nullopt;
    const QString program = findProgram(exec[0]);
    if (program.isEmpty())
        return std::nullopt;
    return program;
}

std::optional<QString> HostEditorLauncher::editorProgram() const
{
    QStringList lists;
    for (const QString &dir : m_config.configDirs)
        lists << dir + QStringLiteral("/mimeapps.list");
    for (const QString &dir : m_config.dataDirs)
        lists << dir + QStringLiteral("/applications/mimeapps.list") << dir + QStringLiteral("/applications/defaults.list");
    for (const QString &list : lists) {
        for (const QString &id : defaultTextEditors(list)) {
            if (std::optional<QString> program = fromDesktopEntry(id))
                return program;
        }
    }
    for (const QString &name : m_config.knownEditors) {
        const QString program = findProgram(name);
        if (!program.isEmpty())
            return program;
    }
    return std::nullopt;
}

void HostEditorLauncher::openInEditor(const QString &path)
{
    if (const std::optional<QString> program = editorProgram())
        (void)QProcess::startDetached(*program, {path});
}

} // namespace zev
