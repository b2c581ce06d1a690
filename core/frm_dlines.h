#pragma once
// The line settings of an existing trace (caption "ライン設定"). Escape puts the trace's own
// colour, type or width back.
#include <optional>

#include "core/frm_data_line.h"

namespace core {

class frmDlines : public LineDialog {
 public:
  frmDlines(ui::Platform& platform, chart::SharedFlags& flags);

  // Fills the dialog from trace n and shows it modally: the new attributes on OK, nothing on
  // Cancel.
  std::optional<LineAttributes> ChooseLine(int n, const chart::TraceRecord& trace);

  ui::Label lblDnumber{*this, "lblDnumber"};

 private:
  void RestoreColor() override;
  void RestoreType() override;
  void RestoreWidth() override;

  LineAttributes stored_;
};

}  // namespace core
