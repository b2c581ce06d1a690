#include "cartesian/frm_new_ar.h"

#include "annotations/title_dialog.h"
#include "base/format.h"
#include "cartesian/rect_dialog_layout.h"
#include "core/field_checks.h"
#include "core/number_text.h"
#include "ui/dialog_frame.h"

namespace cartesian {

namespace {

constexpr double kClientWidth = 7200;

std::string LengthText(float mm) {
  return base::FormatNumber(mm, "###0.0");
}

}  // namespace

frmNewAR::frmNewAR(ui::Platform& platform, QuadrxState& state)
    : Form(platform, "frmNewAR"), state_(state), writer_(codecs::StoreDefaults) {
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
  cmdMEM.OnClick = [this] { cmdMEM_Click(); };
}

void frmNewAR::Layout() {
  constexpr annotations::DialogGrid grid = RectDialogGrid();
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
  const double buttonsTop = grid.ButtonsTop(12);
  grid.PlaceButtons({&cmdOK, &cmdCancel, &cmdMEM}, buttonsTop, kClientWidth);
  ui::MakeDialogFrame(*this);
  ui::SetClientArea(*this, 1200, 900, kClientWidth, grid.ClientHeight(buttonsTop));
}

void frmNewAR::ConnectFields() {
  // Escape puts back the current chart's value of the item: angles with the angle labels'
  // decimals, amplitudes with the amplitude labels', lengths with one decimal.
  using Field = float chart::RectAxisSettings::*;
  const auto angle = [this](Field v) {
    return [this, v] { return core::FormatDecimals(state_.chart.axes.*v, state_.chart.axes.Ndpa); };
  };
  const auto amplitude = [this](Field v) {
    return [this, v] { return core::FormatDecimals(state_.chart.axes.*v, state_.chart.axes.Ndpr); };
  };
  const auto length = [this](Field v) { return [this, v] { return LengthText(state_.chart.axes.*v); }; };
  fields_.Add(txtTitle, {.storedText = [this] { return state_.chart.titles.title; }});
  fields_.Add(txtStitle, {.storedText = [this] { return state_.chart.titles.subtitle; }});
  fields_.Add(txtAtitle, {.storedText = [this] { return state_.chart.titles.angleTitle; }});
  fields_.Add(cmbRtitle, {.check = annotations::UnitCheck(), .storedText = [this] {
                            return annotations::UnitFieldText(state_.chart.titles.amplitudeTitle);
                          }});
  fields_.Add(txtXleft,
              {.check = core::NumberCheck(), .storedText = angle(&chart::RectAxisSettings::Axleft)});
  fields_.Add(txtXright,
              {.check = core::NumberCheck(), .storedText = angle(&chart::RectAxisSettings::Axright)});
  fields_.Add(txtXsstep,
              {.check = core::IntervalCheck(), .storedText = angle(&chart::RectAxisSettings::Xsstep)});
  fields_.Add(txtWxlen,
              {.check = core::LengthCheck(), .storedText = length(&chart::RectAxisSettings::Axlen)});
  fields_.Add(txtYtop,
              {.check = core::NumberCheck(), .storedText = amplitude(&chart::RectAxisSettings::Aytop)});
  fields_.Add(txtYbot,
              {.check = core::NumberCheck(), .storedText = amplitude(&chart::RectAxisSettings::Aybot)});
  fields_.Add(txtYsstep,
              {.check = core::IntervalCheck(), .storedText = amplitude(&chart::RectAxisSettings::Ysstep)});
  fields_.Add(txtWylen,
              {.check = core::LengthCheck(), .storedText = length(&chart::RectAxisSettings::Aylen)});
  fields_.AddButton(cmdMEM);
  fields_.RunOkCancel(state_.flags.DialogAccepted, txtTitle);
  fields_.CancelOnEscape();
}

void frmNewAR::FillUnits() {
  cmbRtitle.Clear();
  for (const char* unit : annotations::kAmplitudeUnits) cmbRtitle.AddItem(unit);
  // The field keeps its text; the list only offers the choices.
}

bool frmNewAR::Edit() {
  return fields_.ShowModal();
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
  v.Axleft = core::FieldNumber(txtXleft.Text());
  v.Axright = core::FieldNumber(txtXright.Text());
  v.Xsstep = core::FieldNumber(txtXsstep.Text());
  v.Axlen = core::FieldNumber(txtWxlen.Text());
  v.Aytop = core::FieldNumber(txtYtop.Text());
  v.Aybot = core::FieldNumber(txtYbot.Text());
  v.Ysstep = core::FieldNumber(txtYsstep.Text());
  v.Aylen = core::FieldNumber(txtWylen.Text());
  return v;
}

void frmNewAR::cmdMEM_Click() {
  lastStore_ = documents::StoreDefaultsReported(GetPlatform(), state_.defaultsPath, FieldTexts(), writer_);
}

}  // namespace cartesian
