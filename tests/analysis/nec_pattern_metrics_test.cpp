// Metrics of patterns the NEC-2 engine computes for two antennas every engineer knows: a half-wave
// dipole and a six-element Yagi, both in free space at 299.79 MHz (a wavelength of 1 m).
#include <gtest/gtest.h>

#include "analysis/pattern_metrics.h"
#include "nec_decks.h"
#include "nec_run.h"

namespace analysis {
namespace {

using testing::CutPoints;
using testing::kDipoleDeck;
using testing::kHalfDipoleDeck;
using testing::kYagiDeck;
using testing::NecCut;

std::vector<PatternPoint> Pattern(const char* deck) {
  return CutPoints(testing::ParseRadiationPatterns(testing::RunNec2c(deck)), NecCut::kTheta);
}

TEST(NecPatternMetrics, HalfWaveDipoleEPlane) {
  const std::vector<PatternPoint> points = Pattern(kDipoleDeck);
  ASSERT_EQ(points.size(), 361u);
  const PatternMetrics m = MeasurePattern(points);
  EXPECT_TRUE(m.coversCircle);
  ASSERT_TRUE(m.hasPeak);
  EXPECT_NEAR(m.peak, 2.13, 0.02);  // 2.15 dBi in theory; NEC's thin wire gives a little less
  // The rounded gain holds 2.13 dB over several degrees round each lobe: the first run is the one
  // at -90, and its centre is the peak direction.
  EXPECT_NEAR(m.peakAngle, -90, 0.01);
  ASSERT_EQ(m.beamwidths.size(), 2u);
  ASSERT_TRUE(m.beamwidths[0].width);
  EXPECT_NEAR(*m.beamwidths[0].width, 78, 1.0);
  EXPECT_NEAR(m.beamwidths[0].leftAngle + m.beamwidths[0].rightAngle, -180, 0.2);  // symmetric round -90
  ASSERT_TRUE(m.beamwidths[1].width);
  EXPECT_NEAR(*m.beamwidths[1].width, 134.7, 0.5);
  ASSERT_TRUE(m.frontToBack);
  EXPECT_NEAR(*m.frontToBack, 0, 0.01);
  // The nulls lie along the wire, at -180 (walked to across the seam) and 0.
  ASSERT_TRUE(m.firstNullWidth);
  EXPECT_NEAR(*m.firstNullWidth, 180, 1e-9);
  EXPECT_NEAR(m.leftNullAngle, -180, 1e-9);
  EXPECT_NEAR(m.rightNullAngle, 0, 1e-9);
  // The other lobe is as high as the first: a side-lobe level of 0 dB, at the first sample of its run.
  ASSERT_TRUE(m.sideLobe);
  EXPECT_NEAR(m.sideLobe->relative, 0, 1e-9);
  EXPECT_NEAR(m.sideLobe->angle, 88, 1e-9);
}

TEST(NecPatternMetrics, HalfADipoleEndsAtItsNulls) {
  const std::vector<PatternPoint> points = Pattern(kHalfDipoleDeck);
  ASSERT_EQ(points.size(), 181u);
  const PatternMetrics m = MeasurePattern(points);
  EXPECT_FALSE(m.coversCircle);
  EXPECT_NEAR(m.peakAngle, 90, 0.01);
  ASSERT_TRUE(m.beamwidths[0].width);
  EXPECT_NEAR(*m.beamwidths[0].width, 78, 1.0);
  EXPECT_FALSE(m.frontToBack);     // 270 degrees is not in the data
  EXPECT_FALSE(m.firstNullWidth);  // the data end while the pattern still falls
  EXPECT_FALSE(m.sideLobe);
}

TEST(NecPatternMetrics, SixElementYagi) {
  const std::vector<PatternPoint> points = Pattern(kYagiDeck);
  ASSERT_EQ(points.size(), 361u);
  const PatternMetrics m = MeasurePattern(points);
  EXPECT_NEAR(m.peak, 11.08, 0.05);
  EXPECT_NEAR(m.peakAngle, 90, 0.01);
  ASSERT_TRUE(m.beamwidths[0].width);
  EXPECT_NEAR(*m.beamwidths[0].width, 57.6, 0.5);
  ASSERT_TRUE(m.frontToBack);
  EXPECT_NEAR(*m.frontToBack, 11.0, 0.2);  // the back lobe at theta = -90 is about 0 dBi
  ASSERT_TRUE(m.firstNullWidth);
  EXPECT_NEAR(m.leftNullAngle, 33, 1e-9);
  EXPECT_NEAR(m.rightNullAngle, 147, 1e-9);
  EXPECT_NEAR(*m.firstNullWidth, 114, 1e-9);
  // The lobes 80 degrees either side of the beam stand higher than the back lobe; the first in file
  // order is at theta = 9.
  ASSERT_TRUE(m.sideLobe);
  EXPECT_NEAR(m.sideLobe->relative, -10.26, 0.1);
  EXPECT_NEAR(m.sideLobe->angle, 9, 1e-9);
  EXPECT_GT(m.sideLobe->relative, -*m.frontToBack);
}

}  // namespace
}  // namespace analysis
