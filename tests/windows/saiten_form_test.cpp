#include "windows/saiten_form.h"

#include "windows/expectation_form.h"
#include "windows/yosou.h"
#include "windows/main_form.h"
#include "windows/use_data_form.h"
#include "platform/text_file.h"
#include "support/program_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using testing_support::drawLine;

const QString kNoType =
    QStringLiteral("ﾁｪｯｸするﾀｲﾌﾟがありません。\nｽﾄﾚｰﾄ･ﾎﾞｯｸｽ･ﾐﾆのどれかをﾁｪｯｸしてください。");
const QString kConfirm =
    QStringLiteral("自己採点には、時間がかかります。\nその間Pelbrookが使えなませんが､よろしいですか？");

QString hit(int record, const char* kind, const QString& drawn, const QString& candidate) {
  return QStringLiteral("第%1回 %2 : %3:%4\r\n").arg(record).arg(QString::fromUtf8(kind), drawn, candidate);
}
QString totals3(int straight, int box, int mini) {
  return QStringLiteral("\r\n当選結果の統計\r\n\r\nｽﾄﾚｰﾄ : %1回\r\nﾎﾞｯｸｽ : %2回\r\nﾐﾆ : %3回\r\n\r\n")
      .arg(straight)
      .arg(box)
      .arg(mini);
}
QString totals4(int straight, int box) {
  return QStringLiteral("\r\n当選結果の統計\r\n\r\nｽﾄﾚｰﾄ : %1回\r\nﾎﾞｯｸｽ : %2回\r\n\r\n").arg(straight).arg(box);
}

class SaitenFormTest : public ProgramTest {
 protected:
  // Draw k has the Numbers 3 number n3[k - 1] and the Numbers 4 number n4[k - 1].
  void useHistory(const QStringList& n3, const QStringList& n4) {
    QStringList lines;
    for (qsizetype i = 0; i < n3.size(); ++i) lines << drawLine(int(i + 1), n4[i], n3[i]);
    h.writeDataFile(lines);
    h.loadHistory();
    h.copyNumberLibrary();
  }
  // count - 1 draws of 123 and 1234, then a last draw of its own.
  void useSteadyHistory(int count, const QString& lastN3 = QStringLiteral("123"),
                        const QString& lastN4 = QStringLiteral("1234")) {
    QStringList n3(count, QStringLiteral("123")), n4(count, QStringLiteral("1234"));
    if (count > 0) {
      n3.last() = lastN3;
      n4.last() = lastN4;
    }
    useHistory(n3, n4);
  }
  // Selects the game as the player would; its switch selects the whole history.
  void chooseGame(bool numbers3) { use().GameOption(numbers3).setValue(true); }
  // Carry-over counts as even as those of an unchanging history, whatever the
  // last statistics pass saw: the ranked places are then the places in order.
  void evenCarryOver() { p().stats.ReNumberCount = {}; }
  void run() {
    ws().answerMsgBox(forms::vbOK);
    form().SaitenCommand->click();
  }
  SaitenForm& form() { return p().saitenForm(); }
  UseDataForm& use() { return p().useDataForm(); }
  QStringList range() { return {use().Text(0).text(), use().Text(1).text()}; }

  // Every window a step sets: the two range boxes and the bar, taken when the
  // last box is written (the bar is set first, then the window). The screen
  // shows a step only at a refresh: a clock that passes the refresh interval
  // at every step has every step shown.
  struct Window {
    QString first, last;
    double bar;
    bool operator==(const Window&) const = default;
    friend void PrintTo(const Window& w, std::ostream* os) {
      *os << w.first.toStdString() << ".." << w.last.toStdString() << " bar " << w.bar;
    }
  };
  std::vector<Window> windows;
  void recordWindows() {
    ws().clockStep = 16;
    auto& last = use().Text(1);
    auto inner = last.onChange;
    last.onChange = [this, inner] {
      windows.push_back({use().Text(0).text(), use().Text(1).text(), form().Shape(1).width()});
      if (inner) inner();
    };
  }
};

