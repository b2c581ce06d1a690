#pragma once
// The angle-axis title dialog "角度軸ﾀｲﾄﾙの変更": the title, its font and, in Rondax, the arrow
// beside it ("矢印付き"). Quadrx has no arrow: there the check box is hidden and disabled, and the
// flag is neither shown nor changed.
#include "annotations/title_dialog.h"

namespace annotations {

class frmAtitle : public TitleDialog {
 public:
  frmAtitle(ui::Platform& platform, chart::ChartTitles& titles, chart::SharedFlags& flags,
            const core::Device& device, bool withArrow);

  bool WithArrow() const { return withArrow_; }

  ui::Label lblAtitle{*this, "lblAtitle"};
  ui::TextBox txtAtitle{*this, "txtAtitle"};
  ui::CheckBox chkArrow{*this, "chkArrow"};

 protected:
  std::string FieldText() const override { return txtAtitle.Text(); }
  void SetFieldText(const std::string& text) override { txtAtitle.SetText(text); }
  void FillExtra() override;
  void StoreExtra() override;

 private:
  bool withArrow_;
};

}  // namespace annotations
