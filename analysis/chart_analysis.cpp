#include "analysis/chart_analysis.h"

#include "analysis/pattern_points.h"
#include "annotations/standard_line_math.h"

namespace analysis {

std::string TraceLabel(const chart::TraceStore& store, const chart::LegendSettings& legend, int k) {
  if (k >= 1 && k <= legend.entryCount && k <= chart::kMaxLegendEntries) {
    const std::string& text = legend.entryText[static_cast<size_t>(k)];
    if (!text.empty()) return text;
  }
  if (k < 1 || k > store.TraceCount || static_cast<size_t>(k) > store.Traces.size()) return {};
  const std::string& path = store.Trace(k).FileName;
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool HasShownStandardLines(const chart::StandardLineTable& lines) {
  if (!lines.outputOn) return false;
  const int count = annotations::StandardLineCount(lines);
  for (int k = 1; k <= count; ++k) {
    if (lines.lines[static_cast<size_t>(k)].shown == 1) return true;
  }
  return false;
}

std::vector<TraceAnalysis> AnalyseChart(const chart::TraceStore& store, const chart::LegendSettings& legend,
                                        const chart::StandardLineTable& lines, const MetricOptions& options,
                                        double tolerance) {
  // With the output off, the lines are checked as a table with none shown.
  chart::StandardLineTable none;
  const chart::StandardLineTable& checked = lines.outputOn ? lines : none;
  std::vector<TraceAnalysis> rows;
  for (int k = 1; k <= store.TraceCount && static_cast<size_t>(k) <= store.Traces.size(); ++k) {
    const std::vector<PatternPoint> points = TracePoints(store, k);
    TraceAnalysis row;
    row.trace = k;
    row.label = TraceLabel(store, legend, k);
    row.metrics = MeasurePattern(points, options);
    row.mask = CheckMask(points, checked, tolerance);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace analysis
