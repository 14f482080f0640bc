// Number.dll as the program sees it: loaded by file name, each export looked
// up by name, called with the argument types of its interface.

#include "number/number.h"

#include <QLibrary>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using I16 = std::int16_t;
using Values = std::array<I16, 10>;
using Texts = std::array<const char*, 10>;

// The loaded library is shared by the whole suite through one static pointer. The helpers below
// turn a set of values or texts into the eleven arguments the CheckNumber and Yosou exports take,
// or the ten of GetNumberFn, so the tests can work with arrays.
class NumberContract : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    library = new QLibrary(QStringLiteral(PB32_BIN_DIR "/Number.dll"));
    ASSERT_TRUE(library->load()) << library->errorString().toStdString();
  }
  // Destroying a QLibrary object does not unload the module, so a function pointer resolved
  // earlier is not invalidated by this delete.
  static void TearDownTestSuite() {
    delete library;
    library = nullptr;
  }
  // A failed lookup is recorded with the export's name. EXPECT is used because the ASSERT macros
  // return without a value and cannot stand in a function that returns something.
  template <class Fn>
  static Fn fn(const char* name) {
    auto f = reinterpret_cast<Fn>(library->resolve(name));
    EXPECT_NE(f, nullptr) << name;
    return f;
  }
  // The export is looked up on the first call and kept in a static, since the ranking tests call
  // this many thousands of times. The other wrappers take the name as a parameter and resolve it
  // on every call. The rank is narrowed to 16 bits, so k must lie in -32768 .. 32767.
  static std::int32_t checkNumber(const Values& v, int k) {
    static auto f = fn<CheckNumberFn>("CheckNumber");
    return f(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], I16(k));
  }
  static std::int32_t getNumber(const char* name, const Values& v) {
    auto f = fn<GetNumberFn>(name);
    return f(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
  }
  static I16 check(const char* name, int digits, const Texts& t) {
    auto f = fn<CheckYosouFn>(name);
    return f(I16(digits), t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9]);
  }
  // No width is passed here, unlike in check(): the export's name selects 3 or 4 digits.
  static I16 ok(const char* name, const char* drawn, const Texts& t) {
    auto f = fn<OkYosouFn>(name);
    return f(drawn, t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9]);
  }
  static QLibrary* library;
};
QLibrary* NumberContract::library = nullptr;

// Values drawn from a few small numbers, so that ties and zeros are common,
// mixed with draws over the whole 16-bit range.
Values generated(std::mt19937& rng, int round) {
  Values v{};
  std::uniform_int_distribution<int> small(0, 3), any(-32768, 32767);
  // Rounds 0, 3, 6 and so on use the whole range. In the others ten values share the four numbers
  // 0 .. 3, so at least two of them are equal.
  for (auto& x : v) x = I16(round % 3 == 0 ? any(rng) : small(rng));
  return v;
}

// Rereads the same 16 bits as unsigned, the order in which the ranking compares: -1 becomes 65535
// and -30000 becomes 35536, both above 32767.
std::uint16_t asCount(I16 v) { return std::uint16_t(v); }

// Ten different positions within 0 .. 9 form a permutation, so no position is left out. The order
// among equal values is left open here; EqualValuesRankInPositionOrder settles it.
TEST_F(NumberContract, EveryRankNamesItsOwnPositionInFallingOrder) {
  std::mt19937 rng(20240601);
  for (int round = 0; round < 3000; ++round) {
    const Values v = generated(rng, round);
    std::set<int> seen;
    for (int k = 1; k <= 10; ++k) {
      const std::int32_t pos = checkNumber(v, k);
      ASSERT_GE(pos, 0);
      ASSERT_LE(pos, 9);
      ASSERT_TRUE(seen.insert(pos).second) << "rank " << k << " repeats position " << pos;
      // The k-th largest: fewer than k values above it, at least k at or above it.
      const auto above = std::count_if(v.begin(), v.end(), [&](I16 x) { return asCount(x) > asCount(v[pos]); });
      const auto atOrAbove = std::count_if(v.begin(), v.end(), [&](I16 x) { return asCount(x) >= asCount(v[pos]); });
      // With the values 5, 5, 3 in front and zeros behind, ranks 1 and 2 both see 0 above and 2 at
      // or above, which suits either 5. Rank 3 sees 2 above and 3 at or above, which suits the 3
      // alone.
      ASSERT_LT(above, k);
      ASSERT_GE(atOrAbove, k);
    }
  }
}

