#include "core/frm_dedit.h"

#include <algorithm>

#include "core/notice.h"

namespace core {
namespace {

constexpr double kEditHeight = 360;
constexpr double kGridTop = 420;
constexpr double kColumnShare = 0.45;
constexpr int kRowsShown = 13;

class WaitCursor {
 public:
  explicit WaitCursor(ui::Platform& platform) : platform_(platform) {
    platform_.SetMousePointer(ui::kPointerHourglass);
  }
  ~WaitCursor() { platform_.SetMousePointer(ui::kPointerDefault); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  ui::Platform& platform_;
};

}  // namespace

frmDedit::frmDedit(ui::Platform& platform, DataState state) : Form(platform, "frmDedit"), state_(state) {
  Move(2400, 1200, 4560, 6300);
  SetMinButton(false);
  grdDedit.SetCols(2);
  grdDedit.SetFixedCols(0);
  grdDedit.SetFixedRows(1);
  for (int c = 0; c < 2; ++c) {
    grdDedit.SetFixedAlignment(c, ui::kAlignCenter);
    grdDedit.SetColAlignment(c, ui::kAlignRight);
  }

  OnResize = [this] { Form_Resize(); };
  grdDedit.OnSelChange = [this] { grdDedit_SelChange(); };
  grdDedit.OnRowColChange = [this] { grdDedit_SelChange(); };
  grdDedit.OnDblClick = [this] { txtDedit.SetFocus(); };
  txtDedit.OnGotFocus = [this] { txtDedit_GotFocus(); };
  txtDedit.OnKeyPress = [this](int& keyAscii) { txtDedit_KeyPress(keyAscii); };
  mnuPeak.OnClick = [this] { mnuPeak_Click(); };
  mnuEnd.OnClick = [this] { mnuEnd_Click(); };
  // The close box ends the editor the way its menu does, question included.
  OnQueryUnload = [this](bool& keep, int mode) {
    if (mode != ui::kUnloadUserClose) return;
    keep = true;
    mnuEnd_Click();
  };
}

bool frmDedit::EditTrace(int n) {
  ui::Platform& platform = GetPlatform();
  std::vector<EditorRow> shown;
  {
    WaitCursor wait(platform);
    if (n < 1 || n > state_.store.TraceCount) return false;
    SetCaption(EditorCaption(n));
    if (EditorNeedsLimitQuestion(state_.store.Trace(n).Ndat) &&
        ShowNotice(platform, EditorLimitQuestion()) != ui::kIdOk) {
      return false;
    }
    shown = LoadEditorRows(state_.store, n, state_.buffer);
    grdDedit.SetRows(static_cast<int>(shown.size()) + 1);
    grdDedit.SetFixedRows(1);
    grdDedit.SetTextMatrix(0, 0, "角度");
    grdDedit.SetTextMatrix(0, 1, "振幅");
    for (size_t j = 0; j < shown.size(); ++j) {
      const int row = static_cast<int>(j) + 1;
      grdDedit.SetTextMatrix(row, 0, shown[j].angle);
      grdDedit.SetTextMatrix(row, 1, shown[j].amplitude);
    }
    Form_Resize();
    grdDedit.SetRow(1);
    grdDedit.SetCol(1);
    grdDedit.SetSelection(1, 1, 1, 1);
    grdDedit.SetTopRow(1);
    txtDedit.SetText(HasPointRows() ? grdDedit.Text() : std::string());
  }
  state_.flags.EditEntered = false;
  state_.flags.DialogAccepted = false;
  // The grid, not the edit box, has the focus at first: entering the box is what counts as editing.
  grdDedit.SetFocus();
  Show(ui::kModal);
  if (!state_.flags.EditEntered || !state_.flags.DialogAccepted) return false;
  WaitCursor wait(platform);
  WriteEditedPoints(state_.store, n, shown, CellRows());
  return true;
}

std::vector<EditorRow> frmDedit::CellRows() const {
  std::vector<EditorRow> rows;
  for (int r = 1; r < grdDedit.Rows(); ++r)
    rows.push_back({grdDedit.TextMatrix(r, 0), grdDedit.TextMatrix(r, 1)});
  return rows;
}

void frmDedit::Form_Resize() {
  const double width = ScaleWidth();
  txtDedit.Move(0, 0, width, kEditHeight);
  const double gridHeight = std::max(0.0, ScaleHeight() - kGridTop);
  grdDedit.Move(0, kGridTop, width, gridHeight);
  for (int c = 0; c < 2; ++c) grdDedit.SetColWidth(c, kColumnShare * width);
  const double rowHeight = gridHeight / kRowsShown;
  for (int r = 0; r < grdDedit.Rows(); ++r) {
    if (grdDedit.RowHeight(r) != rowHeight) grdDedit.SetRowHeight(r, rowHeight);
  }
}

void frmDedit::grdDedit_SelChange() {
  if (!HasPointRows()) return;
  txtDedit.SetText(grdDedit.Text());
}

void frmDedit::txtDedit_GotFocus() {
  txtDedit.SelectAll();
  state_.flags.EditEntered = true;
}

void frmDedit::txtDedit_KeyPress(int& keyAscii) {
  if (keyAscii == ui::kKeyReturn) {
    keyAscii = 0;
    if (!IsEditorValue(txtDedit.Text())) {
      ShowNotice(GetPlatform(), EditorValueErrorNotice());
      return;
    }
    // The cell takes the text as typed; it is read as a number only when the editor closes.
    if (HasPointRows()) grdDedit.SetText(txtDedit.Text());
    grdDedit.SetFocus();
  } else if (keyAscii == ui::kKeyEscape) {
    keyAscii = 0;
    grdDedit.SetFocus();
    txtDedit.SetText(HasPointRows() ? grdDedit.Text() : std::string());
  }
}

void frmDedit::mnuPeak_Click() {
  const int peak = EditorPeakRow(state_.buffer, grdDedit.Rows());
  if (peak < 1) return;
  grdDedit.SetRow(peak);
  grdDedit.SetTopRow(EditorPeakFirstVisibleRow(peak));
  grdDedit.SetSelection(peak, 0, peak, 1);
  grdDedit.SetCol(0);
}

void frmDedit::mnuEnd_Click() {
  if (state_.flags.EditEntered) {
    const int answer = ShowNotice(GetPlatform(), EditorApplyQuestion());
    if (answer == ui::kIdCancel) return;
    state_.flags.DialogAccepted = answer == ui::kIdYes;
  }
  grdDedit.SetFocus();
  Hide();
}

}  // namespace core
