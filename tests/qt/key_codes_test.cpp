// Key events in the original platform's numbers: key code, shift state and
// the typed character.
#include "platform/qt/key_codes.h"

#include <gtest/gtest.h>

namespace {

// The code names the key and the character what it typed. Ctrl+A keeps code 65 but gives character
// 1. Shift counts 1, Ctrl 2 and Alt 4.
TEST(KeyCodes, KeysGiveThePlatformsCodesAndCharacters) {
  struct Case {
    int key;
    Qt::KeyboardModifiers mods;
    const char* text;
    int code;
    int ascii;
    int shift;
  };
  // The keypad modifier changes the code but not the character: a keypad 7 is 103 with character
  // 55. "!" goes back to the code of its key, 49. Delete gives character 0 although Qt supplies a
  // text for it.
  const Case cases[] = {
      {Qt::Key_Return, Qt::NoModifier, "\r", 13, 13, 0},
      {Qt::Key_Enter, Qt::KeypadModifier, "\r", 13, 13, 0},
      {Qt::Key_Backspace, Qt::NoModifier, "\b", 8, 8, 0},
      {Qt::Key_Escape, Qt::NoModifier, "\x1b", 27, 27, 0},
      {Qt::Key_A, Qt::NoModifier, "a", 65, 97, 0},
      {Qt::Key_A, Qt::ShiftModifier, "A", 65, 65, 1},
      {Qt::Key_A, Qt::ControlModifier, "\x01", 65, 1, 2},
      {Qt::Key_0, Qt::NoModifier, "0", 48, 48, 0},
      {Qt::Key_9, Qt::NoModifier, "9", 57, 57, 0},
      {Qt::Key_7, Qt::KeypadModifier, "7", 103, 55, 0},
      {Qt::Key_Period, Qt::KeypadModifier, ".", 110, 46, 0},
      {Qt::Key_Period, Qt::NoModifier, ".", 190, 46, 0},
      {Qt::Key_Exclam, Qt::ShiftModifier, "!", 49, 33, 1},
      {Qt::Key_Delete, Qt::NoModifier, "\x7f", 46, 0, 0},
      {Qt::Key_Left, Qt::NoModifier, "", 37, 0, 0},
      {Qt::Key_Down, Qt::AltModifier, "", 40, 0, 4},
      {Qt::Key_F1, Qt::NoModifier, "", 112, 0, 0},
      {Qt::Key_Space, Qt::NoModifier, " ", 32, 32, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const QKeyEvent e(QEvent::KeyPress, c.key, c.mods, QString::fromLatin1(c.text));
    EXPECT_EQ(qtface::vbKeyCode(e), c.code);
    EXPECT_EQ(qtface::vbKeyAscii(e), c.ascii);
    EXPECT_EQ(qtface::vbShift(c.mods), c.shift);
  }
}

// The left, right and middle buttons have one bit each, so they can be added up; a button without
// a number gives 0.
TEST(KeyCodes, MouseButtons) {
  EXPECT_EQ(qtface::vbButton(Qt::LeftButton), 1);
  EXPECT_EQ(qtface::vbButton(Qt::RightButton), 2);
  EXPECT_EQ(qtface::vbButton(Qt::MiddleButton), 4);
  EXPECT_EQ(qtface::vbButton(Qt::BackButton), 0);
}

}  // namespace
