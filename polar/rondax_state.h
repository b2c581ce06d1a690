#pragma once
// Everything one run of Rondax works on, in one object that the main window owns and hands by
// reference to its dialogs, the renderer and the file commands: the chart (axes, titles, legend,
// standard lines, traces), the scratch point buffer and the hand-shake flags, the drawing device,
// and the document state. A test builds a fresh one; nothing lives outside it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "chart/chart_kind.h"
#include "chart/polar_chart.h"
#include "shell/chart_state_base.h"
#include "ui/clipboard.h"
#include "ui/printer.h"

namespace polar {

inline constexpr const char* kRondaxCaption = "Zorvex(Rondax)";

struct RondaxState : documents::ChartStateBase<chart::PolarChart> {
  // The printer gives the page size and measures texts for the record file; it may be null where
  // there is none (nothing is then laid out on a page).
  explicit RondaxState(ui::Printer* printer = nullptr);
  RondaxState(const RondaxState&) = delete;
  RondaxState& operator=(const RondaxState&) = delete;

  // The printer of a print job, opened for each job (null when the system has none), and the
  // clipboard of the clipboard export (null: none). The program sets both.
  std::function<std::unique_ptr<ui::Printer>()> openPrinter;
  ui::Clipboard* clipboard = nullptr;
  chart::ChartKind chartKind = chart::ChartKind::kHalfDisc;
  // The start-up defaults of a new chart, in the current folder unless a test says otherwise.
  std::string defaultsPath = "RONDAX.INI";
};

// The values of a new chart that do not come from the new-chart dialog: axis defaults, fonts "ＭＳ
// 明朝" in Black, no standard lines, the legend's defaults, no traces (their point slots stay).
void ResetForNewChart(RondaxState& state);

}  // namespace polar
