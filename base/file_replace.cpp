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

// Links followed from one name to the next, as the system allows.
constexpr int kMaxLinkHops = 40;
// The part of the target's name the new file's name repeats: with the random part it must stay
// within the longest name a folder takes (255 bytes).
constexpr size_t kMaxNameStem = 200;

std::string RandomSuffix() {
  std::random_device device;
  std::uniform_int_distribution<uint32_t> digits;
  char text[20];
  std::snprintf(text, sizeof text, "%08x%08x", digits(device), digits(device));
  return text;
}

// The file a save to path writes: symbolic links followed to their end, a dangling one to the
// name it points at (which the save then creates).
int FollowLinks(const std::string& path, fs::path& target) {
  fs::path at(path);
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat info {};
    if (::lstat(at.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      target = at;
      return 0;
    }
    std::error_code ec;
    const fs::path next = fs::read_symlink(at, ec);
    if (ec) return ec.value();
    at = next.is_absolute() ? next : at.parent_path() / next;
  }
  return ELOOP;
}

// The rename is only durable once the folder's entry is on disk too; a folder that cannot be
// synced (some network file systems) does not make the save fail.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Gives the new file the old one's owner and group where the process may (root may; a user may
// pass a file on to another of its groups), and its permission bits (after the owner: a change of
// owner clears the set-id bits).
int TakeOverOwnerAndMode(int fd, const struct stat& old) {
  struct stat now {};
  if (::fstat(fd, &now) == 0 && (now.st_uid != old.st_uid || now.st_gid != old.st_gid)) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  }
  return ::fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
}

// Puts the finished new file under the target's name only if that name is still free: a link
// fails when the name exists, whoever made it. A file system without links gets the rename that
// refuses to replace; one without that either, a look right before the rename.
int PlaceAsNewFile(const fs::path& temp, const fs::path& target) {
  if (::link(temp.c_str(), target.c_str()) == 0) {
    ::unlink(temp.c_str());
    return 0;
  }
  int err = errno;
  if (err != EPERM && err != EOPNOTSUPP && err != ENOSYS) return err;
  if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return 0;
  err = errno;
  if (err != EINVAL && err != ENOSYS) return err;
  struct stat info {};
  if (::lstat(target.c_str(), &info) == 0) return EEXIST;
  return ::rename(temp.c_str(), target.c_str()) == 0 ? 0 : errno;
}

}  // namespace

FileReplacement::~FileReplacement() {
  Discard();
}

void FileReplacement::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}

FileError FileReplacement::Open(const std::string& path, ExistingFile existing) {
  Discard();
  path_ = path;
  existing_ = existing;
  fs::path target;
  if (const int err = FollowLinks(path, target)) return FileErrorOf(err, path);
  const std::string name = target.filename().string();
  if (name.empty()) return FileErrorOf(EINVAL, path);
  const fs::path folder = target.parent_path();

  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  if (!replacing && errno != ENOENT) return FileErrorOf(errno, path);
  if (replacing) {
    if (existing == ExistingFile::kKeep) return FileErrorOf(EEXIST, path);
    if (S_ISDIR(old.st_mode)) return FileErrorOf(EISDIR, path);
    if (!S_ISREG(old.st_mode)) return FileErrorOf(ENXIO, path);
    if (::access(target.c_str(), W_OK) != 0) return FileErrorOf(errno, path);
  }

  // Never the old file itself: when the folder takes no new file, the save is refused.
  std::string stem(1, '.');
  stem.append(name, 0, kMaxNameStem);
  stem += '.';
  fs::path temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = (folder.empty() ? fs::path(".") : folder) / (stem + RandomSuffix() + ".tmp");
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, replacing ? 0600 : 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return FileErrorOf(errno, path);
  fd_ = fd;
  temp_ = temp.string();
  target_ = target.string();
  if (replacing) {
    if (const int err = TakeOverOwnerAndMode(fd_, old)) {
      Discard();
      return FileErrorOf(err, path);
    }
  }
  return {};
}

FileError FileReplacement::Write(std::string_view bytes) {
  if (fd_ < 0) return FileErrorOf(EBADF, path_);
  if (const int err = WriteAll(fd_, bytes)) {
    Discard();
    return FileErrorOf(err, path_);
  }
  return {};
}

FileError FileReplacement::Commit() {
  if (fd_ < 0) return FileErrorOf(EBADF, path_);
  const auto fail = [&](int err) {
    Discard();
    return FileErrorOf(err, path_);
  };
  if (::fsync(fd_) != 0) return fail(errno);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return fail(errno);
  const fs::path target(target_);
  if (existing_ == ExistingFile::kKeep) {
    if (const int err = PlaceAsNewFile(temp_, target)) return fail(err);
  } else if (::rename(temp_.c_str(), target.c_str()) != 0) {
    return fail(errno);
  }
  temp_.clear();
  SyncFolder(target.parent_path());
  return {};
}

FileError ReplaceFile(const std::string& path, std::string_view bytes, ExistingFile existing) {
  FileReplacement replacement;
  if (FileError error = replacement.Open(path, existing)) return error;
  if (FileError error = replacement.Write(bytes)) return error;
  return replacement.Commit();
}

}  // namespace base
