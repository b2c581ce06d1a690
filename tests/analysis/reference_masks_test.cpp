#include "analysis/reference_masks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "annotations/standard_line_math.h"

namespace analysis {
namespace {

using chart::StandardLine;
using chart::StandardLineTable;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The value of the one line whose range holds `angle` strictly inside; NaN when none or several do.
double MaskAt(const std::vector<StandardLine>& lines, double angle) {
  double value = kNaN;
  int holding = 0;
  for (const StandardLine& line : lines) {
    if (angle > std::min(line.start, line.end) && angle < std::max(line.start, line.end)) {
      value = annotations::StandardLineValue(line, static_cast<float>(angle));
      ++holding;
    }
  }
  return holding == 1 ? value : kNaN;
}

MaskParameters Params(double dOverLambda, double gmax = kNaN, bool relative = false) {
  MaskParameters p;
  p.dOverLambda = dOverLambda;
  p.gmax = gmax;
  p.relativeToPeak = relative;
  return p;
}

// Values worked out by hand from the published formulas; each angle is checked on both sides of
// the boresight.
TEST(ReferenceMasks, ValuesAtChosenAngles) {
  struct Case {
    std::string name;
    ReferenceMask mask;
    MaskParameters parameters;
    double angle;
    double expected;  // NaN: no line there
  };
  const Case cases[] = {
      // S.465-6, D/lambda = 100: phi_min = max(1, 100/100) = 1.
      {"S.465 main beam", ReferenceMask::kItuRS465, Params(100), 0.5, kNaN},
      {"S.465 at 10", ReferenceMask::kItuRS465, Params(100), 10, 7},        // 32 - 25
      {"S.465 at 30", ReferenceMask::kItuRS465, Params(100), 30, -4.9280},  // 32 - 25 * 1.47712
      {"S.465 at 100", ReferenceMask::kItuRS465, Params(100), 100, -10},    //
      {"S.465 at 179", ReferenceMask::kItuRS465, Params(100), 179, -10},    //
      // D/lambda = 20 < 50: phi_min = max(2, 114 * 20^-1.09) = 114 / 26.19 = 4.353.
      {"S.465 small dish, inside phi_min", ReferenceMask::kItuRS465, Params(20), 4.3, kNaN},
      {"S.465 small dish at 5", ReferenceMask::kItuRS465, Params(20), 5, 14.5258},  // 32 - 25 * 0.69897
      // S.580-6, D/lambda = 100.
      {"S.580 at 10", ReferenceMask::kItuRS580, Params(100), 10, 4},             // 29 - 25
      {"S.580 at 15", ReferenceMask::kItuRS580, Params(100), 15, -0.4023},       // 29 - 25 * 1.17609
      {"S.580 at 22", ReferenceMask::kItuRS580, Params(100), 22, -3.5},          //
      {"S.580 at 30", ReferenceMask::kItuRS580, Params(100), 30, -4.9280},       // 32 - 25 * 1.47712
      {"S.580 at 60", ReferenceMask::kItuRS580, Params(100), 60, -10},           //
      {"S.580 under phi_min", ReferenceMask::kItuRS580, Params(50), 1.5, kNaN},  // 100/50 = 2
      // D/lambda = 60: phi_min = max(1, 100/60) = 1.667.
      {"S.580 D/lambda 60 under phi_min", ReferenceMask::kItuRS580, Params(60), 1.6, kNaN},
      {"S.580 D/lambda 60 at 1.7", ReferenceMask::kItuRS580, Params(60), 1.7, 23.2389},  // 29 - 25 * 0.23045
      {"S.580 just under 20", ReferenceMask::kItuRS580, Params(100), 19.9, -3.4713},     // 29 - 25 * 1.29885
      {"S.580 just over 26.3", ReferenceMask::kItuRS580, Params(100), 26.4, -3.5401},    // 32 - 25 * 1.42160
      // FCC 25.209(a)(1).
      {"FCC under 1.5", ReferenceMask::kFcc25209, Params(kNaN), 1, kNaN},
      {"FCC at 5", ReferenceMask::kFcc25209, Params(kNaN), 5, 11.5258},    // 29 - 25 * 0.69897
      {"FCC at 8", ReferenceMask::kFcc25209, Params(kNaN), 8, 8},          //
      {"FCC at 20", ReferenceMask::kFcc25209, Params(kNaN), 20, -0.5257},  // 32 - 25 * 1.30103
      {"FCC at 100", ReferenceMask::kFcc25209, Params(kNaN), 100, -10},    //
      {"FCC relative to 40 dBi", ReferenceMask::kFcc25209, Params(kNaN, 40, true), 8, -32},
      // F.699-8, D/lambda = 200 > 100, Gmax = 46 dBi: G1 = 2 + 15 log 200 = 36.515,
      // phi_m = 0.1 sqrt(46 - 36.515) = 0.3080, phi_r = 15.85 * 200^-0.6 = 0.6598.
      {"F.699 main beam at 0.2", ReferenceMask::kItuRF699, Params(200, 46), 0.2, 42},  // 46 - 2.5e-3 * 40^2
      {"F.699 main beam at 0", ReferenceMask::kItuRF699, Params(200, 46), 0, 46},
      {"F.699 first side lobe", ReferenceMask::kItuRF699, Params(200, 46), 0.5, 36.5154},
      {"F.699 at 10", ReferenceMask::kItuRF699, Params(200, 46), 10, 7},  // 32 - 25
      {"F.699 at 100", ReferenceMask::kItuRF699, Params(200, 46), 100, -10},
      // D/lambda = 50 <= 100, Gmax = 38: G1 = 27.485, phi_m = 0.4 sqrt(10.515) = 1.297, phi_r = 2.
      {"F.699 small, main beam at 1", ReferenceMask::kItuRF699, Params(50, 38), 1, 31.75},  // 38 - 6.25
      {"F.699 small, first side lobe", ReferenceMask::kItuRF699, Params(50, 38), 1.5, 27.4846},
      {"F.699 small at 10", ReferenceMask::kItuRF699, Params(50, 38), 10, 10.0103},    // 52 - 16.9897 - 25
      {"F.699 small at 100", ReferenceMask::kItuRF699, Params(50, 38), 100, -6.9897},  // 10 - 16.9897
      // Relative to the peak, Gmax comes off every line.
      {"F.699 relative at 0.2", ReferenceMask::kItuRF699, Params(200, 46, true), 0.2, -4},
      {"F.699 relative at 100", ReferenceMask::kItuRF699, Params(200, 46, true), 100, -56},
      {"S.465 relative", ReferenceMask::kItuRS465, Params(100, 30, true), 10, -23},
  };
  for (const Case& c : cases) {
    const MaskLines built = ReferenceMaskLines(c.mask, c.parameters);
    ASSERT_EQ(built.error, MaskError::kNone) << c.name;
    for (const double angle : {c.angle, -c.angle}) {
      const double value = MaskAt(built.lines, angle);
      if (std::isnan(c.expected)) {
        EXPECT_TRUE(std::isnan(value)) << c.name << " at " << angle << ": " << value;
      } else {
        EXPECT_NEAR(value, c.expected, 2e-3) << c.name << " at " << angle;
      }
    }
  }
}

TEST(ReferenceMasks, LinesRunFromTheFarNegativeSideToTheFarPositiveSide) {
  const MaskLines built = ReferenceMaskLines(ReferenceMask::kFcc25209, Params(kNaN));
  ASSERT_EQ(built.error, MaskError::kNone);
  struct Expected {
    int16_t function;
    float start, end, a, b;
    int16_t continuous;
  };
  const Expected expected[] = {
      {1, -180, -48, 0, -10, 1},  {3, -48, -9.2f, -25, 32, 1}, {1, -9.2f, -7, 0, 8, 1},
      {3, -7, -1.5f, -25, 29, 0}, {3, 1.5f, 7, -25, 29, 1},    {1, 7, 9.2f, 0, 8, 1},
      {3, 9.2f, 48, -25, 32, 1},  {1, 48, 180, 0, -10, 0},
  };
  ASSERT_EQ(built.lines.size(), std::size(expected));
  for (size_t i = 0; i < built.lines.size(); ++i) {
    const StandardLine& line = built.lines[i];
    EXPECT_EQ(line.function, expected[i].function) << i;
    EXPECT_FLOAT_EQ(line.start, expected[i].start) << i;
    EXPECT_FLOAT_EQ(line.end, expected[i].end) << i;
    EXPECT_FLOAT_EQ(line.a, expected[i].a) << i;
    EXPECT_FLOAT_EQ(line.b, expected[i].b) << i;
    EXPECT_EQ(line.continuous, expected[i].continuous) << i;
    EXPECT_EQ(line.shown, 1) << i;
  }
}

TEST(ReferenceMasks, MainBeamOfF699IsOneQuadraticLineAcrossTheBoresight) {
  const MaskLines built = ReferenceMaskLines(ReferenceMask::kItuRF699, Params(200, 46));
  ASSERT_EQ(built.error, MaskError::kNone);
  ASSERT_EQ(built.lines.size(), 7u);
  const StandardLine& beam = built.lines[3];
  EXPECT_EQ(beam.function, 2);
  EXPECT_NEAR(beam.start, -0.30798, 1e-4);
  EXPECT_NEAR(beam.end, 0.30798, 1e-4);
  EXPECT_FLOAT_EQ(beam.a, -100);  // -2.5e-3 * 200^2
  EXPECT_FLOAT_EQ(beam.b, 46);
  // phi_m above phi_r (D/lambda = 50, Gmax = 55: phi_m = 0.4 sqrt(27.5) = 2.098 > 2): no first
  // side-lobe step; the logarithm starts where the main beam ends.
  const MaskLines wide = ReferenceMaskLines(ReferenceMask::kItuRF699, Params(50, 55));
  ASSERT_EQ(wide.error, MaskError::kNone);
  ASSERT_EQ(wide.lines.size(), 5u);
  EXPECT_EQ(wide.lines[2].function, 2);
  EXPECT_FLOAT_EQ(wide.lines[3].start, wide.lines[2].end);
  EXPECT_EQ(wide.lines[3].function, 3);
}

TEST(ReferenceMasks, ParametersOutOfRangeAreRefused) {
  struct Case {
    std::string name;
    ReferenceMask mask;
    MaskParameters parameters;
    MaskError error;
  };
  const Case cases[] = {
      {"S.465 D/lambda 0", ReferenceMask::kItuRS465, Params(0), MaskError::kDOverLambda},
      {"S.465 D/lambda negative", ReferenceMask::kItuRS465, Params(-5), MaskError::kDOverLambda},
      {"S.580 D/lambda NaN", ReferenceMask::kItuRS580, Params(kNaN), MaskError::kDOverLambda},
      // S.580-6 sets its objective for D/lambda 50 and more only (Note 3).
      {"S.580 D/lambda under 50", ReferenceMask::kItuRS580, Params(49.9), MaskError::kDOverLambda},
      {"S.580 D/lambda 50", ReferenceMask::kItuRS580, Params(50), MaskError::kNone},
      {"S.465 small D/lambda", ReferenceMask::kItuRS465, Params(0.5), MaskError::kNone},
      {"F.699 D/lambda infinite", ReferenceMask::kItuRF699,
       Params(std::numeric_limits<double>::infinity(), 40), MaskError::kDOverLambda},
      {"F.699 Gmax NaN", ReferenceMask::kItuRF699, Params(200), MaskError::kGmax},
      {"F.699 Gmax under G1", ReferenceMask::kItuRF699, Params(200, 30), MaskError::kGmaxBelowFirstSideLobe},
      {"relative without Gmax", ReferenceMask::kFcc25209, Params(kNaN, kNaN, true), MaskError::kGmax},
      {"FCC needs no D/lambda", ReferenceMask::kFcc25209, Params(-1), MaskError::kNone},
      {"S.465 needs no Gmax", ReferenceMask::kItuRS465, Params(100), MaskError::kNone},
  };
  for (const Case& c : cases) {
    const MaskLines built = ReferenceMaskLines(c.mask, c.parameters);
    EXPECT_EQ(built.error, c.error) << c.name;
    EXPECT_EQ(built.lines.empty(), c.error != MaskError::kNone) << c.name;
    StandardLineTable table;
    table.count = 1;
    table.lines[1].b = 7;
    EXPECT_EQ(PlaceReferenceMask(table, c.mask, c.parameters, LinePlacement::kReplace), c.error) << c.name;
    if (c.error != MaskError::kNone) {
      EXPECT_EQ(table.count, 1) << c.name;
      EXPECT_EQ(table.lines[1].b, 7) << c.name;
    }
  }
}

TEST(ReferenceMasks, PlacingReplacesOrAppendsWithinThirtyLines) {
  const MaskLines fcc = ReferenceMaskLines(ReferenceMask::kFcc25209, Params(kNaN));
  ASSERT_EQ(fcc.lines.size(), 8u);
  StandardLineTable table;
  table.count = 12;
  for (int k = 1; k <= 30; ++k) table.lines[static_cast<size_t>(k)].b = static_cast<float>(k);

  StandardLineTable replaced = table;
  EXPECT_EQ(PlaceStandardLines(replaced, fcc.lines, LinePlacement::kReplace), MaskError::kNone);
  EXPECT_EQ(replaced.count, 8);
  EXPECT_FLOAT_EQ(replaced.lines[1].start, -180);
  EXPECT_FLOAT_EQ(replaced.lines[9].b, 0);  // the old lines behind the new last one are reset
  EXPECT_FLOAT_EQ(replaced.lines[12].b, 0);

  StandardLineTable appended = table;
  EXPECT_EQ(PlaceStandardLines(appended, fcc.lines, LinePlacement::kAppend), MaskError::kNone);
  EXPECT_EQ(appended.count, 20);
  EXPECT_FLOAT_EQ(appended.lines[12].b, 12);
  EXPECT_FLOAT_EQ(appended.lines[13].start, -180);
  EXPECT_FLOAT_EQ(appended.lines[20].end, 180);

  // 23 + 8 would be 31 lines: refused, nothing written.
  StandardLineTable full = table;
  full.count = 23;
  EXPECT_EQ(PlaceStandardLines(full, fcc.lines, LinePlacement::kAppend), MaskError::kTooManyLines);
  EXPECT_EQ(full.count, 23);
  EXPECT_FLOAT_EQ(full.lines[24].b, 24);
  // 22 + 8 fills the table exactly.
  full.count = 22;
  EXPECT_EQ(PlaceStandardLines(full, fcc.lines, LinePlacement::kAppend), MaskError::kNone);
  EXPECT_EQ(full.count, 30);

  const std::vector<StandardLine> tooMany(31);
  StandardLineTable fresh = table;
  EXPECT_EQ(PlaceStandardLines(fresh, tooMany, LinePlacement::kReplace), MaskError::kTooManyLines);
  EXPECT_EQ(fresh.count, 12);
}

TEST(ReferenceMasks, EveryMaskHasANameAndACitationOfItsEdition) {
  const std::pair<ReferenceMask, std::string> editions[] = {{ReferenceMask::kItuRS465, "S.465-6"},
                                                            {ReferenceMask::kItuRS580, "S.580-6"},
                                                            {ReferenceMask::kFcc25209, "25.209(a)(1)"},
                                                            {ReferenceMask::kItuRF699, "F.699-8"}};
  for (const auto& [mask, edition] : editions) {
    EXPECT_NE(ReferenceMaskName(mask).find(edition), std::string_view::npos) << edition;
    EXPECT_NE(ReferenceMaskCitation(mask).find(edition), std::string_view::npos) << edition;
  }
  EXPECT_EQ(std::size(kReferenceMasks), std::size(editions));
}

}  // namespace
}  // namespace analysis
