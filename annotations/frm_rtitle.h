#pragma once
// The amplitude-axis title dialog "振幅軸ﾀｲﾄﾙの変更": one of the unit texts ("なし" for none) with
// its font.
#include "annotations/title_dialog.h"

namespace annotations {

class frmRtitle : public TitleDialog {
 public:
  frmRtitle(ui::Platform& platform, chart::ChartTitles& titles, chart::SharedFlags& flags,
            const core::Device& device);

  // The unit list, filled once at start-up.
  void FillUnits();

  ui::Label lblRtitle{*this, "lblRtitle"};
  ui::ComboBox cmbRtitle{*this, "cmbRtitle"};

 protected:
  std::string FieldText() const override { return cmbRtitle.Text(); }
  void SetFieldText(const std::string& text) override { cmbRtitle.SetText(text); }
  std::string StoredFieldText() const override;
  void StoreFieldText(const std::string& text) override;
};

}  // namespace annotations
