#pragma once
// The figures an antenna engineer reads off one trace: peak, beamwidths, first-null beamwidth,
// front-to-back ratio and side-lobe level. They work on the stored values (offsets included),
// angles in degrees as stored, the points in file order, linear in dB between neighbouring
// samples. Points that are no finite number are skipped. A trace that covers the circle (see
// pattern_ring.h) is walked round; any other ends where its data end, and a figure whose walk runs
// off the end is left undefined.
#include <optional>
#include <span>
#include <vector>

#include "analysis/pattern_points.h"

namespace analysis {

// The level of the first null is the lowest point a walk reaches before the pattern rises this
// far above it, so the 0.01 dB ripple of rounded data does not end the walk.
inline constexpr double kNullRise = 1.0;

struct MetricOptions {
  std::vector<double> beamwidthLevels{3, 10};  // dB below the peak
};

struct Beamwidth {
  double below = 0;             // dB below the peak
  std::optional<double> width;  // degrees between the two crossings
  double leftAngle = 0;         // the crossings, valid with width: towards the earlier samples,
  double rightAngle = 0;        // and towards the later ones
};

struct SideLobe {
  double relative = 0;  // dB relative to the peak: zero or negative
  double angle = 0;     // the first such sample in file order
};

struct PatternMetrics {
  bool hasPeak = false;  // false only for a trace with no finite point
  double peak = 0;       // the largest level
  double peakAngle = 0;  // the centre of the first longest run of samples holding it
  bool coversCircle = false;
  std::vector<Beamwidth> beamwidths;  // one for each level asked, in the same order
  std::optional<double> firstNullWidth;
  double leftNullAngle = 0;  // valid with firstNullWidth
  double rightNullAngle = 0;
  std::optional<double> frontToBack;  // peak - level at peakAngle + 180
  std::optional<SideLobe> sideLobe;   // the highest sample outside the main lobe (null to null)
};

// A trace with fewer than 3 points, or all points equal, gets its peak and nothing else.
PatternMetrics MeasurePattern(std::span<const PatternPoint> points, const MetricOptions& options = {});

}  // namespace analysis
