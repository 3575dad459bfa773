#pragma once
// The Windows headers as the back end includes them: no min/max macros, the ANSI entry points
// spelled out where they are called.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <QByteArray>
#include <QString>

namespace zev::win32 {

/// Texts cross the ANSI entry points in the system's ANSI code page.
inline QByteArray ansi(const QString &text)
{
    return text.toLocal8Bit();
}

inline QString fromAnsi(const char *text, qsizetype length = -1)
{
    return QString::fromLocal8Bit(text, length);
}

/// The handle of the program's active top-level window, as owner of shell calls; null when
/// the program shows none.
HWND ownerWindow();

} // namespace zev::win32
