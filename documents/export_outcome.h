#pragma once
// How an export engine ended: written, or why not. The interactive commands turn a failure into
// its message box (a file error into the disk-error prompt); the command line prints Describe().
#include <string>

#include "base/file_error.h"

namespace documents {

enum class ExportStatus {
  kDone,
  kNothingToExport,  // no chart has been measured: the extent box is empty
  kTooLarge,         // the picture does not fit the 16-bit coordinates of a metafile
  kUnencodableText,  // a text has a character its font's character set cannot hold
  kFileError,        // writing the file failed; see file
  kRenderError,      // the picture could not be drawn or encoded; see detail
};

struct ExportOutcome {
  ExportStatus status = ExportStatus::kDone;
  base::FileError file;
  std::string detail;

  bool Done() const { return status == ExportStatus::kDone; }
  // One line for the command line: the message text, for a file error the text the window's
  // disk-error prompt shows for it.
  std::string Describe() const;
};

}  // namespace documents