TEST_F(SaitenFormTest, DesignedStateAndTheOptionHandlers) {
  auto& f = form();
  f.load();
  EXPECT_EQ(f.caption(), QStringLiteral("採点"));
  EXPECT_TRUE(f.Option3->value());
  EXPECT_FALSE(f.Option1->value());
  EXPECT_EQ(f.StrCheck->value(), 1);
  EXPECT_EQ(f.BoxCheck->value(), 1);
  EXPECT_EQ(f.MinCheck->value(), 1);
  EXPECT_EQ(f.BarWidth, 0);
  EXPECT_EQ(f.labTemp->width(), 2895);
  EXPECT_EQ(f.Shape(1).left(), f.labTemp->left());
  EXPECT_EQ(f.Shape(1).width(), 0);
  EXPECT_EQ(f.Shape(1).backStyle(), 1);
  EXPECT_TRUE(f.SaitenText(0).multiLine());
  EXPECT_EQ(f.SaitenText(1).scrollBars(), 2);
  EXPECT_EQ(f.Frame(0).caption(), QStringLiteral("採点の仕方"));
  EXPECT_EQ(f.Frame(3).caption(), QStringLiteral("ﾁｪｯｸするﾀｲﾌﾟ"));
  EXPECT_EQ(f.Frame(2).caption(), QStringLiteral("ﾅﾝﾊﾞｰｽﾞ3"));
  EXPECT_EQ(f.Frame(1).caption(), QStringLiteral("ﾅﾝﾊﾞｰｽﾞ4"));
  const struct {
    forms::Control* control;
    const char* caption;
    forms::Control* container;
  } captions[] = {
      {&*f.Option1, "ﾅﾝﾊﾞｰｽﾞ3", &f.Frame(0)},     {&*f.Option2, "ﾅﾝﾊﾞｰｽﾞ4", &f.Frame(0)},
      {&*f.Option3, "両方", &f.Frame(0)},          {&*f.StrCheck, "ｽﾄﾚｰﾄ", &f.Frame(3)},
      {&*f.BoxCheck, "ﾎﾞｯｸｽ", &f.Frame(3)},        {&*f.MinCheck, "ﾐﾆ", &f.Frame(3)},
      {&*f.SaitenCommand, "自己採点", nullptr},     {&*f.CanCommand, "戻る", nullptr},
      {&f.Label(2), "進行状況 :", nullptr},        {&f.SaitenText(0), "", &f.Frame(2)},
      {&f.SaitenText(1), "", &f.Frame(1)},
  };
  for (const auto& c : captions) {
    EXPECT_EQ(c.control->caption(), QString::fromUtf8(c.caption)) << c.caption;
    EXPECT_EQ(c.control->container(), c.container) << c.caption;
  }

  const struct {
    forms::ControlRef<forms::OptionButton>* option;
    bool minEnabled;
    int minValue;
    int barWidth;
  } steps[] = {
      {&f.Option1, true, 1, 2950},
      {&f.Option2, false, 0, 2950},
      // The tick stays as Option2 left it.
      {&f.Option1, true, 0, 2950},
      {&f.Option3, true, 0, 1448},
      {&f.Option2, false, 0, 2950},
      {&f.Option3, true, 0, 1448},
  };
  for (const auto& s : steps) {
    (*s.option)->click();
    EXPECT_EQ(f.MinCheck->enabled(), s.minEnabled) << (*s.option)->name().toStdString();
    EXPECT_EQ(f.MinCheck->value(), s.minValue) << (*s.option)->name().toStdString();
    EXPECT_EQ(f.BarWidth, s.barWidth) << (*s.option)->name().toStdString();
  }
}

