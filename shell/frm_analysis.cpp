#include "shell/frm_analysis.h"

#include <algorithm>

#include "annotations/grid_rows.h"
#include "base/format.h"
#include "core/field_checks.h"
#include "core/notice.h"
#include "core/number_text.h"

namespace shell {

namespace {

constexpr std::string_view kTolerancePattern = "##0.00";

}  // namespace

frmAnalysis::frmAnalysis(ui::Platform& platform, AnalysisRefs refs)
    : Form(platform, "frmAnalysis"), refMask(platform, refs.lines), refs_(refs) {
  Layout();
  txtTol.OnGotFocus = [this] { txtTol.SelectAll(); };
  txtTol.OnLostFocus = [this] {
    if (!TakeTolerance()) txtTol.SetFocus();
  };
  txtTol.OnKeyPress = [this](int& key) {
    if (key == ui::kKeyReturn) {
      key = 0;
      TakeTolerance();
      txtTol.SelectAll();
    } else if (key == ui::kKeyEscape) {
      key = 0;
      txtTol.SetText(base::FormatNumber(tolerance_, kTolerancePattern));
      txtTol.SelectAll();
    }
  };
  chkMarker.OnClick = [this] { chkMarker_Click(); };
  cmdCopy.OnClick = [this] { cmdCopy_Click(); };
  cmdMask.OnClick = [this] { cmdMask_Click(); };
  cmdClose.OnClick = [this] { Hide(); };
  // The close box hides the window as its button does; it stays loaded for the next use.
  OnQueryUnload = [this](bool& cancel, int mode) {
    if (mode != ui::kUnloadUserClose) return;
    cancel = true;
    Hide();
  };
}

void frmAnalysis::Layout() {
  SetCaption("ﾊﾟﾀｰﾝ解析");
  SetMaxButton(false);
  Move(480, 600, 13680, 5400);

  lblTol.SetCaption("規格線許容値(&T):");
  lblTol.Move(240, 225, 1800, 285);
  txtTol.Move(2040, 180, 960, 345);
  txtTol.SetAlignment(ui::kAlignRight);
  txtTol.SetText(base::FormatNumber(tolerance_, kTolerancePattern));
  lblTolUnit.SetCaption("dB");
  lblTolUnit.Move(3060, 225, 480, 285);
  chkMarker.SetCaption("ﾁｬｰﾄにﾏｰｶｰ表示(&M)");
  chkMarker.Move(3960, 195, 2640, 315);

  grdMetrics.Move(240, 660, 13080, 3420);
  grdMetrics.SetRows(2);
  grdMetrics.SetCols(kMetricsColumns);
  grdMetrics.SetFixedRows(1);
  grdMetrics.SetFixedCols(1);
  const auto& headings = MetricsHeadings();
  for (int col = 0; col < kMetricsColumns; ++col) {
    grdMetrics.SetTextMatrix(0, col, std::string(headings[static_cast<size_t>(col)]));
    grdMetrics.SetFixedAlignment(col, ui::kAlignCenter);
    grdMetrics.SetColAlignment(col, ui::kAlignRight);
  }
  grdMetrics.SetColAlignment(1, ui::kAlignLeft);
  grdMetrics.SetColAlignment(10, ui::kAlignCenter);
  const double widths[kMetricsColumns] = {480, 1920, 840, 840, 780, 780, 840,
                                          960, 1140, 840, 840, 900, 900, 840};
  for (int col = 0; col < kMetricsColumns; ++col) grdMetrics.SetColWidth(col, widths[col]);

  cmdCopy.SetCaption("ｸﾘｯﾌﾟﾎﾞｰﾄﾞへｺﾋﾟｰ(&C)");
  cmdCopy.Move(240, 4260, 2520, 420);
  cmdMask.SetCaption("規格ﾏｽｸ作成(&R)...");
  cmdMask.Move(2880, 4260, 2280, 420);
  cmdClose.SetCaption("閉じる(&X)");
  cmdClose.Move(12120, 4260, 1200, 420);

  ui::Control* const order[] = {&lblTol, &txtTol, &chkMarker, &grdMetrics, &cmdCopy, &cmdMask, &cmdClose};
  for (int i = 0; i < static_cast<int>(std::size(order)); ++i) order[i]->SetTabIndex(i);
}

void frmAnalysis::Open() {
  chkMarker.SetValue(refs_.markers ? ui::kChecked : ui::kUnchecked);
  FillGrid();
  Show(ui::kModeless);
}

void frmAnalysis::Refresh() {
  if (Visible()) FillGrid();
}

void frmAnalysis::FillGrid() {
  rows_ = MetricsRows(refs_.store, refs_.legend, refs_.lines, tolerance_);
  const int rows = std::max<int>(static_cast<int>(rows_.size()), 1) + 1;
  grdMetrics.SetRows(rows);
  for (int row = 1; row < rows; ++row) {
    for (int col = 0; col < kMetricsColumns; ++col) {
      const size_t i = static_cast<size_t>(row - 1);
      grdMetrics.SetTextMatrix(row, col,
                               i < rows_.size() ? rows_[i][static_cast<size_t>(col)] : std::string());
    }
  }
}

bool frmAnalysis::TakeTolerance() {
  const std::string text = txtTol.Text();
  if (const std::optional<core::Notice> failure = core::NumberCheck()(text)) {
    core::ShowError(GetPlatform(), *failure);
    return false;
  }
  const double tolerance = core::ParseNumberText(text).value_or(0);
  if (tolerance != tolerance_) {
    tolerance_ = tolerance;
    FillGrid();
  }
  return true;
}

void frmAnalysis::cmdCopy_Click() {
  if (refs_.clipboard == nullptr) return;
  refs_.clipboard->SetText(MetricsClipboardText(rows_));
}

void frmAnalysis::cmdMask_Click() {
  if (!refMask.Edit()) return;
  FillGrid();
  if (OnLinesChanged) OnLinesChanged();
}

void frmAnalysis::chkMarker_Click() {
  const bool on = chkMarker.Value() == ui::kChecked;
  if (on == refs_.markers) return;
  refs_.markers = on;
  if (OnMarkersChanged) OnMarkersChanged();
}

}  // namespace shell
