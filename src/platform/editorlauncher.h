#pragma once
// Opening a file in the desktop's plain-text editor.

#include <QString>

namespace zev {

class EditorLauncher
{
public:
    virtual ~EditorLauncher();
    /// Starts the editor with `path` as its only argument, exactly as given (no quoting, no
    /// shell), without waiting. A failed start is not reported.
    virtual void openInEditor(const QString &path) = 0;
};

} // namespace zev
