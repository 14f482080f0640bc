/*
 * Shows six consecutive draws as a grid of labels under a header row. The scroll bar's value is
 * the history index of the top row, and each change of it refills the whole grid from the shared
 * history, using the prize fields of the game currently selected in the data window.
 */
#include "windows/past_form.h"

#include "windows/program.h"
#include "windows/use_data_form.h"
#include "platform/basic_format.h"

namespace {

struct Column {
  double left, width;
  int alignment;  // 0 left, 1 right, 2 centre
};
// Draw number, winning number, then the five prizes.
constexpr Column kColumns[7] = {{130, 900, 2},  {1090, 780, 2}, {1930, 900, 1}, {2890, 780, 1},
                                {3730, 900, 1}, {4690, 900, 1}, {5650, 780, 1}};
constexpr double kHeaderTop = 120, kRowTop = 360, kRowStep = 240, kRowHeight = 210;

}  // namespace

void PastForm::design() {
  setCaption(QStringLiteral("過去の当選番号＆金額の一覧"));
  setSizable(false);
  move(120, 5475, 6975, 2340);

  const QString headers[7] = {QStringLiteral("回数"),  QStringLiteral("当選番号"),   QStringLiteral("ｽﾄﾚｰﾄ"),
                              QStringLiteral("ﾎﾞｯｸｽ"), QStringLiteral("ｾｯﾄ(ｽﾄﾚｰﾄ)"), QStringLiteral("ｾｯﾄ(ﾎﾞｯｸｽ)"),
                              QStringLiteral("ﾐﾆ")};
  for (int c = 0; c < 7; ++c) {
    auto& h = add(Label, c, nullptr);
    h.move(kColumns[c].left, kHeaderTop, kColumns[c].width, kRowHeight);
    h.setAlignment(2);
    h.setCaption(headers[c]);
  }
  for (int a = 0; a < 6; ++a) {
    for (int c = 0; c < 7; ++c) {
      // Labels 0 to 6 are the headers, so cells start at 7 and run row by row: row 2, column 3 is
      // 7 * 2 + 7 + 3 = 24. Scroll_Change relies on the same numbering.
      auto& cell = add(Label, 7 * a + 7 + c, nullptr);
      cell.move(kColumns[c].left, kRowTop + kRowStep * a, kColumns[c].width, kRowHeight);
      cell.setAlignment(kColumns[c].alignment);
    }
  }
  auto& bar = add(Scroll, nullptr, forms::ScrollBar::Orientation::Vertical);
  bar.move(6480, 120, 255, 1680);
  bar.setMax(0);
  // One page equals the six rows shown, so paging neither skips nor repeats a draw.
  bar.setLargeChange(6);
  bar.onChange = [this] { Scroll_Change(); };
}

void PastForm::Scroll_Change() {
  const int v = Scroll->value();
  const DrawHistory& history = p.history;
  for (int a = 0; a < 6; ++a) {
    // Added in 64 bits so that a large scroll value cannot overflow; r is narrowed only after the
    // range check.
    const std::int64_t r = std::int64_t(v) + a;
    const bool inHistory = r >= 0 && r < history.DrawCount();
    const int cell = 7 * a + 7;
    // A row past the end of the history keeps only the frame of its draw number.
    const QString drawNo = inHistory ? QString::number(history.number(std::int32_t(r), DrawNo)) : QString();
    Label(cell).setCaption(QStringLiteral("第 ") + drawNo + QStringLiteral(" 回"));
    const bool numbers3 = p.useDataForm().isNumbers3();
    const std::span<const DrawField> prizes = prizeFields(numbers3);
    for (int c = 0; c < 6; ++c) {
      QString text;
      // Column 0 is the winning number and column c holds prize c - 1. With four prizes, c = 5
      // would stay blank; the empty text also wipes what an earlier position or game left there.
      if (inHistory && c <= int(prizes.size())) {
        const auto rec = std::int32_t(r);
        text = c == 0 ? history.field(rec, numbers3 ? N3Number : N4Number).toString()
                      : basic::FormatGrouped(history.number(rec, prizes[c - 1]));
      }
      Label(cell + 1 + c).setCaption(text);
    }
  }
}
