#include "ui/metafile_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

namespace ui {
namespace {

FileError ErrorFor(int err, const std::string& path) {
  return FileError{FileErrorForPath(err, path), std::strerror(err)};
}

// Closes the descriptor and removes the half-made file unless it was renamed into place.
class TempFile {
 public:
  TempFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!kept_) ::unlink(path_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  int CloseNow() {
    const int r = ::close(fd_);
    fd_ = -1;
    return r;
  }
  void Keep() { kept_ = true; }

 private:
  int fd_;
  std::string path_;
  bool kept_ = false;
};

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

FileError WritePlaceableMetafile(const std::string& path, const std::vector<uint8_t>& placeableHeader,
                                 const std::vector<uint8_t>& metafile) {
  if (path.empty()) return FileError{kErrBadFileName, "empty file name"};
  std::random_device random;
  int fd = -1;
  std::string tempPath;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(random()));
    tempPath = path + suffix;
    // 0666 less the umask, like any file the user saves; O_EXCL so nothing planted is written through.
    fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0 && errno != EEXIST) return ErrorFor(errno, path);
  }
  if (fd < 0) return ErrorFor(EEXIST, path);
  TempFile temp(fd, tempPath);

  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) return ErrorFor(EISDIR, path);
    ::fchmod(temp.fd(), existing.st_mode & 07777);
  }
  if (!WriteAll(temp.fd(), placeableHeader) || !WriteAll(temp.fd(), metafile) || ::fsync(temp.fd()) != 0) {
    return ErrorFor(errno, path);
  }
  if (temp.CloseNow() != 0) return ErrorFor(errno, path);
  if (::rename(temp.path().c_str(), path.c_str()) != 0) return ErrorFor(errno, path);
  temp.Keep();
  return FileError{};
}

}  // namespace ui
