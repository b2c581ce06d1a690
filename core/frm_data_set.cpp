#include "core/frm_data_set.h"

namespace core {
namespace {

constexpr const char* kDefaultColor = "Black";
constexpr const char* kDefaultType = "実線";

}  // namespace

frmDataSet::frmDataSet(ui::Platform& platform, chart::SharedFlags& flags)
    : LineDialog(platform, "frmDataSet", flags, 240) {
  SetCaption("入力データ設定");
  cmbLcolor.SetText(kDefaultColor);
  cmbLtype.SetText(kDefaultType);
  txtLwidth.SetText("0.30");
}

void frmDataSet::RestoreColor() {
  cmbLcolor.SetText(kDefaultColor);
}

void frmDataSet::RestoreType() {
  cmbLtype.SetText(kDefaultType);
}

}  // namespace core
