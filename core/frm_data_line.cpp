#include "core/frm_data_line.h"

#include "core/field_lists.h"
#include "core/notice.h"
#include "ui/dialog_frame.h"

namespace core {

LineDialog::LineDialog(ui::Platform& platform, std::string name, chart::SharedFlags& flags, double top)
    : Form(platform, std::move(name)), flags_(flags) {
  ui::MakeDialogFrame(*this, 1500, 1500, 5550, top + 2160);
  lblLcolor.SetCaption("線色(&C):");
  lblLcolor.Move(240, top + 60, 1560, 255);
  cmbLcolor.Move(1860, top, 1860, 300);
  lblLtype.SetCaption("線種(&T):");
  lblLtype.Move(240, top + 540, 1560, 255);
  cmbLtype.Move(1860, top + 480, 1860, 300);
  lblLwidth.SetCaption("線幅(mm)(&W):");
  lblLwidth.Move(240, top + 1020, 1560, 255);
  txtLwidth.Move(1860, top + 960, 1860, 330);
  cmdOK.SetCaption("ＯＫ");
  cmdOK.Move(3990, top, 1275, 420);
  cmdCancel.SetCaption("ｷｬﾝｾﾙ");
  cmdCancel.Move(3990, top + 540, 1275, 420);

  ListColors(cmbLcolor);
  ListLineTypes(cmbLtype);

  // The two lists keep their selection when they get the focus.
  fields_.Add(cmbLcolor,
              {.check = ColorNameCheck(), .restore = [this] { RestoreColor(); }, .selectOnFocus = false});
  fields_.Add(cmbLtype,
              {.check = LineTypeCheck(), .restore = [this] { RestoreType(); }, .selectOnFocus = false});
  fields_.Add(txtLwidth, {.check = SizeCheck(), .restore = [this] { RestoreWidth(); }});
  cmdOK.OnClick = [this] { cmdOK_Click(); };
  cmdCancel.OnClick = [this] { cmdCancel_Click(); };
  fields_.CancelWith([this] { cmdCancel_Click(); });
}

std::optional<LineAttributes> LineDialog::Attributes() const {
  return ParseLineAttributes(cmbLcolor.Text(), cmbLtype.Text(), txtLwidth.Text());
}

std::optional<LineAttributes> LineDialog::ShowForAttributes() {
  flags_.DialogAccepted = false;
  Show(ui::kModal);
  if (!flags_.DialogAccepted) return std::nullopt;
  return Attributes();
}

void LineDialog::cmdOK_Click() {
  // Every field was checked when it was left; this catches a field set by code since.
  if (!Attributes()) {
    ShowNotice(GetPlatform(), InputErrorNotice());
    cmbLcolor.SetFocus();
    return;
  }
  flags_.DialogAccepted = true;
  Hide();
}

void LineDialog::cmdCancel_Click() {
  flags_.DialogAccepted = false;
  Hide();
}

}  // namespace core
