#include "platform/win32/wineditor.h"

#include "platform/win32/winapi.h"

#include <shellapi.h>

namespace zev {

WinEditorLauncher::WinEditorLauncher(Shell shell) : m_shell(std::move(shell))
{
    if (!m_shell) {
        m_shell = [](const Call &call) {
            (void)ShellExecuteA(static_cast<HWND>(call.owner), nullptr, call.file.constData(),
                                call.parameters.constData(), nullptr, call.show);
        };
    }
}

WinEditorLauncher::Call WinEditorLauncher::callFor(const QString &path, void *owner)
{
    return Call{owner, QByteArrayLiteral("c:\\windows\\notepad.exe"), win32::ansi(path), SW_SHOWNORMAL};
}

void WinEditorLauncher::openInEditor(const QString &path)
{
    m_shell(callFor(path, win32::ownerWindow()));
}

} // namespace zev
