#include "core/frm_data.h"

#include "base/format.h"
#include "core/import_command.h"
#include "core/store_ops.h"
#include "core/trace_offset.h"

namespace core {
namespace {

constexpr int kLastTraceRow = kDataGridRows - 1;
constexpr int kFirstTextCol = 1;
constexpr int kLastTextCol = kDataGridCols - 1;

// Column shares of the grid's width, which add up to 85.5.
constexpr std::array<double, kDataGridCols> kColumnShares = {3.5, 40, 3, 3, 8, 8, 6, 7, 7};
constexpr double kShareSum = 85.5;
constexpr double kUsedWidth = 0.961;
constexpr int kRowsShown = 15;

constexpr std::array<const char*, kDataGridCols> kHeadings = {
    "No", "ﾌｧｲﾙ名", "Ica", "Icr", "Lcolor", "Ltype", "Lwidth", "Delta.a", "Delta.r"};
constexpr std::array<int, kDataGridCols> kAlignments = {ui::kAlignRight, ui::kAlignLeft,   ui::kAlignRight,
                                                        ui::kAlignRight, ui::kAlignCenter, ui::kAlignCenter,
                                                        ui::kAlignRight, ui::kAlignRight,  ui::kAlignRight};

// Grid columns of the line attributes and the offsets.
constexpr int kColorCol = 4;
constexpr int kTypeCol = 5;
constexpr int kWidthCol = 6;
constexpr int kAngleOffsetCol = 7;
constexpr int kAmplitudeOffsetCol = 8;

class Guard {
 public:
  explicit Guard(bool& flag) : flag_(flag) { flag_ = true; }
  ~Guard() { flag_ = false; }
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;

