// Charts whose numbers once kept the drawing walking for ever, and numbers no chart should hold,
// drawn on the screen surface, into the record file and in the measuring pass. The suite has a time
// limit (ctest), so that a walk that no longer ends fails instead of hanging.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "polar/polar_render.h"
#include "tests/polar/chart_fixture.h"

namespace polar {
namespace {

using testing::ChartState;
using testing::Distance;
using testing::Record;
using testing::RecordTarget;
using testing::ScreenTarget;

constexpr ui::Color kRed = 0x0000FF;
constexpr int kRedCode = 6;  // its colour number in the record file

// The lines of the record file drawn in red, in page millimetres.
struct Seg {
  double x1, y1, x2, y2;
};
std::vector<Seg> RedLines(const std::vector<Record>& records) {
  std::vector<Seg> out;
  int color = 0;
  for (const Record& r : records) {
    if (r.kind == 'R') color = static_cast<int>(r.v.at(0));
    if (r.kind == 'L' && color == kRedCode) out.push_back({r.v[0], 200 - r.v[1], r.v[2], 200 - r.v[3]});
  }
  return out;
}

TEST(PolarDrawingEnds, DashedTraceThroughAHugeAmplitude) {
  // 1e16 dB always ended; from 1e17 on, adding a dash to the position out there no longer moved it.
  // (Beyond about 1e37 the radius is no single-precision number: such a point has no place.)
  for (float amplitude : {1e16f, 1e17f, 1e30f, 1e36f}) {
    SCOPED_TRACE(amplitude);
    ChartState chart;
    chart.AddTrace({{-60, -10}, {0, amplitude}, {60, -20}, {90, -30}}, kRed, 3);

    // The screen first: a walk that runs away there costs time, which the limit catches, not memory.
    ScreenTarget screen;
    screen.surface.KeepAtMost(100000);
    screen.device.StartMeasuring();
    DrawPolarChart(screen.device, &screen.surface, chart);
    screen.device.StopMeasuring();
    EXPECT_LT(screen.device.Extent().xmax, 300);
    DrawPolarChart(screen.device, &screen.surface, chart);
    EXPECT_GT(screen.surface.Drawn(), 20u);
    EXPECT_LT(screen.surface.Drawn(), 10000u);

    RecordTarget t;
    DrawPolarChart(t.device, &t.printer, chart);
    const std::vector<Seg> dashes = RedLines(t.Records());
    // Out to the rim from -60° and back in towards 60°, then on to 90°: dashes inside the disc only,
    // none longer than a dash (the record file rounds to 0.01 mm).
    ASSERT_GT(dashes.size(), 20u);
    for (const Seg& s : dashes) {
      EXPECT_LE(Distance(100, 50, s.x1, s.y1), 80.01);
      EXPECT_LE(Distance(100, 50, s.x2, s.y2), 80.01);
      EXPECT_LE(Distance(s.x1, s.y1, s.x2, s.y2), 3.02);
    }
  }
}

// One field of the chart set to one value.
struct Field {
  const char* name;
  std::function<void(ChartState&, float)> set;
};

TEST(PolarDrawingEnds, ExtremeValuesInEveryField) {
  const float inf = std::numeric_limits<float>::infinity();
  const float values[] = {std::numeric_limits<float>::quiet_NaN(), inf, -inf, 1e30f, 1e38f, -1e38f,
                          std::numeric_limits<float>::max(),       0,   -1,   1e-30f};
  const Field fields[] = {
      {"a point's amplitude", [](ChartState& c, float v) { c.store.PointAmplitude[1] = v; }},
      {"a point's angle", [](ChartState& c, float v) { c.store.PointAngle[2] = v; }},
      {"Wrlen", [](ChartState& c, float v) { c.axes.Wrlen = v; }},
      {"Wcenx", [](ChartState& c, float v) { c.axes.Wcenx = v; }},
      {"Wceny", [](ChartState& c, float v) { c.axes.Wceny = v; }},
      {"Rout", [](ChartState& c, float v) { c.axes.Rout = v; }},
      {"Rcen", [](ChartState& c, float v) { c.axes.Rcen = v; }},
      {"Rsstep", [](ChartState& c, float v) { c.axes.Rsstep = v; }},
      {"Rcsstep", [](ChartState& c, float v) { c.axes.Rcsstep = v; }},
      {"Atop", [](ChartState& c, float v) { c.axes.Atop = v; }},
      {"Asstep", [](ChartState& c, float v) { c.axes.Asstep = v; }},
      {"Acsstep", [](ChartState& c, float v) { c.axes.Acsstep = v; }},
      {"Alwid", [](ChartState& c, float v) { c.axes.Alwid = v; }},
      {"PatternUnit", [](ChartState& c, float v) { c.axes.PatternUnit = v; }},
      {"scale font size", [](ChartState& c, float v) { c.axes.ScaleFont.size = v; }},
      {"trace width", [](ChartState& c, float v) { c.store.Traces[0].Lwidth = v; }},
      {"legend sample length", [](ChartState& c, float v) { c.legend.sampleLength = v; }},
      {"legend offset", [](ChartState& c, float v) { c.legend.LegendOffsetX = v; }},
      {"standard line start", [](ChartState& c, float v) { c.standardLines.lines[1].start = v; }},
      {"standard line end", [](ChartState& c, float v) { c.standardLines.lines[1].end = v; }},
      {"standard line slope", [](ChartState& c, float v) { c.standardLines.lines[1].a = v; }},
      {"standard line offset", [](ChartState& c, float v) { c.standardLines.lines[2].b = v; }},
  };
  for (const Field& field : fields) {
    for (float value : values) {
      SCOPED_TRACE(std::string(field.name) + " = " + std::to_string(value));
      // Dashed grid, a dashed and a dotted trace, dash-dot standard lines, the legend.
      ChartState chart;
      chart.axes.Igrid = 3;
      chart.AddTrace({{-80, -10}, {-30, -3}, {20, -25}, {70, -1}}, kRed, 3);
      chart.AddTrace({{-90, -20}, {0, -5}, {90, -20}}, ui::kBlack, 2);
      chart.standardLines.count = 2;
      chart.standardLines.lines[1] = {1, -90, 90, 0.1f, -10, 1, 1};
      chart.standardLines.lines[2] = {3, 10, 170, -5, -2, 0, 1};
      chart.standardLines.lineType = 5;
      chart.legend.outputOn = true;
      field.set(chart, value);

      ScreenTarget screen;
      screen.surface.KeepAtMost(100000);
      screen.device.StartMeasuring();
      DrawPolarChart(screen.device, &screen.surface, chart);
      screen.device.StopMeasuring();
      DrawPolarChart(screen.device, &screen.surface, chart);
      EXPECT_LT(screen.surface.Drawn(), 200000u);

      RecordTarget record;
      DrawPolarChart(record.device, &record.printer, chart);
      record.device.EndRecordFile();
      EXPECT_LT(record.out.str().size(), 10'000'000u);
    }
  }
}

}  // namespace
}  // namespace polar
