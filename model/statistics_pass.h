#pragma once
// The arithmetic of the statistics pass: one walk over a range of the draw
// history that counts digit appearances, sums the prizes and classifies each
// draw by its same-digit value and its carry-over count. AppearanceForm runs
// it and writes the figures into the statistics windows.

#include "model/draw_history.h"

#include <QString>
#include <array>
#include <cstdint>

struct StatisticsResult {
  bool numbers3 = true;
  // Draws of the range: last + 1 - first.
  std::int32_t n = 0;
  // Appearances of each digit at the places the statistics option counts.
  std::array<std::int64_t, 10> AppearCount{};
  // 0 straight, 1 box, 2 set-straight, 3 set-box, 4 Mini (0 for Numbers 4).
  // 64-bit: the real history's Numbers 4 straight prizes alone pass 2^32 yen.
  std::array<std::int64_t, 5> PrizeSum{};
  // One character "0".."4" per draw: same-digit value and carry-over count
  // (the latter's first character is always "0").
  QString DoSeries;
  QString ReSeries;
  // Wide counters; the shared 16-bit ones are filled from them.
  std::array<std::int32_t, 10> ReNumberCount{};
  std::array<std::int32_t, 10> DoNumberCount{};
  // 0..4: characters "0".."4" of ReSeries; 5: characters of DoSeries other than "0".
  std::array<std::int32_t, 6> ReHist{};
};

// The same-digit value of a winning number of three or four digits (its
// DoSeries character as a number) and the digit that forms the repeated
// group (-1 for value 0). Only neighbouring places count for Numbers 4.
struct SameDigit {
  int value = 0;
  int digit = -1;
};
SameDigit SameDigitOf(const int* digits, int places);

// How many places of cur pair one to one with equal digits of prev; each
// pair adds 1 to counts[digit] when counts is given.
int CarryOverCount(const int* prev, const int* cur, int places, std::int32_t* counts = nullptr);

// The walk over records first..last (numbers from 1, 1 <= first, last <=
// DrawCount; last = first - 1 is the empty range). Index is the statistics
// option 0..4: all places, thousands, hundreds, tens, units.
StatisticsResult StatisticsPass(const DrawHistory& history, bool numbers3, std::int32_t first, std::int32_t last,
                                int Index);

// What the last statistics pass leaves for the same-digit graph and the
// prediction procedures, in the 16-bit counters they read.
struct Statistics {
  QString DoSeries;
  QString ReSeries;
  std::array<std::int16_t, 10> ReNumberCount{};
  std::array<std::int16_t, 10> DoNumberCount{};
};
