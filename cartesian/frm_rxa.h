#pragma once
// The dialog "直角座標軸設定(角度軸)" for the angle axis: its length, the angle values at the left and right
// edges, the major and minor scale intervals and the label decimals.
#include "cartesian/quadrx_state.h"
#include "cartesian/rect_axis_range.h"
#include "ui/controls.h"

namespace cartesian {

class frmRxa : public AxisRangeDialog {
 public:
  frmRxa(ui::Platform& platform, QuadrxState& state);

  ui::Label lblAxlen{*this, "lblAxlen"};
  ui::TextBox txtAxlen{*this, "txtAxlen"};
  ui::Label lblAxleft{*this, "lblAxleft"};
  ui::TextBox txtAxleft{*this, "txtAxleft"};
  ui::Label lblAxright{*this, "lblAxright"};
  ui::TextBox txtAxright{*this, "txtAxright"};
  ui::Label lblXsstep{*this, "lblXsstep"};
  ui::TextBox txtXsstep{*this, "txtXsstep"};
  ui::Label lblNdpa{*this, "lblNdpa"};
  ui::TextBox txtNdpa{*this, "txtNdpa"};
  ui::Label lblXcsstep{*this, "lblXcsstep"};
  ui::TextBox txtXcsstep{*this, "txtXcsstep"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};
};

}  // namespace cartesian
