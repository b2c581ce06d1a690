#include "analysis/mask_compliance.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace analysis {
namespace {

using chart::StandardLine;
using chart::StandardLineTable;

StandardLine Line(int16_t function, float start, float end, float a, float b, int16_t shown = 1) {
  StandardLine line;
  line.function = function;
  line.start = start;
  line.end = end;
  line.a = a;
  line.b = b;
  line.shown = shown;
  return line;
}

StandardLineTable Table(std::initializer_list<StandardLine> lines) {
  StandardLineTable table;
  for (const StandardLine& line : lines) table.lines[static_cast<size_t>(++table.count)] = line;
  return table;
}

// -20..20 in steps of 5: a beam of +1 dB at 0 over a floor falling 2 dB a step.
const std::vector<PatternPoint> kBeam = {{-20, -7}, {-15, -5}, {-10, -3}, {-5, -1}, {0, 1},
                                         {5, -1},   {10, -3},  {15, -5},  {20, -7}};

TEST(MaskCompliance, WorstMarginAndTolerance) {
  struct Case {
    std::string name;
    StandardLineTable table;
    double tolerance;
    MaskVerdict verdict;
    double margin, angle;
    int line;
  };
  const Case cases[] = {
      {"under a 2 dB ceiling", Table({Line(1, -20, 20, 0, 2)}), 0, MaskVerdict::kPass, 1, 0, 1},
      {"touching it passes", Table({Line(1, -20, 20, 0, 1)}), 0, MaskVerdict::kPass, 0, 0, 1},
      {"1 dB over fails", Table({Line(1, -20, 20, 0, 0)}), 0, MaskVerdict::kFail, -1, 0, 1},
      {"1 dB over within 1 dB", Table({Line(1, -20, 20, 0, 0)}), 1, MaskVerdict::kPass, -1, 0, 1},
      {"1 dB over beyond 0.99 dB", Table({Line(1, -20, 20, 0, 0)}), 0.99, MaskVerdict::kFail, -1, 0, 1},
      // The second line is the worse one; the first line's range holds only the floor.
      {"worst of two lines", Table({Line(1, 10, 20, 0, -2), Line(1, -5, 5, 0, -0.5f)}), 0, MaskVerdict::kFail,
       -1.5, 0, 2},
      {"start and end either way", Table({Line(1, 20, -20, 0, 0)}), 0, MaskVerdict::kFail, -1, 0, 1},
      // A hidden line is no limit.
      {"hidden line", Table({Line(1, -20, 20, 0, -10, 0), Line(1, -20, 20, 0, 3)}), 0, MaskVerdict::kPass, 2,
       0, 2},
      // Rising 0.5 dB a degree from -0.75 at 2.5: the worst is at the range's start, between samples,
      // where the trace is 0 dB.
      {"sloped line, worst at an interpolated end", Table({Line(1, 2.5f, 20, 0.5f, -2)}), 0,
       MaskVerdict::kFail, -0.75, 2.5, 1},
      // 20 log10|x| - 10 is -10 at 1 degree, where the trace is 0.6 dB.
      {"logarithmic line", Table({Line(3, 1, 20, 20, -10)}), 0, MaskVerdict::kFail, -10.6, 1, 1},
      // 1.5 - 0.02 x^2 is 0.5 dB over the beam's top, 2 dB over its samples at +-5 and 2.5 dB at +-10.
      {"quadratic line", Table({Line(2, -10, 10, -0.02f, 1.5f)}), 0, MaskVerdict::kPass, 0.5, 0, 1},
      {"range beside the trace", Table({Line(1, 30, 40, 0, -100)}), 0, MaskVerdict::kNotCovered, 0, 0, 0},
      {"no lines", Table({}), 0, MaskVerdict::kNotCovered, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const MaskCompliance r = CheckMask(kBeam, c.table, c.tolerance);
    EXPECT_EQ(r.verdict, c.verdict) << c.name;
    if (c.verdict == MaskVerdict::kNotCovered) {
      EXPECT_FALSE(r.worst) << c.name;
      continue;
    }
    ASSERT_TRUE(r.worst) << c.name;
    EXPECT_NEAR(r.worst->margin, c.margin, 1e-5) << c.name;
    EXPECT_NEAR(r.worst->angle, c.angle, 1e-9) << c.name;
    EXPECT_EQ(r.worst->line, c.line) << c.name;
  }
}

TEST(MaskCompliance, EachShownLineGetsItsOwnWorst) {
  const StandardLineTable table = Table(
      {Line(1, -20, -10, 0, -2), Line(1, -5, 5, 0, 0, 0), Line(1, 10, 20, 0, -4), Line(1, 50, 60, 0, 0)});
  const MaskCompliance r = CheckMask(kBeam, table);
  ASSERT_EQ(r.lines.size(), 3u);  // the hidden line 2 is left out
  EXPECT_EQ(r.lines[0].line, 1);
  ASSERT_TRUE(r.lines[0].worst);
  EXPECT_NEAR(r.lines[0].worst->margin, 1, 1e-9);  // -3 at -10 under a -2 limit
  EXPECT_NEAR(r.lines[0].worst->angle, -10, 1e-9);
  EXPECT_EQ(r.lines[1].line, 3);
  ASSERT_TRUE(r.lines[1].worst);
  EXPECT_NEAR(r.lines[1].worst->margin, -1, 1e-9);  // -3 at 10 over a -4 limit
  EXPECT_NEAR(r.lines[1].worst->angle, 10, 1e-9);
  EXPECT_EQ(r.lines[2].line, 4);
  EXPECT_FALSE(r.lines[2].worst);  // 50..60 is beyond the trace
  ASSERT_TRUE(r.worst);
  EXPECT_EQ(r.worst->line, 3);
  EXPECT_EQ(r.verdict, MaskVerdict::kFail);
}

TEST(MaskCompliance, PointsThatAreNoNumberAreSkipped) {
  std::vector<PatternPoint> points = kBeam;
  points.insert(points.begin() + 4, {0.5, std::numeric_limits<double>::quiet_NaN()});
  points.push_back({std::numeric_limits<double>::infinity(), 50});
  const MaskCompliance r = CheckMask(points, Table({Line(1, -20, 20, 0, 2)}));
  EXPECT_EQ(r.verdict, MaskVerdict::kPass);
  ASSERT_TRUE(r.worst);
  EXPECT_NEAR(r.worst->margin, 1, 1e-9);
}

}  // namespace
}  // namespace analysis
