#include "cartesian/frm_rxr.h"

#include "cartesian/rect_dialog_layout.h"
#include "ui/dialog_frame.h"

namespace cartesian {

frmRxr::frmRxr(ui::Platform& platform, QuadrxState& state) : Form(platform, "frmRxr"), state_(state) {
  SetCaption("直角座標軸設定(振幅軸)");
  constexpr annotations::DialogGrid grid = RectDialogGrid(2400, 2760);
  const double clientWidth = grid.fieldLeft + grid.fieldWidth + 240;
  lblAylen.SetCaption("振幅軸長さ(mm)(&W):");
  lblAybot.SetCaption("下端値(&B):");
  lblAytop.SetCaption("上端値(&T):");
  lblYsstep.SetCaption("目盛間隔(&S):");
  lblNdpr.SetCaption("小数点以下桁数(&D):");
  lblYcsstep.SetCaption("補助目盛間隔(&C):");
  grid.Place(lblAylen, txtAylen, 0);
  grid.Place(lblAybot, txtAybot, 1);
  grid.Place(lblAytop, txtAytop, 2);
  grid.Place(lblYsstep, txtYsstep, 3);
  grid.Place(lblNdpr, txtNdpr, 4);
  grid.Place(lblYcsstep, txtYcsstep, 5);
  cmdOK.SetCaption("ＯＫ");
  cmdCancel.SetCaption("ｷｬﾝｾﾙ");
  const double buttonsTop = grid.ButtonsTop(6);
  grid.PlaceButtons({&cmdOK, &cmdCancel}, buttonsTop, clientWidth);
  ui::MakeDialogFrame(*this);
  ui::SetClientArea(*this, 1500, 1500, clientWidth, grid.ClientHeight(buttonsTop));
  ConnectAxisRange(fields_, Fields(), state_.axes, kAmplitudeAxis);
  fields_.RunOkCancel(state_.data.flags.DialogAccepted, txtAylen);
  fields_.CancelOnEscape();
}

void frmRxr::Fill() {
  FillAxisRange(Fields(), state_.axes, kAmplitudeAxis);
}

bool frmRxr::Edit() {
  Fill();
  return fields_.ShowModal();
}

void frmRxr::Store() {
  StoreAxisRange(Fields(), state_.axes, kAmplitudeAxis);
}

}  // namespace cartesian
