// Opens its one argument in the host's text editor and prints the default application's id (or
// "none"). GIO reads the desktop's default applications once per process, so the editor tests
// run this in a fresh process over fixture folders (XDG_DATA_HOME, XDG_CONFIG_HOME, ...).
#include "platform/linux/hosteditor.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fputs("usage: zev_editor_probe PATH\n", stderr);
        return 2;
    }
    zev::HostEditorLauncher launcher;
    const std::optional<QString> id = launcher.defaultApplicationId();
    std::printf("%s\n", id ? id->toUtf8().constData() : "none");
    launcher.openInEditor(args[1]);
    return 0;
}
