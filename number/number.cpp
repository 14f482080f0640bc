#include "number/number.h"

#include <cstring>

// Plain loops over fixed arrays: the library allocates nothing and exports
// nothing beyond its seven functions.

namespace {

struct Values {
  std::int16_t v[10];
};
struct Texts {
  const char* t[10];
};

// The smaller of a and b into a, the larger into b, without a branch.
template <class T>
inline void exchange(T& a, T& b) {
  const T low = a < b ? a : b;
  b = a < b ? b : a;
  a = low;
}

// The ten positions by falling value, equal values in position order, packed
// four bits a rank (rank 1 lowest). Each value becomes one integer key, its
// count turned round above its position, so that rising keys are falling
// counts and a tie goes to the lower position; a fixed network of 29
// exchanges sorts the keys.
std::uint64_t sortedOrder(const Values& values) {
  std::uint32_t k[10];
  for (int i = 0; i < 10; ++i) k[i] = (std::uint32_t(0xFFFFu - std::uint16_t(values.v[i])) << 4) | std::uint32_t(i);
  exchange(k[0], k[8]), exchange(k[1], k[9]), exchange(k[2], k[7]), exchange(k[3], k[5]), exchange(k[4], k[6]);
  exchange(k[0], k[2]), exchange(k[1], k[4]), exchange(k[5], k[8]), exchange(k[7], k[9]);
  exchange(k[0], k[3]), exchange(k[2], k[4]), exchange(k[5], k[7]), exchange(k[6], k[9]);
  exchange(k[0], k[1]), exchange(k[3], k[6]), exchange(k[8], k[9]);
  exchange(k[1], k[5]), exchange(k[2], k[3]), exchange(k[4], k[8]), exchange(k[6], k[7]);
  exchange(k[1], k[2]), exchange(k[3], k[5]), exchange(k[4], k[6]), exchange(k[7], k[8]);
  exchange(k[2], k[3]), exchange(k[4], k[5]), exchange(k[6], k[7]);
  exchange(k[3], k[4]), exchange(k[5], k[6]);
  std::uint64_t order = 0;
  for (int r = 0; r < 10; ++r) order |= std::uint64_t(k[r] & 15u) << (4 * r);
  return order;
}

// The callers ask several ranks of one set of values in a row, and a few sets
// in turn (one per place), so each order is kept in a small table keyed by
// the values and sorted once. A packed order is never 0 (the positions 1 to
// 9 sit above rank 1), so 0 marks a free slot. One table per thread.
struct OrderSlot {
  std::uint64_t lo, hi;
  std::uint32_t top;
  std::uint64_t order;
};
constexpr int kOrderSlots = 64;
thread_local OrderSlot orderSlots[kOrderSlots];

std::uint64_t rankOrder(const Values& values) {
  std::uint64_t lo, hi;
  std::uint32_t top;
  static_assert(sizeof(values.v) == sizeof(lo) + sizeof(hi) + sizeof(top));
  std::memcpy(&lo, values.v, sizeof(lo));
  std::memcpy(&hi, values.v + 4, sizeof(hi));
  std::memcpy(&top, values.v + 8, sizeof(top));
  std::uint64_t h = (lo ^ (hi * 0x9E3779B97F4A7C15ull) ^ (std::uint64_t(top) << 21)) * 0xBF58476D1CE4E5B9ull;
  OrderSlot& slot = orderSlots[h >> 58];
  static_assert(kOrderSlots == 64);
  if (slot.order && slot.lo == lo && slot.hi == hi && slot.top == top) return slot.order;
  slot = OrderSlot{lo, hi, top, sortedOrder(values)};
  return slot.order;
}

int positionOfRank(const Values& values, int k) {
  if (k < 1) k = 1;
  if (k > 10) k = 10;
  return int((rankOrder(values) >> (4 * (k - 1))) & 15u);
}

std::int32_t topDigits(const Values& counts, int n) {
  const std::uint64_t order = rankOrder(counts);
  std::int32_t number = 0;
  for (int i = 0; i < n; ++i) number = number * 10 + int((order >> (4 * i)) & 15u);
  return number;
}

// What two candidates must share to repeat, packed into one integer: their
// bytes sorted (as boxes) or as they stand, a byte a place; a Mini candidate
// always as it stands, so that order counts, with a mark of its own that
// keeps it apart from the others. 0 is no candidate (a text too short) and
// equals nothing.
using Key = std::uint64_t;
constexpr Key kNoKey = 0;
constexpr Key kMiniMark = Key(1) << 32;
constexpr Key kCandidateMark = Key(1) << 33;

// The first N bytes of a text; no key when it is shorter.
template <int N, bool AnyOrder>
Key keyOf(const char* text) {
  if (!text) return kNoKey;
  std::uint8_t c[4] = {};
  for (int i = 0; i < N; ++i) {
    if (text[i] == '\0') return kNoKey;
    c[i] = std::uint8_t(text[i]);
  }
  const bool mini = c[0] == '*';
  if (AnyOrder && !mini) {
    // Any fixed order of the bytes will do: equal keys are then equal sets.
    if constexpr (N == 3) {
      exchange(c[0], c[1]), exchange(c[1], c[2]), exchange(c[0], c[1]);
    } else {
      exchange(c[0], c[1]), exchange(c[2], c[3]), exchange(c[0], c[2]), exchange(c[1], c[3]), exchange(c[1], c[2]);
    }
  }
  return kCandidateMark | (mini ? kMiniMark : 0) | Key(c[0]) | Key(c[1]) << 8 | Key(c[2]) << 16 | Key(c[3]) << 24;
}

// The first candidate whose key equals that of an earlier one.
template <int N, bool AnyOrder>
std::int16_t firstRepeat(const Texts& texts) {
  Key keys[10];
  for (int j = 0; j < 10; ++j) {
    keys[j] = keyOf<N, AnyOrder>(texts.t[j]);
    if (keys[j] == kNoKey) continue;
    for (int i = 0; i < j; ++i)
      if (keys[i] == keys[j]) return std::int16_t(j);
  }
  return -1;
}

template <bool AnyOrder>
std::int16_t firstRepeat(const Texts& texts, std::int16_t digits) {
  return digits > 3 ? firstRepeat<4, AnyOrder>(texts) : firstRepeat<3, AnyOrder>(texts);
}

template <int N>
std::int16_t firstBoxMatch(const char* drawn, const Texts& texts) {
  if (!drawn) return -1;
  for (int i = 0; i < N; ++i)
    if (drawn[i] < '0' || drawn[i] > '9') return -1;
  const Key want = keyOf<N, true>(drawn);
  for (int j = 0; j < 10; ++j)
    if (keyOf<N, true>(texts.t[j]) == want) return std::int16_t(j + 1);
  return -1;
}

}  // namespace

