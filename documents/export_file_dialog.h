#pragma once
// The file dialog of the picture and record-file exports (frmflWMF, frmflH31): a name field with
// drive, folder and file lists. Leaving the name field completes the extension; OK asks before
// overwriting a file and checks that the file can be written. The dialog keeps its folder and
// text between uses and reports through DialogAccepted.
#include <string>

#include "chart/trace_store.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace documents {

// The name as the export dialogs complete it when the name field is left: kept when it ends in
// "." + extension in lower or upper case; otherwise "." + extension is appended to a file name
// without ".", and everything after the first "." of the file name is replaced by the extension.
// Only the file name is looked at, never the folders before it; a text without a file name (empty,
// or ending with the separator) is kept as it is.
std::string CompleteExportName(const std::string& text, const std::string& extension);

struct ExportDialogTexts {
  const char* formName;
  const char* caption;
  const char* label;
  const char* pattern;    // the file list's pattern, e.g. "*.wmf"
  const char* extension;  // lower case, without the dot
};

class ExportFileDialog : public ui::Form {
 public:
  ExportFileDialog(ui::Platform& platform, chart::SharedFlags& flags, const ExportDialogTexts& texts);

  // The file chosen by the last OK (the text of the name field then).
  const std::string& ChosenPath() const { return chosenPath_; }

  ui::Label lblFileName{*this, "lblFileName"};
  ui::TextBox txtFileName{*this, "txtFileName"};
  ui::FileList filList{*this, "filList"};
  ui::DirList dirList{*this, "dirList"};
  ui::DriveList drvList{*this, "drvList"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};

 private:
  void Form_Load();
  void Form_Activate();
  void drvList_Change();
  void dirList_Change();
  void filList_Click();
  void txtFileName_GotFocus();
  void txtFileName_KeyPress(int& keyAscii);
  void txtFileName_LostFocus();
  void cmdOK_Click();
  void cmdCancel_Click();
  // Whether the name is one an export can be written to, telling the user why not.
  bool AcceptName(const std::string& name);
  std::string FolderPrefix() const;

  chart::SharedFlags& flags_;
  std::string extension_;
  std::string chosenPath_;
};

}  // namespace documents
