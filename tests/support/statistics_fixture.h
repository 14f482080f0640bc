#pragma once
// A program with a small history of our own, for the statistics pass and the
// windows it fills: the game and range are chosen as the player does.

#include "windows/appearance_form.h"
#include "windows/average_form.h"
#include "windows/do_re_form.h"
#include "windows/do_re_number_form.h"
#include "windows/past_form.h"
#include "windows/use_data_form.h"
#include "support/program_fixture.h"

#include <QStringList>

class StatisticsTest : public ProgramTest {
 protected:
  // Numbers 3 winning numbers, draw 1 first; the Numbers 4 numbers are "0000".
  void useNumbers3(const QStringList& n3) {
    QStringList lines;
    for (qsizetype i = 0; i < n3.size(); ++i)
      lines << testing_support::drawLine(int(i + 1), QStringLiteral("0000"), n3[i]);
    useLines(lines);
  }
  // Numbers 4 winning numbers, draw 1 first; the Numbers 3 numbers are "000".
  void useNumbers4(const QStringList& n4) {
    QStringList lines;
    for (qsizetype i = 0; i < n4.size(); ++i)
      lines << testing_support::drawLine(int(i + 1), n4[i], QStringLiteral("000"));
    useLines(lines);
  }
  void useLines(const QStringList& lines) {
    h.writeDataFile(lines);
    h.loadHistory();
  }

  UseDataForm& use() { return p().useDataForm(); }
  AppearanceForm& appearance() { return p().appearanceForm(); }
  AverageForm& average() { return p().averageForm(); }
  DoReForm& doRe() { return p().doReForm(); }
  DoReNumberForm& doReNumber() { return p().doReNumberForm(); }
  PastForm& past() { return p().pastForm(); }

  // Selects the game (which computes over the whole history), then types the
  // range and presses Enter, as the player does.
  void choose(bool numbers3, int first, int last) {
    use().GameOption(numbers3).setValue(true);
    use().Text(0).setText(QString::number(first));
    use().Text(1).setText(QString::number(last));
    use().Text(1).pressKey(forms::vbKeyReturn);
  }
  // The same, then runs the pass for one statistics option.
  void run(bool numbers3, int first, int last, int Index) {
    choose(numbers3, first, last);
    if (appearance().Option(Index).value())
      appearance().Option_Click(Index);
    else
      appearance().Option(Index).setValue(true);
  }

  QStringList captions(forms::ControlArray<forms::Label>& labels, int from, int count) {
    QStringList s;
    for (int i = 0; i < count; ++i) s << labels(from + i).caption();
    return s;
  }
  QStringList counts() { return captions(appearance().Label, 21, 10); }
  QStringList percents() { return captions(appearance().Label, 11, 10); }
  // Repeats one text n times in a list.
  static QStringList times(int n, const QString& s) {
    QStringList l;
    for (int i = 0; i < n; ++i) l << s;
    return l;
  }
};
