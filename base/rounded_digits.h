#pragma once
// The decimal digits behind the picture-pattern formatting: |value| rounded half away from zero to
// a number of decimals, decided on the exact binary value. Two ways to the same result: the exact
// expansion through the C library (slow: it spells out every digit of the double), and integer
// arithmetic on the double's own bits for the values charts are made of, which falls back to the
// exact one for everything else.
#include <cstddef>
#include <span>
#include <string>

namespace base {

// The integer digits (at least one, "0" below 1) and exactly `decimals` fraction digits of |value|
// rounded to `decimals` places (0 to 60). value must be finite.
void ExactRoundedDigits(double value, int decimals, std::string& whole, std::string& fraction);
// Room for the fast digits: the most decimals the fast way takes (10^19 still fits 64 bits), and
// the 39 digits of a 128-bit integer.
inline constexpr int kMaxFastDecimals = 19;
inline constexpr size_t kFastDigitsRoom = kMaxFastDecimals + 48;

// The same digits as one run (the point left out: the last `decimals` are the fraction), computed
// from the double's bits; count is their number. False, and nothing written, when the value or the
// decimals need the exact expansion.
bool FastRoundedDigits(double value, int decimals, std::span<char, kFastDigitsRoom> out, size_t& count);
// The same digits, computed without the C library whenever the double and the decimals allow.
void RoundedDigits(double value, int decimals, std::string& whole, std::string& fraction);

}  // namespace base
