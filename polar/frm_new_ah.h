#pragma once
// The new-chart dialog "新規座標軸設定(半円極座標)": the titles, the amplitude range and interval and
// the radius of a new chart, and the store button that keeps them as start-up defaults in
// RONDAX.INI. The fields keep their texts between uses.
#include <string>
#include <vector>

#include "core/dialog_fields.h"
#include "documents/defaults_store.h"
#include "polar/rondax_state.h"
#include "ui/controls.h"

namespace polar {

// The eight fields as a new chart takes them.
struct NewChartValues {
  std::string title;
  std::string subtitle;
  std::string angleTitle;
  std::string amplitudeTitle;  // empty for "なし"
  float Rout = 0;
  float Rcen = 0;
  float Rsstep = 0;
  float Wrlen = 0;
};

class frmNewAH : public ui::Form {
 public:
  frmNewAH(ui::Platform& platform, RondaxState& state);

  // The unit list, filled once at start-up.
  void FillUnits();
  // Shows the dialog modally; true when it was closed with OK.
  bool Edit();

  // The fields in the order of the defaults file.
  std::vector<std::string> FieldTexts() const;
  // Puts lines of the defaults file into the fields, in that order; fields beyond the lines keep
  // their texts.
  void SetFieldTexts(const std::vector<std::string>& lines);
  NewChartValues Values() const;

  // What the store button writes with (StoreDefaults unless a test puts in another).
  void SetDefaultsWriter(documents::DefaultsWriter writer) { writer_ = std::move(writer); }
  documents::StoreDefaultsOutcome LastStore() const { return lastStore_; }

  ui::Label lblTitle{*this, "lblTitle"};
  ui::TextBox txtTitle{*this, "txtTitle"};
  ui::Label lblStitle{*this, "lblStitle"};
  ui::TextBox txtStitle{*this, "txtStitle"};
  ui::Label lblAtitle{*this, "lblAtitle"};
  ui::TextBox txtAtitle{*this, "txtAtitle"};
  ui::Label lblRtitle{*this, "lblRtitle"};
  ui::ComboBox cmbRtitle{*this, "cmbRtitle"};
  ui::Label lblRout{*this, "lblRout"};
  ui::TextBox txtRout{*this, "txtRout"};
  ui::Label lblRcen{*this, "lblRcen"};
  ui::TextBox txtRcen{*this, "txtRcen"};
  ui::Label lblRsstep{*this, "lblRsstep"};
  ui::TextBox txtRsstep{*this, "txtRsstep"};
  ui::Label lblWrlen{*this, "lblWrlen"};
  ui::TextBox txtWrlen{*this, "txtWrlen"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};
  ui::CommandButton cmdMem{*this, "cmdMem"};

 private:
  void Layout();
  void ConnectFields();
  void cmdMem_Click();

  RondaxState& state_;
  core::DialogFields fields_{*this, cmdOK, cmdCancel};
  documents::DefaultsWriter writer_;
  documents::StoreDefaultsOutcome lastStore_ = documents::StoreDefaultsOutcome::kDeclined;
};

}  // namespace polar
