/*
 * Stands in for the desktop: dialogs are logged and then answered from queues that the test filled
 * beforehand, and printing is kept as a list of items. A dialog is logged before its answer is
 * looked up, so the log shows what the program asked for. Answers are used up in the order given;
 * an empty queue adds a line to unexpected and gives a default, so the test carries on and its
 * fixture can fail it at the end. Modal windows instead run an action found by window name, which
 * stays in place for later showings.
 */
#include "support/test_window_system.h"

namespace forms {

double RecordingPrinter::TextWidth(const QString& text) const {
  // Half-width characters take one column, the others two.
  double cols = 0;
  // U+FF61 to U+FF9F are the half-width katakana and their punctuation. At font size 9, "Aｱ漢"
  // takes 1 + 1 + 2 = 4 columns, so its width is 4 x 9 x 10 = 360.
  for (QChar c : text) cols += (c.unicode() < 0x80 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F)) ? 1 : 2;
  return cols * font.size * 10;
}
double RecordingPrinter::TextHeight(const QString&) const { return font.size * 20; }

void RecordingPrinter::Print(const QString& text) {
  // The item is stored before the position moves, so it holds where the text starts. At font size
  // 10, a text with one line break then moves CurrentY down by 200 x 2 = 400.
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

QString TestWindowSystem::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
  inputBoxes.push_back({prompt, title, defaultText});
  if (inputAnswers_.empty()) {
    unexpected << QStringLiteral("input box: ") + prompt;
    return QString();
  }
  QString a = inputAnswers_.front();
  inputAnswers_.pop_front();
  return a;
}

namespace {

// Takes the next scripted answer into *out: false for a cancel. A dialog
// without an answer is unexpected and counts as cancelled.
template <class T>
bool nextAnswer(std::deque<std::optional<T>>& answers, QStringList& unexpected, const QString& what, T* out) {
  if (answers.empty()) {
    unexpected << what;
    return false;
  }
  const bool chosen = answers.front().has_value();
  // A cancel is an entry without a value: it is used up like an answer but leaves *out as it was.
  if (chosen) *out = *answers.front();
  answers.pop_front();
  return chosen;
}

}  // namespace

int TestWindowSystem::fileDialog(FileDialogRecord& r) {
  fileDialogs.push_back(r);
  QString path;
  if (!nextAnswer(fileAnswers_, unexpected, QStringLiteral("file dialog: ") + r.title, &path)) return 0;
  r.fileName = path;
  // Without a "/" lastIndexOf gives -1, so mid(0) keeps the whole path as the title.
  r.fileTitle = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
  return 1;
}

int TestWindowSystem::colorDialog(ColorDialogRecord& r) {
  colorDialogs.push_back(r);
  return nextAnswer(colorAnswers_, unexpected, QStringLiteral("colour dialog"), &r.color) ? 1 : 0;
}

int TestWindowSystem::fontDialog(FontDialogRecord& r) {
  fontDialogs.push_back(r);
  if (!nextAnswer(fontAnswers_, unexpected, QStringLiteral("font dialog"), &r.font)) return 0;
  r.weight = r.font.bold ? 700 : 400;
  return 1;
}

int TestWindowSystem::printDialog(PrintDialogRecord& r) {
  printDialogs.push_back(r);
  PrintAnswer a{};
  if (!nextAnswer(printAnswers_, unexpected, QStringLiteral("print dialog"), &a)) return 0;
  r.fromPage = a.fromPage;
  r.toPage = a.toPage;
  r.copies = a.copies;
  return 1;
}

void TestWindowSystem::runModal(Form& form) {
  modalShown << form.name();
  auto it = modalActions_.find(form.name());
  if (it == modalActions_.end()) {
    unexpected << QStringLiteral("modal window: ") + form.name();
  } else {
    // The action runs from a copy, so it may call onModal for its own window without replacing the
    // function that is running.
    auto action = it->second;
    action(form);
  }
  if (form.isVisible()) form.hide();
}

void TestWindowSystem::popupMenu(Form& form, Menu& menu, double, double) {
  popups << menu.caption();
}

void TestWindowSystem::tickTimers() {
  // The timers are gathered before one fires, because a handler that loads or unloads a window
  // changes loaded_, which must not happen during the walk over it.
  std::vector<Timer*> timers;
  for (Form* f : loaded_)
    for (auto& c : f->controls())
      if (c->kind() == ControlKind::Timer) timers.push_back(static_cast<Timer*>(c.get()));
  for (Timer* t : timers) t->fire();
}

}  // namespace forms
