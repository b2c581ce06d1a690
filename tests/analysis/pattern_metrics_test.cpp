#include "analysis/pattern_metrics.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>

namespace analysis {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Points at first, first + step, ... holding the levels in order.
std::vector<PatternPoint> Even(double first, double step, std::vector<double> levels) {
  std::vector<PatternPoint> points;
  for (size_t i = 0; i < levels.size(); ++i)
    points.push_back({first + step * static_cast<double>(i), levels[i]});
  return points;
}

// Angles -180, -170, ..., 180 (37 points) with `level(angle)`.
template <typename F>
std::vector<PatternPoint> Circle(F level) {
  std::vector<PatternPoint> points;
  for (int a = -180; a <= 180; a += 10) points.push_back({static_cast<double>(a), level(a)});
  return points;
}

TEST(PatternMetrics, PeakOnlyForShortOrFlatTraces) {
  struct Case {
    std::string name;
    std::vector<PatternPoint> points;
    bool hasPeak;
    double peak, peakAngle;
  };
  const Case cases[] = {
      {"empty", {}, false, 0, 0},
      {"one point", {{10, -3}}, true, -3, 10},
      {"two points", {{0, 1}, {10, 2}}, true, 2, 10},
      {"all equal", Even(0, 10, {4, 4, 4, 4, 4}), true, 4, 20},
      {"four, two not finite", {{0, kNaN}, {10, 1}, {kInf, 2}, {30, 0}}, true, 1, 10},
      {"nothing finite", {{0, kNaN}, {kNaN, 1}}, false, 0, 0},
  };
  for (const Case& c : cases) {
    const PatternMetrics m = MeasurePattern(c.points);
    EXPECT_EQ(m.hasPeak, c.hasPeak) << c.name;
    if (c.hasPeak) {
      EXPECT_DOUBLE_EQ(m.peak, c.peak) << c.name;
      EXPECT_DOUBLE_EQ(m.peakAngle, c.peakAngle) << c.name;
    }
    EXPECT_TRUE(m.beamwidths.empty()) << c.name;
    EXPECT_FALSE(m.frontToBack) << c.name;
    EXPECT_FALSE(m.firstNullWidth) << c.name;
    EXPECT_FALSE(m.sideLobe) << c.name;
  }
}

TEST(PatternMetrics, PeakDirectionIsTheCentreOfTheFirstLongestRun) {
  struct Case {
    std::string name;
    std::vector<PatternPoint> points;
    double peakAngle;
  };
  const Case cases[] = {
      {"single sample", Even(0, 10, {0, 5, 0}), 10},
      {"run of three", Even(0, 10, {0, 5, 5, 5, 0}), 20},
      {"run of two: between samples", Even(0, 10, {0, 5, 5, 0, 0}), 15},
      {"the longer run wins", Even(0, 10, {5, 5, 0, 5, 5, 5, 0}), 40},
      {"equal runs: the first", Even(0, 10, {0, 5, 5, 0, 5, 5, 0}), 15},
      {"falling angles", Even(40, -10, {0, 5, 5, 5, 0}), 20},
      {"uneven spacing", {{0, 0}, {10, 5}, {11, 5}, {30, 5}, {40, 0}}, 20},
      {"not finite between", {{0, 0}, {10, 5}, {15, kNaN}, {20, 5}, {30, 0}}, 15},
      // Across the seam of a trace that covers the circle: 170, -180 (180 counts once), -170.
      {"run across the seam", Circle([](int a) { return a >= 170 || a <= -170 ? 0.0 : -20.0; }), -180},
      {"run across the seam, off centre", Circle([](int a) { return a >= 160 || a <= -170 ? 0.0 : -20.0; }),
       175},
      // -180 and 180 are one sample, a run of one; the run over 0 and 10 is longer.
      {"180 counts once", Circle([](int a) { return std::abs(a) == 180 || a == 0 || a == 10 ? 0.0 : -20.0; }),
       5},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(MeasurePattern(c.points).peakAngle, c.peakAngle, 1e-9) << c.name;
  }
}

TEST(PatternMetrics, BeamwidthsCrossLinearlyInDecibels) {
  // -3 dB lies 1/8 of the way from -2 (at +-10) to -10 (at +-20); -10 dB is first fallen below at
  // +-30, so its crossing is the sample at +-20 itself; -6 dB is half way from 10 to 20.
  const std::vector<PatternPoint> points = Even(-30, 10, {-20, -10, -2, 0, -2, -10, -20});
  MetricOptions options;
  options.beamwidthLevels = {3, 10, 6, 25};
  const PatternMetrics m = MeasurePattern(points, options);
  ASSERT_EQ(m.beamwidths.size(), 4u);
  struct Expected {
    double below;
    bool defined;
    double width, left, right;
  };
  const Expected expected[] = {
      {3, true, 22.5, -11.25, 11.25}, {10, true, 40, -20, 20}, {6, true, 30, -15, 15}, {25, false, 0, 0, 0}};
  for (size_t i = 0; i < 4; ++i) {
    const Beamwidth& bw = m.beamwidths[i];
    const Expected& e = expected[i];
    EXPECT_EQ(bw.below, e.below);
    ASSERT_EQ(bw.width.has_value(), e.defined) << e.below;
    if (!e.defined) continue;
    EXPECT_NEAR(*bw.width, e.width, 1e-9) << e.below;
    EXPECT_NEAR(bw.leftAngle, e.left, 1e-9) << e.below;
    EXPECT_NEAR(bw.rightAngle, e.right, 1e-9) << e.below;
  }
}

TEST(PatternMetrics, UndefinedWhereTheDataEnd) {
  struct Case {
    std::string name;
    std::vector<PatternPoint> points;
    bool beamwidth, frontToBack, firstNulls, sideLobe;
  };
  const Case cases[] = {
      {"peak at the first sample", Even(0, 10, {0, -10, -20, -30}), false, false, false, false},
      {"one side never falls 3 dB", Even(-20, 10, {-10, -5, 0, -1, -2}), false, false, false, false},
      // Both -3 dB crossings exist, but the left side still falls when its data end.
      {"one side ends falling", Even(-30, 10, {-30, -20, -10, 0, -10, -20, -5}), true, false, false, false},
      // Nulls on both sides, but 180 degrees from the peak is not in the data.
      {"back not covered", Even(-50, 10, {-3, -20, -30, -10, 0, -10, -30, -20, -3, -4, -5}), true, false,
       true, true},
  };
  for (const Case& c : cases) {
    const PatternMetrics m = MeasurePattern(c.points);
    ASSERT_FALSE(m.beamwidths.empty()) << c.name;
    EXPECT_EQ(m.beamwidths[0].width.has_value(), c.beamwidth) << c.name;
    EXPECT_EQ(m.frontToBack.has_value(), c.frontToBack) << c.name;
    EXPECT_EQ(m.firstNullWidth.has_value(), c.firstNulls) << c.name;
    EXPECT_EQ(m.sideLobe.has_value(), c.sideLobe) << c.name;
  }
}

TEST(PatternMetrics, FrontToBackIsInterpolatedAtTheOppositeDirection) {
  // 0..350 in steps of 10 does not cover the circle, yet holds 180 degrees from a peak at 0 ...
  std::vector<double> levels(36, -30);
  levels[0] = 0;
  levels[1] = -5;
  levels[35] = -5;
  levels[18] = -12;  // 180
  levels[19] = -16;  // 190
  PatternMetrics m = MeasurePattern(Even(0, 10, levels));
  EXPECT_FALSE(m.coversCircle);
  ASSERT_TRUE(m.frontToBack);
  EXPECT_NEAR(*m.frontToBack, 12, 1e-9);
  // ... and a peak run over 0 and 10 looks back at 185, half way between 180 and 190.
  levels[1] = 0;
  m = MeasurePattern(Even(0, 10, levels));
  EXPECT_NEAR(m.peakAngle, 5, 1e-9);
  ASSERT_TRUE(m.frontToBack);
  EXPECT_NEAR(*m.frontToBack, 14, 1e-9);
  // A back direction a turn away from the data is found a turn round: peak at 100 in -180..170
  // looks back at 280, that is -80.
  std::vector<double> shifted(36, -30);
  shifted[28] = 0;   // 100
  shifted[10] = -7;  // -80
  m = MeasurePattern(Even(-180, 10, shifted));
  EXPECT_NEAR(m.peakAngle, 100, 1e-9);
  ASSERT_TRUE(m.frontToBack);
  EXPECT_NEAR(*m.frontToBack, 7, 1e-9);
}

TEST(PatternMetrics, WalksWrapRoundTheSeam) {
  // A beam pointing at 180: its -3 dB crossings lie either side of the seam. 180 repeats -180 and
  // counts once.
  const std::vector<PatternPoint> points = Circle([](int a) {
    const int off = a >= 0 ? 180 - a : 180 + a;  // degrees away from 180
    return off == 0    ? 0.0
           : off == 10 ? -2.0
           : off == 20 ? -10.0
           : off == 30 ? -25.0
           : off == 40 ? -24.5
                       : -20.0;
  });
  const PatternMetrics m = MeasurePattern(points);
  EXPECT_TRUE(m.coversCircle);
  EXPECT_NEAR(m.peakAngle, -180, 1e-9);
  ASSERT_TRUE(m.beamwidths[0].width);
  EXPECT_NEAR(*m.beamwidths[0].width, 22.5, 1e-9);
  EXPECT_NEAR(m.beamwidths[0].leftAngle, 168.75, 1e-9);  // reported inside -180..180
  EXPECT_NEAR(m.beamwidths[0].rightAngle, -168.75, 1e-9);
  // Nulls at 30 degrees either side: -24.5 at 40 is only 0.5 dB above -25, -20 at 50 is 5 dB.
  ASSERT_TRUE(m.firstNullWidth);
  EXPECT_NEAR(*m.firstNullWidth, 60, 1e-9);
  EXPECT_NEAR(m.leftNullAngle, 150, 1e-9);
  EXPECT_NEAR(m.rightNullAngle, -150, 1e-9);
  ASSERT_TRUE(m.frontToBack);
  EXPECT_NEAR(*m.frontToBack, 20, 1e-9);
  // Outside 150..-150 across the seam the pattern is -20 dB but for the wobbles at +-140; the
  // first such sample in file order is at -130.
  ASSERT_TRUE(m.sideLobe);
  EXPECT_NEAR(m.sideLobe->relative, -20, 1e-9);
  EXPECT_NEAR(m.sideLobe->angle, -130, 1e-9);
}

TEST(PatternMetrics, CoveringTheCircleNeedsAtLeast359AndAHalfDegrees) {
  struct Case {
    std::string name;
    double first, step;
    int count;
    bool covers;
  };
  const Case cases[] = {
      {"-180..180", -180, 1, 361, true}, {"0..359", 0, 1, 360, false}, {"0..359.5", 0, 0.5, 720, true},
      {"-90..270", -90, 10, 37, true},   {"0..350", 0, 10, 36, false},
  };
  for (const Case& c : cases) {
    std::vector<double> levels(static_cast<size_t>(c.count), -20);
    levels[static_cast<size_t>(c.count / 2)] = 0;
    EXPECT_EQ(MeasurePattern(Even(c.first, c.step, levels)).coversCircle, c.covers) << c.name;
  }
}

TEST(PatternMetrics, FirstNullsIgnoreRippleUnderOneDecibel) {
  // The beam points at -10. Right of it the pattern dips to -30 at 20, wobbles by hundredths and
  // by 0.9 dB, and reaches -31 at 50 before rising 4 dB; left of it the dip to -30 at -30 rises by
  // 1.5 dB at once.
  const std::vector<PatternPoint> points =
      Even(-70, 10, {-10, -15, -20, -28.5, -30, -10, 0, -10, -29.99, -30, -29.1, -30.5, -31, -27, -25});
  const PatternMetrics m = MeasurePattern(points);
  ASSERT_TRUE(m.firstNullWidth);
  EXPECT_NEAR(m.leftNullAngle, -30, 1e-9);
  EXPECT_NEAR(m.rightNullAngle, 50, 1e-9);
  EXPECT_NEAR(*m.firstNullWidth, 80, 1e-9);
  // The highest sample outside -30..50 is -10 at -70.
  ASSERT_TRUE(m.sideLobe);
  EXPECT_NEAR(m.sideLobe->relative, -10, 1e-9);
  EXPECT_NEAR(m.sideLobe->angle, -70, 1e-9);
}

TEST(PatternMetrics, AnEqualSecondLobeGivesASideLobeOfZero) {
  // Two lobes of 0 dB, 180 degrees apart, as a dipole has: the second counts as a side lobe. Each
  // holds its peak over three samples, so the samples of the first run are the main lobe too.
  const std::vector<PatternPoint> points = Circle([](int a) {
    const int off = std::abs(std::abs(a) - 90);  // degrees from the nearest lobe
    return off <= 10 ? 0.0 : off == 20 ? -1.0 : off == 30 ? -4.0 : -30.0;
  });
  const PatternMetrics m = MeasurePattern(points);
  EXPECT_NEAR(m.peakAngle, -90, 1e-9);
  ASSERT_TRUE(m.frontToBack);
  EXPECT_NEAR(*m.frontToBack, 0, 1e-9);
  ASSERT_TRUE(m.sideLobe);
  EXPECT_NEAR(m.sideLobe->relative, 0, 1e-9);
  EXPECT_NEAR(m.sideLobe->angle, 80, 1e-9);
  ASSERT_TRUE(m.firstNullWidth);
  EXPECT_NEAR(m.leftNullAngle, -130, 1e-9);
  EXPECT_NEAR(m.rightNullAngle, -50, 1e-9);
}

}  // namespace
}  // namespace analysis
