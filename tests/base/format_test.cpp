#include "base/format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

struct FormatCase {
  double value;
  const char* pattern;
  const char* expected;
};

TEST(FormatNumber, PicturePatterns) {
  const FormatCase cases[] = {
      {12.34f, "###0.00", "12.34"},
      {-0.5f, "###0.00", "-0.50"},
      {0, "###0.00", "0.00"},
      {-0.004, "###0.00", "0.00"},  // rounds to zero: never "-0.00"
      {0, "####", ""},              // "#" shows no digit for a whole part of 0
      {3601, "####", "3601"},
      {0, "#0", "0"},
      {7, "##0", "7"},
      {2.5, "0", "3"},  // half away from zero
      {-2.5, "0", "-3"},
      {3.14159, "#########0.000000", "3.141590"},
      {-1.5, "#########0.00", "-1.50"},
      {1.25, "####0.####", "1.25"},
      {2, "####0.####", "2"},
      {-179.5, "####0.####", "-179.5"},
      {0.00004, "####0.####", "0"},
      {99.995, "##0.00", "100.00"},  // the double nearest 99.995 lies above it
      {12345678.0, "0", "12345678"},
      {0.125, "0.00", "0.13"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(base::FormatNumber(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
  }
}

TEST(PrintedNumber, ClassicSequentialForm) {
  EXPECT_EQ(base::PrintedNumber(-180.0f), "-180 ");
  EXPECT_EQ(base::PrintedNumber(-12.34f), "-12.34 ");
  EXPECT_EQ(base::PrintedNumber(0.0f), " 0 ");
  EXPECT_EQ(base::PrintedNumber(0.5f), " .5 ");
  EXPECT_EQ(base::PrintedNumber(-0.25f), "-.25 ");
  EXPECT_EQ(base::PrintedNumber(-179.5f), "-179.5 ");
  EXPECT_EQ(base::PrintedNumber(1234567.0f), " 1234567 ");
  EXPECT_EQ(base::PrintedNumber(0.1f), " .1 ");  // 7 significant digits hide the float's tail
  EXPECT_EQ(base::PrintedInteger(2), " 2 ");
  EXPECT_EQ(base::PrintedInteger(-3), "-3 ");
  EXPECT_EQ(base::PrintedInteger(0), " 0 ");
  EXPECT_EQ(base::PrintedInteger(LONG_MIN), "-" + std::to_string(LONG_MIN).substr(1) + " ");
}

TEST(Nearest, HalvesGoToEven) {
  EXPECT_EQ(base::Nearest(0.5), 0);
  EXPECT_EQ(base::Nearest(1.5), 2);
  EXPECT_EQ(base::Nearest(2.5), 2);
  EXPECT_EQ(base::Nearest(-2.5), -2);
  EXPECT_EQ(base::Nearest(2.6), 3);
  EXPECT_EQ(base::Nearest(std::nan("")), 0);
  EXPECT_EQ(base::Nearest(1e300), INT64_MAX);
}

}  // namespace
