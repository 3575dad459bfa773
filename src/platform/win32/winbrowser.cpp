#include "platform/win32/winbrowser.h"

#include "platform/win32/winapi.h"

#include <shellapi.h>

namespace zev {

WinWebBrowser::WinWebBrowser(Shell shell) : m_shell(std::move(shell))
{
    if (!m_shell) {
        m_shell = [](const Call &call) {
            (void)ShellExecuteA(static_cast<HWND>(call.owner), call.operation.constData(), call.file.constData(),
                                nullptr, nullptr, call.show);
        };
    }
}

void WinWebBrowser::openWebAddress(const QUrl &address)
{
    const QUrl url = webAddressOf(address);
    if (!url.isValid())
        return;
    m_shell(Call{win32::ownerWindow(), QByteArrayLiteral("open"), url.toString(QUrl::FullyEncoded).toLatin1(),
                 SW_SHOWNORMAL});
}

} // namespace zev
