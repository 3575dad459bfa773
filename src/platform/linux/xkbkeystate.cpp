#include "platform/linux/xkbkeystate.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace zev {

namespace {

KeySym keysymOf(LockKey key)
{
    return key == LockKey::NumLock ? XK_Num_Lock : XK_Caps_Lock;
}

} // namespace

XkbKeyState::XkbKeyState(std::optional<QByteArray> displayName) : m_displayName(std::move(displayName)) {}

XkbKeyState::~XkbKeyState()
{
    if (m_display)
        XCloseDisplay(m_display);
}

_XDisplay *XkbKeyState::display()
{
    if (m_tried)
        return m_display;
    m_tried = true;
    const char *name = m_displayName ? m_displayName->constData() : nullptr;
    if (!name && qEnvironmentVariableIsEmpty("DISPLAY"))
        return nullptr;
    int event = 0, error = 0, reason = 0;
    int major = XkbMajorVersion, minor = XkbMinorVersion;
    m_display = XkbOpenDisplay(name, &event, &error, &major, &minor, &reason);
    if (m_display) {
        // Fetch the keyboard and modifier maps now, with the connection, not at the first read.
        XkbKeysymToModifiers(m_display, XK_Num_Lock);
        XKeysymToKeycode(m_display, XK_Num_Lock);
    }
    return m_display;
}

bool XkbKeyState::connected()
{
    return display() != nullptr;
}

bool XkbKeyState::toggled(LockKey key)
{
    Display *d = display();
    if (!d)
        return false;
    XkbStateRec state{};
    if (XkbGetState(d, XkbUseCoreKbd, &state) != Success)
        return false;
    const unsigned mask = key == LockKey::CapsLock ? unsigned(LockMask) : XkbKeysymToModifiers(d, keysymOf(key));
    return mask != 0 && (state.locked_mods & mask) != 0;
}

bool XkbKeyState::held(LockKey key)
{
    Display *d = display();
    if (!d)
        return false;
    const KeyCode code = XKeysymToKeycode(d, keysymOf(key));
    if (code == 0)
        return false;
    char keys[32] = {};
    XQueryKeymap(d, keys);
    return (keys[code / 8] & (1 << (code % 8))) != 0;
}

} // namespace zev
