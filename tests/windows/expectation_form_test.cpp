/*
 * Checks the window that works out a chance for a typed number and fills a grid of predicted
 * candidates. A typical case sets up a draw history, then chooses the game and the draw range,
 * then the bet kind, and runs the calculation through keisan(), which hands back the message the
 * run raised. Results are read from label captions, so many cases first put a marker such as "42
 * %" there to tell "left alone" from "computed again". The last case covers ranges that do not fit
 * the history, for both the predictions and the calculation.
 */
#include "support/prediction_fixture.h"

#include <cmath>

namespace {

const QString kBadNumber = QStringLiteral("予想した数値を正しく入力してください｡");

// The helpers read the form afresh on each call and keep no state of their own. A bet kind or
// caption set earlier in a test therefore still holds for the next keisan() call.
class ExpectationFormTest : public PredictionTest {
 protected:
  forms::TextBox& box() { return *form().Text; }
  QString chance() { return form().Label(3).caption(); }
  QString drawn() { return form().Label(5).caption(); }
  void betKind(int i) { form().Option(i).setValue(true); }
  // Runs the calculator on a typed text and returns the message shown, if any.
  QString keisan(const QString& typed, bool expectMessage) {
    box().setText(typed);
    // The count taken before the run separates this run's message from those of earlier calls in
    // the same test. The answer has to be queued before Keisan(), because the box opens inside
    // that call.
    const auto before = ws().messages.size();
    if (expectMessage) ws().answerMsgBox(forms::vbOK);
    form().Keisan();
    if (ws().messages.size() == before) return QString();
    EXPECT_EQ(ws().messages.back().style, forms::vbExclamation);
    return ws().messages.back().prompt;
  }
};

// 101 draws: draws 1, 11, ..., 91 hold 123 and 1234, the other 91 hold 456 and 5678.
std::pair<QStringList, QStringList> hundredAndOne() {
  QStringList n3, n4;
  for (int i = 0; i < 101; ++i) {
    // The i < 100 condition leaves out i = 100, which is also a multiple of ten. Without it eleven
    // draws would hold 123, and the 10 % results below would become 33 / 300 = 11 %.
    const bool ten = i % 10 == 0 && i < 100;
    n3 << (ten ? QStringLiteral("123") : QStringLiteral("456"));
    n4 << (ten ? QStringLiteral("1234") : QStringLiteral("5678"));
  }
  return {n3, n4};
}

TEST_F(ExpectationFormTest, DesignedControls) {
  auto& f = form();
  f.load();
  EXPECT_EQ(f.caption(), QStringLiteral("当選確率の計算"));
  EXPECT_EQ(f.Frame(0).caption(), QStringLiteral("当選確率の計算"));
  EXPECT_EQ(f.GridTitle().caption(), QStringLiteral("当選数字の予想"));
  EXPECT_EQ(f.Command1->caption(), QStringLiteral("計算する"));
  EXPECT_EQ(box().maxLength(), 4);
  EXPECT_EQ(box().text(), QString());
  const QString kinds[] = {QStringLiteral("ｽﾄﾚｰﾄ"), QStringLiteral("ﾎﾞｯｸｽ"), QStringLiteral("ｾｯﾄ"), QStringLiteral("ﾐﾆ")};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(f.Option(i).caption(), kinds[i]);
    EXPECT_FALSE(f.Option(i).value());
  }
  EXPECT_EQ(f.Label(0).caption(), QStringLiteral("あなたの選んだ数字 :"));
  EXPECT_EQ(f.Label(2).caption(), QStringLiteral("ｺﾝﾋﾟｭｰﾀｰが計算した当選確率 :"));
  EXPECT_EQ(chance(), QStringLiteral("0 %"));
  EXPECT_EQ(f.Label(4).caption(), QStringLiteral("過去の当選実績 :"));
  EXPECT_EQ(drawn(), QStringLiteral("なし"));
  const QString buttons[] = {QStringLiteral("ｽﾄﾚｰﾄ予想"), QStringLiteral("ﾎﾞｯｸｽ予想"), QStringLiteral("ﾐﾆ予想")};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(f.Command2(i).caption(), buttons[i]);
}

