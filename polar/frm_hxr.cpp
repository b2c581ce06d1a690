#include "polar/frm_hxr.h"

#include <cmath>

#include "annotations/dialog_layout.h"
#include "base/format.h"
#include "core/number_text.h"
#include "polar/polar_dialog_text.h"
#include "ui/dialog_frame.h"

namespace polar {
namespace {

constexpr annotations::DialogGrid kGrid{240, 2160, 2520};
constexpr double kNumberWidth = 1440;
constexpr double kClientWidth = 5280;

std::string DecimalsCountText(int n) {
  return base::FormatNumber(n, "##0");
}

}  // namespace

frmHxr::frmHxr(ui::Platform& platform, RondaxState& state) : Form(platform, "frmHxr"), state_(state) {
  SetCaption("半円極座標軸設定(振幅軸)");
  ui::MakeDialogFrame(*this);
  lblRout.SetCaption("外周値(&O):");
  lblRcen.SetCaption("中心値(&I):");
  lblRsstep.SetCaption("目盛間隔(&S):");
  lblRcsstep.SetCaption("補助目盛間隔(&C):");
  lblNdpr.SetCaption("小数点以下桁数(&D):");
  cmdOK.SetCaption("OK");
  cmdCancel.SetCaption("ｷｬﾝｾﾙ");
  Layout();

  const chart::PolarAxisSettings& a = state_.chart.axes;
  fields_.Add(txtRout,
              {.check = core::NumberCheck(), .storedText = [&a] { return DecimalsText(a.Rout, a.Ndpr); }});
  fields_.Add(txtRcen,
              {.check = core::NumberCheck(), .storedText = [&a] { return DecimalsText(a.Rcen, a.Ndpr); }});
  fields_.Add(txtRsstep, {.check = core::IntervalCheck(),
                          .storedText = [&a] { return DecimalsText(a.Rsstep, a.Ndpr); }});
  fields_.Add(txtRcsstep, {.check = core::IntervalCheck(),
                           .storedText = [&a] { return DecimalsText(a.Rcsstep, a.Ndpr + 1); }});
  fields_.Add(txtNdpr,
              {.check = core::DecimalsCheck(), .storedText = [&a] { return DecimalsCountText(a.Ndpr); }});
  fields_.RunOkCancel(state_.flags.DialogAccepted);
  fields_.CancelOnEscape();
}

void frmHxr::Layout() {
  kGrid.Place(lblRout, txtRout, 0, kNumberWidth);
  kGrid.Place(lblRcen, txtRcen, 1, kNumberWidth);
  kGrid.Place(lblRsstep, txtRsstep, 2, kNumberWidth);
  kGrid.Place(lblRcsstep, txtRcsstep, 3, kNumberWidth);
  kGrid.Place(lblNdpr, txtNdpr, 4, kNumberWidth);
  const double top = kGrid.ButtonsTop(5);
  kGrid.PlaceButtons({&cmdOK, &cmdCancel}, top, kClientWidth);
  ui::SetClientArea(*this, 1800, 1800, kClientWidth, kGrid.ClientHeight(top));
}

void frmHxr::Fill() {
  const chart::PolarAxisSettings& a = state_.chart.axes;
  txtRout.SetText(DecimalsText(a.Rout, a.Ndpr));
  txtRcen.SetText(DecimalsText(a.Rcen, a.Ndpr));
  txtRsstep.SetText(DecimalsText(a.Rsstep, a.Ndpr));
  txtRcsstep.SetText(DecimalsText(a.Rcsstep, a.Ndpr + 1));
  txtNdpr.SetText(DecimalsCountText(a.Ndpr));
}

bool frmHxr::Edit() {
  Fill();
  return fields_.ShowModal();
}

void frmHxr::Store() {
  chart::PolarAxisSettings& a = state_.chart.axes;
  a.Rout = FieldNumber(txtRout.Text(), a.Rout);
  a.Rcen = FieldNumber(txtRcen.Text(), a.Rcen);
  a.Rsstep = FieldNumber(txtRsstep.Text(), a.Rsstep);
  a.Rcsstep = FieldNumber(txtRcsstep.Text(), a.Rcsstep);
  if (std::fabs(a.Rcsstep) > std::fabs(a.Rsstep)) a.Rcsstep = a.Rsstep;
  if (const std::optional<double> n = core::ParseNumberText(txtNdpr.Text())) {
    const int64_t decimals = base::Nearest(*n);
    if (decimals >= 0 && decimals <= 5) a.Ndpr = static_cast<int16_t>(decimals);
  }
}

}  // namespace polar
