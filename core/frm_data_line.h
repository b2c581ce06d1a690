#pragma once
// The line colour, line type and width fields that the dialog of a new trace (frmDataSet) and the
// line settings of an existing one (frmDlines) share: the choice lists, Enter on to OK, the checks
// when a field is left, OK and Cancel. What Escape puts back is each dialog's own.
#include <optional>
#include <string>

#include "chart/trace_store.h"
#include "core/dialog_fields.h"
#include "core/store_ops.h"
#include "ui/controls.h"

namespace core {

class LineDialog : public ui::Form {
 public:
  // `top` is where the fields start, leaving room above them for a heading.
  LineDialog(ui::Platform& platform, std::string name, chart::SharedFlags& flags, double top);

  // The attributes the fields hold, or nothing when one of them does not pass its check.
  std::optional<LineAttributes> Attributes() const;

  ui::Label lblLcolor{*this, "lblLcolor"};
  ui::ComboBox cmbLcolor{*this, "cmbLcolor"};
  ui::Label lblLtype{*this, "lblLtype"};
  ui::ComboBox cmbLtype{*this, "cmbLtype"};
  ui::Label lblLwidth{*this, "lblLwidth"};
  ui::TextBox txtLwidth{*this, "txtLwidth"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};

 protected:
  // Shows the dialog modally; the attributes on OK, nothing on Cancel.
  std::optional<LineAttributes> ShowForAttributes();
  // What Escape puts into each field before the focus moves to Cancel.
  virtual void RestoreColor() = 0;
  virtual void RestoreType() = 0;
  virtual void RestoreWidth() = 0;

 private:
  void cmdOK_Click();
  void cmdCancel_Click();

  chart::SharedFlags& flags_;
  DialogFields fields_{*this, cmdOK, cmdCancel};
};

}  // namespace core
