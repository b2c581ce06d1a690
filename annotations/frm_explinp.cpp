#include "annotations/frm_explinp.h"

#include "ui/dialog_frame.h"

namespace annotations {
namespace {

// Both dialogs: a prompt over a wide text box, the shown flag, OK and Cancel.
void LayOutEntryDialog(ui::Form& form, ui::Label& prompt, ui::TextBox& text, ui::CheckBox& shown,
                       ui::CommandButton& ok, ui::CommandButton& cancel) {
  ui::MakeDialogFrame(form, 1800, 2400, 6360, 2520);
  prompt.Move(240, 180, 5700, 285);
  text.Move(240, 540, 5760, 345);
  shown.SetCaption("表示(&D)");
  shown.Move(240, 1080, 1200, 315);
  ok.SetCaption("OK");
  ok.Move(2520, 1500, 1215, 420);
  cancel.SetCaption("ｷｬﾝｾﾙ");
  cancel.Move(4080, 1500, 1215, 420);
}

}  // namespace

frmExplInp::frmExplInp(ui::Platform& platform, bool& dialogAccepted)
    : Form(platform, "frmExplInp"), fields_(*this, cmdOK, cmdCancel, core::kErrorBeeps) {
  SetCaption("凡例入力");
  LayOutEntryDialog(*this, lblExplinp, txtExplinp, chkDisp, cmdOK, cmdCancel);
  fields_.Add(txtExplinp);
  fields_.Add(chkDisp);
  fields_.RunOkCancel(dialogAccepted, txtExplinp);
}

frmExplch::frmExplch(ui::Platform& platform, bool& dialogAccepted)
    : Form(platform, "frmExplch"), fields_(*this, cmdOK, cmdCancel, core::kErrorBeeps) {
  SetCaption("凡例の変更");
  LayOutEntryDialog(*this, lblDnumber, txtExpl, chkDisp, cmdOK, cmdCancel);
  fields_.Add(txtExpl);
  fields_.Add(chkDisp);
  fields_.RunOkCancel(dialogAccepted, txtExpl);
}

}  // namespace annotations
