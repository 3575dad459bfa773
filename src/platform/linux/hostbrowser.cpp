/*
 * Opens a web address in two stages: the desktop's default handler first, then a program from the
 * configured list. Both stages receive the same fully encoded text, and the second runs only if
 * the first finds no handler or cannot launch it. The handler is looked up anew on each call, so a
 * changed desktop setting takes effect at once.
 */
#include "platform/linux/hostbrowser.h"

#include "platform/linux/gioapps.h"

#include <QProcess>

namespace zev {

namespace {

using AppInfoPtr = GObjectPtr<GAppInfo>;

AppInfoPtr defaultHandler()
{
    for (const char *scheme : {"https", "http"}) {
        if (GAppInfo *app = g_app_info_get_default_for_uri_scheme(scheme))
            return AppInfoPtr(app);
    }
    return nullptr;
}

} // namespace

HostWebBrowser::Config HostWebBrowser::defaultConfig()
{
    return Config{searchPathFolders(),
                  {QStringLiteral("xdg-open"), QStringLiteral("x-www-browser"), QStringLiteral("sensible-browser"),
                   QStringLiteral("firefox-esr"), QStringLiteral("firefox"), QStringLiteral("chromium"),
                   QStringLiteral("epiphany-browser"), QStringLiteral("konqueror")}};
}

HostWebBrowser::HostWebBrowser(Config config) : m_config(std::move(config)) {}

std::optional<QString> HostWebBrowser::defaultApplicationId() const
{
    // The temporary handler lives until the end of this statement, long enough for its id to be
    // copied into a QString.
    return appInfoId(defaultHandler().get());
}

std::optional<QString> HostWebBrowser::knownBrowser() const
{
    return firstInstalled(m_config.knownBrowsers, m_config.searchPath);
}

void HostWebBrowser::openWebAddress(const QUrl &address)
{
    // An address that webAddressOf turns into an invalid URL is dropped before any program is
    // started.
    const QUrl url = webAddressOf(address);
    if (!url.isValid())
        return;
    // The GIO list below only borrows these bytes, so this array must outlive the launch call.
    const QByteArray text = url.toString(QUrl::FullyEncoded).toUtf8();
    if (const AppInfoPtr app = defaultHandler()) {
        // GIO puts the address into the entry's command line itself, as one argument, and starts
        // the program directly.
        GList uris{const_cast<char *>(text.constData()), nullptr, nullptr};
        GError *error = nullptr;
        const bool started = g_app_info_launch_uris(app.get(), &uris, nullptr, &error);
        if (error)
            g_error_free(error);
        if (started)
            return;
    }
    if (const std::optional<QString> program = knownBrowser())
        (void)QProcess::startDetached(*program, {QString::fromUtf8(text)});
}

} // namespace zev
