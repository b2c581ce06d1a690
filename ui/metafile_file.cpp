#include "ui/metafile_file.h"

#include <string>

#include "ui/file_replace.h"

namespace ui {

FileError WritePlaceableMetafile(const std::string& path, const std::vector<uint8_t>& placeableHeader,
                                 const std::vector<uint8_t>& metafile) {
  if (path.empty()) return FileError{kErrBadFileName, "empty file name"};
  std::string bytes(placeableHeader.begin(), placeableHeader.end());
  bytes.append(metafile.begin(), metafile.end());
  return ReplaceFile(path, bytes);
}

}  // namespace ui
