/*
 * Folds a lock key's toggled and held answers into one 16-bit value and tests that value.
 */
#include "platform/keystate.h"

namespace zev {

KeyboardState::~KeyboardState() = default;

qint16 GetKeyState(KeyboardState &keyboard, int virtualKey)
{
    LockKey key;
    if (virtualKey == VirtualKeyNumLock)
        key = LockKey::NumLock;
    else if (virtualKey == VirtualKeyCapital)
        key = LockKey::CapsLock;
    else
        return 0;
    qint16 state = keyboard.toggled(key) ? 1 : 0;
    if (keyboard.held(key))
        state = qint16(state | qint16(0xFF80));
    return state;
}

bool lockKeyOn(KeyboardState &keyboard, int virtualKey)
{
    // Toggled and held gives 0xFF81, which is -127, so the test fails until release.
    return GetKeyState(keyboard, virtualKey) == 1;
}

} // namespace zev