TEST_F(ExpectationFormTest, GridCellsStandInTwoColumnsOfFive) {
  auto& f = form();
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const int row = i % 5;
    const double candidateLeft = i < 5 ? 240 : 1920, percentLeft = i < 5 ? 1440 : 3120;
    EXPECT_EQ(&f.GridCandidate(i), &f.Label(7 + i));
    EXPECT_EQ(&f.GridPercent(i), &f.Label(17 + i));
    EXPECT_EQ(f.GridCandidate(i).left(), candidateLeft);
    EXPECT_EQ(f.GridCandidate(i).top(), 300 + 330 * row);
    EXPECT_EQ(f.GridPercent(i).left(), percentLeft);
    EXPECT_EQ(f.GridPercent(i).top(), 330 + 330 * row);
    EXPECT_EQ(f.GridCandidate(i).caption(), QString());
    EXPECT_EQ(f.GridPercent(i).caption(), QStringLiteral("0 %"));
    EXPECT_EQ(f.GridCandidate(i).container(), &f.Frame(1));
    // The "確率 :" caption before each percentage.
    auto& caption = f.Label(i == 0 ? 6 : 26 + i);
    EXPECT_EQ(caption.caption(), QStringLiteral("確率 :"));
    EXPECT_EQ(caption.top(), f.GridPercent(i).top());
    // The caption may end exactly where the percentage starts, but not a whole unit further right.
    EXPECT_LT(caption.left() + caption.width(), percentLeft + 1);
    EXPECT_GT(caption.left(), candidateLeft);
  }
}

TEST_F(ExpectationFormTest, RejectsTextsThatAreNotThreeOrFourDigits) {
  useNumbers3History({"123", "456"});
  choose(true, 1, 2);
  betKind(0);
  // Neither marker is a caption the form starts with, so finding both unchanged after a refusal
  // shows that the run stopped before it wrote any result.
  form().Label(3).setCaption(QStringLiteral("7 %"));
  form().Label(5).setCaption(QStringLiteral("あり"));
  // "12a", "12 ", "-12" and the full-width digits are all three characters long, so a length check
  // alone would let them through. "12345" is the opposite case: only digits, but too many.
  for (const QString& typed : {QStringLiteral("12a"), QStringLiteral("１２３"), QStringLiteral("12"), QString(),
                               QStringLiteral("12 "), QStringLiteral("-12"), QStringLiteral("12345")}) {
    SCOPED_TRACE(typed.toStdString());
    EXPECT_EQ(keisan(typed, true), kBadNumber);
    EXPECT_EQ(box().text(), QString());
    EXPECT_EQ(chance(), QStringLiteral("7 %"));
    EXPECT_EQ(drawn(), QStringLiteral("あり"));
  }
}

TEST_F(ExpectationFormTest, TheLengthMustFitTheGame) {
  useNumbers3History({"123", "456"});
  choose(true, 1, 2);
  betKind(0);
  // Four digits are a well-formed entry, so this refusal names the length the chosen game needs
  // instead of using the general message. The box is emptied in both kinds of refusal.
  EXPECT_EQ(keisan(QStringLiteral("1234"), true), QStringLiteral("3桁の数字を入力してください。"));
  EXPECT_EQ(box().text(), QString());
  choose(false, 1, 2);
  EXPECT_EQ(keisan(QStringLiteral("123"), true), QStringLiteral("4桁の数字を入力してください。"));
  EXPECT_EQ(box().text(), QString());
  EXPECT_EQ(chance(), QStringLiteral("0 %"));
}

