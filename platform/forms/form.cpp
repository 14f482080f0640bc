#include "platform/forms/form.h"

#include "platform/forms/window_system.h"

#include <algorithm>

namespace forms {

Form::Form(WindowSystem& ws, QString name, FormKind kind) : ws_(ws), name_(std::move(name)), kind_(kind) {}

Form::~Form() = default;

// While design() builds the window nothing is reported: the window system
// sees the finished design at formLoaded.
void Form::created(Control& c) {
  if (!designing_) ws_.controlCreated(c);
}

void Form::notify(Control& c, Property p) {
  if (loaded_ && !designing_) ws_.controlChanged(c, p);
}

void Form::notifyForm(Property p) {
  if (loaded_ && !designing_) ws_.formChanged(*this, p);
}

void Form::load() {
  if (loaded_) return;
  // Set before design() and Form_Load run: both may touch controls, whose accessors call load()
  // again, and the early return above ends that recursion.
  loaded_ = true;
  visible_ = false;
  modal_ = false;
  active_ = nullptr;
  designing_ = true;
  design();
  designing_ = false;
  ws_.formLoaded(*this);
  // Child windows of the main window show as soon as they are loaded.
  if (kind_ == FormKind::MdiChild) {
    visible_ = true;
    notifyForm(Property::Visible);
  }
  Form_Load();
}

void Form::show() {
  load();
  if (visible_) return;
  visible_ = true;
  notifyForm(Property::Visible);
}

void Form::showModal() {
  load();
  if (modal_ && visible_) return;
  // A window hidden from inside its own modal run (a wizard's screen that
  // hands over to the next one, which hands back) runs modally again, nested
  // in the first run; the first run ends once the nested one has.
  const bool outer = modal_;
  visible_ = true;
  modal_ = true;
  notifyForm(Property::Visible);
  ws_.runModal(*this);
  modal_ = outer && loaded_;
}

void Form::hide() {
  if (!loaded_ || !visible_) return;
  visible_ = false;
  notifyForm(Property::Visible);
}

bool Form::unload(int mode) {
  if (!loaded_) return true;
  int cancel = 0;
  Form_QueryUnload(cancel, mode);
  if (cancel) return false;
  Form_Unload(cancel);
  if (cancel) return false;
  visible_ = false;
  modal_ = false;
  // The window system is told while the controls still exist. The arrays then drop their raw
  // pointers before controls_ destroys the objects behind them.
  ws_.formUnloaded(*this);
  loaded_ = false;
  active_ = nullptr;
  for (auto* a : arrays_) a->clear();
  controls_.clear();
  return true;
}

void Form::setCaption(const QString& c) {
  if (c == caption_) return;
  caption_ = c;
  notifyForm(Property::Caption);
}

// Each loads the window before it reads the values it keeps, so that a
// window first touched by one of them keeps its designed ones.
void Form::setLeft(double v) {
  load();
  move(v, top_, width_, height_);
}
void Form::setTop(double v) {
  load();
  move(left_, v, width_, height_);
}
void Form::setWidth(double v) {
  load();
  move(left_, top_, v, height_);
}
void Form::setHeight(double v) {
  load();
  move(left_, top_, width_, v);
}
void Form::move(double left, double top) {
  load();
  move(left, top, width_, height_);
}
void Form::move(double left, double top, double width, double height) {
  load();
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  notifyForm(Property::Geometry);
}

QRectF Form::currentGeometry() const {
  if (windowState_ == vbMaximized && kind_ != FormKind::MdiChild) {
    const QRect a = ws_.workArea();
    const double tx = ws_.twipsPerPixelX(), ty = ws_.twipsPerPixelY();
    return QRectF(a.x() * tx, a.y() * ty, a.width() * tx, a.height() * ty);
  }
  return QRectF(left_, top_, width_, height_);
}

void Form::centerOver(const Form& owner) {
  load();  // its designed size
  const QRectF o = owner.currentGeometry();
  move(o.left() + (o.width() - width()) / 2, o.top() + (o.height() - height()) / 2);
  keepTitleBarOnScreen();
}

void Form::keepTitleBarOnScreen() {
  if (kind_ == FormKind::MdiChild) return;
  load();
  const QRect px = ws_.workArea();
  if (px.isEmpty()) return;
  const double tx = ws_.twipsPerPixelX(), ty = ws_.twipsPerPixelY();
  const double areaLeft = px.x() * tx, areaTop = px.y() * ty;
  const double areaRight = areaLeft + px.width() * tx, areaBottom = areaTop + px.height() * ty;
  // A bar wider than the area starts at its left edge.
  const double x = std::max(areaLeft, std::min(left_, areaRight - width_));
  const double y = std::max(areaTop, std::min(top_, areaBottom - kTitleBarTwips));
  if (x != left_ || y != top_) move(x, y);
}

void Form::setWindowState(int s) {
  load();
  if (s == windowState_) return;
  windowState_ = s;
  notifyForm(Property::Value);
}

void Form::setActiveControl(Control* c) {
  load();
  if (c == active_) return;
  active_ = c;
  if (c) notify(*c, Property::Focus);
}

Control* Form::findControl(const QString& name, int index) const {
  for (auto& c : controls_)
    if (c->name() == name && c->index() == index) return c.get();
  return nullptr;
}

}  // namespace forms
