#pragma once
// The figures of every trace of a chart at once, as the metrics window and the command line show
// them: one row per trace with its name, its metrics and its verdict against the shown standard
// lines.
#include <string>
#include <vector>

#include "analysis/mask_compliance.h"
#include "analysis/pattern_metrics.h"
#include "chart/legend_settings.h"
#include "chart/standard_lines.h"
#include "chart/trace_store.h"

namespace analysis {

struct TraceAnalysis {
  int trace = 0;      // 1-based trace number
  std::string label;  // see TraceLabel
  PatternMetrics metrics;
  MaskCompliance mask;
};

// What names trace k: its legend text, or where that is empty the name of the file it was read
// from (without the folders).
std::string TraceLabel(const chart::TraceStore& store, const chart::LegendSettings& legend, int k);

// Whether the standard lines take part in the check: the chart draws them (a table whose output is
// off is not shown), and at least one line of it is shown.
bool HasShownStandardLines(const chart::StandardLineTable& lines);

// Every trace of the store in order. The mask verdicts are against the shown lines only; with the
// table's output off no line is shown and every trace is kNotCovered.
std::vector<TraceAnalysis> AnalyseChart(const chart::TraceStore& store, const chart::LegendSettings& legend,
                                        const chart::StandardLineTable& lines, const MetricOptions& options,
                                        double tolerance);

}  // namespace analysis
