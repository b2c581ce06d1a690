#pragma once
// Bincvt's one window: pick a PDT file and a text file name, and convert.
#include <string>

#include "codecs/pdt_text.h"
#include "converter/messages.h"
#include "ui/controls.h"

namespace converter {

class frmBincvt : public ui::Form {
 public:
  explicit frmBincvt(ui::Platform& platform);

  // The output file name (without folder) proposed from the input name; kept for a change of the
  // output folder.
  const std::string& OutputBaseName() const { return outputBaseName_; }

  ui::Label lblFilin{*this, "lblFilin"};
  ui::TextBox txtFilinp{*this, "txtFilinp"};
  ui::Label lblFilout{*this, "lblFilout"};
  ui::TextBox txtFilout{*this, "txtFilout"};
  ui::CommandButton cmdRun{*this, "cmdRun"};
  ui::CommandButton cmdEnd{*this, "cmdEnd"};
  ui::FileList filInp{*this, "filInp"};
  ui::DirList dirInp{*this, "dirInp"};
  ui::DriveList drvInp{*this, "drvInp"};
  ui::FileList filOut{*this, "filOut"};
  ui::DirList dirOut{*this, "dirOut"};
  ui::DriveList drvOut{*this, "drvOut"};

 private:
  void Layout();
  void ConnectEvents();

  // One side of the window: its drive, folder and file lists and its text box.
  struct Side {
    ui::DriveList& drive;
    ui::DirList& folder;
    ui::FileList& files;
    ui::TextBox& text;
  };
  void DriveChanged(const Side& side);
  void FolderChanged(const Side& side, const std::string& name);
  void FileClicked(const Side& side);
  void InputTextChanged();
  void cmdRun_Click();
  void cmdEnd_Click();

  void TwoBeeps();
  int ShowMessage(const Message& message);
  void FailAndFocus(const Message& message, ui::TextBox& focus);

  Side InputSide() { return {drvInp, dirInp, filInp, txtFilinp}; }
  Side OutputSide() { return {drvOut, dirOut, filOut, txtFilout}; }

  std::string outputBaseName_;
  codecs::HundredthsFormatter format_;
};

}  // namespace converter
