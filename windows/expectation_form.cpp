/*
 * Builds a window with two halves: a calculator that rates a typed number, and a grid of ten
 * candidates with percentages. The calculator checks the number, counts how often its digits came
 * up in the chosen range of draws and turns the counts into a percentage for the selected bet
 * kind. The grid's buttons only write the kind into the title and start the matching prediction
 * procedure. Both halves take their range from the use-data window and stop when it gives none.
 */
#include "windows/expectation_form.h"

#include "platform/forms/window_system.h"
#include "windows/program.h"
#include "windows/yosou.h"
#include "windows/use_data_form.h"
#include "platform/basic_format.h"

#include <algorithm>
#include <array>

namespace {

const QString kGridTitle = QStringLiteral("当選数字の予想");
const QString kBadNumber = QStringLiteral("予想した数値を正しく入力してください｡");

using forms::Place;
using forms::placed;

// The calculator frame.
constexpr Place kFrame0{60, 60, 4020, 2040};
constexpr Place kLabel0{180, 345, 1740, 240};
constexpr Place kText{1980, 300, 615, 315};
constexpr Place kCommand1{2820, 270, 1035, 375};
constexpr std::array<Place, 4> kOption{{{180, 780, 975, 255}, {1200, 780, 975, 255},
                                        {2220, 780, 735, 255}, {3000, 780, 735, 255}}};
constexpr Place kLabel2{180, 1260, 2580, 240};
constexpr Place kLabel3{2820, 1260, 1035, 240};
constexpr Place kLabel4{180, 1620, 2580, 240};
constexpr Place kLabel5{2820, 1620, 1035, 240};

// The grid frame: two columns of five cells, then the three buttons.
constexpr Place kFrame1{60, 2160, 4020, 2580};
constexpr double kCandidateLeft[2] = {240, 1920};
constexpr double kCaptionLeft[2] = {840, 2520};
constexpr double kPercentLeft[2] = {1440, 3120};
// The left column's percentages end where the right column begins; the right
// column has room for the rare four-digit percentage.
constexpr double kPercentWidth[2] = {480, 780};
// The cells of a row follow closely: a candidate ends at 240 + 600 = 840, where its caption
// starts, and the caption ends at 840 + 555 = 1395, just short of the percentage at 1440.
constexpr double kCandidateWidth = 600, kCaptionWidth = 555;
constexpr std::array<Place, 3> kCommand2{{{180, 2040, 1170, 375}, {1425, 2040, 1170, 375},
                                          {2670, 2040, 1170, 375}}};

}  // namespace

void ExpectationForm::design() {
  setCaption(QStringLiteral("当選確率の計算"));
  setSizable(false);
  move(10850, 75, 4260, 5220);
  designCalculator();
  designGrid();
}

void ExpectationForm::designCalculator() {
  auto& frame = placed(add(Frame, 0, nullptr), kFrame0);
  frame.setCaption(QStringLiteral("当選確率の計算"));
  placed(add(Label, 0, &frame), kLabel0).setCaption(QStringLiteral("あなたの選んだ数字 :"));
  auto& text = placed(add(this->Text, &frame), kText);
  // Four is the longest number the calculator takes; Keisan still has to refuse shorter and
  // non-digit input.
  text.setMaxLength(4);
  text.onKeyDown = [this](int& code, int shift) { Text_KeyDown(code, shift); };
  text.onKeyPress = [this](int& ascii) { Text_KeyPress(ascii); };
  text.onKeyUp = [this](int& code, int shift) { Text_KeyUp(code, shift); };
  auto& run = placed(add(Command1, &frame), kCommand1);
  run.setCaption(QStringLiteral("計算する"));
  run.onClick = [this] { Command1_Click(); };

  const QString kinds[] = {QStringLiteral("ｽﾄﾚｰﾄ"), QStringLiteral("ﾎﾞｯｸｽ"), QStringLiteral("ｾｯﾄ"),
                           QStringLiteral("ﾐﾆ")};
  // The indexes carry meaning: Keisan tests options 0 to 3 as Straight, Box, Set and Mini, so the
  // captions must keep this order.
  for (int i = 0; i < 4; ++i) placed(add(Option, i, &frame), kOption[i]).setCaption(kinds[i]);

  placed(add(Label, 2, &frame), kLabel2).setCaption(QStringLiteral("ｺﾝﾋﾟｭｰﾀｰが計算した当選確率 :"));
  placed(add(Label, 3, &frame), kLabel3).setCaption(QStringLiteral("0 %"));
  placed(add(Label, 4, &frame), kLabel4).setCaption(QStringLiteral("過去の当選実績 :"));
  placed(add(Label, 5, &frame), kLabel5).setCaption(QStringLiteral("なし"));
}

