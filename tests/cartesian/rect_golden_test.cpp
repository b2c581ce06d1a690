// The record file of a whole sample chart, compared byte for byte with the stored one, so that any
// change of the drawing shows in review (tests/support/golden.h: ZX_UPDATE_GOLDEN=1).
#include <gtest/gtest.h>

#include <string>

#include "rect_chart_fixture.h"
#include "sample_chart.h"
#include "tests/support/golden.h"

namespace cartesian {
namespace {

TEST(RectChartGolden, SampleChartRecordFile) {
  fixture::RectChartFixture f;
  fixture::BuildSampleChart(f);
  const std::string got = f.RecordFile();
  EXPECT_FALSE(f.device.TakeRecordTextUnencodable());

  test_support::ExpectMatchesGolden(got, "tests/cartesian/golden/sample_chart.h31");
}

}  // namespace
}  // namespace cartesian
