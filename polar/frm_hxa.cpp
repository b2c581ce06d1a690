#include "polar/frm_hxa.h"

#include <cmath>

#include "annotations/dialog_layout.h"
#include "polar/polar_dialog_text.h"
#include "ui/dialog_frame.h"

namespace polar {
namespace {

constexpr annotations::DialogGrid kGrid{240, 2400, 2760};
constexpr double kNumberWidth = 1440;
constexpr double kClientWidth = 5520;

}  // namespace

frmHxa::frmHxa(ui::Platform& platform, RondaxState& state) : Form(platform, "frmHxa"), state_(state) {
  SetCaption("半円極座標軸設定(角度軸)");
  ui::MakeDialogFrame(*this);
  lblAtop.SetCaption("角度軸上方値(度)(&T):");
  lblAsstep.SetCaption("目盛間隔(度)(&S):");
  lblAcsstep.SetCaption("補助目盛間隔(度)(&C):");
  fracwccw.SetCaption("回転方向");
  optCW.SetCaption("CW");
  optCCW.SetCaption("CCW");
  fraArange.SetCaption("目盛角度範囲");
  opt360.SetCaption("  0度～360度");
  opt180.SetCaption("-180度～180度");
  cmdOK.SetCaption("OK");
  cmdCancel.SetCaption("ｷｬﾝｾﾙ");
  Layout();

  const chart::PolarAxisSettings& a = state_.chart.axes;
  fields_.Add(txtAtop,
              {.check = core::NumberCheck(), .storedText = [&a] { return DecimalsText(a.Atop, a.Ndpa); }});
  fields_.Add(txtAsstep,
              {.check = AngleIntervalCheck(), .storedText = [&a] { return DecimalsText(a.Asstep, a.Ndpa); }});
  fields_.Add(txtAcsstep, {.check = core::IntervalCheck(),
                           .storedText = [&a] { return DecimalsText(a.Acsstep, a.Ndpa + 1); }});
  fields_.RunOkCancel(state_.flags.DialogAccepted);
  fields_.CancelOnEscape();
}

void frmHxa::Layout() {
  kGrid.Place(lblAtop, txtAtop, 0, kNumberWidth);
  kGrid.Place(lblAsstep, txtAsstep, 1, kNumberWidth);
  kGrid.Place(lblAcsstep, txtAcsstep, 2, kNumberWidth);
  const double frameTop = kGrid.RowTop(3) + 60;
  const double frameWidth = (kClientWidth - 3 * 240) / 2;
  fracwccw.Move(240, frameTop, frameWidth, 1020);
  optCW.Move(240, 300, frameWidth - 360, 300);
  optCCW.Move(240, 630, frameWidth - 360, 300);
  fraArange.Move(480 + frameWidth, frameTop, frameWidth, 1020);
  opt360.Move(240, 300, frameWidth - 360, 300);
  opt180.Move(240, 630, frameWidth - 360, 300);
  const double top = frameTop + 1020 + 240;
  kGrid.PlaceButtons({&cmdOK, &cmdCancel}, top, kClientWidth);
  ui::SetClientArea(*this, 1800, 1800, kClientWidth, kGrid.ClientHeight(top));
}

void frmHxa::Fill() {
  const chart::PolarAxisSettings& a = state_.chart.axes;
  txtAtop.SetText(DecimalsText(a.Atop, a.Ndpa));
  txtAsstep.SetText(DecimalsText(a.Asstep, a.Ndpa));
  txtAcsstep.SetText(DecimalsText(a.Acsstep, a.Ndpa + 1));
  if (a.Arot == 1) {
    optCW.SetValue(true);
  } else {
    optCCW.SetValue(true);
  }
  if (a.Arange == 1) {
    opt360.SetValue(true);
  } else {
    opt180.SetValue(true);
  }
}

bool frmHxa::Edit() {
  Fill();
  return fields_.ShowModal();
}

void frmHxa::Store() {
  chart::PolarAxisSettings& a = state_.chart.axes;
  a.Atop = FieldNumber(txtAtop.Text(), a.Atop);
  a.Asstep = FieldNumber(txtAsstep.Text(), a.Asstep);
  a.Acsstep = FieldNumber(txtAcsstep.Text(), a.Acsstep);
  if (std::fabs(a.Acsstep) > std::fabs(a.Asstep)) a.Acsstep = a.Asstep;
  a.Arot = optCW.Value() ? 1 : -1;
  a.Arange = opt360.Value() ? 1 : 2;
}

}  // namespace polar
