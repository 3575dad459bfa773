#pragma once
// The lock keys through the X keyboard extension. The display is opened once, when first
// needed; without a display (or without the extension) both locks read as off and not held.
// The toggled state is the locked modifier of the key (Num Lock's modifier as the keyboard map
// assigns it, Caps Lock's the Lock modifier); held is the key's entry in the pressed-keys map.

#include "platform/keystate.h"

#include <QByteArray>

#include <optional>

struct _XDisplay;

namespace zev {

class XkbKeyState : public KeyboardState
{
public:
    /// `displayName` as for XOpenDisplay; nullopt uses DISPLAY.
    explicit XkbKeyState(std::optional<QByteArray> displayName = std::nullopt);
    ~XkbKeyState() override;
    XkbKeyState(const XkbKeyState &) = delete;
    XkbKeyState &operator=(const XkbKeyState &) = delete;

    bool toggled(LockKey key) override;
    bool held(LockKey key) override;
    /// Whether a display with the keyboard extension was opened (opening it if not tried yet).
    bool connected();

private:
    _XDisplay *display();

    std::optional<QByteArray> m_displayName;
    _XDisplay *m_display = nullptr;
    bool m_tried = false;
};

} // namespace zev
