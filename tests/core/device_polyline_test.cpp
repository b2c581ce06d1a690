// Polylines with the six line types, their patterns and their clipping.
#include <cmath>
#include <limits>

#include "tests/core/device_fixture.h"

namespace devicetest {
namespace {

using Kind = ui::RecordedOp::Kind;

struct Piece {
  double from;
  double to;
};

class PolylineTest : public DeviceTest {
 protected:
  void SetUp() override { IdentityWindow(); }

  // The frame and the data window are both (-100, -100)-(100, 100): points are drawn where they are.
  void Draw(const std::vector<std::pair<float, float>>& points, int16_t type, float unit = 1,
            ui::Color color = ui::kBlack) {
    SetPoints(points);
    device.DrawPolyline(&window, -100, 100, -100, 100, -100, 100, -100, 100, static_cast<int>(points.size()),
                        color, type, 0.3f, unit);
  }

  // The drawn pieces of a path along the x axis, as x ranges.
  std::vector<Piece> PiecesAlongX() const {
    std::vector<Piece> pieces;
    for (const WorldLine& l : WorldLines()) {
      EXPECT_NEAR(l.y1, 0, 1e-4);
      EXPECT_NEAR(l.y2, 0, 1e-4);
      pieces.push_back({l.x1, l.x2});
    }
    return pieces;
  }

