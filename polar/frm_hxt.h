#pragma once
// The overall dialog "半円極座標軸設定(全体)": where the chart stands on the page and its radius, the
// scale labels' font, the axis line and the grid type.
#include <vector>

#include "core/dialog_fields.h"
#include "polar/rondax_state.h"
#include "ui/controls.h"

namespace polar {

class frmHxt : public ui::Form {
 public:
  frmHxt(ui::Platform& platform, RondaxState& state);

  // The font, colour and grid-type lists, filled once at start-up.
  void FillLists(const std::vector<core::FontEntry>& fonts);
  bool Edit();
  void Fill();
  void Store();

  ui::Label lblWcenx{*this, "lblWcenx"};
  ui::TextBox txtWcenx{*this, "txtWcenx"};
  ui::Label lblWceny{*this, "lblWceny"};
  ui::TextBox txtWceny{*this, "txtWceny"};
  ui::Label lblWrlen{*this, "lblWrlen"};
  ui::TextBox txtWrlen{*this, "txtWrlen"};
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

  RondaxState& state_;
  core::DialogFields fields_{*this, cmdOK, cmdCancel};
};

}  // namespace polar
