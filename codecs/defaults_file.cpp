#include "codecs/defaults_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <optional>

#include "base/text_codec.h"
#include "codecs/document_messages.h"
#include "codecs/file_bytes.h"

namespace codecs {
namespace {

bool IsLeadByte(uint8_t b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Cuts a CP932 line to at most limit bytes without splitting a double-byte character.
std::string_view CutLine(std::string_view line, size_t limit) {
  if (line.size() <= limit) return line;
  size_t end = 0;
  while (end < limit) {
    const size_t width = IsLeadByte(static_cast<uint8_t>(line[end])) ? 2 : 1;
    if (end + width > limit) break;
    end += width;
  }
  return line.substr(0, end);
}

// Enough for every field at its longest; whatever lies behind is never needed.
size_t MaxDefaultsBytes(size_t fieldCount) {
  return fieldCount * (kMaxDefaultsLineBytes + 2) + (64u << 10);
}

}  // namespace

DocResult CheckDefaultsFile(const std::string& path, size_t fieldCount) {
  DocResult r;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 ? errno == ENOENT || errno == ENOTDIR : S_ISDIR(info.st_mode)) {
    r.status = DocStatus::kFileNotFound;
    r.fault = DocFault::kNotFound;
    r.notice = FileNotFoundNotice();
    return r;
  }
  std::vector<uint8_t> bytes;
  if (const base::FileError error = ReadFilePrefix(path, MaxDefaultsBytes(fieldCount), bytes)) {
    r.status = DocStatus::kFileError;
    r.fault = DocFault::kFileSystem;
    r.fileError = error.number;
    r.detail = error.detail;
    return r;
  }
  for (size_t at = 0; at < bytes.size(); ++at) {
    if (bytes[at] != 0) continue;
    r.status = DocStatus::kRefused;
    r.notice = UnreadableDocumentNotice();
    r.where = "defaults line";
    r.offset = at;
    return r;
  }
  return r;
}

std::vector<std::string> LoadDefaults(const std::string& path, size_t fieldCount) {
  std::vector<std::string> lines;
  std::vector<uint8_t> bytes;
  if (ReadFilePrefix(path, MaxDefaultsBytes(fieldCount), bytes)) return lines;
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  size_t pos = 0;
  while (lines.size() < fieldCount && pos < text.size()) {
    size_t end = text.find_first_of("\r\n", pos);
    const bool terminated = end != std::string_view::npos;
    if (!terminated) end = text.size();
    lines.push_back(base::Cp932ToUtf8(CutLine(text.substr(pos, end - pos), kMaxDefaultsLineBytes)));
    pos = end;
    if (terminated) pos += text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
  }
  return lines;
}

DocResult StoreDefaults(const std::string& path, const std::vector<std::string>& fields) {
  std::string out;
  for (size_t k = 0; k < fields.size(); ++k) {
    const std::optional<std::string> bytes = base::Utf8ToCp932(fields[k]);
    if (!bytes || bytes->find_first_of("\r\n") != std::string::npos) {
      DocResult r;
      r.status = DocStatus::kRefused;
      r.fault = DocFault::kUnencodable;
      r.notice = UnstorableDefaultsNotice();
      r.where = "defaults line";
      r.index = static_cast<int>(k) + 1;
      r.offset = out.size();
      return r;
    }
    out += *bytes;
    out += "\r\n";
  }
  const auto* data = reinterpret_cast<const uint8_t*>(out.data());
  if (const base::FileError error = ReplaceFileContents(path, std::span(data, out.size()))) {
    DocResult r;
    r.status = DocStatus::kFileError;
    r.fault = DocFault::kFileSystem;
    r.fileError = error.number;
    r.detail = error.detail;
    return r;
  }
  return {};
}

}  // namespace codecs