TEST_F(SaitenFormTest, NoTypeTickedGivesOnlyTheFirstMessage) {
  useSteadyHistory(10);
  chooseGame(true);
  form().StrCheck->setValue(0);
  form().BoxCheck->setValue(0);
  form().MinCheck->setValue(0);
  ws().answerMsgBox(forms::vbOK);
  form().SaitenCommand->click();
  ASSERT_EQ(ws().messages.size(), 1u);
  EXPECT_EQ(ws().messages[0].prompt, kNoType);
  EXPECT_EQ(ws().messages[0].style, 0);
  EXPECT_EQ(ws().messages[0].title, QStringLiteral("Pelbrook32"));
  EXPECT_EQ(p().BackTestRunning, 0);
  EXPECT_EQ(range(), QStringList({"1", "10"}));
  EXPECT_TRUE(form().SaitenText(0).text().isEmpty());
  EXPECT_TRUE(form().SaitenCommand->enabled());
  EXPECT_EQ(ws().beeps, 0);
}

TEST_F(SaitenFormTest, CancelAtTheConfirmationChangesNothing) {
  useSteadyHistory(10);
  chooseGame(false);
  use().Text(0).setText(QStringLiteral("4"));
  ws().answerMsgBox(forms::vbCancel);
  form().SaitenCommand->click();
  ASSERT_EQ(ws().messages.size(), 1u);
  EXPECT_EQ(ws().messages[0].prompt, kConfirm);
  EXPECT_EQ(ws().messages[0].style, 1);
  EXPECT_EQ(ws().messages[0].title, QStringLiteral("Pelbrook32"));
  EXPECT_EQ(p().BackTestRunning, 0);
  EXPECT_FALSE(use().Option(0).value());
  EXPECT_EQ(range(), QStringList({"4", "10"}));
  EXPECT_TRUE(form().SaitenText(0).text().isEmpty());
  EXPECT_TRUE(form().SaitenText(1).text().isEmpty());
  EXPECT_EQ(form().Shape(1).width(), 0);
  EXPECT_TRUE(form().SaitenCommand->enabled());
  EXPECT_EQ(ws().beeps, 0);
}

// Five draws of 123 / 1234, then the draw of the case. With the carry-over
// counts even, the grids of every window are, by the rules of the three
// predictions and of Number.dll (equal values keep their order):
//   Numbers 3 straight 123 000 121 122 100 323 020 300 211 001 (cells 8 and 9
//     hang on CarryDigit 4; whatever it is, 123 stands in cell 0 only),
//   box   113 112 230 123 124 210 223 125 304 323,
//   Mini  *23 *20 *00 *11 *10 *01 *31 *02 *21 *12;
//   Numbers 4 straight 1234 1231 1214 1134 1233 1232 1224 1334 2234 1212,
//   box   1205 1207 3408 1248 1230 2346 0124 1405 0423 1256.
// Steps 3, 4 and 5 score records 4 and 5 (123 / 1234) and the draw of the case.
TEST_F(SaitenFormTest, Numbers3HitLinesOnAHistoryWorkedByHand) {
  const QString steady = hit(4, "ｽﾄﾚｰﾄ", "123", "123") + hit(4, "ﾎﾞｯｸｽ", "123", "123") + hit(4, "ﾐﾆ", "123", "*23") +
                         hit(5, "ｽﾄﾚｰﾄ", "123", "123") + hit(5, "ﾎﾞｯｸｽ", "123", "123") + hit(5, "ﾐﾆ", "123", "*23");
  const struct {
    const char* last;
    QString lines;
    QString totals;
  } cases[] = {
      {"123", hit(6, "ｽﾄﾚｰﾄ", "123", "123") + hit(6, "ﾎﾞｯｸｽ", "123", "123") + hit(6, "ﾐﾆ", "123", "*23"),
       totals3(3, 3, 3)},
      {"321", hit(6, "ﾎﾞｯｸｽ", "321", "123") + hit(6, "ﾐﾆ", "321", "*21"), totals3(2, 3, 3)},
      {"700", hit(6, "ﾐﾆ", "700", "*00"), totals3(2, 2, 3)},
      {"999", QString(), totals3(2, 2, 2)},
  };
  for (const auto& c : cases) {
    useSteadyHistory(6, QString::fromUtf8(c.last));
    chooseGame(true);
    evenCarryOver();
    form().Option1->click();
    run();
    EXPECT_EQ(form().SaitenText(0).text(), steady + c.lines + c.totals) << c.last;
    EXPECT_TRUE(form().SaitenText(1).text().isEmpty());
    form().unload();
    use().unload();
  }
}

