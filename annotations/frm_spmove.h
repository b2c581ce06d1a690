#pragma once
// The dialog that asks where a standard line moves to.
#include "core/dialog_fields.h"
#include "ui/controls.h"

namespace annotations {

class frmSpmove : public ui::Form {
 public:
  frmSpmove(ui::Platform& platform, bool& dialogAccepted);

  // Offers the positions 1..count with line k chosen.
  void Offer(int k, int count);
  // The position chosen; call only after the dialog was accepted.
  int Target() const;

  ui::Label lblSpmove{*this, "lblSpmove"};
  ui::Label lblSpmovem{*this, "lblSpmovem"};
  ui::ComboBox cmbSpmovem{*this, "cmbSpmovem"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};

 private:
  core::DialogFields fields_;
};

}  // namespace annotations
