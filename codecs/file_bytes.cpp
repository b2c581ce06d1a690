#include "codecs/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "base/file_descriptor.h"
#include "base/file_replace.h"

namespace codecs {

base::FileError ReadFilePrefix(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out) {
  out.clear();
  // Non-blocking so that opening a pipe does not wait for a writer; checked as a regular file next.
  base::FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.Get() < 0) return base::FileErrorOf(errno, path);
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) return base::FileErrorOf(errno, path);
  if (S_ISDIR(info.st_mode)) return base::FileErrorOf(EISDIR, path);
  if (!S_ISREG(info.st_mode)) return base::FileErrorOf(ENXIO, path);
  const auto size = static_cast<uint64_t>(info.st_size);
  out.resize(static_cast<size_t>(std::min<uint64_t>(size, maxBytes)));
  size_t done = 0;
  while (done < out.size()) {
    const ssize_t n = ::read(fd.Get(), out.data() + done, out.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      out.clear();
      return base::FileErrorOf(err, path);
    }
    if (n == 0) break;  // the file shrank since fstat: what is there is the file
    done += static_cast<size_t>(n);
  }
  out.resize(done);
  return {};
}

base::FileError ReplaceFileContents(const std::string& path, std::span<const uint8_t> bytes,
                                    base::ExistingFile existing) {
  return base::ReplaceFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                           existing);
}

}  // namespace codecs
