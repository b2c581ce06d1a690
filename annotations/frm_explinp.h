#pragma once
// The dialogs of the legend window that edit one entry: frmExplInp adds one, frmExplch changes
// one. The legend window fills them, shows them and reads them back when DialogAccepted is set.
#include "core/dialog_fields.h"
#include "ui/controls.h"

namespace annotations {

class frmExplInp : public ui::Form {
 public:
  frmExplInp(ui::Platform& platform, bool& dialogAccepted);

  ui::Label lblExplinp{*this, "lblExplinp"};
  ui::TextBox txtExplinp{*this, "txtExplinp"};
  ui::CheckBox chkDisp{*this, "chkDisp"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};

 private:
  core::DialogFields fields_;
};

class frmExplch : public ui::Form {
 public:
  frmExplch(ui::Platform& platform, bool& dialogAccepted);

  ui::Label lblDnumber{*this, "lblDnumber"};
  ui::TextBox txtExpl{*this, "txtExpl"};
  ui::CheckBox chkDisp{*this, "chkDisp"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};

 private:
  core::DialogFields fields_;
};

}  // namespace annotations
