#pragma once
// Number.dll: the numeric library of the prediction engine. Plain C exports;
// every argument is passed by value; a text is a NUL-terminated Shift-JIS
// string that the library only reads, during the call.
//
// The library's rules:
//
// CheckNumber(v0 .. v9, k)
//   Orders the ten positions by falling value; equal values keep position
//   order (the lower position first). Answers the position of rank k (1: the
//   largest). A rank below 1 is read as 1, above 10 as 10, so every answer is
//   a position 0 to 9 and different ranks give different positions.
//   The values are counts: they are compared as unsigned 16-bit numbers, so a
//   counter that has passed 32767 (and arrives negative) still ranks above
//   smaller counts, and no value ranks below a padding zero.
//   Hence, for the values of the n places of a number padded with zeros,
//   every rank k <= n answers a place below n, also when values are equal or
//   0; a rank k > n answers the padding position k - 1 (rank 4 over three
//   places answers 3).
//
// Get3Number(c0 .. c9), Get4Number(c0 .. c9)
//   The digits of ranks 1 to 3 (1 to 4) of CheckNumber over the ten counts,
//   written in rank order: the first digit of the result, with leading zeros
//   to 3 (4) digits, is the digit of highest count. The digits are distinct.
//
// In the four checkers a candidate is the first `digits` characters (bytes)
// of its text (`digits` below 3 is read as 3, above 4 as 4; OkYosouBox3 and
// OkYosouBox4 take 3 and 4; a null pointer is an empty text). A text shorter
// than that is no candidate: it never repeats another and never matches.
//
// CheckYosouStr(digits, t0 .. t9)
//   Two candidates are equal when their characters are the same in order.
//   Answers -1 when no candidate equals an earlier one, else the position of
//   the first candidate that equals an earlier one: the earlier, better
//   ranked candidate is the one kept.
//
// CheckYosouBox(digits, t0 .. t9)
//   Two candidates repeat when they hold the same characters in any order
//   (a digit that occurs twice must occur twice in both). A Mini candidate,
//   a text opening with "*", stands for its last two places, a bet that is
//   won in order: two Mini candidates repeat only when they hold the same
//   two digits in the same order, and a Mini candidate never repeats a
//   candidate without "*". The answer is chosen as in CheckYosouStr.
//
// OkYosouBox3(drawn, t0 .. t9), OkYosouBox4(drawn, t0 .. t9)
//   A candidate holds the drawn number when its 3 (4) characters are the
//   drawn number's digits in any order. A "*" matches no digit, so a Mini
//   candidate never holds a drawn number, nor does any candidate when the
//   drawn text does not open with 3 (4) digits. Answers -1 when none does, else the
//   position, counted from 1, of the first that does.

#include <cstdint>

#if defined(_WIN32)
#define NUMBER_EXPORT __declspec(dllexport)
#else
#define NUMBER_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {

NUMBER_EXPORT std::int32_t CheckNumber(std::int16_t v0, std::int16_t v1, std::int16_t v2, std::int16_t v3,
                                       std::int16_t v4, std::int16_t v5, std::int16_t v6, std::int16_t v7,
                                       std::int16_t v8, std::int16_t v9, std::int16_t k);

NUMBER_EXPORT std::int32_t Get3Number(std::int16_t c0, std::int16_t c1, std::int16_t c2, std::int16_t c3,
                                      std::int16_t c4, std::int16_t c5, std::int16_t c6, std::int16_t c7,
                                      std::int16_t c8, std::int16_t c9);
NUMBER_EXPORT std::int32_t Get4Number(std::int16_t c0, std::int16_t c1, std::int16_t c2, std::int16_t c3,
                                      std::int16_t c4, std::int16_t c5, std::int16_t c6, std::int16_t c7,
                                      std::int16_t c8, std::int16_t c9);

NUMBER_EXPORT std::int16_t CheckYosouBox(std::int16_t digits, const char* t0, const char* t1, const char* t2,
                                         const char* t3, const char* t4, const char* t5, const char* t6,
                                         const char* t7, const char* t8, const char* t9);
NUMBER_EXPORT std::int16_t CheckYosouStr(std::int16_t digits, const char* t0, const char* t1, const char* t2,
                                         const char* t3, const char* t4, const char* t5, const char* t6,
                                         const char* t7, const char* t8, const char* t9);

NUMBER_EXPORT std::int16_t OkYosouBox3(const char* drawn, const char* t0, const char* t1, const char* t2,
                                       const char* t3, const char* t4, const char* t5, const char* t6,
                                       const char* t7, const char* t8, const char* t9);
NUMBER_EXPORT std::int16_t OkYosouBox4(const char* drawn, const char* t0, const char* t1, const char* t2,
                                       const char* t3, const char* t4, const char* t5, const char* t6,
                                       const char* t7, const char* t8, const char* t9);

}  // extern "C"

// The exports' types, for code that looks them up by name in the loaded library.
using CheckNumberFn = decltype(&CheckNumber);
using GetNumberFn = decltype(&Get3Number);
using CheckYosouFn = decltype(&CheckYosouBox);
using OkYosouFn = decltype(&OkYosouBox3);
