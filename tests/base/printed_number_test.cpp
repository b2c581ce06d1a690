#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "base/format.h"

namespace {

// The printed form built on the C library's own "%.6e", digit for digit as it always was.
std::string PrintfPrintedNumber(float value) {
  const std::string sign = value < 0 ? "-" : " ";
  const double magnitude = std::fabs(static_cast<double>(value));
  if (magnitude == 0 || !std::isfinite(magnitude)) return " 0 ";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.6e", magnitude);
  const std::string text(buffer);
  const size_t e = text.find('e');
  const int exponent = std::atoi(text.c_str() + e + 1);
  std::string digits;
  for (char c : text.substr(0, e)) {
    if (c != '.') digits += c;
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string body;
  if (exponent >= 7 || exponent < -4) {
    body = digits.substr(0, 1);
    if (digits.size() > 1) body.append(".").append(digits, 1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    body += exp;
  } else if (exponent >= 0) {
    const size_t whole = static_cast<size_t>(exponent) + 1;
    body = digits.size() <= whole ? digits + std::string(whole - digits.size(), '0')
                                  : digits.substr(0, whole) + "." + digits.substr(whole);
  } else {
    body = std::string(".").append(static_cast<size_t>(-exponent - 1), '0').append(digits);
  }
  return sign + body + " ";
}

TEST(PrintedNumber, MatchesThePrintfFormForEveryKindOfFloat) {
  // Ties at the 8th digit (whole floats up to 2^24 are exact), their neighbours, the extremes.
  const float special[] = {16777215.0f, 12345685.0f,  12345675.0f,   9999999.5f, 99999995.0f, 0.5f,
                           0.25f,       1e-5f,        9.9999995e-5f, 1e7f,       1e38f,       FLT_MAX,
                           FLT_MIN,     FLT_TRUE_MIN, -0.0f,         INFINITY,   NAN,         3601.0f,
                           -179.5f,     0.1f,         1234567.0f};
  for (float v : special) {
    for (float w : {v, -v, std::nextafter(v, 0.0f), std::nextafter(v, INFINITY)}) {
      EXPECT_EQ(base::PrintedNumber(w), PrintfPrintedNumber(w)) << std::hexfloat << w;
    }
  }
  for (uint32_t n = 16777216 - 3000; n <= 16777216; ++n) {
    const auto v = static_cast<float>(n);
    ASSERT_EQ(base::PrintedNumber(v), PrintfPrintedNumber(v)) << n;
  }
  // Random bit patterns cover every exponent; chart-like values the common case.
  std::mt19937 random(11);
  for (int i = 0; i < 300000; ++i) {
    const uint32_t bits = static_cast<uint32_t>(random());
    float v = 0;
    std::memcpy(&v, &bits, sizeof v);
    ASSERT_EQ(base::PrintedNumber(v), PrintfPrintedNumber(v)) << std::hexfloat << v;
  }
  std::uniform_real_distribution<float> chart(-200, 200);
  for (int i = 0; i < 100000; ++i) {
    const float v = chart(random);
    ASSERT_EQ(base::PrintedNumber(v), PrintfPrintedNumber(v)) << v;
  }
}

}  // namespace
