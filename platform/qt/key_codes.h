#pragma once
// Keyboard and mouse events in the codes the handlers expect: key codes as
// the original platform numbers its keys (Enter 13, letters their upper-case
// code, digits 48-57, the keypad's digits 96-105...), the shift state as a sum
// of 1 Shift, 2 Ctrl, 4 Alt, the character code of a key that types one, and
// mouse buttons as 1 left, 2 right, 4 middle.

#include <QKeyEvent>

namespace qtface {

// 0 for a key that has no code of its own.
int vbKeyCode(const QKeyEvent& e);
int vbShift(Qt::KeyboardModifiers m);
// The character the key types, or 0 when it types none (arrows, Delete...).
// Enter gives 13, Backspace 8, Escape 27.
int vbKeyAscii(const QKeyEvent& e);
// 0 for any other button.
int vbButton(Qt::MouseButton b);

}  // namespace qtface
