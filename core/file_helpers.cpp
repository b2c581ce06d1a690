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
  return {
      "予期しないｴﾗｰ # " + std::to_string(errorNumber) + "が発生しました:" + base::FileErrorText(errorNumber),
      ui::kMbIconStop, ""};
}

int16_t DiskErrorPrompt(ui::Platform& platform, int errorNumber) {
  constexpr int kRetryCancel = ui::kMbRetryCancel | ui::kMbIconExclamation;
  const char* text = nullptr;
  int flags = kRetryCancel;
  switch (errorNumber) {
    case base::kErrDeviceUnavailable:
      text = "デバイスが準備されていません。";
      break;
    case base::kErrDiskNotReady:
      text = "ディスクをドライブに入れてドアを閉じて下さい。";
      break;
    case base::kErrPermissionDenied:
      text = "ディスクに書き込みできません。";
      break;
    case base::kErrDeviceIo:
      text = "内部ディスクエラーが発生しました。";
      break;
    case base::kErrDiskFull:
      text = "ディスクがいっぱいです。処理を続けますか？";
      break;
    case base::kErrBadFileName:
    case base::kErrBadFileNameOrNumber:
      text = "ファイル名が正しくありません。";
      break;
    case base::kErrPathNotFound:
      text = "指定されたパスが存在しません。";
      break;
    case base::kErrBadFileMode:
      text = "このモードでは、ファイルをオープンできません。";
      flags = ui::kMbOk;
      break;
    case base::kErrFileAlreadyOpen:
      text = "ファイルはすでにオープンされています。";
      flags = ui::kMbOk;
      break;
    case base::kErrInputPastEnd:
      text =
          "ファイルのEOF記号が標準と異なります。"
          "または、EOF記号を越えてデータを"
          "読み込もうとしました。";
      break;
    default:
      return kDiskNotFileError;
  }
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
