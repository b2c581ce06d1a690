#pragma once
// Checking, when the user confirms an export file name, that the file can be written: the
// exports replace their file whole only after the picture is complete, so the file dialog finds
// out here, before anything is drawn, whether the name is usable.
#include <string>

#include "base/file_error.h"

namespace documents {

// An existing file must be a regular file the user may write; the folder must take a new file
// (one is created under a fresh name and removed again). Nothing is left behind.
base::FileError CheckExportTarget(const std::string& path);

// Whether the folder takes a new file, found out the same way; the errors are numbered as for the
// file subject (when none is given, as for a file in the folder).
base::FileError CheckExportFolder(const std::string& folder, const std::string& subject = {});

}  // namespace documents