// The ranking done the plain way: positions in a stable sort by falling
// unsigned value, the rank clamped to 1 .. 10.
int referencePosition(const Values& v, int k) {
  // Positions start in rising order and the sort is stable, so among equal values the lower
  // position keeps the better rank. A plain std::sort would leave ties undefined and make the
  // reference useless for them.
  std::array<int, 10> order{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return asCount(v[a]) > asCount(v[b]); });
  // Rank -1 reads order[0] and rank 11 reads order[9].
  return order[std::size_t(std::clamp(k, 1, 10) - 1)];
}

// Sets of values of every kind (all equal, a few small values, a few large
// ones around the 16-bit turn, any), each asked about in a row of ranks, in
// turns with the sets just before it, and again long after; some sets differ
// from an earlier one in a single value.
TEST_F(NumberContract, EveryAnswerEqualsThePlainRanking) {
  std::mt19937 rng(551);
  const I16 edges[] = {0, 1, 2, 32766, 32767, -32768, -32767, -2, -1};
  std::uniform_int_distribution<int> small(0, 2), edge(0, 8), any(-32768, 32767), kind(0, 5), pos(0, 9);
  std::vector<Values> sets;
  // All sets are made before the first question, so that the second loop can return to any earlier
  // one.
  for (int round = 0; round < 40000; ++round) {
    Values v{};
    const int k = kind(rng);
    // Kind 5 copies an earlier set and changes it in one place. While there is none to copy, it
    // falls through to the other branch and draws from the whole range, as kinds 3 and 4 do.
    if (k == 5 && !sets.empty()) {
      // The mask clears the sign bit, so a negative draw still gives a valid index: -1 becomes
      // 32767 before the remainder is taken.
      v = sets[std::size_t(any(rng) & 0x7fff) % sets.size()];
      // Flipping one of the three lowest bits is certain to change the value, for example 7 to 3
      // with bit 2, so the copy differs from its source in exactly one position.
      v[std::size_t(pos(rng))] ^= I16(1 << small(rng));
    } else {
      for (auto& x : v) x = k == 0 ? I16(7) : k == 1 ? I16(small(rng)) : k == 2 ? edges[edge(rng)] : I16(any(rng));
    }
    sets.push_back(v);
  }
  // A failing ASSERT leaves just this lambda; the loops that call it go on with the next question.
  auto expectSame = [&](const Values& v, int k) {
    ASSERT_EQ(checkNumber(v, k), referencePosition(v, k)) << "rank " << k;
  };
  for (std::size_t i = 0; i < sets.size(); ++i) {
    // The row runs past both ends, so the clamping of ranks -1, 0 and 11 is compared for every set
    // too.
    for (int k = -1; k <= 11; ++k) expectSame(sets[i], k);
    // In turn with the three sets before it, as the callers ask place by place.
    for (int k = 1; k <= 4; ++k)
      for (std::size_t j = i >= 3 ? i - 3 : 0; j <= i; ++j) expectSame(sets[j], k);
    // The index stays within 0 .. i. For i = 10 it is 79190 % 11 = 1, asked for rank 1; from i =
    // 7918 on it is i - 7918, a set last asked about thousands of rounds before.
    expectSame(sets[(i * 7919) % (i + 1)], int(i % 10) + 1);
  }
}

