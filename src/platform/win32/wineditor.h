#pragma once
// Files open in Notepad through the shell: ShellExecuteA on "c:\windows\notepad.exe" with the
// path as its parameter text, shown normally, owned by the program's window.

#include "platform/editorlauncher.h"

#include <functional>

namespace zev {

class WinEditorLauncher : public EditorLauncher
{
public:
    /// The shell call's arguments as handed to ShellExecuteA (the operation and the working
    /// folder are always null).
    struct Call
    {
        void *owner = nullptr;
        QByteArray file;
        QByteArray parameters;
        int show = 0;
    };
    using Shell = std::function<void(const Call &call)>;

    /// With no shell given, the real ShellExecuteA.
    explicit WinEditorLauncher(Shell shell = {});
    /// The parameter text is the path as given: no quotes added, nothing examined afterwards.
    void openInEditor(const QString &path) override;

    static Call callFor(const QString &path, void *owner);

private:
    Shell m_shell;
};

} // namespace zev
