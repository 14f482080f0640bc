/*
 * Lays out the controls that choose the game and the draws to use, and turns the two typed draw
 * numbers into a checked range. range() reads the text boxes afresh at each call, so its callers
 * must handle an empty result.
 */
#include "app/use_data_form.h"

#include "platform/basic_format.h"

UseDataForm& Program::useDataForm() { return formOf<UseDataForm>(QStringLiteral("UseDataForm")); }

void UseDataForm::design() {
  setCaption(QStringLiteral("使用するﾃﾞｰﾀの限定"));
  setSizable(false);
  move(0, 0, 3780, 3000);

  // The option buttons are one array over two frames, so the game and the
  // preset are two independent groups.
  auto& game = add(Frame, 0, nullptr);
  game.move(60, 60, 3600, 600);
  auto& span = add(Frame, 1, nullptr);
  span.move(60, 720, 3600, 1860);

  const QString games[] = {QStringLiteral("ﾅﾝﾊﾞｰｽﾞ3"), QStringLiteral("ﾅﾝﾊﾞｰｽﾞ4")};
  for (int i = 0; i < 2; ++i) {
    auto& o = add(Option, i, &game);
    o.setCaption(games[i]);
    // Option 0 starts at 240 and option 1 at 1860, ending at 3315 inside the 3600 wide frame.
    o.move(240 + 1620 * i, 240, 1455, 255);
  }

  // range() reads Text(0) as the first draw and Text(1) as the last, so these indexes must not be
  // swapped.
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

  const QString presets[] = {QStringLiteral("最近100回のﾃﾞｰﾀを使用"), QStringLiteral("最近60回のﾃﾞｰﾀを使用"),
                             QStringLiteral("最近20のﾃﾞｰﾀを使用"), QStringLiteral("ﾌｧｲﾙにあるすべてのﾃﾞｰﾀを使用")};
  for (int i = 0; i < 4; ++i) {
    // Presets follow the two game options in the same array, so they take indexes 2 to 5.
    auto& o = add(Option, 2 + i, &span);
    o.setCaption(presets[i]);
    o.move(240, 720 + 270 * i, 3240, 255);
  }
}

void UseDataForm::Option_Click(int) {}

// Both ends are inclusive and count from 1. With 100 draws, 1 to 100 and 50 to 50 pass, while 0 to
// 100, 60 to 50 and 1 to 101 give nullopt. An empty history rejects every range.
std::optional<DrawRange> UseDataForm::range() {
  std::int64_t first = 0, last = 0;
  if (!basic::parseWhole(Text(0).text(), &first) || !basic::parseWhole(Text(1).text(), &last)) return std::nullopt;
  if (first < 1 || first > last || last > p.history.DrawCount()) return std::nullopt;
  // Narrowed only after the checks have bounded both values by the draw count.
  return DrawRange{std::int32_t(first), std::int32_t(last)};
}
