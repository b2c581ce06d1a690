#include "core/file_helpers.h"

#include <filesystem>

#include "base/file_error.h"
#include "ui/message_box.h"
#include "ui/platform.h"

namespace core {

FileProbe ProbeFile(const std::string& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec) {
    // Nothing of that name (or a folder on the way missing) is an answer, not a failure.
    if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) return {};
    return {false, base::FileErrorFromCode(ec)};
  }
  return {std::filesystem::exists(status) && !std::filesystem::is_directory(status), 0};
}

bool FileExists(ui::Platform& platform, const std::string& path) {
  return FileExists(platform, path, ProbeFile);
}

bool FileExists(ui::Platform& platform, const std::string& path, const FileProbeFunction& probe) {
  for (;;) {
    const FileProbe result = probe(path);
    switch (result.error) {
      case base::kErrNone:
        return result.exists;
      case base::kErrDiskNotReady:
        if (platform.MsgBox("ﾃﾞｨｽｸをﾄﾞﾗｲﾌﾞに入れて、ﾄﾞｱを閉じて下さい。",
                            ui::kMbOkCancel | ui::kMbIconExclamation, "") == ui::kIdOk) {
          continue;
        }
        return false;
      case base::kErrDeviceUnavailable:
        platform.MsgBox("ﾄﾞﾗｲﾌﾞまたはﾊﾟｽが見つかりません。: " + path, ui::kMbIconExclamation, "");
        return false;
      default:
        ShowNotice(platform, UnexpectedErrorNotice(result.error));
        return false;
    }
  }
}

Notice UnexpectedErrorNotice(int errorNumber) {
  return {base::UnexpectedErrorText(errorNumber), ui::kMbIconStop, ""};
}

int16_t DiskErrorPrompt(ui::Platform& platform, int errorNumber) {
  const char* text = base::DiskErrorText(errorNumber);
  if (text == nullptr) return kDiskNotFileError;
  const bool okOnly = errorNumber == base::kErrBadFileMode || errorNumber == base::kErrFileAlreadyOpen;
  const int flags = okOnly ? ui::kMbOk : ui::kMbRetryCancel | ui::kMbIconExclamation;
  switch (platform.MsgBox(text, flags, "ディスクエラー")) {
    case ui::kIdOk:
    case ui::kIdRetry:
      return kDiskRetry;
    case ui::kIdIgnore:
      return kDiskSkip;
    case ui::kIdCancel:
    case ui::kIdAbort:
      return kDiskGiveUp;
    default:
      return kDiskNotFileError;
  }
}

}  // namespace core
