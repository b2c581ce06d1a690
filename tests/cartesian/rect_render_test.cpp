#include "cartesian/rect_render.h"

#include <gtest/gtest.h>

#include <vector>

#include "cartesian/rect_legend_anchor.h"
#include "rect_chart_fixture.h"

namespace cartesian {
namespace {

using fixture::kBlue;
using fixture::kCodeBlue;
using fixture::kCodeMagenta;
using fixture::kCodeRed;
using fixture::kRed;
using fixture::RectChartFixture;
using fixture::Seg;

constexpr double kTol = 0.006;

// The same segment in either direction.
bool SameSegment(const Seg& s, double x1, double y1, double x2, double y2) {
  auto near = [](double a, double b) { return std::fabs(a - b) < kTol; };
  return (near(s.x1, x1) && near(s.y1, y1) && near(s.x2, x2) && near(s.y2, y2)) ||
         (near(s.x1, x2) && near(s.y1, y2) && near(s.x2, x1) && near(s.y2, y1));
}

TEST(DrawRectTraces, SegmentsAreClippedAtTheFrameAndLeftOutWithBothEndsOutside) {
  RectChartFixture f;
  // Crosses the whole frame with both ends outside: nothing, not even the part inside.
  f.AddTrace({{-200, -20}, {200, -20}}, kRed);
  EXPECT_TRUE(f.LinesInColor(kCodeRed).empty());

  // Through a point inside: drawn from the left side to the point and on to the right side.
  RectChartFixture g;
  g.AddTrace({{-200, -20}, {0, -20}, {200, -20}, {0, 10}, {0, -30}}, kRed);
  const std::vector<Seg> segs = g.LinesInColor(kCodeRed);
  ASSERT_EQ(segs.size(), 3u);
  EXPECT_TRUE(SameSegment(segs[0], 40, 105, 130, 105));
  EXPECT_TRUE(SameSegment(segs[1], 130, 105, 220, 105));
  // (200, -20) and (0, 10) are both outside; (0, 10) to (0, -30) comes in through the top.
  EXPECT_TRUE(SameSegment(segs[2], 130, 150, 130, g.PageY(-30)));
}

TEST(DrawRectTraces, RightBelowLeftMirrorsTheTraceAndStillClips) {
  RectChartFixture f;
  f.axes.Axleft = 180;
  f.axes.Axright = -180;
  f.AddTrace({{200, -20}, {90, -20}}, kRed);  // 200 lies left of the frame now
  const std::vector<Seg> segs = f.LinesInColor(kCodeRed);
  ASSERT_EQ(segs.size(), 1u);
  EXPECT_TRUE(SameSegment(segs[0], 40, 105, 85, 105));
}

TEST(DrawRectTraces, WhiteTraceIsNotDrawnAndLaterTracesComeLater) {
  RectChartFixture f;
  f.AddTrace({{-90, -10}, {90, -10}}, kRed);
  f.AddTrace({{-90, -20}, {90, -20}}, ui::kWhite);
  f.AddTrace({{-90, -30}, {90, -30}}, kBlue);
  const std::vector<Seg> segs = f.Lines();
  std::vector<int> colors;
  for (const Seg& s : segs) {
    if (s.color != fixture::kCodeBlack) colors.push_back(s.color);
  }
  EXPECT_EQ(colors, (std::vector<int>{kCodeRed, kCodeBlue}));
}

TEST(DrawRectTraces, TraceLongerThanThePointBufferIsDrawnWhole) {
  RectChartFixture f;
  std::vector<core::Point2> points;
  for (int i = 0; i < 5000; ++i) points.push_back({-170 + 340.0f * static_cast<float>(i) / 4999, -20});
  f.AddTrace(points, kRed);
  const std::vector<Seg> segs = f.LinesInColor(kCodeRed);
  EXPECT_EQ(segs.size(), 4999u);
  EXPECT_NEAR(segs.front().x1, f.PageX(-170), kTol);
  EXPECT_NEAR(segs.back().x2, f.PageX(170), kTol);
}

TEST(DrawRectTraces, BlockReachingPastThePointArraysDrawsWhatExists) {
  RectChartFixture f;
  f.AddTrace({{-90, -20}, {0, -20}, {90, -20}}, kRed);
  f.store.Traces[0].Ndat = 40;  // a damaged store: only three slots exist
  EXPECT_EQ(f.LinesInColor(kCodeRed).size(), 2u);
  f.store.Traces[0].FirstPoint = 7;
  EXPECT_TRUE(f.LinesInColor(kCodeRed).empty());
  f.store.TraceCount = 5;  // more traces counted than recorded
  EXPECT_NO_THROW(f.RecordFile());
}

// The legend block stands with its anchor point on the placement of its position; its frame (in
// Magenta here) shows where.
TEST(DrawRectChart, LegendBlockAtEachOfTheSixteenPositions) {
  for (int16_t position = 1; position <= 16; ++position) {
    SCOPED_TRACE(position);
    RectChartFixture f;
    f.AddTrace({{-90, -20}, {90, -20}}, kBlue);
    f.legend.outputOn = true;
    f.legend.frameOn = 1;
    f.legend.frameColor = fixture::kMagenta;
    f.legend.entryCount = 1;
    f.legend.entryText[1] = "Trace";
    f.legend.entryShown[1] = true;
    f.legend.LegendPosition = position;
    f.legend.LegendOffsetX = 1.5f;
    f.legend.LegendOffsetY = -2;
    const std::vector<Seg> frame = f.LinesInColor(kCodeMagenta);
    ASSERT_EQ(frame.size(), 4u);
    double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
    for (const Seg& s : frame) {
      left = std::min({left, s.x1, s.x2});
      right = std::max({right, s.x1, s.x2});
      bottom = std::min({bottom, s.y1, s.y2});
      top = std::max({top, s.y1, s.y2});
    }
    const LegendPlacement p = RectLegendPlacement(f.axes, f.legend);
    const int col = (p.anchor - 1) % 3;  // 0 left, 1 centre, 2 right
    const int row = (p.anchor - 1) / 3;  // 0 top, 1 middle, 2 bottom
    const double ax = col == 0 ? left : col == 1 ? (left + right) / 2 : right;
    const double ay = row == 0 ? top : row == 1 ? (top + bottom) / 2 : bottom;
    EXPECT_NEAR(ax, p.x, 0.01);
    EXPECT_NEAR(ay, p.y, 0.01);
    // The sample line of the one row, drawn in the trace's colour.
    EXPECT_EQ(f.LinesInColor(kCodeBlue).size(), 2u);  // the trace and its sample
  }
}

TEST(DrawRectChart, LegendAndStandardLinesOnlyWhenTheirOutputIsOn) {
  RectChartFixture f;
  f.AddTrace({{-90, -20}, {90, -20}}, kBlue);
  f.AddStandardLine(1, -90, 90, 0, -10);
  f.standardLines.lineColor = kRed;
  f.standardLines.outputOn = false;
  f.legend.frameOn = 1;
  f.legend.frameColor = fixture::kMagenta;
  EXPECT_TRUE(f.LinesInColor(kCodeRed).empty());
  EXPECT_TRUE(f.LinesInColor(kCodeMagenta).empty());
  f.standardLines.outputOn = true;
  f.legend.outputOn = true;
  EXPECT_FALSE(f.LinesInColor(kCodeRed).empty());
  EXPECT_EQ(f.LinesInColor(kCodeMagenta).size(), 4u);
}

}  // namespace
}  // namespace cartesian
