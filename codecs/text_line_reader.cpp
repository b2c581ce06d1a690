#include "codecs/text_line_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/file_error.h"

namespace codecs {

size_t MemoryByteSource::Read(char* data, size_t size) {
  const size_t n = std::min(size, bytes_.size());
  std::memcpy(data, bytes_.data(), n);
  bytes_.remove_prefix(n);
  return n;
}

FileByteSource::FileByteSource(const std::string& path) {
  // Not blocking on open: a pipe named like a data file must not hang the program.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error_ = base::FileErrorForPath(errno, path);
    return;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    // Only plain files end: a device could deliver bytes for ever.
    error_ = S_ISDIR(st.st_mode) ? base::kErrPathFileAccess : base::kErrBadFileMode;
    ::close(fd);
    return;
  }
  file_.reset(::fdopen(fd, "rb"));
  if (!file_) {
    error_ = base::FileErrorFromErrno(errno);
    ::close(fd);
  }
}

size_t FileByteSource::Read(char* data, size_t size) {
  if (!file_ || error_ != 0) return 0;
  errno = 0;
  const size_t n = std::fread(data, 1, size, file_.get());
  if (n < size && std::ferror(file_.get())) error_ = base::FileErrorFromErrno(errno != 0 ? errno : EIO);
  return n;
}

int TextLineReader::Next() {
  if (pos_ == size_) {
    if (ended_) return -1;
    size_ = source_.Read(chunk_.data(), chunk_.size());
    pos_ = 0;
    if (size_ == 0) {
      ended_ = true;
      return -1;
    }
  }
  return static_cast<unsigned char>(chunk_[pos_++]);
}

int TextLineReader::Peek() {
  const int c = Next();
  if (c >= 0) --pos_;
  return c;
}

bool TextLineReader::ReadLine(TextLine& line) {
  if (replay_) {
    replay_ = false;
    line = last_;
    return true;
  }
  if (atStart_) {
    atStart_ = false;
    // Skip a UTF-8 byte-order mark; anything else at the start is the first line's.
    if (Peek() == 0xEF && pos_ + 3 <= size_ && std::memcmp(chunk_.data() + pos_, "\xEF\xBB\xBF", 3) == 0) {
      pos_ += 3;
    }
  }
  int c = Next();
  if (c < 0) return false;
  line.bytes.clear();
  line.truncated = false;
  for (; c >= 0; c = Next()) {
    if (c == '\n') break;
    if (c == '\r') {
      if (Peek() == '\n') Next();
      break;
    }
    if (line.bytes.size() < kMaxLineBytes) {
      line.bytes += static_cast<char>(c);
    } else {
      line.truncated = true;
    }
  }
  last_ = line;
  haveLast_ = true;
  ++lineNumber_;
  return true;
}

}  // namespace codecs
