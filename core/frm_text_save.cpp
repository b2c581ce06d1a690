#include "core/frm_text_save.h"

#include "core/file_helpers.h"
#include "core/frm_data_files.h"
#include "core/trace_text_export.h"
#include "ui/control_error.h"
#include "ui/dialog_frame.h"

namespace core {

frmTextSave::frmTextSave(ui::Platform& platform, const chart::TraceStore& store, chart::SharedFlags& flags)
    : Form(platform, "frmTextSave"), store_(store), flags_(flags) {
  SetCaption("テキスト出力ファイル名選択");
  ui::MakeDialogFrame(*this, 1080, 1200, 6390, 5280);
  lblDatano.Move(240, 180, 5775, 255);
  lblFileName.SetCaption("ﾌｧｲﾙ名(&N):");
  lblFileName.Move(240, 660, 3000, 255);
  txtFileName.Move(240, 960, 5775, 330);
  filList.Move(240, 1440, 2775, 2670);
  dirList.Move(3240, 1440, 2775, 2040);
  drvList.Move(3240, 3750, 2775, 360);
  cmdOK.SetCaption("ＯＫ");
  cmdOK.Move(3240, 4320, 1275, 420);
  cmdCancel.SetCaption("ｷｬﾝｾﾙ");
  cmdCancel.Move(4740, 4320, 1275, 420);

  OnLoad = [this] { Form_Load(); };
  OnActivate = [this] { Form_Activate(); };
  dirList.OnChange = [this] { dirList_Change(); };
  drvList.OnChange = [this] { FollowDrive(drvList, dirList); };
  filList.OnClick = [this] { filList_Click(); };
  fields_.Add(txtFileName);
  cmdOK.OnClick = [this] { cmdOK_Click(); };
  cmdCancel.OnClick = [this] { cmdCancel_Click(); };
  fields_.CancelWith([this] { cmdCancel_Click(); });
}

void frmTextSave::SaveTrace(int n) {
  lblDatano.SetCaption(TextSaveLabel(n));
  flags_.DialogAccepted = false;
  Show(ui::kModal);
}

void frmTextSave::Form_Load() {
  txtFileName.SetText(FolderPrefix(dirList.Path()));
}

void frmTextSave::Form_Activate() {
  RefreshFileLists(filList, dirList, drvList);
  txtFileName.SetFocus();
}

void frmTextSave::dirList_Change() {
  txtFileName.SetText(FolderPrefix(dirList.Path()));
  try {
    filList.SetPath(dirList.Path());
  } catch (const ui::ControlError&) {
    GetPlatform().Beep();
  }
}

void frmTextSave::filList_Click() {
  if (filList.FileName().empty()) return;
  txtFileName.SetText(FolderPrefix(filList.Path()) + filList.FileName());
  txtFileName.SetFocus();
}

void frmTextSave::cmdOK_Click() {
  ui::Platform& platform = GetPlatform();
  const std::string name = txtFileName.Text();
  if (!IsExportFileName(name)) {
    ShowNotice(platform, ExportFileNameNotice());
    txtFileName.SetFocus();
    return;
  }
  if (FileExists(platform, name) && ShowNotice(platform, OverwriteQuestion()) != ui::kIdOk) {
    txtFileName.SetFocus();
    return;
  }
  // The trace is the data list's current row at this moment.
  const int n = flags_.SelectedTrace;
  platform.SetMousePointer(ui::kPointerHourglass);
  const bool written = SaveTraceText(platform, store_, n, name);
  platform.SetMousePointer(ui::kPointerDefault);
  txtFileName.SetFocus();
  if (!written) return;
  flags_.DialogAccepted = true;
  Hide();
}

void frmTextSave::cmdCancel_Click() {
  txtFileName.SetFocus();
  flags_.DialogAccepted = false;
  Hide();
}

}  // namespace core
