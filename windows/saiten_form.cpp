#include "windows/saiten_form.h"

#include "platform/forms/window_system.h"
#include "windows/program.h"
#include "windows/expectation_form.h"
#include "model/number_library.h"
#include "windows/yosou.h"
#include "windows/main_form.h"
#include "windows/use_data_form.h"
#include "platform/basic_format.h"

#include <algorithm>

SaitenForm::SaitenForm(Program& program)
    : forms::Form(program.ws, QStringLiteral("SaitenForm"), forms::FormKind::Dialog), p(program) {}

namespace {

const QString kNoTypeMessage =
    QStringLiteral("ﾁｪｯｸするﾀｲﾌﾟがありません。\nｽﾄﾚｰﾄ･ﾎﾞｯｸｽ･ﾐﾆのどれかをﾁｪｯｸしてください。");
const QString kConfirmMessage =
    QStringLiteral("自己採点には、時間がかかります。\nその間Pelbrookが使えなませんが､よろしいですか？");

using forms::placed;

// BarWidth for one game, and for both (each pass covers half the track).
constexpr std::int32_t kOneGameBar = 2950;
constexpr std::int32_t kBothGamesBar = 1448;

// The progress track and the bar over it, in twips.
constexpr double kTrackLeft = 1260, kTrackTop = 4890, kTrackWidth = 2895, kTrackHeight = 300;
constexpr forms::Color kBarColor = forms::rgb(0, 0, 128);

}  // namespace

// Opens over the middle of the main window.
void SaitenForm::Form_Load() { centerOver(p.mainForm()); }

void SaitenForm::clearResults() {
  SaitenCommand->setEnabled(true);
  SaitenText(0).setText(QString());
  SaitenText(1).setText(QString());
  Shape(1).setWidth(0);
  Option3->setValue(true);
}

void SaitenForm::design() {
  setCaption(QStringLiteral("採点"));
  setSizable(false);
  move(1800, 1200, 7680, 5940);
  designChoices();
  designResults();
}

void SaitenForm::designChoices() {
  auto& how = placed(add(Frame, 0, nullptr), 120, 120, 2160, 1260);
  how.setCaption(QStringLiteral("採点の仕方"));
  placed(add(Option1, &how), 240, 300, 1680, 255).setCaption(QStringLiteral("ﾅﾝﾊﾞｰｽﾞ3"));
  placed(add(Option2, &how), 240, 600, 1680, 255).setCaption(QStringLiteral("ﾅﾝﾊﾞｰｽﾞ4"));
  auto& both = placed(add(Option3, &how), 240, 900, 1680, 255);
  both.setCaption(QStringLiteral("両方"));
  // Selected at design, before the handlers are attached: BarWidth stays 0.
  both.setValue(true);
  Option1->onClick = [this] { option1_Click(); };
  Option2->onClick = [this] { option2_Click(); };
  Option3->onClick = [this] { Option3_Click(); };

  auto& types = placed(add(Frame, 3, nullptr), 2400, 120, 2160, 1260);
  types.setCaption(QStringLiteral("ﾁｪｯｸするﾀｲﾌﾟ"));
  forms::ControlRef<forms::CheckBox>* checks[3] = {&StrCheck, &BoxCheck, &MinCheck};
  const QString captions[3] = {QStringLiteral("ｽﾄﾚｰﾄ"), QStringLiteral("ﾎﾞｯｸｽ"), QStringLiteral("ﾐﾆ")};
  for (int i = 0; i < 3; ++i) {
    auto& check = placed(add(*checks[i], &types), 240, 300 + 300 * i, 1680, 255);
    check.setCaption(captions[i]);
    check.setValue(1);
  }

  auto& start = placed(add(SaitenCommand, nullptr), 5640, 300, 1800, 420);
  start.setCaption(QStringLiteral("自己採点"));
  start.onClick = [this] { SaitenCommand_Click(); };
  auto& back = placed(add(CanCommand, nullptr), 5640, 840, 1800, 420);
  back.setCaption(QStringLiteral("戻る"));
  back.onClick = [this] { CanCommand_Click(); };
}

void SaitenForm::designResults() {
  // Frame(2) holds the Numbers 3 results on the left, Frame(1) Numbers 4.
  const int frameOf[2] = {2, 1};
  const QString titles[2] = {QStringLiteral("ﾅﾝﾊﾞｰｽﾞ3"), QStringLiteral("ﾅﾝﾊﾞｰｽﾞ4")};
  for (int i = 0; i < 2; ++i) {
    auto& frame = placed(add(Frame, frameOf[i], nullptr), 120 + 3720 * i, 1500, 3600, 3240);
    frame.setCaption(titles[i]);
    auto& results = placed(add(SaitenText, i, &frame), 120, 300, 3360, 2820);
    results.setMultiLine(true);
    results.setScrollBars(2);
    results.setLocked(true);
  }

  auto& caption = placed(add(Label, 2, nullptr), 120, kTrackTop + 30, 1080, 240);
  caption.setCaption(QStringLiteral("進行状況 :"));
  caption.setBackStyle(0);
  auto& track = placed(add(labTemp, nullptr), kTrackLeft, kTrackTop, kTrackWidth, kTrackHeight);
  track.setBorderStyle(1);
  track.setBackColor(forms::colors::White);
  auto& bar = placed(add(Shape, 1, nullptr), kTrackLeft, kTrackTop, 0, kTrackHeight);
  bar.setShape(0);
  bar.setBackStyle(1);
  bar.setBackColor(kBarColor);
  bar.setFillStyle(0);
  bar.setFillColor(kBarColor);
  bar.setBorderColor(kBarColor);
}

