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
#include <set>
#include <vector>

namespace forms {

// A printer that keeps what was printed: one entry per Print, Box, NewPage and
// EndDoc, with the font and position at that moment.
class RecordingPrinter : public Printer {
 public:
  struct Item {
    QString op;  // "Print", "Box", "NewPage", "EndDoc"
    QString text;
    Font font;
    double x = 0, y = 0, x2 = 0, y2 = 0;
    Color color = 0;
    bool filled = false;
  };
  std::vector<Item> items;
  // Makes the device fail as a missing printer would.
  bool failing = false;

  double ScaleWidth() const override { return 11906.0 / 2.0; }
  double ScaleHeight() const override { return 16838.0 / 2.0; }
  double TextWidth(const QString& text) const override;
  double TextHeight(const QString& text) const override;
  void Print(const QString& text) override;
  void Box(double x1, double y1, double x2, double y2, Color color, bool filled) override;
  void NewPage() override;
  void EndDoc() override;
  bool ok() const override { return !failing; }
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

  // Runs the handler of every enabled timer of every loaded window once.
  void tickTimers();

  // What happened.
  std::vector<MsgBoxCall> messages;
  QStringList modalShown;
  QStringList urls;
  std::vector<HelpCall> helpCalls;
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
  void openUrl(const QString& url) override { urls << url; }
  void winHelp(const QString& helpFile, int command, const QString& data) override {
    helpCalls.push_back({helpFile, command, data});
  }
  void beep() override { ++beeps; }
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
  std::deque<int> msgAnswers_;
  std::deque<QString> inputAnswers_;
  std::map<QString, std::function<void(Form&)>> modalActions_;
  std::set<Form*> loaded_;
  QSize screen_{1024, 768};
};

}  // namespace forms
