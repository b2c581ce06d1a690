#pragma once
// The new-chart dialog "新規座標軸設定(直角座標)": the four titles, both axis ranges with their
// intervals, and both axis lengths of a new chart, and the store button that keeps the twelve texts
// as start-up defaults in QUADRX.INI. The fields keep their texts between uses.
#include <string>
#include <vector>

#include "cartesian/quadrx_state.h"
#include "core/dialog_fields.h"
#include "documents/defaults_store.h"
#include "ui/controls.h"

namespace cartesian {

// The twelve fields as a new chart takes them.
struct NewRectChartValues {
  std::string title;
  std::string subtitle;
  std::string angleTitle;
  std::string amplitudeTitle;  // empty for "なし"
  float Axleft = 0;
  float Axright = 0;
  float Xsstep = 0;
  float Axlen = 0;
  float Aytop = 0;
  float Aybot = 0;
  float Ysstep = 0;
  float Aylen = 0;
};

class frmNewAR : public ui::Form {
 public:
  frmNewAR(ui::Platform& platform, QuadrxState& state);

  // The unit list, filled once at start-up.
  void FillUnits();
  // Shows the dialog modally; true when it was closed with OK.
  bool Edit();

  // The field texts in the order of the defaults file.
  std::vector<std::string> FieldTexts() const;
  // Lines of the defaults file into the fields, in that order; fields beyond the lines keep their
  // texts.
  void SetFieldTexts(const std::vector<std::string>& lines);
  NewRectChartValues Values() const;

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
  ui::Label lblXleft{*this, "lblXleft"};
  ui::TextBox txtXleft{*this, "txtXleft"};
  ui::Label lblXright{*this, "lblXright"};
  ui::TextBox txtXright{*this, "txtXright"};
  ui::Label lblXsstep{*this, "lblXsstep"};
  ui::TextBox txtXsstep{*this, "txtXsstep"};
  ui::Label lblWxlen{*this, "lblWxlen"};
  ui::TextBox txtWxlen{*this, "txtWxlen"};
  ui::Label lblYtop{*this, "lblYtop"};
  ui::TextBox txtYtop{*this, "txtYtop"};
  ui::Label lblYbot{*this, "lblYbot"};
  ui::TextBox txtYbot{*this, "txtYbot"};
  ui::Label lblYsstep{*this, "lblYsstep"};
  ui::TextBox txtYsstep{*this, "txtYsstep"};
  ui::Label lblWylen{*this, "lblWylen"};
  ui::TextBox txtWylen{*this, "txtWylen"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};
  ui::CommandButton cmdMEM{*this, "cmdMEM"};

 private:
  void Layout();
  void ConnectFields();
  void cmdMEM_Click();

  QuadrxState& state_;
  core::DialogFields fields_{*this, cmdOK, cmdCancel, core::kErrorBeeps};
  documents::DefaultsWriter writer_;
  documents::StoreDefaultsOutcome lastStore_ = documents::StoreDefaultsOutcome::kDeclined;
};

}  // namespace cartesian