  static void ExpectPieces(const std::vector<Piece>& actual, const std::vector<Piece>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
      EXPECT_NEAR(actual[i].from, expected[i].from, 1e-4) << "piece " << i;
      EXPECT_NEAR(actual[i].to, expected[i].to, 1e-4) << "piece " << i;
    }
  }
};

struct PatternCase {
  int16_t type;
  float length;
  std::vector<Piece> pieces;
};

TEST_F(PolylineTest, PatternsAlongAStraightPath) {
  const PatternCase cases[] = {
      {3, 10, {{0, 3}, {4.35, 7.35}, {8.7, 10}}},
      {4, 10, {{0, 1.5}, {2.85, 4.35}, {5.7, 7.2}, {8.55, 10}}},
      {5, 20, {{0, 3}, {4.2, 4.7}, {5.9, 8.9}, {10.1, 10.6}, {11.8, 14.8}, {16, 16.5}, {17.7, 20}}},
      {6,
       20,
       {{0, 3}, {4.2, 4.7}, {5.9, 6.4}, {7.6, 10.6}, {11.8, 12.3}, {13.5, 14}, {15.2, 18.2}, {19.4, 19.9}}},
  };
  for (const PatternCase& c : cases) {
    window.ClearOps();
    Draw({{0, 0}, {c.length, 0}}, c.type);
    SCOPED_TRACE(c.type);
    ExpectPieces(PiecesAlongX(), c.pieces);
  }
}

TEST_F(PolylineTest, PatternScalesWithTheUnit) {
  Draw({{0, 0}, {10, 0}}, 3, 2);  // gaps of 2.7
  ExpectPieces(PiecesAlongX(), {{0, 3}, {5.7, 8.7}});
}

// A damaged document's unit of 0 or less falls back to 1 instead of stalling the walk.
TEST_F(PolylineTest, UnitThatIsNotPositiveFallsBackToOne) {
  for (float unit : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
    window.ClearOps();
    Draw({{0, 0}, {10, 0}}, 3, unit);
    ExpectPieces(PiecesAlongX(), {{0, 3}, {4.35, 7.35}, {8.7, 10}});
  }
}

TEST_F(PolylineTest, DashBendsAroundACorner) {
  Draw({{0, 0}, {2, 0}, {2, 2}}, 3);
  const std::vector<WorldLine> lines = WorldLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(lines[0].x1, 0, 1e-4);
  EXPECT_NEAR(lines[0].x2, 2, 1e-4);
  EXPECT_NEAR(lines[1].x1, 2, 1e-4);
  EXPECT_NEAR(lines[1].y1, 0, 1e-4);
  EXPECT_NEAR(lines[1].x2, 2, 1e-4);
  EXPECT_NEAR(lines[1].y2, 1, 1e-4);  // 2 + 1 = the dash's 3 mm
}

TEST_F(PolylineTest, PatternStartsAfreshWithEveryCall) {
  Draw({{0, 0}, {2, 0}}, 3);
  Draw({{2, 0}, {4, 0}}, 3);  // one call would end the dash at 3
  ExpectPieces(PiecesAlongX(), {{0, 2}, {2, 4}});
}

TEST_F(PolylineTest, ZeroLengthSegmentsKeepThePattern) {
  Draw({{0, 0}, {1, 0}, {1, 0}, {1, 0}, {10, 0}}, 3);
  const std::vector<Piece> pieces = PiecesAlongX();
  // The dash is split at the repeated vertex but its end stays at 3.
  ASSERT_GE(pieces.size(), 3u);
  EXPECT_NEAR(pieces.back().from, 8.7, 1e-4);
  double dashed = 0;
  for (const Piece& p : pieces) dashed += p.to - p.from;
  EXPECT_NEAR(dashed, 3 + 3 + 1.3, 1e-4);
}

TEST_F(PolylineTest, DotsOnTheScreen) {
  Draw({{0, 0}, {5, 0}}, 2);
  const std::vector<ui::RecordedOp> dots = window.OpsOf(Kind::Point);
  ASSERT_EQ(dots.size(), 4u);
  for (size_t i = 0; i < dots.size(); ++i) EXPECT_NEAR(dots[i].x1, 1.35 * static_cast<double>(i), 1e-4);
  EXPECT_TRUE(window.OpsOf(Kind::Line).empty());
}

TEST_F(PolylineTest, DotsOnTheFrameEdgeAreKept) {
  Draw({{97.3f, 0}, {101, 0}}, 2);  // the third dot falls on x = 100 within rounding
  EXPECT_EQ(window.OpsOf(Kind::Point).size(), 3u);
}

TEST_F(PolylineTest, DottedTypeIsShortDashesOffTheScreen) {
  UseMode(core::OutputMode::kPrinter);
  device.BindPrinter(&window);
  Draw({{0, 0}, {3, 0}}, 2);
  ExpectPieces(PiecesAlongX(), {{0, 0.2}, {1.55, 1.75}});
}

TEST_F(PolylineTest, SolidSegmentsAreClippedToTheFrame) {
  Draw({{50, 0}, {150, 0}, {150, 50}, {50, 50}, {-150, 50}, {150, 0}}, 1);
  const std::vector<WorldLine> lines = WorldLines();
  // The last segment crosses the frame with both ends outside and is left out.
  ASSERT_EQ(lines.size(), 3u);
  // Inside to outside: drawn from the inside point to the edge.
  EXPECT_NEAR(lines[0].x1, 50, 1e-4);
  EXPECT_NEAR(lines[0].x2, 100, 1e-4);
  // Outside to inside: drawn from the edge to the inside point.
  EXPECT_NEAR(lines[1].x1, 100, 1e-4);
  EXPECT_NEAR(lines[1].y1, 50, 1e-4);
  EXPECT_NEAR(lines[1].x2, 50, 1e-4);
  EXPECT_NEAR(lines[2].x1, 50, 1e-4);
  EXPECT_NEAR(lines[2].x2, -100, 1e-4);
}

TEST_F(PolylineTest, SolidSegmentThroughTheFrameWithBothEndsOutsideIsNotDrawn) {
  Draw({{-150, 0}, {150, 0}}, 1);
  EXPECT_TRUE(window.Ops().empty());
}

// Pieces of a pattern are clipped one by one: a long dashed segment through the frame shows its
// dashes inside, cut at the edges.
TEST_F(PolylineTest, PatternPiecesAreClippedAtTheEdges) {
  Draw({{-150, 0}, {150, 0}}, 3);
  const std::vector<Piece> pieces = PiecesAlongX();
  ASSERT_GT(pieces.size(), 40u);
  // The dash from -150 + 11 * 4.35 = -102.15 to -99.15 is cut at the left edge.
  EXPECT_NEAR(pieces.front().from, -100, 1e-3);
  EXPECT_NEAR(pieces.front().to, -99.15, 1e-3);
  for (const Piece& p : pieces) {
    EXPECT_GE(std::min(p.from, p.to), -100 - 1e-4);
    EXPECT_LE(std::max(p.from, p.to), 100 + 1e-4);
  }
}

TEST_F(PolylineTest, WhiteDrawsAndMeasuresNothing) {
  device.StartMeasuring();
  for (int16_t type = 1; type <= 6; ++type) Draw({{0, 0}, {10, 10}}, type, 1, ui::kWhite);
  EXPECT_FLOAT_EQ(device.Extent().xmin, 100000);
  EXPECT_FLOAT_EQ(device.Extent().xmax, -100000);
  device.StopMeasuring();
  for (int16_t type = 1; type <= 6; ++type) Draw({{0, 0}, {10, 10}}, type, 1, ui::kWhite);
  EXPECT_TRUE(window.Ops().empty());
}

TEST_F(PolylineTest, MeasuringGrowsTheBoxByTheClippedPath) {
  device.StartMeasuring();
  Draw({{10, 20}, {30, 5}, {150, 5}}, 1);
  EXPECT_FLOAT_EQ(device.Extent().xmin, 10);
  EXPECT_FLOAT_EQ(device.Extent().xmax, 100);
  EXPECT_FLOAT_EQ(device.Extent().ymin, 5);
  EXPECT_FLOAT_EQ(device.Extent().ymax, 20);
}

// A polyline measured again is not walked again: what it adds to the box, and the pattern ends it
// uses up, must be what walking it would give, for its points, its frame and the ends left.
TEST_F(PolylineTest, MeasuringALineAgainFindsWhatWalkingItFinds) {
  const auto measure = [&](const std::vector<std::pair<float, float>>& points, int16_t type) {
    device.StartMeasuring();
    Draw(points, type);
    const core::ExtentBox box = device.Extent();
    device.StopMeasuring();
    return box;
  };
  // The line ends in the gap after its first dash: the box holds the dash, not the line's end.
  EXPECT_FLOAT_EQ(measure({{0, 0}, {4, 0}}, 3).xmax, 3);
  EXPECT_FLOAT_EQ(measure({{0, 0}, {4, 0}}, 3).xmax, 3);
  EXPECT_FLOAT_EQ(measure({{0, 0}, {5, 0}}, 3).xmax, 5);
  EXPECT_FLOAT_EQ(measure({{0, 0}, {4, 0}}, 1).xmax, 4);
  // The same points in a narrower frame (and data window) are clipped at its edge.
  device.StartMeasuring();
  SetPoints({{0, 0}, {4, 0}});
  device.DrawPolyline(&window, -100, 2, -100, 100, -100, 2, -100, 100, 2, ui::kBlack, 3, 0.3f, 1);
  EXPECT_FLOAT_EQ(device.Extent().xmax, 2);
  device.StopMeasuring();

  // A dotted zigzag over the lower half that walks every pattern end a pass may: the dashed line
  // after it is drawn solid, to its end (54); alone, it stops at its dash's end (53).
  std::vector<std::pair<float, float>> zigzag;
  for (int k = 0; k <= 40; ++k) zigzag.emplace_back(k % 2 == 0 ? -100.f : 100.f, -100.f + k);
  const std::vector<std::pair<float, float>> dashed{{0, 50}, {0, 54}};
  const auto pass = [&](bool withZigzag) {
    device.StartMeasuring();
    if (withZigzag) Draw(zigzag, 2, 0.0075f);
    Draw(dashed, 3);
    const float top = device.Extent().ymax;
    device.StopMeasuring();
    return top;
  };
  EXPECT_FLOAT_EQ(pass(true), 54);
  EXPECT_FLOAT_EQ(pass(true), 54);
  EXPECT_FLOAT_EQ(pass(false), 53);
  EXPECT_FLOAT_EQ(pass(true), 54);
}

TEST_F(PolylineTest, UnknownLineTypesDrawNothingAndKeepThePen) {
  window.SetDrawWidth(7);
  for (int16_t type : {0, 7, -1, 100}) Draw({{0, 0}, {10, 0}}, type);
  EXPECT_TRUE(window.Ops().empty());
  EXPECT_EQ(window.DrawWidth(), 7);
}

TEST_F(PolylineTest, PointCountIsClampedToTheBuffer) {
  for (size_t i = 0; i < buffer.BufferAngle.size(); ++i) {
    buffer.BufferAngle[i] = static_cast<float>(i % 50);
    buffer.BufferAmplitude[i] = 0;
  }
  device.DrawPolyline(&window, -100, 100, -100, 100, -100, 100, -100, 100, 1000000, ui::kBlack, 1, 0.3f, 1);
  EXPECT_EQ(window.Ops().size(), static_cast<size_t>(chart::kPointBufferCapacity - 1));
  window.ClearOps();
  device.DrawPolyline(&window, -100, 100, -100, 100, -100, 100, -100, 100, -5, ui::kBlack, 3, 0.3f, 1);
  EXPECT_TRUE(window.Ops().empty());
}

TEST_F(PolylineTest, DataWindowIsMappedIntoTheFrame) {
  SetPoints({{0, -40}, {180, 0}});
  // Angles 0..180 across the frame 10..100, amplitudes -40..0 up the frame 20..80.
  device.DrawPolyline(&window, 10, 100, 20, 80, 0, 180, -40, 0, 2, ui::kBlack, 1, 0.3f, 1);
  const std::vector<WorldLine> lines = WorldLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0].x1, 10, 1e-4);
  EXPECT_NEAR(lines[0].y1, 20, 1e-4);
  EXPECT_NEAR(lines[0].x2, 100, 1e-4);
  EXPECT_NEAR(lines[0].y2, 80, 1e-4);
}

