#pragma once
// The file of a trace's text export (caption "テキスト出力ファイル名選択"): a name box with drive,
// folder and file lists. OK refuses a name that names no file, asks before replacing a file, and
// writes the trace; the dialog stays open when the file could not be written.
#include <string>

#include "chart/trace_store.h"
#include "core/dialog_fields.h"
#include "ui/controls.h"

namespace core {

class frmTextSave : public ui::Form {
 public:
  frmTextSave(ui::Platform& platform, const chart::TraceStore& store, chart::SharedFlags& flags);

  // Shows the dialog modally for trace n (SelectedTrace); it writes the file itself.
  // DialogAccepted tells whether a file was written.
  void SaveTrace(int n);

  ui::Label lblDatano{*this, "lblDatano"};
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
  void dirList_Change();
  void filList_Click();
  void cmdOK_Click();
  void cmdCancel_Click();

  const chart::TraceStore& store_;
  chart::SharedFlags& flags_;
  DialogFields fields_{*this, cmdOK, cmdCancel};
};

}  // namespace core
