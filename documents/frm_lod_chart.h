#pragma once
// The open dialog of the chart documents: Rondax's frmlodah ("*.awh") and Quadrx's frmLodar
// ("*.awr"). OK loads the named document through the main window's loader; when it loaded, the
// main window's ChartFileName is the name, DialogAccepted is true and the dialog hides. When it
// did not, the loader has told the user why and the dialog stays open.
//
//   frmlodah open{platform, state.session.ChartFileName, state.flags.DialogAccepted,
//                 documents::LoadIntoChart(platform, state)};
//   open.Show(ui::kModal);
//   if (state.flags.DialogAccepted) { ...; saveAs.TakeFileChoice(open); }
#include <string>

#include "documents/chart_file_dialog.h"
#include "documents/document_commands.h"

namespace documents {

class ChartOpenDialog : public ChartFileDialog {
 public:
  ChartOpenDialog(ui::Platform& platform, const std::string& formName, ChartDocumentKind kind,
                  std::string& chartFileName, bool& dialogAccepted, ChartDocumentLoad load);

  ui::CommandButton cmbOK{*this, "cmbOK"};
  ui::CommandButton cmbCancel{*this, "cmbCancel"};

 private:
  void txtFileName_KeyPress(int& keyAscii);
  void cmbOK_Click();
  void cmbCancel_Click();

  ChartDocumentLoad load_;
};

class frmlodah : public ChartOpenDialog {
 public:
  frmlodah(ui::Platform& platform, std::string& chartFileName, bool& dialogAccepted, ChartDocumentLoad load)
      : ChartOpenDialog(platform, "frmlodah", ChartDocumentKind::kRondax, chartFileName, dialogAccepted,
                        std::move(load)) {}
};

class frmLodar : public ChartOpenDialog {
 public:
  frmLodar(ui::Platform& platform, std::string& chartFileName, bool& dialogAccepted, ChartDocumentLoad load)
      : ChartOpenDialog(platform, "frmLodar", ChartDocumentKind::kQuadrx, chartFileName, dialogAccepted,
                        std::move(load)) {}
};

}  // namespace documents
