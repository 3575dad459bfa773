#pragma once
// The lock keys through GetKeyState: bit 0 is the toggle, the high bit the key held down.

#include "platform/keystate.h"

namespace zev {

class WinKeyState : public KeyboardState
{
public:
    bool toggled(LockKey key) override;
    bool held(LockKey key) override;
};

} // namespace zev
