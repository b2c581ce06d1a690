#include "documents/export_file_dialog.h"

#include "base/file_names.h"
#include "core/file_helpers.h"
#include "core/notice.h"
#include "documents/export_messages.h"
#include "documents/export_output.h"
#include "documents/export_target.h"
#include "ui/control_error.h"
#include "ui/dialog_frame.h"
#include "ui/key_codes.h"
#include "ui/platform.h"

namespace documents {
std::string CompleteExportName(const std::string& text, const std::string& extension) {
  return base::CompleteExtension(text, extension);
}

ExportFileDialog::ExportFileDialog(ui::Platform& platform, chart::SharedFlags& flags,
                                   const ExportDialogTexts& texts)
    : Form(platform, texts.formName), flags_(flags), extension_(texts.extension) {
  SetCaption(texts.caption);
  // Tall enough for the buttons and a margin below them as wide as the sides'.
  ui::MakeDialogFrame(*this, 1080, 1200, 6390, 4920);
  lblFileName.SetCaption(texts.label);
  lblFileName.Move(240, 180, 3000, 255);
  txtFileName.Move(240, 480, 5775, 330);
  filList.Move(240, 960, 2775, 2670);
  filList.SetPattern(texts.pattern);
  dirList.Move(3240, 960, 2775, 2040);
  drvList.Move(3240, 3270, 2775, 360);
  cmdOK.SetCaption("ＯＫ");
  cmdOK.Move(3240, 3840, 1275, 420);
  cmdCancel.SetCaption("ｷｬﾝｾﾙ");
  cmdCancel.Move(4740, 3840, 1275, 420);

  OnLoad = [this] { Form_Load(); };
  OnActivate = [this] { Form_Activate(); };
  drvList.OnChange = [this] { drvList_Change(); };
  dirList.OnChange = [this] { dirList_Change(); };
  filList.OnClick = [this] { filList_Click(); };
  txtFileName.OnGotFocus = [this] { txtFileName_GotFocus(); };
  txtFileName.OnKeyPress = [this](int& key) { txtFileName_KeyPress(key); };
  txtFileName.OnLostFocus = [this] { txtFileName_LostFocus(); };
  cmdOK.OnClick = [this] { cmdOK_Click(); };
  cmdCancel.OnClick = [this] { cmdCancel_Click(); };
}

std::string ExportFileDialog::FolderPrefix() const {
  return base::JoinFolder(dirList.Path());
}

void ExportFileDialog::Form_Load() {
  txtFileName.SetText(FolderPrefix());
}

void ExportFileDialog::Form_Activate() {
  // Another program may have changed the folders since the last use.
  filList.Refresh();
  dirList.Refresh();
  drvList.Refresh();
  txtFileName.SetFocus();
}

void ExportFileDialog::drvList_Change() {
  ui::Platform& platform = GetPlatform();
  for (;;) {
    try {
      dirList.SetPath(drvList.Drive());  // the drive's current folder
      return;
    } catch (const ui::ControlError&) {
      Beep(platform, kErrorBeeps);
      if (platform.MsgBox(kDriveError.text, kDriveError.flags, kDriveError.title) == ui::kIdOk) continue;
      try {
        drvList.SetDrive(dirList.Path());
      } catch (const ui::ControlError&) {
      }
      return;
    }
  }
}

void ExportFileDialog::dirList_Change() {
  txtFileName.SetText(FolderPrefix());
  try {
    filList.SetPath(dirList.Path());
  } catch (const ui::ControlError&) {
    GetPlatform().Beep();
  }
}

void ExportFileDialog::filList_Click() {
  if (filList.FileName().empty()) return;
  txtFileName.SetText(base::JoinFolder(filList.Path()) + filList.FileName());
  txtFileName.SetFocus();
}

void ExportFileDialog::txtFileName_GotFocus() {
  txtFileName.SetSelStart(static_cast<int>(txtFileName.Text().size()));
}

void ExportFileDialog::txtFileName_KeyPress(int& keyAscii) {
  if (keyAscii == ui::kKeyReturn) {
    keyAscii = 0;
    cmdOK.SetFocus();
  } else if (keyAscii == ui::kKeyEscape) {
    keyAscii = 0;
    cmdCancel.SetFocus();
  }
}

void ExportFileDialog::txtFileName_LostFocus() {
  const std::string completed = CompleteExportName(txtFileName.Text(), extension_);
  if (completed != txtFileName.Text()) txtFileName.SetText(completed);
}

bool ExportFileDialog::AcceptName(const std::string& name) {
  ui::Platform& platform = GetPlatform();
  // A folder alone, or nothing but the extension, names no file.
  if (!base::NamesAFile(name)) {
    platform.MsgBox(kBadFileName.text, kBadFileName.flags, kBadFileName.title);
    return false;
  }
  if (core::FileExists(platform, name) && platform.MsgBox(kOverwriteQuestion.text, kOverwriteQuestion.flags,
                                                          kOverwriteQuestion.title) != ui::kIdOk) {
    return false;
  }
  for (;;) {
    const base::FileError error = CheckExportTarget(name);
    if (!error) return true;
    Beep(platform, kErrorBeeps);
    const int16_t decision = core::DiskErrorPrompt(platform, error.number);
    if (decision == core::kDiskRetry) continue;
    if (decision == core::kDiskNotFileError)
      core::ShowNotice(platform, core::UnexpectedErrorNotice(error.number));
    return false;
  }
}

void ExportFileDialog::cmdOK_Click() {
  const std::string name = txtFileName.Text();
  if (!AcceptName(name)) {
    txtFileName.SetFocus();
    return;
  }
  chosenPath_ = name;
  flags_.DialogAccepted = true;
  Hide();
}

void ExportFileDialog::cmdCancel_Click() {
  flags_.DialogAccepted = false;
  Hide();
}

}  // namespace documents
