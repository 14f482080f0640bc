/*
 * Builds the window where the game and a range of record numbers are chosen, and answers its
 * readers with that range. The range lives as text in two boxes: presets write into them, and
 * range() parses them afresh at each call. A preset, a change of game or Enter in a box ends at
 * the all-places option of the appearance window, through which the statistics are run again. The
 * stepwise handlers rely on setValue raising the click or change handler before it returns.
 */
#include "windows/use_data_form.h"

#include "platform/forms/window_system.h"
#include "windows/program.h"
#include "windows/appearance_form.h"
#include "windows/average_form.h"
#include "windows/do_re_form.h"
#include "windows/expectation_form.h"
#include "windows/past_form.h"
#include "platform/basic_format.h"

#include <algorithm>

void UseDataForm::design() {
  setCaption(QStringLiteral("使用するﾃﾞｰﾀの限定"));
  setSizable(false);
  move(75, 90, 3780, 3000);

  // The option buttons are one array over two frames, so the game and the
  // preset are two independent groups.
  auto& game = add(Frame, 0, nullptr);
  game.move(60, 60, 3600, 600);
  auto& span = add(Frame, 1, nullptr);
  span.move(60, 720, 3600, 1800);

  const QString games[] = {QStringLiteral("ﾅﾝﾊﾞｰｽﾞ3"), QStringLiteral("ﾅﾝﾊﾞｰｽﾞ4")};
  for (int i = 0; i < 2; ++i) {
    auto& o = add(Option, i, &game);
    o.setCaption(games[i]);
    o.move(240 + 1620 * i, 240, 1455, 255);
  }

  auto& first = add(Text, 0, &span);
  first.move(180, 300, 540, 300);
  auto& from = add(Label, 0, &span);
  from.setCaption(QStringLiteral("回から"));
  from.move(760, 345, 540, 240);
  auto& last = add(Text, 1, &span);
  last.move(1320, 300, 540, 300);
  auto& to = add(Label, 1, &span);
  to.setCaption(QStringLiteral("回までのﾃﾞｰﾀを使用"));
  to.move(1900, 345, 1680, 240);
  for (int i = 0; i < 2; ++i) {
    auto& box = Text(i);
    box.onChange = [this, i] { Text_Change(i); };
    box.onKeyDown = [this, i](int& code, int shift) { Text_KeyDown(i, code, shift); };
    box.onKeyPress = [this, i](int& ascii) { Text_KeyPress(i, ascii); };
    box.onKeyUp = [this, i](int& code, int shift) { Text_KeyUp(i, code, shift); };
  }

  const QString presets[] = {QStringLiteral("最近100回のﾃﾞｰﾀを使用"), QStringLiteral("最近60回のﾃﾞｰﾀを使用"),
                             QStringLiteral("最近20のﾃﾞｰﾀを使用"), QStringLiteral("ﾌｧｲﾙにあるすべてのﾃﾞｰﾀを使用")};
  // Caption i belongs to option 2 + i: the first three must keep the order of kPresetLength, and
  // the fourth is kWholeHistory.
  for (int i = 0; i < 4; ++i) {
    auto& o = add(Option, 2 + i, &span);
    o.setCaption(presets[i]);
    o.move(240, 660 + 270 * i, 3240, 255);
  }
  // Wired after both loops, since all six options must exist before they can be looked up by
  // index.
  for (int i = 0; i < 6; ++i) Option(i).onClick = [this, i] { Option_Click(i); };
}

// Selecting the option runs its click handler; when it is already on there is no change to raise
// one, so the handler is called directly.
void UseDataForm::refreshStatistics() {
  AppearanceForm& appearance = p.appearanceForm();
  if (appearance.AllPlacesOption().value())
    appearance.Option_Click(0);
  else
    appearance.AllPlacesOption().setValue(true);
}

