#pragma once
// The lock keys' state for the status bar.

#include <QtGlobal>

namespace zev {

enum class LockKey { NumLock, CapsLock };

/// Virtual-key numbers of the two lock keys, as the window's key-state query names them.
constexpr int VirtualKeyNumLock = 0x90;
constexpr int VirtualKeyCapital = 0x14;

class KeyboardState
{
public:
    virtual ~KeyboardState();
    /// The key's lock is on (toggled).
    virtual bool toggled(LockKey key) = 0;
    /// The key is held down at this moment.
    virtual bool held(LockKey key) = 0;
};

/// The 16-bit key state of a lock key: bit 0 set while toggled on, the high bits (a negative
/// value) while held down; 0 for any other virtual key.
qint16 GetKeyState(KeyboardState &keyboard, int virtualKey);

/// On exactly when the key state is 1: toggled on and not held down.
bool lockKeyOn(KeyboardState &keyboard, int virtualKey);

} // namespace zev
