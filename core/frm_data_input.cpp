#include "core/frm_data_input.h"

#include <filesystem>
#include <iterator>
#include <optional>
#include <string_view>
#include <system_error>

#include "base/file_error.h"
#include "core/file_helpers.h"
#include "core/frm_data_files.h"
#include "core/notice.h"
#include "ui/control_error.h"
#include "ui/dialog_frame.h"

namespace core {
namespace {

enum class Step { kPassed, kRefused, kSkipped };

struct FileType {
  std::string_view caption;
  std::string_view pattern;
  std::optional<DataFileKind> kind;  // none: by the name
};

// All files first, as the list has always shown them.
constexpr FileType kFileTypes[] = {
    {"全てのﾌｧｲﾙ (*.*)", "*.*", std::nullopt},
    {"NEC-2出力 (*.out;*.nou)", "*.out;*.nou", DataFileKind::kNecOutput},
    {"CSV/ﾀﾌﾞ区切り (*.csv;*.tsv;*.txt)", "*.csv;*.tsv;*.txt", DataFileKind::kDelimited},
};

// After a file error during a check: two beeps and the disk-error prompt. kPassed means try
// again, kSkipped go on as if the check had passed, kRefused give up.
Step AfterFileError(ui::Platform& platform, int error) {
  ErrorBeeps(platform);
  switch (DiskErrorPrompt(platform, error)) {
    case kDiskRetry:
      return Step::kPassed;
    case kDiskSkip:
      return Step::kSkipped;
    case kDiskNotFileError:
      // An error no prompt knows would otherwise leave the user without a word.
      ShowNotice(platform, UnexpectedErrorNotice(error));
      return Step::kRefused;
    default:
      return Step::kRefused;
  }
}

}  // namespace

frmDataInput::frmDataInput(ui::Platform& platform, chart::SharedFlags& flags)
    : Form(platform, "frmDataInput"), flags_(flags) {
  SetCaption("データファイル選択");
  ui::MakeDialogFrame(*this, 1080, 1200, 6390, 4800);
  lblFileName.SetCaption("ﾌｧｲﾙ名(&N):");
  lblFileName.Move(240, 180, 3000, 255);
  txtFileName.Move(240, 480, 5775, 330);
  filList.Move(240, 960, 2775, 2295);
  lblFileType.SetCaption("ﾌｧｲﾙの種類(&T):");
  lblFileType.Move(240, 3330, 2775, 255);
  cmbFileType.SetStyle(ui::kDropdownList);
  cmbFileType.Move(240, 3600, 2775, 360);
  for (const FileType& type : kFileTypes) cmbFileType.AddItem(std::string(type.caption));
  cmbFileType.SetListIndex(0);
  dirList.Move(3240, 960, 2775, 2040);
  drvList.Move(3240, 3270, 2775, 360);
  cmbOK.SetCaption("ＯＫ");
  cmbOK.Move(3240, 3840, 1275, 420);
  cmbCancel.SetCaption("ｷｬﾝｾﾙ");
  cmbCancel.Move(4740, 3840, 1275, 420);

  OnActivate = [this] { Form_Activate(); };
  dirList.OnChange = [this] { dirList_Change(); };
  drvList.OnChange = [this] { FollowDrive(drvList, dirList); };
  filList.OnClick = [this] { filList_Click(); };
  cmbFileType.OnClick = [this] { cmbFileType_Click(); };
  fields_.Add(txtFileName);
  cmbOK.OnClick = [this] { cmbOK_Click(); };
  cmbCancel.OnClick = [this] { cmbCancel_Click(); };
  fields_.CancelWith([this] { cmbCancel_Click(); });
}

std::optional<std::string> frmDataInput::ChooseFile() {
  flags_.DialogAccepted = false;
  Show(ui::kModal);
  if (!flags_.DialogAccepted) return std::nullopt;
  return chosenName_;
}

void frmDataInput::Form_Activate() {
  // Files may have come or gone since the last import.
  RefreshFileLists(filList, dirList, drvList);
  txtFileName.SetFocus();
}

void frmDataInput::dirList_Change() {
  try {
    filList.SetPath(dirList.Path());
  } catch (const ui::ControlError&) {
    // The folder went away between the two lists: the file list shows what it showed.
    GetPlatform().Beep();
  }
}

void frmDataInput::cmbFileType_Click() {
  const int index = cmbFileType.ListIndex();
  if (index < 0 || index >= static_cast<int>(std::size(kFileTypes))) return;
  filList.SetPattern(std::string(kFileTypes[index].pattern));
}

DataFileKind frmDataInput::ChosenKind(const std::string& name) const {
  const int index = cmbFileType.ListIndex();
  if (index > 0 && index < static_cast<int>(std::size(kFileTypes))) {
    if (const auto kind = kFileTypes[index].kind) return *kind;
  }
  return KindByName(name);
}

void frmDataInput::filList_Click() {
  if (filList.FileName().empty()) return;
  txtFileName.SetText(FolderPrefix(filList.Path()) + filList.FileName());
}

bool frmDataInput::ChosenFileHasData() {
  ui::Platform& platform = GetPlatform();
  for (;;) {
    const FileProbe probe = ProbeFile(chosenName_);
    if (probe.error == 0) {
      if (probe.exists) break;
      ErrorBeeps(platform);
      platform.MsgBox("ﾌｧｲﾙが見つかりません。", ui::kMbIconQuestion, "FILE NOT FOUND");
      return false;
    }
    const Step step = AfterFileError(platform, probe.error);
    if (step == Step::kRefused) return false;
    if (step == Step::kSkipped) break;
  }
  for (;;) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(chosenName_, ec);
    if (!ec) {
      if (size > 0) return true;
      ErrorBeeps(platform);
      platform.MsgBox("このﾌｧｲﾙにはﾃﾞｰﾀがありません。", ui::kMbIconExclamation, "FILE ERROR");
      return false;
    }
    const Step step = AfterFileError(platform, base::FileErrorFromCode(ec));
    if (step == Step::kRefused) return false;
    if (step == Step::kSkipped) return true;
  }
}

void frmDataInput::cmbOK_Click() {
  chosenName_ = txtFileName.Text();
  if (!ChosenFileHasData()) {
    txtFileName.SetFocus();
    return;
  }
  flags_.DialogAccepted = true;
  Hide();
}

void frmDataInput::cmbCancel_Click() {
  flags_.DialogAccepted = false;
  Hide();
}

}  // namespace core
