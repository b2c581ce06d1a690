#include "annotations/frm_atitle.h"

namespace annotations {

frmAtitle::frmAtitle(ui::Platform& platform, chart::ChartTitles& titles, chart::SharedFlags& flags,
                     const core::Device& device, bool withArrow)
    : TitleDialog(platform, "frmAtitle", "角度軸ﾀｲﾄﾙの変更", TitleItem::kAngleTitle, titles, flags, device),
      withArrow_(withArrow) {
  lblAtitle.SetCaption("角度軸ﾀｲﾄﾙ(&T):");
  chkArrow.SetCaption("矢印付き");
  Fields().Add(txtAtitle, {.storedText = [this] { return StoredFieldText(); }});
  Arrange(lblAtitle, txtAtitle, 1, &chkArrow);
  if (!withArrow_) {
    chkArrow.SetVisible(false);
    chkArrow.SetEnabled(false);
  }
}

void frmAtitle::FillExtra() {
  if (withArrow_) chkArrow.SetValue(Titles().AngleTitleArrow ? ui::kChecked : ui::kUnchecked);
}

void frmAtitle::StoreExtra() {
  if (withArrow_) Titles().AngleTitleArrow = chkArrow.Value() == ui::kChecked;
}

}  // namespace annotations
