#pragma once
// The checks a conversion passes before any file is opened, shared by the window and the command
// line so both refuse the same names with the same messages.
#include <string>

namespace converter {

enum class Presence {
  Absent,    // nothing there, or only a folder (a search for files does not list folders)
  Present,   // a file
  Rejected,  // the file system refuses the path itself (too long, no access to a folder, ...)
};

// Whether a file of that path exists; for Rejected, errorNumber receives the file error number.
Presence ProbeFile(const std::string& path, int& errorNumber);

enum class PathCheck {
  Ok,
  BadInputName,   // not ending in .PDT or .pdt
  BadOutputName,  // empty, ending in a separator or ":", or the input file itself
  InputNotFound,
  Rejected,  // the file system rejects one of the paths
};

struct PathCheckResult {
  PathCheck check = PathCheck::Ok;
  bool outputExists = false;  // with Ok: the caller asks (or refuses) before overwriting
  int errorNumber = 0;        // with Rejected
};

// The checks in the order the user meets them: input name, output name, input present, output
// present. Converting a file onto itself would destroy it before it is read, so an output that is
// the input file is refused like a bad output name.
PathCheckResult CheckPaths(const std::string& input, const std::string& output);

}  // namespace converter
