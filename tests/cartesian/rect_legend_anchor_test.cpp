#include "cartesian/rect_legend_anchor.h"

#include <gtest/gtest.h>

namespace cartesian {
namespace {

// Frame (20, 30)-(110, 75): e = 90 / 45 + 1 = 3 and f = 45 / 45 + 1 = 2, so the columns stand at
// x = 23, 65, 107, 113 and the rows at y = 76, 73, 52.5, 32.
chart::RectAxisSettings Frame() {
  chart::RectAxisSettings ax;
  ax.Albx = 20, ax.Alby = 30, ax.Axlen = 90, ax.Aylen = 45;
  return ax;
}

TEST(RectLegendPlacement, SixteenPositions) {
  struct Case {
    int16_t position;
    int16_t anchor;
    float x, y;
  };
  const Case cases[] = {
      {1, 7, 23, 76},   {2, 8, 65, 76},    {3, 9, 107, 76},    {4, 7, 113, 76},
      {5, 1, 23, 73},   {6, 2, 65, 73},    {7, 3, 107, 73},    {8, 1, 113, 73},
      {9, 4, 23, 52.5}, {10, 5, 65, 52.5}, {11, 6, 107, 52.5}, {12, 4, 113, 52.5},
      {13, 7, 23, 32},  {14, 8, 65, 32},   {15, 9, 107, 32},   {16, 7, 113, 32},
  };
  chart::LegendSettings legend;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    legend.LegendPosition = c.position;
    const LegendPlacement p = RectLegendPlacement(Frame(), legend);
    EXPECT_EQ(p.anchor, c.anchor);
    EXPECT_FLOAT_EQ(p.x, c.x);
    EXPECT_FLOAT_EQ(p.y, c.y);
  }
}

TEST(RectLegendPlacement, OffsetIsAddedAfterTheLookup) {
  chart::LegendSettings legend;
  legend.LegendPosition = 11;
  legend.LegendOffsetX = -4.5f;
  legend.LegendOffsetY = 10;
  const LegendPlacement p = RectLegendPlacement(Frame(), legend);
  EXPECT_EQ(p.anchor, 6);
  EXPECT_FLOAT_EQ(p.x, 102.5f);
  EXPECT_FLOAT_EQ(p.y, 62.5f);
}

TEST(RectLegendPlacement, PositionOutsideTheTableIsPlacedAsPositionOne) {
  chart::LegendSettings legend;
  for (int16_t bad : {0, 17, -3}) {
    legend.LegendPosition = bad;
    const LegendPlacement p = RectLegendPlacement(Frame(), legend);
    EXPECT_EQ(p.anchor, 7);
    EXPECT_FLOAT_EQ(p.x, 23);
    EXPECT_FLOAT_EQ(p.y, 76);
  }
}

}  // namespace
}  // namespace cartesian
