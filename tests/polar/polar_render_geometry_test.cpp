#include "polar/polar_render_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace polar {
namespace {

PolarFrame Frame(float top = 0, int16_t direction = 1) {
  PolarFrame f;
  f.cx = 100;
  f.cy = 50;
  f.radius = 80;
  f.outer = 0;
  f.centre = -40;
  f.top = top;
  f.direction = direction;
  return f;
}

TEST(MapPolarPoint, AnglesRunAroundTheTopAndAmplitudesOutwards) {
  struct Case {
    float top;
    int16_t direction;
    float angle, amplitude;
    float x, y;
  };
  const Case cases[] = {
      {0, 1, 0, 0, 100, 130},      // the top angle points straight up, the rim value on the rim
      {0, 1, 90, 0, 180, 50},      // clockwise: larger angles to the right
      {0, -1, 90, 0, 20, 50},      // counter-clockwise: to the left
      {0, 1, -90, -20, 60, 50},    // half the range at half the radius
      {90, 1, 90, -10, 100, 110},  // another top angle
      {0, 1, 180, 0, 100, -30},    // more than 90 degrees from the top: below the baseline
      {0, 1, 30, -50, 100, 50},    // beyond the centre value: at the centre
      {0, 1, 45, -40, 100, 50},    // the centre value
  };
  for (const Case& c : cases) {
    const PolarPoint p = MapPolarPoint(Frame(c.top, c.direction), c.angle, c.amplitude);
    EXPECT_NEAR(p.x, c.x, 1e-3) << c.angle << " " << c.amplitude;
    EXPECT_NEAR(p.y, c.y, 1e-3) << c.angle << " " << c.amplitude;
  }
}

TEST(MapPolarPoint, EqualRimAndCentreValuesPutEverythingAtTheCentre) {
  PolarFrame f = Frame();
  f.outer = f.centre = -10;
  for (float v : {-20.0f, -10.0f, 0.0f, 1e30f}) {
    const PolarPoint p = MapPolarPoint(f, 37, v);
    EXPECT_EQ(p.r, 0);
    EXPECT_FLOAT_EQ(p.x, 100);
    EXPECT_FLOAT_EQ(p.y, 50);
  }
}

TEST(MapPolarPoint, MirrorsWithTheDirection) {
  for (float angle = -180; angle <= 180; angle += 15) {
    const PolarPoint cw = MapPolarPoint(Frame(10, 1), angle, -13);
    const PolarPoint ccw = MapPolarPoint(Frame(10, -1), angle, -13);
    EXPECT_NEAR(cw.x - 100, 100 - ccw.x, 1e-3);
    EXPECT_NEAR(cw.y, ccw.y, 1e-3);
  }
}

TEST(OutsideHalfDisc, RimAndBaselineWithTheirTolerances) {
  EXPECT_FALSE(OutsideHalfDisc(100, 50, 80, 100, 130));
  EXPECT_TRUE(OutsideHalfDisc(100, 50, 80, 100, 130.01f));
  EXPECT_FALSE(OutsideHalfDiscTolerant(100, 50, 80, 100, 130.00005f));
  EXPECT_TRUE(OutsideHalfDiscTolerant(100, 50, 80, 100, 130.001f));
  EXPECT_FALSE(OutsideHalfDisc(100, 50, 80, 150, 49.99995f));
  EXPECT_TRUE(OutsideHalfDisc(100, 50, 80, 150, 49.999f));
  EXPECT_TRUE(OutsideHalfDisc(100, 50, 80, std::numeric_limits<float>::quiet_NaN(), 60));
}

// The rim test as a distance compare, point for point: the inside test must agree with it exactly,
// on the rim's every float neighbour as far away.
TEST(OutsideHalfDisc, AgreesWithTheDistanceToTheCentreEverywhere) {
  const auto byDistance = [](float cx, float cy, float radius, float x, float y, float tolerance) {
    const double r = std::hypot(static_cast<double>(x) - cx, static_cast<double>(y) - cy);
    return r > static_cast<double>(radius) + tolerance || y < cy - 0.0001f;
  };
  std::mt19937 random(7);
  std::uniform_real_distribution<float> angle(0, 3.1415927f);
  std::uniform_real_distribution<float> scale(0.5f, 1.5f);
  const float radii[] = {80, 0.37f, 123.456f, 0, -2};
  for (float radius : radii) {
    for (int i = 0; i < 20000; ++i) {
      const float t = angle(random);
      // On the rim (and on the tolerant rim), its float neighbours, and anywhere around.
      const float reach = i % 3 == 0 ? radius : i % 3 == 1 ? radius + 0.0001f : radius * scale(random);
      float x = 100 + reach * std::cos(t);
      float y = 50 + reach * std::sin(t);
      for (int step = 0; step < 3; ++step) {
        EXPECT_EQ(OutsideHalfDisc(100, 50, radius, x, y), byDistance(100, 50, radius, x, y, 0))
            << radius << " " << x << " " << y;
        EXPECT_EQ(OutsideHalfDiscTolerant(100, 50, radius, x, y), byDistance(100, 50, radius, x, y, 0.0001f))
            << radius << " " << x << " " << y;
        x = std::nextafter(x, step == 0 ? 1e9f : -1e9f);
        y = std::nextafter(y, step == 0 ? 1e9f : -1e9f);
      }
    }
  }
}

TEST(CircleCrossing, TakesTheCrossingBetweenTheEnds) {
  struct Case {
    float xp, yp, x, y;
    float sx, sy;
  };
  const Case cases[] = {
      {100, 100, 100, 200, 100, 130},           // vertical, going up
      {100, 60, 100, -100, 100, -30},           // vertical, going down
      {150, 60, 250, 60, 179.373f, 60},         // horizontal: x = 100 + sqrt(80^2 - 10^2)
      {40, 60, -50, 60, 20.627f, 60},           //
      {100, 50, 200, 150, 156.569f, 106.569f},  // diagonal through the centre
  };
  for (const Case& c : cases) {
    const core::Point2 s = CircleCrossing(100, 50, 80, c.xp, c.yp, c.x, c.y);
    EXPECT_NEAR(s.x, c.sx, 2e-3) << c.xp << "," << c.yp << " -> " << c.x << "," << c.y;
    EXPECT_NEAR(s.y, c.sy, 2e-3) << c.xp << "," << c.yp << " -> " << c.x << "," << c.y;
  }
}

TEST(ClipToHalfDisc, CutsAtTheRimAndAtTheBaseline) {
  struct Case {
    const char* what;
    float xp, yp, x, y;    // previous, current
    float fx, fy, tx, ty;  // visible piece
  };
  const Case cases[] = {
      {"leaving through the rim", 100, 100, 100, 200, 100, 100, 100, 130},
      {"entering through the rim", 100, 200, 100, 100, 100, 130, 100, 100},
      {"leaving below the baseline", 120, 70, 120, 30, 120, 70, 120, 50},
      {"entering from below", 60, 20, 80, 80, 70, 50, 80, 80},
      {"from the baseline out through the rim", 150, 50, 250, 150, 150, 50, 175.744f, 75.744f},
      {"from beyond the rim to the baseline", 250, 150, 150, 50, 175.744f, 75.744f, 150, 50},
      {"along the baseline out of the disc", 150, 50, 200, 50, 150, 50, 180, 50},
  };
  for (const Case& c : cases) {
    const VisiblePiece v = ClipToHalfDisc(100, 50, 80, c.x, c.y, c.xp, c.yp);
    EXPECT_NEAR(v.from.x, c.fx, 2e-3) << c.what;
    EXPECT_NEAR(v.from.y, c.fy, 2e-3) << c.what;
    EXPECT_NEAR(v.to.x, c.tx, 2e-3) << c.what;
    EXPECT_NEAR(v.to.y, c.ty, 2e-3) << c.what;
  }
}

}  // namespace
}  // namespace polar
