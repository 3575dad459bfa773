#pragma once
// The installed font families as the screen's device context enumerates them for every
// character set, and the system's announcement of changed fonts (WM_FONTCHANGE, broadcast to
// the top-level windows) as the signal to enumerate anew.

#include "platform/fonts.h"

#include <memory>

namespace zev {

class WinFontEnumerator : public FontEnumerator
{
public:
    /// Watches the program's windows for WM_FONTCHANGE from now on (needs the application object).
    WinFontEnumerator();
    ~WinFontEnumerator() override;
    /// The face names of EnumFontFamiliesExA with DEFAULT_CHARSET and an empty face name, in
    /// the order the system gives them (one per family and character set).
    QStringList families() override;
    bool takeChanged() override;

private:
    class Watcher;
    std::unique_ptr<Watcher> m_watcher;
};

} // namespace zev
