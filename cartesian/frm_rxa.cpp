#include "cartesian/frm_rxa.h"

#include "cartesian/rect_dialog_layout.h"
#include "ui/dialog_frame.h"

namespace cartesian {

frmRxa::frmRxa(ui::Platform& platform, QuadrxState& state) : Form(platform, "frmRxa"), state_(state) {
  SetCaption("直角座標軸設定(角度軸)");
  constexpr annotations::DialogGrid grid = RectDialogGrid(2400, 2760);
  const double clientWidth = grid.fieldLeft + grid.fieldWidth + 240;
  lblAxlen.SetCaption("角度軸長さ(mm)(&W):");
  lblAxleft.SetCaption("左端値(&L):");
  lblAxright.SetCaption("右端値(&R):");
  lblXsstep.SetCaption("目盛間隔(&S):");
  lblNdpa.SetCaption("小数点以下桁数(&D):");
  lblXcsstep.SetCaption("補助目盛間隔(&C):");
  grid.Place(lblAxlen, txtAxlen, 0);
  grid.Place(lblAxleft, txtAxleft, 1);
  grid.Place(lblAxright, txtAxright, 2);
  grid.Place(lblXsstep, txtXsstep, 3);
  grid.Place(lblNdpa, txtNdpa, 4);
  grid.Place(lblXcsstep, txtXcsstep, 5);
  cmdOK.SetCaption("ＯＫ");
  cmdCancel.SetCaption("ｷｬﾝｾﾙ");
  const double buttonsTop = grid.ButtonsTop(6);
  grid.PlaceButtons({&cmdOK, &cmdCancel}, buttonsTop, clientWidth);
  ui::MakeDialogFrame(*this);
  ui::SetClientArea(*this, 1500, 1500, clientWidth, grid.ClientHeight(buttonsTop));
  ConnectAxisRange(fields_, Fields(), state_.axes, kAngleAxis);
  fields_.RunOkCancel(state_.data.flags.DialogAccepted, txtAxlen);
  fields_.CancelOnEscape();
}

void frmRxa::Fill() {
  FillAxisRange(Fields(), state_.axes, kAngleAxis);
}

bool frmRxa::Edit() {
  Fill();
  return fields_.ShowModal();
}

void frmRxa::Store() {
  StoreAxisRange(Fields(), state_.axes, kAngleAxis);
}

}  // namespace cartesian