TEST_F(ExpectationFormTest, PercentagesOfEachBetKind) {
  const auto [n3, n4] = hundredAndOne();
  useHistory(n3, n4);
  struct Case {
    bool numbers3;
    int kind;
    const char* typed;
    const char* expected;
  };
  // Ten of the 101 draws hold the typed number; Span 100.
  const Case cases[] = {
      {true, 0, "123", "10 %"},   // 30 / 300
      {true, 1, "123", "3 %"},    // 30 / 900
      {true, 2, "123", "5 %"},    // 60 / 1200
      {true, 3, "123", "10 %"},   // 20 / 200: tens 2 and ones 3
      {true, 3, "923", "10 %"},   // the first digit does not count
      {true, 0, "153", "37 %"},   // (10 + 91 + 10) / 300
      {false, 0, "1234", "10 %"},  // 40 / 400
      {false, 1, "1234", "3 %"},   // 40 / 1200 = 3.3
      {false, 2, "1234", "5 %"},   // 80 / 1600
      {false, 0, "5678", "91 %"},  // 364 / 400
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    choose(c.numbers3, 1, 101);
    betKind(c.kind);
    EXPECT_EQ(keisan(QString::fromLatin1(c.typed), false), QString());
    EXPECT_EQ(chance(), QString::fromLatin1(c.expected));
  }
}

TEST_F(ExpectationFormTest, DrawnFlagAndNoBetKind) {
  useNumbers3History({"123", "007", "456"});
  choose(true, 1, 3);
  // No bet kind is selected in this test, so the percentage must keep its marker while the drawn
  // flag is still worked out.
  form().Label(3).setCaption(QStringLiteral("42 %"));
  keisan(QStringLiteral("007"), false);
  EXPECT_EQ(drawn(), QStringLiteral("あり"));
  EXPECT_EQ(chance(), QStringLiteral("42 %"));
  // 700 has the same digits as 007 in another order, so the drawn flag needs an exact match,
  // leading zeros included.
  keisan(QStringLiteral("700"), false);
  EXPECT_EQ(drawn(), QStringLiteral("なし"));
  // 007 outside the range is not drawn.
  choose(true, 3, 3);
  keisan(QStringLiteral("007"), false);
  EXPECT_EQ(drawn(), QStringLiteral("なし"));
}

TEST_F(ExpectationFormTest, Numbers4WithTheMiniKindComputesNothing) {
  useNumbers4History({"1234", "1234"});
  choose(false, 1, 2);
  // The mini bet has no calculation for four digits. The run neither complains nor resets the old
  // percentage, yet it still looks the number up in the history.
  betKind(3);
  form().Label(3).setCaption(QStringLiteral("42 %"));
  keisan(QStringLiteral("1234"), false);
  EXPECT_EQ(chance(), QStringLiteral("42 %"));
  EXPECT_EQ(drawn(), QStringLiteral("あり"));
}

TEST_F(ExpectationFormTest, OneDrawRangeGivesZeroPercent) {
  useNumbers3History({"123", "456"});
  // From draw 2 to draw 2 the span is 0, and so is the divisor 3 x 0. The form must show "0 %" in
  // place of the marker instead of dividing, and draw 2 itself still counts as drawn.
  choose(true, 2, 2);
  betKind(0);
  form().Label(3).setCaption(QStringLiteral("42 %"));
  keisan(QStringLiteral("456"), false);
  EXPECT_EQ(chance(), QStringLiteral("0 %"));
  EXPECT_EQ(drawn(), QStringLiteral("あり"));
}

TEST_F(ExpectationFormTest, RangeNamingNoRecordsChangesNoResult) {
  useNumbers3History({"123", "456"});
  choose(true, 1, 2);
  betKind(0);
  // These bounds go into the range boxes after choose() has set a valid range, so the calculation
  // has to look at the boxes again. First 2 and last 1 name no draw.
  p().useDataForm().Text(0).setText(QStringLiteral("2"));
  p().useDataForm().Text(1).setText(QStringLiteral("1"));
  // 789 was never drawn, so a run that got as far as the lookup would turn this marker into "なし".
  form().Label(5).setCaption(QStringLiteral("あり"));
  // The player is told why nothing was computed.
  EXPECT_EQ(keisan(QStringLiteral("789"), true), QStringLiteral("数値が正しくありません｡"));
  EXPECT_EQ(chance(), QStringLiteral("0 %"));
  EXPECT_EQ(drawn(), QStringLiteral("あり"));
  // The input checks still come first.
  EXPECT_EQ(keisan(QStringLiteral("78"), true), kBadNumber);
}

