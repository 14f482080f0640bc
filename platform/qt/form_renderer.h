#pragma once
// The Qt face of the form kit: it turns any form model into a real window and
// keeps the two in step both ways. The window system hands it the models'
// notifications (a form loaded, unloaded or changed; a control created or
// changed); it answers with widgets, and turns the player's clicks, keys,
// moves and close boxes back into model changes and handler calls.
//
// The main window (FormKind::MdiParent) is a QMainWindow with a QMdiArea and
// the menu bar of its top-level menus; its child windows are QMdiSubWindows in
// that area; the other windows are dialogs. Controls are placed in twips,
// converted with the screen's DPI, inside their frame or picture box.

#include "platform/forms/form.h"
#include "platform/qt/form_face.h"

#include <QObject>
#include <QPoint>
#include <functional>
#include <map>
#include <set>
#include <vector>

class QAction;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace qtface {

class FormRenderer : public QObject {
 public:
  explicit FormRenderer(Twips twips);
  ~FormRenderer() override;

  void formLoaded(forms::Form& form);
  void formUnloaded(forms::Form& form);
  void formChanged(forms::Form& form, forms::Property p);
  void controlCreated(forms::Control& c);
  void controlChanged(forms::Control& c, forms::Property p);

  const Twips& twips() const { return twips_; }

  // While held, a control's changes wait (each control and property once, in
  // the order they came) until flushHeld() or the last release.
  void holdChanges() { ++holds_; }
  void releaseChanges();
  void flushHeld();

  // The window of a loaded form (QMainWindow, QMdiSubWindow or QDialog), the
  // widget its controls live in, and a control's widget; nullptr when none.
  QWidget* windowOf(const forms::Form& form) const;
  QWidget* clientOf(const forms::Form& form) const;
  QWidget* widgetOf(const forms::Control& c) const;
  // A menu item's action in the menu bar.
  QAction* actionOf(const forms::Control& c) const;
  QMainWindow* mainWindow() const;
  QMdiArea* mdiArea() const;

  // Runs a local event loop until the form is hidden or unloaded.
  void runModal(forms::Form& form);
  // A pop-up menu of the menu's items; the caller shows and deletes it.
  QMenu* buildPopup(forms::Form& form, forms::Menu& menu);
  // A point in twips of a form's client area, on the screen.
  QPoint globalPos(const forms::Form& form, double x, double y) const;

  // Called once, when the main window is first on the screen.
  std::function<void()> onMainWindowShown;

  // Menus (renderer_menus.cpp).
  void buildMenuBar(FormFace& face);
  // The entries of the open child windows, added to a menu after `after`
  // (nullptr: at its end); choosing one activates that window.
  std::vector<QAction*> addWindowList(QMenu* menu, QAction* after);

 private:
  FormFace* faceOf(const forms::Form& form) const;
  void createWindow(FormFace& face);
  void createMainWindow(FormFace& face);
  void createSubWindow(FormFace& face);
  void createDialog(FormFace& face);
  void hookWindow(FormFace& face);
  void createControl(FormFace& face, forms::Control& c);
  // One changed property of a control onto its widget.
  void applyControl(FormFace& face, const forms::Control& c, forms::Property p);

  void applyCaption(FormFace& face);
  void applyGeometry(FormFace& face);
  void applyState(FormFace& face);
  void applyVisible(FormFace& face);
  void takeGeometry(FormFace& face);
  void takeState(FormFace& face);
  bool refuseState(FormFace& face);
  void showMainWindow();
  void watchExposure(QWidget* window);
  void onFocusChanged(QWidget* now);
  bool onAreaMouse(FormFace& face, QEvent* e);
  bool onMdiKey(QObject* target, QEvent* e);

  QAction* makeAction(FormFace& face, forms::Menu& m, QWidget* parent, bool inBar);
  void fillMenu(FormFace& face, QMenu* menu, forms::Menu& m, bool inBar);

  Twips twips_;
  std::map<const forms::Form*, FaceContext*> faces_;
  FaceContext* mdiParent_ = nullptr;
  // Faces of unloaded forms, deleted by the event loop or at the latest here.
  std::vector<QPointer<FaceContext>> retired_;
  bool mainShownReported_ = false;
  int holds_ = 0;
  struct HeldChange {
    QPointer<FaceContext> ctx;
    const forms::Control* control;
    forms::Property property;
  };
  std::vector<HeldChange> held_;
  std::set<std::pair<const forms::Control*, forms::Property>> heldKeys_;
};

}  // namespace qtface
