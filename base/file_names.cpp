#include "base/file_names.h"

namespace base {
namespace {

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

}  // namespace

std::string JoinFolder(std::string_view folder, std::string_view name) {
  std::string joined(folder);
  if (!joined.ends_with(kPathSeparator)) joined += kPathSeparator;
  joined += name;
  return joined;
}

size_t FileNameStart(std::string_view text) {
  // The separator is ASCII, so a byte position is safe in UTF-8 text.
  const size_t slash = text.rfind(kPathSeparator);
  return slash == std::string_view::npos ? 0 : slash + 1;
}

bool NamesAFile(std::string_view text) {
  const size_t start = FileNameStart(text);
  return start < text.size() && text[start] != '.';
}

std::string CompleteExtension(std::string_view text, std::string_view extension) {
  const std::string dotted = std::string(".").append(extension);
  if (text.ends_with(dotted) || text.ends_with(Upper(dotted))) return std::string(text);
  const size_t start = FileNameStart(text);
  if (start >= text.size()) return std::string(text);
  const size_t dot = text.find('.', start);
  if (dot == std::string_view::npos) return std::string(text) + dotted;
  return std::string(text.substr(0, dot + 1)) + std::string(extension);
}

std::string PathIdentity(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  return (ec ? std::filesystem::path(path) : absolute).lexically_normal().string();
}

}  // namespace base
