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

}  // namespace
}  // namespace annotations
