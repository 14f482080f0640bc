#pragma once
// The digit counts of a record range counted the plain way, record by record,
// to hold the program's prefix counts against.

#include "model/prediction_engine.h"

#include <algorithm>

namespace testing_support {

// How many ranges the plain counting has counted, so a test can see it ran.
inline std::int64_t referenceCalls = 0;

inline void referenceCountPlaces(const DrawHistory& h, DrawField f, std::int32_t first, std::int32_t last,
                                 prediction::Count weight, prediction::PlaceTables& tables) {
  ++referenceCalls;
  first = std::max<std::int32_t>(first, 1);
  last = std::min<std::int32_t>(last, h.DrawCount());
  const int places = std::min<int>(f.width, int(tables.size()));
  for (std::int32_t m = first; m <= last; ++m) {
    const QStringView digits = h.field(m - 1, f);
    for (int place = 0; place < places; ++place) {
      const QChar c = digits[place];
      if (c >= u'0' && c <= u'9') tables[place][c.unicode() - u'0'] += weight;
    }
  }
}

// Puts the plain counting in place of the prefix counts of one history while it lives.
class ReferenceCounting {
 public:
  explicit ReferenceCounting(DrawHistory& h) : history_(h), before_(h.placeCounter) {
    h.placeCounter = &referenceCountPlaces;
  }
  ~ReferenceCounting() { history_.placeCounter = before_; }
  ReferenceCounting(const ReferenceCounting&) = delete;
  ReferenceCounting& operator=(const ReferenceCounting&) = delete;

 private:
  DrawHistory& history_;
  DrawHistory::PlaceCounter before_;
};

}  // namespace testing_support
