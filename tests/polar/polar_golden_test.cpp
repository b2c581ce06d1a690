// The whole sample chart written as a record file, compared byte for byte with the stored one, so that
// any change of the chart's geometry shows in review (tests/support/golden.h: ZX_UPDATE_GOLDEN=1).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/output_scope.h"
#include "polar/polar_render.h"
#include "tests/polar/chart_fixture.h"
#include "tests/polar/sample_chart.h"
#include "tests/support/golden.h"

namespace polar {
namespace {

using testing::Only;

// Written the way the record-file export writes a chart: the page, the chart on it, the end record.
std::string RenderSample() {
  const testing::ChartState chart = testing::SampleChart();
  chart::PointBuffer buffer;
  core::Device device(buffer);
  ui::RecordingSurface printer(testing::kSamplePageWidth * testing::kTwipsPerMm,
                               testing::kSamplePageHeight * testing::kTwipsPerMm);
  std::ostringstream out;
  device.BindPrinter(&printer);
  core::OutputScope scope(device, out);
  device.BeginPageOutput(&printer);
  DrawPolarChart(device, nullptr, chart);
  device.EndRecordFile();
  return out.str();
}

TEST(PolarGolden, SampleChartRecordFile) {
  test_support::ExpectMatchesGolden(RenderSample(), "tests/polar/golden/sample_chart.h31");
}

TEST(PolarGolden, SampleChartIsPlausible) {
  const std::vector<testing::Record> records = testing::ParseRecords(RenderSample());
  ASSERT_FALSE(records.empty());
  // The page first, the end record last.
  EXPECT_EQ(records.front().kind, 'P');
  EXPECT_NEAR(records.front().v[0], testing::kSamplePageWidth, 0.01);
  EXPECT_NEAR(records.front().v[1], testing::kSamplePageHeight, 0.01);
  EXPECT_EQ(records.back().kind, 'N');
  // The rim is the first arc and the upper half of its circle; everything drawn lies on the page.
  const std::vector<testing::Record> arcs = Only(records, 'A');
  ASSERT_EQ(arcs.size(), 4u);
  EXPECT_NEAR(arcs[0].v[2], 80, 0.01);
  for (const testing::Record& r : Only(records, 'L')) {
    for (size_t i = 0; i < 4; i += 2) {
      EXPECT_GE(r.v[i], 0);
      EXPECT_LE(r.v[i], testing::kSamplePageWidth);
      EXPECT_GE(r.v[i + 1], 0);
      EXPECT_LE(r.v[i + 1], testing::kSamplePageHeight);
    }
  }
}

}  // namespace
}  // namespace polar
