#include "annotations/standard_line_edit.h"

#include <gtest/gtest.h>

#include <vector>

namespace annotations {
namespace {

// A table whose lines are told apart by their constant a = 1..count.
chart::StandardLineTable Numbered(int count) {
  chart::StandardLineTable table;
  for (int k = 1; k <= count; ++k) {
    chart::StandardLine line;
    line.a = static_cast<float>(k);
    table.lines[static_cast<size_t>(k)] = line;
  }
  table.count = static_cast<int16_t>(count);
  return table;
}

std::vector<float> Order(const chart::StandardLineTable& table) {
  std::vector<float> a;
  for (int k = 1; k <= table.count; ++k) a.push_back(table.lines[static_cast<size_t>(k)].a);
  return a;
}

TEST(StandardLineEdit, MoveShiftsTheLinesBetweenTowardsTheOldPlace) {
  struct Case {
    int k, t;
    std::vector<float> expected;
  };
  const Case cases[] = {
      {1, 3, {2, 3, 1, 4}},  // lines 2 and 3 become 1 and 2; line 4 stays
      {4, 2, {1, 4, 2, 3}},  // lines 2 and 3 become 3 and 4
      {2, 2, {1, 2, 3, 4}},  // to its own place
      {1, 4, {2, 3, 4, 1}},  //
      {4, 1, {4, 1, 2, 3}},  //
      {0, 2, {1, 2, 3, 4}},  // outside the table: nothing
      {2, 5, {1, 2, 3, 4}},  //
  };
  for (const Case& c : cases) {
    chart::StandardLineTable table = Numbered(4);
    MoveStandardLine(table, c.k, c.t);
    EXPECT_EQ(Order(table), c.expected) << c.k << " -> " << c.t;
  }
}

TEST(StandardLineEdit, DeleteMovesTheRestUpAndResetsTheFreedSlot) {
  chart::StandardLineTable table = Numbered(4);
  table.lines[4].continuous = 1;
  DeleteStandardLine(table, 2);
  EXPECT_EQ(Order(table), (std::vector<float>{1, 3, 4}));
  EXPECT_EQ(table.lines[3].continuous, 1);
  EXPECT_EQ(table.lines[4].a, 0);
  EXPECT_EQ(table.lines[4].continuous, 0);

  DeleteStandardLine(table, 4);  // beyond the count
  DeleteStandardLine(table, 0);
  EXPECT_EQ(Order(table), (std::vector<float>{1, 3, 4}));
}

TEST(StandardLineEdit, AddRefusesTheThirtyFirstLine) {
  chart::StandardLineTable table = Numbered(29);
  chart::StandardLine line;
  line.a = 30;
  EXPECT_TRUE(AddStandardLine(table, line));
  EXPECT_EQ(table.count, 30);
  EXPECT_EQ(table.lines[30].a, 30);
  EXPECT_FALSE(AddStandardLine(table, line));
  EXPECT_EQ(table.count, 30);

  // A damaged count is kept within the table.
  table.count = 500;
  EXPECT_FALSE(AddStandardLine(table, line));
  table.count = -3;
  EXPECT_TRUE(AddStandardLine(table, line));
  EXPECT_EQ(table.count, 1);
}

TEST(StandardLineEdit, RowTexts) {
  chart::StandardLine line;
  line.function = 2;
  line.start = -90;
  line.end = 12.3456f;
  line.a = 0.0049f;
  line.b = -3;
  line.continuous = 1;
  line.shown = 0;
  EXPECT_EQ(StandardLineRowTexts(line, kRowNumberPattern),
            (std::array<std::string, 7>{"２次", "-90.00", "12.35", "0.00", "-3.00", "ON", "OFF"}));
  EXPECT_EQ(StandardLineRowTexts(line, kChangedNumberPattern)[2], "12.346");
  EXPECT_EQ(StandardLineRowTexts(line, kChangedNumberPattern)[3], "0.005");

  // Any function other than 1 and 2 is shown as the logarithm; flags other than 1 are off.
  line.function = 0;
  line.continuous = -1;
  line.shown = 1;
  const auto texts = StandardLineRowTexts(line, kRowNumberPattern);
  EXPECT_EQ(texts[0], "対数");
  EXPECT_EQ(texts[5], "OFF");
  EXPECT_EQ(texts[6], "ON");
  EXPECT_EQ(StandardLineFunctionName(1), "１次");
}

}  // namespace
}  // namespace annotations
