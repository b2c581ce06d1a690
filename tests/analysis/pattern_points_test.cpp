#include "analysis/pattern_points.h"

#include <gtest/gtest.h>

#include <limits>

namespace analysis {
namespace {

chart::TraceStore TwoTraces() {
  chart::TraceStore store;
  store.TraceCount = 2;
  store.Traces.resize(2);
  store.Trace(1).FirstPoint = 0;
  store.Trace(1).Ndat = 3;
  store.Trace(2).FirstPoint = 3;
  store.Trace(2).Ndat = 4;
  store.PointAngle = {-10, 0, 10, 100, 110, 120, 130};
  store.PointAmplitude = {-3, 0, -3, 5, std::numeric_limits<float>::quiet_NaN(), 7, 8};
  store.TotalPoints = 7;
  return store;
}

TEST(TracePoints, TheFinitePointsOfOneTraceInFileOrder) {
  chart::TraceStore store = TwoTraces();
  const std::vector<PatternPoint> first = TracePoints(store, 1);
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0].angle, -10);
  EXPECT_EQ(first[2].level, -3);
  const std::vector<PatternPoint> second = TracePoints(store, 2);
  ASSERT_EQ(second.size(), 3u);  // the point that is no number is left out
  EXPECT_EQ(second[1].angle, 120);
  EXPECT_TRUE(TracePoints(store, 0).empty());
  EXPECT_TRUE(TracePoints(store, 3).empty());
  // Slots that run past the point arrays are not there to read.
  store.Trace(2).Ndat = 10;
  EXPECT_EQ(TracePoints(store, 2).size(), 3u);
}

TEST(LevelAt, LinearBetweenTheFirstEnclosingNeighbours) {
  const std::vector<PatternPoint> points = {{0, 0}, {10, -10}, {20, -30}, {10, 50}};
  struct Case {
    double angle;
    bool found;
    double level;
  };
  const Case cases[] = {{5, true, -5}, {10, true, -10}, {15, true, -20},
                        {0, true, 0},  {-1, false, 0},  {25, false, 0}};
  for (const Case& c : cases) {
    double level = 0;
    EXPECT_EQ(LevelAt(points, c.angle, level), c.found) << c.angle;
    if (c.found) {
      EXPECT_DOUBLE_EQ(level, c.level) << c.angle;
    }
  }
}

}  // namespace
}  // namespace analysis
