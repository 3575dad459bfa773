#pragma once
// The user's web browser: GIO's default application for https (then http) addresses, as the
// desktop's mimeapps.list files and desktop entries name it, launched with the address the way
// its desktop entry asks; else, or when that launch fails, the first of the desktop's opener
// xdg-open, Debian's x-www-browser and the usual browsers found on the search path, with the
// address as its one argument. Where there is none, opening does nothing.

#include "platform/webbrowser.h"

#include <QStringList>

#include <optional>

namespace zev {

class HostWebBrowser : public WebBrowser
{
public:
    struct Config
    {
        QStringList searchPath;    ///< folders to find the known browsers in (PATH)
        QStringList knownBrowsers; ///< tried in order when there is no default application
    };
    static Config defaultConfig();

    explicit HostWebBrowser(Config config = defaultConfig());
    void openWebAddress(const QUrl &address) override;
    /// The desktop-file id of the default application for https (then http), if there is one.
    std::optional<QString> defaultApplicationId() const;
    /// The known browser that would be started when the default application is missing or
    /// fails, as an absolute path.
    std::optional<QString> knownBrowser() const;

private:
    Config m_config;
};

} // namespace zev
