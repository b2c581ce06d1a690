#include "base/rounded_digits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace base {
namespace {

__extension__ typedef unsigned __int128 Uint128;

// A fraction of at most this many bits lies at least 2^-100 from every rounding tie but the exact
// ones, farther than the 30 extra digits the exact expansion looks at, so both ways agree.
constexpr int kMaxFractionBits = 100;
constexpr int kMaxIntegerShift = 10;  // mantissa << shift stays below 2^63

constexpr std::array<uint64_t, kMaxFastDecimals + 1> kPowersOf10 = [] {
  std::array<uint64_t, kMaxFastDecimals + 1> p{};
  uint64_t v = 1;
  for (auto& e : p) {
    e = v;
    v *= 10;
  }
  return p;
}();

// Writes the decimal digits of v, without leading zeros ("0" for 0), at out (room for 40);
// returns their end.
char* Decimal(Uint128 v, char* out) {
  constexpr uint64_t kSplit = 10'000'000'000'000'000'000ULL;  // 10^19
  constexpr int kSplitDigits = 19;
  if (v <= UINT64_MAX) return std::to_chars(out, out + 40, static_cast<uint64_t>(v)).ptr;
  const auto high = static_cast<uint64_t>(v / kSplit);  // below 2^64: v is below 2^127
  const auto low = static_cast<uint64_t>(v % kSplit);
  char* end = std::to_chars(out, out + 40, high).ptr;
  char lowDigits[24];
  char* lowEnd = std::to_chars(lowDigits, lowDigits + sizeof lowDigits, low).ptr;
  const auto lowCount = static_cast<int>(lowEnd - lowDigits);
  end = std::fill_n(end, kSplitDigits - lowCount, '0');
  return std::copy(lowDigits, lowEnd, end);
}

// |value| * 10^decimals rounded half away from zero, from |value| = mantissa * 2^-fractionBits
// in 128-bit integers; false when the value or the decimals do not fit that way.
bool ScaledDigits(double value, int decimals, Uint128& scaled) {
  if (decimals < 0 || decimals > kMaxFastDecimals) return false;
  const double magnitude = std::fabs(value);
  const Uint128 power = kPowersOf10[static_cast<size_t>(decimals)];
  if (magnitude == 0) {
    scaled = 0;
    return true;
  }
  // magnitude = mantissa * 2^-fractionBits, read off the bits. Subnormals (biased exponent 0) have
  // far too many fraction bits for the fast way, like infinities and NaNs.
  const auto bits = std::bit_cast<uint64_t>(magnitude);
  const auto biasedExponent = static_cast<int>(bits >> 52);
  if (biasedExponent == 0 || biasedExponent == 0x7FF) return false;
  auto mantissa = (bits & ((uint64_t{1} << 52) - 1)) | uint64_t{1} << 52;
  int fractionBits = 1075 - biasedExponent;
  if (fractionBits > 0) {
    const int zeros = std::min(std::countr_zero(mantissa), fractionBits);
    mantissa >>= zeros;
    fractionBits -= zeros;
  }
  if (fractionBits <= 0) {
    if (-fractionBits > kMaxIntegerShift) return false;
    scaled = static_cast<Uint128>(mantissa << -fractionBits) * power;
    return true;
  }
  if (fractionBits > kMaxFractionBits) return false;
  const Uint128 product = static_cast<Uint128>(mantissa) * power;  // below 2^117
  scaled = product >> fractionBits;
  const Uint128 rest = product - (scaled << fractionBits);
  if (rest >= (Uint128{1} << (fractionBits - 1))) ++scaled;  // a tie goes away from zero
  return true;
}

}  // namespace

void ExactRoundedDigits(double value, int decimals, std::string& whole, std::string& fraction) {
  // The C library prints the exact binary value, so the rounding is decided on the true digits of
  // the number, not on a second rounding.
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals + 30, std::fabs(value));
  std::string digits(buffer);
  const size_t point = digits.find('.');
  whole = digits.substr(0, point);
  std::string frac = digits.substr(point + 1);
  const bool roundUp = frac[static_cast<size_t>(decimals)] >= '5';
  frac.resize(static_cast<size_t>(decimals));
  if (roundUp) {
    std::string all = whole + frac;
    int i = static_cast<int>(all.size()) - 1;
    while (i >= 0 && all[static_cast<size_t>(i)] == '9') all[static_cast<size_t>(i--)] = '0';
    if (i < 0) {
      all.insert(all.begin(), '1');
    } else {
      ++all[static_cast<size_t>(i)];
    }
    whole = all.substr(0, all.size() - frac.size());
    frac = all.substr(all.size() - frac.size());
  }
  fraction = frac;
}

bool FastRoundedDigits(double value, int decimals, std::span<char, kFastDigitsRoom> out, size_t& count) {
  Uint128 scaled = 0;
  if (!ScaledDigits(value, decimals, scaled)) return false;
  // Up to 39 digits, led by enough zeros that at least one stands before the point.
  char* const digits = out.data() + kMaxFastDecimals + 1;
  char* const end = Decimal(scaled, digits);
  const auto places = static_cast<size_t>(decimals);
  char* begin = digits;
  while (static_cast<size_t>(end - begin) <= places) *--begin = '0';
  count = static_cast<size_t>(end - begin);
  if (begin != out.data()) std::copy(begin, end, out.data());
  return true;
}

void RoundedDigits(double value, int decimals, std::string& whole, std::string& fraction) {
  char buffer[kFastDigitsRoom];
  size_t count = 0;
  if (!FastRoundedDigits(value, decimals, buffer, count)) {
    ExactRoundedDigits(value, decimals, whole, fraction);
    return;
  }
  const size_t wholeCount = count - static_cast<size_t>(decimals);
  whole.assign(buffer, wholeCount);
  fraction.assign(buffer + wholeCount, static_cast<size_t>(decimals));
}

}  // namespace base