// Data far outside the axis range (a narrow amplitude axis) maps to points kilometres away: the
// walk passes whole cycles out there at once and the dashes inside keep their rhythm.
TEST_F(PolylineTest, FarAwayPointsKeepThePatternInside) {
  for (float far : {-1e4f, -1e9f, -1e15f}) {
    window.ClearOps();
    Draw({{far, 0}, {60, 0}, {1e6f, 0}}, 3);
    const std::vector<Piece> pieces = PiecesAlongX();
    ASSERT_GT(pieces.size(), 40u) << far;
    for (size_t i = 1; i + 1 < pieces.size(); ++i) {
      const double start = pieces[i].from;
      if (start < -99 || pieces[i].to > 99) continue;
      // Dashes split at the vertex x = 60 continue there.
      if (std::fabs(pieces[i].to - 60) < 1e-3 || std::fabs(start - 60) < 1e-3) continue;
      EXPECT_NEAR(pieces[i].to - start, 3, 2e-3) << far << " piece " << i;
    }
  }
}

TEST_F(PolylineTest, PointsThatAreNotNumbersBreakThePath) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (int16_t type = 1; type <= 6; ++type) {
    window.ClearOps();
    Draw({{0, 0}, {nan, 0}, {10, 0}, {20, 0}, {inf, 5}, {30, 0}}, type);
    EXPECT_FALSE(window.Ops().empty()) << type;
    for (const ui::RecordedOp& op : window.Ops()) {
      for (double v : {op.x1, op.y1, op.x2, op.y2}) EXPECT_TRUE(std::isfinite(v)) << type;
    }
  }
}

