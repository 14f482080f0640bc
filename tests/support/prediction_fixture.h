#pragma once
// A program with a small history of our own, Number.dll in its folder, and
// the game, range and carry-over counts set as a test needs them, for the
// prediction procedures and the calculator.

#include "windows/expectation_form.h"
#include "windows/yosou.h"
#include "windows/use_data_form.h"
#include "support/program_fixture.h"

#include <QStringList>
#include <initializer_list>
#include <utility>

class PredictionTest : public ProgramTest {
 protected:
  // Numbers 3 winning numbers, draw 1 first; Numbers 4 numbers "0000".
  void useNumbers3History(const QStringList& n3) { useHistory(n3, {}); }
  // Numbers 4 winning numbers, draw 1 first; Numbers 3 numbers "000".
  void useNumbers4History(const QStringList& n4) { useHistory({}, n4); }
  void useHistory(const QStringList& n3, const QStringList& n4) {
    QStringList lines;
    const qsizetype count = std::max(n3.size(), n4.size());
    for (qsizetype i = 0; i < count; ++i)
      lines << testing_support::drawLine(int(i + 1), i < n4.size() ? n4[i] : QStringLiteral("0000"),
                                         i < n3.size() ? n3[i] : QStringLiteral("000"));
    h.writeDataFile(lines);
    h.loadHistory();
    h.copyNumberLibrary();
  }

  // Selects the game as the player would, then sets the range boxes; the
  // all-data preset stays selected only when asked for.
  void choose(bool numbers3, int first, int last, bool allDataPreset = false) {
    auto& u = p().useDataForm();
    u.GameOption(numbers3).setValue(true);
    if (allDataPreset)
      u.WholeHistoryOption().setValue(true);
    else
      u.WholeHistoryOption().setValue(false);
    u.Text(0).setText(QString::number(first));
    u.Text(1).setText(QString::number(last));
  }
  // The carry-over counts as a statistics pass would have left them.
  void carry(std::initializer_list<std::pair<int, int>> digitCounts) {
    p().stats.ReNumberCount = {};
    for (auto [d, c] : digitCounts) p().stats.ReNumberCount[d] = std::int16_t(c);
  }

  // The shipped history read afresh from the published results: the winning
  // numbers of one game, draw 1 first, with their leading zeros.
  static QStringList publishedWinningNumbers(bool numbers3) {
    QStringList numbers;
    for (const QStringList& cols : testing_support::resultsTable(numbers3))
      if (cols.size() > 2) numbers << cols[2].trimmed().rightJustified(numbers3 ? 3 : 4, QLatin1Char('0'));
    return numbers;
  }
  // Uses the shipped data file as start-up would.
  void useShippedHistory() {
    h.copyShippedDataFile();
    h.loadHistory();
    h.copyNumberLibrary();
  }

  ExpectationForm& form() { return p().expectationForm(); }
  QStringList candidates() {
    QStringList s;
    for (int i = 0; i < 10; ++i) s << form().GridCandidate(i).caption();
    return s;
  }
  QStringList percents() {
    QStringList s;
    for (int i = 0; i < 10; ++i) s << form().GridPercent(i).caption();
    return s;
  }
  // What an earlier prediction left in the grid.
  void setCandidates(const QStringList& s) {
    for (int i = 0; i < 10; ++i) form().grid().setGridCandidate(i, s[i]);
  }
  void setPercents(const QStringList& s) {
    for (int i = 0; i < 10; ++i) form().grid().setGridPercent(i, s[i]);
  }
  // "20" -> "20 %" for a list of whole numbers.
  static QStringList pct(std::initializer_list<int> values) {
    QStringList s;
    for (int v : values) s << QString::number(v) + QStringLiteral(" %");
    return s;
  }
};
