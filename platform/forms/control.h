#pragma once
// Control models of the form kit. A control holds the properties that the
// program's handlers read and write (caption, text, value, geometry in twips,
// colours, font...) and the handlers themselves; it knows nothing of Qt Widgets.
// The renderer (platform/qt) and the test window system observe the changes
// through the owning form's WindowSystem.
//
// The event rules live here, once, for every window:
// - an option button set from code runs its click handler only when it was not
//   selected before; options with the same container form one group;
// - setting a text box's text runs its change handler (from code as from typing);
// - key handlers receive their key code by reference; setting it to 0 swallows it;
// - setting a scroll bar's value runs its change handler when the value changes;
// - touching a control of a window that is not loaded loads it (see ControlArray).

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

namespace forms {

class Form;

// Colours are 0xRRGGBB.
using Color = unsigned int;
constexpr Color rgb(int r, int g, int b) { return (Color(r) << 16) | (Color(g) << 8) | Color(b); }
namespace colors {
constexpr Color Black = 0x000000;
constexpr Color White = 0xFFFFFF;
constexpr Color Red = 0xFF0000;
constexpr Color Blue = 0x0000FF;
constexpr Color Grey = 0x808080;
constexpr Color ButtonFace = 0xC0C0C0;
}  // namespace colors

struct Font {
  QString name = QStringLiteral("ＭＳ Ｐゴシック");
  double size = 9;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  bool operator==(const Font&) const = default;
};

enum class ControlKind {
  Label,
  TextBox,
  OptionButton,
  CheckBox,
  CommandButton,
  Frame,
  PictureBox,
  Shape,
  Line,
  ScrollBar,
  ComboBox,
  Menu,
  Timer,
  // The folder and picture controls of platform/forms/file_controls.h.
  DriveListBox,
  DirListBox,
  Image,
};

// What changed, so an observer can update only that.
enum class Property {
  Caption,
  Text,
  Value,
  Enabled,
  Visible,
  Geometry,
  Font,
  Colors,
  Style,
  Items,
  Focus,
};

// Key codes of the handlers.
constexpr int vbKeyReturn = 13;
// The key-press and key-up handlers of a box where Enter moves on: Enter
// becomes 0, so it inserts nothing and gives no beep.
inline void swallowEnter(int& key) {
  if (key == vbKeyReturn) key = 0;
}

class Control {
 public:
  Control(Form& form, ControlKind kind, QString name, int index, Control* container);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Form& form() const { return form_; }
  ControlKind kind() const { return kind_; }
  const QString& name() const { return name_; }
  // Index within its control array, or -1 for a single control.
  int index() const { return index_; }
  // The frame or picture box that holds it; nullptr for the form itself.
  Control* container() const { return container_; }
  bool isContainer() const { return kind_ == ControlKind::Frame || kind_ == ControlKind::PictureBox; }

  double left() const { return left_; }
  double top() const { return top_; }
  double width() const { return width_; }
  double height() const { return height_; }
  void setLeft(double v);
  void setTop(double v);
  void setWidth(double v);
  void setHeight(double v);
  void move(double left, double top);
  void move(double left, double top, double width, double height);

  bool visible() const { return visible_; }
  void setVisible(bool v);
  bool enabled() const { return enabled_; }
  void setEnabled(bool v);

  const QString& caption() const { return caption_; }
  void setCaption(const QString& c);

  const Font& font() const { return font_; }
  void setFont(const Font& f);
  Color foreColor() const { return foreColor_; }
  void setForeColor(Color c);
  Color backColor() const { return backColor_; }
  void setBackColor(Color c);
  // Labels and shapes: 0 transparent, 1 opaque.
  int backStyle() const { return backStyle_; }
  void setBackStyle(int s);
  // 0 none, 1 fixed single.
  int borderStyle() const { return borderStyle_; }
  void setBorderStyle(int s);

  // The control takes the keyboard focus of its window.
  void setFocus();
  bool hasFocus() const;

  // Mouse and click handlers that the form sets; Button 1 left, 2 right, 4 middle.
  std::function<void()> onClick;
  std::function<void(int button, int shift, double x, double y)> onMouseDown;

  // Runs onClick as a user's click would (only when enabled).
  virtual void click();

 protected:
  void changed(Property p);