TEST_F(PolylineTest, TinyUnitStillEnds) {
  Draw({{0, 0}, {10.005f, 0}}, 2, 1e-30f);
  // Dots no closer than 0.01 mm.
  EXPECT_EQ(window.OpsOf(Kind::Point).size(), 1001u);
}

// Walks that once never ended: a pattern along a segment far longer than any page, or from a point
// so far away that adding a dash to a position no longer moves it. The pattern is walked only within
// reach of what can be seen; the tests have a time limit (ctest) so that a regression fails.
class DeviceDrawingEnds : public PolylineTest {
 protected:
  // A walk that runs away again costs time, which the limit catches, not all the memory there is.
  void SetUp() override {
    PolylineTest::SetUp();
    window.KeepAtMost(100000);
    printer.KeepAtMost(100000);
  }

  // Every line drawn lies within the reach of the walk, as world coordinates.
  void ExpectLinesWithinReach(const char* what) {
    const core::ReachBox reach = device.PatternReach();
    for (const WorldLine& l : WorldLines()) {
      EXPECT_TRUE(reach.Contains(l.x1, l.y1) && reach.Contains(l.x2, l.y2))
          << what << ": " << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2;
    }
  }
};

TEST_F(DeviceDrawingEnds, DashedLineAlongAFrameLongerThanAnyPage) {
  // A Quadrx grid line on an axis 2.4e21 mm long: the frame and the data window are that long.
  const float length = 2.4e21f;
  for (int16_t type = 2; type <= 6; ++type) {
    window.ClearOps();
    SetPoints({{0, 0}, {length, 0}});
    device.DrawPolyline(&window, 0, length, -10, 10, 0, length, -10, 10, 2, ui::kBlack, type, 0.3f, 1);
    SCOPED_TRACE(type);
    ExpectLinesWithinReach("grid line");
    // The dashes run on to the edge of the reach, 2000 mm beyond the world window (0-1000).
    const std::vector<ui::RecordedOp> ops = window.Ops();
    ASSERT_FALSE(ops.empty());
    EXPECT_LT(window.Drawn(), 10000u);
    EXPECT_NEAR(std::max(ops.back().x1, ops.back().x2), 2000, 5);
  }
}

