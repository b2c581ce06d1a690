#include "core/trace_text_export.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>

#include "core/file_helpers.h"
#include "ui/format.h"
#include "ui/message_box.h"
#include "ui/platform.h"
#include "ui/text_codec.h"

namespace core {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Closes a descriptor when it goes out of scope unless it was closed (and checked) already.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now; false (errno set) when the system reports an error, which for a file being
  // written can be the first sign of a full disk.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

ui::FileError ErrorFor(int err, const std::string& path) {
  return {ui::FileErrorForPath(err, path), std::generic_category().message(err)};
}

// The classic way: truncate the file and write it from the start.
ui::FileError WriteInPlace(const std::string& path, std::string_view bytes) {
  Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (fd.get() < 0 || !WriteAll(fd.get(), bytes) || ::fsync(fd.get()) != 0 || !fd.Close()) {
    return ErrorFor(errno, path);
  }
  return {};
}

std::string RandomSuffix() {
  std::random_device device;
  std::uniform_int_distribution<unsigned> digit(0, 15);
  std::string suffix;
  for (int i = 0; i < 12; ++i) suffix += "0123456789abcdef"[digit(device)];
  return suffix;
}

}  // namespace

std::string TraceTextBytes(const TraceStore& store, int n) {
  if (n < 1 || n > store.TraceCount || store.Traces.size() < static_cast<size_t>(n)) return {};
  const TraceRecord& t = store.Trace(n);
  std::string out;
  out += ui::Utf8ToCp932(t.FileName).value_or(t.FileName);
  out += kLineEnd;
  out += "Ndat= " + ui::PrintedInteger(t.Ndat);
  out += kLineEnd;
  out += "offset Angle= " + ui::PrintedNumber(t.DeltaA);
  out += kLineEnd;
  out += "offset Amplitude= " + ui::PrintedNumber(t.DeltaR);
  out += kLineEnd;
  out += "Angle, Amplitude";
  out += kLineEnd;
  for (int j = 0; j < t.Ndat; ++j) {
    const auto slot = static_cast<size_t>(t.FirstPoint + j);
    if (t.FirstPoint < 0 || slot >= store.PointAngle.size() || slot >= store.PointAmplitude.size()) break;
    out += ui::PrintedNumber(store.PointAngle[slot]);
    out += ',';
    out += ui::PrintedNumber(store.PointAmplitude[slot]);
    out += kLineEnd;
  }
  return out;
}

ui::FileError WriteFileReplacing(const std::string& path, std::string_view bytes) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path target(path);
  // Replace the file a symbolic link names, not the link.
  if (fs::is_symlink(fs::symlink_status(target, ec))) {
    const fs::path resolved = fs::canonical(target, ec);
    if (!ec) target = resolved;
  }
  const std::string targetText = target.string();

  struct stat existing {};
  const bool exists = ::stat(targetText.c_str(), &existing) == 0;
  if (exists) {
    if (S_ISDIR(existing.st_mode)) return {ui::kErrPathFileAccess, "is a directory"};
    // Renaming over a file we may not write would defeat its protection.
    if (::access(targetText.c_str(), W_OK) != 0) return ErrorFor(errno, path);
  }

  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temp = (folder / ("." + target.filename().string() + "." + RandomSuffix() + ".tmp")).string();
    // A new name that nobody can have planted: O_EXCL refuses any file or link already there.
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    const int err = errno;
    // A folder we may not add to still lets an existing, writable file be rewritten in place.
    if (exists && (err == EACCES || err == EPERM || err == EROFS)) return WriteInPlace(targetText, bytes);
    return ErrorFor(err, path);
  }
  Descriptor file(fd);
  const auto fail = [&](int err) {
    ::unlink(temp.c_str());
    return ErrorFor(err, path);
  };
  if (exists && ::fchmod(file.get(), existing.st_mode & 07777) != 0) return fail(errno);
  if (!WriteAll(file.get(), bytes) || ::fsync(file.get()) != 0 || !file.Close()) return fail(errno);
  if (::rename(temp.c_str(), targetText.c_str()) != 0) return fail(errno);
  return {};
}

ui::FileError WriteTraceTextFile(const TraceStore& store, int n, const std::string& path) {
  return WriteFileReplacing(path, TraceTextBytes(store, n));
}

std::string TextSaveLabel(int n) {
  return "ﾃﾞｰﾀNO." + ui::FormatNumber(n, "##0") + "を出力するﾌｧｲﾙ名を入力して下さい。";
}

bool IsExportFileName(std::string_view name) {
  if (name.empty()) return false;
  const char last = name.back();
  return last != '\\' && last != ':' && last != '/';
}

Notice ExportFileNameNotice() {
  return {"ﾌｧｲﾙ名が不正です。", ui::kMbIconExclamation, "入力エラー"};
}

Notice OverwriteQuestion() {
  return {"このﾌｧｲﾙは既に存在します。\r\n上書きしてよろしいですか", ui::kMbOkCancel | ui::kMbIconQuestion,
          "ファイルの上書きチェック"};
}

bool SaveTraceText(ui::Platform& platform, const TraceStore& store, int n, const std::string& path) {
  for (;;) {
    const ui::FileError error = WriteTraceTextFile(store, n, path);
    if (!error) return true;
    platform.Beep();
    platform.Beep();
    const int16_t decision = DiskErrorPrompt(platform, error.number);
    if (decision == kDiskRetry) continue;
    // An error no prompt knows would otherwise end the command without a word.
    if (decision == kDiskNotFileError) ShowNotice(platform, UnexpectedErrorNotice(error.number));
    return false;
  }
}

}  // namespace core
