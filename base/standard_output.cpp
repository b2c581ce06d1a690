#include "base/standard_output.h"

#include <unistd.h>

#include <cstdio>

#include "base/file_descriptor.h"

namespace base {

FileError WriteStandardOutput(std::string_view bytes) {
  // std::cout writes into stdout's buffer while it is synchronised with stdio, as the programs
  // leave it.
  std::fflush(stdout);
  if (const int err = WriteAll(STDOUT_FILENO, bytes))
    return FileErrorOf(err, std::string(kStandardOutputName));
  return {};
}

FileError WriteCommandOutput(const std::string& path, std::string_view bytes, ExistingFile existing) {
  if (IsStandardOutputName(path)) return WriteStandardOutput(bytes);
  return ReplaceFile(path, bytes, existing);
}

}  // namespace base
