#pragma once
// The overall axis dialog "直角座標軸設定(全体)": where the frame stands on the page, the scale
// labels' size, font and colour, the axis lines' colour and width, and the grid type.
#include <vector>

#include "cartesian/quadrx_state.h"
#include "core/dialog_fields.h"
#include "ui/controls.h"

namespace cartesian {

class frmRxt : public ui::Form {
 public:
  frmRxt(ui::Platform& platform, QuadrxState& state);

  // The font, colour and grid-type lists, filled once when the main window starts.
  void FillLists(const std::vector<core::FontEntry>& fonts);
  // Fills the fields from the chart and shows the dialog modally; true when closed with OK.
  bool Edit();
  void Fill();
  // Copies the fields into the chart (after OK).
  void Store();

  ui::Label lblAlbx{*this, "lblAlbx"};
  ui::TextBox txtAlbx{*this, "txtAlbx"};
  ui::Label lblAlby{*this, "lblAlby"};
  ui::TextBox txtAlby{*this, "txtAlby"};
  ui::Label lblFsnumber{*this, "lblFsnumber"};
  ui::TextBox txtFsnumber{*this, "txtFsnumber"};
  ui::Label lblFnNumber{*this, "lblFnNumber"};
  ui::ComboBox cmbFnNumber{*this, "cmbFnNumber"};
  ui::Label lblIalcol{*this, "lblIalcol"};
  ui::ComboBox cmbIalcol{*this, "cmbIalcol"};
  ui::Label lblAlwid{*this, "lblAlwid"};
  ui::TextBox txtAlwid{*this, "txtAlwid"};
  ui::Label lblFcNumber{*this, "lblFcNumber"};
  ui::ComboBox cmbFcNumber{*this, "cmbFcNumber"};
  ui::Label lblIgrid{*this, "lblIgrid"};
  ui::ComboBox cmbIgrid{*this, "cmbIgrid"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};

 private:
  void Layout();
  void ConnectFields();

  QuadrxState& state_;
  core::DialogFields fields_{*this, cmdOK, cmdCancel, core::kErrorBeeps};
};

}  // namespace cartesian
