#pragma once
// The data file choice of the import (caption "データファイル選択"): a name box with drive, folder
// and file lists. OK accepts only an existing file that holds something. The dialog is hidden, not
// destroyed, after each use, so its folder and name are there again for the next import. The type
// list narrows the file list to NEC-2 listings or delimited text and reads the file as one.
#include <optional>
#include <string>

#include "chart/trace_store.h"
#include "core/cut_import.h"
#include "core/dialog_fields.h"
#include "ui/controls.h"

namespace core {

class frmDataInput : public ui::Form {
 public:
  frmDataInput(ui::Platform& platform, chart::SharedFlags& flags);

  // Shows the dialog modally: the chosen name on OK, nothing on Cancel.
  std::optional<std::string> ChooseFile();
  // The box text when OK was last pressed.
  const std::string& ChosenName() const { return chosenName_; }
  // How the chosen file is read: as the type list says, or for all files by its name.
  DataFileKind ChosenKind(const std::string& name) const;

  ui::Label lblFileName{*this, "lblFileName"};
  ui::TextBox txtFileName{*this, "txtFileName"};
  ui::FileList filList{*this, "filList"};
  ui::DirList dirList{*this, "dirList"};
  ui::DriveList drvList{*this, "drvList"};
  ui::Label lblFileType{*this, "lblFileType"};
  ui::ComboBox cmbFileType{*this, "cmbFileType"};
  ui::CommandButton cmbOK{*this, "cmbOK"};
  ui::CommandButton cmbCancel{*this, "cmbCancel"};

 private:
  void Form_Activate();
  void dirList_Change();
  void filList_Click();
  void cmbFileType_Click();
  void cmbOK_Click();
  void cmbCancel_Click();
  // Whether the chosen name is a file with data, telling the user why not.
  bool ChosenFileHasData();

  chart::SharedFlags& flags_;
  std::string chosenName_;
  DialogFields fields_{*this, cmbOK, cmbCancel};
};

}  // namespace core
