// Arcs: solid ones as the target's arcs, patterned ones as sampled polylines.
#include <cmath>

#include "tests/core/device_fixture.h"

namespace devicetest {
namespace {

using Kind = ui::RecordedOp::Kind;

constexpr double kRad = 3.1415927f / 180.0;

struct SampleCase {
  float r, a1, a2;
  int points;
  float endAngle;  // where the last sample lies, degrees
};

// The sampled points are left in the point buffer: point N is the arc's end, point N + 1 is not
// touched.
TEST_F(DeviceTest, PatternedArcIsSampledEveryHalfMillimetre) {
  const SampleCase cases[] = {
      {10, 0, 90, 32, 90},        // nint(15.708 / 0.5) + 1
      {1, 0, 10, 6, 10},          // never fewer than 6
      {5000, 0, 180, 3601, 180},  // never more than 3601
      {10, 350, 10, 8, 370},      // across 0°: a 20° span
      {-10, 0, 90, 6, 90},
  };
  IdentityWindow();
  for (const SampleCase& c : cases) {
    buffer.BufferAngle.fill(-7);
    device.DrawArc(&window, 500, 500, c.r, c.a1, c.a2, ui::kBlack, 3, 0.3f, 1);
    const auto n = static_cast<size_t>(c.points);
    SCOPED_TRACE(c.points);
    EXPECT_NEAR(buffer.BufferAngle[n], 500 + c.r * std::cos(c.endAngle * kRad), 1e-2);
    EXPECT_NEAR(buffer.BufferAmplitude[n], 500 + c.r * std::sin(c.endAngle * kRad), 1e-2);
    const double step = (c.endAngle - c.a1) / (c.points - 1);
    EXPECT_NEAR(buffer.BufferAngle[2], 500 + c.r * std::cos((c.a1 + step) * kRad), 1e-2);
    if (n + 1 < buffer.BufferAngle.size()) {
      EXPECT_EQ(buffer.BufferAngle[n + 1], -7);
    }
  }
}

TEST_F(DeviceTest, DottedArcOnTheScreen) {
  IdentityWindow();
  device.DrawArc(&window, 500, 500, 10, 0, 90, 0x0000FF, 2, 0.3f, 1);
  // 15.7 mm of path: a dot every 1.35 mm.
  const std::vector<ui::RecordedOp> dots = window.OpsOf(Kind::Point);
  EXPECT_EQ(dots.size(), 12u);
  EXPECT_EQ(dots.at(0).color, 0x0000FFu);
  EXPECT_NEAR(dots[0].x1, 510, 1e-3);
}

TEST_F(DeviceTest, SolidArcOnTheTarget) {
  IdentityWindow();
  device.DrawArc(&window, 100, 200, 30, 0, 180, 0x00FF00, 1, 0.3f, 1);
  ASSERT_EQ(window.Ops().size(), 1u);
  const ui::RecordedOp& arc = window.Ops()[0];
  EXPECT_EQ(arc.kind, Kind::Arc);
  EXPECT_DOUBLE_EQ(arc.x1, 100);
  EXPECT_DOUBLE_EQ(arc.y1, 800);
  EXPECT_DOUBLE_EQ(arc.radius, 30);
  EXPECT_DOUBLE_EQ(arc.start, 0);
  EXPECT_NEAR(arc.end, 3.14159274, 1e-7);
  EXPECT_EQ(arc.color, 0x00FF00u);
}

struct ArcBoxCase {
  float a1, a2;
  float xmin, xmax, ymin, ymax;
};

TEST_F(DeviceTest, MeasuringASolidArcTakesItsExtremes) {
  const ArcBoxCase cases[] = {
      {0, 180, 40, 60, 50, 60},  // the upper half: the top is reached at 90°
      {0, 90, 50, 60, 50, 60},
      {90, 270, 40, 50, 40, 60},
      {-45, 45, 57.071f, 60, 42.929f, 57.071f},  // through 0° from below
      {300, 60, 55, 60, 41.340f, 58.660f},       // across 0°
  };
  device.ResumeMeasuring();
  for (const ArcBoxCase& c : cases) {
    device.ResetExtent();
    device.DrawArc(&window, 50, 50, 10, c.a1, c.a2, ui::kBlack, 1, 0.3f, 1);
    SCOPED_TRACE(testing::Message() << c.a1 << ".." << c.a2);
    EXPECT_NEAR(device.Extent().xmin, c.xmin, 1e-3);
    EXPECT_NEAR(device.Extent().xmax, c.xmax, 1e-3);
    EXPECT_NEAR(device.Extent().ymin, c.ymin, 1e-3);
    EXPECT_NEAR(device.Extent().ymax, c.ymax, 1e-3);
  }
  EXPECT_TRUE(window.Ops().empty());
}

}  // namespace
}  // namespace devicetest
