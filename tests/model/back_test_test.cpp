/*
 * Checks how PassScore compares a drawn number with ten candidate cells, counting the hits and
 * collecting a text line for each. The tests feed it draws through straight, mini or box, then
 * compare the counters and the text from takeLines(), which also empties the collected lines. The
 * constructor's flag selects the game: true for Numbers 3, false for Numbers 4. Expected texts
 * must match to the character, half-width kana included.
 */
#include "model/back_test.h"

#include "support/program_fixture.h"

#include <gtest/gtest.h>

namespace {

using backtest::PassScore;

// Ends every expected line with CR LF, the last one too, as takeLines() gives them.
QString line(const char* text) { return QString::fromUtf8(text) + QStringLiteral("\r\n"); }

TEST(BackTestScore, StraightHitsAndTheCellsEachGameBets) {
  // "123" stands in cells 0, 2 and 9, hence three lines.
  const Candidates10 n3{"123", "456", "123", "789", "012", "345", "678", "901", "234", "123"};
  // "1234" stands in cells 0, 2, 5 and 6, but only the first two count; "7777" in cell 7 gives no
  // hit.
  const Candidates10 n4{"1234", "0000", "1234", "5555", "6666", "1234", "1234", "7777", "8888", "9999"};
  const struct {
    bool numbers3;
    const char* drawn;
    const Candidates10* candidates;
    QString lines;
    int hits;
  } cases[] = {
      // Numbers 3: every equal cell of the ten, one line each.
      {true, "123", &n3, line("第9回 ｽﾄﾚｰﾄ : 123:123").repeated(3), 3},
      {true, "321", &n3, QString(), 0},
      // Numbers 4 bets cells 0 to 4 only: cells 5 and 6 do not count.
      {false, "1234", &n4, line("第9回 ｽﾄﾚｰﾄ : 1234:1234").repeated(2), 2},
      {false, "7777", &n4, QString(), 0},
  };
  for (const auto& c : cases) {
    PassScore score(c.numbers3);
    score.straight(9, QString::fromUtf8(c.drawn), *c.candidates);
    EXPECT_EQ(score.StraightHits, c.hits) << c.drawn;
    // Asked before takeLines(), which leaves nothing to report.
    EXPECT_EQ(score.hasLines(), c.hits > 0) << c.drawn;
    EXPECT_EQ(score.takeLines(), c.lines) << c.drawn;
    EXPECT_FALSE(score.hasLines());
  }
}

TEST(BackTestScore, MiniComparesTheLastTwoCharacters) {
  // Cells 0, 2, 3 and 8 end in "23", whatever their first character. "*32" has the digits in the
  // wrong order, "*13" and "*03" share only the last one, and "*2" and the empty cell are too
  // short.
  const Candidates10 minis{"*23", "*32", "*23", "123", "*2", "", "*13", "*03", "x23", "*99"};
  PassScore score(true);
  score.mini(120, QStringLiteral("723"), minis);
  EXPECT_EQ(score.MiniHits, 4);
  EXPECT_EQ(score.takeLines(), line("第120回 ﾐﾆ : 723:*23") + line("第120回 ﾐﾆ : 723:*23") +
                                   line("第120回 ﾐﾆ : 723:123") + line("第120回 ﾐﾆ : 723:x23"));
}

// The box check of Number.dll: the first candidate with the drawn digits in
// any order.
TEST(BackTestScore, BoxNamesTheCellTheLibraryAnswers) {
  testing_support::ProgramHarness h;
  h.copyNumberLibrary();
  NumberLibrary& lib = h.program->number();
  // Both "312" and "213" hold the digits of 123; only the earlier cell is named, and the hit
  // counts once. In n4, "4321" likewise comes before "1234".
  const Candidates10 n3{"111", "456", "312", "213", "000", "999", "888", "777", "666", "555"};
  const Candidates10 n4{"1111", "4321", "1234", "0000", "2222", "3333", "5555", "6666", "7777", "8888"};
  const struct {
    bool numbers3;
    const char* drawn;
    const Candidates10* candidates;
    QString lines;
  } cases[] = {
      {true, "123", &n3, line("第5回 ﾎﾞｯｸｽ : 123:312")},
      {true, "124", &n3, QString()},
      {false, "2143", &n4, line("第5回 ﾎﾞｯｸｽ : 2143:4321")},
      {false, "9999", &n4, QString()},
  };
  for (const auto& c : cases) {
    PassScore score(c.numbers3);
    score.box(lib, 5, QString::fromUtf8(c.drawn), *c.candidates);
    // At most one box hit per draw, so the count follows from whether a line is expected.
    EXPECT_EQ(score.BoxHits, c.lines.isEmpty() ? 0 : 1) << c.drawn;
    EXPECT_EQ(score.takeLines(), c.lines) << c.drawn;
  }
}

TEST(BackTestScore, TotalsOfEachGame) {
  PassScore n3(true), n4(false);
  // With "123" in two cells, each straight call adds 2, making 4 over two draws; the mini draw
  // "023" matches both cells by "23" and adds 2.
  const Candidates10 hits3{"123", "123"}, hits4{"1234"};
  n3.straight(4, QStringLiteral("123"), hits3);
  n3.straight(5, QStringLiteral("123"), hits3);
  n3.mini(5, QStringLiteral("023"), hits3);
  n4.straight(4, QStringLiteral("1234"), hits4);
  EXPECT_EQ(n3.totals(), QStringLiteral("\r\n当選結果の統計\r\n\r\nｽﾄﾚｰﾄ : 4回\r\nﾎﾞｯｸｽ : 0回\r\nﾐﾆ : 2回\r\n\r\n"));
  // The Numbers 4 totals have no mini row.
  EXPECT_EQ(n4.totals(), QStringLiteral("\r\n当選結果の統計\r\n\r\nｽﾄﾚｰﾄ : 1回\r\nﾎﾞｯｸｽ : 0回\r\n\r\n"));
  // The lines stay until taken, in the order they were found.
  EXPECT_EQ(n3.takeLines(), line("第4回 ｽﾄﾚｰﾄ : 123:123").repeated(2) + line("第5回 ｽﾄﾚｰﾄ : 123:123").repeated(2) +
                                line("第5回 ﾐﾆ : 023:123").repeated(2));
}

}  // namespace
