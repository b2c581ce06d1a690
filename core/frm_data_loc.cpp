#include "core/frm_data_loc.h"

#include <algorithm>

#include "base/format.h"
#include "core/data_import.h"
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

  chkallc.SetCaption("全ての断面(&L)");
  chkallc.Move(240, 3540, 4100, 300);
  chknull.SetCaption("ﾇﾙ点(-999.99)を除く(&X)");
  chknull.Move(240, 3960, 4100, 300);
  lblscale.SetCaption("振幅の換算(&D):");
  lblscale.Move(240, 4020, 1700, 255);
  cmbscale.SetStyle(ui::kDropdownList);
  cmbscale.Move(1980, 3960, 2280, 360);
  for (const char* item : {"dB値のまま", "10log10(電力)", "20log10(電界)"}) cmbscale.AddItem(item);
  cmbscale.SetListIndex(0);
  SetCutMode(false);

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
  // Escape gives a file of cuts back the columns its first read found.
  fields_.Add(txtacn, {.check = column,
                       .restore = [this] { txtacn.SetText(cutMode_ ? cutAngleColumn_ : std::string("1")); },
                       .next = &txtrcn});
  fields_.Add(txtrcn, {.check = column, .restore = [this] {
                         txtrcn.SetText(cutMode_ ? cutAmplitudeColumn_ : std::string("2"));
                       }});
  fields_.Add(txtslns, {.check = MakeCheck([](const std::string& t) { return ParseStartRow(t).has_value(); },
                                           InputErrorNotice()),
                        .restore = [this] {
                          lstslnt.SetListIndex(0);
                          txtslns.SetText("1");
                        }});
  cmdOK.OnClick = [this] { cutMode_ ? cmdOK_CutClick() : cmdOK_Click(); };
  chkallc.OnClick = [this] { chkallc_Click(); };
  lstslnt.OnDblClick = [this] { ToggleCut(lstslnt.ListIndex()); };
  lstslnt.OnKeyPress = [this](int& key) {
    if (cutMode_ && key == ' ') {
      ToggleCut(lstslnt.ListIndex());
      key = 0;
    }
  };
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
  if (cutMode_) {
    lstslnt.SetListIndex(0);
    lstslnt.SetFocus();
    return;
  }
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
  if (cutMode_ || lstslnt.ListIndex() < 0) return;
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

namespace {

// The mark of a cut in the list.
constexpr const char* kMarked = "■ ";
constexpr const char* kUnmarked = "□ ";

}  // namespace

void frmDataLoc::SetCutMode(bool on) {
  cutMode_ = on;
  lblslnt.SetCaption(on ? "読み込む断面の指定(&V)" : "読み込み開始行の指定(&V)");
  chkasln.SetVisible(!on);
  lblslns.SetVisible(!on);
  txtslns.SetVisible(!on);
  const bool nec = on && cutOptions_.kind == DataFileKind::kNecOutput;
  chkallc.SetVisible(on);
  chknull.SetVisible(nec);
  lblscale.SetVisible(on && !nec);
  cmbscale.SetVisible(on && !nec);
  // A listing's angle is the one that varies along each cut.
  lblacn.SetEnabled(!nec);
  txtacn.SetEnabled(!nec);
}

void frmDataLoc::FillCutList() {
  const int keep = lstslnt.ListIndex();
  lstslnt.Clear();
  for (size_t i = 0; i < cuts_.cuts.size(); ++i) {
    lstslnt.AddItem(std::string(marked_[i] ? kMarked : kUnmarked) + CutListText(cuts_.cuts[i]));
  }
  lstslnt.SetListIndex(std::clamp(keep, 0, lstslnt.ListCount() - 1));
  const bool all = std::all_of(marked_.begin(), marked_.end(), [](bool m) { return m; });
  if ((chkallc.Value() == ui::kChecked) != all) chkallc.SetValue(all ? ui::kChecked : ui::kUnchecked);
}

void frmDataLoc::ToggleCut(int index) {
  if (!cutMode_ || index < 0 || static_cast<size_t>(index) >= marked_.size()) return;
  marked_[static_cast<size_t>(index)] = !marked_[static_cast<size_t>(index)];
  FillCutList();
  lstslnt.SetListIndex(index);
}

