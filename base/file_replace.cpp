#include "base/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

#include "base/file_descriptor.h"

namespace base {
namespace {

namespace fs = std::filesystem;

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return 0;
}

std::string RandomSuffix() {
  std::random_device device;
  std::uniform_int_distribution<uint32_t> digits;
  char text[20];
  std::snprintf(text, sizeof text, "%08x%08x", digits(device), digits(device));
  return text;
}

// The rename is only durable once the folder's entry is on disk too; a folder that cannot be
// synced (some network file systems) does not make the save fail.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

FileError WriteInPlace(const std::string& path, std::string_view bytes) {
  FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
  if (fd.Get() < 0) return FileErrorOf(errno, path);
  if (const int err = WriteAll(fd.Get(), bytes)) return FileErrorOf(err, path);
  if (::fsync(fd.Get()) != 0) return FileErrorOf(errno, path);
  if (const int err = fd.Close()) return FileErrorOf(err, path);
  return {};
}

}  // namespace

FileError ReplaceFile(const std::string& path, std::string_view bytes) {
  fs::path target(path);
  std::error_code ec;
  if (fs::is_symlink(fs::symlink_status(target, ec))) {
    const fs::path resolved = fs::canonical(target, ec);
    if (!ec) target = resolved;
  }
  const std::string base = target.filename().string();
  if (base.empty()) return FileErrorOf(EINVAL, path);
  const fs::path folder = target.parent_path();

  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  if (replacing && S_ISDIR(old.st_mode)) return FileErrorOf(EISDIR, path);
  if (replacing && ::access(target.c_str(), W_OK) != 0) return FileErrorOf(errno, path);

  fs::path temp;
  int fdNumber = -1;
  for (int attempt = 0; attempt < 100 && fdNumber < 0; ++attempt) {
    temp = (folder.empty() ? fs::path(".") : folder) / ("." + base + "." + RandomSuffix() + ".tmp");
    fdNumber =
        ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, replacing ? 0600 : 0666);
    if (fdNumber < 0 && errno != EEXIST) break;
  }
  if (fdNumber < 0) {
    const int err = errno;
    if (replacing && (err == EACCES || err == EPERM || err == EROFS))
      return WriteInPlace(target.string(), bytes);
    return FileErrorOf(err, path);
  }
  FileDescriptor fd(fdNumber);
  const auto fail = [&](int err) {
    ::unlink(temp.c_str());
    return FileErrorOf(err, path);
  };
  if (replacing && ::fchmod(fd.Get(), old.st_mode & 07777) != 0) return fail(errno);
  if (const int err = WriteAll(fd.Get(), bytes)) return fail(err);
  if (::fsync(fd.Get()) != 0) return fail(errno);
  if (const int err = fd.Close()) return fail(err);
  if (::rename(temp.c_str(), target.c_str()) != 0) return fail(errno);
  SyncFolder(folder);
  return {};
}

}  // namespace base
