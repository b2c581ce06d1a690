// Charts whose numbers once kept the drawing walking for ever, and numbers no chart should hold,
// drawn on the screen surface, into the record file and in the measuring pass. The suite has a time
// limit (ctest), so that a walk that no longer ends fails instead of hanging.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "cartesian/rect_render.h"
#include "tests/cartesian/rect_chart_fixture.h"

namespace cartesian {
namespace {

using fixture::kCodeBlack;
using fixture::RectChartFixture;
using fixture::Seg;

// The chart measured and drawn on a recording surface in screen mode, the page as world window;
// returns the number of primitives drawn. (The surface keeps only some: a walk that runs away costs
// time, which the limit catches, not all the memory there is.)
size_t DrawOnScreen(RectChartFixture& chart) {
  ui::RecordingSurface surface(fixture::kPageWidth * 100, fixture::kPageHeight * 100);
  surface.KeepAtMost(1000);
  core::OutputScope scope(chart.device, core::OutputMode::kSurface);
  chart.device.StartMeasuring();
  DrawRectChart(chart.device, &surface, chart);
  chart.device.StopMeasuring();
  chart.device.BeginPictureOutput(&surface);
  chart.device.SetWorldWindow(0, 0, fixture::kPageWidth, fixture::kPageHeight);
  DrawRectChart(chart.device, &surface, chart);
  return surface.Drawn();
}

TEST(RectDrawingEnds, DashedGridOnAnAxisLongerThanAnyPage) {
  // A single bit flip of a document's axis length gives 2.4e21 mm.
  for (int16_t grid = 2; grid <= 4; ++grid) {
    SCOPED_TRACE(grid);
    RectChartFixture chart;
    chart.axes.Axlen = 2.4e21f;
    chart.axes.Igrid = grid;
    EXPECT_GT(DrawOnScreen(chart), 100u);
    // The horizontal grid lines run from the frame's left side out past the page; their dashes stop
    // at the reach of the walk, a page size beyond it.
    size_t dashes = 0;
    for (const Seg& s : chart.LinesInColor(kCodeBlack)) {
      if (!s.Horizontal() || s.y1 <= chart.axes.Alby + 1 || s.y1 >= chart.axes.Alby + chart.axes.Aylen - 1)
        continue;
      ++dashes;
      EXPECT_GE(std::min(s.x1, s.x2), chart.axes.Albx - 0.01);
      EXPECT_LE(std::max(s.x1, s.x2), 2 * fixture::kPageWidth + 0.01);
      EXPECT_LE(s.Length(), 3.02);
    }
    EXPECT_GT(dashes, 100u);
  }
}

// The most a document can ask of a grid: 20,000 positions each way on an axis two metres long,
// every line dotted. Each pass walks a bounded number of dots and draws the rest solid, so the
// record file stays a few megabytes and the grid is still all there.
TEST(RectDrawingEnds, DottedGridAtTheLimitOfItsPositions) {
  RectChartFixture chart;
  chart.axes.Axlen = chart.axes.Aylen = 2000;
  chart.axes.Xsstep = chart.axes.Xcsstep = 360.0f / 20000;
  chart.axes.Ysstep = chart.axes.Ycsstep = 40.0f / 20000;
  chart.axes.Igrid = 2;
  DrawOnScreen(chart);
  const std::string records = chart.RecordFile();
  EXPECT_LT(records.size(), 12'000'000u);
  // The last grid lines drawn, at the top of the frame, are solid: one piece the frame's width.
  const float top = fixture::kPageHeight - (chart.axes.Alby + chart.axes.Aylen);
  bool topLineSolid = false;
  for (const fixture::Record& r : fixture::ParseRecords(records)) {
    if (r.kind == 'L' && std::fabs(r.values.at(1) - top) < 1 && std::fabs(r.values.at(3) - top) < 1 &&
        std::fabs(r.values.at(2) - r.values.at(0)) > 1000)
      topLineSolid = true;
  }
  EXPECT_TRUE(topLineSolid);
}

// One field of the chart set to one value.
struct Field {
  const char* name;
  std::function<void(RectChartFixture&, float)> set;
};

TEST(RectDrawingEnds, ExtremeValuesInEveryField) {
  const float inf = std::numeric_limits<float>::infinity();
  const float values[] = {std::numeric_limits<float>::quiet_NaN(), inf, -inf, 1e30f, 1e38f, -1e38f,
                          std::numeric_limits<float>::max(),       0,   -1,   1e-30f};
  const Field fields[] = {
      {"a point's amplitude", [](RectChartFixture& c, float v) { c.store.PointAmplitude[1] = v; }},
      {"a point's angle", [](RectChartFixture& c, float v) { c.store.PointAngle[2] = v; }},
      {"Axlen", [](RectChartFixture& c, float v) { c.axes.Axlen = v; }},
      {"Aylen", [](RectChartFixture& c, float v) { c.axes.Aylen = v; }},
      {"both lengths", [](RectChartFixture& c, float v) { c.axes.Axlen = c.axes.Aylen = v; }},
      {"Albx", [](RectChartFixture& c, float v) { c.axes.Albx = v; }},
      {"Alby", [](RectChartFixture& c, float v) { c.axes.Alby = v; }},
      {"Axleft", [](RectChartFixture& c, float v) { c.axes.Axleft = v; }},
      {"Axright", [](RectChartFixture& c, float v) { c.axes.Axright = v; }},
      {"Aytop", [](RectChartFixture& c, float v) { c.axes.Aytop = v; }},
      {"Aybot", [](RectChartFixture& c, float v) { c.axes.Aybot = v; }},
      {"Xsstep", [](RectChartFixture& c, float v) { c.axes.Xsstep = v; }},
      {"Xcsstep", [](RectChartFixture& c, float v) { c.axes.Xcsstep = v; }},
      {"Ysstep", [](RectChartFixture& c, float v) { c.axes.Ysstep = v; }},
      {"Ycsstep", [](RectChartFixture& c, float v) { c.axes.Ycsstep = v; }},
      {"Alwid", [](RectChartFixture& c, float v) { c.axes.Alwid = v; }},
      {"PatternUnit", [](RectChartFixture& c, float v) { c.axes.PatternUnit = v; }},
      {"scale font size", [](RectChartFixture& c, float v) { c.axes.ScaleFont.size = v; }},
      {"trace width", [](RectChartFixture& c, float v) { c.store.Traces[0].Lwidth = v; }},
      {"legend sample length", [](RectChartFixture& c, float v) { c.legend.sampleLength = v; }},
      {"legend offset", [](RectChartFixture& c, float v) { c.legend.LegendOffsetY = v; }},
      {"standard line start", [](RectChartFixture& c, float v) { c.standardLines.lines[1].start = v; }},
      {"standard line end", [](RectChartFixture& c, float v) { c.standardLines.lines[1].end = v; }},
      {"standard line slope", [](RectChartFixture& c, float v) { c.standardLines.lines[1].a = v; }},
      {"standard line offset", [](RectChartFixture& c, float v) { c.standardLines.lines[2].b = v; }},
  };
  for (const Field& field : fields) {
    for (float value : values) {
      SCOPED_TRACE(std::string(field.name) + " = " + std::to_string(value));
      // Dashed grid, a dashed and a dotted trace, dash-dot standard lines, the legend.
      RectChartFixture chart;
      chart.axes.Igrid = 3;
      chart.AddTrace({{-170, -10}, {-30, -3}, {20, -25}, {170, -1}}, fixture::kRed, 3);
      chart.AddTrace({{-180, -20}, {0, -5}, {180, -20}}, fixture::kBlue, 2);
      chart.AddStandardLine(1, -180, 180, 0.05f, -10).continuous = 1;
      chart.AddStandardLine(3, 10, 170, -5, -2);
      chart.standardLines.lineType = 6;
      chart.legend.outputOn = true;
      field.set(chart, value);

      EXPECT_LT(DrawOnScreen(chart), 200000u);
      EXPECT_LT(chart.RecordFile().size(), 10'000'000u);
    }
  }
}

}  // namespace
}  // namespace cartesian