TEST_F(NumberContract, TopNumbersEqualThePlainRanking) {
  std::mt19937 rng(17);
  for (int round = 0; round < 20000; ++round) {
    const Values v = generated(rng, round);
    const int r[4] = {referencePosition(v, 1), referencePosition(v, 2), referencePosition(v, 3),
                      referencePosition(v, 4)};
    // Positions are single digits, so they can be packed as decimal places with rank 1 in front:
    // 1, 3, 6 give 136. A leading position 0 disappears from the integer.
    ASSERT_EQ(getNumber("Get3Number", v), r[0] * 100 + r[1] * 10 + r[2]);
    ASSERT_EQ(getNumber("Get4Number", v), r[0] * 1000 + r[1] * 100 + r[2] * 10 + r[3]);
  }
}

// Ties go to the lower position. In the second case the fives stand at 1 and 3, the two at 6, the
// ones at 0 and 2, and the zeros fill the remaining ranks from left to right.
TEST_F(NumberContract, EqualValuesRankInPositionOrder) {
  struct Case {
    Values v;
    // Entry k - 1 is the position expected for rank k.
    std::array<int, 10> order;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {{1, 5, 1, 5, 0, 0, 2, 0, 0, 0}, {1, 3, 6, 0, 2, 4, 5, 7, 8, 9}},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 7}, {9, 0, 1, 2, 3, 4, 5, 6, 7, 8}},
      // A counter past 32767 reads negative and still ranks as the larger count.
      {{100, -30000, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const auto& c : cases)
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(checkNumber(c.v, k), c.order[k - 1]) << "rank " << k;
}

TEST_F(NumberContract, RanksOutsideOneToTenAreReadAsTheNearestRank) {
  // The 9 at position 1 has rank 1. The six zeros at positions 3 to 8 share the last ranks, so
  // rank 10 is the rightmost of them, position 8.
  const Values v{3, 9, 1, 0, 0, 0, 0, 0, 0, 5};
  EXPECT_EQ(checkNumber(v, 0), 1);
  EXPECT_EQ(checkNumber(v, -4), 1);
  EXPECT_EQ(checkNumber(v, 11), 8);
  EXPECT_EQ(checkNumber(v, 32767), 8);
}

// This rests on two rules together: values compare as unsigned, so none is below the padding
// zeros, and a tie goes to the lower position. Even a real place holding 0 therefore ranks before
// the padding.
TEST_F(NumberContract, PlacesOfANumberPaddedWithZerosStayBelowItsLength) {
  std::mt19937 rng(7);
  for (int n : {3, 4}) {
    for (int round = 0; round < 3000; ++round) {
      Values v{};
      const Values g = generated(rng, round);
      std::copy_n(g.begin(), n, v.begin());
      for (int k = 1; k <= n; ++k) ASSERT_LT(checkNumber(v, k), n) << "rank " << k << " of " << n;
      // Above the number of places the answer is the padding position k - 1.
      for (int k = n + 1; k <= 10; ++k) ASSERT_EQ(checkNumber(v, k), k - 1);
    }
  }
}

TEST_F(NumberContract, TopNumbersHoldTheDigitsOfHighestCountInRankOrder) {
  std::mt19937 rng(99);
  for (int round = 0; round < 3000; ++round) {
    const Values v = generated(rng, round);
    for (int width : {3, 4}) {
      const std::int32_t number = getNumber(width == 3 ? "Get3Number" : "Get4Number", v);
      ASSERT_GE(number, 0);
      // Both range checks must pass before the padding below: a minus sign or an extra digit would
      // upset the text, and a longer text would make the unsigned subtraction wrap around.
      ASSERT_LT(number, width == 3 ? 1000 : 10000);
      std::string digits = std::to_string(number);
      // Restores the zeros an integer cannot hold: 21 at width 3 becomes "021", so that place i
      // again belongs to rank i + 1.
      digits.insert(0, std::size_t(width) - digits.size(), '0');
      std::set<int> held;
      for (int i = 0; i < width; ++i) {
        const int d = digits[i] - '0';
        ASSERT_TRUE(held.insert(d).second) << "digit " << d << " twice in " << digits;
        ASSERT_EQ(d, checkNumber(v, i + 1)) << digits;
      }
      for (int d : held)
        for (int other = 0; other < 10; ++other) {
          if (!held.count(other)) {
            // Equality is allowed because a tie at the cut leaves out a digit with the same count
            // as one that is held.
            ASSERT_GE(asCount(v[d]), asCount(v[other]));
          }
        }
    }
  }
}

