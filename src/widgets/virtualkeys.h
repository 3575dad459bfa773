#pragma once
// The key codes that the window's handlers compare: the toolkit's virtual-key numbers
// (Enter 13, Delete 46, letters as their capital's code), derived from Qt's key events.

#include <Qt>

class QKeyEvent;

namespace zev {

/// The virtual-key number of a Qt key (with the keypad modifier telling keypad digits apart);
/// 0 for a key that has none.
int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
/// The virtual-key number of a key event.
int virtualKeyCode(const QKeyEvent *event);

} // namespace zev