 private:
  bool& flag_;
};

}  // namespace

frmData::frmData(ui::Platform& platform, DataState state)
    : Form(platform, "frmData"),
      state_(state),
      dataInput(platform, state.flags),
      dataLoc(platform, state.flags),
      dataSet(platform, state.flags),
      dlines(platform, state.flags),
      dmove(platform, state.flags),
      doffset(platform, state.store, state.flags),
      dedit(platform, state),
      textSave(platform, state.store, state.flags) {
  SetCaption("データ設定ウィンドウ");
  Move(480, 600, 10500, 6300);
  SetUpGrid();

  OnResize = [this] { LayOutGrid(); };
  // Closing the window is the way back to the main window too.
  OnQueryUnload = [this](bool& keep, int mode) {
    if (mode != ui::kUnloadUserClose) return;
    keep = true;
    Hide();
  };
  grdDflist.OnRowColChange = [this] { grdDflist_RowColChange(); };
  // A click sets the clicked cell as the selection after the current cell has moved: the row is
  // selected again whatever the order of the two events.
  grdDflist.OnSelChange = [this] { grdDflist_RowColChange(); };
  mnuDataInput.OnClick = [this] { mnuDataInput_Click(); };
  mnuDlines.OnClick = [this] { mnuDlines_Click(); };
  mnuDataDel.OnClick = [this] { mnuDataDel_Click(); };
  mnuDmove.OnClick = [this] { mnuDmove_Click(); };
  mnuDoffset.OnClick = [this] { mnuDoffset_Click(); };
  mnuDedit.OnClick = [this] { mnuDedit_Click(); };
  mnuTextSave.OnClick = [this] { mnuTextSave_Click(); };
  mnuExit.OnClick = [this] { Hide(); };
}

void frmData::SetUpGrid() {
  grdDflist.SetRows(kDataGridRows);
  grdDflist.SetCols(kDataGridCols);
  grdDflist.SetFixedRows(1);
  grdDflist.SetFixedCols(1);
  for (int c = 0; c < kDataGridCols; ++c) {
    grdDflist.SetFixedAlignment(c, ui::kAlignCenter);
    grdDflist.SetTextMatrix(0, c, kHeadings[static_cast<size_t>(c)]);
  }
  // The fixed cells of the first column, its heading included, stand to the right.
  grdDflist.SetFixedAlignment(0, ui::kAlignRight);
  for (int r = 1; r <= kLastTraceRow; ++r) grdDflist.SetTextMatrix(r, 0, base::FormatNumber(r, "###"));
  for (int c = 1; c < kDataGridCols; ++c) grdDflist.SetColAlignment(c, kAlignments[static_cast<size_t>(c)]);
}

void frmData::LayOutGrid() {
  grdDflist.Move(0, 0, ScaleWidth(), ScaleHeight());
  const double width = grdDflist.Width();
  const double height = grdDflist.Height();
  for (int c = 0; c < kDataGridCols; ++c) {
    grdDflist.SetColWidth(c, width * kUsedWidth * kColumnShares[static_cast<size_t>(c)] / kShareSum);
  }
  const double rowHeight = height / kRowsShown;
  for (int r = 0; r < kDataGridRows; ++r) {
    if (grdDflist.RowHeight(r) != rowHeight) grdDflist.SetRowHeight(r, rowHeight);
  }
}

void frmData::Refill() {
  LayOutGrid();
  for (int r = 1; r <= kLastTraceRow; ++r) ClearRow(r);
  for (int k = 1; k <= state_.store.TraceCount && k <= kLastTraceRow; ++k) FillRow(k);
  MakeCurrent(1);
  EnableTraceCommands(state_.store.TraceCount >= 1);
}

DataCommandResult frmData::RunDataCommand() {
  Refill();
  state_.flags.DataChanged = false;
  Show(ui::kModal);
  return {state_.flags.DataChanged, state_.store.TraceCount >= 1};
}

void frmData::grdDflist_RowColChange() {
  // Moving to column 0 and selecting the row raise the event again.
  if (inRowColChange_) return;
  Guard guard(inRowColChange_);
  const int row = grdDflist.Row();
  grdDflist.SetCol(0);
  grdDflist.SetSelection(row, kFirstTextCol, row, kLastTextCol);
  EnableTraceCommands(row >= 1 && row <= state_.store.TraceCount);
}

void frmData::EnableTraceCommands(bool on) {
  for (ui::MenuItem* item : {&mnuDlines, &mnuDataDel, &mnuDmove, &mnuDoffset, &mnuDedit, &mnuTextSave}) {
    item->SetEnabled(on);
  }
}

int frmData::BeginTraceCommand() {
  const int n = grdDflist.Row();
  state_.flags.SelectedTrace = static_cast<int16_t>(n);
  return n >= 1 && n <= state_.store.TraceCount ? n : 0;
}

void frmData::MakeCurrent(int r) {
  {
    Guard guard(inRowColChange_);
    grdDflist.SetRow(r);
    grdDflist.SetCol(0);
    grdDflist.SetSelection(r, kFirstTextCol, r, kLastTextCol);
  }
  EnableTraceCommands(r >= 1 && r <= state_.store.TraceCount);
}

frmData::RowTexts frmData::GetRowTexts(int r) const {
  RowTexts texts;
  for (int c = kFirstTextCol; c <= kLastTextCol; ++c)
    texts[static_cast<size_t>(c - 1)] = grdDflist.TextMatrix(r, c);
  return texts;
}

void frmData::SetRowTexts(int r, const RowTexts& texts) {
  for (int c = kFirstTextCol; c <= kLastTextCol; ++c)
    grdDflist.SetTextMatrix(r, c, texts[static_cast<size_t>(c - 1)]);
}

void frmData::FillRow(int k) {
  SetRowTexts(k, TraceRowTexts(state_.store.Trace(k)));
}

void frmData::ClearRow(int r) {
  SetRowTexts(r, RowTexts{});
}

void frmData::mnuDataInput_Click() {
  ImportDialogs dialogs;
  dialogs.chooseFile = [this] { return dataInput.ChooseFile(); };
  dialogs.choosePosition = [this](const std::vector<std::string>& firstLines) {
    return dataLoc.ChoosePosition(firstLines);
  };
  dialogs.chooseLine = [this] { return dataSet.ChooseLine(); };
  dialogs.kindOf = [this](const std::string& name) { return dataInput.ChosenKind(name); };
  dialogs.chooseCuts = [this](const std::string& name, const CutReadOptions& options,
                              const codecs::CutsRead& read) {
    return dataLoc.ChooseCuts(name, options, read);
  };
  dialogs.offerLegend = [this](int trace, const std::string& text) {
    if (OnLegendOffered) OnLegendOffered(trace, text);
  };
  const int before = state_.store.TraceCount;
  if (RunImport(state_, GetPlatform(), dialogs) != ImportOutcome::kAdded) return;
  const int t = state_.store.TraceCount;
  for (int k = before + 1; k <= t; ++k) FillRow(k);
  MakeCurrent(t);
}

void frmData::mnuDlines_Click() {
  const int n = BeginTraceCommand();
  if (n == 0) return;
  const auto line = dlines.ChooseLine(n, state_.store.Trace(n));
  if (!line) return;
  state_.flags.DataChanged = true;
  SetLineAttributes(state_.store, n, *line);
  grdDflist.SetTextMatrix(n, kColorCol, dlines.cmbLcolor.Text());
  grdDflist.SetTextMatrix(n, kTypeCol, dlines.cmbLtype.Text());
  grdDflist.SetTextMatrix(n, kWidthCol, base::FormatNumber(state_.store.Trace(n).Lwidth, "###0.00"));
  MakeCurrent(n);
}

void frmData::mnuDataDel_Click() {
  const int n = BeginTraceCommand();
  if (n == 0) return;
  if (ShowNotice(GetPlatform(), DeleteQuestion(n)) != ui::kIdOk) return;
  if (!DeleteTrace(state_.store, n)) return;
  state_.flags.DataChanged = true;
  const int count = state_.store.TraceCount;
  for (int r = n + 1; r <= count + 1; ++r) SetRowTexts(r - 1, GetRowTexts(r));
  ClearRow(count + 1);
  MakeCurrent(1);
}

void frmData::mnuDmove_Click() {
  const int n = BeginTraceCommand();
  if (n == 0) return;
  if (const auto refusal = MoveRefusal(state_.store)) {
    ShowNotice(GetPlatform(), *refusal);
    return;
  }
  const auto t = dmove.ChooseTarget(n, state_.store.TraceCount);
  if (!t || *t == n) return;
  const RowTexts saved = GetRowTexts(n);
  if (MoveTrace(state_.store, n, *t) != MoveResult::kMoved) return;
  state_.flags.DataChanged = true;
  if (*t > n) {
    for (int r = n + 1; r <= *t; ++r) SetRowTexts(r - 1, GetRowTexts(r));
  } else {
    for (int r = n - 1; r >= *t; --r) SetRowTexts(r + 1, GetRowTexts(r));
  }
  SetRowTexts(*t, saved);
  MakeCurrent(*t);
}

void frmData::mnuDoffset_Click() {
  const int n = BeginTraceCommand();
  if (n == 0) return;
  doffset.AdjustTrace(n);
  if (state_.flags.DialogAccepted) {
    state_.flags.DataChanged = true;
    AcceptOffsetBoxes(state_.store, n, doffset.txtDoffa.Text(), doffset.txtDoffr.Text());
    grdDflist.SetTextMatrix(n, kAngleOffsetCol, doffset.txtDoffa.Text());
    grdDflist.SetTextMatrix(n, kAmplitudeOffsetCol, doffset.txtDoffr.Text());
  } else if (doffset.StoreChanged()) {
    // What the dialog applied stays after Cancel: the chart and the row must show it.
    state_.flags.DataChanged = true;
    const chart::TraceRecord& t = state_.store.Trace(n);
    grdDflist.SetTextMatrix(n, kAngleOffsetCol, OffsetText(t.DeltaA));
    grdDflist.SetTextMatrix(n, kAmplitudeOffsetCol, OffsetText(t.DeltaR));
  }
  MakeCurrent(n);
}

void frmData::mnuDedit_Click() {
  const int n = BeginTraceCommand();
  if (n == 0) return;
  if (dedit.EditTrace(n)) state_.flags.DataChanged = true;
}

void frmData::mnuTextSave_Click() {
  const int n = BeginTraceCommand();
  if (n == 0) return;
  textSave.SaveTrace(n);
}

}  // namespace core