TEST_F(SaitenFormTest, Numbers4HitLinesOnAHistoryWorkedByHand) {
  const QString steady = hit(4, "ｽﾄﾚｰﾄ", "1234", "1234") + hit(5, "ｽﾄﾚｰﾄ", "1234", "1234");
  const struct {
    const char* last;
    QString lines;
    QString totals;
  } cases[] = {
      {"1234", hit(6, "ｽﾄﾚｰﾄ", "1234", "1234"), totals4(3, 0)},
      // A repaired cell within the first five counts.
      {"1233", hit(6, "ｽﾄﾚｰﾄ", "1233", "1233"), totals4(3, 0)},
      // Straight cell 7 is not scored; box cell 7 is.
      {"1334", QString(), totals4(2, 0)},
      {"5014", hit(6, "ﾎﾞｯｸｽ", "5014", "1405"), totals4(2, 1)},
      {"3240", hit(6, "ﾎﾞｯｸｽ", "3240", "0423"), totals4(2, 1)},
  };
  for (const auto& c : cases) {
    useSteadyHistory(6, QStringLiteral("123"), QString::fromUtf8(c.last));
    chooseGame(false);
    evenCarryOver();
    form().Option2->click();
    ASSERT_EQ(form().MinCheck->value(), 0);
    run();
    EXPECT_EQ(form().SaitenText(1).text(), steady + c.lines + c.totals) << c.last;
    EXPECT_TRUE(form().SaitenText(0).text().isEmpty());
    form().unload();
    use().unload();
  }
}

TEST_F(SaitenFormTest, BothGamesAndTheStateLeftBehind) {
  useSteadyHistory(6);
  chooseGame(false);
  for (int i = 0; i < 10; ++i) p().expectationForm().grid().setGridPercent(i, QStringLiteral("%1 %").arg(90 + i));
  recordWindows();
  run();
  QString n3, n4;
  for (int r = 4; r <= 6; ++r) {
    n3 += hit(r, "ｽﾄﾚｰﾄ", "123", "123") + hit(r, "ﾎﾞｯｸｽ", "123", "123") + hit(r, "ﾐﾆ", "123", "*23");
    n4 += hit(r, "ｽﾄﾚｰﾄ", "1234", "1234");
  }
  EXPECT_EQ(form().SaitenText(0).text(), n3 + totals3(3, 3, 3));
  EXPECT_EQ(form().SaitenText(1).text(), n4 + totals4(3, 0));
  // The game of the last pass, its whole-history window, the last draw put back.
  EXPECT_TRUE(use().Option(1).value());
  EXPECT_TRUE(use().WholeHistoryOption().value());
  EXPECT_EQ(p().setting(QStringLiteral("Type")), QStringLiteral("4"));
  EXPECT_EQ(range(), QStringList({"1", "6"}));
  EXPECT_FALSE(form().SaitenCommand->enabled());
  EXPECT_EQ(p().BackTestRunning, 0);
  EXPECT_EQ(ws().beeps, 1);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(p().expectationForm().GridPercent(i).caption(), QStringLiteral("%1 %").arg(90 + i));
  // The last step's candidates stay in the grid.
  EXPECT_EQ(p().expectationForm().GridCandidate(0).caption(), QStringLiteral("1205"));
  // Steps = 4: each pass covers half the track, 1448 / 4 x 1, 2, 3; the
  // whole-history preset was selected already, so the switch to Numbers 4
  // leaves the range where the Numbers 3 pass left it.
  const std::vector<Window> expected = {{"1", "3", 362},  {"1", "4", 724},  {"1", "5", 1086}, {"1", "3", 1810},
                                        {"1", "4", 2172}, {"1", "5", 2534}, {"1", "6", 2534}};
  EXPECT_EQ(windows, expected);
  // One start per opening: the disabled button does nothing.
  form().SaitenCommand->click();
  EXPECT_EQ(ws().messages.size(), 1u);
}

