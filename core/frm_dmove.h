#pragma once
// The new number of a trace (caption "データ移動"): a combo of the trace numbers.
#include <optional>

#include "chart/trace_store.h"
#include "core/dialog_fields.h"
#include "ui/controls.h"

namespace core {

class frmDmove : public ui::Form {
 public:
  frmDmove(ui::Platform& platform, chart::SharedFlags& flags);

  // Offers the numbers 1..traceCount for trace n and shows the dialog modally: the target on OK,
  // nothing on Cancel.
  std::optional<int> ChooseTarget(int n, int traceCount);

  ui::Label lblDmove{*this, "lblDmove"};
  ui::Label lblDmovem{*this, "lblDmovem"};
  ui::ComboBox cmbDmovem{*this, "cmbDmovem"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};

 private:
  void cmdOK_Click();
  void cmdCancel_Click();
  std::optional<int> Target() const;

  chart::SharedFlags& flags_;
  int traceCount_ = 0;
  DialogFields fields_{*this, cmdOK, cmdCancel};
};

}  // namespace core
