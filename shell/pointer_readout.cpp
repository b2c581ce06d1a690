#include "shell/pointer_readout.h"

#include <algorithm>
#include <cmath>

#include "analysis/chart_analysis.h"
#include "analysis/pattern_points.h"
#include "base/format.h"

namespace shell {

std::optional<TraceReading> NearestTraceAt(const chart::TraceStore& store, double angle, double amplitude) {
  std::optional<TraceReading> nearest;
  const int traces = std::min<int>(store.TraceCount, static_cast<int>(store.Traces.size()));
  for (int k = 1; k <= traces; ++k) {
    if (store.Trace(k).Lcolor == ui::kWhite) continue;  // drawn as nothing
    const std::vector<analysis::PatternPoint> points = analysis::TracePoints(store, k);
    double level = 0;
    bool found = false;
    for (const double turn : {0.0, 360.0, -360.0}) {
      if (analysis::LevelAt(points, angle + turn, level)) {
        found = true;
        break;
      }
    }
    if (!found) continue;
    if (!nearest || std::fabs(level - amplitude) < std::fabs(nearest->level - amplitude))
      nearest = {k, level};
  }
  return nearest;
}

std::string PointerReadoutText(const ChartReading& at, const std::optional<TraceReading>& trace,
                               const chart::TraceStore& store, const chart::LegendSettings& legend) {
  std::string text = "角度 " + base::FormatNumber(at.angle, "##0.0") + "°  振幅 " +
                     base::FormatNumber(at.amplitude, "##0.00") + "dB";
  if (trace) {
    text += "  No." + base::FormatNumber(trace->trace, "#0");
    const std::string label = analysis::TraceLabel(store, legend, trace->trace);
    if (!label.empty()) text += " " + label;
    text += ": " + base::FormatNumber(trace->level, "##0.00") + "dB";
  }
  return text;
}

}  // namespace shell
