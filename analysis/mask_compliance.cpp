#include "analysis/mask_compliance.h"

#include <algorithm>

#include "annotations/standard_line_math.h"

namespace analysis {

namespace {

void Consider(std::optional<MarginAt>& worst, const chart::StandardLine& line, int k, double angle,
              double level) {
  const double limit = annotations::StandardLineValue(line, static_cast<float>(angle));
  const double margin = limit - level;
  if (!worst || margin < worst->margin) worst = MarginAt{margin, angle, k};
}

}  // namespace

MaskCompliance CheckMask(std::span<const PatternPoint> points, const chart::StandardLineTable& table,
                         double tolerance) {
  MaskCompliance result;
  const std::vector<PatternPoint> finite = FinitePoints(points);
  const int count = annotations::StandardLineCount(table);
  for (int k = 1; k <= count; ++k) {
    const chart::StandardLine& line = table.lines[static_cast<size_t>(k)];
    if (line.shown != 1) continue;
    const double lo = std::min(line.start, line.end);
    const double hi = std::max(line.start, line.end);
    LineMargin lm{k, std::nullopt};
    // The near end of the range first, then the samples in file order, then the far end.
    double level = 0;
    if (LevelAt(finite, lo, level)) Consider(lm.worst, line, k, lo, level);
    for (const PatternPoint& p : finite) {
      if (p.angle >= lo && p.angle <= hi) Consider(lm.worst, line, k, p.angle, p.level);
    }
    if (hi != lo && LevelAt(finite, hi, level)) Consider(lm.worst, line, k, hi, level);
    if (lm.worst && (!result.worst || lm.worst->margin < result.worst->margin)) result.worst = lm.worst;
    result.lines.push_back(lm);
  }
  if (result.worst) {
    result.verdict = result.worst->margin >= -tolerance ? MaskVerdict::kPass : MaskVerdict::kFail;
  }
  return result;
}

}  // namespace analysis
