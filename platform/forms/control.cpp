#include "platform/forms/control.h"

#include "platform/forms/form.h"

namespace forms {

Control::Control(Form& form, ControlKind kind, QString name, int index, Control* container)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index), container_(container) {}

void Control::changed(Property p) { form_.notify(*this, p); }

// The single setters pass the other values unchanged, so all geometry goes through one comparison
// and one notice.
void Control::setLeft(double v) { move(v, top_, width_, height_); }
void Control::setTop(double v) { move(left_, v, width_, height_); }
void Control::setWidth(double v) { move(left_, top_, v, height_); }
void Control::setHeight(double v) { move(left_, top_, width_, v); }
void Control::move(double left, double top) { move(left, top, width_, height_); }
void Control::move(double left, double top, double width, double height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  changed(Property::Geometry);
}

void Control::setVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  changed(Property::Visible);
}
void Control::setEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  changed(Property::Enabled);
}
void Control::setCaption(const QString& c) {
  if (c == caption_) return;
  caption_ = c;
  changed(Property::Caption);
}
void Control::setFont(const Font& f) {
  if (f == font_) return;
  font_ = f;
  changed(Property::Font);
}
void Control::setForeColor(Color c) {
  if (c == foreColor_) return;
  foreColor_ = c;
  changed(Property::Colors);
}
void Control::setBackColor(Color c) {
  if (c == backColor_) return;
  backColor_ = c;
  changed(Property::Colors);
}
void Control::setBackStyle(int s) {
  if (s == backStyle_) return;
  backStyle_ = s;
  changed(Property::Style);
}
void Control::setBorderStyle(int s) {
  if (s == borderStyle_) return;
  borderStyle_ = s;
  changed(Property::Style);
}

void Control::setFocus() {
  // The control that has its window's focus may have lost the keyboard to
  // another window: asking again brings the keyboard back to it.
  if (hasFocus()) {
    changed(Property::Focus);
    return;
  }
  form_.setActiveControl(this);
}
bool Control::hasFocus() const { return form_.activeControl() == this; }

void Control::click() {
  if (enabled_ && onClick) onClick();
}

void Label::setAlignment(int a) {
  if (a == alignment_) return;
  alignment_ = a;
  changed(Property::Style);
}
void Label::setWordWrap(bool w) {
  if (w == wordWrap_) return;
  wordWrap_ = w;
  changed(Property::Style);
}
void Label::setFitWidth(double twips) {
  if (twips == fitWidth_) return;
  fitWidth_ = twips;
  changed(Property::Style);
}

void TextBox::setText(const QString& t) {
  if (t == text_) return;
  text_ = t;
  if (selStart_ > text_.size()) selStart_ = int(text_.size());
  changed(Property::Text);
  if (onChange) onChange();
}
void TextBox::appendText(const QString& t) {
  if (t.isEmpty()) return;
  text_ += t;
  changed(Property::Text);
  if (onChange) onChange();
}
void TextBox::setLocked(bool l) {
  if (l == locked_) return;
  locked_ = l;
  changed(Property::Style);
}
void TextBox::setSelStart(int s) {
  s = std::clamp(s, 0, int(text_.size()));
  if (s == selStart_) return;
  selStart_ = s;
  changed(Property::Focus);
}

// The handler changes this method's own copy of the code; the result tells the caller whether to
// go on to keyPress.
bool TextBox::keyDown(int keyCode, int shift) {
  if (onKeyDown) onKeyDown(keyCode, shift);
  return keyCode != 0;
}
// The handler runs first, even in a locked box, and may replace the character: what it leaves in
// keyAscii is what gets inserted. True means that the key was not swallowed, not that the text
// changed.
bool TextBox::keyPress(int keyAscii) {
  if (onKeyPress) onKeyPress(keyAscii);
  if (keyAscii == 0) return false;
  if (!locked_) {
    if (keyAscii == 8) {
      if (selStart_ > 0) {
        QString t = text_;
        t.remove(selStart_ - 1, 1);
        // Taken before setText, which may itself move the caret: deleting at the end of "abc"
        // already pulls selStart_ from 3 to 2, and subtracting afterwards would give 1.
        int caret = selStart_ - 1;
        setText(t);
        setSelStart(caret);
      }
    } else if (keyAscii == vbKeyReturn) {
      if (multiLine_) {
        // The line break enters as two characters, each checked against maxLength_ and each
        // running onChange.
        insertTyped(QChar('\r'));
        insertTyped(QChar('\n'));
      }
    } else {
      insertTyped(QChar(keyAscii));
    }
  }
  return true;
}
void TextBox::keyUp(int keyCode, int shift) {
  if (onKeyUp) onKeyUp(keyCode, shift);
}
void TextBox::insertTyped(QChar c) {
  if (maxLength_ > 0 && text_.size() >= maxLength_) return;
  QString t = text_;
  int caret = std::clamp(selStart_, 0, int(t.size()));
  t.insert(caret, c);
  setText(t);
  // onChange has already run and saw the old caret; setSelStart clamps in case the handler
  // shortened the text.
  setSelStart(caret + 1);
}
void TextBox::type(const QString& s) {
  setFocus();
  if (selStart_ != text_.size()) setSelStart(int(text_.size()));
  for (QChar ch : s) {
    // Letters arrive at key-down as their upper-case key code, like the keyboard sends them.
    int code = ch.toUpper().unicode();
    int ascii = ch.unicode();
    // For "a" the handlers get 65 at key-down and 97 at key-press. Key-up follows even when the
    // key was swallowed.
    if (keyDown(code)) keyPress(ascii);
    keyUp(code);
  }
}
void TextBox::pressKey(int keyCode) {
  setFocus();
  if (keyDown(keyCode)) keyPress(keyCode);
  keyUp(keyCode);
}

