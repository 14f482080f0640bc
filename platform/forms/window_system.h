#pragma once
// Everything a handler asks of the window system goes through this one
// interface: modal windows, message boxes, input boxes, timers, the screen,
// web pages, help, the printer and the beep. The Qt implementation
// (platform/qt) really shows them; TestWindowSystem records every call and
// answers from a script, so every handler runs headless in tests.
//
// The forms also report their life and every property change here, which is
// how the renderer keeps its widgets in step with the models.

#include "platform/forms/control.h"
#include "platform/product.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

namespace forms {

class Form;
class Printer;

// Thrown by the test window system's endProgram(), so that a test sees a
// program that ended where the real one would have stopped.
struct ProgramEnded {
  int code = 0;
};

// Message box styles and answers, numbered as the handlers give them.
enum MsgBoxStyle {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbCritical = 16,
  vbExclamation = 48,
};
enum MsgBoxResult { vbOK = 1, vbCancel = 2 };

// Help commands of the help viewer.
enum HelpCommand {
  HELP_CONTEXT = 1,
  HELP_QUIT = 2,
  HELP_HELPONHELP = 4,
  HELP_FINDER = 11,
  HELP_PARTIALKEY = 0x105,
};

// The common dialogs. Each record carries what the caller hands over and,
// when the player chooses, what comes back; the dialog returns 1 for a
// choice and 0 for a cancel (or a dialog that could not be shown).

// Flags of the file dialog that have a meaning here.
enum FileDialogFlag : unsigned {
  OFN_READONLY = 0x1,
  OFN_OVERWRITEPROMPT = 0x2,
  OFN_HIDEREADONLY = 0x4,
  OFN_PATHMUSTEXIST = 0x800,
  OFN_FILEMUSTEXIST = 0x1000,
  OFN_CREATEPROMPT = 0x2000,
  OFN_EXPLORER = 0x80000,
  OFN_LONGNAMES = 0x200000,
};

struct FileFilter {
  QString description;  // shown as it is, blanks included
  QString patterns;     // "*.txt" or "*.txt;*.log"
};

struct FileDialogRecord {
  enum Mode { Open = 1, Save = 2 };
  Mode mode = Open;
  Form* owner = nullptr;
  std::vector<FileFilter> filters;
  // 1 selects the first filter; 0 (or beyond the list) the first too.
  int filterIndex = 0;
  QString fileName;  // in: the name offered; out: the chosen path
  int maxFile = 0;   // size of the caller's file-name buffer in bytes
  QString fileTitle; // out: the chosen name without its folder
  QString initialDir;
  QString title;     // the caption; empty gives the dialog's own
  unsigned flags = 0;
  // Without the dot. Null: none; empty but not null: the extension of the
  // filter selected when the name is chosen ("*.*" gives none).
  QString defaultExt;
};

struct ColorDialogRecord {
  Form* owner = nullptr;
  Color color = colors::Black;  // in and out
  Color customColors[16] = {};
  unsigned flags = 0;
};

struct FontDialogRecord {
  Form* owner = nullptr;
  Font font;            // in and out (size in points)
  int weight = 400;     // out: 400 regular, 700 bold
  Color color = colors::Black;  // in and out
  unsigned flags = 0;
  int sizeMin = 0;      // smallest and largest size, kept to with flag 0x2000
  int sizeMax = 0;
};

struct PrintDialogRecord {
  Form* owner = nullptr;
  int hDC = 0;
  unsigned flags = 0;
  int fromPage = 0;  // the page range and copies, in and out
  int toPage = 0;
  int minPage = 0;
  int maxPage = 0;
  int copies = 0;
};

// The default title of message and input boxes.
inline const QString& kAppTitle = kAppName;

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // A message box of the given style; "\n" in the prompt breaks the line.
  // Returns vbOK or vbCancel.
  virtual int msgBox(const QString& prompt, int style = vbOKOnly, const QString& title = kAppTitle) = 0;
  // Returns the typed text, or an empty text for Cancel.
  virtual QString inputBox(const QString& prompt, const QString& title = kAppTitle,
                           const QString& defaultText = QString()) = 0;
  // Runs a modal window until it is hidden or unloaded (the form calls this
  // from showModal()).
  virtual void runModal(Form& form) = 0;
  // Pops up a menu of the form at a position in twips of its client area.
  virtual void popupMenu(Form& form, Menu& menu, double x, double y) = 0;
  // The primary screen's size in pixels.
  virtual QSize screenSize() const = 0;
  // The part of the primary screen that windows may take (without the
  // desktop's panels), in pixels; a maximised window fills it.
  virtual QRect workArea() const { return QRect(QPoint(0, 0), screenSize()); }
  virtual double twipsPerPixelX() const { return 15; }
  virtual double twipsPerPixelY() const { return 15; }
  // The shell's "open" verb on a web address: false when no opener took it.
  virtual bool openUrl(const QString& url) = 0;
  // The help viewer on a help file: HELP_FINDER, HELP_PARTIALKEY,
  // HELP_HELPONHELP, HELP_QUIT.
  virtual void winHelp(const QString& helpFile, int command, const QString& data = QString()) = 0;
  virtual void beep() = 0;
  // Lets the screen catch up inside a long handler (the player's input stays
  // blocked; only painting happens).
  virtual void refresh() {}
  // The common dialogs, modal to their owner window: 1 chosen, 0 cancelled.
  virtual int fileDialog(FileDialogRecord& r) = 0;
  virtual int colorDialog(ColorDialogRecord& r) = 0;
  virtual int fontDialog(FontDialogRecord& r) = 0;
  virtual int printDialog(PrintDialogRecord& r) = 0;
  // Between holdUpdates() and releaseUpdates() (nested pairs count) the models
  // change as always, but the screen need show them only at each refresh()
  // and at the release: a long handler then pays for drawing once a refresh,
  // not once a property change.
  virtual void holdUpdates() {}
  virtual void releaseUpdates() {}
  // The system's default printer.
  virtual Printer& printer() = 0;
  // Ends the program at once, from inside any handler (after a fault that the
  // program cannot go on from, once the player has been told).
  [[noreturn]] virtual void endProgram(int code) = 0;

  // Notifications from the models.
  virtual void formLoaded(Form& form) {}
  virtual void formUnloaded(Form& form) {}
  virtual void formChanged(Form& form, Property p) {}
  virtual void controlCreated(Control& c) {}
  virtual void controlChanged(Control& c, Property p) {}
};

// Holds the screen's updates for the life of the object.
class HeldUpdates {
 public:
  explicit HeldUpdates(WindowSystem& ws) : ws_(ws) { ws_.holdUpdates(); }
  ~HeldUpdates() { ws_.releaseUpdates(); }
  HeldUpdates(const HeldUpdates&) = delete;
  HeldUpdates& operator=(const HeldUpdates&) = delete;

 private:
  WindowSystem& ws_;
};

}  // namespace forms