// The screen is held for the whole run and catches up as the bar grows:
// 1448 twips over 4 steps a pass, whole pixels of 15 twips.
TEST_F(SaitenFormTest, TheRunHoldsTheScreenAndRefreshesItAsTheBarGrows) {
  useSteadyHistory(6);
  chooseGame(true);
  std::vector<int> heldAtSteps;
  auto& last = use().Text(1);
  last.onChange = [this, &heldAtSteps, inner = last.onChange] {
    heldAtSteps.push_back(ws().heldUpdates);
    if (inner) inner();
  };
  ws().answerMsgBox(forms::vbCancel);
  form().SaitenCommand->click();
  EXPECT_EQ(ws().refreshes, 0);
  // Each step takes the whole refresh interval.
  ws().clockStep = 16;
  run();
  EXPECT_EQ(heldAtSteps, std::vector<int>(7, 1));
  EXPECT_EQ(ws().heldUpdates, 0);
  // One refresh as the run starts, one at each of the 6 steps (each grows the
  // bar by 24 pixels or more).
  EXPECT_EQ(ws().refreshes, 7);
  EXPECT_EQ(ws().beeps, 1);
}

// The screen catches up at most once per 16 ms of run and at the end of each
// pass; the grid's labels change only then, each time to the grid's values,
// and the boxes name the last step's window. 40 draws, both games: steps 3
// to 39, 37 a pass; Steps = 38, so a pass ends its bar at 1448 / 38 x 37 =
// 1409.9, 1410 twips.
TEST_F(SaitenFormTest, TheScreenCatchesUpOncePerIntervalAndAtEachPassEnd) {
  struct Shown {
    std::int64_t clock;
    QString first, last;
    double bar;
  };
  QString resultsAtEveryStep;
  for (const std::int64_t clockStep : {16, 0, 3, 7}) {
    SCOPED_TRACE(clockStep);
    useSteadyHistory(40);
    chooseGame(true);
    auto& grid = p().expectationForm().grid();
    std::vector<Shown> shown;
    QString events;
    ws().clock = 0;
    ws().clockStep = clockStep;
    ws().refreshes = 0;
    ws().onRefresh = [&] {
      if (ws().heldUpdates == 0) return;
      shown.push_back({ws().clock, use().Text(0).text(), use().Text(1).text(), form().Shape(1).width()});
      events += u'R';
      for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(p().expectationForm().GridCandidate(i).caption(), grid.GridCandidate(i)) << i;
        EXPECT_EQ(p().expectationForm().GridPercent(i).caption(), grid.GridPercent(i)) << i;
      }
    };
    int lastBoxChanges = 0;
    ws().onControlChanged = [&](forms::Control& c, forms::Property) {
      if (ws().heldUpdates == 0) return;
      for (int i = 0; i < 10; ++i)
        if (&c == &p().expectationForm().GridCandidate(i)) events += u'L';
      if (&c == &use().Text(1)) ++lastBoxChanges;
    };
    run();
    ws().onRefresh = nullptr;
    ws().onControlChanged = nullptr;

    // The first refresh lets the confirmation box go; the last of each pass
    // shows its last step, scored against draw 40, with the pass's full bar.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0].bar, 0);
    std::vector<std::size_t> passEnds;
    for (std::size_t k = 1; k < shown.size(); ++k)
      if (shown[k].last == QStringLiteral("39")) passEnds.push_back(k);
    ASSERT_EQ(passEnds.size(), 2u);
    EXPECT_EQ(shown[passEnds[0]].bar, 1410);
    EXPECT_EQ(shown[passEnds[1]].bar, 1448 + 1410);
    EXPECT_EQ(passEnds[1], shown.size() - 1);
    // Within a pass, two refreshes lie at least the interval apart.
    for (std::size_t k = 2; k < shown.size(); ++k) {
      if (k != passEnds[0] && k != passEnds[1] && k != passEnds[0] + 1) {
        EXPECT_GE(shown[k].clock - shown[k - 1].clock, 16) << k;
      }
    }
    for (const Shown& w : shown) EXPECT_EQ(w.first, QStringLiteral("1"));
    // A cell's label changes at most once between two refreshes, to the
    // value the refresh shows: the three predictions of a step do not reach it.
    for (const QString& between : events.split(u'R')) EXPECT_LE(between.size(), 10) << events.toStdString();
    EXPECT_TRUE(events.endsWith(u'R'));
    if (clockStep == 16) {
      // Every step is shown: 1 + 37 + 37 refreshes; the last box names
      // each step of both passes (3 .. 39 twice), then the last draw.
      EXPECT_EQ(ws().refreshes, 75);
      EXPECT_EQ(lastBoxChanges, 75);
    } else if (clockStep == 0) {
      EXPECT_EQ(ws().refreshes, 3);
      // The steps hand the predictions their windows as numbers: the last
      // box changes only at the first pass's end (40 -> 39) and when the run
      // puts the last draw back (39 -> 40); the second pass ends on 39 again.
      EXPECT_EQ(lastBoxChanges, 2);
    } else {
      // Live: more than the start and the two pass ends, fewer than the steps.
      EXPECT_GT(ws().refreshes, 3);
      EXPECT_LT(ws().refreshes, 75);
    }
    // The pacing changes what is drawn when, never what the run finds.
    const QString results = form().SaitenText(0).text() + form().SaitenText(1).text();
    if (clockStep == 16) {
      resultsAtEveryStep = results;
    } else {
      EXPECT_EQ(results, resultsAtEveryStep);
    }
    EXPECT_EQ(range(), QStringList({"1", "40"}));
    EXPECT_EQ(form().Shape(1).width(), 1448 + 1410);
    form().unload();
    use().unload();
  }
}