// With 1500 draws the 60-draw preset fills in 1500 - 60 + 1 = 1441 and 1500; with 45 draws the
// first number would be -14 and is raised to 1. An empty history gives 1 and 0, which range()
// refuses.
void UseDataForm::Option_Click(int Index) {
  const std::int32_t N = p.history.DrawCount();
  if (Index >= kFirstPreset && Index < kWholeHistory) {
    // A preset longer than the history starts at its first record.
    Text(0).setText(QString::number(std::max<std::int32_t>(1, N - kPresetLength[Index - kFirstPreset] + 1)));
    Text(1).setText(QString::number(N));
    refreshStatistics();
  } else if (Index == kWholeHistory) {
    Text(0).setText(QStringLiteral("1"));
    Text(1).setText(QString::number(N));
    refreshStatistics();
  } else if (Index == 0 || Index == 1) {
    switchGame(Index);
  }
}

void UseDataForm::selectGame(bool numbers3, bool storeIt) {
  // Down only while setValue runs: switchGame reads it inside that call, and later clicks of the
  // player must be stored again.
  storeGame_ = storeIt;
  GameOption(numbers3).setValue(true);
  storeGame_ = true;
}

void UseDataForm::switchGame(int Index) {
  // Stored as 3 or 4, the option index plus 3.
  if (storeGame_) p.saveSetting(QStringLiteral("Type"), QString::number(Index + 3));
  WholeHistoryOption().setValue(true);
  // Needed although the preset refreshes too: if it was already selected, it may raise no click,
  // and the statistics would still be those of the other game.
  refreshStatistics();
  p.pastForm().Scroll_Change();
  p.doReForm().Scroll_Change();

  const bool numbers3 = Index == 0;
  p.expectationForm().enableFor(numbers3);
  p.appearanceForm().layoutFor(numbers3);
  p.averageForm().showGame(numbers3);
}

void UseDataForm::Text_Change(int) {
  // A last record number past the history is refused at the keystroke that makes it so.
  const QString last = Text(1).text();
  // Clearing the box below raises this handler once more; the test for empty text ends that second
  // call, so the message appears once. The first number is not checked here but in range().
  if (last.isEmpty() || basic::Val(last) <= p.history.DrawCount()) return;
  p.ws.msgBox(kBadRangeMessage, forms::vbExclamation);
  Text(1).setText(QString());
}

void UseDataForm::Text_KeyDown(int, int& KeyCode, int) {
  if (KeyCode != forms::vbKeyReturn) return;
  KeyCode = 0;
  // A typed range that does not fit the history never reaches a reader.
  if (!rangeOrTell()) return;
  AppearanceForm& appearance = p.appearanceForm();
  // Switched off first so that switching on is a real change and raises the click, even when the
  // option was already selected.
  appearance.AllPlacesOption().setValue(false);
  appearance.AllPlacesOption().setValue(true);
  // Both views start again from their first position, repainted even when already there.
  PastForm& past = p.pastForm();
  if (past.Scroll->value() != 0)
    past.Scroll->setValue(0);
  else
    past.Scroll_Change();
  DoReForm& graph = p.doReForm();
  if (graph.Scroll->value() != 0)
    graph.Scroll->setValue(0);
  else
    graph.Scroll_Change();
}

void UseDataForm::Text_KeyPress(int, int& KeyAscii) {
  forms::swallowEnter(KeyAscii);
}

void UseDataForm::Text_KeyUp(int, int& KeyCode, int) {
  forms::swallowEnter(KeyCode);
}

std::optional<DrawRange> UseDataForm::range(EmptyRange empty) {
  std::int64_t first = 0, last = 0;
  // Parsed and compared in 64 bits, so a number too long for a record number is refused by the
  // bounds instead of wrapping into them.
  if (!basic::parseWhole(Text(0).text(), &first) || !basic::parseWhole(Text(1).text(), &last)) return std::nullopt;
  const std::int64_t count = p.history.DrawCount();
  if (first < 1 || first > count || last < 1 || last > count) return std::nullopt;
  // With 1500 draws, 300 and 200 pass the bounds but are refused by default; with
  // EmptyRange::Allowed they come back as a range whose count() is 0.
  if (first > last && empty == EmptyRange::Refused) return std::nullopt;
  return DrawRange{std::int32_t(first), std::int32_t(last)};
}

std::optional<DrawRange> UseDataForm::rangeOrTell() {
  const auto r = range();
  if (!r) p.ws.msgBox(kBadRangeMessage, forms::vbExclamation);
  return r;
}
