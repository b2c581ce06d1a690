// Patterned lines on targets that stroke dashes themselves: one stroke per unbroken run with the
// pattern as a dash array, whose dashes fall where the dash-by-dash walk puts them.
#include <cmath>
#include <limits>
#include <string>

#include "core/dash_array.h"
#include "tests/core/device_fixture.h"
#include "tests/support/dash_strokes.h"

namespace devicetest {
namespace {

using Kind = ui::RecordedOp::Kind;

// How far a dash's ends may move, at true size.
constexpr double kToleranceMm = 0.01;

class DashRunTest : public DeviceTest {
 protected:
  // On the A4 printer at true size, world millimetres from the lower-left corner.
  void SetUp() override {
    UseMode(core::OutputMode::kPrinter);
    device.BeginPageOutput(nullptr);
  }

  // Draws once dash by dash and once as runs, and expects the same dashes within the tolerance.
  template <typename Draw>
  void ExpectSameDashes(const std::string& what, Draw draw) {
    SCOPED_TRACE(what);
    printer.SetDrawsDashPatterns(false);
    printer.ClearOps();
    draw();
    const std::vector<ui::RecordedOp> pieces = printer.Ops();
    printer.SetDrawsDashPatterns(true);
    printer.ClearOps();
    draw();
    const std::vector<ui::RecordedOp> strokes = printer.Ops();

    test_support::ExpectSameDashes(pieces, strokes, kToleranceMm * kTwipsPerMm);
  }