TEST_F(SaitenFormTest, Preset100On150DrawsStepsFrom102To149) {
  useSteadyHistory(150);
  chooseGame(true);
  use().PresetOption(0).setValue(true);
  ASSERT_EQ(range(), QStringList({"51", "150"}));
  form().Option1->click();
  form().BoxCheck->setValue(0);
  form().MinCheck->setValue(0);
  recordWindows();
  run();
  // 48 steps; the bar covers 2950 / 50 = 59 twips a step.
  ASSERT_EQ(windows.size(), 49u);
  for (int c = 102; c <= 149; ++c)
    EXPECT_EQ(windows[c - 102], (Window{QString::number(c - 100), QString::number(c), 59.0 * (c - 101)})) << c;
  EXPECT_EQ(windows.back(), (Window{"49", "150", 2832}));
  const QString text = form().SaitenText(0).text();
  EXPECT_TRUE(text.startsWith(hit(103, "ｽﾄﾚｰﾄ", "123", "123")));
  EXPECT_TRUE(text.endsWith(hit(150, "ｽﾄﾚｰﾄ", "123", "123") + totals3(48, 0, 0)));
  EXPECT_EQ(text.count(QStringLiteral("ｽﾄﾚｰﾄ : 123:123")), 48);
  EXPECT_EQ(range(), QStringList({"49", "150"}));
  EXPECT_TRUE(use().PresetOption(0).value());
}

