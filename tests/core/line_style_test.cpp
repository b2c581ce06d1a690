#include "core/line_style.h"

#include <gtest/gtest.h>

#include "core/number_text.h"

namespace core {
namespace {

TEST(ColorTable, NamesValuesAndCodesRoundTrip) {
  for (const auto& c : kColorTable) {
    EXPECT_EQ(ColorName(c.value), c.name);
    EXPECT_EQ(ColorValue(c.name), static_cast<int32_t>(c.value));
    EXPECT_EQ(ColorCode(c.value), c.code);
  }
  EXPECT_EQ(ColorValue("Red"), 0x0000FF);  // red in the low byte
  EXPECT_EQ(ColorValue("Blue"), 0xFF0000);
}

TEST(ColorTable, Fallbacks) {
  EXPECT_EQ(ColorValue("black"), -1);  // names are case-sensitive
  EXPECT_EQ(ColorValue("Black "), -1);
  EXPECT_EQ(ColorValue(""), -1);
  EXPECT_EQ(ColorName(1), "Black");
  EXPECT_EQ(ColorName(0x123456), "Black");
  EXPECT_EQ(ColorCode(0xFFFFFF), 2);
  EXPECT_EQ(ColorCode(0x000000), 1);
  EXPECT_EQ(ColorCode(0x010101), 1);
}

TEST(LineTypeTable, LookupsAndFallbacks) {
  const struct {
    int value;
    const char* name;
  } table[] = {{1, "実線"}, {2, "点線"}, {3, "長破線"}, {4, "短破線"}, {5, "１点鎖線"}, {6, "２点鎖線"}};
  for (const auto& t : table) {
    EXPECT_EQ(LineTypeName(t.value), t.name);
    EXPECT_EQ(LineTypeValue(t.name), t.value);
  }
  EXPECT_EQ(LineTypeValue("実線 "), -1);
  EXPECT_EQ(LineTypeValue("1点鎖線"), -1);  // the digit is full-width in the table
  EXPECT_EQ(LineTypeName(0), "");
  EXPECT_EQ(LineTypeName(7), "");
}

TEST(CircledNumbers, TextsValuesAndFallbacks) {
  EXPECT_EQ(CircledNumberText(1), "①");
  EXPECT_EQ(CircledNumberText(16), "⑯");
  EXPECT_EQ(CircledNumberText(17), "①");
  EXPECT_EQ(CircledNumberText(0), "①");
  EXPECT_EQ(CircledNumberText(-3), "①");
  for (int i = 1; i <= 16; ++i) EXPECT_EQ(CircledNumberValue(CircledNumberText(i)), i);
  EXPECT_EQ(CircledNumberValue("⑰"), -1);
  EXPECT_EQ(CircledNumberValue("1"), -1);
  EXPECT_EQ(CircledNumberValue("①①"), -1);
}

TEST(FormatDecimals, PatternPerCount) {
  const struct {
    double value;
    int n;
    const char* text;
  } cases[] = {
      {3.14159, 5, "3.141590"},  // n = 5 gives six decimals
      {-1.5, 2, "-1.50"},
      {7, 6, ""},
      {7, -1, ""},
      {2.5, 0, "3"},
      {0.04, 1, "0.0"},
      {-0.04, 1, "0.0"},
      {1234567.891, 3, "1234567.891"},
      {0.00005, 4, "0.0001"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDecimals(c.value, c.n), c.text) << c.value << " " << c.n;
}

TEST(ParseNumberText, AcceptsTypedNumbersOnly) {
  const struct {
    const char* text;
    bool ok;
    double value;
  } cases[] = {
      {"12.5", true, 12.5},  {" -3 ", true, -3},     {"+.5", true, 0.5},  {"5.", true, 5},
      {"1.5D+01", true, 15}, {"2.0d-01", true, 0.2}, {"1e3", true, 1000}, {"1E-400", true, 0},
      {"", false, 0},        {"-", false, 0},        {".", false, 0},     {"1e", false, 0},
      {"1e+", false, 0},     {"1.2.3", false, 0},    {"1,5", false, 0},   {"abc", false, 0},
      {"1e39", false, 0},    {"--1", false, 0},      {"1 2", false, 0},   {"0x10", false, 0},
  };
  for (const auto& c : cases) {
    const auto v = ParseNumberText(c.text);
    EXPECT_EQ(v.has_value(), c.ok) << c.text;
    if (c.ok && v) {
      EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
    }
  }
  EXPECT_EQ(ParseWholeNumberText("3"), 3);
  EXPECT_EQ(ParseWholeNumberText("4.0"), 4);
  EXPECT_FALSE(ParseWholeNumberText("2.5"));
  EXPECT_FALSE(ParseWholeNumberText("40000"));
}

}  // namespace
}  // namespace core
