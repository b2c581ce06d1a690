#include "polar/polar_render_trace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "tests/polar/chart_fixture.h"

namespace polar {
namespace {

using testing::Distance;
using testing::Only;
using testing::Record;
using testing::RecordTarget;
using testing::ScreenTarget;

// Centre (100, 50), radius 80, 0 dB on the rim, -40 dB at the centre: 2 mm per dB.
PolarFrame Frame(int16_t direction = 1) {
  PolarFrame f;
  f.cx = 100;
  f.cy = 50;
  f.radius = 80;
  f.outer = 0;
  f.centre = -40;
  f.top = 0;
  f.direction = direction;
  return f;
}

int Fill(chart::PointBuffer& buffer, const std::vector<std::pair<float, float>>& points) {
  int i = 0;
  for (const auto& [a, v] : points) {
    ++i;
    buffer.BufferAngle[static_cast<size_t>(i)] = a;
    buffer.BufferAmplitude[static_cast<size_t>(i)] = v;
  }
  return i;
}

// Lines drawn in page coordinates: {x1, y1, x2, y2}.
struct Seg {
  double x1, y1, x2, y2;
};

std::vector<Seg> Lines(const RecordTarget& t) {
  std::vector<Seg> out;
  for (const Record& r : Only(t.Records(), 'L')) {
    out.push_back({r.v[0], 200 - r.v[1], r.v[2], 200 - r.v[3]});
  }
  return out;
}

std::vector<Seg> Draw(const std::vector<std::pair<float, float>>& points, int16_t type = 1,
                      PolarFrame frame = Frame(), float unit = 1) {
  RecordTarget t;
  const int n = Fill(t.buffer, points);
  DrawPolarTrace(t.device, nullptr, t.buffer, frame, n, {ui::kBlack, type, 0.3f}, unit);
  return Lines(t);
}

double R(double x, double y) {
  return Distance(100, 50, x, y);
}

TEST(DrawPolarTrace, SolidTraceIsCutExactlyAtTheRimOnBothCrossings) {
  // Out through the rim at the top and back in again.
  const std::vector<Seg> lines = Draw({{0, -20}, {0, 20}, {10, -20}});
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(lines[0].x1, 100, 0.01);
  EXPECT_NEAR(lines[0].y1, 90, 0.01);
  EXPECT_NEAR(R(lines[0].x2, lines[0].y2), 80, 0.01);
  EXPECT_NEAR(R(lines[1].x1, lines[1].y1), 80, 0.01);
  EXPECT_NEAR(R(lines[1].x2, lines[1].y2), 40, 0.01);
}

TEST(DrawPolarTrace, SegmentWithBothEndsOutsideIsLeftOutEvenAcrossTheDisc) {
  // The chord from -60 to 60 degrees at 100 mm passes through the disc at y = 100.
  EXPECT_TRUE(Draw({{-60, 10}, {60, 10}}).empty());
  // And below the baseline on both sides.
  EXPECT_TRUE(Draw({{100, -10}, {-100, -10}}).empty());
}

TEST(DrawPolarTrace, PointsFarFromTheTopAreCutAtTheBaseline) {
  const std::vector<Seg> lines = Draw({{60, -20}, {120, -20}, {150, -20}});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0].x1, 100 + 40 * std::sin(M_PI / 3), 0.01);
  EXPECT_NEAR(lines[0].y2, 50, 0.01);
  EXPECT_NEAR(lines[0].x2, 100 + 40 * std::sin(M_PI / 3), 0.01);
}

TEST(DrawPolarTrace, AmplitudesBelowTheCentreValueCollapseToTheCentre) {
  const std::vector<Seg> lines = Draw({{-90, -45}, {-30, -60}, {0, -41}, {80, -1000}});
  ASSERT_EQ(lines.size(), 3u);
  for (const Seg& s : lines) {
    EXPECT_NEAR(s.x1, 100, 0.01);
    EXPECT_NEAR(s.y1, 50, 0.01);
    EXPECT_NEAR(s.x2, 100, 0.01);
    EXPECT_NEAR(s.y2, 50, 0.01);
  }
}

