#include "converter/path_checks.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "base/file_error.h"
#include "converter/output_name.h"

namespace converter {

Presence ProbeFile(const std::string& path, int& errorNumber) {
  errorNumber = 0;
  if (path.find('\0') != std::string::npos) {
    errorNumber = base::kErrBadFileName;
    return Presence::Rejected;
  }
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec) {
    if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory)
      return Presence::Absent;
    errorNumber = base::FileErrorFromCode(ec);
    return Presence::Rejected;
  }
  if (!std::filesystem::exists(status) || std::filesystem::is_directory(status)) return Presence::Absent;
  return Presence::Present;
}

PathCheckResult CheckPaths(const std::string& input, const std::string& output) {
  PathCheckResult r;
  if (!HasPdtExtension(input)) return {PathCheck::BadInputName};
  if (!IsUsableOutputName(output)) return {PathCheck::BadOutputName};
  switch (ProbeFile(input, r.errorNumber)) {
    case Presence::Absent:
      return {PathCheck::InputNotFound};
    case Presence::Rejected:
      r.check = PathCheck::Rejected;
      return r;
    case Presence::Present:
      break;
  }
  switch (ProbeFile(output, r.errorNumber)) {
    case Presence::Absent:
      return r;
    case Presence::Rejected:
      r.check = PathCheck::Rejected;
      return r;
    case Presence::Present:
      break;
  }
  std::error_code ec;
  if (std::filesystem::equivalent(input, output, ec)) return {PathCheck::BadOutputName};
  r.outputExists = true;
  return r;
}

}  // namespace converter
