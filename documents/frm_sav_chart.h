#pragma once
// The save-as dialog of the chart documents: Rondax's frmSavah ("*.awh") and Quadrx's frmSavar
// ("*.awr"). Leaving the name field completes the extension; OK writes the chart through the main
// window's writer, asking first when a file of that name exists. When it was written, the main
// window's ChartFileName is the name, DialogAccepted is true and the dialog hides; otherwise it
// stays open. Cancel puts back the name the field held when the dialog was shown.
//
//   frmSavah saveAs{platform, state.session.ChartFileName, state.flags.DialogAccepted,
//                   documents::SaveFromChart(platform, state)};
#include <string>

#include "documents/chart_file_dialog.h"
#include "documents/document_commands.h"

namespace documents {

// The name field's text as leaving it completes it: kept when it ends in "." + extension in lower
// or upper case; otherwise a file name without "." gets "." + extension, and in one with "."
// everything after its first "." becomes the extension (CHART.TXT and A.B.C become CHART.awh and
// A.awh). Only the file name after the last separator is looked at, never the folders before it;
// a text without a file name (empty, or ending with the separator) is kept as it is.
std::string CompleteDocumentName(const std::string& text, ChartDocumentKind kind);

class ChartSaveDialog : public ChartFileDialog {
 public:
  ChartSaveDialog(ui::Platform& platform, const std::string& formName, ChartDocumentKind kind,
                  std::string& chartFileName, bool& dialogAccepted, ChartDocumentSave save);

  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};

 protected:
  void Shown() override;

 private:
  void txtFileName_KeyPress(int& keyAscii);
  void txtFileName_LostFocus();
  void cmdOK_Click();
  void cmdCancel_Click();

  ChartDocumentSave save_;
  std::string shownText_;
};

class frmSavah : public ChartSaveDialog {
 public:
  frmSavah(ui::Platform& platform, std::string& chartFileName, bool& dialogAccepted, ChartDocumentSave save)
      : ChartSaveDialog(platform, "frmSavah", ChartDocumentKind::kRondax, chartFileName, dialogAccepted,
                        std::move(save)) {}
};

class frmSavar : public ChartSaveDialog {
 public:
  frmSavar(ui::Platform& platform, std::string& chartFileName, bool& dialogAccepted, ChartDocumentSave save)
      : ChartSaveDialog(platform, "frmSavar", ChartDocumentKind::kQuadrx, chartFileName, dialogAccepted,
                        std::move(save)) {}
};

}  // namespace documents
