#pragma once
// The dialog that adds or changes one standard line: its function, range, constants and flags.
// The standard-line window fills it, shows it and reads it back when DialogAccepted is set.
#include "chart/standard_lines.h"
#include "core/dialog_fields.h"
#include "ui/controls.h"

namespace annotations {

class frmSpcin : public ui::Form {
 public:
  frmSpcin(ui::Platform& platform, bool& dialogAccepted);

  // Puts a line into the fields, with its numbers in the pattern given.
  void ShowLine(const chart::StandardLine& line, std::string_view numberPattern);
  // The line the fields hold; call only after the dialog was accepted (every number has passed).
  chart::StandardLine Line() const;

  ui::Frame fraFunc{*this, "fraFunc"};
  ui::OptionButton optLin{fraFunc, "optLin"};
  ui::OptionButton optQuad{fraFunc, "optQuad"};
  ui::OptionButton optLog{fraFunc, "optLog"};
  ui::Label lblStra{*this, "lblStra"};
  ui::TextBox txtStra{*this, "txtStra"};
  ui::Label lblStoa{*this, "lblStoa"};
  ui::TextBox txtStoa{*this, "txtStoa"};
  ui::Label lblCona{*this, "lblCona"};
  ui::TextBox txtCona{*this, "txtCona"};
  ui::Label lblConb{*this, "lblConb"};
  ui::TextBox txtConb{*this, "txtConb"};
  ui::CheckBox chkCont{*this, "chkCont"};
  ui::CheckBox chkDisp{*this, "chkDisp"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};

 private:
  core::DialogFields fields_;
};

}  // namespace annotations
