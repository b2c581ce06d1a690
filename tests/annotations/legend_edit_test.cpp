#include "annotations/legend_edit.h"

#include <gtest/gtest.h>

namespace annotations {
namespace {

TEST(LegendEdit, AddUpToAHundredEntries) {
  chart::LegendSettings legend;
  for (int k = 1; k <= chart::kMaxLegendEntries; ++k) {
    ASSERT_TRUE(AddLegendEntry(legend, std::string("E").append(std::to_string(k)), k % 2 == 1));
  }
  EXPECT_EQ(legend.entryCount, 100);
  EXPECT_EQ(legend.entryText[100], "E100");
  EXPECT_FALSE(legend.entryShown[100]);
  EXPECT_FALSE(AddLegendEntry(legend, "E101", true));
  EXPECT_EQ(legend.entryCount, 100);
  // Adding does not switch the output: the window does that.
  EXPECT_FALSE(legend.outputOn);
}

TEST(LegendEdit, DeleteMovesTheLaterEntriesUp) {
  chart::LegendSettings legend;
  for (const char* text : {"A", "B", "C", "D"}) AddLegendEntry(legend, text, true);
  legend.entryShown[3] = false;
  DeleteLegendEntry(legend, 2);
  EXPECT_EQ(legend.entryCount, 3);
  EXPECT_EQ(legend.entryText[2], "C");
  EXPECT_FALSE(legend.entryShown[2]);
  EXPECT_EQ(legend.entryText[3], "D");
  EXPECT_TRUE(legend.entryShown[3]);
  EXPECT_EQ(legend.entryText[4], "");

  DeleteLegendEntry(legend, 4);  // beyond the count: nothing
  EXPECT_EQ(legend.entryCount, 3);
  legend.entryCount = 900;  // damaged: reads as the table's 100
  EXPECT_EQ(LegendEntryCount(legend), 100);
}

// An import offers the texts of its cuts: missing entries come as the window adds them, a text the
// user wrote stays, and the legend is left off as it was.
TEST(LegendEdit, OfferedTextsFillOnlyEmptyEntries) {
  chart::LegendSettings legend;
  AddLegendEntry(legend, "E plane", true);
  OfferLegendEntry(legend, 1, "290 MHz, φ = 0°");
  OfferLegendEntry(legend, 3, "300 MHz, φ = 0°");
  EXPECT_EQ(LegendEntryCount(legend), 3);
  EXPECT_EQ(legend.entryText[1], "E plane");
  EXPECT_EQ(legend.entryText[2], "");
  EXPECT_TRUE(legend.entryShown[2]);
  EXPECT_EQ(legend.entryText[3], "300 MHz, φ = 0°");
  EXPECT_FALSE(legend.outputOn);
  OfferLegendEntry(legend, 101, "no such trace");
  EXPECT_EQ(LegendEntryCount(legend), 3);
}

}  // namespace
}  // namespace annotations
