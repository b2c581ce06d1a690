#pragma once
// The amplitude-axis dialog "半円極座標軸設定(振幅軸)": the values at the rim and at the centre, the
// major and minor intervals and the decimals of the labels.
#include "core/dialog_fields.h"
#include "polar/rondax_state.h"
#include "ui/controls.h"

namespace polar {

class frmHxr : public ui::Form {
 public:
  frmHxr(ui::Platform& platform, RondaxState& state);

  bool Edit();
  void Fill();
  // Copies the fields into the chart; a minor interval larger than the major one becomes the major.
  void Store();

  ui::Label lblRout{*this, "lblRout"};
  ui::TextBox txtRout{*this, "txtRout"};
  ui::Label lblRcen{*this, "lblRcen"};
  ui::TextBox txtRcen{*this, "txtRcen"};
  ui::Label lblRsstep{*this, "lblRsstep"};
  ui::TextBox txtRsstep{*this, "txtRsstep"};
  ui::Label lblRcsstep{*this, "lblRcsstep"};
  ui::TextBox txtRcsstep{*this, "txtRcsstep"};
  ui::Label lblNdpr{*this, "lblNdpr"};
  ui::TextBox txtNdpr{*this, "txtNdpr"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};

 private:
  void Layout();

  RondaxState& state_;
  core::DialogFields fields_{*this, cmdOK, cmdCancel};
};

}  // namespace polar
