#include "model/statistics_pass.h"

namespace {

// The places that statistics option Index counts, as [from, to).
void countedPlaces(bool numbers3, int Index, int* from, int* to) {
  const int places = numbers3 ? 3 : 4;
  *from = 0;
  *to = places;
  if (Index == 0) return;
  // Numbers 3 has no thousands place: option 1 counts nothing there.
  const int place = numbers3 ? Index - 2 : Index - 1;
  if (place < 0 || place >= places) {
    *to = 0;
    return;
  }
  *from = place;
  *to = place + 1;
}

// A zero-padded decimal field read straight from the record, without a copy.
std::int64_t fieldValue(const QChar* record, DrawField f) {
  std::int64_t v = 0;
  for (int i = 0; i < f.width; ++i) v = v * 10 + (record[f.pos - 1 + i].unicode() - u'0');
  return v;
}

}  // namespace

SameDigit SameDigitOf(const int* d, int places) {
  if (places == 3) {
    const int a = d[0], b = d[1], c = d[2];
    if (a == b) return {b == c ? 3 : 2, a};
    if (b == c) return {1, b};
    if (a == c) return {1, a};
    return {};
  }
  const int a = d[0], b = d[1], c = d[2], e = d[3];
  if (a == b) {
    if (b != c) return {2, a};
    return {c == e ? 4 : 3, a};
  }
  if (b == c) return c == e ? SameDigit{2, c} : SameDigit{1, b};
  if (c == e) return {1, c};
  return {};
}

int CarryOverCount(const int* prev, const int* cur, int places, std::int32_t* counts) {
  bool used[4] = {false, false, false, false};
  int count = 0;
  for (int p = 0; p < places; ++p) {
    for (int q = 0; q < places; ++q) {
      if (cur[q] != prev[p] || used[q]) continue;
      used[q] = true;
      ++count;
      if (counts) ++counts[prev[p]];
      break;
    }
  }
  return count;
}

StatisticsResult StatisticsPass(const DrawHistory& history, bool numbers3, std::int32_t first, std::int32_t last,
                                int Index) {
  StatisticsResult r;
  r.numbers3 = numbers3;
  const int places = numbers3 ? 3 : 4;
  const DrawField number = numbers3 ? N3Number : N4Number;
  const std::span<const DrawField> prizes = prizeFields(numbers3);
  int from = 0, to = 0;
  countedPlaces(numbers3, Index, &from, &to);

  const std::int32_t n = last >= first ? last + 1 - first : 0;
  r.DoSeries.reserve(n);
  r.ReSeries.reserve(n);
  const QChar* data = history.DrawData.constData();
  int prev[4] = {0, 0, 0, 0}, cur[4] = {0, 0, 0, 0};
  for (std::int32_t e = first - 1; e <= last - 1; ++e) {
    const QChar* record = data + qsizetype(e) * kRecordLength;
    for (int p = 0; p < places; ++p) cur[p] = digitOf(record[number.pos - 1 + p]);
    for (int p = from; p < to; ++p) ++r.AppearCount[cur[p]];
    for (std::size_t k = 0; k < prizes.size(); ++k) r.PrizeSum[k] += fieldValue(record, prizes[k]);

    const SameDigit same = SameDigitOf(cur, places);
    r.DoSeries.append(QChar(u'0' + same.value));
    if (same.value != 0) ++r.DoNumberCount[same.digit];

    // The first record of the history has no predecessor and pairs nothing.
    int carried = 0;
    if (e > 0) {
      const QChar* before = record - kRecordLength;
      for (int p = 0; p < places; ++p) prev[p] = digitOf(before[number.pos - 1 + p]);
      carried = CarryOverCount(prev, cur, places, r.ReNumberCount.data());
    }
    r.ReSeries.append(QChar(u'0' + carried));
  }
  r.n = n;
  // The first draw's pairs with the draw before the range count in
  // ReNumberCount, but the series always starts at 0.
  if (!r.ReSeries.isEmpty()) r.ReSeries[0] = u'0';
  for (QChar c : r.ReSeries) ++r.ReHist[c.unicode() - u'0'];
  for (QChar c : r.DoSeries)
    if (c != u'0') ++r.ReHist[5];
  return r;
}
