#pragma once
// The window system of the real program: message boxes, input boxes, modal
// windows, pop-up menus, timers and every window of the form models, on Qt
// Widgets. It needs a QApplication that lives longer than it does.

#include "platform/forms/window_system.h"
#include "platform/qt/form_renderer.h"
#include "platform/qt/help_viewer.h"
#include "platform/qt/qt_printer.h"

#include <QMessageBox>
#include <QTranslator>
#include <functional>
#include <vector>

namespace qtface {

// What a message box of a style number looks like: its icon, its buttons
// with the answer each gives, the default button and the answer of Escape or
// the close box (0 when the box has no such way out).
struct MsgBoxLook {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  std::vector<std::pair<QMessageBox::StandardButton, int>> buttons;
  int defaultButton = 0;  // index into buttons
  int escapeAnswer = 0;
};
MsgBoxLook msgBoxLook(int style);

class QtWindowSystem : public forms::WindowSystem {
 public:
  QtWindowSystem();
  ~QtWindowSystem() override;

  int msgBox(const QString& prompt, int style, const QString& title) override;
  QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
  void runModal(forms::Form& form) override;
  void popupMenu(forms::Form& form, forms::Menu& menu, double x, double y) override;
  QSize screenSize() const override;
  QRect workArea() const override;
  double twipsPerPixelX() const override;
  double twipsPerPixelY() const override;
  bool openUrl(const QString& url) override;
  void winHelp(const QString& helpFile, int command, const QString& data) override;
  void beep() override;
  int fileDialog(forms::FileDialogRecord& r) override;
  int colorDialog(forms::ColorDialogRecord& r) override;
  int fontDialog(forms::FontDialogRecord& r) override;
  int printDialog(forms::PrintDialogRecord& r) override;
  void refresh() override;
  void holdUpdates() override { renderer_.holdChanges(); }
  void releaseUpdates() override { renderer_.releaseChanges(); }
  forms::Printer& printer() override { return printer_; }
  [[noreturn]] void endProgram(int code) override;

  void formLoaded(forms::Form& form) override { renderer_.formLoaded(form); }
  void formUnloaded(forms::Form& form) override { renderer_.formUnloaded(form); }
  void formChanged(forms::Form& form, forms::Property p) override { renderer_.formChanged(form, p); }
  void controlCreated(forms::Control& c) override { renderer_.controlCreated(c); }
  void controlChanged(forms::Control& c, forms::Property p) override { renderer_.controlChanged(c, p); }

  FormRenderer& renderer() { return renderer_; }
  // Called once, when the main window is first on the screen.
  void setOnMainWindowShown(std::function<void()> f) { renderer_.onMainWindowShown = std::move(f); }

 private:
  // The window a dialog of the program belongs to: the modal window or the
  // active one, else the main window when it is on the screen.
  QWidget* dialogParent() const;
  // The window of a common dialog's owner form, else dialogParent().
  QWidget* ownerWindow(forms::Form* owner) const;

  // A message or input box just closed: it leaves the screen before the
  // handler goes on.
  void dialogClosed(QWidget& dialog);

  // Qt's own words in its dialogs (folder names, buttons, menus) in Japanese.
  QTranslator qtWords_;
  FormRenderer renderer_;
  HelpViewer help_;
  QtPrinter printer_;
};

}  // namespace qtface
