#include "support/test_window_system.h"

namespace forms {

double RecordingPrinter::TextWidth(const QString& text) const {
  // Half-width characters take one column, the others two.
  double cols = 0;
  for (QChar c : text) cols += (c.unicode() < 0x80 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F)) ? 1 : 2;
  return cols * font.size * 10;
}
double RecordingPrinter::TextHeight(const QString&) const { return font.size * 20; }

void RecordingPrinter::Print(const QString& text) {
  items.push_back({QStringLiteral("Print"), text, font, CurrentX, CurrentY});
  CurrentX = 0;
  CurrentY += TextHeight(text) * (text.count(QLatin1Char('\n')) + 1);
}
void RecordingPrinter::Box(double x1, double y1, double x2, double y2, Color color, bool filled) {
  items.push_back({QStringLiteral("Box"), QString(), font, x1, y1, x2, y2, color, filled});
}
void RecordingPrinter::NewPage() {
  items.push_back({QStringLiteral("NewPage"), QString(), font});
  CurrentX = CurrentY = 0;
}
void RecordingPrinter::EndDoc() {
  items.push_back({QStringLiteral("EndDoc"), QString(), font});
  CurrentX = CurrentY = 0;
}
void RecordingPrinter::KillDoc() {
  items.push_back({QStringLiteral("KillDoc"), QString(), font});
  CurrentX = CurrentY = 0;
}
QString RecordingPrinter::errorText() const {
  if (failing) return QStringLiteral("プリンタが見つかりません。");
  return ok() ? QString() : QStringLiteral("印刷中にプリンタでエラーが起きました。");
}
QStringList RecordingPrinter::printedTexts() const {
  QStringList out;
  for (auto& i : items)
    if (i.op == QLatin1String("Print")) out << i.text;
  return out;
}

QStringList TestWindowSystem::prompts() const {
  QStringList out;
  for (auto& m : messages) out << m.prompt;
  return out;
}

int TestWindowSystem::msgBox(const QString& prompt, int style, const QString& title) {
  messages.push_back({prompt, style, title});
  if (msgAnswers_.empty()) {
    unexpected << QStringLiteral("message box: ") + prompt;
    return vbOK;
  }
  int a = msgAnswers_.front();
  msgAnswers_.pop_front();
  return a;
}

QString TestWindowSystem::inputBox(const QString& prompt, const QString&, const QString&) {
  if (inputAnswers_.empty()) {
    unexpected << QStringLiteral("input box: ") + prompt;
    return QString();
  }
  QString a = inputAnswers_.front();
  inputAnswers_.pop_front();
  return a;
}

void TestWindowSystem::runModal(Form& form) {
  modalShown << form.name();
  auto it = modalActions_.find(form.name());
  if (it == modalActions_.end()) {
    unexpected << QStringLiteral("modal window: ") + form.name();
  } else {
    auto action = it->second;
    action(form);
  }
  if (form.isVisible()) form.hide();
}

void TestWindowSystem::popupMenu(Form& form, Menu& menu, double, double) {
  popups << menu.caption();
}

void TestWindowSystem::tickTimers() {
  std::vector<Timer*> timers;
  for (Form* f : loaded_)
    for (auto& c : f->controls())
      if (c->kind() == ControlKind::Timer) timers.push_back(static_cast<Timer*>(c.get()));
  for (Timer* t : timers) t->fire();
}

}  // namespace forms
