#include "windows/saiten_form.h"

#include "windows/expectation_form.h"
#include "windows/use_data_form.h"
#include "support/program_fixture.h"
#include "support/reference_counts.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// What a run leaves on the screen.
struct Outcome {
  QString n3Results, n4Results;
  QStringList candidates, percents;
  QString first, last;
  double bar = 0;
  QString texts() const {
    return QStringList{n3Results, n4Results, candidates.join(u'|'), percents.join(u'|'), first, last}.join(u'\n');
  }
};

// A fresh program on the shipped history: Numbers 4 chosen, then a run of
// both games and all three types over the whole history; plain: its history
// counts record by record instead of through its prefix counts.
Outcome runOnShippedHistory(bool plain) {
  testing_support::ProgramHarness h;
  h.copyShippedDataFile();
  h.copyNumberLibrary();
  h.loadHistory();
  Program& p = *h.program;
  std::optional<testing_support::ReferenceCounting> reference;
  if (plain) reference.emplace(p.history);
  EXPECT_EQ(p.history.DrawCount(), 7054);
  p.useDataForm().Option(1).setValue(true);
  p.useDataForm().Option(5).setValue(true);
  auto& form = p.saitenForm();
  h.ws.answerMsgBox(forms::vbOK);
  form.SaitenCommand->click();
  EXPECT_TRUE(h.ws.unexpected.isEmpty());
  Outcome o{form.SaitenText(0).text(), form.SaitenText(1).text(), {}, {},
            p.useDataForm().Text(0).text(), p.useDataForm().Text(1).text(), form.Shape(1).width()};
  for (int i = 0; i < 10; ++i) {
    o.candidates << p.expectationForm().GridCandidate(i).caption();
    o.percents << p.expectationForm().GridPercent(i).caption();
  }
  return o;
}

// The prefix counts change how the counts are reached, never what a run
// shows: the same run through the plain counting gives the same texts.
TEST(SaitenFormShippedHistory, WholeRunEqualsARunThroughThePlainCounting) {
  const Outcome fast = runOnShippedHistory(false);
  ASSERT_EQ(testing_support::referenceCalls, 0);
  const Outcome plain = runOnShippedHistory(true);
  // Steps 3 .. 7053 in each pass; a step counts a range for the straight and
  // the Mini prediction and two for the box (whole history, then its last ten):
  // 4 for Numbers 3, 3 for Numbers 4.
  EXPECT_EQ(testing_support::referenceCalls, 7051 * 7);
  EXPECT_TRUE(fast.texts() == plain.texts());
  EXPECT_EQ(fast.n3Results.toUtf8(), plain.n3Results.toUtf8());
  EXPECT_EQ(fast.n4Results.toUtf8(), plain.n4Results.toUtf8());
  EXPECT_EQ(fast.candidates, plain.candidates);
  EXPECT_EQ(fast.percents, plain.percents);
  EXPECT_EQ(fast.first, plain.first);
  EXPECT_EQ(fast.last, plain.last);
  EXPECT_EQ(fast.bar, plain.bar);
  // A run that did its work: both passes, every step, hits of every kind.
  EXPECT_EQ(fast.first, QStringLiteral("1"));
  EXPECT_EQ(fast.last, QStringLiteral("7054"));
  EXPECT_TRUE(fast.n3Results.contains(QStringLiteral("回 ｽﾄﾚｰﾄ : ")));
  EXPECT_TRUE(fast.n3Results.contains(QStringLiteral("回 ﾎﾞｯｸｽ : ")));
  EXPECT_TRUE(fast.n3Results.contains(QStringLiteral("回 ﾐﾆ : ")));
  EXPECT_TRUE(fast.n4Results.contains(QStringLiteral("回 ﾎﾞｯｸｽ : ")));
  EXPECT_TRUE(fast.n3Results.endsWith(QStringLiteral("回\r\n\r\n")));
  EXPECT_TRUE(fast.n4Results.contains(QStringLiteral("当選結果の統計")));
}

}  // namespace
