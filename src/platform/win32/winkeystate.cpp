// The lock keys as the system's key-state query reports them for this thread's messages.
#include "platform/win32/winkeystate.h"

#include "platform/win32/winapi.h"

namespace zev {

namespace {

int virtualKey(LockKey key)
{
    return key == LockKey::NumLock ? VK_NUMLOCK : VK_CAPITAL;
}

} // namespace

bool WinKeyState::toggled(LockKey key)
{
    return (::GetKeyState(virtualKey(key)) & 0x0001) != 0;
}

bool WinKeyState::held(LockKey key)
{
    return (::GetKeyState(virtualKey(key)) & 0x8000) != 0;
}

} // namespace zev
