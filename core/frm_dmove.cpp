#include "core/frm_dmove.h"

#include "base/format.h"
#include "core/store_ops.h"
#include "ui/dialog_frame.h"

namespace core {

frmDmove::frmDmove(ui::Platform& platform, chart::SharedFlags& flags)
    : Form(platform, "frmDmove"), flags_(flags) {
  SetCaption("データ移動");
  ui::MakeDialogFrame(*this, 1500, 1500, 5550, 2460);
  lblDmove.Move(240, 180, 5000, 255);
  lblDmovem.SetCaption("移動先ﾃﾞｰﾀ番号(&N)：");
  lblDmovem.Move(240, 720, 2400, 255);
  cmbDmovem.Move(2700, 660, 1020, 300);
  cmdOK.SetCaption("OK");
  cmdOK.Move(3990, 540, 1275, 420);
  cmdCancel.SetCaption("ｷｬﾝｾﾙ");
  cmdCancel.Move(3990, 1080, 1275, 420);

  // The list keeps its selection when it gets the focus.
  fields_.Add(cmbDmovem, {.check = MakeCheck([this](const std::string&) { return Target().has_value(); },
                                             InputErrorNotice()),
                          .selectOnFocus = false});
  cmdOK.OnClick = [this] { cmdOK_Click(); };
  cmdCancel.OnClick = [this] { cmdCancel_Click(); };
  fields_.CancelWith([this] { cmdCancel_Click(); });
}

std::optional<int> frmDmove::ChooseTarget(int n, int traceCount) {
  traceCount_ = traceCount;
  cmbDmovem.Clear();
  cmbDmovem.SetText(base::FormatNumber(n, "###"));
  for (int k = 1; k <= traceCount; ++k) cmbDmovem.AddItem(base::FormatNumber(k, "###"));
  lblDmove.SetCaption(MoveLabel(n));
  flags_.DialogAccepted = false;
  Show(ui::kModal);
  if (!flags_.DialogAccepted) return std::nullopt;
  return Target();
}

std::optional<int> frmDmove::Target() const {
  const auto t = ParseMoveTarget(cmbDmovem.Text(), traceCount_);
  if (!t) return std::nullopt;
  return *t;
}

void frmDmove::cmdOK_Click() {
  if (!fields_.CheckAll()) return;
  flags_.DialogAccepted = true;
  Hide();
}

void frmDmove::cmdCancel_Click() {
  flags_.DialogAccepted = false;
  Hide();
}

}  // namespace core