void ExpectationForm::designGrid() {
  auto& frame = placed(add(Frame, 1, nullptr), kFrame1);
  frame.setCaption(kGridTitle);
  // Fixed-pitch digits: "100 %" must fit the left column's percentage cells.
  forms::Font percentFont;
  percentFont.name = QStringLiteral("ＭＳ ゴシック");
  forms::Font candidateFont = percentFont;
  candidateFont.size = 12;
  candidateFont.bold = true;
  for (int i = 0; i < 10; ++i) {
    // The first five candidates fill the left column, the rest the right one. Candidate 7 gives
    // column 1 and row 2, so it is Label 14 at a top of 300 + 330 * 2 = 960, with its percentage
    // in Label 24.
    const int column = i / 5, row = i % 5;
    auto& candidate = add(Label, 7 + i, &frame);
    candidate.move(kCandidateLeft[column], 300 + 330 * row, kCandidateWidth, 300);
    candidate.setFont(candidateFont);
    // Labels 7 to 16 are candidates and 17 to 26 percentages, so the first caption takes the free
    // index 6 and the others 27 to 35. With 26 + 0 the first would collide with the last
    // percentage.
    auto& caption = add(Label, i == 0 ? 6 : 26 + i, &frame);
    caption.move(kCaptionLeft[column], 330 + 330 * row, kCaptionWidth, 240);
    caption.setCaption(QStringLiteral("確率 :"));
    auto& percent = add(Label, 17 + i, &frame);
    percent.move(kPercentLeft[column], 330 + 330 * row, kPercentWidth[column], 240);
    percent.setCaption(QStringLiteral("0 %"));
    percent.setFont(percentFont);
  }
  const QString buttons[] = {QStringLiteral("ｽﾄﾚｰﾄ予想"), QStringLiteral("ﾎﾞｯｸｽ予想"), QStringLiteral("ﾐﾆ予想")};
  for (int i = 0; i < 3; ++i) {
    auto& b = placed(add(Command2, i, &frame), kCommand2[i]);
    b.setCaption(buttons[i]);
    b.onClick = [this, i] { Command2_Click(i); };
  }
}

namespace {

// What one run of the calculator counts over the range.
struct ChanceCounts {
  // Counts by place and digit, then by digit over all places together. For a three-digit number
  // the fourth place stays zero.
  std::array<std::array<std::int64_t, 10>, 4> position{};
  std::array<std::int64_t, 10> appear{};
  bool drawn = false;
};

// Expects a typed number of three or four digits, as Keisan has checked; any length but three
// would be counted as Numbers 4.
ChanceCounts countChance(const DrawHistory& h, const DrawRange& range, const QString& typed) {
  ChanceCounts c;
  const DrawField field = typed.size() == 3 ? N3Number : N4Number;
  // Draw numbers start at 1 and rows at 0, so draws 1 to 100 are rows 0 to 99, both ends included.
  for (std::int32_t r = range.first - 1; r <= range.last - 1; ++r) {
    for (int place = 0; place < field.width; ++place) {
      const int d = h.digit(r, field, place);
      // A negative digit cannot serve as an index; that place is left out while the row's other
      // places still count.
      if (d < 0) continue;
      ++c.position[place][d];
      ++c.appear[d];
    }
    // Compares the whole number in order, so a draw with the same digits in another order does not
    // count as drawn.
    if (h.field(r, N3Number) == typed || h.field(r, N4Number) == typed) c.drawn = true;
  }
  return c;
}

}  // namespace

