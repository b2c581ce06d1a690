#include "annotations/frm_stitle.h"

namespace annotations {

frmStitle::frmStitle(ui::Platform& platform, ChartTitles& titles, core::SharedFlags& flags,
                     const core::Device& device)
    : TitleDialog(platform, "frmStitle", "ｻﾌﾞﾀｲﾄﾙの変更", TitleItem::kSubtitle, titles, flags, device) {
  lblStitle.SetCaption("ｻﾌﾞﾀｲﾄﾙ(&T):");
  txtStitle.SetMultiLine(true);
  Fields().Add(
      txtStitle, {}, {}, [this] { return StoredFieldText(); }, false);
  Arrange(lblStitle, txtStitle, 3, nullptr);
}

}  // namespace annotations
