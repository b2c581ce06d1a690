#pragma once
// The angle-axis dialog "半円極座標軸設定(角度軸)": the angle at the top, the major and minor
// intervals, the direction of rotation and the range of the labels.
#include "core/dialog_fields.h"
#include "polar/rondax_state.h"
#include "ui/controls.h"

namespace polar {

class frmHxa : public ui::Form {
 public:
  frmHxa(ui::Platform& platform, RondaxState& state);

  // Fills the fields from the chart, shows the dialog modally; true when closed with OK.
  bool Edit();
  void Fill();
  // Copies the fields into the chart; a minor interval larger than the major one becomes the major.
  void Store();

  ui::Label lblAtop{*this, "lblAtop"};
  ui::TextBox txtAtop{*this, "txtAtop"};
  ui::Label lblAsstep{*this, "lblAsstep"};
  ui::TextBox txtAsstep{*this, "txtAsstep"};
  ui::Label lblAcsstep{*this, "lblAcsstep"};
  ui::TextBox txtAcsstep{*this, "txtAcsstep"};
  ui::Frame fracwccw{*this, "fracwccw"};
  ui::OptionButton optCW{fracwccw, "optCW"};
  ui::OptionButton optCCW{fracwccw, "optCCW"};
  ui::Frame fraArange{*this, "fraArange"};
  ui::OptionButton opt360{fraArange, "opt360"};
  ui::OptionButton opt180{fraArange, "opt180"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};

 private:
  void Layout();

  RondaxState& state_;
  core::DialogFields fields_{*this, cmdOK, cmdCancel};
};

}  // namespace polar
