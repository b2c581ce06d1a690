#include "annotations/frm_explsetup.h"

#include "core/field_checks.h"
#include "core/field_lists.h"
#include "ui/dialog_frame.h"

namespace annotations {
frmExplength::frmExplength(ui::Platform& platform, bool& dialogAccepted)
    : Form(platform, "frmExplength"), fields_(*this, cmdOK, cmdCancel, core::kErrorBeeps) {
  SetCaption("凡例ライン長設定");
  ui::MakeDialogFrame(*this, 2400, 2100, 4860, 1980);
  lblLength.SetCaption("凡例ライン長(mm)(&L)：");
  lblLength.Move(240, 285, 2400, 285);
  txtLength.Move(2700, 240, 1560, 345);
  txtLength.SetAlignment(ui::kAlignRight);
  cmdOK.SetCaption("OK");
  cmdOK.Move(900, 900, 1215, 420);
  cmdCancel.SetCaption("ｷｬﾝｾﾙ");
  cmdCancel.Move(2580, 900, 1215, 420);
  fields_.Add(txtLength, {.check = core::SizeCheck()});
  fields_.RunOkCancel(dialogAccepted, txtLength);
}

frmExplfont::frmExplfont(ui::Platform& platform, bool& dialogAccepted,
                         const std::vector<core::FontEntry>& fontTable)
    : Form(platform, "frmExplfont"),
      fontTable_(fontTable),
      fields_(*this, cmdOK, cmdCancel, core::kErrorBeeps) {
  SetCaption("凡例ﾌｫﾝﾄ設定");
  ui::MakeDialogFrame(*this, 2400, 2100, 5100, 2790);
  lblFname.SetCaption("ﾌｫﾝﾄ名(&N)：");
  lblFname.Move(240, 285, 2040, 285);
  cmbFname.Move(2280, 240, 2520, 345);
  lblFsize.SetCaption("ﾌｫﾝﾄｻｲｽﾞ(mm)(&S)：");
  lblFsize.Move(240, 765, 2040, 285);
  txtFsize.Move(2280, 720, 1200, 345);
  txtFsize.SetAlignment(ui::kAlignRight);
  lblFcolor.SetCaption("ﾌｫﾝﾄ色(&C)：");
  lblFcolor.Move(240, 1245, 2040, 285);
  cmbFcolor.Move(2280, 1200, 1800, 345);
  cmdOK.SetCaption("OK");
  cmdOK.Move(1020, 1740, 1215, 420);
  cmdCancel.SetCaption("ｷｬﾝｾﾙ");
  cmdCancel.Move(2700, 1740, 1215, 420);
  core::ListColors(cmbFcolor);
  fields_.Add(cmbFname, {.check = core::FontNameCheck(fontTable_)});
  fields_.Add(txtFsize, {.check = core::SizeCheck()});
  fields_.Add(cmbFcolor, {.check = core::ColorNameCheck()});
  fields_.RunOkCancel(dialogAccepted, cmbFname);
}

void frmExplfont::ListFonts() {
  core::ListFonts(cmbFname, fontTable_);
}

frmExplrec::frmExplrec(ui::Platform& platform, bool& dialogAccepted)
    : Form(platform, "frmExplrec"), fields_(*this, cmdOK, cmdCancel, core::kErrorBeeps) {
  SetCaption("凡例枠の設定");
  ui::MakeDialogFrame(*this, 2400, 2100, 4620, 2790);
  chkExron.SetCaption("凡例枠出力(&O)");
  chkExron.Move(240, 240, 2400, 315);
  lblExrcol.SetCaption("枠線色(&C)：");
  lblExrcol.Move(480, 765, 1680, 285);
  cmbExrcol.Move(2160, 720, 1800, 345);
  lblExrwid.SetCaption("枠線幅(mm)(&W)：");
  lblExrwid.Move(480, 1245, 1680, 285);
  txtExrwid.Move(2160, 1200, 1200, 345);
  txtExrwid.SetAlignment(ui::kAlignRight);
  cmdOK.SetCaption("OK");
  cmdOK.Move(780, 1740, 1215, 420);
  cmdCancel.SetCaption("ｷｬﾝｾﾙ");
  cmdCancel.Move(2460, 1740, 1215, 420);
  core::ListColors(cmbExrcol);
  chkExron.OnClick = [this] { EnableFrameFields(); };
  fields_.Add(chkExron);
  fields_.Add(cmbExrcol, {.check = core::ColorNameCheck()});
  fields_.Add(txtExrwid, {.check = core::SizeCheck()});
  fields_.RunOkCancel(dialogAccepted, chkExron);
  EnableFrameFields();
}

void frmExplrec::EnableFrameFields() {
  const bool on = chkExron.Value() == ui::kChecked;
  for (ui::Control* control :
       std::initializer_list<ui::Control*>{&lblExrcol, &cmbExrcol, &lblExrwid, &txtExrwid}) {
    control->SetEnabled(on);
  }
}

}  // namespace annotations
