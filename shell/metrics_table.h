#pragma once
// The figures of every trace as the analysis window shows them: one row of texts a trace, the
// same texts in the grid and, tab-separated, on the clipboard. A figure that is undefined is a
// blank cell in the grid and "-" in the copied text, so a pasted table keeps its columns.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "chart/legend_settings.h"
#include "chart/standard_lines.h"
#include "chart/trace_store.h"

namespace shell {

inline constexpr int kMetricsColumns = 14;
using MetricsRow = std::array<std::string, kMetricsColumns>;

// The column headings, No first.
const std::array<std::string_view, kMetricsColumns>& MetricsHeadings();

// The mask verdicts as the grid names them.
inline constexpr std::string_view kMaskPassText = "合格";
inline constexpr std::string_view kMaskFailText = "不合格";

// One row for each trace in store order (analysis::AnalyseChart, as the command line has them):
// No, label, peak (dB, degrees), the -3 dB and -10 dB beamwidths, the first-null beamwidth, F/B,
// the side-lobe level (dB, degrees), then the mask verdict against the shown standard lines with
// its worst margin, angle and line number (all blank when no shown line reaches the trace).
// Undefined figures are empty texts.
std::vector<MetricsRow> MetricsRows(const chart::TraceStore& store, const chart::LegendSettings& legend,
                                    const chart::StandardLineTable& lines, double tolerance);

// The headings and the rows, a tab between cells and a line feed after each row, "-" for an empty
// cell; tabs and line breaks inside a label become blanks.
std::string MetricsClipboardText(const std::vector<MetricsRow>& rows);

}  // namespace shell
