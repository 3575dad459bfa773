#pragma once
// Web addresses open through the shell: ShellExecuteA's "open" on the address, shown normally,
// owned by the program's window; the system's handler for web addresses does the rest.

#include "platform/webbrowser.h"

#include <QByteArray>

#include <functional>

namespace zev {

class WinWebBrowser : public WebBrowser
{
public:
    /// The shell call's arguments as handed to ShellExecuteA (no parameters, no working folder).
    struct Call
    {
        void *owner = nullptr;
        QByteArray operation;
        QByteArray file;
        int show = 0;
    };
    using Shell = std::function<void(const Call &call)>;

    /// With no shell given, the real ShellExecuteA.
    explicit WinWebBrowser(Shell shell = {});
    /// Only web addresses (see webAddressOf) reach the shell.
    void openWebAddress(const QUrl &address) override;

private:
    Shell m_shell;
};

} // namespace zev
