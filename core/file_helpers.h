#pragma once
// The two file helpers of the file dialogs: whether a file exists (asking the user about a drive
// that is not ready), and what to do after a file error (retry, skip, give up).
#include <cstdint>
#include <functional>
#include <string>

#include "core/notice.h"

namespace ui {
class Platform;
}

namespace core {

// Outcome of looking a path up: whether a file (not a folder) of that name exists, or the file
// error number (ui/file_error.h) the look-up itself failed with. A path that simply names nothing,
// also inside a missing folder, is no error.
struct FileProbe {
  bool exists = false;
  int error = 0;
};
using FileProbeFunction = std::function<FileProbe(const std::string& path)>;

// The file system's own look-up.
FileProbe ProbeFile(const std::string& path);

// True when path names an existing file. A drive that is not ready (error 71) asks to insert the
// disk and looks again on OK (false on Cancel); a missing device (68) and any other error show
// their message and give false. The messages carry the program's default title.
bool FileExists(ui::Platform& platform, const std::string& path);
bool FileExists(ui::Platform& platform, const std::string& path, const FileProbeFunction& probe);

// "予期しないｴﾗｰ # 70が発生しました:Permission denied": an error no prompt covers (flags 16, the
// program's default title).
Notice UnexpectedErrorNotice(int errorNumber);

// What the caller of a failed file operation does next.
enum DiskDecision : int16_t {
  kDiskRetry = 0,
  kDiskSkip = 1,
  kDiskGiveUp = 2,
  kDiskNotFileError = 3,  // no file error: fatal for the command
};

// Shows the message of a file error (title "ディスクエラー") and maps the answer onto a decision.
// Numbers without a message show nothing and give kDiskNotFileError.
int16_t DiskErrorPrompt(ui::Platform& platform, int errorNumber);

}  // namespace core
