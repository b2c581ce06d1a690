#pragma once
// File errors in the numbering the programs' prompts and retries are written against. Every file
// operation maps its failure through here, so the same cause always gives the same number.
#include <string>
#include <system_error>

namespace base {

enum FileErrorNumber : int {
  kErrNone = 0,
  kErrBadFileNameOrNumber = 52,
  kErrFileNotFound = 53,
  kErrBadFileMode = 54,
  kErrFileAlreadyOpen = 55,
  kErrDeviceIo = 57,
  kErrFileExists = 58,
  kErrDiskFull = 61,
  kErrInputPastEnd = 62,
  kErrBadFileName = 64,
  kErrTooManyFiles = 67,
  kErrDeviceUnavailable = 68,
  kErrPermissionDenied = 70,
  kErrDiskNotReady = 71,
  kErrPathFileAccess = 75,
  kErrPathNotFound = 76,
};

// Maps an errno value onto the error numbers above (unknown causes: 57, a device I/O error).
int FileErrorFromErrno(int err);
int FileErrorFromCode(const std::error_code& code);
// As FileErrorFromErrno, but tells a missing folder (76, path not found) from a missing file in an
// existing folder (53) by looking at the path's parent.
int FileErrorForPath(int err, const std::string& path);

// The system's text for one of the numbers above ("Disk full", ...), as the classic runtime
// names them; used where a message quotes the error.
std::string FileErrorText(int number);

// The text of the disk-error prompt (title "ディスクエラー") for one of the numbers above, or
// nullptr for a number the prompt does not know, which the programs report as unexpected.
const char* DiskErrorText(int number);
// "予期しないｴﾗｰ # 57が発生しました:Device I/O error": the message of an unexpected file error.
std::string UnexpectedErrorText(int number);
// What the programs say of a file error where nobody answers a prompt (the command line, a print
// that failed): the disk-error prompt's text, or for a number it does not know the unexpected-error
// message, as the windows show the same failure.
std::string FileErrorMessage(int number);

// A failed file operation: the mapped number and the operating system's own description.
struct FileError {
  int number = kErrNone;
  std::string detail;
  explicit operator bool() const { return number != kErrNone; }
};

// The failure of an operation on path with errno value err, numbered as FileErrorForPath does.
FileError FileErrorOf(int err, const std::string& path);

}  // namespace base
