#include "core/frm_data_files.h"

#include <filesystem>

#include "core/notice.h"
#include "ui/control_error.h"
#include "ui/platform.h"

namespace core {

std::string FolderPrefix(const std::string& folder) {
  constexpr char kSeparator = std::filesystem::path::preferred_separator;
  if (!folder.empty() && folder.back() == kSeparator) return folder;
  return folder + kSeparator;
}

void FollowDrive(ui::DriveList& drives, ui::DirList& folders) {
  ui::Platform& platform = drives.ParentForm().GetPlatform();
  for (;;) {
    try {
      folders.SetPath(drives.Drive());
      return;
    } catch (const ui::ControlError&) {
      ErrorBeeps(platform);
      const int answer = platform.MsgBox("ﾃﾞｨｽｸをﾄﾞﾗｲﾌﾞに入れて、ﾄﾞｱを閉じて下さい。",
                                         ui::kMbOkCancel | ui::kMbIconExclamation, "ﾄﾞﾗｲﾌﾞｴﾗｰ");
      if (answer == ui::kIdOk) continue;
      try {
        drives.SetDrive(folders.Path());
      } catch (const ui::ControlError&) {
        // The folder's own drive has gone as well: the lists stay as they are.
      }
      return;
    }
  }
}

void RefreshFileLists(ui::FileList& files, ui::DirList& folders, ui::DriveList& drives) {
  files.Refresh();
  folders.Refresh();
  drives.Refresh();
}

}  // namespace core
