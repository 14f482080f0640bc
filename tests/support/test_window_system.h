#pragma once
// The window system of the tests: it records every message box, modal window,
// web page, help call, beep and printed item, and answers from a script that
// the test gives. A message box or modal window that the script did not expect
// is recorded in unexpected(); test fixtures fail on it, so a test never hangs
// on a dialog and never passes over one unnoticed.

#include "platform/forms/form.h"
#include "platform/forms/printer.h"
#include "platform/forms/window_system.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace forms {

// A printer that keeps what was printed: one entry per Print, Box, NewPage,
// EndDoc and KillDoc, with the font and position at that moment.
class RecordingPrinter : public Printer {
 public:
  struct Item {
    QString op;  // "Print", "Box", "NewPage", "EndDoc", "KillDoc"
    QString text;
    Font font;
    double x = 0, y = 0, x2 = 0, y2 = 0;
    Color color = 0;
    bool filled = false;
  };
  std::vector<Item> items;
  // Makes the device fail as a missing printer would.
  bool failing = false;
  // Makes the device fail once it holds this many items, as a job that breaks
  // off part of the way would (-1: never).
  int failAfterItems = -1;

  double ScaleWidth() const override { return 11906.0 / 2.0; }
  double ScaleHeight() const override { return 16838.0 / 2.0; }
  double TextWidth(const QString& text) const override;
  double TextHeight(const QString& text) const override;
  void Print(const QString& text) override;
  void Box(double x1, double y1, double x2, double y2, Color color, bool filled) override;
  void NewPage() override;
  void EndDoc() override;
  void KillDoc() override;
  bool ok() const override {
    return !failing && (failAfterItems < 0 || int(items.size()) < failAfterItems);
  }
  bool ready() const override { return !failing; }
  QString errorText() const override;
  // The texts printed since the last EndDoc or since the start.
  QStringList printedTexts() const;
};

class TestWindowSystem : public WindowSystem {
 public:
  struct MsgBoxCall {
    QString prompt;
    int style = 0;
    QString title;
  };
  struct InputBoxCall {
    QString prompt;
    QString title;
    QString defaultText;
  };
  struct HelpCall {
    QString file;
    int command = 0;
    QString data;
  };

  // Script: the answers to the next message boxes, in order.
  void answerMsgBox(int result) { msgAnswers_.push_back(result); }
  // Script: the text typed into the next input box.
  void answerInputBox(const QString& text) { inputAnswers_.push_back(text); }
  // Script: what the player does while the named window is shown modally.
  // The window is hidden afterwards if the action left it shown.
  void onModal(const QString& formName, std::function<void(Form&)> action) {
    modalActions_[formName] = std::move(action);
  }
  void setScreenSize(QSize s) { screen_ = s; }
  // The work area; without one set, the whole screen.
  void setWorkArea(QRect r) { workArea_ = r; }
  // Script: the answers to the next common dialogs of each kind, in order. A
  // file dialog chooses a path, a colour dialog a colour, a font dialog a
  // font (bold gives weight 700), a print dialog a page range and copies;
  // each cancel...() cancels the next one of its kind.
  void answerFileDialog(const QString& path) { fileAnswers_.push_back(path); }
  void cancelFileDialog() { fileAnswers_.push_back(std::nullopt); }
  void answerColorDialog(Color c) { colorAnswers_.push_back(c); }
  void cancelColorDialog() { colorAnswers_.push_back(std::nullopt); }
  void answerFontDialog(const Font& f) { fontAnswers_.push_back(f); }
  void cancelFontDialog() { fontAnswers_.push_back(std::nullopt); }
  void answerPrintDialog(int fromPage, int toPage, int copies = 1) {
    printAnswers_.push_back(PrintAnswer{fromPage, toPage, copies});
  }
  void cancelPrintDialog() { printAnswers_.push_back(std::nullopt); }

  // Runs the handler of every enabled timer of every loaded window once.
  void tickTimers();

  // What happened.
  std::vector<MsgBoxCall> messages;
  std::vector<InputBoxCall> inputBoxes;
  QStringList modalShown;
  QStringList urls;
  std::vector<HelpCall> helpCalls;
  // The common dialogs as they were asked for, before the answer.
  std::vector<FileDialogRecord> fileDialogs;
  std::vector<ColorDialogRecord> colorDialogs;
  std::vector<FontDialogRecord> fontDialogs;
  std::vector<PrintDialogRecord> printDialogs;
  QStringList popups;
  int beeps = 0;
  RecordingPrinter recordingPrinter;
  // Dialogs that no script answered, in words.
  QStringList unexpected;
  // Prompts of the message boxes so far.
  QStringList prompts() const;

  int msgBox(const QString& prompt, int style, const QString& title) override;
  QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
  void runModal(Form& form) override;
  void popupMenu(Form& form, Menu& menu, double x, double y) override;
  QSize screenSize() const override { return screen_; }
  QRect workArea() const override { return workArea_.isNull() ? QRect(QPoint(0, 0), screen_) : workArea_; }
  // Script: whether a web address finds an opener.
  bool urlsOpen = true;
  bool openUrl(const QString& url) override {
    urls << url;
    return urlsOpen;
  }
  void winHelp(const QString& helpFile, int command, const QString& data) override {
    helpCalls.push_back({helpFile, command, data});
  }
  void beep() override { ++beeps; }
  int fileDialog(FileDialogRecord& r) override;
  int colorDialog(ColorDialogRecord& r) override;
  int fontDialog(FontDialogRecord& r) override;
  int printDialog(PrintDialogRecord& r) override;
  void refresh() override { ++refreshes; }
  void holdUpdates() override { ++heldUpdates; }
  void releaseUpdates() override { --heldUpdates; }
  int refreshes = 0;
  // The depth of holdUpdates() not yet released.
  int heldUpdates = 0;
  Printer& printer() override { return recordingPrinter; }
  [[noreturn]] void endProgram(int code) override {
    ended = true;
    throw ProgramEnded{code};
  }
  bool ended = false;

  void formLoaded(Form& form) override { loaded_.insert(&form); }
  void formUnloaded(Form& form) override { loaded_.erase(&form); }

 private:
  struct PrintAnswer {
    int fromPage, toPage, copies;
  };
  std::deque<int> msgAnswers_;
  std::deque<std::optional<QString>> fileAnswers_;
  std::deque<std::optional<Color>> colorAnswers_;
  std::deque<std::optional<Font>> fontAnswers_;
  std::deque<std::optional<PrintAnswer>> printAnswers_;
  std::deque<QString> inputAnswers_;
  std::map<QString, std::function<void(Form&)>> modalActions_;
  std::set<Form*> loaded_;
  QSize screen_{1024, 768};
  QRect workArea_;
};

}  // namespace forms
