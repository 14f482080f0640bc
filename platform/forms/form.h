#pragma once
// The window model of the form kit. A Form subclass declares its control
// arrays as members (`ControlArray<forms::Label> Label{this, "Label"};`),
// creates the controls in design() with their designed properties, and
// implements the event handlers of its window as methods. Touching a control
// of a window that is not loaded loads it: design() builds the controls, then
// Form_Load runs. Unloading drops the controls, so the next load starts again
// from the design.

#include "platform/forms/control.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace forms {

class WindowSystem;
class Form;

enum class FormKind {
  MdiParent,  // the main window: holds the child windows and the menu bar
  MdiChild,   // shown inside the main window; shown when loaded
  Dialog,     // a window shown modally (or modeless) on its own
};

// Window state, as the handlers and the settings store number it.
enum WindowState { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };

// Why a window is being unloaded (QueryUnload's UnloadMode).
enum UnloadMode { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbFormMDIForm = 4 };

class ControlArrayBase {
 public:
  virtual ~ControlArrayBase() = default;
  virtual void clear() = 0;
};

// An indexed control array. operator() loads the owning form first.
template <class T>
class ControlArray : public ControlArrayBase {
 public:
  ControlArray(Form* owner, QString name);
  const QString& name() const { return name_; }
  T& operator()(int index);
  bool exists(int index) const { return items_.count(index) != 0; }
  int count() const { return int(items_.size()); }
  std::vector<int> indexes() const {
    std::vector<int> v;
    for (auto& [i, c] : items_) v.push_back(i);
    return v;
  }
  void clear() override { items_.clear(); }
  void put(int index, T* c) { items_[index] = c; }

 private:
  Form* owner_;
  QString name_;
  std::map<int, T*> items_;
};

// A single named control. operator-> loads the owning form first.
template <class T>
class ControlRef : public ControlArrayBase {
 public:
  ControlRef(Form* owner, QString name);
  const QString& name() const { return name_; }
  T* operator->();
  T& operator*() { return *operator->(); }
  void clear() override { item_ = nullptr; }
  void put(T* c) { item_ = c; }

 private:
  Form* owner_;
  QString name_;
  T* item_ = nullptr;
};

class Form {
 public:
  Form(WindowSystem& ws, QString name, FormKind kind);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  WindowSystem& windowSystem() const { return ws_; }
  const QString& name() const { return name_; }
  FormKind kind() const { return kind_; }

  // Lifecycle.
  bool isLoaded() const { return loaded_; }
  void load();
  void show();
  // Shows the window modally: returns when it has been hidden or unloaded.
  // Shown again while hidden inside its own modal run, it runs nested.
  void showModal();
  void hide();
  // Asks Form_QueryUnload and Form_Unload; returns false when one cancelled.
  bool unload(int mode = vbFormCode);
  // The close box of the title bar.
  bool requestClose() { return unload(vbFormControlMenu); }
  bool isVisible() const { return loaded_ && visible_; }
  bool isModal() const { return modal_; }

  // Caption and geometry in twips (child windows: inside the main window's
  // client area; other windows: on the screen).
  const QString& caption() const { return caption_; }
  void setCaption(const QString& c);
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
  // Where the window stands now, in twips: a maximised window of its own
  // fills the screen's work area, any other its left, top, width and height
  // (a maximised window keeps those for its normal state).
  QRectF currentGeometry() const;
  // Places the window over the middle of another as that one stands now (a
  // dialog over the main window, maximised or not), its title bar on the screen.
  void centerOver(const Form& owner);
  // A window of its own (not a child window) whose title bar would leave the
  // screen's work area is moved in just far enough that the bar lies inside:
  // the player must be able to reach it to move or close the window.
  void keepTitleBarOnScreen();
  // The height of the title bar that keepTitleBarOnScreen() keeps inside.
  static constexpr double kTitleBarTwips = 300;
  int windowState() const { return windowState_; }
  void setWindowState(int s);
  // The window's own font (the common dialogs start from it).
  const Font& font() const { return font_; }
  void setFont(const Font& f) { font_ = f; }
  // Fixed-size windows cannot be resized by the player.
  bool sizable() const { return sizable_; }
  // A fixed-size window given by the inside of its frame (its client area
  // with the menu bar, if it has one) rather than its outer size: the window
  // system keeps exactly that inside, whatever frame the window gets. 0 x 0
  // when the window is given by its outer size, as most are.
  QSizeF clientSize() const { return clientSize_; }

  // The control with the keyboard focus, or nullptr.
  Control* activeControl() const { return active_; }
  void setActiveControl(Control* c);

  // Every control of the loaded window, in creation order (containers first).
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
  Control* findControl(const QString& name, int index = -1) const;

  // Handlers of the window; subclasses override the ones they have.
  virtual void Form_Load() {}
  virtual void Form_QueryUnload(int& Cancel, int UnloadMode) {}
  virtual void Form_Unload(int& Cancel) {}
  std::function<void(int button, int shift, double x, double y)> onMouseDown;

  void registerArray(ControlArrayBase* a) { arrays_.push_back(a); }

 protected:
  // Creates the controls in their designed state.
  virtual void design() = 0;
  void setSizable(bool s) { sizable_ = s; }
  void setClientSize(double width, double height) { clientSize_ = QSizeF(width, height); }

  // Creates a control; index -1 makes a single control. container may be null.
  template <class T, class... Extra>
  T& add(ControlArray<T>& array, int index, Control* container, Extra&&... extra) {
    auto c = std::make_unique<T>(*this, array.name(), index, container, std::forward<Extra>(extra)...);
    T& ref = *c;
    controls_.push_back(std::move(c));
    array.put(index, &ref);
    created(ref);
    return ref;
  }
  template <class T, class... Extra>
  T& add(ControlRef<T>& single, Control* container, Extra&&... extra) {
    auto c = std::make_unique<T>(*this, single.name(), -1, container, std::forward<Extra>(extra)...);
    T& ref = *c;
    controls_.push_back(std::move(c));
    single.put(&ref);
    created(ref);
    return ref;
  }

 private:
  friend class Control;
  void created(Control& c);
  void notify(Control& c, Property p);
  void notifyForm(Property p);

  WindowSystem& ws_;
  QString name_;
  FormKind kind_;
  bool loaded_ = false;
  bool designing_ = false;
  bool visible_ = false;
  bool modal_ = false;
  bool sizable_ = true;
  QSizeF clientSize_{0, 0};
  QString caption_;
  double left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
  int windowState_ = vbNormal;
  Font font_;
  Control* active_ = nullptr;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<ControlArrayBase*> arrays_;
};

template <class T>
ControlArray<T>::ControlArray(Form* owner, QString name) : owner_(owner), name_(std::move(name)) {
  owner_->registerArray(this);
}

template <class T>
T& ControlArray<T>::operator()(int index) {
  owner_->load();
  auto it = items_.find(index);
  if (it == items_.end())
    throw std::out_of_range("no control " + std::to_string(index) + " in " + owner_->name().toStdString());
  return *it->second;
}

template <class T>
ControlRef<T>::ControlRef(Form* owner, QString name) : owner_(owner), name_(std::move(name)) {
  owner_->registerArray(this);
}

template <class T>
T* ControlRef<T>::operator->() {
  owner_->load();
  if (!item_) throw std::out_of_range("missing control in " + owner_->name().toStdString());
  return item_;
}

// A program's window, created at its first use with the program as its owner.
template <class T, class Owner>
T& created(std::unique_ptr<T>& slot, Owner& owner) {
  if (!slot) slot = std::make_unique<T>(owner);
  return *slot;
}

}  // namespace forms
