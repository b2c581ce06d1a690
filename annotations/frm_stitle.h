#pragma once
// The subtitle dialog "ｻﾌﾞﾀｲﾄﾙの変更": a subtitle of one or more lines with its font. Enter starts a
// new line in the subtitle box; only Escape has its dialog meaning there.
#include "annotations/title_dialog.h"

namespace annotations {

class frmStitle : public TitleDialog {
 public:
  frmStitle(ui::Platform& platform, chart::ChartTitles& titles, chart::SharedFlags& flags,
            const core::Device& device);

  ui::Label lblStitle{*this, "lblStitle"};
  ui::TextBox txtStitle{*this, "txtStitle"};

 protected:
  std::string FieldText() const override { return txtStitle.Text(); }
  void SetFieldText(const std::string& text) override { txtStitle.SetText(text); }
};

}  // namespace annotations
