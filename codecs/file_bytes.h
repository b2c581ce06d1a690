#pragma once
// Whole-file reading and replacing for the document and defaults files. Failures come back as the
// classic file error numbers, so the commands can run their disk-error prompt and retry.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/file_error.h"

namespace codecs {

// Reads at most maxBytes from the start of the regular file at path into out (anything behind is
// never part of a file we read). A folder, a device or a pipe is refused without blocking.
base::FileError ReadFilePrefix(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out);

// Replaces the file at path by bytes without ever leaving a half-written file under its name: the
// bytes go into a new file created exclusively, under a unique name in the same folder, which is
// flushed to disk and then renamed over the old one. On failure the new file is removed and the old
// one is left as it was. An existing file keeps its permission bits; a symbolic link keeps
// pointing where it did and its target is replaced.
base::FileError ReplaceFileContents(const std::string& path, std::span<const uint8_t> bytes);

}  // namespace codecs
