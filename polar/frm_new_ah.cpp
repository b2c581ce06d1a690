#include "polar/frm_new_ah.h"

#include "annotations/dialog_layout.h"
#include "annotations/title_dialog.h"
#include "polar/polar_dialog_text.h"
#include "ui/dialog_frame.h"

namespace polar {
namespace {

constexpr annotations::DialogGrid kGrid;
constexpr double kTextWidth = 4320;
constexpr double kUnitWidth = 1800;
constexpr double kNumberWidth = 1440;
constexpr double kClientWidth = kGrid.fieldLeft + kTextWidth + 240;

}  // namespace

frmNewAH::frmNewAH(ui::Platform& platform, RondaxState& state)
    : Form(platform, "frmNewAH"), state_(state), writer_(codecs::StoreDefaults) {
  SetCaption("新規座標軸設定(半円極座標)");
  ui::MakeDialogFrame(*this);
  lblTitle.SetCaption("ﾀｲﾄﾙ(&T)：");
  lblStitle.SetCaption("ｻﾌﾞﾀｲﾄﾙ(&S)：");
  lblAtitle.SetCaption("角度軸ﾀｲﾄﾙ(&A)：");
  lblRtitle.SetCaption("振幅軸ﾀｲﾄﾙ(&R)：");
  lblRout.SetCaption("振幅軸外周値(&1)：");
  lblRcen.SetCaption("振幅軸中心値(&2)：");
  lblRsstep.SetCaption("振幅軸目盛間隔(&3)：");
  lblWrlen.SetCaption("軸半径(mm)(&4)：");
  cmdOK.SetCaption("ＯＫ");
  cmdCancel.SetCaption("ｷｬﾝｾﾙ");
  cmdMem.SetCaption("記憶(&M)");
  cmbRtitle.SetStyle(ui::kDropdownCombo);

  txtTitle.SetText("ANTENNA RADIATION PATTERN");
  txtAtitle.SetText("Angle(degrees)");
  cmbRtitle.SetText("(dB)");
  txtRout.SetText("0");
  txtRcen.SetText("-40");
  txtRsstep.SetText("10");
  txtWrlen.SetText("60");

  Layout();
  ConnectFields();
  cmdMem.OnClick = [this] { cmdMem_Click(); };
}

void frmNewAH::Layout() {
  kGrid.Place(lblTitle, txtTitle, 0, kTextWidth);
  kGrid.Place(lblStitle, txtStitle, 1, kTextWidth);
  kGrid.Place(lblAtitle, txtAtitle, 2, kTextWidth);
  kGrid.Place(lblRtitle, cmbRtitle, 3, kUnitWidth);
  kGrid.Place(lblRout, txtRout, 4, kNumberWidth);
  kGrid.Place(lblRcen, txtRcen, 5, kNumberWidth);
  kGrid.Place(lblRsstep, txtRsstep, 6, kNumberWidth);
  kGrid.Place(lblWrlen, txtWrlen, 7, kNumberWidth);
  const double top = kGrid.ButtonsTop(8);
  kGrid.PlaceButtons({&cmdOK, &cmdCancel}, top, kClientWidth);
  cmdMem.Move(kGrid.labelLeft, top, annotations::DialogGrid::kButtonWidth, kGrid.buttonHeight);
  ui::SetClientArea(*this, 1200, 1200, kClientWidth, kGrid.ClientHeight(top));
}

void frmNewAH::ConnectFields() {
  const chart::ChartTitles& t = state_.chart.titles;
  const chart::PolarAxisSettings& a = state_.chart.axes;
  fields_.Add(txtTitle, {.storedText = [&t] { return t.title; }});
  fields_.Add(txtStitle, {.storedText = [&t] { return t.subtitle; }});
  fields_.Add(txtAtitle, {.storedText = [&t] { return t.angleTitle; }});
  fields_.Add(cmbRtitle, {.check = annotations::UnitCheck(),
                          .storedText = [&t] { return annotations::UnitFieldText(t.amplitudeTitle); }});
  fields_.Add(txtRout,
              {.check = core::NumberCheck(), .storedText = [&a] { return DecimalsText(a.Rout, a.Ndpr); }});
  fields_.Add(txtRcen,
              {.check = core::NumberCheck(), .storedText = [&a] { return DecimalsText(a.Rcen, a.Ndpr); }});
  fields_.Add(txtRsstep, {.check = core::IntervalCheck(),
                          .storedText = [&a] { return DecimalsText(a.Rsstep, a.Ndpr); }});
  fields_.Add(txtWrlen,
              {.check = core::LengthCheck(), .storedText = [&a] { return DecimalsText(a.Wrlen, 1); }});
  fields_.AddButton(cmdMem);
  fields_.RunOkCancel(state_.flags.DialogAccepted);
  fields_.CancelOnEscape();
}

void frmNewAH::FillUnits() {
  const std::string text = cmbRtitle.Text();
  cmbRtitle.Clear();
  for (const char* unit : annotations::kAmplitudeUnits) cmbRtitle.AddItem(unit);
  cmbRtitle.SetText(text);
}

bool frmNewAH::Edit() {
  return fields_.ShowModal();
}

std::vector<std::string> frmNewAH::FieldTexts() const {
  return {txtTitle.Text(), txtStitle.Text(), txtAtitle.Text(), cmbRtitle.Text(),
          txtRout.Text(),  txtRcen.Text(),   txtRsstep.Text(), txtWrlen.Text()};
}

void frmNewAH::SetFieldTexts(const std::vector<std::string>& lines) {
  ui::TextBox* boxes[] = {&txtTitle, &txtStitle, &txtAtitle, nullptr,
                          &txtRout,  &txtRcen,   &txtRsstep, &txtWrlen};
  for (size_t i = 0; i < lines.size() && i < std::size(boxes); ++i) {
    if (boxes[i] != nullptr) {
      boxes[i]->SetText(lines[i]);
    } else {
      cmbRtitle.SetText(lines[i]);
    }
  }
}

NewChartValues frmNewAH::Values() const {
  NewChartValues v;
  v.title = txtTitle.Text();
  v.subtitle = txtStitle.Text();
  v.angleTitle = txtAtitle.Text();
  v.amplitudeTitle = annotations::UnitStoredText(cmbRtitle.Text());
  v.Rout = FieldNumber(txtRout.Text(), 0);
  v.Rcen = FieldNumber(txtRcen.Text(), 0);
  v.Rsstep = FieldNumber(txtRsstep.Text(), 0);
  v.Wrlen = FieldNumber(txtWrlen.Text(), 0);
  return v;
}

void frmNewAH::cmdMem_Click() {
  lastStore_ = documents::StoreDefaultsReported(GetPlatform(), state_.defaultsPath, FieldTexts(), writer_);
}

}  // namespace polar
