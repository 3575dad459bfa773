// The services of this computer, as Windows provides them.
#include "platform/platform.h"
#include "platform/win32/winapi.h"
#include "platform/win32/winbrowser.h"
#include "platform/win32/wineditor.h"
#include "platform/win32/winfolders.h"
#include "platform/win32/winfonts.h"
#include "platform/win32/winidentity.h"
#include "platform/win32/winkeystate.h"
#include "platform/win32/winregistry.h"
#include "platform/win32/winsound.h"
#include "platform/win32/winspeech.h"

#include <QGuiApplication>
#include <QWindow>

namespace zev {

HWND win32::ownerWindow()
{
    QWindow *window = QGuiApplication::focusWindow();
    if (!window) {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        for (QWindow *w : windows) {
            if (w->isVisible()) {
                window = w;
                break;
            }
        }
    }
    return window ? reinterpret_cast<HWND>(window->winId()) : nullptr;
}

std::unique_ptr<Platform> createHostPlatform()
{
    Platform::Parts parts;
    // First, so the component services are there for everything after.
    parts.speech = std::make_unique<WinAutomation>();
    parts.registry = std::make_unique<WinRegistry>();
    parts.folders = std::make_unique<WinSpecialFolders>();
    parts.listing = createHostFolderListing();
    parts.fonts = std::make_unique<ScreenFonts>(std::make_unique<WinFontEnumerator>());
    parts.identity = std::make_unique<WinIdentity>();
    parts.keys = std::make_unique<WinKeyState>();
    parts.sound = std::make_unique<WinSoundOutput>();
    parts.editor = std::make_unique<WinEditorLauncher>();
    parts.browser = std::make_unique<WinWebBrowser>();
    return std::make_unique<Platform>(std::move(parts));
}

} // namespace zev