TEST(DrawPolarTrace, CounterClockwiseMirrorsAboutTheVerticalAxis) {
  std::vector<std::pair<float, float>> points;
  for (int a = -180; a <= 180; a += 5) {
    points.emplace_back(static_cast<float>(a), -20 + 25 * static_cast<float>(std::cos(a * M_PI / 90)));
  }
  for (int16_t type : {int16_t{1}, int16_t{3}}) {
    const std::vector<Seg> cw = Draw(points, type, Frame(1));
    const std::vector<Seg> ccw = Draw(points, type, Frame(-1));
    ASSERT_EQ(cw.size(), ccw.size());
    ASSERT_FALSE(cw.empty());
    for (size_t i = 0; i < cw.size(); ++i) {
      EXPECT_NEAR(cw[i].x1 - 100, 100 - ccw[i].x1, 0.011) << i;
      EXPECT_NEAR(cw[i].y1, ccw[i].y1, 0.011) << i;
      EXPECT_NEAR(cw[i].x2 - 100, 100 - ccw[i].x2, 0.011) << i;
      EXPECT_NEAR(cw[i].y2, ccw[i].y2, 0.011) << i;
    }
  }
}

// Pieces of a pattern laid up the vertical axis from the centre: {from, to} in mm from the centre.
std::vector<std::pair<double, double>> Pieces(int16_t type, float length, float unit = 1) {
  std::vector<std::pair<double, double>> out;
  for (const Seg& s : Draw({{0, -40}, {0, -40 + length / 2}}, type, Frame(), unit)) {
    EXPECT_NEAR(s.x1, 100, 0.01);
    out.emplace_back(s.y1 - 50, s.y2 - 50);
  }
  return out;
}

void ExpectPieces(const std::vector<std::pair<double, double>>& actual,
                  const std::vector<std::pair<double, double>>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i].first, expected[i].first, 0.011) << "piece " << i;
    EXPECT_NEAR(actual[i].second, expected[i].second, 0.011) << "piece " << i;
  }
}

TEST(DrawPolarTrace, PatternsAlongAStraightPath) {
  ExpectPieces(Pieces(3, 10), {{0, 3}, {4.35, 7.35}, {8.7, 10}});
  ExpectPieces(Pieces(4, 6), {{0, 1.5}, {2.85, 4.35}, {5.7, 6}});
  ExpectPieces(Pieces(3, 10, 2), {{0, 3}, {5.7, 8.7}});
  ExpectPieces(Pieces(5, 20),
               {{0, 3}, {4.2, 4.7}, {5.9, 8.9}, {10.1, 10.6}, {11.8, 14.8}, {16, 16.5}, {17.7, 20}});
  ExpectPieces(Pieces(6, 14), {{0, 3}, {4.2, 4.7}, {5.9, 6.4}, {7.6, 10.6}, {11.8, 12.3}, {13.5, 14}});
  // Dotted off the screen: fine dashes.
  ExpectPieces(Pieces(2, 4), {{0, 0.2}, {1.55, 1.75}, {3.1, 3.3}});
}

TEST(DrawPolarTrace, PatternRunsOnAcrossVertices) {
  // 2 mm up, then 2 mm to the right: one 3 mm dash bent at the corner.
  const std::vector<Seg> lines = Draw({{0, -40}, {0, -39}, {45, -40 + std::sqrt(8.0f) / 2}}, 3);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(lines[0].y1, 50, 0.01);
  EXPECT_NEAR(lines[0].y2, 52, 0.01);
  EXPECT_NEAR(lines[1].x1, 100, 0.01);
  EXPECT_NEAR(lines[1].x2, 101, 0.01);
  EXPECT_NEAR(lines[1].y2, 52, 0.01);
}

TEST(DrawPolarTrace, PatternIsCutAtTheRim) {
  // Up to 90 mm from the centre: the dash from 73.95 mm is whole, the one from 78.3 mm is cut at the rim.
  ExpectPieces(Pieces(3, 90), [] {
    std::vector<std::pair<double, double>> e;
    for (double s = 0; s < 80; s += 4.35) e.emplace_back(s, std::min(s + 3, 80.0));
    return e;
  }());
}

TEST(DrawPolarTrace, DottedTraceIsDotsOnTheScreen) {
  ScreenTarget t;
  const int n = Fill(t.buffer, {{0, -40}, {0, -38}});  // 4 mm up from the centre
  DrawPolarTrace(t.device, &t.surface, t.buffer, Frame(), n, {ui::kBlack, 2, 0.3f}, 1);
  EXPECT_TRUE(t.surface.OpsOf(ui::RecordedOp::Kind::Line).empty());
  const auto dots = t.surface.OpsOf(ui::RecordedOp::Kind::Point);
  ASSERT_EQ(dots.size(), 3u);  // at 0, 1.35 and 2.7 mm
  for (size_t i = 0; i < dots.size(); ++i) {
    EXPECT_NEAR(t.PageX(dots[i].x1), 100, 0.01);
    EXPECT_NEAR(t.PageY(dots[i].y1), 50 + 1.35 * static_cast<double>(i), 0.01);
  }
}