void frmDataLoc::chkallc_Click() {
  if (!cutMode_) return;
  const bool all = chkallc.Value() == ui::kChecked;
  const bool already = std::all_of(marked_.begin(), marked_.end(), [](bool m) { return m; });
  if (all == already) return;
  // Unchecked: the cut the list points at stays, so that one is always marked.
  for (size_t i = 0; i < marked_.size(); ++i) marked_[i] = all || static_cast<int>(i) == lstslnt.ListIndex();
  FillCutList();
}

std::optional<std::vector<codecs::PatternCut>> frmDataLoc::ChooseCuts(const std::string& name,
                                                                      const CutReadOptions& options,
                                                                      const codecs::CutsRead& read) {
  cutFile_ = name;
  cutOptions_ = options;
  cuts_ = read;
  marked_.assign(cuts_.cuts.size(), false);
  if (!marked_.empty()) marked_[0] = true;
  textAngleColumn_ = txtacn.Text();
  textAmplitudeColumn_ = txtrcn.Text();
  const codecs::PatternCut* first = cuts_.cuts.empty() ? nullptr : &cuts_.cuts.front();
  cutAngleColumn_ = std::to_string(first != nullptr ? first->angleColumn : 1);
  cutAmplitudeColumn_ = std::to_string(first != nullptr ? first->amplitudeColumn : 2);
  txtacn.SetText(cutAngleColumn_);
  txtrcn.SetText(cutAmplitudeColumn_);
  chknull.SetValue(options.nec.nulls == codecs::NullPoints::kDrop ? ui::kChecked : ui::kUnchecked);
  cmbscale.SetListIndex(static_cast<int>(options.delimited.scale));
  chkallc.SetValue(ui::kUnchecked);
  SetCutMode(true);
  FillCutList();

  flags_.DialogAccepted = false;
  Show(ui::kModal);

  lstslnt.Clear();
  SetCutMode(false);
  txtacn.SetText(textAngleColumn_);
  txtrcn.SetText(textAmplitudeColumn_);
  if (!flags_.DialogAccepted) return std::nullopt;
  std::vector<codecs::PatternCut> chosen;
  for (size_t i = 0; i < marked_.size(); ++i) {
    if (marked_[i]) chosen.push_back(cuts_.cuts[i]);
  }
  return chosen;
}

bool frmDataLoc::ReadCutsAgain() {
  CutReadOptions options = cutOptions_;
  const auto angle = ParseColumnNumber(txtacn.Text());
  const auto amplitude = ParseColumnNumber(txtrcn.Text());
  if (!angle || !amplitude) {
    fields_.ShowFailure(InputErrorNotice());
    return false;
  }
  if (options.kind == DataFileKind::kNecOutput) {
    // The gain columns are the table's third to fifth.
    if (*amplitude < 3 || *amplitude > 5) {
      fields_.ShowFailure(InputErrorNotice());
      txtrcn.SetFocus();
      return false;
    }
    options.nec.gain = static_cast<codecs::NecGain>(*amplitude - 3);
    options.nec.nulls =
        chknull.Value() == ui::kChecked ? codecs::NullPoints::kDrop : codecs::NullPoints::kBelowCut;
  } else {
    options.delimited.angle = std::to_string(*angle);
    options.delimited.amplitude = std::to_string(*amplitude);
    options.delimited.scale = static_cast<codecs::AmplitudeScale>(std::max(cmbscale.ListIndex(), 0));
  }
  codecs::CutsRead read = ReadCuts(cutFile_, options);
  if (!read.Good()) {
    ShowNotice(GetPlatform(), DataFileInvalidNotice());
    return false;
  }
  if (read.cuts.size() != cuts_.cuts.size()) {
    // Other columns, other cuts: the user looks at them before taking any.
    marked_.assign(read.cuts.size(), false);
    if (!marked_.empty()) marked_[0] = true;
  }
  const bool same = read.cuts.size() == cuts_.cuts.size();
  cuts_ = std::move(read);
  cutOptions_ = options;
  FillCutList();
  return same;
}

void frmDataLoc::cmdOK_CutClick() {
  if (!ReadCutsAgain()) return;
  if (std::none_of(marked_.begin(), marked_.end(), [](bool m) { return m; })) {
    fields_.ShowFailure(InputErrorNotice());
    lstslnt.SetFocus();
    return;
  }
  flags_.DialogAccepted = true;
  Hide();
}

}  // namespace core
