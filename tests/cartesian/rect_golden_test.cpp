// The record file of a whole sample chart, compared byte for byte with the stored one. After a
// deliberate change of the drawing, run with ZX_UPDATE_GOLDEN=1 to rewrite it, and read the diff.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "rect_chart_fixture.h"
#include "sample_chart.h"

namespace cartesian {
namespace {

const std::string kGoldenPath = std::string(ZX_SOURCE_DIR) + "/tests/cartesian/golden/sample_chart.h31";

std::string FirstDifference(const std::string& got, const std::string& want) {
  std::istringstream a(got), b(want);
  std::string la, lb;
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(a, la));
    const bool moreB = static_cast<bool>(std::getline(b, lb));
    if (!moreA && !moreB) return "no line differs (line ends?)";
    if (la != lb || moreA != moreB) {
      return "line " + std::to_string(line) + ": got '" + (moreA ? la : "<end>") + "', want '" +
             (moreB ? lb : "<end>") + "'";
    }
  }
}

TEST(RectChartGolden, SampleChartRecordFile) {
  fixture::RectChartFixture f;
  fixture::BuildSampleChart(f);
  const std::string got = f.RecordFile();
  EXPECT_FALSE(f.device.RecordTextUnencodable);

  const char* update = std::getenv("ZX_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    std::ofstream out(kGoldenPath, std::ios::binary | std::ios::trunc);
    out << got;
    ASSERT_TRUE(out.good()) << "cannot write " << kGoldenPath;
  }
  std::ifstream in(kGoldenPath, std::ios::binary);
  ASSERT_TRUE(in.good()) << "missing " << kGoldenPath << " (run with ZX_UPDATE_GOLDEN=1)";
  const std::string want((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(got == want) << FirstDifference(got, want);
}

}  // namespace
}  // namespace cartesian
