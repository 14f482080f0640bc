#include "number/number.h"

// Plain loops over fixed arrays: the library allocates nothing and exports
// nothing beyond its seven functions.

namespace {

struct Values {
  std::int16_t v[10];
};
struct Texts {
  const char* t[10];
};

// The ten positions by falling value; equal values keep position order.
// The values are counts, compared as unsigned 16-bit numbers.
void rankOrder(const Values& values, int order[10]) {
  for (int i = 0; i < 10; ++i) {
    const auto count = static_cast<std::uint16_t>(values.v[i]);
    int j = i;
    while (j > 0 && static_cast<std::uint16_t>(values.v[order[j - 1]]) < count) {
      order[j] = order[j - 1];
      --j;
    }
    order[j] = i;
  }
}

int positionOfRank(const Values& values, int k) {
  int order[10];
  rankOrder(values, order);
  if (k < 1) k = 1;
  if (k > 10) k = 10;
  return order[k - 1];
}

std::int32_t topDigits(const Values& counts, int n) {
  int order[10];
  rankOrder(counts, order);
  std::int32_t number = 0;
  for (int i = 0; i < n; ++i) number = number * 10 + order[i];
  return number;
}

int candidateWidth(std::int16_t digits) { return digits < 3 ? 3 : digits > 4 ? 4 : digits; }

// What two candidates must share to repeat: their characters sorted (as
// boxes) or as they stand; a Mini candidate always as it stands, so that
// order counts. The kind keeps Mini candidates apart from the others.
struct Key {
  bool valid = false;
  char kind = 0;
  char c[4] = {};
  int n = 0;
  bool operator==(const Key& o) const {
    if (!valid || !o.valid || kind != o.kind || n != o.n) return false;
    for (int i = 0; i < n; ++i)
      if (c[i] != o.c[i]) return false;
    return true;
  }
};

// The first n bytes of a text; no key when it is shorter.
Key keyOf(const char* text, int n, bool anyOrder) {
  Key key;
  if (!text) return key;
  for (int i = 0; i < n; ++i) {
    if (text[i] == '\0') return key;
    key.c[i] = text[i];
  }
  key.valid = true;
  key.n = n;
  key.kind = key.c[0] == '*' ? 'M' : 'N';
  if (anyOrder && key.kind == 'N') {
    for (int i = 1; i < n; ++i)
      for (int j = i; j > 0 && key.c[j - 1] > key.c[j]; --j) {
        const char t = key.c[j];
        key.c[j] = key.c[j - 1];
        key.c[j - 1] = t;
      }
  }
  return key;
}

// The first candidate whose key equals that of an earlier one.
std::int16_t firstRepeat(const Texts& texts, int n, bool anyOrder) {
  Key keys[10];
  for (int j = 0; j < 10; ++j) {
    keys[j] = keyOf(texts.t[j], n, anyOrder);
    for (int i = 0; i < j; ++i)
      if (keys[i] == keys[j]) return std::int16_t(j);
  }
  return -1;
}

std::int16_t firstBoxMatch(const char* drawn, const Texts& texts, int n) {
  const Key want = keyOf(drawn, n, true);
  if (!want.valid) return -1;
  for (int i = 0; i < n; ++i)
    if (want.c[i] < '0' || want.c[i] > '9') return -1;
  for (int j = 0; j < 10; ++j)
    if (keyOf(texts.t[j], n, true) == want) return std::int16_t(j + 1);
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
  return firstRepeat(Texts{{t0, t1, t2, t3, t4, t5, t6, t7, t8, t9}}, candidateWidth(digits), true);
}

std::int16_t CheckYosouStr(std::int16_t digits, const char* t0, const char* t1, const char* t2, const char* t3,
                           const char* t4, const char* t5, const char* t6, const char* t7, const char* t8,
                           const char* t9) {
  return firstRepeat(Texts{{t0, t1, t2, t3, t4, t5, t6, t7, t8, t9}}, candidateWidth(digits), false);
}

std::int16_t OkYosouBox3(const char* drawn, const char* t0, const char* t1, const char* t2, const char* t3,
                         const char* t4, const char* t5, const char* t6, const char* t7, const char* t8,
                         const char* t9) {
  return firstBoxMatch(drawn, Texts{{t0, t1, t2, t3, t4, t5, t6, t7, t8, t9}}, 3);
}

std::int16_t OkYosouBox4(const char* drawn, const char* t0, const char* t1, const char* t2, const char* t3,
                         const char* t4, const char* t5, const char* t6, const char* t7, const char* t8,
                         const char* t9) {
  return firstBoxMatch(drawn, Texts{{t0, t1, t2, t3, t4, t5, t6, t7, t8, t9}}, 4);
}

}  // extern "C"