 private:
  Form& form_;
  ControlKind kind_;
  QString name_;
  int index_;
  Control* container_;
  double left_ = 0, top_ = 0, width_ = 1215, height_ = 375;
  bool visible_ = true;
  bool enabled_ = true;
  QString caption_;
  Font font_;
  Color foreColor_ = colors::Black;
  Color backColor_ = colors::ButtonFace;
  int backStyle_ = 1;
  int borderStyle_ = 0;
};

class Label : public Control {
 public:
  Label(Form& f, QString name, int index, Control* container)
      : Control(f, ControlKind::Label, std::move(name), index, container) {}
  // 0 left, 1 right, 2 centre.
  int alignment() const { return alignment_; }
  void setAlignment(int a);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool w);
  // The room, in twips, that the caption keeps to with a blank's gap, as a
  // cell of a row of figures does: a caption wider than that is drawn in the
  // largest size of its font that fits. 0: the caption keeps its size.
  double fitWidth() const { return fitWidth_; }
  void setFitWidth(double twips);

 private:
  int alignment_ = 0;
  bool wordWrap_ = false;
  double fitWidth_ = 0;
};

class TextBox : public Control {
 public:
  TextBox(Form& f, QString name, int index, Control* container)
      : Control(f, ControlKind::TextBox, std::move(name), index, container) {}

  const QString& text() const { return text_; }
  // Runs the change handler when the text differs.
  void setText(const QString& t);
  // setText(text() + t) without building the whole text anew.
  void appendText(const QString& t);

  int maxLength() const { return maxLength_; }  // 0: no limit
  void setMaxLength(int n) { maxLength_ = n; }
  bool multiLine() const { return multiLine_; }
  void setMultiLine(bool m) { multiLine_ = m; }
  // 0 none, 1 horizontal, 2 vertical, 3 both.
  int scrollBars() const { return scrollBars_; }
  void setScrollBars(int s) { scrollBars_ = s; }
  bool locked() const { return locked_; }
  void setLocked(bool l);
  int selStart() const { return selStart_; }
  void setSelStart(int s);

  std::function<void()> onChange;
  std::function<void(int& keyCode, int shift)> onKeyDown;
  std::function<void(int& keyAscii)> onKeyPress;
  std::function<void(int& keyCode, int shift)> onKeyUp;

  // A user's keystrokes, as the window system delivers them: key-down, then
  // key-press (which inserts the character unless swallowed or over the
  // maximum length), then key-up. Returns false when the key was swallowed.
  bool keyDown(int keyCode, int shift = 0);
  bool keyPress(int keyAscii);
  void keyUp(int keyCode, int shift = 0);
  // Types each character of s (key-down, key-press, key-up) at the end.
  void type(const QString& s);
  // Presses one key that inserts nothing (Enter, for instance): down, press, up.
  void pressKey(int keyCode);

 private:
  void insertTyped(QChar c);
  QString text_;
  int maxLength_ = 0;
  bool multiLine_ = false;
  int scrollBars_ = 0;
  bool locked_ = false;
  int selStart_ = 0;
};

class OptionButton : public Control {
 public:
  OptionButton(Form& f, QString name, int index, Control* container)
      : Control(f, ControlKind::OptionButton, std::move(name), index, container) {}
  bool value() const { return value_; }
  // true: deselects the others of the group and runs onClick, unless it was
  // already selected. false: deselects it, no handler.
  void setValue(bool v);
  void click() override;

 private:
  bool value_ = false;
};

class CheckBox : public Control {
 public:
  CheckBox(Form& f, QString name, int index, Control* container)
      : Control(f, ControlKind::CheckBox, std::move(name), index, container) {}
  // 0 unticked, 1 ticked, 2 greyed. Setting a different value runs onClick.
  int value() const { return value_; }
  void setValue(int v);
  void click() override;

 private:
  int value_ = 0;
};

class CommandButton : public Control {
 public:
  CommandButton(Form& f, QString name, int index, Control* container)
      : Control(f, ControlKind::CommandButton, std::move(name), index, container) {}
};

class Frame : public Control {
 public:
  Frame(Form& f, QString name, int index, Control* container)
      : Control(f, ControlKind::Frame, std::move(name), index, container) {}
};

class PictureBox : public Control {
 public:
  PictureBox(Form& f, QString name, int index, Control* container)
      : Control(f, ControlKind::PictureBox, std::move(name), index, container) {}
};

class Shape : public Control {
 public:
  Shape(Form& f, QString name, int index, Control* container)
      : Control(f, ControlKind::Shape, std::move(name), index, container) {
    setBackStyle(0);
  }
  // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square.
  int shape() const { return shape_; }
  void setShape(int s);
  // 0 solid, 1 transparent.
  int fillStyle() const { return fillStyle_; }
  void setFillStyle(int s);
  Color fillColor() const { return fillColor_; }
  void setFillColor(Color c);
  Color borderColor() const { return borderColor_; }
  void setBorderColor(Color c);
  int borderWidth() const { return borderWidth_; }
  void setBorderWidth(int w);