TEST_F(SaitenFormTest, Numbers4PassAfterNumbers3ScoresFromRecord1) {
  useSteadyHistory(150);
  chooseGame(true);
  use().PresetOption(0).setValue(true);
  form().BoxCheck->setValue(0);
  form().MinCheck->setValue(0);
  recordWindows();
  run();
  // Numbers 3: windows c - 100 .. c; the game switch then selects the whole
  // history, so Numbers 4 scores 1 .. c with the same steps.
  std::vector<Window> steps;
  for (const Window& w : windows)
    if (w.last != "150") steps.push_back(w);
  ASSERT_EQ(steps.size(), 96u);
  EXPECT_EQ(steps[0], (Window{"2", "102", 29}));      // 1448 / 50 = 28.96
  EXPECT_EQ(steps[23], (Window{"25", "125", 695}));   // 28.96 x 24 = 695.04
  EXPECT_EQ(steps[47], (Window{"49", "149", 1390}));  // 28.96 x 48 = 1390.08
  EXPECT_EQ(steps[48], (Window{"1", "102", 1477}));
  EXPECT_EQ(steps[95], (Window{"1", "149", 2838}));
  EXPECT_TRUE(form().SaitenText(1).text().endsWith(hit(150, "ｽﾄﾚｰﾄ", "1234", "1234") + totals4(48, 0)));
  EXPECT_EQ(range(), QStringList({"1", "150"}));
  EXPECT_TRUE(use().Option(1).value());
}

TEST_F(SaitenFormTest, HistoryNoLongerThanTheFirstStepRunsNoStep) {
  const struct {
    int preset;
    int draws;
  } cases[] = {{2, 102}, {3, 62}, {4, 22}, {5, 2}, {5, 0}};
  for (const auto& c : cases) {
    useSteadyHistory(c.draws);
    chooseGame(true);
    use().Option(c.preset).setValue(true);
    run();
    EXPECT_EQ(form().SaitenText(0).text(), totals3(0, 0, 0)) << c.draws;
    EXPECT_EQ(form().SaitenText(1).text(), totals4(0, 0)) << c.draws;
    EXPECT_EQ(use().Text(1).text(), QString::number(c.draws));
    EXPECT_EQ(form().Shape(1).width(), 0);
    EXPECT_EQ(p().BackTestRunning, 0);
    form().unload();
    use().unload();
  }
}

TEST_F(SaitenFormTest, NoPresetSelectedRunsNoStep) {
  useSteadyHistory(30);
  chooseGame(true);
  use().WholeHistoryOption().setValue(false);
  use().Text(0).setText(QStringLiteral("5"));
  use().Text(1).setText(QStringLiteral("20"));
  form().Option1->click();
  run();
  EXPECT_EQ(form().SaitenText(0).text(), totals3(0, 0, 0));
  EXPECT_TRUE(use().Option(0).value());
  EXPECT_EQ(range(), QStringList({"1", "30"}));
  EXPECT_EQ(form().Shape(1).width(), 0);
}

TEST_F(SaitenFormTest, MenuItemResetsTheWindowAfterARun) {
  useSteadyHistory(6);
  chooseGame(true);
  form().Option2->click();
  run();
  ASSERT_FALSE(form().SaitenCommand->enabled());
  // 2950 / 4 x 3 = 2212.5, a half rounded to the even neighbour.
  ASSERT_EQ(form().Shape(1).width(), 2212);
  bool shown = false;
  ws().onModal(QStringLiteral("SaitenForm"), [&](forms::Form&) {
    shown = true;
    EXPECT_TRUE(form().SaitenCommand->enabled());
    EXPECT_TRUE(form().SaitenText(0).text().isEmpty());
    EXPECT_TRUE(form().SaitenText(1).text().isEmpty());
    EXPECT_EQ(form().Shape(1).width(), 0);
    EXPECT_TRUE(form().Option3->value());
    EXPECT_TRUE(form().MinCheck->enabled());
    EXPECT_EQ(form().BarWidth, 1448);
    form().CanCommand->click();
  });
  p().mainForm().SubMenuOp_Click(0);
  EXPECT_TRUE(shown);
  // "戻る" hides the window and keeps it loaded.
  EXPECT_TRUE(form().isLoaded());
  EXPECT_FALSE(form().isVisible());
}