TEST_F(DeviceDrawingEnds, PointsBeyondTheRoundingOfADash) {
  for (float far : {1e17f, 1e20f, 1e30f, 1e38f, -1e38f, std::numeric_limits<float>::max()}) {
    window.ClearOps();
    Draw({{far, 0}, {60, 0}, {far, far}, {-40, 0}, {-far, 0}}, 3);
    SCOPED_TRACE(far);
    ExpectLinesWithinReach("far points");
    const std::vector<WorldLine> lines = WorldLines();
    ASSERT_GT(lines.size(), 40u);
    // Whole dashes inside the frame keep their length, whatever came before them.
    for (const WorldLine& l : lines) {
      const double length = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
      EXPECT_LE(length, 3 + 1e-3);
    }
  }
}

// Every mode, and the measuring pass, over a table of numbers no chart should hold.
TEST_F(DeviceDrawingEnds, ExtremeFramesWindowsAndPointsInEveryMode) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float big = 1e38f;
  struct Case {
    const char* what;
    float fx0, fx1, fy0, fy1, ax0, ax1, ay0, ay1;
    std::vector<std::pair<float, float>> points;
  };
  const std::vector<Case> cases = {
      {"huge frame", -big, big, -big, big, -1, 1, -1, 1, {{-1, -1}, {1, 1}, {-1, 1}, {1, -1}}},
      {"tiny data window", -100, 100, -100, 100, 0, 1e-38f, 0, 1e-38f, {{0, 0}, {1, 1}, {-1, 0.5f}}},
      {"huge points",
       -100,
       100,
       -100,
       100,
       -100,
       100,
       -100,
       100,
       {{-big, big}, {big, -big}, {0, 0}, {big, 0}}},
      {"not numbers", -100, 100, -100, 100, -100, 100, -100, 100, {{nan, 0}, {0, inf}, {-inf, inf}, {5, 5}}},
      {"infinite frame", -inf, inf, nan, inf, -100, 100, -100, 100, {{0, 0}, {50, 50}}},
      {"upside-down window", 100, -100, 100, -100, 1e30f, -1e30f, 1e30f, -1e30f, {{0, 0}, {1e30f, 1e30f}}},
  };
  // A vast unit makes gaps no stroke could take; a tiny one dots too fine to count on the screen.
  const auto run = [&](const char* mode, std::initializer_list<float> units = {1, 1e30f}) {
    for (const Case& c : cases) {
      SetPoints(c.points);
      for (int16_t type = 1; type <= 6; ++type) {
        for (float unit : units) {
          device.DrawPolyline(&window, c.fx0, c.fx1, c.fy0, c.fy1, c.ax0, c.ax1, c.ay0, c.ay1,
                              static_cast<int>(c.points.size()), ui::kBlack, type, 0.3f, unit);
        }
      }
      EXPECT_LT(window.Drawn() + printer.Drawn() + records.str().size() / 20, 100000u)
          << mode << ": " << c.what;
    }
  };
  run("screen");
  device.StartMeasuring();
  run("measuring");
  device.StopMeasuring();
  UseMode(core::OutputMode::kRecordFile);
  device.BeginPageOutput(nullptr);
  run("record file");
  UseMode(core::OutputMode::kPrinter);
  device.BeginPageOutput(nullptr);
  run("printer");
  // A printer that strokes the patterns itself gets whole runs: within reach, with lengths no
  // stroke would choke on.
  printer.ClearOps();
  printer.SetDrawsDashPatterns(true);
  run("printer stroking dashes", {1, 1e-30f, 1e30f});
  const core::ReachBox reach = device.PatternReach();
  const double twipsPerMm = printer.ScaleWidth() / device.PageWidth();
  const double diagonal = std::hypot(reach.x1 - reach.x0, reach.y1 - reach.y0) * twipsPerMm;
  for (const ui::RecordedOp& op : printer.OpsOf(Kind::DashedLine)) {
    for (const ui::ScalePoint& p : op.points) {
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
      const double x = p.x / twipsPerMm;
      const double y = device.PageHeight() - p.y / twipsPerMm;
      EXPECT_TRUE(x >= reach.x0 - 1e-3 && x <= reach.x1 + 1e-3 && y >= reach.y0 - 1e-3 &&
                  y <= reach.y1 + 1e-3)
          << x << "," << y;
    }
    for (const double l : op.pattern) EXPECT_TRUE(l >= 0 && l <= 4 * diagonal) << l;
    EXPECT_TRUE(op.offset >= 0 && op.offset <= 4 * diagonal) << op.offset;
  }
}

}  // namespace
}  // namespace devicetest