TEST(DrawPolarTrace, WhiteLinesAndUnknownTypesDrawNothing) {
  for (int16_t type : {int16_t{0}, int16_t{7}, int16_t{-1}}) {
    RecordTarget t;
    const int n = Fill(t.buffer, {{0, -20}, {10, -20}});
    DrawPolarTrace(t.device, nullptr, t.buffer, Frame(), n, {ui::kBlack, type, 0.3f}, 1);
    EXPECT_TRUE(t.out.str().empty()) << "type " << type;
  }
  for (int16_t type = 1; type <= 6; ++type) {
    RecordTarget t;
    const int n = Fill(t.buffer, {{0, -20}, {10, -20}});
    DrawPolarTrace(t.device, nullptr, t.buffer, Frame(), n, {ui::kWhite, type, 0.3f}, 1);
    EXPECT_TRUE(t.out.str().empty()) << "type " << type;
  }
}

TEST(DrawPolarTrace, FarPointsDrawOnlyInsideAndKeepThePatternsPhase) {
  // A line from 800 km above the chart straight down through it to 800 km below: both ends far
  // outside, so only the dashes inside the disc are drawn, in their place in the pattern.
  PolarFrame f = Frame();
  f.outer = -39.99f;  // 8000 mm per dB
  const std::vector<Seg> lines = Draw({{0, 1e5f}, {180, 1e5f}}, 3, f);
  ASSERT_GT(lines.size(), 15u);
  for (const Seg& s : lines) {
    EXPECT_LE(R(s.x1, s.y1), 80.01);
    EXPECT_LE(R(s.x2, s.y2), 80.01);
    EXPECT_GE(std::min(s.y1, s.y2), 49.99);
  }
  // Between the cut ones at the rim and at the baseline, the dashes are 3 mm long, 4.35 mm apart.
  for (size_t i = 1; i + 1 < lines.size(); ++i) {
    EXPECT_NEAR(Distance(lines[i].x1, lines[i].y1, lines[i].x2, lines[i].y2), 3, 0.02) << i;
    if (i >= 2) {
      EXPECT_NEAR(Distance(lines[i - 1].x1, lines[i - 1].y1, lines[i].x1, lines[i].y1), 4.35, 0.02) << i;
    }
  }
}

TEST(DrawPolarTrace, PointsWithoutAPlaceLeaveOutTheirSegments) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (int16_t type : {int16_t{1}, int16_t{3}}) {
    const std::vector<Seg> lines = Draw({{0, -20}, {0, nan}, {0, -10}, {0, -5}}, type);
    ASSERT_FALSE(lines.empty()) << type;
    for (const Seg& s : lines) {
      EXPECT_GE(s.y1, 69.99) << type;  // only the last segment, from -10 dB upwards
      EXPECT_TRUE(std::isfinite(s.x1) && std::isfinite(s.y2)) << type;
    }
  }
}

TEST(DrawPolarTrace, UnusablePatternUnitsStillAdvance) {
  EXPECT_EQ(UsablePatternUnit(1.5f), 1.5f);
  EXPECT_EQ(UsablePatternUnit(0), 1.0f);
  EXPECT_EQ(UsablePatternUnit(-3), 1.0f);
  EXPECT_EQ(UsablePatternUnit(std::numeric_limits<float>::quiet_NaN()), 1.0f);
  EXPECT_EQ(UsablePatternUnit(std::numeric_limits<float>::infinity()), 1.0f);
  EXPECT_EQ(UsablePatternUnit(1e-9f), 0.1f);
  // A zero unit would never move a dotted line on: it ends and dots every 1.35 mm.
  ScreenTarget t;
  const int n = Fill(t.buffer, {{0, -40}, {0, -38}});
  DrawPolarTrace(t.device, &t.surface, t.buffer, Frame(), n, {ui::kBlack, 2, 0.3f}, 0);
  EXPECT_EQ(t.surface.OpsOf(ui::RecordedOp::Kind::Point).size(), 3u);
}

TEST(DrawPolarTrace, CountIsBoundedByTheBuffer) {
  RecordTarget t;
  for (int i = 1; i <= chart::kPointBufferCapacity; ++i) {
    t.buffer.BufferAngle[static_cast<size_t>(i)] = static_cast<float>(i % 2);
    t.buffer.BufferAmplitude[static_cast<size_t>(i)] = -20;
  }
  DrawPolarTrace(t.device, nullptr, t.buffer, Frame(), 40000, {ui::kBlack, 1, 0.3f}, 1);
  EXPECT_EQ(Lines(t).size(), static_cast<size_t>(chart::kPointBufferCapacity - 1));
}

}  // namespace
}  // namespace polar
