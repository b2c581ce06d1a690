#include "annotations/frm_spcin.h"

#include "base/format.h"
#include "core/field_checks.h"
#include "ui/dialog_frame.h"

namespace annotations {

frmSpcin::frmSpcin(ui::Platform& platform, bool& dialogAccepted)
    : Form(platform, "frmSpcin"), fields_(*this, cmdOK, cmdCancel, core::kErrorBeeps) {
  ui::MakeDialogFrame(*this, 1800, 1800, 5580, 3630);

  fraFunc.SetCaption("関数種類");
  fraFunc.Move(240, 120, 2040, 1560);
  optLin.SetCaption("１次関数");
  optLin.Move(240, 360, 1620, 315);
  optQuad.SetCaption("２次関数");
  optQuad.Move(240, 750, 1620, 315);
  optLog.SetCaption("対数関数");
  optLog.Move(240, 1140, 1620, 315);

  struct Row {
    ui::Label& label;
    const char* caption;
    ui::TextBox& box;
  };
  const Row rows[] = {{lblStra, "開始角(&S):", txtStra},
                      {lblStoa, "終了角(&E):", txtStoa},
                      {lblCona, "定数ａ(&A):", txtCona},
                      {lblConb, "定数ｂ(&B):", txtConb}};
  double top = 180;
  for (const Row& row : rows) {
    row.label.SetCaption(row.caption);
    row.label.Move(2520, top + 45, 1200, 285);
    row.box.Move(3720, top, 1500, 345);
    row.box.SetAlignment(ui::kAlignRight);
    top += 420;
  }

  chkCont.SetCaption("連続(&C)");
  chkCont.Move(360, 1860, 1200, 315);
  chkDisp.SetCaption("表示(&D)");
  chkDisp.Move(1680, 1860, 1200, 315);
  cmdOK.SetCaption("OK");
  cmdOK.Move(1320, 2460, 1215, 420);
  cmdCancel.SetCaption("ｷｬﾝｾﾙ");
  cmdCancel.Move(3000, 2460, 1215, 420);

  ui::Control* const order[] = {&lblStra, &txtStra, &lblStoa, &txtStoa, &lblCona, &txtCona,
                                &lblConb, &txtConb, &chkCont, &chkDisp, &cmdOK,   &cmdCancel,
                                &fraFunc, &optLin,  &optQuad, &optLog};
  for (int i = 0; i < static_cast<int>(std::size(order)); ++i) order[i]->SetTabIndex(i);

  // No range is imposed: the start may lie beyond the end, the constants may be anything.
  for (ui::TextBox* box : {&txtStra, &txtStoa, &txtCona, &txtConb})
    fields_.Add(*box, {.check = core::NumberCheck()});
  fields_.Add(chkCont);
  fields_.Add(chkDisp);
  fields_.AddOptionGroup({&optLin, &optQuad, &optLog});
  fields_.RunOkCancel(dialogAccepted, txtStra);
}

void frmSpcin::ShowLine(const chart::StandardLine& line, std::string_view numberPattern) {
  switch (line.function) {
    case 1:
      optLin.SetValue(true);
      break;
    case 2:
      optQuad.SetValue(true);
      break;
    default:
      optLog.SetValue(true);
      break;
  }
  txtStra.SetText(base::FormatNumber(line.start, numberPattern));
  txtStoa.SetText(base::FormatNumber(line.end, numberPattern));
  txtCona.SetText(base::FormatNumber(line.a, numberPattern));
  txtConb.SetText(base::FormatNumber(line.b, numberPattern));
  chkCont.SetValue(line.continuous == 1 ? ui::kChecked : ui::kUnchecked);
  chkDisp.SetValue(line.shown == 1 ? ui::kChecked : ui::kUnchecked);
}

chart::StandardLine frmSpcin::Line() const {
  chart::StandardLine line;
  line.function = optLin.Value() ? 1 : optQuad.Value() ? 2 : 3;
  line.start = core::FieldNumber(txtStra.Text());
  line.end = core::FieldNumber(txtStoa.Text());
  line.a = core::FieldNumber(txtCona.Text());
  line.b = core::FieldNumber(txtConb.Text());
  line.continuous = chkCont.Value() == ui::kChecked ? 1 : 0;
  line.shown = chkDisp.Value() == ui::kChecked ? 1 : 0;
  return line;
}

}  // namespace annotations