TEST_F(SaitenFormTest, MissingLibraryEndsTheProgramAsAnyCallerWould) {
  QStringList lines;
  for (int k = 1; k <= 6; ++k) lines << drawLine(k, "1234", "123");
  h.writeDataFile(lines);
  h.loadHistory();
  chooseGame(true);
  ws().answerMsgBox(forms::vbOK);
  ws().answerMsgBox(forms::vbOK);
  EXPECT_THROW(form().SaitenCommand->click(), forms::ProgramEnded);
  ASSERT_EQ(ws().messages.size(), 2u);
  EXPECT_TRUE(ws().messages[1].prompt.contains(QStringLiteral("Number"))) << ws().messages[1].prompt.toStdString();
  EXPECT_TRUE(ws().ended);
}

// On real draws: every hit line and total against the grid of every step,
// computed again step by step as the player could, with the box rule of
// Number.dll (the first candidate holding the drawn digits in any order).
TEST_F(SaitenFormTest, RealDrawsScoreEveryStepAgainstItsGrid) {
  QStringList shipped;
  ASSERT_TRUE(textfile::readLines(testing_support::shippedDataFile(), &shipped));
  h.writeDataFile(shipped.mid(2, 150));
  h.loadHistory();
  h.copyNumberLibrary();
  const std::int32_t n = p().history.DrawCount();
  ASSERT_EQ(n, 150);
  chooseGame(false);
  run();
  const QString n3Run = form().SaitenText(0).text(), n4Run = form().SaitenText(1).text();

  auto sorted = [](QString s) {
    std::sort(s.begin(), s.end());
    return s;
  };
  auto& grid = p().expectationForm();
  auto cell = [&](int i) { return grid.GridCandidate(i).caption(); };
  QString n3, n4;
  int straight = 0, box = 0, mini = 0;
  chooseGame(true);
  use().Text(0).setText(QStringLiteral("1"));
  p().BackTestRunning = 1;
  for (std::int32_t c = 3; c <= n - 1; ++c) {
    use().Text(1).setText(QString::number(c));
    const QString drawn = p().history.field(c, N3Number).toString();
    YosouStraight(p());
    for (int i = 0; i < 10; ++i)
      if (cell(i) == drawn) n3 += hit(c + 1, "ｽﾄﾚｰﾄ", drawn, cell(i)), ++straight;
    YosouBox(p());
    for (int i = 0; i < 10; ++i)
      if (cell(i).size() == 3 && sorted(cell(i)) == sorted(drawn)) {
        n3 += hit(c + 1, "ﾎﾞｯｸｽ", drawn, cell(i)), ++box;
        break;
      }
    YosouMini(p());
    for (int i = 0; i < 10; ++i)
      if (cell(i).mid(1, 2) == drawn.mid(1, 2)) n3 += hit(c + 1, "ﾐﾆ", drawn, cell(i)), ++mini;
  }
  n3 += totals3(straight, box, mini);
  const int n3Hits = straight + box + mini;
  straight = box = 0;
  chooseGame(false);
  use().Text(0).setText(QStringLiteral("1"));
  for (std::int32_t c = 3; c <= n - 1; ++c) {
    use().Text(1).setText(QString::number(c));
    const QString drawn = p().history.field(c, N4Number).toString();
    YosouStraight(p());
    for (int i = 0; i < 5; ++i)
      if (cell(i) == drawn) n4 += hit(c + 1, "ｽﾄﾚｰﾄ", drawn, cell(i)), ++straight;
    YosouBox(p());
    for (int i = 0; i < 10; ++i)
      if (cell(i).size() == 4 && sorted(cell(i)) == sorted(drawn)) {
        n4 += hit(c + 1, "ﾎﾞｯｸｽ", drawn, cell(i)), ++box;
        break;
      }
  }
  n4 += totals4(straight, box);
  p().BackTestRunning = 0;
  EXPECT_GT(n3Hits, 5);
  EXPECT_EQ(n3Run, n3);
  EXPECT_EQ(n4Run, n4);
}

}  // namespace