TEST_F(ExpectationFormTest, SumsAndDivisorsBeyondSixteenBits) {
  // 7054 draws of 1234: the set bet sums 8 x 7054 over 16 x 7053 = 112,848.
  QStringList n4;
  for (int i = 0; i < 7054; ++i) n4 << QStringLiteral("1234");
  useNumbers4History(n4);
  choose(false, 1, 7054);
  betKind(2);
  keisan(QStringLiteral("1234"), false);
  EXPECT_EQ(chance(), QStringLiteral("50 %"));
  betKind(0);
  // 4321 shares no place with 1234, so the straight sum is 0. The box bet below ignores places and
  // finds all four digits in each draw, which gives its 4 x 7054.
  keisan(QStringLiteral("4321"), false);
  EXPECT_EQ(chance(), QStringLiteral("0 %"));
  betKind(1);
  keisan(QStringLiteral("4321"), false);
  // 4 x 7054 / (12 x 7053) = 33.338 %
  EXPECT_EQ(chance(), QStringLiteral("33 %"));
}

TEST_F(ExpectationFormTest, EnterInTheBoxRunsTheCalculationAndTypesNothing) {
  QStringList n3, n4;
  std::tie(n3, n4) = hundredAndOne();
  useHistory(n3, n4);
  choose(true, 1, 101);
  betKind(0);
  // type() and pressKey() enter the text as key presses instead of setting it as keisan() does.
  // The text must still be "123" after Return.
  box().type(QStringLiteral("123"));
  box().pressKey(forms::vbKeyReturn);
  EXPECT_EQ(box().text(), QStringLiteral("123"));
  EXPECT_EQ(chance(), QStringLiteral("10 %"));
  EXPECT_EQ(drawn(), QStringLiteral("あり"));
  // The button does the same.
  form().Label(3).setCaption(QString());
  form().Command1->click();
  EXPECT_EQ(chance(), QStringLiteral("10 %"));
}

TEST_F(ExpectationFormTest, PredictionButtonsNameTheKindAndRunTheProcedure) {
  useNumbers3History({"147", "147", "148", "258", "369"});
  choose(true, 1, 5);
  carry({{3, 1}, {6, 7}, {9, 4}});
  struct Case {
    int index;
    const char* title;
    const char* cell0;
  };
  // The box row has no fixed first candidate, so only its length of three is checked. Index 7 is
  // called directly and must act like index 2, title and masked first digit included.
  const Case cases[] = {{0, "当選数字の予想(ｽﾄﾚｰﾄ)", "147"}, {1, "当選数字の予想(ﾎﾞｯｸｽ)", nullptr},
                        {2, "当選数字の予想(ﾐﾆ)", "*47"}, {7, "当選数字の予想(ﾐﾆ)", "*47"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    // Clearing the cell keeps the previous row's candidate from passing as this row's result.
    form().GridCandidate(0).setCaption(QString());
    form().Command2_Click(c.index);
    EXPECT_EQ(form().GridTitle().caption(), QString::fromUtf8(c.title));
    if (c.cell0) {
      EXPECT_EQ(form().GridCandidate(0).caption(), QString::fromLatin1(c.cell0));
    } else {
      EXPECT_EQ(form().GridCandidate(0).caption().size(), 3);
    }
  }
  form().Command2(0).click();
  EXPECT_EQ(form().GridTitle().caption(), QStringLiteral("当選数字の予想(ｽﾄﾚｰﾄ)"));
  EXPECT_EQ(form().GridCandidate(0).caption(), QStringLiteral("147"));
}

TEST_F(ExpectationFormTest, ChanceOverTheShippedHistory) {
  useShippedHistory();
  const QStringList n3 = publishedWinningNumbers(true);
  // Fatal checks, because the divisors below are built from n - 1 and the range handed to choose()
  // ends at n.
  ASSERT_EQ(n3.size(), 7054);
  ASSERT_EQ(n3.size(), p().history.DrawCount());
  const qsizetype n = n3.size();
  choose(true, 1, int(n));
  // 191, the first draw: its place counts and digit counts, read from the published results.
  std::int64_t straight = 0, box = 0;
  for (const QString& w : n3) {
    straight += (w[0] == u'1') + (w[1] == u'9') + (w[2] == u'1');
    // The digit 1 stands twice in 191, so each 1 in a draw counts double. The draw 191 itself adds
    // 2 + 1 + 2 = 5 here and 3 to the straight sum.
    for (QChar c : w) box += (c == u'1') * 2 + (c == u'9');
  }
  // Rounds halves up to a whole percentage, so 36.5 becomes "37 %".
  const auto expected = [](double v) { return QString::number(std::int64_t(std::floor(v + 0.5))) + QStringLiteral(" %"); };
  betKind(0);
  keisan(QStringLiteral("191"), false);
  EXPECT_EQ(chance(), expected(double(straight) / double(3 * (n - 1)) * 100.0));
  EXPECT_EQ(drawn(), QStringLiteral("あり"));
  betKind(1);
  keisan(QStringLiteral("191"), false);
  EXPECT_EQ(chance(), expected(double(box) / double(9 * (n - 1)) * 100.0));
  betKind(2);
  keisan(QStringLiteral("191"), false);
  EXPECT_EQ(chance(), expected(double(straight + box) / double(12 * (n - 1)) * 100.0));
}

}  // namespace

