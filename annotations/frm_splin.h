#pragma once
// The dialog for the colour, line type and width that all standard lines share.
#include "core/dialog_fields.h"
#include "ui/controls.h"

namespace annotations {

class frmSplin : public ui::Form {
 public:
  frmSplin(ui::Platform& platform, bool& dialogAccepted);

  ui::Label lblLcolor{*this, "lblLcolor"};
  ui::ComboBox cmbLcolor{*this, "cmbLcolor"};
  ui::Label lblLtype{*this, "lblLtype"};
  ui::ComboBox cmbLtype{*this, "cmbLtype"};
  ui::Label lblLwidth{*this, "lblLwidth"};
  ui::TextBox txtLwidth{*this, "txtLwidth"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};

 private:
  core::DialogFields fields_;
};

}  // namespace annotations