TEST_F(NumberContract, TopNumbersOfWorkedCounts) {
  // counts of digits 0..9
  EXPECT_EQ(getNumber("Get3Number", {1, 9, 0, 7, 0, 0, 0, 0, 8, 0}), 183);
  // Digit 0 with its count of 1 comes fourth, after 1, 8 and 3 with counts 9, 8 and 7.
  EXPECT_EQ(getNumber("Get4Number", {1, 9, 0, 7, 0, 0, 0, 0, 8, 0}), 1830);
  // The leading digit 0 is the digit of highest count.
  EXPECT_EQ(getNumber("Get3Number", {9, 1, 2, 0, 0, 0, 0, 0, 0, 0}), 21);
  // All counts tie, so the digits rank 0, 1, 2, 3 and the result 0123 reads as 123.
  EXPECT_EQ(getNumber("Get4Number", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), 123);
}

// The two results are positions counted from 0 of the first text that repeats an earlier one, or
// -1 if none does. "box" compares the digits in any order, "straight" compares them as written.
struct CheckCase {
  const char* what;
  int digits;
  Texts texts;
  int box;
  int straight;
};

TEST_F(NumberContract, DuplicateCheckersNameTheFirstRepeat) {
  // In "the first of two repeats", 132 at position 1 is a permutation of 123, while the first
  // equal text is 789 at position 3. A text starting with "*" is compared in written order even by
  // the box checker, so *12 and *21 differ. Texts shorter than the width take no part, so two
  // equal ones do not count as a repeat.
  const CheckCase cases[] = {
      {"ten different", 3, {"123", "456", "789", "012", "345", "678", "901", "234", "567", "890"}, -1, -1},
      {"a permutation", 3, {"123", "456", "789", "012", "345", "678", "901", "321", "567", "890"}, 7, -1},
      {"an equal pair", 3, {"123", "456", "789", "012", "345", "678", "456", "234", "567", "890"}, 6, 6},
      {"the first of two repeats", 3, {"123", "132", "789", "789", "345", "678", "901", "234", "567", "890"}, 1, 3},
      {"twice a digit", 3, {"112", "121", "122", "211", "000", "001", "010", "111", "222", "333"}, 1, -1},
      {"four digits", 4, {"1234", "4321", "1243", "1234", "5678", "8765", "0000", "1111", "2222", "3333"}, 1, 3},
      {"a fifth character is no part", 4, {"12345", "12346", "0001", "0002", "0003", "0004", "0005", "0006", "0007",
                                            "0008"}, 1, 1},
      {"Mini in order", 3, {"*12", "*21", "*13", "*31", "*45", "*54", "*67", "*76", "*89", "*98"}, -1, -1},
      {"Mini equal", 3, {"*12", "*34", "*56", "*78", "*90", "*13", "*24", "*35", "*46", "*34"}, 9, 9},
      {"Mini beside a box", 3, {"*12", "1*2", "*21", "012", "120", "345", "*45", "*54", "555", "678"}, 4, -1},
      {"empty cells", 3, {"", "", "123", "", "456", "", "789", "", "012", ""}, -1, -1},
      {"short cells", 4, {"123", "123", "1234", "12", "12", "0", "5678", "9012", "3456", "7890"}, -1, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(check("CheckYosouBox", c.digits, c.texts), c.box) << c.what;
    EXPECT_EQ(check("CheckYosouStr", c.digits, c.texts), c.straight) << c.what;
  }
}

TEST_F(NumberContract, DuplicateCheckersTakeNullTextsAndOddWidths) {
  // The null entries neither match each other nor shift the count: 321 keeps position 3 and pairs
  // with 123 at position 1.
  const Texts withNull{nullptr, "123", nullptr, "321", "456", "789", "012", "345", "678", "901"};
  EXPECT_EQ(check("CheckYosouBox", 3, withNull), 3);
  EXPECT_EQ(check("CheckYosouStr", 3, withNull), -1);
  const Texts texts{"1234", "1235", "5678", "9012", "3456", "7890", "2468", "1357", "0246", "1359"};
  EXPECT_EQ(check("CheckYosouStr", 0, texts), 1);   // read as 3: "123" twice
  EXPECT_EQ(check("CheckYosouStr", 9, texts), -1);  // read as 4
}

TEST_F(NumberContract, DuplicateCheckersOverGeneratedGrids) {
  std::mt19937 rng(3);
  // Four digits allow just 20 unordered combinations of three and 35 of four, so repeats turn up
  // often among ten texts.
  std::uniform_int_distribution<int> digit(0, 3);
  for (int round = 0; round < 3000; ++round) {
    const int n = round % 2 ? 4 : 3;
    std::array<std::string, 10> s;
    for (auto& t : s)
      for (int i = 0; i < n; ++i) t += char('0' + digit(rng));
    Texts t;
    // The pointers refer into the strings of s, which must stay unchanged until the calls are
    // done; key() therefore sorts a copy.
    for (int i = 0; i < 10; ++i) t[i] = s[i].c_str();
    for (bool box : {true, false}) {
      auto key = [&](std::string x) {
        if (box) std::sort(x.begin(), x.end());
        return x;
      };
      int expected = -1;
      // The outer loop ends at the first j that has an equal text before it, which gives the
      // lowest repeating position.
      for (int j = 0; j < 10 && expected < 0; ++j)
        for (int i = 0; i < j; ++i)
          if (key(s[i]) == key(s[j])) expected = j;
      ASSERT_EQ(check(box ? "CheckYosouBox" : "CheckYosouStr", n, t), expected);
    }
  }
}

// The checkers held against the rules done the plain way, over texts of
// digits, "*", other bytes (some above 127), short texts and null pointers.
TEST_F(NumberContract, CheckersEqualThePlainRulesOverMixedTexts) {
  std::mt19937 rng(1234);
  const char alphabet[] = {'1', '2', '3', '*', 'a', char(0xB1), char(0x82)};
  std::uniform_int_distribution<int> letter(0, 6), digitOnly(0, 2), length(0, 9), pick(0, 3);
  // A candidate: the first n bytes, or none when the text is shorter.
  auto candidate = [](const char* t, int n) -> std::optional<std::string> {
    if (!t) return std::nullopt;
    const std::string s(t);
    if (int(s.size()) < n) return std::nullopt;
    // Bytes after the first n are dropped, so 12345 and 12346 are equal candidates at width 4.
    return s.substr(0, std::size_t(n));
  };
  // The leading letter keeps the two kinds apart. Without it, 1*2 would sort to *12 and equal the
  // text *12, which is kept in written order. Reading c[0] is valid because a candidate has at
  // least three bytes.
  auto boxKey = [](std::string c) {
    const bool mini = c[0] == '*';
    if (!mini) std::sort(c.begin(), c.end());
    return std::string(1, mini ? 'M' : 'N') + c;
  };
  for (int round = 0; round < 20000; ++round) {
    // Entries 0 to 9 are the candidates and entry 10 is the drawn text.
    std::array<std::string, 11> s;
    std::array<bool, 11> null{};
    for (std::size_t i = 0; i < s.size(); ++i) {
      const int len = length(rng);
      // A draw of 0 gives an empty text, 1 to 6 the width of the round (3 or 4), 7 gives three
      // characters and 8 four. A draw of 9 is passed as a null pointer, whatever was built for it.
      const int n = len == 0 ? 0 : len <= 6 ? 3 + round % 2 : len - 4;
      for (int c = 0; c < n; ++c) s[i] += pick(rng) ? char('1' + digitOnly(rng)) : alphabet[letter(rng)];
      null[i] = len == 9;
    }
    Texts t;
    for (int i = 0; i < 10; ++i) t[std::size_t(i)] = null[std::size_t(i)] ? nullptr : s[std::size_t(i)].c_str();
    const char* drawn = null[10] ? nullptr : s[10].c_str();
    // Widths 2 and 5 are expected to act as 3 and 4, which the reference reproduces by clamping.
    for (int digits : {2, 3, 4, 5}) {
      const int n = std::clamp(digits, 3, 4);
      std::array<std::optional<std::string>, 10> c;
      for (int i = 0; i < 10; ++i) c[std::size_t(i)] = candidate(t[std::size_t(i)], n);
      int box = -1, straight = -1;
      // j runs downwards and overwrites earlier finds, so the value left at the end is the
      // smallest repeating position.
      for (int j = 9; j >= 0; --j)
        for (int i = 0; i < j; ++i) {
          if (!c[std::size_t(i)] || !c[std::size_t(j)]) continue;
          if (boxKey(*c[std::size_t(i)]) == boxKey(*c[std::size_t(j)])) box = j;
          if (*c[std::size_t(i)] == *c[std::size_t(j)]) straight = j;
        }
      ASSERT_EQ(check("CheckYosouBox", digits, t), box) << round;
      ASSERT_EQ(check("CheckYosouStr", digits, t), straight) << round;
    }
    for (int n : {3, 4}) {
      const auto d = candidate(drawn, n);
      int expected = -1;
      // The drawn text must consist of digits within its first n bytes, otherwise nothing matches.
      // The loop runs downwards so that the first match remains, and the result counts from 1,
      // unlike that of the duplicate checkers.
      if (d && std::all_of(d->begin(), d->end(), [](char x) { return x >= '0' && x <= '9'; }))
        for (int i = 9; i >= 0; --i) {
          const auto c = candidate(t[std::size_t(i)], n);
          if (c && boxKey(*c) == boxKey(*d)) expected = i + 1;
        }
      ASSERT_EQ(ok(n == 3 ? "OkYosouBox3" : "OkYosouBox4", drawn, t), expected) << round;
    }
  }
}

TEST_F(NumberContract, BoxMatchNamesTheFirstCandidateHoldingTheDrawnDigits) {
  struct Case {
    const char* name;
    const char* drawn;
    Texts texts;
    int expected;
  };
  // Drawn 583 matches 835 in fourth place, and 5833 matches by its first three characters. For
  // 007, 077 has the wrong number of sevens and 070 is the match. A drawn text that is too short
  // or holds a letter gives -1 even when an identical candidate is present.
  const Case cases[] = {
      {"OkYosouBox3", "583", {"123", "456", "789", "835", "358", "012", "345", "678", "901", "234"}, 4},
      {"OkYosouBox3", "583", {"583", "456", "789", "012", "345", "678", "901", "234", "567", "890"}, 1},
      {"OkYosouBox3", "007", {"123", "456", "789", "077", "070", "012", "345", "678", "901", "234"}, 5},
      {"OkYosouBox3", "583", {"123", "456", "789", "012", "345", "678", "901", "234", "567", "853"}, 10},
      {"OkYosouBox3", "583", {"123", "456", "789", "012", "345", "678", "901", "234", "567", "890"}, -1},
      {"OkYosouBox3", "583", {"*83", "*58", "", "58", "5833", "012", "345", "678", "901", "234"}, 5},
      {"OkYosouBox3", "58", {"58", "580", "", "123", "456", "789", "012", "345", "678", "901"}, -1},
      {"OkYosouBox3", "5a3", {"5a3", "35a", "a53", "123", "456", "789", "012", "345", "678", "901"}, -1},
      {"OkYosouBox4", "1122", {"1212", "1122", "1112", "2211", "0000", "1234", "5678", "9012", "3456", "7890"}, 1},
      {"OkYosouBox4", "1122", {"1112", "1222", "112", "0000", "1234", "5678", "9012", "3456", "7890", "2121"}, 10},
      {"OkYosouBox4", "0000", {"000", "0001", "1000", "1234", "5678", "9012", "3456", "7890", "2468", "1357"}, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(ok(c.name, c.drawn, c.texts), c.expected) << c.name << " " << c.drawn;
  EXPECT_EQ(ok("OkYosouBox3", nullptr, {"123", "456", "789", "012", "345", "678", "901", "234", "567", "890"}), -1);
}

}  // namespace
