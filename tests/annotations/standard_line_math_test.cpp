#include "annotations/standard_line_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace annotations {
namespace {

chart::StandardLine Line(int16_t function, float start, float end, float a, float b) {
  chart::StandardLine line;
  line.function = function;
  line.start = start;
  line.end = end;
  line.a = a;
  line.b = b;
  return line;
}

TEST(StandardLineValue, FunctionsOfTheAngle) {
  struct Case {
    int16_t function;
    float a, b, angle, expected;
  };
  const Case cases[] = {
      {1, 0.5f, -10, 20, 0},      // a x + b
      {1, -1, 3, -4, 7},          //
      {2, 0.01f, -30, 10, -29},   // a x^2 + b
      {2, 0.01f, -30, -10, -29},  // even in the angle
      {3, 20, 0, 10, 20},         // a log10|x| + b
      {3, 20, 0, -100, 40},       // |x|
      {3, 1, 5, 0, -3},           // log10(1e-8) = -8 at the angle 0
      {3, 1, 0, 1e-12f, -8},      // raised to 1e-8 when smaller
      {7, 20, 0, 10, 20},         // any other function is the logarithm
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(StandardLineValue(Line(c.function, 0, 0, c.a, c.b), c.angle), c.expected, 1e-4)
        << "function " << c.function << " at " << c.angle;
  }
}

TEST(StandardLineSegments, ThousandPerTurnRoundedHalfToEven) {
  struct Case {
    float start, end;
    int expected;
  };
  const Case cases[] = {
      {0, 360, 1000}, {-90, 90, 500}, {90, -90, 500}, {0, 0.17f, 0},  // under 0.18 degrees: none
      {0, 0.19f, 1},  {0, 0.54f, 2},  {0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StandardLineSegments(Line(1, c.start, c.end, 0, 0)), c.expected) << c.start << ".." << c.end;
  }
}

TEST(StandardLineSegments, WideRangesAreBoundedByTheBuffer) {
  // 1296 degrees fill the buffer exactly; anything wider is sampled more coarsely.
  EXPECT_EQ(StandardLineSegments(Line(1, 0, 1296, 0, 0)), 3600);
  EXPECT_EQ(StandardLineSegments(Line(1, 0, 1e6f, 0, 0)), kMaxStandardLineSegments);
  EXPECT_EQ(StandardLineSegments(Line(1, 0, std::numeric_limits<float>::infinity(), 0, 0)), 0);
  EXPECT_EQ(StandardLineSegments(Line(1, std::numeric_limits<float>::quiet_NaN(), 10, 0, 0)), 0);

  chart::PointBuffer buffer;
  buffer.BufferAngle.fill(-1);
  const chart::StandardLine wide = Line(1, -5000, 5000, 0.001f, -20);
  const int points = SampleStandardLine(wide, buffer);
  ASSERT_EQ(points, chart::kPointBufferCapacity);
  EXPECT_EQ(buffer.BufferCount, chart::kPointBufferCapacity);
  EXPECT_FLOAT_EQ(buffer.BufferAngle[1], -5000);
  EXPECT_NEAR(buffer.BufferAngle[static_cast<size_t>(points)], 5000, 0.01);
  EXPECT_EQ(buffer.BufferAngle[0], -1) << "slot 0 is not part of the buffer";
}

TEST(SampleStandardLine, SamplesFromStartTowardsEnd) {
  chart::PointBuffer buffer;
  const chart::StandardLine line = Line(2, 30, -30, -0.01f, -3);  // start above end
  const int points = SampleStandardLine(line, buffer);
  ASSERT_EQ(points, 168);  // nearest(1000 * 60 / 360) = 167 segments
  EXPECT_FLOAT_EQ(buffer.BufferAngle[1], 30);
  EXPECT_NEAR(buffer.BufferAngle[168], -30, 1e-4);
  EXPECT_LT(buffer.BufferAngle[2], buffer.BufferAngle[1]);
  for (int i = 1; i <= points; ++i) {
    const float angle = buffer.BufferAngle[static_cast<size_t>(i)];
    EXPECT_FLOAT_EQ(buffer.BufferAmplitude[static_cast<size_t>(i)], -0.01f * angle * angle - 3);
  }
}

TEST(SampleStandardLine, HiddenAndTinyLinesGiveNothing) {
  chart::PointBuffer buffer;
  chart::StandardLine hidden = Line(1, 0, 90, 0, -10);
  hidden.shown = 0;
  EXPECT_EQ(SampleStandardLine(hidden, buffer), 0);
  EXPECT_EQ(SampleStandardLine(Line(1, 10, 10.1f, 0, -10), buffer), 0);
}

TEST(SampleStandardLineJoin, JoinsEndToNextStartAndTheLastToTheFirst) {
  chart::StandardLineTable table;
  table.count = 3;
  table.lines[1] = Line(1, -90, -30, 0, -20);
  table.lines[2] = Line(1, -30, 30, 0, -10);
  table.lines[3] = Line(3, 30, 90, 20, -40);
  table.lines[1].continuous = 1;
  table.lines[3].continuous = 1;
  table.lines[1].shown = 1;
  table.lines[2].shown = 0;  // the joined line's own flags do not matter
  table.lines[3].shown = 1;

  chart::PointBuffer buffer;
  ASSERT_EQ(SampleStandardLineJoin(table, 1, buffer), 2);
  EXPECT_FLOAT_EQ(buffer.BufferAngle[1], -30);
  EXPECT_FLOAT_EQ(buffer.BufferAmplitude[1], -20);
  EXPECT_FLOAT_EQ(buffer.BufferAngle[2], -30);
  EXPECT_FLOAT_EQ(buffer.BufferAmplitude[2], -10);

  EXPECT_EQ(SampleStandardLineJoin(table, 2, buffer), 0) << "not continuous";

  ASSERT_EQ(SampleStandardLineJoin(table, 3, buffer), 2);
  EXPECT_FLOAT_EQ(buffer.BufferAngle[1], 90);
  EXPECT_NEAR(buffer.BufferAmplitude[1], 20 * std::log10(90.0) - 40, 1e-4);
  EXPECT_FLOAT_EQ(buffer.BufferAngle[2], -90);
  EXPECT_FLOAT_EQ(buffer.BufferAmplitude[2], -20);

  table.lines[3].shown = 0;
  EXPECT_EQ(SampleStandardLineJoin(table, 3, buffer), 0) << "a hidden line is not joined";
  EXPECT_EQ(SampleStandardLineJoin(table, 4, buffer), 0);
  EXPECT_EQ(SampleStandardLineJoin(table, 0, buffer), 0);
}

TEST(StandardLineCount, StaysWithinTheTable) {
  chart::StandardLineTable table;
  table.count = 31;
  EXPECT_EQ(StandardLineCount(table), chart::kMaxStandardLines);
  table.count = -2;
  EXPECT_EQ(StandardLineCount(table), 0);
}

}  // namespace
}  // namespace annotations