 private:
  int shape_ = 0;
  int fillStyle_ = 1;
  Color fillColor_ = colors::Black;
  Color borderColor_ = colors::Black;
  int borderWidth_ = 1;
};

class Line : public Control {
 public:
  Line(Form& f, QString name, int index, Control* container)
      : Control(f, ControlKind::Line, std::move(name), index, container) {}
  double x1() const { return x1_; }
  double y1() const { return y1_; }
  double x2() const { return x2_; }
  double y2() const { return y2_; }
  void setX1(double v);
  void setY1(double v);
  void setX2(double v);
  void setY2(double v);
  void setPoints(double x1, double y1, double x2, double y2);
  Color borderColor() const { return borderColor_; }
  void setBorderColor(Color c);
  int borderWidth() const { return borderWidth_; }
  void setBorderWidth(int w);

 private:
  double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  Color borderColor_ = colors::Black;
  int borderWidth_ = 1;
};

class ScrollBar : public Control {
 public:
  enum class Orientation { Horizontal, Vertical };
  ScrollBar(Form& f, QString name, int index, Control* container, Orientation o)
      : Control(f, ControlKind::ScrollBar, std::move(name), index, container), orientation_(o) {}
  Orientation orientation() const { return orientation_; }
  int min() const { return min_; }
  int max() const { return max_; }
  int value() const { return value_; }
  // A Max below Min is allowed (the bar then has nowhere to move); the value is
  // kept inside the range, which runs the change handler when it moves it.
  void setMin(int v);
  void setMax(int v);
  // Kept inside Min..Max like the value the player sets; runs the change
  // handler when the value changes.
  void setValue(int v);
  int smallChange() const { return smallChange_; }
  int largeChange() const { return largeChange_; }
  void setSmallChange(int v) { smallChange_ = v; }
  void setLargeChange(int v) { largeChange_ = v; }

  std::function<void()> onChange;

 private:
  void clampValue();
  Orientation orientation_;
  int min_ = 0, max_ = 32767, value_ = 0;
  int smallChange_ = 1, largeChange_ = 1;
};

class ComboBox : public Control {
 public:
  ComboBox(Form& f, QString name, int index, Control* container)
      : Control(f, ControlKind::ComboBox, std::move(name), index, container) {}
  // 0 drop-down combo (list plus typed text), 2 drop-down list.
  int style() const { return style_; }
  void setStyle(int s) { style_ = s; }
  const QStringList& items() const { return items_; }
  void addItem(const QString& item);
  void clear();
  const QString& text() const { return text_; }
  // Runs onChange when the text differs.
  void setText(const QString& t);
  int listIndex() const { return listIndex_; }
  // Picks a list entry (its text becomes the text), runs onClick.
  void setListIndex(int i);

  std::function<void()> onChange;

 private:
  int style_ = 0;
  QStringList items_;
  QString text_;
  int listIndex_ = -1;
};

// A menu item; items of a submenu have the item that opens it as container.
// The caption "-" makes a separator.
class Menu : public Control {
 public:
  Menu(Form& f, QString name, int index, Control* container)
      : Control(f, ControlKind::Menu, std::move(name), index, container) {}
  bool isSeparator() const { return caption() == QStringLiteral("-"); }
  // The item to which the window system attaches the list of open child windows.
  bool windowList() const { return windowList_; }
  void setWindowList(bool w) { windowList_ = w; }
  std::vector<Menu*> items() const;
  void click() override;

 private:
  bool windowList_ = false;
};

class Timer : public Control {
 public:
  Timer(Form& f, QString name, int index, Control* container)
      : Control(f, ControlKind::Timer, std::move(name), index, container) {
    setVisible(false);
  }
  int interval() const { return interval_; }
  void setInterval(int ms);
  std::function<void()> onTimer;
  // Runs the handler, as the window system does when the interval elapses.
  void fire();

 private:
  int interval_ = 0;
};

// Where a control stands in its container: left, top, width, height in twips.
struct Place {
  double left, top, width, height;
};
// Moves c to at and hands it back, so that a design adds, places and sets up
// a control in one statement.
template <class C>
C& placed(C& c, const Place& at) {
  c.move(at.left, at.top, at.width, at.height);
  return c;
}
template <class C>
C& placed(C& c, double left, double top, double width, double height) {
  return placed(c, Place{left, top, width, height});
}

}  // namespace forms
