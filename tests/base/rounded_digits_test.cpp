#include "base/rounded_digits.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// The fast digits must be the exact expansion's digits, tie for tie.
void ExpectSameDigits(double value, int decimals) {
  std::string whole, fraction, exactWhole, exactFraction;
  base::RoundedDigits(value, decimals, whole, fraction);
  base::ExactRoundedDigits(value, decimals, exactWhole, exactFraction);
  ASSERT_EQ(whole + "." + fraction, exactWhole + "." + exactFraction)
      << std::hexfloat << value << " to " << decimals << " decimals";
}

void ExpectSameAround(double value, int decimals) {
  ExpectSameDigits(value, decimals);
  ExpectSameDigits(-value, decimals);
  ExpectSameDigits(std::nextafter(value, 0.0), decimals);
  const double above = std::nextafter(value, HUGE_VAL);
  if (std::isfinite(above)) ExpectSameDigits(above, decimals);
}

TEST(RoundedDigits, TiesAndTheirNeighboursRoundAsTheExactExpansion) {
  // (2k + 1) / 2^j has j decimals ending in 5: a tie at j - 1 decimals, and plain digits elsewhere.
  for (int j = 1; j <= 24; ++j) {
    for (int k = 0; k < 200; ++k) {
      const double tie = std::ldexp(2.0 * k + 1, -j);
      for (int decimals = 0; decimals <= j + 1 && decimals <= 25; ++decimals) ExpectSameAround(tie, decimals);
      ExpectSameAround(tie + 1e6, j - 1);
    }
  }
  // Decimal halves that no double holds: the nearest double lies on one side or the other.
  for (int decimals = 0; decimals <= 6; ++decimals) {
    for (int k = 0; k < 2000; ++k) {
      const double half = (k + 0.5) / std::pow(10.0, decimals);
      ExpectSameAround(half, decimals);
      ExpectSameAround(half * 1e7 + 0.5, decimals);
    }
  }
}

TEST(RoundedDigits, HugeTinyAndSpecialValuesAgree) {
  const std::vector<double> values = {0.0,
                                      -0.0,
                                      DBL_MIN,
                                      DBL_TRUE_MIN,
                                      1e-300,
                                      1e-30,
                                      3e-15,
                                      1e-12,
                                      0.005,
                                      0.015,
                                      0.995,
                                      99.995,
                                      9.995,
                                      0.5,
                                      1.5,
                                      2.5,
                                      9007199254740992.0,  // 2^53
                                      9007199254740993.0,
                                      9223372036854775808.0,   // 2^63
                                      18446744073709551616.0,  // 2^64
                                      1e19,
                                      1e22,
                                      1e300,
                                      DBL_MAX,
                                      123456.789,
                                      3601.0};
  for (double v : values) {
    for (int decimals = 0; decimals <= 22; ++decimals) ExpectSameAround(v, decimals);
    ExpectSameAround(v, 30);
    ExpectSameAround(v, 60);
  }
}

TEST(RoundedDigits, RandomDoublesOfEveryScaleAgree) {
  std::mt19937_64 random(20261220);
  std::uniform_int_distribution<int> exponent(-110, 80);
  std::uniform_real_distribution<double> fraction(0.5, 1.0);
  std::uniform_int_distribution<int> decimals(0, 21);
  for (int i = 0; i < 200000; ++i) {
    const double v = std::ldexp(fraction(random), exponent(random));
    ExpectSameDigits(i % 2 == 0 ? v : -v, decimals(random));
  }
  // Chart-like values: millimetres and decibels with a few decimals.
  std::uniform_real_distribution<double> chart(-1000, 1000);
  for (int i = 0; i < 200000; ++i) ExpectSameDigits(chart(random), i % 5);
}

}  // namespace
