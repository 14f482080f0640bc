/*
 * Translates Qt's key and mouse events into the numbers the handlers expect. vbKeyCode goes from
 * the special cases to the general table, and the first match wins; the other functions stand on
 * their own. Nothing is remembered between calls except constant tables built at first use, and 0
 * means there is no code.
 */
#include "platform/qt/key_codes.h"

#include <map>

namespace qtface {

namespace {

// Both characters of a key share its code, as on a US layout: semicolon and colon both give 186.
const std::map<int, int>& namedKeys() {
  static const std::map<int, int> keys = {
      {Qt::Key_Backspace, 8},  {Qt::Key_Tab, 9},        {Qt::Key_Backtab, 9},   {Qt::Key_Return, 13},
      {Qt::Key_Enter, 13},     {Qt::Key_Shift, 16},     {Qt::Key_Control, 17},  {Qt::Key_Alt, 18},
      {Qt::Key_Pause, 19},     {Qt::Key_CapsLock, 20},  {Qt::Key_Escape, 27},   {Qt::Key_Space, 32},
      {Qt::Key_PageUp, 33},    {Qt::Key_PageDown, 34},  {Qt::Key_End, 35},      {Qt::Key_Home, 36},
      {Qt::Key_Left, 37},      {Qt::Key_Up, 38},        {Qt::Key_Right, 39},    {Qt::Key_Down, 40},
      {Qt::Key_Insert, 45},    {Qt::Key_Delete, 46},    {Qt::Key_Semicolon, 186}, {Qt::Key_Colon, 186},
      {Qt::Key_Equal, 187},    {Qt::Key_Plus, 187},     {Qt::Key_Comma, 188},   {Qt::Key_Less, 188},
      {Qt::Key_Minus, 189},    {Qt::Key_Underscore, 189}, {Qt::Key_Period, 190}, {Qt::Key_Greater, 190},
      {Qt::Key_Slash, 191},    {Qt::Key_Question, 191}, {Qt::Key_QuoteLeft, 192}, {Qt::Key_AsciiTilde, 192},
      {Qt::Key_BracketLeft, 219}, {Qt::Key_BraceLeft, 219}, {Qt::Key_Backslash, 220}, {Qt::Key_Bar, 220},
      {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222},
      {Qt::Key_QuoteDbl, 222},
  };
  return keys;
}

// The keypad's own codes: digits 96-105, then * + (separator) - . /
int keypadCode(int key) {
  // The keypad's 7 gives 96 + 7 = 103.
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return 96 + (key - Qt::Key_0);
  switch (key) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    case Qt::Key_Period: return 110;
    case Qt::Key_Slash: return 111;
    // Keypad keys not listed here, such as Enter, fall through to the general lookup in vbKeyCode.
    default: return 0;
  }
}

// Shifted digits of a US layout arrive as their symbols; they are still the digit keys.
int shiftedDigit(int key) {
  // The values are character codes, which equal the digit keys' codes: "%" gives '5', or 53.
  static const std::map<int, int> symbols = {
      {Qt::Key_Exclam, '1'},    {Qt::Key_At, '2'},          {Qt::Key_NumberSign, '3'}, {Qt::Key_Dollar, '4'},
      {Qt::Key_Percent, '5'},   {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'}, {Qt::Key_Asterisk, '8'},
      {Qt::Key_ParenLeft, '9'}, {Qt::Key_ParenRight, '0'},
  };
  auto it = symbols.find(key);
  return it == symbols.end() ? 0 : it->second;
}

}  // namespace

int vbKeyCode(const QKeyEvent& e) {
  const int key = e.key();
  // The keypad has to come first, because Qt uses the same key values for it. An asterisk is 106
  // from the keypad, but elsewhere it is a shifted 8 and gives 56.
  if (e.modifiers() & Qt::KeypadModifier) {
    if (int k = keypadCode(key)) return k;
  }
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;  // the same numbers: 65-90
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;  // 48-57
  // F1 gives 112 and F24 gives 112 + 23 = 135.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
  if (int d = shiftedDigit(key)) return d;
  auto it = namedKeys().find(key);
  return it == namedKeys().end() ? 0 : it->second;
}

int vbShift(Qt::KeyboardModifiers m) {
  // Shift and Alt together give 1 + 4 = 5.
  return ((m & Qt::ShiftModifier) ? 1 : 0) + ((m & Qt::ControlModifier) ? 2 : 0) + ((m & Qt::AltModifier) ? 4 : 0);
}

int vbKeyAscii(const QKeyEvent& e) {
  // These keys are settled before the text is read, since Qt may supply text for them that differs
  // from the code wanted here.
  switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Delete: return 0;
    default: break;
  }
  const QString text = e.text();
  if (text.isEmpty()) return 0;
  // Only the first UTF-16 unit counts: "a" gives 97. The delete character, 127, counts as typing
  // nothing.
  const int c = text.at(0).unicode();
  return c == 127 ? 0 : c;
}

int vbButton(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

}  // namespace qtface
