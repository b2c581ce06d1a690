#include "base/file_pattern.h"

#include <algorithm>
#include <vector>

#include "base/utf8_index.h"

namespace base {
namespace {

char32_t Fold(char32_t c) {
  return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

std::vector<char32_t> Decode(std::string_view text) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < text.size();) {
    size_t length = 1;
    out.push_back(Fold(Utf8DecodeAt(text, i, &length)));
    i += length;
  }
  return out;
}

// Glob match with backtracking to the last "*": linear in practice, never exponential.
bool Match(const std::vector<char32_t>& name, const std::vector<char32_t>& pattern) {
  size_t n = 0;
  size_t p = 0;
  size_t starP = std::string::npos;
  size_t starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

bool MatchesFilePattern(std::string_view name, std::string_view patterns) {
  const std::vector<char32_t> decodedName = Decode(name);
  size_t start = 0;
  while (true) {
    const size_t end = patterns.find(';', start);
    const std::string_view one =
        Trim(patterns.substr(start, end == std::string_view::npos ? end : end - start));
    if (one.empty() || one == "*.*" || one == "*") return true;
    if (Match(decodedName, Decode(one))) return true;
    if (end == std::string_view::npos) return false;
    start = end + 1;
  }
}

bool HasWildcard(std::string_view text) {
  return text.find_first_of("*?") != std::string_view::npos;
}

bool FileNameLess(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<unsigned char>(Fold(static_cast<unsigned char>(a[i])));
    const auto cb = static_cast<unsigned char>(Fold(static_cast<unsigned char>(b[i])));
    if (ca != cb) return ca < cb;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

}  // namespace base
