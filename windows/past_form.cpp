#include "windows/past_form.h"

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
      auto& cell = add(Label, 7 * a + 7 + c, nullptr);
      cell.move(kColumns[c].left, kRowTop + kRowStep * a, kColumns[c].width, kRowHeight);
      cell.setAlignment(kColumns[c].alignment);
    }
  }
  auto& bar = add(Scroll, nullptr, forms::ScrollBar::Orientation::Vertical);
  bar.move(6480, 120, 255, 1680);
  bar.setMax(0);
  bar.setLargeChange(6);
  bar.onChange = [this] { Scroll_Change(); };
}

void PastForm::Scroll_Change() {
  const int v = Scroll->value();
  const DrawHistory& history = p.history;
  for (int a = 0; a < 6; ++a) {
    const std::int64_t r = std::int64_t(v) + a;
    const bool inHistory = r >= 0 && r < history.DrawCount();
    const int cell = 7 * a + 7;
    // A row past the end of the history keeps only the frame of its draw number.
    const QString drawNo = inHistory ? QString::number(history.number(std::int32_t(r), DrawNo)) : QString();
    Label(cell).setCaption(QStringLiteral("第 ") + drawNo + QStringLiteral(" 回"));
    const bool numbers3 = p.useDataForm().isNumbers3();
    const DrawField n3[6] = {N3Number, N3Straight, N3Box, N3SetStraight, N3SetBox, N3Mini};
    const DrawField n4[5] = {N4Number, N4Straight, N4Box, N4SetStraight, N4SetBox};
    const DrawField* fields = numbers3 ? n3 : n4;
    const int count = numbers3 ? 6 : 5;
    for (int c = 0; c < 6; ++c) {
      QString text;
      if (inHistory && c < count) {
        const auto rec = std::int32_t(r);
        text = c == 0 ? history.field(rec, fields[0]).toString() : basic::FormatGrouped(history.number(rec, fields[c]));
      }
      Label(cell + 1 + c).setCaption(text);
    }
  }
}
