#include "cartesian/frm_new_ar.h"

#include "annotations/title_dialog.h"
#include "cartesian/rect_dialog_layout.h"
#include "core/file_helpers.h"
#include "core/number_text.h"
#include "documents/defaults_file.h"
#include "documents/document_messages.h"
#include "ui/format.h"

namespace cartesian {

namespace {

constexpr double kClientWidth = 7200;

std::string LengthText(float mm) {
  return ui::FormatNumber(mm, "###0.0");
}

void Beeps(ui::Platform& platform, int count) {
  for (int i = 0; i < count; ++i) platform.Beep();
}

}  // namespace

core::Notice StoreDefaultsQuestion() {
  return {std::string("現在の設定をｼｽﾃﾑ記憶します。") + documents::kCrLf + "  　　よろしいですか？",
          ui::kMbYesNo | ui::kMbIconQuestion, "初期設定値の記憶"};
}

frmNewAR::frmNewAR(ui::Platform& platform, QuadrxState& state)
    : Form(platform, "frmNewAR"),
      state_(state),
      fields_(*this, state.data.flags, cmdOK, cmdCancel),
      writer_(documents::StoreDefaults) {
  SetCaption("新規座標軸設定(直角座標)");
  Layout();

  // The dialog's own values, until QUADRX.INI or the user gives others.
  txtTitle.SetText("ANTENNA RADIATION PATTERN");
  txtStitle.SetText("");
  txtAtitle.SetText("Angle(degrees)");
  cmbRtitle.SetText("(dB)");
  txtXleft.SetText("-180");
  txtXright.SetText("180");
  txtXsstep.SetText("45");
  txtWxlen.SetText("120");
  txtYtop.SetText("0");
  txtYbot.SetText("-40");
  txtYsstep.SetText("5");
  txtWylen.SetText("80");

  ConnectFields();
  fields_.AddButton(cmdMEM);
  cmdMEM.OnClick = [this] { cmdMEM_Click(); };
}

void frmNewAR::Layout() {
  const RectDialogLayout grid;
  const double wide = kClientWidth - grid.fieldLeft - 240;
  lblTitle.SetCaption("ﾀｲﾄﾙ(&T)：");
  lblStitle.SetCaption("ｻﾌﾞﾀｲﾄﾙ(&S)：");
  lblAtitle.SetCaption("角度軸ﾀｲﾄﾙ(&A)：");
  lblRtitle.SetCaption("振幅軸ﾀｲﾄﾙ(&R)：");
  lblXleft.SetCaption("角度軸左端値(&1)：");
  lblXright.SetCaption("角度軸右端値(&2)：");
  lblXsstep.SetCaption("角度軸目盛間隔(&3)：");
  lblWxlen.SetCaption("角度軸長さ(mm)(&4)：");
  lblYtop.SetCaption("振幅軸上端値(&5)：");
  lblYbot.SetCaption("振幅軸下端値(&6)：");
  lblYsstep.SetCaption("振幅軸目盛間隔(&7)：");
  lblWylen.SetCaption("振幅軸長さ(mm)(&8)：");
  grid.Place(lblTitle, txtTitle, 0, wide);
  grid.Place(lblStitle, txtStitle, 1, wide);
  grid.Place(lblAtitle, txtAtitle, 2, wide);
  grid.Place(lblRtitle, cmbRtitle, 3);
  grid.Place(lblXleft, txtXleft, 4);
  grid.Place(lblXright, txtXright, 5);
  grid.Place(lblXsstep, txtXsstep, 6);
  grid.Place(lblWxlen, txtWxlen, 7);
  grid.Place(lblYtop, txtYtop, 8);
  grid.Place(lblYbot, txtYbot, 9);
  grid.Place(lblYsstep, txtYsstep, 10);
  grid.Place(lblWylen, txtWylen, 11);
  cmdOK.SetCaption("ＯＫ");
  cmdCancel.SetCaption("ｷｬﾝｾﾙ");
  cmdMEM.SetCaption("記憶(&M)");
  grid.PlaceButtons({&cmdOK, &cmdCancel, &cmdMEM}, 12, kClientWidth);
  MakeRectDialogFrame(*this, 1200, 900, kClientWidth, grid.ClientHeight(12));
}

void frmNewAR::ConnectFields() {
  // Escape puts back the current chart's value of the item: angles with the angle labels'
  // decimals, amplitudes with the amplitude labels', lengths with one decimal.
  using Field = float RectAxisSettings::*;
  const auto angle = [this](Field v) {
    return [this, v] { return core::FormatDecimals(state_.axes.*v, state_.axes.Ndpa); };
  };
  const auto amplitude = [this](Field v) {
    return [this, v] { return core::FormatDecimals(state_.axes.*v, state_.axes.Ndpr); };
  };
  const auto length = [this](Field v) { return [this, v] { return LengthText(state_.axes.*v); }; };
  fields_.Add(txtTitle, {}, [this] { return state_.titles.title; });
  fields_.Add(txtStitle, {}, [this] { return state_.titles.subtitle; });
  fields_.Add(txtAtitle, {}, [this] { return state_.titles.angleTitle; });
  fields_.Add(cmbRtitle, UnitCheck(),
              [this] { return annotations::UnitFieldText(state_.titles.amplitudeTitle); });
  fields_.Add(txtXleft, NumberCheck(), angle(&RectAxisSettings::Axleft));
  fields_.Add(txtXright, NumberCheck(), angle(&RectAxisSettings::Axright));
  fields_.Add(txtXsstep, IntervalCheck(), angle(&RectAxisSettings::Xsstep));
  fields_.Add(txtWxlen, LengthCheck(), length(&RectAxisSettings::Axlen));
  fields_.Add(txtYtop, NumberCheck(), amplitude(&RectAxisSettings::Aytop));
  fields_.Add(txtYbot, NumberCheck(), amplitude(&RectAxisSettings::Aybot));
  fields_.Add(txtYsstep, IntervalCheck(), amplitude(&RectAxisSettings::Ysstep));
  fields_.Add(txtWylen, LengthCheck(), length(&RectAxisSettings::Aylen));
}

void frmNewAR::FillUnits() {
  cmbRtitle.Clear();
  for (const char* unit : annotations::kAmplitudeUnits) cmbRtitle.AddItem(unit);
  // The field keeps its text; the list only offers the choices.
}

bool frmNewAR::Edit() {
  return fields_.Run();
}

std::vector<std::string> frmNewAR::FieldTexts() const {
  return {txtTitle.Text(), txtStitle.Text(), txtAtitle.Text(), cmbRtitle.Text(),
          txtXleft.Text(), txtXright.Text(), txtXsstep.Text(), txtWxlen.Text(),
          txtYtop.Text(),  txtYbot.Text(),   txtYsstep.Text(), txtWylen.Text()};
}

void frmNewAR::SetFieldTexts(const std::vector<std::string>& lines) {
  ui::TextBox* boxes[] = {&txtTitle,  &txtStitle, &txtAtitle, nullptr,  &txtXleft,  &txtXright,
                          &txtXsstep, &txtWxlen,  &txtYtop,   &txtYbot, &txtYsstep, &txtWylen};
  for (size_t i = 0; i < lines.size() && i < std::size(boxes); ++i) {
    if (boxes[i] != nullptr) {
      boxes[i]->SetText(lines[i]);
    } else {
      cmbRtitle.SetText(lines[i]);
    }
  }
}

NewRectChartValues frmNewAR::Values() const {
  NewRectChartValues v;
  v.title = txtTitle.Text();
  v.subtitle = txtStitle.Text();
  v.angleTitle = txtAtitle.Text();
  v.amplitudeTitle = annotations::UnitStoredText(cmbRtitle.Text());
  v.Axleft = FieldNumber(txtXleft.Text());
  v.Axright = FieldNumber(txtXright.Text());
  v.Xsstep = FieldNumber(txtXsstep.Text());
  v.Axlen = FieldNumber(txtWxlen.Text());
  v.Aytop = FieldNumber(txtYtop.Text());
  v.Aybot = FieldNumber(txtYbot.Text());
  v.Ysstep = FieldNumber(txtYsstep.Text());
  v.Aylen = FieldNumber(txtWylen.Text());
  return v;
}

void frmNewAR::cmdMEM_Click() {
  lastStore_ = StoreFields();
}

StoreOutcome frmNewAR::StoreFields() {
  ui::Platform& platform = GetPlatform();
  Beeps(platform, 2);
  if (core::ShowNotice(platform, StoreDefaultsQuestion()) != ui::kIdYes) return StoreOutcome::kDeclined;
  const std::vector<std::string> texts = FieldTexts();
  for (;;) {
    const documents::DocResult result = writer_(state_.defaultsPath, texts);
    if (result.Ok()) return StoreOutcome::kStored;
    Beeps(platform, 2);
    if (result.status != documents::DocStatus::kFileError) {
      const documents::Notice& n = result.notice;
      platform.MsgBox(n.text, n.flags, n.title);
      return StoreOutcome::kRefused;
    }
    // The file is written whole and then put in place, so every retry starts again from opening
    // it, and skipping the failed step leaves nothing else to do.
    switch (core::DiskErrorPrompt(platform, result.fileError)) {
      case core::kDiskRetry:
        continue;
      case core::kDiskSkip:
        return StoreOutcome::kSkipped;
      case core::kDiskNotFileError:
        core::ShowNotice(platform, core::UnexpectedErrorNotice(result.fileError));
        return StoreOutcome::kAbandoned;
      default:
        return StoreOutcome::kAbandoned;
    }
  }
}

}  // namespace cartesian
