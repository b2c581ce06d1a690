#pragma once
// What the two file dialogs of the data windows (the data file choice and the text export) share:
// joining a folder and a name, and following the drive list with the folder list.
#include <string>

#include "ui/controls.h"

namespace core {

// The folder followed by one separator: "/data" and "/data/" both give "/data/".
std::string FolderPrefix(const std::string& folder);

// After the drive list changed: the folder list moves to the chosen drive. When it cannot, two
// beeps and "ﾃﾞｨｽｸをﾄﾞﾗｲﾌﾞに入れて、ﾄﾞｱを閉じて下さい。" (OK/Cancel, title "ﾄﾞﾗｲﾌﾞｴﾗｰ"): OK tries
// again, Cancel sets the drive list back to the drive of the folder shown.
void FollowDrive(ui::DriveList& drives, ui::DirList& folders);

// Reads the three lists again, as the dialogs do whenever they are shown.
void RefreshFileLists(ui::FileList& files, ui::DirList& folders, ui::DriveList& drives);

}  // namespace core
