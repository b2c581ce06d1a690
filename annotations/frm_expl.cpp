#include "annotations/frm_expl.h"

#include "annotations/annotation_notices.h"
#include "annotations/grid_rows.h"
#include "annotations/legend_edit.h"
#include "annotations/standard_line_edit.h"
#include "base/format.h"
#include "core/field_checks.h"
#include "core/line_style.h"
#include "core/notice.h"
#include "core/number_text.h"

namespace annotations {
namespace {

constexpr int kGridRows = chart::kMaxLegendEntries + 1;
constexpr int kGridCols = 3;

}  // namespace

frmExpl::frmExpl(ui::Platform& platform, chart::LegendSettings& legend, chart::SharedFlags& flags,
                 const std::vector<core::FontEntry>& fontTable, chart::ChartKind kind)
    : Form(platform, "frmExpl"),
      explinp(platform, flags.DialogAccepted),
      explch(platform, flags.DialogAccepted),
      explength(platform, flags.DialogAccepted),
      explfont(platform, flags.DialogAccepted, fontTable),
      explrec(platform, flags.DialogAccepted),
      legend_(legend),
      flags_(flags),
      exploc_(MakeLegendPositionForm(platform, flags.DialogAccepted, kind)) {
  Layout();
  ConnectEvents();
}

void frmExpl::Layout() {
  SetCaption("凡例設定ウィンドウ");
  SetBorderStyle(ui::BorderStyle::kFixedSingle);
  SetMaxButton(false);
  Move(900, 1200, 8640, 5130);

  grdExplist.Move(240, 240, 8040, 3900);
  grdExplist.SetRows(kGridRows);
  grdExplist.SetCols(kGridCols);
  grdExplist.SetFixedRows(1);
  grdExplist.SetFixedCols(1);
  const char* const headings[kGridCols] = {"No", "凡例", "表示"};
  for (int col = 0; col < kGridCols; ++col) {
    grdExplist.SetTextMatrix(0, col, headings[col]);
    grdExplist.SetFixedAlignment(col, ui::kAlignCenter);
  }
  grdExplist.SetColAlignment(1, ui::kAlignLeft);
  grdExplist.SetColAlignment(2, ui::kAlignCenter);
  for (int row = 1; row < kGridRows; ++row) grdExplist.SetTextMatrix(row, 0, base::FormatNumber(row, "###"));
}

void frmExpl::ConnectEvents() {
  mnuAdd.OnClick = [this] { mnuAdd_Click(); };
  mnuChange.OnClick = [this] { mnuChange_Click(); };
  mnuDel.OnClick = [this] { mnuDel_Click(); };
  mnuLocate.OnClick = [this] { mnuLocate_Click(); };
  mnuLength.OnClick = [this] { mnuLength_Click(); };
  mnuFont.OnClick = [this] { mnuFont_Click(); };
  mnuGuide.OnClick = [this] { mnuGuide_Click(); };
  mnuExpon.OnClick = [this] { SetOutput(true); };
  mnuExpoff.OnClick = [this] { SetOutput(false); };
  mnuExit.OnClick = [this] { Hide(); };
  grdExplist.OnRowColChange = [this] { UpdateCommands(); };
  // The close box leaves the window as its menu entry does; it stays loaded for the next use.
  OnQueryUnload = [this](bool& cancel, int mode) {
    if (mode != ui::kUnloadUserClose) return;
    cancel = true;
    Hide();
  };
}

int frmExpl::Count() const {
  return LegendEntryCount(legend_);
}

int frmExpl::SelectedEntry() const {
  return grdExplist.Row();
}

bool frmExpl::Open() {
  SizeGridCells(grdExplist, {3.5, 36, 7}, 0.933, 13);
  FillGrid();
  ShowOutputCheck();
  SelectGridRow(grdExplist, 1);
  UpdateCommands();
  flags_.DataChanged = false;
  Show(ui::kModal);
  return flags_.DataChanged;
}

void frmExpl::FillGrid() {
  // Every row is blanked, not only those up to the first empty one: an entry may have an empty
  // text, and a legend loaded since the last showing may be shorter than the one shown then.
  for (int row = 1; row < kGridRows; ++row) BlankGridRow(grdExplist, row);
  for (int k = 1; k <= Count(); ++k) ShowEntry(k);
}

void frmExpl::ShowEntry(int k) {
  const auto i = static_cast<size_t>(k);
  SetGridRow(grdExplist, k, {legend_.entryText[i], OnOffText(legend_.entryShown[i])});
}

void frmExpl::UpdateCommands() {
  const int k = SelectedEntry();
  const bool onEntry = k >= 1 && k <= Count();
  mnuChange.SetEnabled(onEntry);
  mnuDel.SetEnabled(onEntry);
}

void frmExpl::ShowOutputCheck() {
  mnuExpon.SetChecked(legend_.outputOn);
  mnuExpoff.SetChecked(!legend_.outputOn);
}

void frmExpl::mnuAdd_Click() {
  // The legend has one entry per trace, and the store holds at most as many traces.
  if (Count() >= chart::kMaxLegendEntries) {
    core::ShowError(GetPlatform(), TooManyLegendEntriesNotice());
    return;
  }
  explinp.txtExplinp.SetText("");
  explinp.chkDisp.SetValue(ui::kChecked);
  explinp.lblExplinp.SetCaption("凡例 NO." + std::to_string(Count() + 1) + "を入力して下さい。");
  explinp.Show(ui::kModal);
  if (!flags_.DialogAccepted) return;

  if (!AddLegendEntry(legend_, explinp.txtExplinp.Text(), explinp.chkDisp.Value() == ui::kChecked)) return;
  legend_.outputOn = true;
  ShowOutputCheck();
  ShowEntry(Count());
  SelectGridRow(grdExplist, 1);
  UpdateCommands();
  Changed();
}

void frmExpl::mnuChange_Click() {
  const int k = SelectedEntry();
  if (k < 1 || k > Count()) return;
  const auto i = static_cast<size_t>(k);
  explch.lblDnumber.SetCaption("NO." + base::FormatNumber(k, "##0") + " の凡例設定");
  explch.txtExpl.SetText(legend_.entryText[i]);
  explch.chkDisp.SetValue(legend_.entryShown[i] ? ui::kChecked : ui::kUnchecked);
  explch.Show(ui::kModal);
  if (!flags_.DialogAccepted) return;

  legend_.entryText[i] = explch.txtExpl.Text();
  legend_.entryShown[i] = explch.chkDisp.Value() == ui::kChecked;
  ShowEntry(k);
  Changed();
}

void frmExpl::mnuDel_Click() {
  const int k = SelectedEntry();
  const int count = Count();
  if (k < 1 || k > count) return;
  if (core::ShowNotice(GetPlatform(), DeleteLegendEntryQuestion(k)) != ui::kIdOk) return;

  DeleteLegendEntry(legend_, k);
  DeleteGridRow(grdExplist, k, count);
  // The selected row may now lie behind the last entry.
  UpdateCommands();
  Changed();
}

void frmExpl::mnuLocate_Click() {
  LegendPositionForm& dialog = *exploc_;
  dialog.cmbExloc.SetText(core::CircledNumberText(legend_.LegendPosition));
  dialog.txtDelX.SetText(base::FormatNumber(legend_.LegendOffsetX, "###0.00"));
  dialog.txtDely.SetText(base::FormatNumber(legend_.LegendOffsetY, "###0.00"));
  dialog.Show(ui::kModal);
  if (!flags_.DialogAccepted) return;

  legend_.LegendPosition = core::CircledNumberValue(dialog.cmbExloc.Text());
  legend_.LegendOffsetX = core::FieldNumber(dialog.txtDelX.Text());
  legend_.LegendOffsetY = core::FieldNumber(dialog.txtDely.Text());
  Changed();
}

void frmExpl::mnuLength_Click() {
  explength.txtLength.SetText(base::FormatNumber(legend_.sampleLength, "###0.00"));
  explength.Show(ui::kModal);
  if (!flags_.DialogAccepted) return;

  legend_.sampleLength = core::FieldNumber(explength.txtLength.Text());
  Changed();
}

void frmExpl::mnuFont_Click() {
  explfont.ListFonts();
  explfont.txtFsize.SetText(base::FormatNumber(legend_.font.size, "##0.00"));
  explfont.cmbFname.SetText(legend_.font.name);
  explfont.cmbFcolor.SetText(core::ColorName(legend_.font.color));
  explfont.Show(ui::kModal);
  if (!flags_.DialogAccepted) return;

  legend_.font.size = core::FieldNumber(explfont.txtFsize.Text());
  legend_.font.name = explfont.cmbFname.Text();
  legend_.font.color = static_cast<ui::Color>(core::ColorValue(explfont.cmbFcolor.Text()));
  Changed();
}

void frmExpl::mnuGuide_Click() {
  explrec.chkExron.SetValue(legend_.frameOn == 1 ? ui::kChecked : ui::kUnchecked);
  explrec.cmbExrcol.SetText(core::ColorName(legend_.frameColor));
  explrec.txtExrwid.SetText(base::FormatNumber(legend_.frameWidth, "##0.00"));
  explrec.Show(ui::kModal);
  if (!flags_.DialogAccepted) return;

  // The frame switch takes effect with the rest on OK, so that Cancel leaves the frame as it was.
  legend_.frameOn = explrec.chkExron.Value() == ui::kChecked ? 1 : 0;
  // Colour and width can be changed only while the frame is ticked; when it is not, they keep
  // their stored values unless the boxes hold ones the checks accept.
  const int32_t color = core::ColorValue(explrec.cmbExrcol.Text());
  if (color >= 0) legend_.frameColor = static_cast<ui::Color>(color);
  if (!core::SizeCheck()(explrec.txtExrwid.Text()))
    legend_.frameWidth = core::FieldNumber(explrec.txtExrwid.Text());
  Changed();
}

void frmExpl::SetOutput(bool on) {
  legend_.outputOn = on;
  ShowOutputCheck();
  Changed();
}

}  // namespace annotations