void ExpectationForm::Keisan() {
  auto& box = *Text;
  const QString typed = box.text();
  // True for an empty text as well, which the length test below then refuses. Full-width digits
  // fail here, since only '0' to '9' can be turned into an index further down.
  const bool digitsOnly = std::all_of(typed.begin(), typed.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
  if (!digitsOnly || (typed.size() != 3 && typed.size() != 4)) {
    box.setText(QString());
    p.ws.msgBox(kBadNumber, forms::vbExclamation);
    return;
  }
  const bool numbers3 = p.useDataForm().isNumbers3();
  if (numbers3 != (typed.size() == 3)) {
    p.ws.msgBox(numbers3 ? QStringLiteral("3桁の数字を入力してください。") : QStringLiteral("4桁の数字を入力してください。"),
                forms::vbExclamation);
    box.setText(QString());
    return;
  }
  const auto range = p.useDataForm().rangeOrTell();
  // Without a range the method ends here, and the results of the previous run stay on show.
  if (!range) return;
  const ChanceCounts c = countChance(p.history, *range, typed);

  const int n = int(typed.size());
  std::int64_t straight = 0, boxSum = 0;
  // For 123, straight adds the count of 1 in the first place, 2 in the second and 3 in the third,
  // while boxSum adds their counts in any place. A repeated digit is added each time: 112 takes
  // the count of 1 twice in boxSum.
  for (int i = 0; i < n; ++i) {
    const int d = typed.at(i).unicode() - u'0';
    straight += c.position[i][d];
    boxSum += c.appear[d];
  }
  const std::int64_t span = range->last - range->first;
  // Sum and divisor of the first selected bet kind; the Mini takes the last two places.
  std::int64_t sum = 0, divisor = 0;
  bool applies = true;
  if (Option(0).value()) {
    sum = straight, divisor = n * span;
  } else if (Option(1).value()) {
    sum = boxSum, divisor = (n == 3 ? 9 : 12) * span;
  } else if (Option(2).value()) {
    // The Set joins the other two kinds, and its divisor is the sum of theirs: 3 + 9 = 12 for
    // three digits, 4 + 12 = 16 for four.
    sum = straight + boxSum, divisor = (n == 3 ? 12 : 16) * span;
  } else if (Option(3).value() && n == 3) {
    sum = c.position[1][typed.at(1).unicode() - u'0'] + c.position[2][typed.at(2).unicode() - u'0'];
    divisor = 2 * span;
  } else {
    // No option selected, or the Mini with a four-digit number: the percentage keeps its old text,
    // while the label for past draws is still updated.
    applies = false;
  }
  if (applies) {
    // With a span of 100, three digits and a straight sum of 30, this gives 30 / 300 * 100 = 10. A
    // span of 0 gives 0 instead of a division by zero.
    const double value = divisor > 0 ? double(sum) / double(divisor) * 100.0 : 0.0;
    Label(3).setCaption(QString::number(std::int64_t(basic::RoundHalfAway(value))) + QStringLiteral(" %"));
  }
  Label(5).setCaption(c.drawn ? QStringLiteral("あり") : QStringLiteral("なし"));
}

// Disabling does not clear the Mini option, so it can still be selected in a Numbers 4 game;
// Keisan tests the length itself for that reason.
void ExpectationForm::enableFor(bool numbers3) {
  Option(3).setEnabled(numbers3);
  Command2(2).setEnabled(numbers3);
}

void ExpectationForm::Command2_Click(int Index) {
  // A range typed but not confirmed may not fit: refused before the title
  // changes, so the old results stay what they say they are.
  if (!p.useDataForm().rangeOrTell()) return;
  if (Index == 0) {
    GridTitle().setCaption(kGridTitle + QStringLiteral("(ｽﾄﾚｰﾄ)"));
    YosouStraight(p);
  } else if (Index == 1) {
    GridTitle().setCaption(kGridTitle + QStringLiteral("(ﾎﾞｯｸｽ)"));
    YosouBox(p);
  } else {
    // Every index other than 0 and 1 lands here; the window's own buttons send only 2.
    GridTitle().setCaption(kGridTitle + QStringLiteral("(ﾐﾆ)"));
    YosouMini(p);
  }
}

void ExpectationForm::Text_KeyDown(int& KeyCode, int) {
  if (KeyCode != forms::vbKeyReturn) return;
  // Cleared before the calculation so that the key counts as used even when Keisan leaves early.
  KeyCode = 0;
  Keisan();
}

// Enter has done its work on key down; its key press and key release are swallowed so that they
// have no further effect in the box.
void ExpectationForm::Text_KeyPress(int& KeyAscii) {
  forms::swallowEnter(KeyAscii);
}

void ExpectationForm::Text_KeyUp(int& KeyCode, int) {
  forms::swallowEnter(KeyCode);
}
