#include "core/frm_doffset.h"

#include "ui/dialog_frame.h"

namespace core {

frmDoffset::frmDoffset(ui::Platform& platform, chart::TraceStore& store, chart::SharedFlags& flags)
    : Form(platform, "frmDoffset"), store_(store), flags_(flags) {
  SetCaption("データオフセット設定");
  ui::MakeDialogFrame(*this, 1500, 1500, 6150, 2940);
  lblDnumber.Move(240, 180, 5500, 255);
  lblDoffa.SetCaption("角度軸ﾄｰﾀﾙ ｵﾌｾｯﾄ量(&A):");
  lblDoffa.Move(240, 660, 2640, 255);
  txtDoffa.Move(2940, 600, 1200, 330);
  lblDoffr.SetCaption("振幅軸ﾄｰﾀﾙ ｵﾌｾｯﾄ量(&R):");
  lblDoffr.Move(240, 1140, 2640, 255);
  txtDoffr.Move(2940, 1080, 1200, 330);
  cmdNorma.SetCaption("角度ﾉｰﾏﾗｲｽﾞ(&D)");
  cmdNorma.Move(240, 1680, 2400, 420);
  cmbNormr.SetCaption("振幅ﾉｰﾏﾗｲｽﾞ(&B)");
  cmbNormr.Move(2760, 1680, 2400, 420);
  cmdOK.SetCaption("ＯＫ");
  cmdOK.Move(4500, 600, 1275, 420);
  cmdCancel.SetCaption("ｷｬﾝｾﾙ");
  cmdCancel.Move(4500, 1080, 1275, 420);

  for (const OffsetAxis axis : {OffsetAxis::kAngle, OffsetAxis::kAmplitude}) {
    ui::TextBox& box = BoxOf(axis);
    fields_.Add(box,
                {.check = [this, axis](const std::string& text) { return ApplyBox(text, axis); },
                 .restore = [this, &box, axis] { box.SetText(OffsetText(TotalOffset(store_, n_, axis))); }});
  }
  cmdNorma.OnClick = [this] { Normalise(OffsetAxis::kAngle); };
  cmbNormr.OnClick = [this] { Normalise(OffsetAxis::kAmplitude); };
  cmdOK.OnClick = [this] { cmdOK_Click(); };
  cmdCancel.OnClick = [this] { cmdCancel_Click(); };
  fields_.CancelWith([this] { cmdCancel_Click(); });
  fields_.AddButton(cmdNorma);
  fields_.AddButton(cmbNormr);
}

void frmDoffset::AdjustTrace(int n) {
  n_ = n;
  changed_ = false;
  lblDnumber.SetCaption(OffsetDialogLabel(n));
  txtDoffa.SetText(OffsetText(TotalOffset(store_, n, OffsetAxis::kAngle)));
  txtDoffr.SetText(OffsetText(TotalOffset(store_, n, OffsetAxis::kAmplitude)));
  flags_.DialogAccepted = false;
  Show(ui::kModal);
}

std::optional<Notice> frmDoffset::ApplyBox(const std::string& text, OffsetAxis axis) {
  // A box that still shows the total has not been changed: the exact total stays as it is.
  if (text == OffsetText(TotalOffset(store_, n_, axis))) return std::nullopt;
  const OffsetResult result = ApplyTypedOffset(store_, n_, axis, text);
  if (result == OffsetResult::kApplied) changed_ = true;
  return OffsetNotice(result);
}

void frmDoffset::Normalise(OffsetAxis axis) {
  if (ShowNotice(GetPlatform(), NormaliseQuestion(n_, axis)) != ui::kIdYes) return;
  const NormaliseResult result =
      axis == OffsetAxis::kAngle ? NormaliseAngle(store_, n_) : NormaliseAmplitude(store_, n_);
  if (result != NormaliseResult::kNormalised) return;
  changed_ = true;
  BoxOf(axis).SetText(OffsetText(TotalOffset(store_, n_, axis)));
}

void frmDoffset::cmdOK_Click() {
  flags_.DialogAccepted = true;
  Hide();
}

void frmDoffset::cmdCancel_Click() {
  flags_.DialogAccepted = false;
  Hide();
}

}  // namespace core
