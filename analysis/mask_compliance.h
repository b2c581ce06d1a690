#pragma once
// Whether a trace keeps under the standard lines. Each shown line is an upper limit over its angle
// range (start and end in either order): over the trace samples inside the range, and at the two
// ends of the range (the trace interpolated there, where it reaches), the margin is the line's
// value less the trace's level. Angles are compared as stored, not turned by whole turns. A trace
// passes when its worst margin over all lines is at least -tolerance.
#include <optional>
#include <span>
#include <vector>

#include "analysis/pattern_points.h"
#include "chart/standard_lines.h"

namespace analysis {

struct MarginAt {
  double margin = 0;  // dB: line value - trace level; negative above the line
  double angle = 0;   // degrees, the first place in the order checked where it is the worst
  int line = 0;       // 1-based line number in the table
};

struct LineMargin {
  int line = 0;                   // 1-based line number in the table
  std::optional<MarginAt> worst;  // nothing when the trace has no point in the line's range
};

enum class MaskVerdict {
  kPass,
  kFail,
  kNotCovered,  // no shown line has a sample or an end of its range on the trace
};

struct MaskCompliance {
  MaskVerdict verdict = MaskVerdict::kNotCovered;
  std::optional<MarginAt> worst;  // over all lines; the first line holding it on ties
  std::vector<LineMargin> lines;  // each shown line, in table order
};

// Tolerance in dB (0 by default): a margin down to -tolerance still passes.
MaskCompliance CheckMask(std::span<const PatternPoint> points, const chart::StandardLineTable& table,
                         double tolerance = 0);

}  // namespace analysis
