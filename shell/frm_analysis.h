#pragma once
// The analysis window of both plotters: the figures of every trace in a grid (shell/metrics_table.h)
// with the tolerance the mask verdicts allow, a button that copies the grid to the clipboard as
// text, the markers of the peaks and the -3 dB points on the chart, and the dialog that writes a
// reference mask into the standard lines. It is modeless: the main window calls Refresh after
// every change of the chart, so the grid always shows the chart as it is.
#include <functional>
#include <vector>

#include "chart/legend_settings.h"
#include "chart/standard_lines.h"
#include "chart/trace_store.h"
#include "shell/frm_refmask.h"
#include "shell/metrics_table.h"
#include "ui/clipboard.h"
#include "ui/controls.h"

namespace shell {

// What the window reads and writes of the main window's chart state.
struct AnalysisRefs {
  const chart::TraceStore& store;
  const chart::LegendSettings& legend;
  chart::StandardLineTable& lines;  // the mask dialog writes here
  bool& markers;                    // draw the markers on the chart; never part of a document
  ui::Clipboard* const& clipboard;  // null: none
};

class frmAnalysis : public ui::Form {
 public:
  frmAnalysis(ui::Platform& platform, AnalysisRefs refs);

  // Fills the grid and shows the window (modeless), or brings it up again.
  void Open();
  // Fills the grid again from the chart, if the window is shown.
  void Refresh();
  // The rows the grid shows, and the tolerance they were worked out with.
  const std::vector<MetricsRow>& Rows() const { return rows_; }
  double Tolerance() const { return tolerance_; }

  // Run after the markers were switched, and after the mask dialog wrote standard lines.
  std::function<void()> OnMarkersChanged;
  std::function<void()> OnLinesChanged;

  ui::Grid grdMetrics{*this, "grdMetrics"};
  ui::Label lblTol{*this, "lblTol"};
  ui::TextBox txtTol{*this, "txtTol"};
  ui::Label lblTolUnit{*this, "lblTolUnit"};
  ui::CheckBox chkMarker{*this, "chkMarker"};
  ui::CommandButton cmdCopy{*this, "cmdCopy"};
  ui::CommandButton cmdMask{*this, "cmdMask"};
  ui::CommandButton cmdClose{*this, "cmdClose"};

  frmRefMask refMask;

 private:
  void Layout();
  void FillGrid();
  // Takes the tolerance field; a text that is no number is refused and the focus stays.
  bool TakeTolerance();
  void cmdCopy_Click();
  void cmdMask_Click();
  void chkMarker_Click();

  AnalysisRefs refs_;
  double tolerance_ = 0;
  std::vector<MetricsRow> rows_;
};

}  // namespace shell
