#include "core/frm_data_loc.h"

#include "base/format.h"
#include "core/number_text.h"
#include "ui/dialog_frame.h"

namespace core {
namespace {

constexpr int kMaxColumn = 30;

}  // namespace

std::optional<int> ParseColumnNumber(const std::string& text) {
  const auto column = ParseWholeNumberText(text);
  if (!column || *column < 1 || *column > kMaxColumn) return std::nullopt;
  return *column;
}

std::optional<int> ParseStartRow(const std::string& text) {
  const auto row = ParseWholeNumberText(text);
  if (!row) return std::nullopt;
  return *row;
}

frmDataLoc::frmDataLoc(ui::Platform& platform, chart::SharedFlags& flags)
    : Form(platform, "frmDataLoc"), flags_(flags) {
  SetCaption("データ読み込み位置指定");
  ui::MakeDialogFrame(*this, 600, 900, 8430, 6000);
  lblslnt.SetCaption("読み込み開始行の指定(&V)");
  lblslnt.Move(240, 120, 4500, 255);
  // A fixed-pitch face keeps the columns of the file under one another.
  lstslnt.SetFontName("ＭＳ ゴシック");
  lstslnt.Move(240, 420, 7800, 2940);
  chkasln.SetCaption("読み込み開始行自動設定(&U)");
  chkasln.Move(240, 3540, 4100, 300);
  lblslns.SetCaption("読み込み開始行(&S):");
  lblslns.Move(480, 3990, 2160, 255);
  txtslns.Move(2700, 3930, 900, 330);
  fraicn.SetCaption("読み込みｶﾗﾑ指定(&C)");
  fraicn.Move(4500, 3480, 3540, 1140);
  lblacn.SetCaption("角度軸ﾃﾞｰﾀ列番号(&A):");
  lblacn.Move(120, 330, 2400, 255);
  txtacn.Move(2580, 270, 780, 330);
  lblrcn.SetCaption("振幅軸ﾃﾞｰﾀ列番号(&R):");
  lblrcn.Move(120, 720, 2400, 255);
  txtrcn.Move(2580, 660, 780, 330);
  cmdOK.SetCaption("OK");
  cmdOK.Move(4500, 4860, 1650, 420);
  cmdCancel.SetCaption("Cancel");
  cmdCancel.Move(6390, 4860, 1650, 420);

  txtacn.SetText("1");
  txtrcn.SetText("2");
  txtslns.SetText("1");
  chkasln.SetValue(ui::kChecked);
  chkasln_Click();

  OnActivate = [this] { Form_Activate(); };
  chkasln.OnClick = [this] { chkasln_Click(); };
  lstslnt.OnClick = [this] { lstslnt_Click(); };
  const FieldCheck column =
      MakeCheck([](const std::string& t) { return ParseColumnNumber(t).has_value(); }, InputErrorNotice());
  fields_.Add(txtacn, {.check = column, .restore = [this] { txtacn.SetText("1"); }, .next = &txtrcn});
  fields_.Add(txtrcn, {.check = column, .restore = [this] { txtrcn.SetText("2"); }});
  fields_.Add(txtslns, {.check = MakeCheck([](const std::string& t) { return ParseStartRow(t).has_value(); },
                                           InputErrorNotice()),
                        .restore = [this] {
                          lstslnt.SetListIndex(0);
                          txtslns.SetText("1");
                        }});
  cmdOK.OnClick = [this] { cmdOK_Click(); };
  cmdCancel.OnClick = [this] { cmdCancel_Click(); };
  fields_.CancelWith([this] { cmdCancel_Click(); });
}

std::optional<codecs::TextReadRequest> frmDataLoc::ChoosePosition(
    const std::vector<std::string>& firstLines) {
  lstslnt.Clear();
  for (const std::string& line : firstLines) lstslnt.AddItem(line);
  flags_.DialogAccepted = false;
  Show(ui::kModal);
  // The preview may be large; it is of no use once the position is chosen.
  lstslnt.Clear();
  if (!flags_.DialogAccepted) return std::nullopt;
  return Request();
}

void frmDataLoc::Form_Activate() {
  lstslnt.SetListIndex(0);
  txtslns.SetText("1");
  chkasln.SetValue(ui::kChecked);
  txtacn.SetFocus();
}

void frmDataLoc::chkasln_Click() {
  const bool fixedStart = chkasln.Value() != ui::kChecked;
  lblslns.SetEnabled(fixedStart);
  txtslns.SetEnabled(fixedStart);
}

void frmDataLoc::lstslnt_Click() {
  if (lstslnt.ListIndex() < 0) return;
  txtslns.SetText(base::FormatNumber(lstslnt.ListIndex() + 1, "###0"));
}

std::optional<codecs::TextReadRequest> frmDataLoc::Request() const {
  const auto angle = ParseColumnNumber(txtacn.Text());
  const auto amplitude = ParseColumnNumber(txtrcn.Text());
  const bool automatic = chkasln.Value() == ui::kChecked;
  // The automatic search needs no start row.
  const auto start = automatic ? std::optional<int>(1) : ParseStartRow(txtslns.Text());
  if (!angle || !amplitude || !start) return std::nullopt;
  return codecs::TextReadRequest{*angle, *amplitude, automatic, *start};
}

void frmDataLoc::cmdOK_Click() {
  // Every field was checked when it was left; this catches a box changed by code since.
  if (!Request()) {
    fields_.ShowFailure(InputErrorNotice());
    txtacn.SetFocus();
    return;
  }
  flags_.DialogAccepted = true;
  Hide();
}

void frmDataLoc::cmdCancel_Click() {
  flags_.DialogAccepted = false;
  Hide();
}

}  // namespace core
