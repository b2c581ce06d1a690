#pragma once
// Replacing a whole file safely: the one way every save and export of the tool set writes a file.
#include <string>
#include <string_view>

#include "base/file_error.h"

namespace base {

// Replaces the file at path by bytes without ever leaving a half-written file under its name: the
// bytes go into a new file created exclusively under an unpredictable name in the same folder
// (nobody can plant a file or a link there in advance), which is flushed to disk and renamed over
// the old one. On failure the new file is removed and the old one is left as it was.
//   - An existing file keeps its permission bits; a symbolic link keeps pointing where it did and
//     its target is replaced.
//   - A file the user may not write is refused (70), so renaming cannot defeat its protection.
//   - A folder that takes no new files still lets an existing, writable file be rewritten in place.
FileError ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace base
