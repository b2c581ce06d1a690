#include "base/file_error.h"

#include <cerrno>
#include <filesystem>

namespace base {

int FileErrorFromErrno(int err) {
  switch (err) {
    case 0:
      return kErrNone;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kErrDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
      return kErrPermissionDenied;
    case ENOENT:
      return kErrFileNotFound;
    case ENOTDIR:
    case ELOOP:
      return kErrPathNotFound;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
      return kErrBadFileName;
    case EISDIR:
      return kErrPathFileAccess;
    case EEXIST:
      return kErrFileExists;
    case EMFILE:
    case ENFILE:
      return kErrTooManyFiles;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
      return kErrDeviceUnavailable;
    case EBUSY:
      return kErrFileAlreadyOpen;
    case EBADF:
      return kErrBadFileMode;
    case EIO:
    default:
      return kErrDeviceIo;
  }
}

int FileErrorFromCode(const std::error_code& code) {
  if (!code) return kErrNone;
  if (code.category() == std::generic_category() || code.category() == std::system_category()) {
    return FileErrorFromErrno(code.value());
  }
  return kErrDeviceIo;
}

int FileErrorForPath(int err, const std::string& path) {
  const int number = FileErrorFromErrno(err);
  if (number != kErrFileNotFound) return number;
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty() && !std::filesystem::is_directory(parent, ec)) return kErrPathNotFound;
  return number;
}

std::string FileErrorText(int number) {
  switch (number) {
    case kErrBadFileNameOrNumber:
      return "Bad file name or number";
    case kErrFileNotFound:
      return "File not found";
    case kErrBadFileMode:
      return "Bad file mode";
    case kErrFileAlreadyOpen:
      return "File already open";
    case kErrDeviceIo:
      return "Device I/O error";
    case kErrFileExists:
      return "File already exists";
    case kErrDiskFull:
      return "Disk full";
    case kErrInputPastEnd:
      return "Input past end of file";
    case kErrBadFileName:
      return "Bad file name";
    case kErrTooManyFiles:
      return "Too many files";
    case kErrDeviceUnavailable:
      return "Device unavailable";
    case kErrPermissionDenied:
      return "Permission denied";
    case kErrDiskNotReady:
      return "Disk not ready";
    case kErrPathFileAccess:
      return "Path/File access error";
    case kErrPathNotFound:
      return "Path not found";
    default:
      return "Application-defined or object-defined error";
  }
}

const char* DiskErrorText(int number) {
  switch (number) {
    case kErrDeviceUnavailable:
      return "デバイスが準備されていません。";
    case kErrDiskNotReady:
      return "ディスクをドライブに入れてドアを閉じて下さい。";
    case kErrPermissionDenied:
      return "ディスクに書き込みできません。";
    case kErrDeviceIo:
      return "内部ディスクエラーが発生しました。";
    case kErrDiskFull:
      return "ディスクがいっぱいです。処理を続けますか？";
    case kErrBadFileName:
    case kErrBadFileNameOrNumber:
      return "ファイル名が正しくありません。";
    case kErrPathNotFound:
      return "指定されたパスが存在しません。";
    case kErrBadFileMode:
      return "このモードでは、ファイルをオープンできません。";
    case kErrFileAlreadyOpen:
      return "ファイルはすでにオープンされています。";
    case kErrInputPastEnd:
      return "ファイルのEOF記号が標準と異なります。"
             "または、EOF記号を越えてデータを"
             "読み込もうとしました。";
    default:
      return nullptr;
  }
}

std::string UnexpectedErrorText(int number) {
  return "予期しないｴﾗｰ # " + std::to_string(number) + "が発生しました:" + FileErrorText(number);
}

std::string FileErrorMessage(int number) {
  const char* prompt = DiskErrorText(number);
  return prompt != nullptr ? std::string(prompt) : UnexpectedErrorText(number);
}

FileError FileErrorOf(int err, const std::string& path) {
  return FileError{FileErrorForPath(err, path), std::generic_category().message(err)};
}

}  // namespace base
