#pragma once
// The dialog "直角座標軸設定(振幅軸)" for the amplitude axis: its height, the amplitude values at the bottom
// and top edges, the major and minor scale intervals and the label decimals.
#include "cartesian/quadrx_state.h"
#include "cartesian/rect_axis_range.h"
#include "ui/controls.h"

namespace cartesian {

class frmRxr : public AxisRangeDialog {
 public:
  frmRxr(ui::Platform& platform, QuadrxState& state);

  ui::Label lblAylen{*this, "lblAylen"};
  ui::TextBox txtAylen{*this, "txtAylen"};
  ui::Label lblAybot{*this, "lblAybot"};
  ui::TextBox txtAybot{*this, "txtAybot"};
  ui::Label lblAytop{*this, "lblAytop"};
  ui::TextBox txtAytop{*this, "txtAytop"};
  ui::Label lblYsstep{*this, "lblYsstep"};
  ui::TextBox txtYsstep{*this, "txtYsstep"};
  ui::Label lblNdpr{*this, "lblNdpr"};
  ui::TextBox txtNdpr{*this, "txtNdpr"};
  ui::Label lblYcsstep{*this, "lblYcsstep"};
  ui::TextBox txtYcsstep{*this, "txtYcsstep"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};
};

}  // namespace cartesian
