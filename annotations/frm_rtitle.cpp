#include "annotations/frm_rtitle.h"

namespace annotations {

frmRtitle::frmRtitle(ui::Platform& platform, chart::ChartTitles& titles, chart::SharedFlags& flags,
                     const core::Device& device)
    : TitleDialog(platform, "frmRtitle", "振幅軸ﾀｲﾄﾙの変更", TitleItem::kAmplitudeTitle, titles, flags,
                  device) {
  lblRtitle.SetCaption("振幅軸ﾀｲﾄﾙ(&T):");
  cmbRtitle.SetStyle(ui::kDropdownCombo);
  Fields().Add(cmbRtitle, {.check = UnitCheck(), .storedText = [this] { return StoredFieldText(); }});
  Arrange(lblRtitle, cmbRtitle, 1, nullptr);
}

void frmRtitle::FillUnits() {
  cmbRtitle.Clear();
  for (const char* unit : kAmplitudeUnits) cmbRtitle.AddItem(unit);
}

std::string frmRtitle::StoredFieldText() const {
  return UnitFieldText(Titles().amplitudeTitle);
}

void frmRtitle::StoreFieldText(const std::string& text) {
  Titles().amplitudeTitle = UnitStoredText(text);
}

}  // namespace annotations
