#pragma once
// Everything one run of Quadrx works on, in one object that the main window owns and hands by
// reference to its dialogs, the renderer and the file commands: the chart (axes, titles, legend,
// standard lines, traces), the scratch point buffer and the hand-shake flags, the drawing device,
// and the document state. A test builds a fresh one; nothing lives outside it.
#include "chart/rect_chart.h"
#include "shell/chart_state_base.h"
#include "ui/printer.h"

namespace cartesian {

inline constexpr const char* kQuadrxCaption = "Zorvex(Quadrx)";

struct QuadrxState : shell::ChartStateBase<chart::RectChart> {
  // The printer gives the page size and measures texts for the record file; it may be null where
  // there is none (nothing is then laid out on a page).
  explicit QuadrxState(ui::Printer* printer = nullptr);
  QuadrxState(const QuadrxState&) = delete;
  QuadrxState& operator=(const QuadrxState&) = delete;
};

// The values of a new chart that the new-chart dialog does not give: fonts "ＭＳ 明朝" in Black,
// axis lines 0.3 mm Black, no decimals, grid type 0, no standard lines, the legend's defaults with
// no entries, no traces (their point slots stay). The minor intervals follow the major ones.
void ResetForNewChart(QuadrxState& state);

}  // namespace cartesian
