// The whole sample chart written as a record file, compared byte for byte with the stored one, so that
// any change of the chart's geometry shows in review. ZX_UPDATE_GOLDEN=1 rewrites the stored file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "polar/polar_render.h"
#include "tests/polar/chart_fixture.h"
#include "tests/polar/sample_chart.h"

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
  device.Printer = &printer;
  device.RecordFile = &out;
  device.OutputMode = 3;
  device.BeginOutput(&printer);
  device.SetWorldWindow(0, 0, device.PageWidth, device.PageHeight);
  DrawPolarChart(device, nullptr, chart);
  device.EndRecordFile();
  return out.str();
}

const char* GoldenPath() {
  return ZX_SOURCE_DIR "/tests/polar/golden/sample_chart.h31";
}

TEST(PolarGolden, SampleChartRecordFile) {
  const std::string actual = RenderSample();
  const char* update = std::getenv("ZX_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    std::ofstream out(GoldenPath(), std::ios::binary);
    out << actual;
    ASSERT_TRUE(out.good());
    GTEST_SKIP() << "rewrote " << GoldenPath();
  }
  std::ifstream in(GoldenPath(), std::ios::binary);
  ASSERT_TRUE(in.good()) << GoldenPath() << " is missing; run with ZX_UPDATE_GOLDEN=1 to write it";
  const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (actual != expected) {
    // Name the first line that differs, to make the review easier.
    std::istringstream a(actual), e(expected);
    std::string la, le;
    int line = 0;
    while (true) {
      ++line;
      const bool moreA = static_cast<bool>(std::getline(a, la));
      const bool moreE = static_cast<bool>(std::getline(e, le));
      if (!moreA && !moreE) break;
      if (la != le || moreA != moreE) {
        ADD_FAILURE() << "line " << line << ": expected \"" << le << "\", drawn \"" << la << "\"";
        break;
      }
    }
  }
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
