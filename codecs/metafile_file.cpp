#include "codecs/metafile_file.h"

#include <string>

#include "base/file_replace.h"

namespace codecs {

base::FileError WritePlaceableMetafile(const std::string& path, const std::vector<uint8_t>& placeableHeader,
                                       const std::vector<uint8_t>& metafile, base::ExistingFile existing) {
  if (path.empty()) return base::FileError{base::kErrBadFileName, "empty file name"};
  std::string bytes(placeableHeader.begin(), placeableHeader.end());
  bytes.append(metafile.begin(), metafile.end());
  return base::ReplaceFile(path, bytes, existing);
}

}  // namespace codecs
