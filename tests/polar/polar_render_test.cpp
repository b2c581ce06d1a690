#include "polar/polar_render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "polar/polar_render_fit.h"
#include "polar/polar_render_geometry.h"
#include "polar/polar_render_trace.h"
#include "tests/polar/chart_fixture.h"

namespace polar {
namespace {

using testing::ChartState;
using testing::Distance;
using testing::Only;
using testing::Record;
using testing::RecordTarget;

TEST(PolarLegendAnchor, SixPositionsAroundTheChart) {
  // fs = 4, ft = 5, R = 80, centre (100, 50): beside the angle title YA = 136, above it YB = 144.2.
  struct Case {
    int16_t position, rot, range;
    int anchor;
    float x, y;
  };
  const Case cases[] = {
      {1, 1, 1, 7, 20, 136},      {1, -1, 1, 7, 20, 144.2f}, {2, 1, 1, 8, 100, 144.2f},
      {2, -1, 2, 8, 100, 144.2f}, {3, 1, 1, 9, 180, 144.2f}, {3, -1, 1, 9, 180, 136},
      {4, 1, 1, 7, 196, 130},     {4, 1, 2, 7, 180.8f, 130}, {5, 1, 1, 1, 200, 130},
      {5, 1, 2, 1, 180.8f, 130},  {6, 1, 1, 7, 196, 52.4f},  {6, 1, 2, 7, 188, 52.4f},
      {7, 1, 1, 7, 20, 136},      {0, -1, 1, 7, 20, 144.2f},  // any other position is position 1
  };
  for (const Case& c : cases) {
    ChartState chart;
    chart.axes.Arot = c.rot;
    chart.axes.Arange = c.range;
    chart.legend.LegendPosition = c.position;
    const LegendAnchor a = PolarLegendAnchor(chart.axes, 5, chart.legend);
    EXPECT_EQ(a.anchor, c.anchor) << "position " << c.position;
    EXPECT_NEAR(a.x, c.x, 1e-4) << "position " << c.position << " rot " << c.rot << " range " << c.range;
    EXPECT_NEAR(a.y, c.y, 1e-4) << "position " << c.position << " rot " << c.rot << " range " << c.range;
  }
  ChartState chart;
  chart.legend.LegendPosition = 5;
  chart.legend.LegendOffsetX = -3;
  chart.legend.LegendOffsetY = 7.5f;
  const LegendAnchor a = PolarLegendAnchor(chart.axes, 5, chart.legend);
  EXPECT_NEAR(a.x, 197, 1e-4);
  EXPECT_NEAR(a.y, 137.5, 1e-4);
}

TEST(PolarLegendAnchor, PositionFiveHangsFromTheTopAndFourAndSixStand) {
  ChartState chart;
  chart.AddTrace({{0, -10}, {10, -10}});
  chart.legend.outputOn = true;
  chart.legend.frameOn = 1;
  chart.legend.entryCount = 1;
  chart.legend.entryText[1] = "Dipole";
  chart.legend.entryShown[1] = true;
  for (int16_t position : {int16_t{4}, int16_t{5}, int16_t{6}}) {
    chart.legend.LegendPosition = position;
    RecordTarget t;
    DrawPolarChart(t.device, nullptr, chart);
    // The frame's bottom and top edges: the last legend lines drawn before the row's sample.
    double top = -1e9, bottom = 1e9;
    const std::vector<Record> lines = Only(t.Records(), 'L');
    // The frame is the four lines before the sample line, which is the last line.
    ASSERT_GE(lines.size(), 5u);
    for (size_t i = lines.size() - 5; i < lines.size() - 1; ++i) {
      top = std::max({top, 200 - lines[i].v[1], 200 - lines[i].v[3]});
      bottom = std::min({bottom, 200 - lines[i].v[1], 200 - lines[i].v[3]});
    }
    const double chartTop = 130;
    if (position == 5) {
      EXPECT_NEAR(top, chartTop, 0.01) << "hangs from the chart's top";
    } else if (position == 4) {
      EXPECT_NEAR(bottom, chartTop, 0.01) << "stands on the chart's top";
    } else {
      EXPECT_NEAR(bottom, 50 + 0.6 * 4, 0.01) << "stands just above the baseline";
    }
  }
}

TEST(CopyTraceToBuffer, CopiesWhatTheStoreHolds) {
  ChartState chart;
  chart.AddTrace({{1, -1}, {2, -2}, {3, -3}});
  chart.AddTrace({{4, -4}, {5, -5}});
  chart::PointBuffer buffer;
  ASSERT_EQ(CopyTraceToBuffer(chart.store, 2, buffer), 2);
  EXPECT_EQ(buffer.BufferAngle[1], 4);
  EXPECT_EQ(buffer.BufferAmplitude[2], -5);

  // A record claiming more points than the store holds, or a block outside it, or a trace the store
  // has no record of, copies only what is there.
  chart.store.Trace(2).Ndat = 30000;
  EXPECT_EQ(CopyTraceToBuffer(chart.store, 2, buffer), 2);
  chart.store.Trace(2).FirstPoint = 5;
  EXPECT_EQ(CopyTraceToBuffer(chart.store, 2, buffer), 0);
  chart.store.Trace(2).FirstPoint = -1;
  EXPECT_EQ(CopyTraceToBuffer(chart.store, 2, buffer), 0);
  EXPECT_EQ(CopyTraceToBuffer(chart.store, 3, buffer), 0);
  EXPECT_EQ(CopyTraceToBuffer(chart.store, 0, buffer), 0);

  // A trace longer than the buffer is cut to its capacity.
  ChartState big;
  std::vector<std::pair<float, float>> points(5000, {0.0f, -10.0f});
  big.AddTrace(points);
  big.store.Trace(1).Ndat = 5000;
  EXPECT_EQ(CopyTraceToBuffer(big.store, 1, buffer), chart::kPointBufferCapacity);
}

TEST(DrawPolarChart, DrawsTracesInStoreOrderAfterTheAxes) {
  ChartState chart;
  chart.AddTrace({{0, -10}, {10, -10}}, 0x0000FF);  // Red, colour number 6
  chart.AddTrace({{0, -20}, {10, -20}}, ui::kWhite);
  chart.AddTrace({{0, -30}, {10, -30}}, 0xFF0000);  // Blue, 3
  chart.store.TraceCount = 3;
  RecordTarget t;
  DrawPolarChart(t.device, nullptr, chart);
  std::vector<int> colours;
  for (const Record& r : Only(t.Records(), 'R')) colours.push_back(static_cast<int>(r.v[0]));
  ASSERT_GE(colours.size(), 3u);
  EXPECT_EQ(colours.front(), 1) << "the axes first, in Black";
  EXPECT_EQ(colours[colours.size() - 2], 6);
  EXPECT_EQ(colours.back(), 3) << "the White trace is not drawn";
}

TEST(DrawPolarChart, EqualRimAndCentreValuesDrawWithoutDividingByZero) {
  ChartState chart;
  chart.axes.Rout = chart.axes.Rcen = -20;
  chart.AddTrace({{0, -10}, {30, -30}, {60, 0}}, ui::kBlack, 3);
  chart.standardLines.count = 1;
  chart.standardLines.lines[1] = {1, -90, 90, 0, -3, 0, 1};
  chart.legend.outputOn = true;
  RecordTarget t;
  DrawPolarChart(t.device, nullptr, chart);
  const std::string file = t.out.str();
  EXPECT_EQ(file.find("nan"), std::string::npos);
  EXPECT_EQ(file.find("inf"), std::string::npos);
  EXPECT_FALSE(Only(t.Records(), 'A').empty());
}

std::vector<Record> DrawLines(const ChartState& chart) {
  RecordTarget t;
  DrawPolarStandardLines(t.device, nullptr, chart);
  return Only(t.Records(), 'L');
}

TEST(DrawPolarStandardLines, SampledAtAThousandPointsPerTurn) {
  ChartState chart;
  chart.standardLines.count = 2;
  chart.standardLines.lines[1] = {1, -90, 90, 0, -10, 0, 1};    // a circle at 60 mm: 500 segments
  chart.standardLines.lines[2] = {2, 10, 10.17f, 0, -5, 0, 1};  // under 0.18 degrees: not drawn
  const std::vector<Record> lines = DrawLines(chart);
  ASSERT_EQ(lines.size(), 500u);
  for (const Record& r : lines) {
    EXPECT_NEAR(Distance(100, 150, r.v[0], r.v[1]), 60, 0.01);
  }
  EXPECT_NEAR(lines.front().v[0], 40, 0.01);  // starts at -90 degrees, the left end
  EXPECT_NEAR(lines.back().v[2], 160, 0.01);  // ends at 90, the right end

  chart.standardLines.lines[2].end = 10.19f;  // one segment
  EXPECT_EQ(DrawLines(chart).size(), 501u);
  chart.standardLines.lines[1].shown = 0;
  EXPECT_EQ(DrawLines(chart).size(), 1u);
}

TEST(DrawPolarStandardLines, TheLastContinuousLineIsJoinedBackToTheFirst) {
  ChartState chart;
  chart.standardLines.count = 2;
  chart.standardLines.lines[1] = {1, -60, -30, 0, -20, 1, 1};  // joined to line 2
  chart.standardLines.lines[2] = {1, 30, 60, 0, -10, 1, 1};    // joined back to line 1
  const std::vector<Record> lines = DrawLines(chart);
  // Each line has nearest(1000 * 30 / 360) = 83 segments, then the two joins.
  ASSERT_EQ(lines.size(), 83u * 2 + 2);
  auto page = [](float angle, float amplitude, double& x, double& y) {
    const double r = (amplitude + 40) * 2, t = (90 - angle) * M_PI / 180;
    x = 100 + r * std::cos(t);
    y = 150 - r * std::sin(t);  // record coordinates
  };
  double x1, y1, x2, y2;
  page(-30, -20, x1, y1);
  page(30, -10, x2, y2);
  const Record& join1 = lines[lines.size() - 2];
  EXPECT_NEAR(join1.v[0], x1, 0.01);
  EXPECT_NEAR(join1.v[1], y1, 0.01);
  EXPECT_NEAR(join1.v[2], x2, 0.01);
  EXPECT_NEAR(join1.v[3], y2, 0.01);
  page(60, -10, x1, y1);
  page(-60, -20, x2, y2);
  const Record& join2 = lines.back();
  EXPECT_NEAR(join2.v[0], x1, 0.01);
  EXPECT_NEAR(join2.v[1], y1, 0.01);
  EXPECT_NEAR(join2.v[2], x2, 0.01);
  EXPECT_NEAR(join2.v[3], y2, 0.01);
}

TEST(DrawPolarStandardLines, SharedStyleAndRangesWiderThanTheBuffer) {
  ChartState chart;
  chart.standardLines.count = 1;
  chart.standardLines.lines[1] = {3, -3000, 3000, 0, -20, 0, 1};  // needs 16667 samples: 3602 are taken
  chart.standardLines.lineColor = ui::kWhite;
  EXPECT_TRUE(DrawLines(chart).empty());
  chart.standardLines.lineColor = 0x00FF00;  // Green, 4
  chart.standardLines.lineWidth = 0.5f;
  RecordTarget t;
  DrawPolarStandardLines(t.device, nullptr, chart);
  const std::vector<Record> records = t.Records();
  // 3601 segments of 1.67 degrees each; those below the baseline are cut away.
  const size_t drawn = Only(records, 'L').size();
  EXPECT_GT(drawn, 1700u);
  EXPECT_LT(drawn, 1900u);
  ASSERT_FALSE(Only(records, 'R').empty());
  EXPECT_EQ(Only(records, 'R').front().v[0], 4);
  EXPECT_NEAR(Only(records, 'W').front().v[0], 0.5, 1e-6);
}

TEST(DrawPolarChart, MeasuringDrawsNothingAndGrowsTheExtentBox) {
  ChartState chart;
  chart.AddTrace({{-90, -10}, {0, 0}, {90, -10}});
  testing::ScreenTarget t;
  t.device.StartMeasuring();
  DrawPolarChart(t.device, &t.surface, chart);
  EXPECT_TRUE(t.surface.Ops().empty());
  // The rim, the labels at both ends and the title above and below widen the box beyond the disc.
  EXPECT_LT(t.device.Extent().xmin, 20);
  EXPECT_GT(t.device.Extent().xmax, 180);
  EXPECT_GT(t.device.Extent().ymax, 130);
  EXPECT_LT(t.device.Extent().ymin, 40);
}

// A trace measured again is not walked again; what measuring it adds to the box must still be
// what walking it finds, for its points, its disc and its pattern.
TEST(DrawPolarTrace, MeasuringATraceAgainFindsWhatWalkingItFinds) {
  struct Case {
    std::vector<std::pair<float, float>> points;  // angle, amplitude
    PolarFrame frame;
    int16_t type;
  };
  const PolarFrame disc{100, 50, 80, 0, -40, 0, 1};
  PolarFrame turned = disc;
  turned.top = 30;
  PolarFrame smaller = disc;
  smaller.radius = 40;
  const std::vector<Case> cases{
      {{{-60, -10}, {0, -5}, {60, -20}}, disc, 3},    {{{-60, -10}, {0, -30}, {60, -20}}, disc, 3},
      {{{-60, -10}, {0, -5}, {60, -20}}, disc, 1},    {{{-60, -10}, {0, -5}, {60, -20}}, turned, 3},
      {{{-60, -10}, {0, -5}, {60, -20}}, smaller, 3},
  };
  const auto measure = [](testing::ScreenTarget& t, const Case& c) {
    for (size_t i = 0; i < c.points.size(); ++i) {
      t.buffer.BufferAngle[i + 1] = c.points[i].first;
      t.buffer.BufferAmplitude[i + 1] = c.points[i].second;
    }
    t.device.StartMeasuring();
    DrawPolarTrace(t.device, &t.surface, t.buffer, c.frame, static_cast<int>(c.points.size()),
                   LineStyle{ui::kBlack, c.type, 0.3f}, 1);
    t.device.StopMeasuring();
    return t.device.Extent();
  };
  testing::ScreenTarget shared;
  for (int round = 0; round < 2; ++round) {
    for (size_t k = 0; k < cases.size(); ++k) {
      testing::ScreenTarget fresh;
      const core::ExtentBox expected = measure(fresh, cases[k]);
      const core::ExtentBox box = measure(shared, cases[k]);
      EXPECT_EQ(box.xmin, expected.xmin) << k;
      EXPECT_EQ(box.xmax, expected.xmax) << k;
      EXPECT_EQ(box.ymin, expected.ymin) << k;
      EXPECT_EQ(box.ymax, expected.ymax) << k;
    }
  }
}

TEST(FitWorldWindow, FivePercentMarginOnTheLimitingSideAndEqualScales) {
  // A wide box in a square window: limited by its width.
  std::optional<WorldWindow> v = FitWorldWindow(0, 200, 0, 100, 1000, -1000);
  ASSERT_TRUE(v);
  EXPECT_NEAR(v->x1, -10, 1e-4);
  EXPECT_NEAR(v->x2, 210, 1e-4);
  EXPECT_NEAR(v->y1, 50 - 110, 1e-4);
  EXPECT_NEAR(v->y2, 50 + 110, 1e-4);
  // A tall box in a wide window: limited by its height.
  v = FitWorldWindow(10, 30, 0, 100, 2000, -1000);
  ASSERT_TRUE(v);
  EXPECT_NEAR(v->y1, -5, 1e-4);
  EXPECT_NEAR(v->y2, 105, 1e-4);
  EXPECT_NEAR(v->x1, 20 - 110, 1e-4);
  EXPECT_NEAR(v->x2, 20 + 110, 1e-4);
  EXPECT_NEAR((v->x2 - v->x1) / 2000, (v->y2 - v->y1) / 1000, 1e-6) << "equal scales";
  // Nothing measured, or no window: nothing to fit.
  EXPECT_FALSE(FitWorldWindow(100000, -100000, 100000, -100000, 1000, -1000));
  EXPECT_FALSE(FitWorldWindow(0, 10, 0, 10, 0, -1000));
  EXPECT_FALSE(FitWorldWindow(0, 10, 0, 10, 1000, 0));
  EXPECT_FALSE(FitWorldWindow(0, std::numeric_limits<float>::infinity(), 0, 10, 1000, -1000));
  // A single point still gives a window.
  v = FitWorldWindow(5, 5, 7, 7, 1000, -1000);
  ASSERT_TRUE(v);
  EXPECT_LT(v->x1, 5);
  EXPECT_GT(v->x2, 5);
  EXPECT_GT(v->y2 - v->y1, 0);
}

TEST(FitViewToWindow, ChartFillsTheWindowWithItsProportions) {
  ChartState chart;
  chart.AddTrace({{-90, -10}, {0, 0}, {90, -10}}, 0x0000FF);
  chart.titles.subtitle = "Measured 2024-05-01";
  chart::PointBuffer buffer;
  core::Device device(buffer);
  ui::RecordingSurface printer(280 * testing::kTwipsPerMm, 200 * testing::kTwipsPerMm);
  ui::RecordingSurface window(12000, 6000);
  device.BindPrinter(&printer);
  BeginPolarRebuild(device, window);
  EXPECT_TRUE(device.Measuring());
  EXPECT_NEAR(device.World().width, device.PageWidth(), 1e-3);
  FinishPolarRebuild(device, window, chart);
  EXPECT_FALSE(device.Measuring());

  const float xmin = device.Extent().xmin, xmax = device.Extent().xmax, ymin = device.Extent().ymin,
              ymax = device.Extent().ymax;
  const std::optional<WorldWindow> v = FitWorldWindow(xmin, xmax, ymin, ymax, 12000, -6000);
  ASSERT_TRUE(v);
  EXPECT_NEAR(device.World().x0, v->x1, 1e-3);
  EXPECT_NEAR(device.World().width, v->x2 - v->x1, 1e-3);
  EXPECT_NEAR(device.World().height, v->y2 - v->y1, 1e-3);

  // Everything drawn lies in the window, and the chart reaches to within the margin of the limiting
  // side.
  double lo = 1e9, hi = -1e9;
  for (const ui::RecordedOp& op : window.OpsOf(ui::RecordedOp::Kind::Line)) {
    for (double x : {op.x1, op.x2}) {
      EXPECT_GE(x, -1);
      EXPECT_LE(x, 12001);
      lo = std::min(lo, x);
      hi = std::max(hi, x);
    }
    for (double y : {op.y1, op.y2}) {
      EXPECT_GE(y, -1);
      EXPECT_LE(y, 6001);
    }
  }
  EXPECT_GT(hi - lo, 0.5 * 12000);

  // The ordinary redraw gives the same picture again.
  const size_t before = window.OpsOf(ui::RecordedOp::Kind::Line).size();
  window.ClearOps();
  FitViewToWindow(device, window, chart);
  EXPECT_EQ(window.OpsOf(ui::RecordedOp::Kind::Line).size(), before);
  EXPECT_EQ(window.Ops().front().kind, ui::RecordedOp::Kind::Cls);
}

}  // namespace
}  // namespace polar
