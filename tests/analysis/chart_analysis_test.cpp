#include "analysis/chart_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace analysis {
namespace {

// Three traces: a beam at 0 degrees, one with a NaN point, and one read from a file in a folder.
chart::TraceStore Store() {
  chart::TraceStore store;
  const auto add = [&](const std::vector<std::pair<float, float>>& points, const std::string& file) {
    chart::TraceRecord t;
    t.FirstPoint = store.TotalPoints;
    t.Ndat = static_cast<int16_t>(points.size());
    t.FileName = file;
    for (const auto& [a, r] : points) {
      store.PointAngle.push_back(a);
      store.PointAmplitude.push_back(r);
    }
    store.TotalPoints = static_cast<int16_t>(store.TotalPoints + t.Ndat);
    store.Traces.push_back(t);
    ++store.TraceCount;
  };
  add({{-90, -20}, {-30, -3}, {0, 0}, {30, -3}, {90, -20}}, "beam.pdt");
  add({{-10, -5}, {0, std::numeric_limits<float>::quiet_NaN()}, {10, -3}}, "C:\\data\\nan.txt");
  add({{-10, -6}, {0, -1}, {10, -6}}, "/home/me/meas/h plane.txt");
  return store;
}

TEST(ChartAnalysis, LabelsAreTheLegendTextsOrTheFileNames) {
  const chart::TraceStore store = Store();
  chart::LegendSettings legend;
  legend.entryCount = 2;
  legend.entryText[1] = "E面";
  legend.entryText[2] = "";
  EXPECT_EQ(TraceLabel(store, legend, 1), "E面");
  EXPECT_EQ(TraceLabel(store, legend, 2), "nan.txt");
  EXPECT_EQ(TraceLabel(store, legend, 3), "h plane.txt");
  EXPECT_EQ(TraceLabel(store, legend, 4), "");
}

TEST(ChartAnalysis, EveryTraceAgainstTheShownLinesOnly) {
  const chart::TraceStore store = Store();
  chart::StandardLineTable lines;
  lines.count = 1;
  lines.lines[1] = {1, -90, 90, 0, -2, 0, 1};  // a flat limit at -2 dB
  MetricOptions options;
  options.beamwidthLevels = {3, 10, 6};
  const std::vector<TraceAnalysis> rows = AnalyseChart(store, {}, lines, options, 0);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].trace, 1);
  EXPECT_EQ(rows[0].metrics.beamwidths.size(), 3u);
  EXPECT_EQ(rows[0].mask.verdict, MaskVerdict::kFail);  // 0 dB at the boresight
  EXPECT_EQ(rows[1].mask.verdict, MaskVerdict::kPass);  // the NaN point is left out
  EXPECT_DOUBLE_EQ(rows[1].metrics.peak, -3);
  EXPECT_EQ(rows[2].mask.verdict, MaskVerdict::kFail);
  EXPECT_TRUE(HasShownStandardLines(lines));

  // With a tolerance of 2 dB the beam passes; with the line hidden or the lines' output off no
  // line is shown.
  EXPECT_EQ(AnalyseChart(store, {}, lines, options, 2)[0].mask.verdict, MaskVerdict::kPass);
  chart::StandardLineTable hidden = lines;
  hidden.lines[1].shown = 0;
  EXPECT_FALSE(HasShownStandardLines(hidden));
  EXPECT_EQ(AnalyseChart(store, {}, hidden, options, 0)[0].mask.verdict, MaskVerdict::kNotCovered);
  chart::StandardLineTable off = lines;
  off.outputOn = false;
  EXPECT_FALSE(HasShownStandardLines(off));
  EXPECT_EQ(AnalyseChart(store, {}, off, options, 0)[0].mask.verdict, MaskVerdict::kNotCovered);
}

}  // namespace
}  // namespace analysis
