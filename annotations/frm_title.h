#pragma once
// The title dialog "ﾀｲﾄﾙの変更": the chart's one-line title with its font.
#include "annotations/title_dialog.h"

namespace annotations {

class frmTitle : public TitleDialog {
 public:
  frmTitle(ui::Platform& platform, chart::ChartTitles& titles, chart::SharedFlags& flags,
           const core::Device& device);

  ui::Label lblTitle{*this, "lblTitle"};
  ui::TextBox txtTitle{*this, "txtTitle"};

 protected:
  std::string FieldText() const override { return txtTitle.Text(); }
  void SetFieldText(const std::string& text) override { txtTitle.SetText(text); }
};

}  // namespace annotations
