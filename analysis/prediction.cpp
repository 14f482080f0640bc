/*
 * Turns draw records and carry-over counts into ranked digits, and reads and corrects the
 * candidate cells. Digits pass from the records through countPlaces() into 32-bit tables, which
 * libraryValues() narrows for the NumberLibrary to rank; carryPlace() puts a similar question
 * about the places of one drawn number. The grid helpers work directly on ExpectationForm's
 * captions. Nothing is kept here between calls: the state lives in Program, its forms and the
 * caller's tables.
 */
#include "analysis/prediction.h"

#include "analysis/expectation_form.h"
#include "analysis/prediction_engine.h"
#include "app/program.h"
#include "app/use_data_form.h"
#include "platform/basic_format.h"

#include <algorithm>
#include <limits>

namespace prediction {

Game currentGame(Program& p) {
  if (p.useDataForm().isNumbers3()) return Game{true, N3Number, 3};
  return Game{false, N4Number, 4};
}

// Takes an index from 0, while countPlaces() takes record numbers from 1.
int recordDigit(const DrawHistory& h, std::int32_t r, DrawField f, int place) {
  if (r < 0 || r >= h.DrawCount() || place < 0 || place >= f.width) return -1;
  const int d = h.digit(r, f, place);
  return d >= 0 && d <= 9 ? d : -1;
}

QChar recordDigitChar(const DrawHistory& h, std::int32_t r, DrawField f, int place) {
  const int d = recordDigit(h, r, f, place);
  return QChar(u'0' + (d < 0 ? 0 : d));
}

void countPlaces(const DrawHistory& h, DrawField f, std::int32_t first, std::int32_t last, Count weight,
                 PlaceTables& tables) {
  // Clamping comes before the record pointers are formed: a range of -3 .. 2 counts records 1 and
  // 2, and a reversed range runs no loop.
  first = std::max<std::int32_t>(first, 1);
  last = std::min<std::int32_t>(last, h.DrawCount());
  const int places = std::min(f.width, int(tables.size()));
  // One pass over the records: each record's places share a cache line.
  const QChar* data = h.DrawData.constData() + (f.pos - 1);
  for (std::int32_t m = first; m <= last; ++m) {
    const QChar* digits = data + qsizetype(m - 1) * kRecordLength;
    for (int place = 0; place < places; ++place) {
      // The subtraction is unsigned, so a character below "0" wraps to a huge value and the single
      // test d <= 9 rejects characters on both sides of the digits.
      const unsigned d = unsigned(digits[place].unicode()) - u'0';
      if (d <= 9) tables[place][d] += weight;
    }
  }
}

// A count of 40000 becomes 32767; plain narrowing would turn it into -25536 and upset the ranking.
Counts10 libraryValues(const DigitTable& table) {
  Counts10 v{};
  for (int d = 0; d < 10; ++d)
    v[d] = std::int16_t(std::clamp<Count>(table[d], std::numeric_limits<std::int16_t>::min(),
                                          std::numeric_limits<std::int16_t>::max()));
  return v;
}

int rankedDigit(NumberLibrary& lib, const DigitTable& table, int k) {
  const std::int32_t d = lib.CheckNumber(libraryValues(table), std::int16_t(k));
  return d >= 0 && d <= 9 ? int(d) : 0;
}

std::int32_t carryAnswer(Program& p, const Game& g, std::int32_t r, int k) {
  Counts10 values{};
  for (int place = 0; place < g.places; ++place) {
    const int d = recordDigit(p.history, r, g.field, place);
    // For the drawn number 505 the slots become the counts of 5, 0 and 5, followed by seven zeros,
    // which the library is given as well.
    if (d >= 0) values[place] = p.stats.ReNumberCount[d];
  }
  return p.number().CheckNumber(values, std::int16_t(k));
}

int carryPlace(Program& p, const Game& g, std::int32_t r, int k) {
  std::int32_t a = carryAnswer(p, g, r, k);
  // Rank 1 is not asked a second time, because the question would be the same.
  if ((a < 0 || a >= g.places) && k != 1) a = carryAnswer(p, g, r, 1);
  return a >= 0 && a < g.places ? int(a) : 0;
}

QString digitText(int d) { return QString(QChar(u'0' + d)); }

int cellDigit(const QString& text, int i) {
  if (i >= text.size()) return -1;
  const char16_t c = text.at(i).unicode();
  return c >= u'0' && c <= u'9' ? int(c - u'0') : -1;
}

Candidates10 gridTexts(ExpectationForm& f) {
  Candidates10 texts;
  for (int i = 0; i < 10; ++i) texts[i] = f.GridCandidate(i).caption();
  return texts;
}

void repairDuplicates(ExpectationForm& f, NumberLibrary& lib, Check check, int mode, int steps,
                      const std::function<QString(int step)>& fallback) {
  // The grid is read afresh in each round because the previous one changed a cell. The step limit
  // ends the loop even if a fallback text creates another duplicate.
  for (int step = 1; step <= steps; ++step) {
    const Candidates10 texts = gridTexts(f);
    const std::int16_t r = check == Check::Box ? lib.CheckYosouBox(std::int16_t(mode), texts)
                                               : lib.CheckYosouStr(std::int16_t(mode), texts);
    if (r < 0 || r > 9) return;
    f.GridCandidate(r).setCaption(fallback(step));
  }
}

QString percentText(std::int64_t sum, std::int64_t divisor) {
  if (divisor <= 0) return QStringLiteral("0 %");
  // A sum of 1 over 8 gives 0.125, then 12.5, which is rounded to "13 %".
  const float quotient = float(sum) / float(divisor);
  const float value = quotient * 100.0f;
  return QString::number(std::int64_t(basic::RoundHalfAway(double(value)))) + QStringLiteral(" %");
}

void writePercentages(Program& p, std::int64_t divisor, const std::function<std::int64_t(const QString&)>& sumOf) {
  if (p.BackTestRunning != 0) return;
  auto& f = p.expectationForm();
  for (int i = 0; i < 10; ++i) f.GridPercent(i).setCaption(percentText(sumOf(f.GridCandidate(i).caption()), divisor));
}

}  // namespace prediction
