#pragma once
// What the four title dialogs share (frmTitle, frmStitle, frmAtitle, frmRtitle, in both plotters):
// the font name, size and colour fields, OK and Cancel, filling the fields from the chart's item
// and copying them back. Each dialog adds its own text field.
//
//   if (!dialog.Edit()) return;  // Cancel: nothing changes
//   ... mark the chart changed, hourglass ...
//   dialog.Store();
//   ... redraw ...
#include <array>
#include <string>
#include <vector>

#include "chart/chart_titles.h"
#include "chart/trace_store.h"
#include "core/device.h"
#include "core/dialog_fields.h"
#include "core/field_checks.h"
#include "ui/controls.h"

namespace annotations {

enum class TitleItem { kTitle, kSubtitle, kAngleTitle, kAmplitudeTitle };

// The amplitude-axis title is one of these; "なし" stands for the empty text.
inline constexpr std::array<const char*, 5> kAmplitudeUnits = {"(dB)", "(dBi)", "(dBd)", "(dBsm)", "なし"};
inline constexpr const char* kNoUnit = "なし";
bool IsAmplitudeUnit(const std::string& text);
// The unit as the fields show it ("なし" for the empty text), and as the chart keeps it.
std::string UnitFieldText(const std::string& stored);
std::string UnitStoredText(const std::string& field);
core::Notice AmplitudeTitleError();
// One of the unit texts, refused with AmplitudeTitleError.
core::FieldCheck UnitCheck();

std::string& ItemText(chart::ChartTitles& titles, TitleItem item);
chart::FontSpec& ItemFont(chart::ChartTitles& titles, TitleItem item);

class TitleDialog : public ui::Form {
 public:
  // The font and colour lists, filled once when the main window starts.
  void FillLists(const std::vector<core::FontEntry>& fonts);

  // Puts the chart's values into the fields, shows the dialog modally and says whether it was
  // closed with OK.
  bool Edit();
  // Puts the chart's values into the fields.
  void Fill();
  // Copies the fields back into the chart (after OK).
  void Store();

  ui::Label lblFname{*this, "lblFname"};
  ui::ComboBox cmbFname{*this, "cmbFname"};
  ui::Label lblFsize{*this, "lblFsize"};
  ui::TextBox txtFsize{*this, "txtFsize"};
  ui::Label lblFcolor{*this, "lblFcolor"};
  ui::ComboBox cmbFcolor{*this, "cmbFcolor"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};

 protected:
  TitleDialog(ui::Platform& platform, std::string name, std::string caption, TitleItem item,
              chart::ChartTitles& titles, chart::SharedFlags& flags, const core::Device& device);

  // The text field and its label, declared by each dialog; Arrange lays the dialog out around them
  // and connects the font, size and colour fields (the dialog adds its text field first). textRows
  // is the text field's height in rows (the subtitle box is taller); extra is the check box of the
  // angle-axis title, or null.
  void Arrange(ui::Label& label, ui::Control& text, int textRows, ui::Control* extra);

  // The text field's contents, and what it shows for the chart's value.
  virtual std::string FieldText() const = 0;
  virtual void SetFieldText(const std::string& text) = 0;
  virtual std::string StoredFieldText() const { return ItemText(titles_, item_); }
  virtual void StoreFieldText(const std::string& text) { ItemText(titles_, item_) = text; }
  // Further values of the dialog (the arrow flag).
  virtual void FillExtra() {}
  virtual void StoreExtra() {}

  chart::ChartTitles& Titles() const { return titles_; }
  core::DialogFields& Fields() { return fields_; }

 private:
  void cmdOK_Click();
  void cmdCancel_Click();
  std::string StoredSize() const;
  std::string StoredColor() const;

  TitleItem item_;
  chart::ChartTitles& titles_;
  chart::SharedFlags& flags_;
  const core::Device& device_;
  ui::Control* textField_ = nullptr;
  core::DialogFields fields_{*this, cmdOK, cmdCancel};
};

}  // namespace annotations
