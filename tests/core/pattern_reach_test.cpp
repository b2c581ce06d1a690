// Cutting a segment to the reach of a pattern walk, and the reach a device gives while drawing and
// while measuring.
#include "core/pattern_reach.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/core/device_fixture.h"

namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct CutCase {
  const char* what;
  double ax, ay, bx, by;
  bool kept;
  double wantAx = 0, wantAy = 0, wantBx = 0, wantBy = 0;
};

TEST(CutToReach, KeepsThePartInTheBoxAndTheFarEndsDirection) {
  const core::ReachBox box{-10, -10, 10, 10};
  const CutCase cases[] = {
      {"inside, left exactly as it is", 1.1, 2.2, -3.3, 9.9, true, 1.1, 2.2, -3.3, 9.9},
      {"far end to the right", 0, 1, 1e30, 1, true, 0, 1, 10, 1},
      {"far end up the diagonal", 0, 0, 1e30, 1e30, true, 0, 0, 10, 10},
      {"far end at a slant", 2, 0, 2 + 1e30, 0.5e30, true, 2, 0, 10, 4},
      {"far start below", 2, -1e38, 2, 5, true, 2, -10, 2, 5},
      {"both ends far, through the box", -1e30, 3, 1e30, 3, true, -10, 3, 10, 3},
      {"ends near the largest doubles", 1.7e308, -4, -1.7e308, -4, true, 10, -4, -10, -4},
      {"on the edge", 10, 0, 30, 0, true, 10, 0, 10, 0},
      {"passes by", 20, -1e30, 20, 1e30, false},
      {"passes a corner", 25, 0, 0, 25, false},
      {"wholly outside", 11, 11, 1e30, 1e30, false},
      {"an end not a number", 0, 0, kNan, 0, false},
      {"an end infinite", 0, 0, kInf, 0, false},
  };
  for (const CutCase& c : cases) {
    SCOPED_TRACE(c.what);
    double ax = c.ax, ay = c.ay, bx = c.bx, by = c.by;
    ASSERT_EQ(core::CutToReach(ax, ay, bx, by, box), c.kept);
    if (!c.kept) continue;
    EXPECT_DOUBLE_EQ(ax, c.wantAx);
    EXPECT_DOUBLE_EQ(ay, c.wantAy);
    EXPECT_DOUBLE_EQ(bx, c.wantBx);
    EXPECT_DOUBLE_EQ(by, c.wantBy);
  }
}

TEST(CutToReach, AnEmptyBoxKeepsNothingOutside) {
  const core::ReachBox empty{1, 1, -1, -1};
  double ax = 0, ay = 0, bx = 5, by = 5;
  EXPECT_FALSE(core::CutToReach(ax, ay, bx, by, empty));
}

class DeviceReach : public devicetest::DeviceTest {};

TEST_F(DeviceReach, TheWorldWidenedWhileDrawingTheWholeReachWhileMeasuring) {
  device.SetWorldWindow(0, 0, 280, 200);
  const core::ReachBox drawing = device.PatternReach();
  EXPECT_DOUBLE_EQ(drawing.x0, -280);
  EXPECT_DOUBLE_EQ(drawing.x1, 560);
  EXPECT_DOUBLE_EQ(drawing.y0, -280);
  EXPECT_DOUBLE_EQ(drawing.y1, 480);

  // A world window beyond any page is held to the reach.
  device.SetWorldWindow(-1e30f, 0, 1e30f, 10);
  const core::ReachBox huge = device.PatternReach();
  EXPECT_DOUBLE_EQ(huge.x0, -core::kPatternReach);
  EXPECT_DOUBLE_EQ(huge.y1, core::kPatternReach);

  // The extent a measuring pass finds is what the output is fitted to; it does not depend on the
  // world window of the last drawing.
  device.SetWorldWindow(0, 0, 1, 1);
  device.StartMeasuring();
  const core::ReachBox measuring = device.PatternReach();
  device.StopMeasuring();
  EXPECT_DOUBLE_EQ(measuring.x0, -core::kPatternReach);
  EXPECT_DOUBLE_EQ(measuring.x1, core::kPatternReach);
  EXPECT_DOUBLE_EQ(measuring.y0, -core::kPatternReach);
  EXPECT_DOUBLE_EQ(measuring.y1, core::kPatternReach);
}

}  // namespace
