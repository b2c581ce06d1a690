#pragma once
// Everything one run of Rondax works on, in one object that the main window owns and hands by
// reference to its dialogs, the renderer and the file commands: the chart (axes, titles, legend,
// standard lines, traces), the scratch point buffer and the hand-shake flags, the drawing device,
// and the document state. A test builds a fresh one; nothing lives outside it.
#include "chart/polar_chart.h"
#include "shell/chart_state_base.h"
#include "ui/printer.h"

namespace polar {

inline constexpr const char* kRondaxCaption = "Zorvex(Rondax)";

struct RondaxState : shell::ChartStateBase<chart::PolarChart> {
  // The printer gives the page size and measures texts for the record file; it may be null where
  // there is none (nothing is then laid out on a page).
  explicit RondaxState(ui::Printer* printer = nullptr);
  RondaxState(const RondaxState&) = delete;
  RondaxState& operator=(const RondaxState&) = delete;
};

// The values of a new chart that do not come from the new-chart dialog: axis defaults, fonts "ＭＳ
// 明朝" in Black, no standard lines, the legend's defaults, no traces (their point slots stay).
void ResetForNewChart(RondaxState& state);

}  // namespace polar