extern "C" {

std::int32_t CheckNumber(std::int16_t v0, std::int16_t v1, std::int16_t v2, std::int16_t v3, std::int16_t v4,
                         std::int16_t v5, std::int16_t v6, std::int16_t v7, std::int16_t v8, std::int16_t v9,
                         std::int16_t k) {
  return positionOfRank(Values{{v0, v1, v2, v3, v4, v5, v6, v7, v8, v9}}, k);
}

std::int32_t Get3Number(std::int16_t c0, std::int16_t c1, std::int16_t c2, std::int16_t c3, std::int16_t c4,
                        std::int16_t c5, std::int16_t c6, std::int16_t c7, std::int16_t c8, std::int16_t c9) {
  return topDigits(Values{{c0, c1, c2, c3, c4, c5, c6, c7, c8, c9}}, 3);
}

std::int32_t Get4Number(std::int16_t c0, std::int16_t c1, std::int16_t c2, std::int16_t c3, std::int16_t c4,
                        std::int16_t c5, std::int16_t c6, std::int16_t c7, std::int16_t c8, std::int16_t c9) {
  return topDigits(Values{{c0, c1, c2, c3, c4, c5, c6, c7, c8, c9}}, 4);
}

std::int16_t CheckYosouBox(std::int16_t digits, const char* t0, const char* t1, const char* t2, const char* t3,
                           const char* t4, const char* t5, const char* t6, const char* t7, const char* t8,
                           const char* t9) {
  return firstRepeat<true>(Texts{{t0, t1, t2, t3, t4, t5, t6, t7, t8, t9}}, digits);
}

std::int16_t CheckYosouStr(std::int16_t digits, const char* t0, const char* t1, const char* t2, const char* t3,
                           const char* t4, const char* t5, const char* t6, const char* t7, const char* t8,
                           const char* t9) {
  return firstRepeat<false>(Texts{{t0, t1, t2, t3, t4, t5, t6, t7, t8, t9}}, digits);
}

std::int16_t OkYosouBox3(const char* drawn, const char* t0, const char* t1, const char* t2, const char* t3,
                         const char* t4, const char* t5, const char* t6, const char* t7, const char* t8,
                         const char* t9) {
  return firstBoxMatch<3>(drawn, Texts{{t0, t1, t2, t3, t4, t5, t6, t7, t8, t9}});
}

std::int16_t OkYosouBox4(const char* drawn, const char* t0, const char* t1, const char* t2, const char* t3,
                         const char* t4, const char* t5, const char* t6, const char* t7, const char* t8,
                         const char* t9) {
  return firstBoxMatch<4>(drawn, Texts{{t0, t1, t2, t3, t4, t5, t6, t7, t8, t9}});
}

}  // extern "C"
