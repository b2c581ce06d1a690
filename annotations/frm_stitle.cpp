#include "annotations/frm_stitle.h"

namespace annotations {

frmStitle::frmStitle(ui::Platform& platform, chart::ChartTitles& titles, chart::SharedFlags& flags,
                     const core::Device& device)
    : TitleDialog(platform, "frmStitle", "ｻﾌﾞﾀｲﾄﾙの変更", TitleItem::kSubtitle, titles, flags, device) {
  lblStitle.SetCaption("ｻﾌﾞﾀｲﾄﾙ(&T):");
  txtStitle.SetMultiLine(true);
  // Enter starts a new line in the subtitle box.
  Fields().Add(txtStitle, {.storedText = [this] { return StoredFieldText(); }, .enterMovesOn = false});
  Arrange(lblStitle, txtStitle, 3, nullptr);
}

}  // namespace annotations
