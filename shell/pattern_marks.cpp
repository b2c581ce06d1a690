#include "shell/pattern_marks.h"

#include <algorithm>

#include "analysis/pattern_metrics.h"
#include "analysis/pattern_points.h"

namespace shell {

std::vector<PatternMark> PatternMarks(const chart::TraceStore& store) {
  std::vector<PatternMark> marks;
  analysis::MetricOptions options;
  options.beamwidthLevels = {3};
  const int traces = std::min<int>(store.TraceCount, static_cast<int>(store.Traces.size()));
  for (int k = 1; k <= traces; ++k) {
    const chart::TraceRecord& trace = store.Trace(k);
    if (trace.Lcolor == ui::kWhite) continue;
    const analysis::PatternMetrics m = analysis::MeasurePattern(analysis::TracePoints(store, k), options);
    if (!m.hasPeak) continue;
    marks.push_back({MarkKind::kPeak, m.peakAngle, m.peak, trace.Lcolor, trace.Lwidth});
    if (m.beamwidths.empty() || !m.beamwidths[0].width) continue;
    const double level = m.peak - m.beamwidths[0].below;
    for (const double angle : {m.beamwidths[0].leftAngle, m.beamwidths[0].rightAngle})
      marks.push_back({MarkKind::kHalfPower, angle, level, trace.Lcolor, trace.Lwidth});
  }
  return marks;
}

}  // namespace shell
