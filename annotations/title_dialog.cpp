#include "annotations/title_dialog.h"

#include <algorithm>

#include "annotations/dialog_layout.h"
#include "core/field_lists.h"
#include "core/line_style.h"
#include "core/number_text.h"
#include "ui/dialog_frame.h"

namespace annotations {
namespace {

constexpr double kTextWidth = 4320;
constexpr double kListWidth = 3000;
constexpr double kSizeWidth = 1200;
constexpr DialogGrid kGrid;
constexpr double kClientWidth = kGrid.fieldLeft + kTextWidth + 240;

}  // namespace

bool IsAmplitudeUnit(const std::string& text) {
  return std::any_of(kAmplitudeUnits.begin(), kAmplitudeUnits.end(),
                     [&](const char* u) { return text == u; });
}

std::string UnitFieldText(const std::string& stored) {
  return stored.empty() ? kNoUnit : stored;
}

std::string UnitStoredText(const std::string& field) {
  return field == kNoUnit ? std::string() : field;
}

core::Notice AmplitudeTitleError() {
  return {"入力した振幅軸ﾀｲﾄﾙが不正です。", ui::kMbIconExclamation, "入力エラー"};
}

core::FieldCheck UnitCheck() {
  return core::MakeCheck(IsAmplitudeUnit, AmplitudeTitleError());
}

std::string& ItemText(chart::ChartTitles& titles, TitleItem item) {
  switch (item) {
    case TitleItem::kTitle:
      return titles.title;
    case TitleItem::kSubtitle:
      return titles.subtitle;
    case TitleItem::kAngleTitle:
      return titles.angleTitle;
    case TitleItem::kAmplitudeTitle:
      break;
  }
  return titles.amplitudeTitle;
}

chart::FontSpec& ItemFont(chart::ChartTitles& titles, TitleItem item) {
  switch (item) {
    case TitleItem::kTitle:
      return titles.titleFont;
    case TitleItem::kSubtitle:
      return titles.subtitleFont;
    case TitleItem::kAngleTitle:
      return titles.angleTitleFont;
    case TitleItem::kAmplitudeTitle:
      break;
  }
  return titles.amplitudeTitleFont;
}

TitleDialog::TitleDialog(ui::Platform& platform, std::string name, std::string caption, TitleItem item,
                         chart::ChartTitles& titles, chart::SharedFlags& flags, const core::Device& device)
    : Form(platform, std::move(name)), item_(item), titles_(titles), flags_(flags), device_(device) {
  SetCaption(caption);
  ui::MakeDialogFrame(*this);
  lblFname.SetCaption("ﾌｫﾝﾄ名(&F):");
  lblFsize.SetCaption("ﾌｫﾝﾄｻｲｽﾞ(mm)(&S):");
  lblFcolor.SetCaption("ﾌｫﾝﾄ色(&C):");
  cmdOK.SetCaption("OK");
  cmdCancel.SetCaption("ｷｬﾝｾﾙ");
  cmbFname.SetStyle(ui::kDropdownCombo);
  cmbFcolor.SetStyle(ui::kDropdownCombo);
  cmdOK.OnClick = [this] { cmdOK_Click(); };
  cmdCancel.OnClick = [this] { cmdCancel_Click(); };
  fields_.CancelWith([this] { cmdCancel_Click(); });
  // The close box cancels without moving the focus, so no field check runs.
  fields_.CloseWith([this] {
    flags_.DialogAccepted = false;
    Hide();
  });
}

void TitleDialog::Arrange(ui::Label& label, ui::Control& text, int textRows, ui::Control* extra) {
  textField_ = &text;
  kGrid.Place(label, text, 0, text.Kind() == ui::ControlKind::kComboBox ? kListWidth : kTextWidth, textRows);
  int row = textRows;
  kGrid.Place(lblFname, cmbFname, row++, kListWidth);
  kGrid.Place(lblFsize, txtFsize, row++, kSizeWidth);
  kGrid.Place(lblFcolor, cmbFcolor, row++, kListWidth);
  if (extra != nullptr) extra->Move(kGrid.fieldLeft, kGrid.RowTop(row++), kListWidth, kGrid.fieldHeight);
  const double buttonsTop = kGrid.ButtonsTop(row);
  kGrid.PlaceButtons({&cmdOK, &cmdCancel}, buttonsTop, kClientWidth);
  ui::SetClientArea(*this, 1200, 1500, kClientWidth, kGrid.ClientHeight(buttonsTop));

  // Tab order: each label just before its field, so its mnemonic reaches the field.
  std::vector<ui::Control*> order = {&label,    &text,     &lblFname,  &cmbFname,
                                     &lblFsize, &txtFsize, &lblFcolor, &cmbFcolor};
  if (extra != nullptr) order.push_back(extra);
  order.push_back(&cmdOK);
  order.push_back(&cmdCancel);
  for (size_t i = 0; i < order.size(); ++i) order[i]->SetTabIndex(static_cast<int>(i));

  fields_.Add(cmbFname, {.check = core::FontNameCheck(device_.FontTable()),
                         .storedText = [this] { return ItemFont(titles_, item_).name; }});
  fields_.Add(txtFsize, {.check = core::SizeCheck(),
                         .storedText = [this] { return core::MmText(ItemFont(titles_, item_).size); }});
  fields_.Add(cmbFcolor, {.check = core::ColorNameCheck(), .storedText = [this] { return StoredColor(); }});
}

void TitleDialog::FillLists(const std::vector<core::FontEntry>& fonts) {
  core::ListFonts(cmbFname, fonts);
  core::ListColors(cmbFcolor);
}

std::string TitleDialog::StoredSize() const {
  return core::SizeText(ItemFont(titles_, item_).size);
}

std::string TitleDialog::StoredColor() const {
  return core::ColorName(ItemFont(titles_, item_).color);
}

void TitleDialog::Fill() {
  SetFieldText(StoredFieldText());
  txtFsize.SetText(StoredSize());
  cmbFname.SetText(ItemFont(titles_, item_).name);
  cmbFcolor.SetText(StoredColor());
  FillExtra();
}

bool TitleDialog::Edit() {
  Fill();
  flags_.DialogAccepted = false;
  Show(ui::kModal);
  return flags_.DialogAccepted;
}

void TitleDialog::Store() {
  StoreFieldText(FieldText());
  chart::FontSpec& font = ItemFont(titles_, item_);
  font.size = static_cast<float>(core::ParseNumberText(txtFsize.Text()).value_or(font.size));
  font.name = cmbFname.Text();
  const int32_t color = core::ColorValue(cmbFcolor.Text());
  if (color >= 0) font.color = static_cast<ui::Color>(color);
  StoreExtra();
}

void TitleDialog::cmdOK_Click() {
  // A field the user never left (or one filled with a value the checks refuse) is checked here.
  if (!fields_.CheckAll()) return;
  textField_->SetFocus();
  flags_.DialogAccepted = true;
  Hide();
}

void TitleDialog::cmdCancel_Click() {
  textField_->SetFocus();
  flags_.DialogAccepted = false;
  Hide();
}

}  // namespace annotations
