#include "documents/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

namespace documents {
namespace {

namespace fs = std::filesystem;

// Closes a descriptor on every path out of a function.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  // Closes now and reports the error of close itself (a deferred write error on some file systems).
  int Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

ui::FileError ErrorFor(int err, const std::string& path) {
  return ui::FileError{ui::FileErrorForPath(err, path), std::generic_category().message(err)};
}

// Where the bytes must land: a symbolic link is followed so that the link itself survives.
fs::path ResolveTarget(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
  fs::path target = fs::canonical(path, ec);
  return ec ? path : target;
}

std::string RandomSuffix() {
  std::random_device device;
  std::uniform_int_distribution<uint32_t> digits;
  char text[20];
  std::snprintf(text, sizeof text, "%08x%08x", digits(device), digits(device));
  return text;
}

int WriteAll(int fd, std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<size_t>(n);
  }
  return 0;
}

// The rename is only durable once the folder's entry is on disk too; a folder that cannot be
// synced (some network file systems) does not make the save fail.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

ui::FileError ReadFilePrefix(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out) {
  out.clear();
  // Non-blocking so that opening a pipe does not wait for a writer; checked as a regular file next.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.Get() < 0) return ErrorFor(errno, path);
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) return ErrorFor(errno, path);
  if (S_ISDIR(info.st_mode)) return ErrorFor(EISDIR, path);
  if (!S_ISREG(info.st_mode)) return ErrorFor(ENXIO, path);
  const auto size = static_cast<uint64_t>(info.st_size);
  out.resize(static_cast<size_t>(std::min<uint64_t>(size, maxBytes)));
  size_t done = 0;
  while (done < out.size()) {
    const ssize_t n = ::read(fd.Get(), out.data() + done, out.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      out.clear();
      return ErrorFor(err, path);
    }
    if (n == 0) break;  // the file shrank since fstat: what is there is the file
    done += static_cast<size_t>(n);
  }
  out.resize(done);
  return {};
}

ui::FileError ReplaceFileContents(const std::string& path, std::span<const uint8_t> bytes) {
  const fs::path target = ResolveTarget(fs::path(path));
  const fs::path folder = target.parent_path();
  const std::string base = target.filename().string();
  if (base.empty()) return ErrorFor(EINVAL, path);  // no file name at all

  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  if (replacing && S_ISDIR(old.st_mode)) return ErrorFor(EISDIR, path);

  // A fresh name every time, created exclusively: nobody can plant a file or a link under it in
  // advance, and two saves never share one.
  fs::path temp;
  int fdNumber = -1;
  for (int attempt = 0; attempt < 100 && fdNumber < 0; ++attempt) {
    temp = folder / ("." + base + "." + RandomSuffix() + ".tmp");
    fdNumber = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fdNumber < 0 && errno != EEXIST) return ErrorFor(errno, path);
  }
  if (fdNumber < 0) return ErrorFor(EEXIST, path);
  Descriptor fd(fdNumber);

  auto fail = [&](int err) {
    ::unlink(temp.c_str());
    return ErrorFor(err, path);
  };
  if (replacing) ::fchmod(fd.Get(), old.st_mode & 07777);
  if (const int err = WriteAll(fd.Get(), bytes)) return fail(err);
  if (::fsync(fd.Get()) != 0) return fail(errno);
  if (const int err = fd.Close()) return fail(err);
  if (::rename(temp.c_str(), target.c_str()) != 0) return fail(errno);
  SyncFolder(folder);
  return {};
}

}  // namespace documents
