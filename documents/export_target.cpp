#include "documents/export_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace documents {

base::FileError CheckExportTarget(const std::string& path) {
  if (path.empty()) return base::FileErrorOf(ENOENT, path);
  const std::filesystem::path target(path);
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return base::FileErrorOf(EISDIR, path);
    if (!S_ISREG(info.st_mode)) return base::FileErrorOf(ENXIO, path);
    if (::access(path.c_str(), W_OK) != 0) return base::FileErrorOf(errno, path);
  } else if (errno != ENOENT) {
    return base::FileErrorOf(errno, path);
  }

  const std::filesystem::path folder = target.parent_path();
  return CheckExportFolder(folder.empty() ? "." : folder.string(), path);
}

base::FileError CheckExportFolder(const std::string& folder, const std::string& subject) {
  std::random_device entropy;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char name[32];
    std::snprintf(name, sizeof name, ".zx-probe-%08x", static_cast<unsigned>(entropy()));
    const std::filesystem::path probe = std::filesystem::path(folder) / name;
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) {
      ::close(fd);
      ::unlink(probe.c_str());
      return {};
    }
    if (errno != EEXIST) return base::FileErrorOf(errno, subject.empty() ? probe.string() : subject);
  }
  return base::FileErrorOf(EEXIST, subject.empty() ? folder : subject);
}

}  // namespace documents
