#pragma once
// The renderer's inner pieces: the face of one loaded form (its window and
// the faces of its controls) and the face of one control (its widget).
//
// A model's controls are freed the moment its form unloads, often from inside
// a handler that one of the form's widgets is still running. So the widgets
// outlive the models a little: every connection and event filter goes through
// the form's FaceContext, which is marked dead at the unload and deleted later
// by the event loop, and nothing touches a model once it is dead.

#include "platform/forms/file_controls.h"
#include "platform/forms/form.h"
#include "platform/qt/qt_colors.h"

#include <QColor>
#include <QMargins>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>

class QAction;
class QButtonGroup;
class QEventLoop;
class QMdiArea;
class QMenu;

namespace qtface {

class FormRenderer;
class FormFace;

// Twips to pixels and back, with the screen's logical DPI.
struct Twips {
  double perPixelX = 15;
  double perPixelY = 15;
  int x(double twips) const { return int(std::lround(twips / perPixelX)); }
  int y(double twips) const { return int(std::lround(twips / perPixelY)); }
  double fromX(int px) const { return px * perPixelX; }
  double fromY(int px) const { return px * perPixelY; }
  QRect rect(double left, double top, double width, double height) const {
    const int l = x(left), t = y(top);
    return QRect(l, t, x(left + width) - l, y(top + height) - t);
  }
};

// A control's own text colour, for the enabled look only: the Disabled group
// keeps the style's greyed text, so a disabled control looks disabled.
inline void setTextColor(QPalette& pal, QPalette::ColorRole role, const QColor& c) {
  pal.setColor(QPalette::Active, role, c);
  pal.setColor(QPalette::Inactive, role, c);
}

// The kit's button face colour stands for the system's own colours: a
// control left at it keeps the look of the platform's style.
inline bool isSystemColor(forms::Color c) { return c == forms::colors::ButtonFace; }

class FaceContext : public QObject {
 public:
  explicit FaceContext(QObject* parent = nullptr) : QObject(parent) {}
  ~FaceContext() override;
  bool alive = true;
  std::unique_ptr<FormFace> face;
};

// An event filter that runs only while its form is alive.
class EventHook : public QObject {
 public:
  using Filter = std::function<bool(QObject*, QEvent*)>;
  EventHook(FaceContext* ctx, QObject* target, Filter f);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FaceContext* ctx_;
  Filter filter_;
};

class ControlFace {
 public:
  ControlFace(FormFace& owner, forms::Control& c) : owner_(owner), control_(c) {}
  virtual ~ControlFace() = default;
  ControlFace(const ControlFace&) = delete;
  ControlFace& operator=(const ControlFace&) = delete;

  forms::Control& control() const { return control_; }
  QWidget* widget() const { return widget_; }
  // Brings the widget in step with every property of the model.
  virtual void applyAll();
  // Brings the widget in step with one changed property.
  virtual void apply(forms::Property p);

 protected:
  // Graphical controls (labels, shapes, lines) lie below the windowed ones of
  // their container, as on the original platform.
  void setWidget(QWidget* w, bool graphical);
  virtual void applyGeometry();
  virtual void applyColors() {}
  virtual void applyStyle() {}
  virtual void applyCaption() {}
  virtual void applyValue() {}
  virtual void applyFocus();
  virtual void applyEnabled();
  // Connects a widget's signal to f, which runs only while the form is alive.
  template <class Sender, class Signal, class F>
  void onSignal(Sender* sender, Signal signal, F f);
  FaceContext* ctx() const;
  const Twips& twips() const;
  // Where the container's coordinates start in its widget: inside the border
  // of a picture box, at the corner of anything else.
  QPoint origin() const;

  FormFace& owner_;
  forms::Control& control_;
  QPointer<QWidget> widget_;
};

class FormFace {
 public:
  FormFace(FormRenderer& renderer, forms::Form& form, FaceContext* ctx);
  ~FormFace();
  FormFace(const FormFace&) = delete;
  FormFace& operator=(const FormFace&) = delete;

  FormRenderer& renderer;
  forms::Form& form;
  FaceContext* ctx;
  QPointer<QWidget> window;  // QMainWindow, QMdiSubWindow or QDialog
  QPointer<QWidget> client;  // where the controls live
  QPointer<QMdiArea> area;   // the main window's MDI area
  QPointer<QEventLoop> modalLoop;
  std::map<const forms::Control*, std::unique_ptr<ControlFace>> controls;
  // Each control's widget, to find the control that took the focus.
  std::map<const QWidget*, ControlFace*> widgets;
  // The menu bar's actions and menus live in this hidden widget, so that a
  // rebuilt menu bar can drop the old ones at once.
  QPointer<QWidget> menuHolder;
  // While the renderer moves the window itself, or the window changes its
  // state, the window's move and resize events are not the player's.
  int busy = 0;
  // The window manager's frame around a top-level window, as last seen on the
  // screen: a hidden window keeps its outer size and place with it.
  QMargins frame;

  const Twips& twips() const;
  ControlFace* faceOf(const forms::Control* c) const;
  // The widget that holds a control: its frame or picture box, else the client.
  QWidget* containerWidget(const forms::Control* container) const;
  // Each container's option buttons form one exclusive group.
  QButtonGroup* groupFor(const forms::Control* container);
  // Tab goes through the controls in the order of the window's layout: top
  // to bottom, then left to right, group by group.
  void orderTabs();
  // Whether a move of c can change that order.
  bool takesPartInTabs(const forms::Control& c) const;

 private:
  std::map<const forms::Control*, QButtonGroup*> groups_;
};

// A menu item: its action in the menu bar, and its submenu when it has items.
class MenuFace : public ControlFace {
 public:
  MenuFace(FormFace& owner, forms::Menu& m) : ControlFace(owner, m) {}
  QPointer<QAction> action;
  QPointer<QMenu> submenu;
  void applyAll() override;
  void apply(forms::Property p) override;
};

std::unique_ptr<ControlFace> makeControlFace(FormFace& owner, forms::Control& c);
std::unique_ptr<ControlFace> makeTextBoxFace(FormFace& owner, forms::TextBox& c);
std::unique_ptr<ControlFace> makeShapeFace(FormFace& owner, forms::Shape& c);
std::unique_ptr<ControlFace> makeLineFace(FormFace& owner, forms::Line& c);
// The folder controls and the picture (file_control_faces.cpp).
std::unique_ptr<ControlFace> makeDriveListFace(FormFace& owner, forms::DriveListBox& c);
std::unique_ptr<ControlFace> makeDirListFace(FormFace& owner, forms::DirListBox& c);
std::unique_ptr<ControlFace> makeImageFace(FormFace& owner, forms::Image& c);

template <class Sender, class Signal, class F>
void ControlFace::onSignal(Sender* sender, Signal signal, F f) {
  FaceContext* c = ctx();
  QObject::connect(sender, signal, c, [c, f](auto... args) {
    if (!c->alive) return;
    // Signals such as QTimer::timeout carry a private argument f never takes.
    if constexpr (std::is_invocable_v<F, decltype(args)...>)
      f(args...);
    else
      f();
  });
}

}  // namespace qtface
