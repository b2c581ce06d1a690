#include "core/frm_dlines.h"

#include "base/format.h"
#include "core/line_style.h"

namespace core {

frmDlines::frmDlines(ui::Platform& platform, chart::SharedFlags& flags)
    : LineDialog(platform, "frmDlines", flags, 600) {
  SetCaption("ライン設定");
  lblDnumber.Move(240, 180, 4800, 255);
}

std::optional<LineAttributes> frmDlines::ChooseLine(int n, const chart::TraceRecord& trace) {
  stored_ = {trace.Lcolor, trace.Ltype, trace.Lwidth};
  lblDnumber.SetCaption(LineDialogLabel(n));
  RestoreColor();
  RestoreType();
  txtLwidth.SetText(base::FormatNumber(trace.Lwidth, "###0.00"));
  return ShowForAttributes();
}

void frmDlines::RestoreColor() {
  cmbLcolor.SetText(ColorName(stored_.Lcolor));
}

void frmDlines::RestoreType() {
  cmbLtype.SetText(LineTypeName(stored_.Ltype));
}

void frmDlines::RestoreWidth() {
  txtLwidth.SetText(base::FormatNumber(stored_.Lwidth, "##0.00"));
}

}  // namespace core