namespace {

// A range typed but not confirmed with Enter that does not fit the history:
// every request of the player is refused with the range message, once, and
// the results on screen stay as they were.
TEST_F(ExpectationFormTest, RangeThatDoesNotFitIsRefusedOnceAndChangesNothing) {
  useNumbers3History({"147", "147", "148", "258", "369"});
  choose(true, 1, 5);
  carry({{3, 1}, {6, 7}, {9, 4}});
  form().Command2_Click(0);
  betKind(0);
  keisan(QStringLiteral("147"), false);
  const QString title = form().GridTitle().caption();
  const QString cell = form().GridCandidate(0).caption();
  const QString percent = form().GridPercent(0).caption();
  const QString result = chance();
  ASSERT_EQ(cell, QStringLiteral("147"));

  const std::pair<const char*, const char*> ranges[] = {{"abc", "5"}, {"0", "5"}, {"", "5"},
                                                        {"4", "2"},   {"1", "x"}, {"1", ""}};
  for (const auto& [first, last] : ranges) {
    // Actions 0 to 2 are the prediction buttons and 3 is the calculate button. Each must raise
    // exactly one message for each of the six ranges.
    for (int action = 0; action < 4; ++action) {
      SCOPED_TRACE(std::string(first) + ".." + last + " action " + std::to_string(action));
      p().useDataForm().Text(0).setText(QString::fromLatin1(first));
      p().useDataForm().Text(1).setText(QString::fromLatin1(last));
      const auto before = ws().messages.size();
      ws().answerMsgBox(forms::vbOK);
      if (action < 3)
        form().Command2_Click(action);
      else
        form().Command1->click();
      // Fatal, because the next lines read the newest message, which would otherwise belong to an
      // earlier action.
      ASSERT_EQ(ws().messages.size(), before + 1);
      EXPECT_EQ(ws().messages.back().prompt, QStringLiteral("数値が正しくありません｡"));
      EXPECT_EQ(ws().messages.back().style, 48);
      EXPECT_EQ(form().GridTitle().caption(), title);
      EXPECT_EQ(form().GridCandidate(0).caption(), cell);
      EXPECT_EQ(form().GridPercent(0).caption(), percent);
      EXPECT_EQ(chance(), result);
      // Unlike a refused number, a refused range leaves the typed text in the box.
      EXPECT_EQ(box().text(), QStringLiteral("147"));
    }
  }
}

}  // namespace
