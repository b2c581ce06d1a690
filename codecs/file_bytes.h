#pragma once
// Whole-file reading and replacing for the document and defaults files. Failures come back as the
// classic file error numbers, so the commands can run their disk-error prompt and retry.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/file_error.h"
#include "base/file_replace.h"

namespace codecs {

// Reads at most maxBytes from the start of the regular file at path into out (anything behind is
// never part of a file we read). A folder, a device or a pipe is refused without blocking.
base::FileError ReadFilePrefix(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out);

// Replaces the file at path by bytes as base::ReplaceFile does: never half-written, never in place.
base::FileError ReplaceFileContents(const std::string& path, std::span<const uint8_t> bytes,
                                    base::ExistingFile existing = base::ExistingFile::kReplace);

}  // namespace codecs
