#include "annotations/frm_spcl.h"

#include "annotations/annotation_notices.h"
#include "annotations/grid_rows.h"
#include "annotations/standard_line_edit.h"
#include "annotations/standard_line_math.h"
#include "base/format.h"
#include "base/utf8_index.h"
#include "core/field_checks.h"
#include "core/line_style.h"
#include "core/notice.h"
#include "core/number_text.h"

namespace annotations {
namespace {

constexpr int kGridRows = chart::kMaxStandardLines + 1;
constexpr int kGridCols = 8;

// The formulas are set in a fixed-pitch Mincho face, so a run of text is as wide as its characters:
// half an em for ASCII and half-width katakana, a whole em for the others.
constexpr const char* kFormulaFont = "ＭＳ 明朝";
constexpr double kFormulaPoints = 10.5;
constexpr double kEmTwips = kFormulaPoints * 20;
constexpr double kSmallPoints = 7;

double TextTwips(std::string_view text) {
  double ems = 0;
  for (size_t i = 0; i < text.size();) {
    size_t length = 1;
    const char32_t c = base::Utf8DecodeAt(text, i, &length);
    i += length;
    const bool half = c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F);
    ems += half ? 0.5 : 1.0;
  }
  return ems * kEmTwips;
}

void SetFormulaFont(ui::Label& label, double points) {
  label.SetFontName(kFormulaFont);
  label.SetFontSize(points);
}

}  // namespace

frmSpcl::frmSpcl(ui::Platform& platform, chart::StandardLineTable& table, chart::SharedFlags& flags)
    : Form(platform, "frmSpcl"),
      spcin(platform, flags.DialogAccepted),
      splin(platform, flags.DialogAccepted),
      spmove(platform, flags.DialogAccepted),
      table_(table),
      flags_(flags) {
  Layout();
  ConnectEvents();
}

void frmSpcl::Layout() {
  SetCaption("規格線設定ウィンドウ");
  SetBorderStyle(ui::BorderStyle::kFixedSingle);
  SetMaxButton(false);
  Move(600, 900, 8640, 6360);

  lblHeading.SetCaption("<規格線設定関数>");
  lblHeading.Move(240, 120, 3000, 285);

  const double left = 480;
  const std::string quadHead = "[２次関数]：(振幅)＝ａ×(角度)";
  const std::string logHead = "[対数関数] : (振幅)＝ａ×ｌｏｇ";
  lblLin.SetCaption("[１次関数] : (振幅)＝ａ×(角度)＋ｂ");
  lblLin.Move(left, 480, 7200, 300);
  // The blank after "(角度)" and after "ｌｏｇ" leaves room for the exponent and the base.
  lblQuad.SetCaption(quadHead + " ＋ｂ");
  lblQuad.Move(left, 900, 7200, 300);
  lblQuadExp.SetCaption("2");
  lblQuadExp.Move(left + TextTwips(quadHead), 860, 200, 200);
  lblLog.SetCaption(logHead + " |角度|＋ｂ");
  lblLog.Move(left, 1320, 7200, 300);
  lblLogBase.SetCaption("10");
  lblLogBase.Move(left + TextTwips(logHead), 1440, 300, 200);
  for (ui::Label* label : {&lblLin, &lblQuad, &lblLog}) SetFormulaFont(*label, kFormulaPoints);
  for (ui::Label* label : {&lblQuadExp, &lblLogBase}) SetFormulaFont(*label, kSmallPoints);

  grdSpcl.Move(240, 1800, 8040, 3600);
  grdSpcl.SetRows(kGridRows);
  grdSpcl.SetCols(kGridCols);
  grdSpcl.SetFixedRows(1);
  grdSpcl.SetFixedCols(1);
  const char* const headings[kGridCols] = {"NO",     "関数",   "開始角度", "終了角度",
                                           "定数ａ", "定数ｂ", "連続",     "表示"};
  for (int col = 0; col < kGridCols; ++col) {
    grdSpcl.SetTextMatrix(0, col, headings[col]);
    grdSpcl.SetFixedAlignment(col, ui::kAlignCenter);
  }
  grdSpcl.SetColAlignment(1, ui::kAlignCenter);
  for (int col = 2; col <= 5; ++col) grdSpcl.SetColAlignment(col, ui::kAlignRight);
  grdSpcl.SetColAlignment(6, ui::kAlignCenter);
  grdSpcl.SetColAlignment(7, ui::kAlignCenter);
  for (int row = 1; row < kGridRows; ++row) grdSpcl.SetTextMatrix(row, 0, base::FormatNumber(row, "##"));
}

void frmSpcl::ConnectEvents() {
  mnuInput.OnClick = [this] { mnuInput_Click(); };
  mnuChange.OnClick = [this] { mnuChange_Click(); };
  mnuDelete.OnClick = [this] { mnuDelete_Click(); };
  mnuMove.OnClick = [this] { mnuMove_Click(); };
  mnuLine.OnClick = [this] { mnuLine_Click(); };
  mnuOn.OnClick = [this] { SetOutput(true); };
  mnuOFF.OnClick = [this] { SetOutput(false); };
  mnuExit.OnClick = [this] { Hide(); };
  grdSpcl.OnRowColChange = [this] { UpdateCommands(); };
  // The close box leaves the window as its menu entry does; it stays loaded for the next use.
  OnQueryUnload = [this](bool& cancel, int mode) {
    if (mode != ui::kUnloadUserClose) return;
    cancel = true;
    Hide();
  };
}

