#pragma once
// The three kinds of window a form can have, each telling its face what the
// player did to it: the close box, a move or resize, a change of window state,
// the first time it is on the screen.

#include <QCloseEvent>
#include <QDialog>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <functional>

namespace qtface {

struct WindowHooks {
  std::function<void()> closeRequested;
  std::function<void()> geometryChanged;
  // Called before (true) and after (false) the window's own handling of a
  // state change, which moves and resizes it on the way.
  std::function<void(bool before)> stateChange;
};

template <class Base>
class HookedWindow : public Base {
 public:
  using Base::Base;
  WindowHooks hooks;

 protected:
  // The model decides whether the window closes; the renderer hides it.
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    if (hooks.closeRequested) hooks.closeRequested();
  }
  void moveEvent(QMoveEvent* e) override {
    Base::moveEvent(e);
    if (hooks.geometryChanged) hooks.geometryChanged();
  }
  void resizeEvent(QResizeEvent* e) override {
    Base::resizeEvent(e);
    if (hooks.geometryChanged) hooks.geometryChanged();
  }
  void changeEvent(QEvent* e) override {
    const bool state = e->type() == QEvent::WindowStateChange;
    if (state && hooks.stateChange) hooks.stateChange(true);
    Base::changeEvent(e);
    if (state && hooks.stateChange) hooks.stateChange(false);
  }
};

// Keeps a message box in its normal state: a window manager that draws a
// minimise button on it anyway does not get to hide it.
class StaysNormal : public QObject {
 public:
  explicit StaysNormal(QWidget* w) : QObject(w) { w->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* w = qobject_cast<QWidget*>(o);
    if (e->type() == QEvent::WindowStateChange && w && (w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
      QMetaObject::invokeMethod(w, [w] { w->showNormal(); }, Qt::QueuedConnection);
    return false;
  }
};

using FormMainWindow = HookedWindow<QMainWindow>;
using FormSubWindow = HookedWindow<QMdiSubWindow>;

// A dialog without the dialog's own keys: Enter and Escape reach the
// controls' handlers and never press a button or close the window by
// themselves.
class FormDialog : public HookedWindow<QDialog> {
 public:
  using HookedWindow<QDialog>::HookedWindow;
  void reject() override {}
  void accept() override {}

 protected:
  void keyPressEvent(QKeyEvent* e) override { QWidget::keyPressEvent(e); }
};

}  // namespace qtface
