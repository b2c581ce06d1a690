#pragma once
// What the command line's analysis options write: the metrics as CSV and the lines --check-mask
// puts on standard error. Pure text from the rows of analysis::AnalyseChart.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/chart_analysis.h"
#include "analysis/reference_masks.h"

namespace shell {

// The CSV in UTF-8, CRLF-free: a header row, then one row per trace. `levels` are the beamwidth
// levels the rows were measured with: 3 and 10 first (bw3_deg, bw10_deg among the fixed columns),
// then one bwX_deg column each after the fixed ones. Numbers with up to 3 decimals, a field empty
// where the figure is undefined.
std::string MetricsCsv(std::span<const analysis::TraceAnalysis> rows, std::span<const double> levels);

// The name of the column of a beamwidth level: "bw6_deg", "bw1.5_deg".
std::string BeamwidthColumn(double level);

// A field as CSV spells it: quoted (quotes doubled) when it holds a comma, a quote or a line break.
std::string CsvField(std::string_view text);

// What --check-mask says of each trace that does not pass, one line each without the program's
// name: the trace failing (its worst margin, the angle and the line), or one no shown line reaches.
std::vector<std::string> MaskFailureLines(std::span<const analysis::TraceAnalysis> rows);

// True when every trace passed.
bool EveryTracePasses(std::span<const analysis::TraceAnalysis> rows);

}  // namespace shell
