#include "annotations/frm_splin.h"

#include "core/field_checks.h"
#include "core/field_lists.h"
#include "ui/dialog_frame.h"

namespace annotations {

frmSplin::frmSplin(ui::Platform& platform, bool& dialogAccepted)
    : Form(platform, "frmSplin"), fields_(*this, cmdOK, cmdCancel, core::kErrorBeeps) {
  SetCaption("規格線ライン設定");
  ui::MakeDialogFrame(*this, 2400, 2100, 4500, 2790);

  lblLcolor.SetCaption("線色(&C):");
  lblLcolor.Move(240, 285, 1560, 285);
  cmbLcolor.Move(1800, 240, 2340, 345);
  lblLtype.SetCaption("線種(&T):");
  lblLtype.Move(240, 765, 1560, 285);
  cmbLtype.Move(1800, 720, 2340, 345);
  lblLwidth.SetCaption("線幅(mm)(&W):");
  lblLwidth.Move(240, 1245, 1560, 285);
  txtLwidth.Move(1800, 1200, 1200, 345);
  txtLwidth.SetAlignment(ui::kAlignRight);
  cmdOK.SetCaption("ＯＫ");
  cmdOK.Move(720, 1740, 1215, 420);
  cmdCancel.SetCaption("ｷｬﾝｾﾙ");
  cmdCancel.Move(2400, 1740, 1215, 420);

  core::ListColors(cmbLcolor);
  core::ListLineTypes(cmbLtype);

  fields_.Add(cmbLcolor, {.check = core::ColorNameCheck()});
  fields_.Add(cmbLtype, {.check = core::LineTypeCheck()});
  fields_.Add(txtLwidth, {.check = core::SizeCheck()});
  fields_.RunOkCancel(dialogAccepted, cmbLcolor);
}

}  // namespace annotations
