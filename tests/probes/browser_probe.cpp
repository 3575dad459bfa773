// Opens its one argument in the host's web browser and prints the default application's id (or
// "none"). GIO reads the desktop's default applications once per process, so the browser tests
// run this in a fresh process over fixture folders (XDG_DATA_HOME, XDG_CONFIG_HOME, ...).
#include "platform/linux/hostbrowser.h"

#include <QCoreApplication>
#include <QStringList>
#include <QUrl>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fputs("usage: zev_browser_probe ADDRESS\n", stderr);
        return 2;
    }
    zev::HostWebBrowser browser;
    const std::optional<QString> id = browser.defaultApplicationId();
    std::printf("%s\n", id ? id->toUtf8().constData() : "none");
    browser.openWebAddress(QUrl(args[1], QUrl::TolerantMode));
    return 0;
}