  // A polyline in page millimetres, clipped to the frame (20, 20)-(190, 270).
  void Polyline(const std::vector<std::pair<float, float>>& points, int16_t type, float unit,
                ui::Surface* target = nullptr) {
    SetPoints(points);
    device.DrawPolyline(target, 20, 190, 20, 270, 20, 190, 20, 270, static_cast<int>(points.size()), 0x0000FF,
                        type, 0.3f, unit);
  }
};

TEST_F(DashRunTest, DashesFallWhereTheWalkPutsThem) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<std::pair<float, float>> wave;  // a trace of points 0.05 mm apart
  for (int i = 0; i < 2000; ++i) wave.emplace_back(30 + 0.05f * i, 150 + 20 * std::sin(0.01f * i));
  std::vector<std::pair<float, float>> noise;  // a noisy trace, corners at every point
  for (int i = 0; i < 600; ++i) noise.emplace_back(25 + 0.25f * i, 100 + ((i * 7919) % 13) * 0.4f);
  const struct {
    const char* what;
    std::vector<std::pair<float, float>> points;
  } lines[] = {
      {"straight", {{30, 30}, {180, 30}}},
      {"corners carry the pattern", {{30, 30}, {31, 31}, {31.2f, 40}, {100, 40.5f}, {100, 200}, {40, 100}}},
      {"short trace segments", wave},
      {"noisy trace", noise},
      {"leaves and re-enters the frame",
       {{30, 30}, {250, 100}, {100, 150}, {100, 300}, {50, 260}, {30, 200}}},
      {"starts outside", {{0, 100}, {150, 100}, {150, 120}}},
      {"a point that is not a number", {{30, 30}, {80, 30}, {nan, 5}, {80, 60}, {150, 60}}},
      {"points far away", {{30, 30}, {1e7f, 30}, {100, 50}, {-3e6f, 1e6f}, {150, 80}}},
      {"repeated points", {{30, 30}, {30, 30}, {60, 30}, {60, 30}, {60, 90}}},
  };
  for (const auto& line : lines) {
    for (int16_t type = 2; type <= 6; ++type) {
      for (float unit : {1.0f, 0.4f, 2.5f}) {
        ExpectSameDashes(
            std::string(line.what) + " type " + std::to_string(type) + " unit " + std::to_string(unit),
            [&] { Polyline(line.points, type, unit); });
      }
    }
  }
}

// The dotted and dashed circles and arcs of the polar grid.
TEST_F(DashRunTest, ArcsAndCirclesOfThePolarGrid) {
  for (int16_t type = 2; type <= 6; ++type) {
    ExpectSameDashes("circle type " + std::to_string(type),
                     [&] { device.DrawArc(nullptr, 105, 150, 80, 0, 360, ui::kBlack, type, 0.1f, 1); });
    ExpectSameDashes("small circle type " + std::to_string(type),
                     [&] { device.DrawArc(nullptr, 105, 150, 2, 0, 360, ui::kBlack, type, 0.1f, 1); });
    ExpectSameDashes("half disc type " + std::to_string(type),
                     [&] { device.DrawArc(nullptr, 105, 150, 60, 0, 180, ui::kBlack, type, 0.1f, 0.8f); });
    ExpectSameDashes("arc across 0 degrees type " + std::to_string(type),
                     [&] { device.DrawArc(nullptr, 105, 150, 40, 300, 30, ui::kBlack, type, 0.1f, 1); });
  }
}

// Only the printer's mode gets runs, and only a target that takes them; the measuring pass and the
// other targets get the dashes as before.
TEST_F(DashRunTest, OnlyTargetsThatStrokeDashesGetRuns) {
  printer.SetDrawsDashPatterns(true);
  window.SetDrawsDashPatterns(true);
  Polyline({{30, 30}, {180, 30}}, 3, 1);
  ASSERT_EQ(printer.Ops().size(), 1u);
  EXPECT_EQ(printer.Ops()[0].kind, Kind::DashedLine);
  // One run, with the pattern of a dash: 3 mm, then a gap of 1.35 units.
  EXPECT_EQ(printer.Ops()[0].points.size(), 2u);
  ASSERT_EQ(printer.Ops()[0].pattern.size(), 2u);
  EXPECT_NEAR(printer.Ops()[0].pattern[0], 3 * kTwipsPerMm, 1e-3);
  EXPECT_NEAR(printer.Ops()[0].pattern[1], 1.35 * kTwipsPerMm, 1e-3);
  EXPECT_NEAR(printer.Ops()[0].offset, 0, 1e-9);

  device.StartMeasuring();
  Polyline({{30, 30}, {177, 30}}, 3, 1);
  device.StopMeasuring();
  EXPECT_NEAR(device.Extent().xmax, 30 + 33 * 4.35 + 3, 1e-3);  // the last dash's end, not the line's

  printer.ClearOps();
  UseMode(core::OutputMode::kSurface);
  device.BeginPictureOutput(&window);
  device.SetWorldWindow(0, 0, 210, 297);
  window.ClearOps();
  Polyline({{30, 30}, {180, 30}}, 4, 1, &window);
  EXPECT_TRUE(window.OpsOf(Kind::DashedLine).empty());
  EXPECT_FALSE(window.OpsOf(Kind::Line).empty());
  // Solid lines stay lines everywhere.
  UseMode(core::OutputMode::kPrinter);
  device.BeginPageOutput(nullptr);
  Polyline({{30, 30}, {180, 30}}, 1, 1);
  ASSERT_EQ(printer.Ops().size(), 1u);
  EXPECT_EQ(printer.Ops()[0].kind, Kind::Line);
}

// The runs spend the pass's budget of dash ends as the walk does: the same line is the first to be
// drawn solid, its pattern cut where the budget ran out and the rest one line.
TEST_F(DashRunTest, RunsSpendThePassBudgetAsTheWalkDoes) {
  const auto firstSolid = [&](bool runs) {
    printer.SetDrawsDashPatterns(runs);
    UseMode(core::OutputMode::kPrinter);  // a pass with the whole budget
    device.BeginPageOutput(nullptr);
    for (int line = 0; line < 4000; ++line) {
      printer.ClearOps();
      Polyline({{30, 30}, {180, 30}}, 2, 1);
      if (printer.OpsOf(Kind::DashedLine).empty() && printer.Ops().size() <= 2) return line;
    }
    return -1;
  };
  const int walked = firstSolid(false);
  const int stroked = firstSolid(true);
  ASSERT_GT(walked, 2000);
  EXPECT_NEAR(stroked, walked, 1);
  // The line in which the budget ran out: a shorter run, then the rest solid to the line's end.
  printer.SetDrawsDashPatterns(true);
  UseMode(core::OutputMode::kPrinter);
  device.BeginPageOutput(nullptr);
  for (int line = 0; line < stroked - 1; ++line) Polyline({{30, 30}, {180, 30}}, 2, 1);
  printer.ClearOps();
  Polyline({{30, 30}, {180, 30}}, 2, 1);
  ASSERT_EQ(printer.Ops().size(), 2u);
  const ui::RecordedOp& run = printer.Ops()[0];
  const ui::RecordedOp& rest = printer.Ops()[1];
  ASSERT_EQ(run.kind, Kind::DashedLine);
  ASSERT_EQ(rest.kind, Kind::Line);
  EXPECT_NEAR(rest.x1, run.points.back().x, 0.01);
  EXPECT_NEAR(rest.x2, 180 * kTwipsPerMm, 0.01);
}

// Lengths no stroke could take, from the pattern unit of a damaged document: the dash array of a
// run holds only what the run passes.
TEST(DashArray, ShortRunsTakeOnlyTheStretchTheyPass) {
  const core::PatternElement vast[] = {{0.2, true}, {1.35e30, false}};
  struct Case {
    const char* what;
    double phase, length;
    std::vector<double> lengths;
    double offset;
  };
  const Case cases[] = {
      {"the first dash", 0, 50, {0.2, 50 - 0.2 + 1}, 0},
      {"halfway into the dash", 0.1, 50, {0.1, 50 - 0.1 + 1}, 0},
      {"within the vast gap", 1e5, 50, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const core::DashArray dashes = core::DashArrayForRun(vast, c.phase, c.length);
    ASSERT_EQ(dashes.lengths.size(), c.lengths.size());
    for (size_t k = 0; k < c.lengths.size(); ++k) EXPECT_NEAR(dashes.lengths[k], c.lengths[k], 1e-9);
    if (!c.lengths.empty()) {
      EXPECT_NEAR(dashes.offset, c.offset, 1e-9);
    }
  }
  // A run that starts 10.2 mm before the next dash of a long gap: the gap goes to the end of the
  // array and the run starts that far before it.
  const core::PatternElement wide[] = {{0.2, true}, {1000, false}};
  const Case gapCases[] = {
      {"the next dash within reach", 990, 50, {0.2, 40.6 + 10.2}, 51 - 10.2},
      {"the next dash out of reach", 500, 50, {}, 0},
  };
  for (const Case& c : gapCases) {
    SCOPED_TRACE(c.what);
    const core::DashArray dashes = core::DashArrayForRun(wide, c.phase, c.length);
    ASSERT_EQ(dashes.lengths.size(), c.lengths.size());
    for (size_t k = 0; k < c.lengths.size(); ++k) EXPECT_NEAR(dashes.lengths[k], c.lengths[k], 1e-9);
    if (!c.lengths.empty()) {
      EXPECT_NEAR(dashes.offset, c.offset, 1e-9);
    }
  }
}

TEST(DashArray, LongRunsTakeTheWholePatternFromTheDashAtOrBeforeThePhase) {
  const core::PatternElement dashDot[] = {{3, true}, {1.2, false}, {0.5, true}, {1.2, false}};
  const core::DashArray inDash = core::DashArrayForRun(dashDot, 4.4, 100);
  EXPECT_EQ(inDash.lengths, (std::vector<double>{0.5, 1.2, 3, 1.2}));
  EXPECT_NEAR(inDash.offset, 0.2, 1e-12);
  const core::DashArray inGap = core::DashArrayForRun(dashDot, 3.5, 100);
  EXPECT_EQ(inGap.lengths, (std::vector<double>{3, 1.2, 0.5, 1.2}));
  EXPECT_NEAR(inGap.offset, 3.5, 1e-12);
}

}  // namespace
}  // namespace devicetest
