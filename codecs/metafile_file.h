#pragma once
// Writing a placeable metafile (.wmf): the 22-byte placeable header, then the recorded metafile.
#include <cstdint>
#include <string>
#include <vector>

#include "base/file_error.h"
#include "base/file_replace.h"

namespace codecs {

// Writes the header and the metafile to a fresh file beside path (created exclusively under an
// unpredictable name), flushes it and renames it over path: an existing file is replaced whole,
// never left half-written or with an old tail behind the new picture, and a failure leaves it as
// it was. An existing file's permission bits are kept.
base::FileError WritePlaceableMetafile(const std::string& path, const std::vector<uint8_t>& placeableHeader,
                                       const std::vector<uint8_t>& metafile,
                                       base::ExistingFile existing = base::ExistingFile::kReplace);

}  // namespace codecs