int frmSpcl::Count() const {
  return StandardLineCount(table_);
}

int frmSpcl::SelectedLine() const {
  return grdSpcl.Row();
}

bool frmSpcl::Open() {
  SizeGridCells(grdSpcl, {3, 6, 8, 8, 10, 10, 4, 4}, 0.96, 12);
  FillGrid();
  ShowOutputCheck();
  SelectGridRow(grdSpcl, 1);
  UpdateCommands();
  flags_.DataChanged = false;
  Show(ui::kModal);
  return flags_.DataChanged;
}

void frmSpcl::FillGrid() {
  // Every row is blanked, not only those up to the first empty one: a table loaded since the last
  // showing may be shorter than the one shown then.
  for (int row = 1; row < kGridRows; ++row) BlankGridRow(grdSpcl, row);
  for (int k = 1; k <= Count(); ++k) {
    const auto texts = StandardLineRowTexts(table_.lines[static_cast<size_t>(k)], kRowNumberPattern);
    SetGridRow(grdSpcl, k, {texts.begin(), texts.end()});
  }
}

// The commands that work on the selected line are usable while a line is selected; switching the
// output needs at least one line. The shared line style can be set at any time.
void frmSpcl::UpdateCommands() {
  const int k = SelectedLine();
  const bool onLine = k >= 1 && k <= Count();
  mnuChange.SetEnabled(onLine);
  mnuDelete.SetEnabled(onLine);
  mnuMove.SetEnabled(onLine);
  mnuOnoff.SetEnabled(Count() > 0);
}

void frmSpcl::ShowOutputCheck() {
  mnuOn.SetChecked(table_.outputOn);
  mnuOFF.SetChecked(!table_.outputOn);
}

void frmSpcl::mnuInput_Click() {
  if (Count() >= chart::kMaxStandardLines) {
    core::ShowError(GetPlatform(), TooManyStandardLinesNotice());
    return;
  }
  spcin.SetCaption("規格線新規入力");
  spcin.ShowLine(chart::StandardLine{}, "0.000");
  spcin.Show(ui::kModal);
  if (!flags_.DialogAccepted) return;

  const chart::StandardLine line = spcin.Line();
  if (!AddStandardLine(table_, line)) return;
  const auto texts = StandardLineRowTexts(line, kRowNumberPattern);
  SetGridRow(grdSpcl, Count(), {texts.begin(), texts.end()});
  SelectGridRow(grdSpcl, 1);
  UpdateCommands();
  Changed();
}

void frmSpcl::mnuChange_Click() {
  const int k = SelectedLine();
  if (k < 1 || k > Count()) return;
  spcin.SetCaption("規格線NO." + base::FormatNumber(k, "#0") + " の変更");
  spcin.ShowLine(table_.lines[static_cast<size_t>(k)], "###0.000");
  spcin.Show(ui::kModal);
  if (!flags_.DialogAccepted) return;

  table_.lines[static_cast<size_t>(k)] = spcin.Line();
  const auto texts = StandardLineRowTexts(table_.lines[static_cast<size_t>(k)], kChangedNumberPattern);
  SetGridRow(grdSpcl, k, {texts.begin(), texts.end()});
  Changed();
}

void frmSpcl::mnuDelete_Click() {
  const int k = SelectedLine();
  const int count = Count();
  if (k < 1 || k > count) return;
  if (core::ShowNotice(GetPlatform(), DeleteStandardLineQuestion(k)) != ui::kIdOk) return;

  DeleteStandardLine(table_, k);
  DeleteGridRow(grdSpcl, k, count);
  SelectGridRow(grdSpcl, 1);
  // Row 1 may have been selected already; the commands follow the new count all the same.
  UpdateCommands();
  Changed();
}

void frmSpcl::mnuMove_Click() {
  const int k = SelectedLine();
  const int count = Count();
  if (count == 1) {
    core::ShowError(GetPlatform(), SingleStandardLineMoveNotice());
    return;
  }
  if (k < 1 || k > count) return;
  spmove.Offer(k, count);
  spmove.Show(ui::kModal);
  if (!flags_.DialogAccepted) return;

  const int t = spmove.Target();
  if (t == k || t < 1 || t > count) return;
  MoveStandardLine(table_, k, t);
  MoveGridRow(grdSpcl, k, t);
  SelectGridRow(grdSpcl, t);
  Changed();
}

void frmSpcl::mnuLine_Click() {
  splin.cmbLcolor.SetText(core::ColorName(table_.lineColor));
  splin.cmbLtype.SetText(core::LineTypeName(table_.lineType));
  splin.txtLwidth.SetText(base::FormatNumber(table_.lineWidth, "##0.00"));
  splin.Show(ui::kModal);
  if (!flags_.DialogAccepted) return;

  table_.lineColor = static_cast<ui::Color>(core::ColorValue(splin.cmbLcolor.Text()));
  table_.lineType = core::LineTypeValue(splin.cmbLtype.Text());
  table_.lineWidth = core::FieldNumber(splin.txtLwidth.Text());
  Changed();
}

void frmSpcl::SetOutput(bool on) {
  table_.outputOn = on;
  ShowOutputCheck();
  Changed();
}

}  // namespace annotations
