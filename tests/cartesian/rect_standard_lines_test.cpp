#include "cartesian/rect_standard_lines.h"

#include <gtest/gtest.h>

#include <vector>

#include "rect_chart_fixture.h"

namespace cartesian {
namespace {

using fixture::kCodeRed;
using fixture::kRed;
using fixture::RectChartFixture;
using fixture::Seg;

constexpr double kTol = 0.006;

struct StandardLineChart : RectChartFixture {
  StandardLineChart() {
    standardLines.lineColor = kRed;
    axes.Aybot = -200;  // room for the logarithm's -8 decades
    axes.Aytop = 40;
    axes.Ysstep = axes.Ycsstep = 40;
  }
};

TEST(DrawRectStandardLines, LogarithmicLineThroughZeroTakesTheFloorOfTheMagnitude) {
  StandardLineChart f;
  f.AddStandardLine(3, 0, 10, 20, 0);  // y = 20 log10|x|: -160 at x = 0
  const std::vector<Seg> segs = f.LinesInColor(kCodeRed);
  ASSERT_EQ(segs.size(), 28u);  // nint(1000 * 10 / 360) segments
  EXPECT_NEAR(segs.front().x1, f.PageX(0), kTol);
  EXPECT_NEAR(segs.front().y1, f.PageY(-160), kTol);
  EXPECT_NEAR(segs.back().x2, f.PageX(10), kTol);
  EXPECT_NEAR(segs.back().y2, f.PageY(20), kTol);
}

TEST(DrawRectStandardLines, ReversedRangeIsSampledFromStartTowardsEnd) {
  StandardLineChart f;
  f.AddStandardLine(1, 90, -90, 0.5f, -100);
  const std::vector<Seg> segs = f.LinesInColor(kCodeRed);
  ASSERT_EQ(segs.size(), 500u);
  EXPECT_NEAR(segs.front().x1, f.PageX(90), kTol);
  EXPECT_NEAR(segs.front().y1, f.PageY(-55), kTol);
  EXPECT_NEAR(segs.back().x2, f.PageX(-90), kTol);
}

TEST(DrawRectStandardLines, TooShortOrHiddenLinesAreNotDrawn) {
  StandardLineChart f;
  f.AddStandardLine(1, 0, 0.1f, 0, -100);  // nint(0.28) = 0 segments
  f.AddStandardLine(1, -90, 90, 0, -100).shown = 0;
  EXPECT_TRUE(f.LinesInColor(kCodeRed).empty());
}

TEST(DrawRectStandardLines, ContinuousLastLineJoinsTheFirst) {
  StandardLineChart f;
  f.AddStandardLine(1, -90, -30, 0, -150);
  f.AddStandardLine(2, 30, 90, 0.01f, -150).continuous = 1;  // ends at -69
  const std::vector<Seg> segs = f.LinesInColor(kCodeRed);
  const size_t sampled = 167 + 167;  // nint(1000 * 60 / 360) each
  ASSERT_EQ(segs.size(), sampled + 1);
  const Seg& join = segs.back();
  EXPECT_NEAR(join.x1, f.PageX(90), kTol);
  EXPECT_NEAR(join.y1, f.PageY(-69), kTol);
  EXPECT_NEAR(join.x2, f.PageX(-90), kTol);
  EXPECT_NEAR(join.y2, f.PageY(-150), kTol);
}

TEST(DrawRectStandardLines, JoinIgnoresWhetherTheNextLineIsShown) {
  StandardLineChart f;
  f.AddStandardLine(1, -90, -30, 0, -150).continuous = 1;
  f.AddStandardLine(1, 30, 90, 0, -100).shown = 0;
  const std::vector<Seg> segs = f.LinesInColor(kCodeRed);
  ASSERT_EQ(segs.size(), 167u + 1);
  EXPECT_NEAR(segs.back().x2, f.PageX(30), kTol);
  EXPECT_NEAR(segs.back().y2, f.PageY(-100), kTol);
}

}  // namespace
}  // namespace cartesian
