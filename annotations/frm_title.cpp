#include "annotations/frm_title.h"

namespace annotations {

frmTitle::frmTitle(ui::Platform& platform, chart::ChartTitles& titles, chart::SharedFlags& flags,
                   const core::Device& device)
    : TitleDialog(platform, "frmTitle", "ﾀｲﾄﾙの変更", TitleItem::kTitle, titles, flags, device) {
  lblTitle.SetCaption("ﾀｲﾄﾙ(&T):");
  Fields().Add(txtTitle, {.storedText = [this] { return StoredFieldText(); }});
  Arrange(lblTitle, txtTitle, 1, nullptr);
}

}  // namespace annotations