void SaitenForm::option1_Click() {
  MinCheck->setEnabled(true);
  BarWidth = kOneGameBar;
}

void SaitenForm::option2_Click() {
  // The Mini bet exists for Numbers 3 only.
  MinCheck->setValue(0);
  MinCheck->setEnabled(false);
  BarWidth = kOneGameBar;
}

void SaitenForm::Option3_Click() {
  MinCheck->setEnabled(true);
  BarWidth = kBothGamesBar;
}

void SaitenForm::CanCommand_Click() { hide(); }

void SaitenForm::SaitenCommand_Click() {
  if (StrCheck->value() == 0 && BoxCheck->value() == 0 && MinCheck->value() == 0) {
    p.ws.msgBox(kNoTypeMessage, forms::vbOKOnly);
    return;
  }
  if (p.ws.msgBox(kConfirmMessage, forms::vbOKCancel) == forms::vbCancel) return;
  runBackTest();
  p.ws.beep();
}

void SaitenForm::runBackTest() {
  // The windows show the run each time the bar grows by a pixel and at its
  // end; the screen first loses the confirmation box.
  forms::HeldUpdates held(p.ws);
  p.ws.refresh();
  p.BackTestRunning = 1;
  Run run;
  for (int i = 0; i < 10; ++i) run.cells[i] = &p.expectationForm().GridCandidate(i);
  run.n = p.history.DrawCount();
  readPreset(run);
  if (!Option2->value()) {
    if (Option3->value()) {
      BarWidth = kBothGamesBar;
      run.barOffset = kBothGamesBar;
    }
    runPass(run, true);
  }
  if (!Option1->value()) {
    run.score = backtest::PassScore(false);
    runPass(run, false);
  }
  SaitenCommand->setEnabled(false);
  p.useDataForm().LastBox().setText(QString::number(run.n));
  p.BackTestRunning = 0;
}

// The preset is read once, before any game switch: a switch selects the
// whole-history preset, which then shapes the windows but not the steps.
void SaitenForm::readPreset(Run& run) {
  auto& use = p.useDataForm();
  // A preset of size draws starts at record size + 2; the whole history at
  // record 3, with a window of 2. The options are one group: one at most is selected.
  run.s = 0;
  for (int i = 0; i < int(UseDataForm::kPresetLength.size()); ++i) {
    if (!use.PresetOption(i).value()) continue;
    run.s = UseDataForm::kPresetLength[i] + 2;
    run.steps = run.n - UseDataForm::kPresetLength[i];
  }
  if (use.WholeHistoryOption().value()) {
    run.s = 3;
    run.steps = run.n - 2;
  }
}

void SaitenForm::runPass(Run& run, bool numbers3) {
  auto& use = p.useDataForm();
  use.GameOption(numbers3).setValue(true);
  use.FirstBox().setText(QStringLiteral("1"));
  if (run.s > 0)
    for (std::int32_t c = run.s; c <= run.n - 1; ++c) step(run, numbers3, c);
  showPending(run, numbers3);
  SaitenText(numbers3 ? 0 : 1).appendText(run.score.totals());
}

void SaitenForm::step(Run& run, bool numbers3, std::int32_t c) {
  // A step runs only when c <= N - 1, so Steps is at least 2 here.
  const double width = double(BarWidth) / double(run.steps) * double(c - run.s + 1);
  const double bar = double(basic::RoundHalfEven(width) + (numbers3 ? 0 : run.barOffset));
  Shape(1).setWidth(bar);
  setWindow(c);
  score(run, c, numbers3);
  // The run keeps the message loop waiting, and drawing is its slow part:
  // the window catches up, with the hit lines found so far, each time the
  // bar grows by a pixel on the screen.
  const std::int32_t pixels = std::int32_t(bar / std::max(1.0, p.ws.twipsPerPixelX()));
  if (pixels != run.shownPixels) {
    run.shownPixels = pixels;
    showPending(run, numbers3);
    p.ws.refresh();
  }
}

void SaitenForm::showPending(Run& run, bool numbers3) {
  if (run.score.hasLines()) SaitenText(numbers3 ? 0 : 1).appendText(run.score.takeLines());
}

Candidates10 SaitenForm::Run::candidates() const {
  Candidates10 texts;
  for (int i = 0; i < 10; ++i) texts[i] = cells[i]->caption();
  return texts;
}

// The window ends at record c and has the size of the preset selected now.
void SaitenForm::setWindow(std::int32_t c) {
  auto& use = p.useDataForm();
  for (int i = 0; i < int(UseDataForm::kPresetLength.size()); ++i) {
    if (use.PresetOption(i).value()) {
      use.FirstBox().setText(QString::number(c - UseDataForm::kPresetLength[i]));
      use.LastBox().setText(QString::number(c));
      return;
    }
  }
  if (use.WholeHistoryOption().value()) use.LastBox().setText(QString::number(c));
}

// Scores the ticked kinds against record c + 1 (index c), in the order
// straight, box, Mini.
void SaitenForm::score(Run& run, std::int32_t c, bool numbers3) {
  const QString drawn = p.history.field(c, numbers3 ? N3Number : N4Number).toString();
  if (StrCheck->value() == 1) {
    YosouStraight(p);
    run.score.straight(c + 1, drawn, run.candidates());
  }
  if (BoxCheck->value() == 1) {
    YosouBox(p);
    run.score.box(p.number(), c + 1, drawn, run.candidates());
  }
  if (numbers3 && MinCheck->value() == 1) {
    YosouMini(p);
    run.score.mini(c + 1, drawn, run.candidates());
  }
}
