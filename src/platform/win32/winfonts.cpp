#include "platform/win32/winfonts.h"

#include "platform/win32/winapi.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <cstring>
#include <utility>

namespace zev {

class WinFontEnumerator::Watcher : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType == "windows_generic_MSG" && static_cast<const MSG *>(message)->message == WM_FONTCHANGE)
            changed = true;
        return false; // the toolkit updates its own font database as well
    }
    bool changed = false;
};

namespace {

int CALLBACK addFamily(const LOGFONTA *font, const TEXTMETRICA *, DWORD, LPARAM list)
{
    char name[LF_FACESIZE + 1] = {};
    std::memcpy(name, font->lfFaceName, LF_FACESIZE);
    reinterpret_cast<QStringList *>(list)->append(win32::fromAnsi(name));
    return 1;
}

} // namespace

WinFontEnumerator::WinFontEnumerator() : m_watcher(std::make_unique<Watcher>())
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installNativeEventFilter(m_watcher.get());
}

WinFontEnumerator::~WinFontEnumerator()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeNativeEventFilter(m_watcher.get());
}

QStringList WinFontEnumerator::families()
{
    m_watcher->changed = false;
    QStringList names;
    HDC screen = GetDC(nullptr);
    if (!screen)
        return names;
    LOGFONTA query = {};
    query.lfCharSet = DEFAULT_CHARSET;
    query.lfFaceName[0] = '\0';
    EnumFontFamiliesExA(screen, &query, reinterpret_cast<FONTENUMPROCA>(&addFamily),
                        reinterpret_cast<LPARAM>(&names), 0);
    ReleaseDC(nullptr, screen);
    return names;
}

bool WinFontEnumerator::takeChanged()
{
    return std::exchange(m_watcher->changed, false);
}

} // namespace zev