void OptionButton::setValue(bool v) {
  if (v == value_) return;
  if (!v) {
    value_ = false;
    changed(Property::Value);
    return;
  }
  // The others are cleared before this one is set, so that onClick finds it alone selected in its
  // group. They give a notice but run no click handler. Options directly on the form share a null
  // container and so form a group too.
  for (auto& other : form().controls()) {
    if (other.get() == this || other->kind() != ControlKind::OptionButton) continue;
    if (other->container() != container()) continue;
    auto* o = static_cast<OptionButton*>(other.get());
    if (o->value_) {
      o->value_ = false;
      o->changed(Property::Value);
    }
  }
  value_ = true;
  changed(Property::Value);
  if (onClick) onClick();
}
void OptionButton::click() {
  if (enabled()) setValue(true);
}

void CheckBox::setValue(int v) {
  if (v == value_) return;
  value_ = v;
  changed(Property::Value);
  if (onClick) onClick();
}
void CheckBox::click() {
  // A greyed box (2) becomes ticked, as an unticked one does.
  if (enabled()) setValue(value_ == 1 ? 0 : 1);
}

void Shape::setShape(int s) {
  if (s == shape_) return;
  shape_ = s;
  changed(Property::Style);
}
void Shape::setFillStyle(int s) {
  if (s == fillStyle_) return;
  fillStyle_ = s;
  changed(Property::Style);
}
void Shape::setFillColor(Color c) {
  if (c == fillColor_) return;
  fillColor_ = c;
  changed(Property::Colors);
}
void Shape::setBorderColor(Color c) {
  if (c == borderColor_) return;
  borderColor_ = c;
  changed(Property::Colors);
}
void Shape::setBorderWidth(int w) {
  if (w == borderWidth_) return;
  borderWidth_ = w;
  changed(Property::Style);
}

void Line::setX1(double v) { setPoints(v, y1_, x2_, y2_); }
void Line::setY1(double v) { setPoints(x1_, v, x2_, y2_); }
void Line::setX2(double v) { setPoints(x1_, y1_, v, y2_); }
void Line::setY2(double v) { setPoints(x1_, y1_, x2_, v); }
void Line::setPoints(double x1, double y1, double x2, double y2) {
  if (x1 == x1_ && y1 == y1_ && x2 == x2_ && y2 == y2_) return;
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  changed(Property::Geometry);
}
void Line::setBorderColor(Color c) {
  if (c == borderColor_) return;
  borderColor_ = c;
  changed(Property::Colors);
}
void Line::setBorderWidth(int w) {
  if (w == borderWidth_) return;
  borderWidth_ = w;
  changed(Property::Style);
}

void ScrollBar::setMin(int v) {
  if (v == min_) return;
  min_ = v;
  changed(Property::Value);
  clampValue();
}
void ScrollBar::setMax(int v) {
  if (v == max_) return;
  max_ = v;
  changed(Property::Value);
  clampValue();
}
void ScrollBar::clampValue() { setValue(value_); }
void ScrollBar::setValue(int v) {
  // As the real scroll bar does: a value from code never leaves Min..Max, so
  // a handler can index by it; a Max below Min leaves only Min.
  v = max_ < min_ ? min_ : std::clamp(v, min_, max_);
  if (v == value_) return;
  value_ = v;
  changed(Property::Value);
  if (onChange) onChange();
}

void ComboBox::addItem(const QString& item) {
  items_.append(item);
  changed(Property::Items);
}
void ComboBox::clear() {
  items_.clear();
  listIndex_ = -1;
  changed(Property::Items);
}
void ComboBox::setText(const QString& t) {
  if (t == text_) return;
  text_ = t;
  // The first entry equal to the text, or -1 when the list has none.
  listIndex_ = int(items_.indexOf(t));
  changed(Property::Text);
  if (onChange) onChange();
}
void ComboBox::setListIndex(int i) {
  if (i < 0 || i >= items_.size()) return;
  listIndex_ = i;
  // Writes text_ directly: setText would run onChange and, with duplicate entries, replace i by
  // the first equal one. onClick below runs even when the same entry is picked again.
  if (text_ != items_[i]) {
    text_ = items_[i];
    changed(Property::Text);
  }
  if (onClick) onClick();
}

// Scans the form's controls for direct children, so they come in the form's order and deeper
// submenus are reached through each child. The form still owns the returned items.
std::vector<Menu*> Menu::items() const {
  std::vector<Menu*> v;
  for (auto& c : form().controls())
    if (c->kind() == ControlKind::Menu && c->container() == this) v.push_back(static_cast<Menu*>(c.get()));
  return v;
}
void Menu::click() {
  if (enabled() && !isSeparator() && onClick) onClick();
}

void Timer::setInterval(int ms) {
  if (ms == interval_) return;
  interval_ = ms;
  changed(Property::Value);
}
void Timer::fire() {
  // An interval of 0 keeps the timer silent even while it is enabled.
  if (enabled() && interval_ > 0 && onTimer) onTimer();
}

}  // namespace forms
