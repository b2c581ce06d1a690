#pragma once
// The line attributes of a newly imported trace (caption "入力データ設定"). The fields keep the
// last values from one import to the next; Escape puts Black and the solid line back.
#include <optional>

#include "core/frm_data_line.h"

namespace core {

class frmDataSet : public LineDialog {
 public:
  frmDataSet(ui::Platform& platform, chart::SharedFlags& flags);

  // Shows the dialog modally: the attributes on OK, nothing on Cancel.
  std::optional<LineAttributes> ChooseLine() { return ShowForAttributes(); }

 private:
  void RestoreColor() override;
  void RestoreType() override;
  void RestoreWidth() override {}
};

}  // namespace core
