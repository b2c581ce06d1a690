#include "annotations/frm_spmove.h"

#include "annotations/annotation_notices.h"
#include "base/format.h"
#include "core/number_text.h"
#include "ui/dialog_frame.h"

namespace annotations {

frmSpmove::frmSpmove(ui::Platform& platform, bool& dialogAccepted)
    : Form(platform, "frmSpmove"), fields_(*this, cmdOK, cmdCancel, core::kErrorBeeps) {
  SetCaption("規格線移動");
  ui::MakeDialogFrame(*this, 2400, 2100, 5100, 2460);

  lblSpmove.Move(240, 240, 4500, 285);
  lblSpmovem.SetCaption("移動先規格線番号：");
  lblSpmovem.Move(240, 765, 2160, 285);
  cmbSpmovem.Move(2400, 720, 1080, 345);
  cmdOK.SetCaption("OK");
  cmdOK.Move(1020, 1380, 1215, 420);
  cmdCancel.SetCaption("ｷｬﾝｾﾙ");
  cmdCancel.Move(2700, 1380, 1215, 420);

  // A whole position among those offered; "2.5" names none of them.
  fields_.Add(cmbSpmovem, {.check = [this](const std::string& text) -> std::optional<core::Notice> {
                const auto t = core::ParseWholeNumberText(text);
                if (t && *t >= 1 && *t <= cmbSpmovem.ListCount()) return std::nullopt;
                return BadParameterNotice();
              }});
  fields_.RunOkCancel(dialogAccepted, cmbSpmovem);
}

void frmSpmove::Offer(int k, int count) {
  cmbSpmovem.Clear();
  for (int i = 1; i <= count; ++i) cmbSpmovem.AddItem(base::FormatNumber(i, "##"));
  cmbSpmovem.SetText(base::FormatNumber(k, "##"));
  lblSpmove.SetCaption("規格線 No." + std::to_string(k) + " の移動先を指定して下さい。");
}

int frmSpmove::Target() const {
  return core::ParseWholeNumberText(cmbSpmovem.Text()).value_or(0);
}

}  // namespace annotations
