#include "annotations/frm_exploc.h"

#include "annotations/annotation_notices.h"
#include "annotations/legend_position_picture.h"
#include "core/field_checks.h"
#include "core/number_text.h"
#include "ui/dialog_frame.h"

namespace annotations {
namespace {

// One of "①".."⑯".
core::FieldCheck PositionCheck() {
  return core::MakeCheck([](const std::string& text) { return core::CircledNumberValue(text) >= 1; },
                         BadPositionNumberNotice());
}

}  // namespace

LegendPositionForm::LegendPositionForm(ui::Platform& platform, bool& dialogAccepted, std::string name,
                                       const std::string& prompt, int positions)
    : Form(platform, std::move(name)), fields_(*this, cmdOK, cmdCancel, core::kErrorBeeps) {
  SetCaption("凡例出力位置設定");
  ui::MakeDialogFrame(*this, 1800, 1500, 6600, 4380);

  lblExloc.SetCaption(prompt);
  lblExloc.Move(240, 180, 3600, 285);
  cmbExloc.Move(240, 540, 1080, 345);
  picExloc.Move(1560, 540, 4680, 2520);
  lblOffset.SetCaption("＜ｵﾌｾｯﾄ＞");
  lblOffset.Move(240, 1200, 1200, 285);
  lblDelX.SetCaption("△X(mm)=");
  lblDelX.Move(240, 1605, 1200, 285);
  txtDelX.Move(240, 1920, 1080, 345);
  txtDelX.SetAlignment(ui::kAlignRight);
  lblDely.SetCaption("△Y(mm)=");
  lblDely.Move(240, 2385, 1200, 285);
  txtDely.Move(240, 2700, 1080, 345);
  txtDely.SetAlignment(ui::kAlignRight);
  cmdOK.SetCaption("OK");
  cmdOK.Move(1800, 3300, 1215, 420);
  cmdCancel.SetCaption("ｷｬﾝｾﾙ");
  cmdCancel.Move(3600, 3300, 1215, 420);

  for (int i = 1; i <= positions; ++i) cmbExloc.AddItem(core::CircledNumberText(i));
  fields_.Add(cmbExloc, {.check = PositionCheck()});
  fields_.Add(txtDelX, {.check = core::NumberCheck()});
  fields_.Add(txtDely, {.check = core::NumberCheck()});
  fields_.RunOkCancel(dialogAccepted, cmbExloc, [this] { RedrawPicture(); });
  picExloc.OnResize = [this] { RedrawPicture(); };
}

void LegendPositionForm::RedrawPicture() {
  if (ui::Surface* surface = picExloc.GetSurface()) {
    DrawPicture(*surface);
    picExloc.Refresh();
  }
}

frmExplLoc::frmExplLoc(ui::Platform& platform, bool& dialogAccepted)
    : LegendPositionForm(platform, dialogAccepted, "frmExplLoc", "凡例出力位置の選択（①～⑯）", 16) {}

void frmExplLoc::DrawPicture(ui::Surface& surface) {
  DrawCartesianPositionPicture(surface);
}

frmHexpLoc::frmHexpLoc(ui::Platform& platform, bool& dialogAccepted)
    : LegendPositionForm(platform, dialogAccepted, "frmHexpLoc", "凡例出力位置の選択（①～⑥）", 6) {}

void frmHexpLoc::DrawPicture(ui::Surface& surface) {
  DrawHalfDiscPositionPicture(surface);
}

std::unique_ptr<LegendPositionForm> MakeLegendPositionForm(ui::Platform& platform, bool& dialogAccepted,
                                                           chart::ChartKind kind) {
  if (kind == chart::ChartKind::kHalfDisc) return std::make_unique<frmHexpLoc>(platform, dialogAccepted);
  return std::make_unique<frmExplLoc>(platform, dialogAccepted);
}

}  // namespace annotations
