#include "polar/frm_hxt.h"

#include "annotations/dialog_layout.h"
#include "core/field_checks.h"
#include "core/field_lists.h"
#include "core/line_style.h"
#include "core/number_text.h"
#include "polar/polar_dialog_text.h"
#include "polar/polar_grid_types.h"
#include "ui/dialog_frame.h"

namespace polar {
namespace {

constexpr annotations::DialogGrid kGrid{240, 2760, 3120};
constexpr double kNumberWidth = 1440;
constexpr double kListWidth = 2640;
constexpr double kClientWidth = kGrid.fieldLeft + kListWidth + 240;

}  // namespace

frmHxt::frmHxt(ui::Platform& platform, RondaxState& state) : Form(platform, "frmHxt"), state_(state) {
  SetCaption("半円極座標軸設定(全体)");
  ui::MakeDialogFrame(*this);
  lblWcenx.SetCaption("座標軸中心座標：X(mm)(&X):");
  lblWceny.SetCaption("Y(mm)(&Y):");
  lblWrlen.SetCaption("座標軸半径(mm)(&R):");
  lblFsnumber.SetCaption("目盛文字ｻｲｽﾞ(mm)(&S):");
  lblFnNumber.SetCaption("目盛文字ﾌｫﾝﾄ名(N):");
  lblIalcol.SetCaption("座標軸線色(&C):");
  lblAlwid.SetCaption("座標軸線幅(mm)(&W):");
  lblFcNumber.SetCaption("目盛文字色(&F):");
  lblIgrid.SetCaption("軸ｸﾞﾘｯﾄﾞﾀｲﾌﾟ(&G):");
  lblWceny.SetAlignment(ui::kAlignRight);
  cmdOK.SetCaption("OK");
  cmdCancel.SetCaption("ｷｬﾝｾﾙ");
  for (ui::ComboBox* box : {&cmbFnNumber, &cmbIalcol, &cmbFcNumber, &cmbIgrid})
    box->SetStyle(ui::kDropdownCombo);
  Layout();

  const chart::PolarAxisSettings& a = state_.chart.axes;
  // "not below 0.0001": 0.0001 itself passes.
  const core::FieldCheck radius = core::MakeCheck(
      [](const std::string& t) {
        const std::optional<double> v = core::ParseNumberText(t);
        return v && *v >= 0.0001;
      },
      core::InputErrorNotice());
  fields_.Add(txtWcenx, {.check = core::NumberCheck(), .storedText = [&a] { return core::MmText(a.Wcenx); }});
  fields_.Add(txtWceny, {.check = core::NumberCheck(), .storedText = [&a] { return core::MmText(a.Wceny); }});
  fields_.Add(txtWrlen, {.check = radius, .storedText = [&a] { return core::MmText(a.Wrlen); }});
  fields_.Add(txtFsnumber,
              {.check = core::SizeCheck(), .storedText = [&a] { return core::MmText(a.ScaleFont.size); }});
  fields_.Add(cmbFnNumber, {.check = core::FontNameCheck(state_.device.FontTable()),
                            .storedText = [&a] { return a.ScaleFont.name; }});
  fields_.Add(cmbIalcol,
              {.check = core::ColorNameCheck(), .storedText = [&a] { return core::ColorName(a.Ialcol); }});
  fields_.Add(txtAlwid, {.check = core::SizeCheck(), .storedText = [&a] { return core::MmText(a.Alwid); }});
  fields_.Add(cmbFcNumber, {.check = core::ColorNameCheck(),
                            .storedText = [&a] { return core::ColorName(a.ScaleFont.color); }});
  fields_.Add(cmbIgrid, {.check = GridTypeCheck(), .storedText = [&a] { return GridTypeName(a.Igrid); }});
  fields_.RunOkCancel(state_.flags.DialogAccepted);
  fields_.CancelOnEscape();
}

void frmHxt::Layout() {
  kGrid.Place(lblWcenx, txtWcenx, 0, kNumberWidth);
  kGrid.Place(lblWceny, txtWceny, 1, kNumberWidth);
  kGrid.Place(lblWrlen, txtWrlen, 2, kNumberWidth);
  kGrid.Place(lblFsnumber, txtFsnumber, 3, kNumberWidth);
  kGrid.Place(lblFnNumber, cmbFnNumber, 4, kListWidth);
  kGrid.Place(lblIalcol, cmbIalcol, 5, kListWidth);
  kGrid.Place(lblAlwid, txtAlwid, 6, kNumberWidth);
  kGrid.Place(lblFcNumber, cmbFcNumber, 7, kListWidth);
  kGrid.Place(lblIgrid, cmbIgrid, 8, kListWidth);
  const double top = kGrid.ButtonsTop(9);
  kGrid.PlaceButtons({&cmdOK, &cmdCancel}, top, kClientWidth);
  ui::SetClientArea(*this, 1800, 900, kClientWidth, kGrid.ClientHeight(top));
}

void frmHxt::FillLists(const std::vector<core::FontEntry>& fonts) {
  core::ListFonts(cmbFnNumber, fonts);
  core::ListColors(cmbIalcol);
  core::ListColors(cmbFcNumber);
  cmbIgrid.Clear();
  for (int i = 0; i < kListedGridTypes; ++i) cmbIgrid.AddItem(GridTypeName(i));
}

void frmHxt::Fill() {
  const chart::PolarAxisSettings& a = state_.chart.axes;
  txtWcenx.SetText(core::MmText(a.Wcenx));
  txtWceny.SetText(core::MmText(a.Wceny));
  txtWrlen.SetText(core::MmText(a.Wrlen));
  txtFsnumber.SetText(core::SizeText(a.ScaleFont.size));
  txtAlwid.SetText(core::SizeText(a.Alwid));
  cmbFnNumber.SetText(a.ScaleFont.name);
  cmbIalcol.SetText(core::ColorName(a.Ialcol));
  cmbFcNumber.SetText(core::ColorName(a.ScaleFont.color));
  cmbIgrid.SetText(GridTypeName(a.Igrid));
}

bool frmHxt::Edit() {
  Fill();
  return fields_.ShowModal();
}

void frmHxt::Store() {
  chart::PolarAxisSettings& a = state_.chart.axes;
  a.Wcenx = FieldNumber(txtWcenx.Text(), a.Wcenx);
  a.Wceny = FieldNumber(txtWceny.Text(), a.Wceny);
  a.Wrlen = FieldNumber(txtWrlen.Text(), a.Wrlen);
  a.ScaleFont.size = FieldNumber(txtFsnumber.Text(), a.ScaleFont.size);
  a.Alwid = FieldNumber(txtAlwid.Text(), a.Alwid);
  a.ScaleFont.name = cmbFnNumber.Text();
  if (const int32_t c = core::ColorValue(cmbIalcol.Text()); c >= 0) a.Ialcol = static_cast<ui::Color>(c);
  if (const int32_t c = core::ColorValue(cmbFcNumber.Text()); c >= 0)
    a.ScaleFont.color = static_cast<ui::Color>(c);
  if (const int16_t g = GridTypeValue(cmbIgrid.Text()); g >= 0) a.Igrid = g;
}

}  // namespace polar
