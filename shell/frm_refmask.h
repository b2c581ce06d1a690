#pragma once
// The dialog that writes a published reference pattern into the standard lines: the mask, its
// parameters (D/lambda, Gmax), whether it is taken relative to the peak, and whether it replaces
// the lines or follows them. The edition built is cited under the choice. Parameters out of their
// range, and a table that would hold more than 30 lines, are refused with a message and nothing
// is written; the dialog stays open for another try.
#include "analysis/reference_masks.h"
#include "chart/standard_lines.h"
#include "core/dialog_fields.h"
#include "core/notice.h"
#include "ui/controls.h"

namespace shell {

// The message for a mask the analysis refused (nothing for kNone).
core::Notice MaskErrorNotice(analysis::ReferenceMask mask, analysis::MaskError error);

class frmRefMask : public ui::Form {
 public:
  frmRefMask(ui::Platform& platform, chart::StandardLineTable& table);

  // Shows the dialog modally; true when it wrote lines into the table.
  bool Edit();

  // The mask the option buttons choose.
  analysis::ReferenceMask Mask() const;

  ui::Frame fraMask{*this, "fraMask"};
  ui::OptionButton optS465{fraMask, "optS465"};
  ui::OptionButton optS580{fraMask, "optS580"};
  ui::OptionButton optFcc{fraMask, "optFcc"};
  ui::OptionButton optF699{fraMask, "optF699"};
  ui::Label lblCite{*this, "lblCite"};
  ui::Label lblDl{*this, "lblDl"};
  ui::TextBox txtDl{*this, "txtDl"};
  ui::Label lblGmax{*this, "lblGmax"};
  ui::TextBox txtGmax{*this, "txtGmax"};
  ui::Label lblGmaxUnit{*this, "lblGmaxUnit"};
  ui::CheckBox chkRelative{*this, "chkRelative"};
  ui::Frame fraPlace{*this, "fraPlace"};
  ui::OptionButton optReplace{fraPlace, "optReplace"};
  ui::OptionButton optAppend{fraPlace, "optAppend"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};

 private:
  void Layout();
  // The citation of the chosen mask, and the fields it needs enabled.
  void ShowChoice();
  // Builds the mask from the fields and places it; shows the refusal and returns false on error.
  bool Write();

  chart::StandardLineTable& table_;
  bool accepted_ = false;
  bool written_ = false;
  core::DialogFields fields_;
};

}  // namespace shell
