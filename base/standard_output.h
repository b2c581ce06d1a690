#pragma once
// "-" as the name of an output file: standard output, as Unix tools take it. Only the command lines
// give "-" this meaning (in a window's file dialog it is a file name like any other), so the callers
// decide; this is the one way they write there.
#include <string>
#include <string_view>

#include "base/file_error.h"
#include "base/file_replace.h"

namespace base {

inline constexpr std::string_view kStandardOutputName = "-";

inline bool IsStandardOutputName(std::string_view path) {
  return path == kStandardOutputName;
}

// Writes all of bytes to standard output, after whatever the C and C++ streams hold for it, so
// that a command's output comes out whole and in order. The failure is numbered as a file's (a full
// disk 61, a reader gone 57, no standard output 54).
FileError WriteStandardOutput(std::string_view bytes);

// The output of a command line: standard output for "-", else the file at path, replaced as
// ReplaceFile replaces it.
FileError WriteCommandOutput(const std::string& path, std::string_view bytes,
                             ExistingFile existing = ExistingFile::kReplace);

}  // namespace base
