#include "shell/frm_refmask.h"

#include <string>

#include "annotations/annotation_notices.h"
#include "base/format.h"
#include "core/field_checks.h"
#include "core/number_text.h"
#include "ui/dialog_frame.h"
#include "ui/message_box.h"

namespace shell {

namespace {

constexpr const char* kMaskErrorTitle = "規格ﾏｽｸ作成ｴﾗｰ";

double FieldValue(const ui::TextBox& box) {
  return core::ParseNumberText(box.Text()).value_or(0);
}

}  // namespace

core::Notice MaskErrorNotice(analysis::ReferenceMask mask, analysis::MaskError error) {
  switch (error) {
    case analysis::MaskError::kNone:
      break;
    case analysis::MaskError::kDOverLambda:
      // S.580 covers the larger antennas only.
      if (const double least = analysis::MaskMinimumDOverLambda(mask); least > 0) {
        return {"D/λには、" + base::FormatNumber(least, "#0") + "以上の数値を入力してください。",
                ui::kMbIconExclamation, kMaskErrorTitle};
      }
      return {"D/λには、0より大きい数値を入力してください。", ui::kMbIconExclamation, kMaskErrorTitle};
    case analysis::MaskError::kGmax:
      return core::InputErrorNotice();
    case analysis::MaskError::kGmaxBelowFirstSideLobe:
      return {"Gmaxが第1ｻｲﾄﾞﾛｰﾌﾞ利得(G1)より小さいので、主ﾋﾞｰﾑを作成できません。", ui::kMbIconExclamation,
              kMaskErrorTitle};
    case analysis::MaskError::kTooManyLines:
      return annotations::TooManyStandardLinesNotice();
  }
  return {};
}

frmRefMask::frmRefMask(ui::Platform& platform, chart::StandardLineTable& table)
    : Form(platform, "frmRefMask"), table_(table), fields_(*this, cmdOK, cmdCancel, core::kErrorBeeps) {
  Layout();
  for (ui::OptionButton* option : {&optS465, &optS580, &optFcc, &optF699})
    option->OnClick = [this] { ShowChoice(); };
  chkRelative.OnClick = [this] { ShowChoice(); };

  fields_.AddOptionGroup({&optS465, &optS580, &optFcc, &optF699});
  fields_.Add(txtDl, {.check = core::NumberCheck()});
  fields_.Add(txtGmax, {.check = core::NumberCheck()});
  fields_.Add(chkRelative);
  fields_.AddOptionGroup({&optReplace, &optAppend});
  fields_.RunOkCancel(accepted_, optS465, [this] { ShowChoice(); });
  // OK writes before it closes: a refused mask keeps the dialog open.
  cmdOK.OnClick = [this] {
    if (!fields_.CheckAll() || !Write()) return;
    accepted_ = true;
    Hide();
  };
}

void frmRefMask::Layout() {
  ui::MakeDialogFrame(*this, 1200, 1200, 7560, 5160);
  SetCaption("規格ﾏｽｸ作成");

  fraMask.SetCaption("参照ﾊﾟﾀｰﾝ");
  fraMask.Move(240, 120, 3360, 1920);
  const struct {
    ui::OptionButton& option;
    analysis::ReferenceMask mask;
  } masks[] = {{optS465, analysis::ReferenceMask::kItuRS465},
               {optS580, analysis::ReferenceMask::kItuRS580},
               {optFcc, analysis::ReferenceMask::kFcc25209},
               {optF699, analysis::ReferenceMask::kItuRF699}};
  double top = 330;
  for (const auto& m : masks) {
    // The names hold parentheses of their own: no mnemonic after them.
    m.option.SetCaption(std::string(analysis::ReferenceMaskName(m.mask)));
    m.option.Move(180, top, 3060, 315);
    top += 390;
  }
  optS465.SetValue(true);

  lblDl.SetCaption("D/λ(&D):");
  lblDl.Move(3840, 285, 1080, 285);
  txtDl.Move(4920, 240, 1200, 345);
  txtDl.SetAlignment(ui::kAlignRight);
  txtDl.SetText("100");
  lblGmax.SetCaption("Gmax(&G):");
  lblGmax.Move(3840, 765, 1080, 285);
  txtGmax.Move(4920, 720, 1200, 345);
  txtGmax.SetAlignment(ui::kAlignRight);
  txtGmax.SetText("40");
  lblGmaxUnit.SetCaption("dBi");
  lblGmaxUnit.Move(6180, 765, 600, 285);
  chkRelative.SetCaption("ﾋﾟｰｸ基準(Gmaxを0dB)(&P)");
  chkRelative.Move(3840, 1260, 3360, 315);

  fraPlace.SetCaption("規格線への書込み");
  fraPlace.Move(3840, 1680, 3360, 720);
  optReplace.SetCaption("置換え(&W)");
  optReplace.Move(180, 300, 1440, 315);
  optAppend.SetCaption("追加(&A)");
  optAppend.Move(1740, 300, 1440, 315);
  optAppend.SetValue(true);

  lblCite.Move(240, 2520, 6960, 1140);
  lblCite.SetWordWrap(true);
  lblCite.SetBorderStyle(1);
  lblCite.SetUseMnemonic(false);

  cmdOK.SetCaption("OK");
  cmdOK.Move(4560, 3900, 1215, 420);
  cmdCancel.SetCaption("ｷｬﾝｾﾙ");
  cmdCancel.Move(5940, 3900, 1215, 420);

  ui::Control* const order[] = {&fraMask,  &optS465,    &optS580,   &optFcc,  &optF699,
                                &lblDl,    &txtDl,      &lblGmax,   &txtGmax, &chkRelative,
                                &fraPlace, &optReplace, &optAppend, &cmdOK,   &cmdCancel};
  for (int i = 0; i < static_cast<int>(std::size(order)); ++i) order[i]->SetTabIndex(i);
}

analysis::ReferenceMask frmRefMask::Mask() const {
  if (optS580.Value()) return analysis::ReferenceMask::kItuRS580;
  if (optFcc.Value()) return analysis::ReferenceMask::kFcc25209;
  if (optF699.Value()) return analysis::ReferenceMask::kItuRF699;
  return analysis::ReferenceMask::kItuRS465;
}

void frmRefMask::ShowChoice() {
  const analysis::ReferenceMask mask = Mask();
  lblCite.SetCaption(std::string(analysis::ReferenceMaskCitation(mask)));
  const bool dl = analysis::MaskNeedsDOverLambda(mask);
  const bool gmax = analysis::MaskNeedsGmax(mask, chkRelative.Value() == ui::kChecked);
  lblDl.SetEnabled(dl);
  txtDl.SetEnabled(dl);
  lblGmax.SetEnabled(gmax);
  txtGmax.SetEnabled(gmax);
  lblGmaxUnit.SetEnabled(gmax);
}

bool frmRefMask::Edit() {
  written_ = false;
  fields_.ShowModal();
  return written_;
}

bool frmRefMask::Write() {
  const analysis::ReferenceMask mask = Mask();
  analysis::MaskParameters parameters;
  parameters.relativeToPeak = chkRelative.Value() == ui::kChecked;
  if (analysis::MaskNeedsDOverLambda(mask)) parameters.dOverLambda = FieldValue(txtDl);
  if (analysis::MaskNeedsGmax(mask, parameters.relativeToPeak)) parameters.gmax = FieldValue(txtGmax);
  const analysis::LinePlacement placement =
      optReplace.Value() ? analysis::LinePlacement::kReplace : analysis::LinePlacement::kAppend;
  const analysis::MaskError error = analysis::PlaceReferenceMask(table_, mask, parameters, placement);
  if (error != analysis::MaskError::kNone) {
    fields_.ShowFailure(MaskErrorNotice(mask, error));
    if (error == analysis::MaskError::kDOverLambda) txtDl.SetFocus();
    if (error == analysis::MaskError::kGmax || error == analysis::MaskError::kGmaxBelowFirstSideLobe)
      txtGmax.SetFocus();
    return false;
  }
  // A mask is written to be seen and checked against: the lines' output goes on.
  table_.outputOn = true;
  written_ = true;
  return true;
}

}  // namespace shell
